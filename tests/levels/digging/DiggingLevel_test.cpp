/*
 * Plays the beach level through BeachGame, which runs a whole game, and checks what a player would
 * see, hear and earn there. A test builds its own game, brings the captain to a spot by swipes,
 * walkTo, goTo or reach, lets game time pass through the Player, and then reads places and
 * pictures from the stage. What shows for a moment, or must hold throughout, is checked in a
 * callback on the player's ticks, which lasts as long as its Subscription. The cases cover the
 * captain's walk, the hints, pouches, crabs, music, and how the picture fills screens of different
 * shapes.
 */
#include "levels/digging/BeachGame.h"
#include "levels/worldChecks.h"
#include "platform/display/Group.h"
#include "platform/display/Mask.h"

namespace romp {
namespace {

using test::BeachGame;
using test::Puzzle;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Waited out before a walk is measured, so that the opening does not mix into the distances.
constexpr double kOpeningMs = 5000;

TEST(Beach, TheLengthOfTheSwipePicksThePaceAndTheDufusKeepsUp) {
    // The lengths sit close on either side of the limits between paces: 50 leaves him where he is,
    // 70 and 260 give the same walk, 280 gives a run, and -280 the same run to the left.
    const struct {
        double swipe;
        double least;
        double most;
    } cases[] = {{50, -100, 100}, {70, 500, 900}, {260, 500, 900}, {280, 1600, 2400}, {-280, -2400, -1600}};

    BeachGame game;
    game.player().wait(kOpeningMs);
    for (const auto& [swipe, least, most] : cases) {
        SCOPED_TRACE(swipe);
        // One game serves all the cases, so each distance is taken from where the last swipe left
        // him.
        const double start = game.placeOf("captain");
        game.swipe(swipe, 2000);
        game.player().wait(3000);
        EXPECT_THAT(game.placeOf("captain") - start, AllOf(Gt(least), Lt(most)));
        EXPECT_LT(std::abs(game.placeOf("captain") - game.placeOf("dufus")), 600);
    }
}

TEST(Beach, ACaptainSwipedOnFromTheStartStillStopsToPointTheWay) {
    for (const double swipe : {150, 400}) {
        SCOPED_TRACE(swipe);
        BeachGame game;
        Player& player = game.player();
        bool hasPointed = false;
        // Looked for on every tick, since the hand may be gone again by the time the swipe
        // returns. The subscription is declared after the flag and the game it refers to, and so
        // is ended before they are.
        const Subscription watch = player.ticked.connect([&] { hasPointed |= game.sees("hand_right_point"); });
        const double start = game.placeOf("captain");
        game.swipe(swipe, 4000);
        EXPECT_TRUE(hasPointed);
        // He set off, and the finger held down did not take him on once he had stopped.
        const double stop = game.placeOf("captain");
        // The lower limit shows that he set off at all; without it a captain who never moved would
        // pass the check below as well.
        EXPECT_THAT(stop - start, AllOf(Gt(200), Lt(1400)));
        player.wait(4000);
        EXPECT_NEAR(game.placeOf("captain"), stop, 100);
        // And the dufus came up behind him.
        EXPECT_THAT(game.placeOf("captain") - game.placeOf("dufus"), AllOf(Gt(150), Lt(500)));
    }
}

TEST(Beach, ASecondFingerTurnsTheCaptainAndTheFirstOneMovingOnAndLiftingChangesNothing) {
    BeachGame game;
    Player& player = game.player();
    player.wait(kOpeningMs);
    const Point first{1024, 1500};
    player.down(first, 1);
    player.slide(first, first + Point{400, 0}, 100, 1);
    player.wait(3000);

    // By turns, the first finger on to the right and the second to the left: he turns and heads left.
    const Point second{1000, 1500};
    player.down(second, 2);
    double place = game.placeOf("captain");
    for (int k = 1; k <= 30; ++k) {
        // In 30 steps the first finger goes from 1424 to 1724 and the second from 1000 to 550,
        // which are the points where they are lifted further down.
        player.move(first + Point{400 + 10.0 * k, 0}, 1);
        player.move(second - Point{15.0 * k, 0}, 2);
    }
    // The exchange hands back the old place and stores the present one for the next check. Had he
    // gone from 5000 to 4600, the difference would be -400 and the next distance would count from
    // 4600.
    EXPECT_LT(game.placeOf("captain") - std::exchange(place, game.placeOf("captain")), -300);
    player.up(first + Point{700, 0}, 1);
    player.wait(1500);
    // The second finger is still down, so he has to keep running left although the first has been
    // lifted.
    EXPECT_LT(game.placeOf("captain") - std::exchange(place, game.placeOf("captain")), -800);
    player.up(second - Point{450, 0}, 2);
    // A second to come to a halt; only the two seconds after it must pass without a step.
    player.wait(1000);
    place = game.placeOf("captain");
    player.wait(2000);
    EXPECT_NEAR(game.placeOf("captain"), place, 100);
}

TEST(Beach, TheCaptainStaysOnTheScreenHoweverFarTheViewFallsBehind) {
    BeachGame game;
    Player& player = game.player();
    game.goTo(Puzzle::Barrel);
    player.wait(1500);
    std::vector<DisplayObject*> postures;
    // Gathers every object named captain, one for each posture, whether it is shown or not. It is
    // a std::function because a lambda has to have a name to call itself.
    const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
        if (object.myName == "captain") postures.push_back(&object);
        if (const Group* group = object.asGroup()) {
            for (const auto& child : group->children())
                visit(*child);
        }
    };
    visit(game.runtime().stage());
    ASSERT_FALSE(postures.empty());
    // As though the view had stopped short of him in the middle of the beach.
    DisplayObject& characters = *postures.front()->parent();
    // The copy of x is made once, here, and written back on each tick, which undoes whatever the
    // level does to scroll the characters sideways.
    const Subscription pin = player.ticked.connect([&, x = characters.x] { characters.x = x; });

