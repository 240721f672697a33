/*
 * Plays the puzzle stations of the beach one by one and checks their rules: what happens out of
 * order, when interrupted, with a second finger, or from an unusual side. The BeachGame helpers
 * build on each other, so a test first brings the game to a station with reach, or with the fetch
 * and dig calls in their order, and then does the unusual thing itself. Lengths of time are
 * measured in tick callbacks that note when something last moved, landed or vanished. Many tests
 * end with expectWinnable, which shows that the disturbance did not block the rest of the level.
 */
#include "levels/digging/BeachGame.h"
#include "levels/worldChecks.h"
#include "platform/display/Group.h"
#include "support/timing.h"

namespace romp {
namespace {

using test::BeachGame;
using test::pictureIn;
using test::Puzzle;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

bool isDufusMasked(DisplayObject& object) {
    // The first object of that name on a branch decides for it, and its children are not looked
    // at.
    if (object.myName == "dufus") return object.mask() != nullptr;
    const Group* group = object.asGroup();
    return group && std::ranges::any_of(group->children(), [](const auto& child) { return isDufusMasked(*child); });
}

// Goes on into the children of a match, so nested objects of the same name are reached as well.
// The action runs in the middle of the walk; those passed in here leave the structure of the tree
// alone.
void forEachNamed(DisplayObject& object, std::string_view name, const std::function<void(DisplayObject&)>& action) {
    if (object.myName == name) action(object);
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children())
            forEachNamed(*child, name, action);
    }
}

TEST(BeachStations, OutOfOrderTheyOnlyPuzzleTheCaptain) {
    const std::pair<Puzzle, const char*> cases[] = {{Puzzle::LockedChest, "lock"},
                                                    {Puzzle::Rope, "slingshot"},
                                                    {Puzzle::Sword, "sword"},
                                                    {Puzzle::Coconuts, "hangingCoconut"},
                                                    {Puzzle::Rock, "hatch_lines"}};
    BeachGame game;
    Player& player = game.player();
    // Brings up the locked chest, without which there would be no lock to tap in the first case.
    game.digUpLockedChest();
    for (const auto& [puzzle, thing] : cases) {
        SCOPED_TRACE(thing);
        game.goTo(puzzle);
        player.tapOn(thing);
        // Both sides are bools: the rattle must be heard at the lock and must be absent at the
        // other four stations.
        EXPECT_EQ(player.hears("error_locks_shake.mp3"), puzzle == Puzzle::LockedChest);
        ASSERT_TRUE(player.waitUntil([&] { return game.isZoomed(); }, 10'000));
        ASSERT_TRUE(player.waitUntil([&] { return !game.isZoomed(); }, 5000));

        // So soon after, he does without the spyglass.
        player.tapOn(thing);
        EXPECT_FALSE(player.waitUntil([&] { return game.isZoomed() || game.sees("square"); }, 6000));
    }
    game.expectWinnable();
}

TEST(BeachStations, ThePadlockRattlesForItsEightSwings) {
    BeachGame game;
    Player& player = game.player();
    game.digUpLockedChest();
    // The swing is read from the group around the picture, not from the picture itself.
    const DisplayObject& padlock = *pictureIn(game.runtime().stage(), "lock_u")->parent();
    player.tapOn("lock");
    ASSERT_TRUE(player.hears("error_locks_shake.mp3"));

    const double tappedMs = player.nowMs();
    // Starts at the tap, so a padlock that never moves gives a length of 0 and fails.
    double lastMoveMs = tappedMs;
    double rotation = padlock.rotation;
    const Subscription watch = player.ticked.connect([&] {
        // The exchange keeps this tick's angle for the next comparison, so the time noted last is
        // that of the last change.
        if (padlock.rotation != std::exchange(rotation, padlock.rotation)) lastMoveMs = player.nowMs();
    });
    // Well beyond the 640 ms that eight swings of 80 take, so a swing that lasts too long shows up
    // too.
    player.wait(2000);
    EXPECT_THAT(lastMoveMs - tappedMs, test::keepsLength(8 * 80));
}

TEST(BeachStations, AnItemDroppedInTheWrongPlaceIsOfferedAgain) {
    BeachGame game;
    Player& player = game.player();
    const auto dropEverywhere = [&](const char* item, const char* thing, const char* icon) {
        for (const Point place : {Point{60, 300}, {1990, 300}, {300, 1500}, {1700, 1400}}) {
            SCOPED_TRACE(std::string(item) + " at " + std::to_string(place.x));
            // The item is asked for anew on each round, as the captain may hold it out elsewhere
            // after the last drop.
            game.carry(game.askFor(item, thing), place);
            player.wait(200);
            EXPECT_FALSE(game.inHand(item));
            EXPECT_TRUE(player.waitUntil([&] { return game.inHand(item).has_value(); }, 5000));
            // The icon shows that the item is still in the inventory, not merely in his hand
            // again.
            EXPECT_TRUE(game.holds(icon));
        }
    };
    game.fetchKey();
    game.digUpLockedChest();
    // Each item is tried while it is still unused, before the fetches below carry the game past
    // its station.
    dropEverywhere("keyItem", "lock", "key");
    game.fetchHandle();
    game.goTo(Puzzle::Sword);
    dropEverywhere("handleItem", "sword", "handle");
    game.fetchSword();
    game.fetchSlingshot();
    game.shootCoconuts();
    game.goTo(Puzzle::Rock);
    dropEverywhere("coconutItem", "hatch_lines", "cocos3");

    // Nor does a hole with another symbol take it.
    const Point hole = game.turnRockFor(game.askFor("coconutItem", "hatch_lines"));
    // The row is turned on after the hole was found, so the same point on the screen now shows a
    // different hole.
    player.drag(hole, hole + Point{150, 0});
    player.wait(1600);
    game.carry(game.askFor("coconutItem", "hatch_lines"), hole);
    player.wait(1000);
    EXPECT_TRUE(game.holds("cocos3"));
    game.expectWinnable();
}

TEST(BeachStations, EachItemHeldOutHasAGroundOfItsStationsOwnSize) {
    const struct {
        const char* item;
        double centerX;
        double screens;
        double height;
    } grounds[] = {{"key", 3500, 1.3, 100}, {"handle", 18000, 1.3, 100}, {"coconuts", 28000, 1.4, 50}};
    for (const PixelSize screen : {PixelSize{1024, 768}, {1280, 720}}) {
        BeachGame game(1, screen);
        const double screenW = game.player().screen().width();
        std::vector<const DisplayObject*> found;
        forEachNamed(game.runtime().stage(), "dropGround", [&](DisplayObject& ground) { found.push_back(&ground); });
        ASSERT_EQ(found.size(), std::size(grounds));
        for (const auto& [item, centerX, screens, height] : grounds) {
            SCOPED_TRACE(std::string(item) + " at " + std::to_string(screen.width));
            // The centre tells the three grounds apart. It is compared exactly, so it has to be
            // the very number in the table on either screen.
            const auto ground = std::ranges::find(found, centerX, &DisplayObject::x);
            ASSERT_NE(ground, found.end());
            // The width follows the visible width of the screen and is a product, hence the
            // tolerance; the fixed sizes are compared exactly.
            EXPECT_NEAR((*ground)->width(), screens * screenW, 1e-6);
            EXPECT_EQ((*ground)->height(), height);
            // Its top edge, 30 below the captain's feet.
            EXPECT_EQ((*ground)->y, 700);
            // With the anchor at 0, y is the top edge: the key's ground reaches from 700 down to
            // 800 and that of the coconuts to 750.
            EXPECT_EQ((*ground)->anchorY, 0);
        }
    }
}

TEST(BeachStations, TheHandleIsOfferedAndTheRopeCutFromEitherSide) {
    BeachGame game;
    Player& player = game.player();
    game.reach(Puzzle::Sword);
    EXPECT_LT(game.askFor("handleItem", "sword").x, game.look("sword").x);
    // Takes him past the sword to its other side. The handle is put away while he walks and has to
    // be asked for again.
    game.swipe(150, 2600);
    EXPECT_FALSE(game.sees("handleItem"));
    EXPECT_GT(game.askFor("handleItem", "sword").x, game.look("sword").x);
    game.fetchSword();

    game.goTo(Puzzle::Rope);
    game.swipe(-150, 4200);
    // Makes sure he really stands to the left of the rope; otherwise the cut below would prove
    // nothing about that side.
    ASSERT_LT(game.look("captain").x, game.look("rope_rock").x);
    player.tapOn("slingshot");
    game.waitToHold("slingshot");
    EXPECT_FALSE(game.sees("rope_straight"));
    game.expectWinnable();
}

TEST(BeachStations, TheSlingshotLiesForTwentyTicksOfItsWatchAfterTheOneThatSawItLand) {
    BeachGame game;
    Player& player = game.player();
    game.reach(Puzzle::Rope);
    DisplayObject& slingshot = *test::named(game.runtime().stage(), "slingshotItem");
    std::optional<double> landedMs;
    std::optional<double> collectedMs;
    // The flag lives in the callback and lets the listener be wrapped once. Without it each tick
    // would wrap the wrapper again.
    const Subscription watch = player.ticked.connect([&, isHeard = false]() mutable {
        // It listens from the cut on; it meets only its ground and the dufus.
        if (slingshot.hasCL && !std::exchange(isHeard, true)) {
            // The level's own listener is kept and called after the time is noted, so the game
            // goes on as it would without the test.
            slingshot.collision = [&, level = slingshot.collision](const CollisionEvent& event) {
                if (event.isBegan() && event.other->myName != "dufus" && !landedMs) landedMs = player.nowMs();
                level(event);
            };
        }
        // The loss of its physics body marks the moment at which the slingshot is collected.
        if (landedMs && !collectedMs && !slingshot.body()) collectedMs = player.nowMs();
    });
    game.solve(Puzzle::Rope);
    // The landing falls somewhere between two ticks of the watch, so up to 30 ms pass before the
    // first and 20 times 30 after it: from 600 to 630 ms, with one game tick to spare.
    ASSERT_TRUE(landedMs && collectedMs);
    // The watch ticks every 30 ms: the first tick after the landing sees it, and the 20th after that collects it.
    EXPECT_THAT(*collectedMs - *landedMs, AllOf(Gt(20 * 30 + 1e-6), Lt(21 * 30 + kTickMs)));
}

TEST(BeachStations, ADigThatIsBrokenOffTakesItsMaskAlongAndCanBeTakenUp) {
    for (const Puzzle puzzle : {Puzzle::Barrel, Puzzle::LockedChest}) {
        SCOPED_TRACE(nameOf(puzzle));
        BeachGame game;
        Player& player = game.player();
        const auto isMasked = [&] { return isDufusMasked(game.runtime().stage()); };
        game.goTo(puzzle);
        if (puzzle == Puzzle::Barrel) player.tapOn("barrel");
        player.wait(3000);
        player.tapOn("xmark");
        ASSERT_TRUE(player.waitUntil(isMasked));

        player.down({1024, 1500});
        player.move({1424, 1500});
        // Checked before any further time passes: the swipe itself has to take the mask off. The
        // checks after it see that it does not come back.
        EXPECT_FALSE(isMasked());
        player.wait(1000);
        player.up({1424, 1500});
        EXPECT_FALSE(isMasked());
        game.expectWinnable();
    }
}

TEST(BeachStations, TheCaptainStopsToCheerTheRisingChestThoughHeIsWalkingOff) {
    for (const Puzzle puzzle : {Puzzle::Barrel, Puzzle::LockedChest}) {
        SCOPED_TRACE(nameOf(puzzle));
        BeachGame game;
        Player& player = game.player();
        game.goTo(puzzle);
        if (puzzle == Puzzle::Barrel) player.tapOn("barrel");
        player.wait(3000);
        const char* const stages[] = {"xmark", "hole_1", "hole_2", "hole_3"};
        for (int dug = 0; dug < 3; ++dug) {
            player.tap(player.waitFor(stages[dug]).centre());
            // The next picture proves that the tap counted; tapping on without it could leave the
            // digs out of step.
            player.waitFor(stages[dug + 1]);
            // For the dig to end.
            player.wait(1500);
        }
        player.tap(player.waitFor("hole_3").centre());
        const double before = game.placeOf("captain");
        // Towards the dufus, who digs on.
        const Point sand{1024, 1500};
        // The finger stays down until the end, so he has a standing order to walk left all the
        // time he is expected to cheer.
        player.down(sand);
        player.slide(sand, sand - Point{150, 0}, 100);
        ASSERT_TRUE(player.waitUntil([&] { return game.sees("hole_4"); }, 3000));
        const double rising = game.placeOf("captain");
        // Without this a captain who never set off would pass the check that he stands still.
        ASSERT_LT(rising, before - 50) << "he is on his way";
        player.wait(3000);
        EXPECT_NEAR(game.placeOf("captain"), rising, 150);
        player.up(sand - Point{150, 0});
        game.expectWinnable();
    }
}

TEST(BeachStations, ASecondFingerThatTakesUpTheRockLeavesTheFirstToWalkTheCaptainOn) {
    BeachGame game;
    Player& player = game.player();
    game.reach(Puzzle::Rock);
    const Point sand{1024, 1500};
    player.down(sand);
    player.slide(sand, sand - Point{150, 0}, 100);
    const Point onRow{game.look("hatch_lines").x, player.find("rockRow").front().y};
    player.drag(onRow, onRow + Point{150, 0}, 300, 2);
    // The coconut is held out again once he stands at the rock, so the second finger has stopped
    // him although the first is still down.
    ASSERT_TRUE(player.waitUntil([&] { return game.inHand("coconutItem").has_value(); }, 10'000));
    const double place = game.placeOf("captain");

    // The same finger, held down all the while, now runs him off.
    player.slide(sand - Point{150, 0}, sand - Point{400, 0}, 100);
    // The second finger has long been lifted, so a run of more than 500 can only come from the
    // first one.
    player.wait(1500);
    EXPECT_LT(game.placeOf("captain"), place - 500);
    // Walking off must also take the offered coconut out of his hand.
    EXPECT_FALSE(game.inHand("coconutItem"));
    player.up(sand - Point{400, 0});
    game.expectWinnable();
}

TEST(BeachStations, HoweverHeRunsUpTheCaptainHasRoomToAimAndCanReachEveryCoconut) {
    for (int stepsBack = 0; stepsBack < 6; ++stepsBack) {
        SCOPED_TRACE(stepsBack);
        BeachGame game;
        game.reach(Puzzle::Coconuts);
        // From 0 to 750 ms to the left, so that he runs up to the palm from six different
        // distances.
        game.swipe(-150, 150 * stepsBack);
        game.player().wait(1500);
        game.player().tapOn("hangingCoconut");
        game.player().wait(6000);
        // Leaves at least 220 between him and the right edge of the screen, where the pull is
        // aimed.
        EXPECT_LT(game.look("captain").x, game.player().screen().xMax - 220);
        game.shootCoconuts();
        game.waitToHold("cocos3");
    }
}

TEST(BeachStations, TheCloseUpEndsThoughTheSecondCoconutMissesTheDufus) {
    BeachGame game;
    Player& player = game.player();
    // The stone below meets the second coconut late enough in its flight for the dufus to run off only from where the
    // captain stands when he has set off after the opening.
    player.wait(5000);
    game.reach(Puzzle::Coconuts);
    game.raiseSlingshot();
    game.knockCoconutLoose();
    // The first coconut must not bring the close-up, or the zoom awaited below could be a
    // leftover.
    EXPECT_FALSE(player.waitUntil([&] { return game.isZoomed(); }, 6000));

    // The captain runs off while the stone flies, and the dufus after him.
    for (double lowering = 50; game.coconutsInPalm() == 2 && lowering < 300; lowering += 25) {
        // Up to ten shots, with the aim lowered from 50 to 275 in steps of 25, until one of the
        // two coconuts left is hit.
        game.raiseSlingshot();
        player.wait(6000);
        game.shoot(lowering);
        game.swipe(400, 1000);
    }
    ASSERT_TRUE(game.isZoomed());
    EXPECT_TRUE(player.waitUntil(
        [&] {
            // Checked at every look until the close-up ends: stars would mean that the coconut hit
            // the dufus after all, and the test would be about the wrong case.
            EXPECT_FALSE(game.sees("js_sleep_stars.json"));
            return !game.isZoomed();
        },
        8000));

    // The swipe that the close-up cut off has stopped him.
    const double place = game.placeOf("captain");
    player.wait(2000);
    EXPECT_NEAR(game.placeOf("captain"), place, 100);
    game.expectWinnable();
}

/// From the start of the coconuts, each coconut knocked loose in turn; the last has only just been hit.
void knockAllCoconutsLoose(BeachGame& game) {
    game.reach(Puzzle::Coconuts);
    game.raiseSlingshot();
    while (game.coconutsInPalm() > 1) {
        game.knockCoconutLoose();
        // Time for the coconut to be gathered before the next shot. The last one is knocked loose
        // after the loop, so the caller starts right at the hit.
        game.player().wait(4500);
    }
    game.knockCoconutLoose();
}

TEST(BeachStations, TheSlingshotIsPutAwayAsSoonAsTheLastCoconutHasFaded) {
    BeachGame game;
    Player& player = game.player();
    knockAllCoconutsLoose(game);
    // As though it had flown to the inventory at once. The stone left alone fades only 800 ms after it lands.
    forEachNamed(game.runtime().stage(), "coconut", [](DisplayObject& coconut) { coconut.alpha = 0; });
    const double hitMs = player.nowMs();
    ASSERT_TRUE(player.waitUntil([&] {
        // Also true when no stone is left at all, so a stone that was removed counts as faded.
        return std::ranges::all_of(player.find("slingRock"), [](const Sighting& stone) { return stone.alpha == 0; });
    }));
    // Well below the 800 ms that a stone left to itself would need, which tells the two cases
    // apart.
    EXPECT_LT(player.nowMs() - hitMs, 300 + 100) << "its fade and a little";
}

TEST(BeachStations, TheCaptainMayWalkOffAsSoonAsTheLastCoconutFalls) {
    BeachGame game;
    Player& player = game.player();
    knockAllCoconutsLoose(game);
    const double place = game.placeOf("captain");
    // Once he has put the slingshot away, and while the coconut is still on its way.
    player.wait(1000);
    game.swipe(-150, 1500);
    // Shows that he walked while the last coconut was still on its way; with all three already
    // held the test would miss its moment.
    EXPECT_FALSE(game.holds("cocos3"));
    EXPECT_LT(game.placeOf("captain"), place - 200);
    game.expectWinnable();
}

TEST(BeachStations, CoconutsMayBeBroughtOneByOneAndFilledRowsTurned) {
    BeachGame game(7);
    Player& player = game.player();
    game.reach(Puzzle::Coconuts);
    for (int left = 2; left >= 0; --left) {
        game.raiseSlingshot();
        game.knockCoconutLoose();
        // The single-coconut icon has to return each time, as the one before has been placed in
        // the rock.
        game.waitToHold("coco1");
        game.goTo(Puzzle::Rock);
        game.placeCoconut();
        // After the third coconut the rock is solved, and there are no rows left to turn.
        if (left == 0) break;

        // The slingshot must stay in the inventory as long as coconuts hang in the palm.
        EXPECT_TRUE(game.holds("slingshot"));
        for (const Sighting& row : player.find("rockRow")) {
            const Point onRow{game.look("hatch_lines").x, row.y};
            // Turns every row, the filled ones too, so the next coconut has to find its hole in a
            // changed rock.
            player.drag(onRow, onRow + Point{150, 0});
        }
        player.wait(12'000);
    }
    // Opening the rock alone does not unlock the next level; that has happened only after
    // expectWinnable has played on to the end.
    EXPECT_EQ(game.app().gameData().getUnlockedLevel(), 2);
    player.waitFor("gem_red");
    EXPECT_FALSE(game.sees("coconut"));
    game.expectWinnable();
    EXPECT_EQ(game.app().gameData().getUnlockedLevel(), 3);
}

}  // namespace
}  // namespace romp