    for (const double swipe : {400, -400}) {
        SCOPED_TRACE(swipe);
        game.swipe(swipe, 5000);
        // Postures may change during the run, so the visible one is looked up after the swipe.
        const DisplayObject& shown = **std::ranges::find_if(postures, &DisplayObject::isVisible);
        EXPECT_THAT(shown.localToContent().x, AllOf(Gt(player.screen().xMin), Lt(player.screen().xMax)));
    }
}

TEST(Beach, TheSwipeIsTaughtUntilItIsLearned) {
    BeachGame game;
    Player& player = game.player();
    player.waitFor("help_hand.png", 3000);
    game.swipe(150, 2000);
    // A hand that was still on the screen would end the watch below at once, hence the half second
    // for it to go.
    player.wait(500);
    EXPECT_FALSE(player.waitUntil([&] { return game.sees("helpHand"); }, 15'000));
}

TEST(Beach, AStationInvitesATapOnlyWhenItCanBeSolved) {
    BeachGame game;
    const auto showsHint = [&] { return game.player().waitUntil([&] { return game.sees("helpHand"); }, 12'000); };
    // The same station is tried twice: goTo merely takes him there, and twelve seconds must pass
    // without a hand; after reach the hand has to come within the same time.
    game.goTo(Puzzle::Sword);
    EXPECT_FALSE(showsHint());
    game.reach(Puzzle::Sword);
    ASSERT_TRUE(showsHint());
    EXPECT_NEAR(game.look("help_hand.png").x, game.look("sword").x, 150);
}

TEST(Beach, PouchesPayOnceAndStayAwayOnTheNextVisit) {
    BeachGame game;
    Player& player = game.player();
    // This reference is read again after the level has been left and entered twice over, so the
    // progress has to belong to the app and not to the scene.
    GameData& progress = game.app().gameData();
    const auto revisit = [&] {
        game.app().navigation().backToHome();
        player.waitForScene("navHome");
        game.app().navigation().onLoading();
        player.waitForScene("game");
    };
    game.walkTo("treasure");
    // The place is taken once, because the second tap must land where the pouch was even if it has
    // already gone.
    const Point pouch = game.look("tres_pouch").centre();
    player.tap(pouch);
    player.tap(pouch);
    EXPECT_EQ(progress.getLevelProgress().earned, 1);

    revisit();
    // Five pouches less the one already taken.
    EXPECT_EQ(player.find("treasure").size(), 4);
    game.collectPouches();
    EXPECT_EQ(progress.getLevelProgress().earned, 5);
    // From 500 to 1000 coins for five pouches, or 100 to 200 for each on average.
    EXPECT_THAT(progress.getCoinsEarned(), AllOf(Gt(499), Lt(1001)));
}

TEST(Beach, ACrabIsHeardOnlyOnceSeenAndATapSendsItOff) {
    BeachGame game;
    Player& player = game.player();
    const auto hearsCrab = [&] { return player.hears("crab_walk.mp3"); };
    EXPECT_FALSE(player.waitUntil(hearsCrab, 10'000));

    game.walkTo("treasure");
    ASSERT_TRUE(player.waitUntil(hearsCrab));
    // Waits for a crab that is in view and silent; otherwise the sound from its own walk would
    // pass for an answer to the tap.
    ASSERT_TRUE(player.waitUntil([&] { return !hearsCrab() && player.findOnScreen("crab"); }));
    player.tapOn("crab");
    // The short limit ties the sound to the tap rather than to the crab's next walk.
    EXPECT_TRUE(player.waitUntil(hearsCrab, 300));
}

TEST(Beach, ACrabsShadowLiesFortyBelowItsFeet) {
    BeachGame game;
    int crabs = 0;
    const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
        // The cast is there for the call to asGroup; the tree is only read.
        const Group* group = const_cast<DisplayObject&>(object).asGroup();
        if (!group) return;
        if (object.myName == "crab") {
            ++crabs;
            const DisplayObject& shadow = *group->children().front();
            EXPECT_EQ(shadow.pictureName(), "shadow");
            EXPECT_EQ(shadow.y, 40);
            // With the anchor at 1, y is the lower edge of the shadow, so that edge is what lies
            // 40 below the crab's origin.
            EXPECT_EQ(shadow.anchorY, 1);
        }
        for (const auto& child : group->children())
            visit(*child);
    };
    visit(game.runtime().stage());
    // The checks above run only where a crab is found, so a stage without crabs would pass them
    // unnoticed.
    EXPECT_GT(crabs, 1);
}

TEST(Beach, WithMusicOffThereIsNoSongAndNoTune) {
    for (const bool music : {true, false}) {
        BeachGame game;
        game.app().gameData().setMusicEnabled(music);
        // The level was already running when the setting changed; going home and entering again
        // makes it start under the new one.
        game.app().navigation().backToHome();
        game.player().waitForScene("navHome");
        game.app().navigation().onLoading();
        game.player().waitForScene("game");
        game.goTo(Puzzle::Barrel);
        game.player().tapOn("barrel");
        EXPECT_EQ(game.player().hears("beach_song.mp3"), music);
        // The count is compared with a bool, so music on asks for exactly one puzzle tune and
        // music off for none.
        EXPECT_EQ(std::ranges::count_if(game.player().sounds(), [](auto& name) { return name.starts_with("puzzle_"); }),
                  music);
    }
}

TEST(Beach, TheSwellOnTheShoreWaterRunsAcrossTheWholeScreen) {
    for (const PixelSize screen : {PixelSize{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        BeachGame game(1, screen);
        Player& player = game.player();
        const DisplayObject& water = *test::named(game.runtime().stage(), "shoreWater");
        const Bounds visible = player.screen();
        int ticks = 0;
        int shortTicks = 0;
        const Subscription watch = player.ticked.connect([&] {
            // The mask's own bounds go through the mask's transform and then the water's, which
            // puts them in the same coordinates as the visible screen.
            const Bounds mask = water.contentTransform().apply(water.maskTransform().apply(water.mask()->bounds()));
            ++ticks;
            // A tick counts as short if either edge of the mask lies inside the screen; the bool
            // adds 0 or 1.
            shortTicks += mask.xMin > visible.xMin || mask.xMax < visible.xMax;
        });
        game.swipe(400, 8000);
        game.goTo(Puzzle::Barrel);
        EXPECT_EQ(shortTicks, 0) << "of " << ticks;
    }
}

TEST(Beach, NeitherTheCaptainNorTheViewLeavesTheWorld) {
    // The shapes run from 5:4 through 4:3 and 16:9 to 21:9, as narrow and wide screens reach the
    // ends of the world differently.
    for (const PixelSize screen : {PixelSize{640, 480}, {640, 512}, {640, 360}, {840, 360}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        BeachGame game(1, screen);
        Display& display = game.runtime().display();
        const auto expectNoGap = [&] { EXPECT_EQ(test::backgroundGaps(display), 0); };
        for (const double swipe : {-400, 400}) {
            // Held long enough to bring him to the end of the beach, first the left and then the
            // right.
            game.swipe(swipe, 45'000);
            game.player().wait(3000);
            EXPECT_TRUE(game.player().findOnScreen("captain"));
            expectNoGap();
        }
        game.goTo(Puzzle::Rock);
        game.player().tapOn("hatch_lines");
        // The close-up ends by itself, so the gaps are counted as soon as it is seen.
        ASSERT_TRUE(game.player().waitUntil([&] { return game.isZoomed(); }));
        expectNoGap();
    }
}

}  // namespace
}  // namespace romp
