#include "levels/natives/JungleGame.h"
#include "levels/natives/layout.h"
#include "levels/worldChecks.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "playtest/walkthroughs/natives.h"
#include "toolkit/common/bodies.h"

#include <map>
#include <set>
#include <tuple>

namespace romp {
namespace {

using test::JungleGame;
using walkthrough::Trailblazer;

/// The first and the last slingshot stations' centres along the jungle, from where the girl sets off.
constexpr double kFirstStationFromStart = -3600;
constexpr double kLastStationFromStart = kFirstStationFromStart - 4 * 5000;

/// Every object of the display tree under `root`, depth first, in drawing order.
void collectAll(DisplayObject& root, std::vector<DisplayObject*>& all) {
    all.push_back(&root);
    if (Group* group = root.asGroup()) {
        for (const auto& child : group->children())
            collectAll(*child, all);
    }
}

std::vector<DisplayObject*> allOf(Game& game) {
    std::vector<DisplayObject*> all;
    collectAll(game.runtime().stage(), all);
    return all;
}

TEST(SlingStations, DrawTheWalkersOfTheThirdAndFourthInFrontOfTheirCoconutAndTheOtherNativesBehindTheirs) {
    JungleGame game;
    const std::vector<DisplayObject*> all = allOf(game);
    std::vector<const DisplayObject*> coconuts;
    for (const DisplayObject* object : all)
        if (object->myName == "hangingCoconut") coconuts.push_back(object);
    ASSERT_EQ(coconuts.size(), 6u);
    const struct {
        const char* native;
        bool inFront;
    } cases[] = {{"p1_1", false}, {"p2_1", false}, {"p3_1", false}, {"p3_2", true},
                 {"p4_1", true},  {"p5_1", false}, {"p5_2", false}};
    for (const auto& [native, inFront] : cases) {
        SCOPED_TRACE(native);
        int postures = 0;
        for (const DisplayObject* posture : all) {
            if (posture->myName != native) continue;
            ++postures;
            // The coconut that hangs over him, in the same group.
            const DisplayObject* coconut = *std::ranges::min_element(coconuts, {}, [&](const DisplayObject* c) {
                return c->parent() == posture->parent() ? std::abs(c->x - posture->x) : 1e9;
            });
            ASSERT_EQ(coconut->parent(), posture->parent());
            const auto depth = [&](const DisplayObject* object) {
                const auto& children = object->parent()->children();
                return std::ranges::find_if(children, [&](const auto& child) { return child.get() == object; }) -
                       children.begin();
            };
            EXPECT_EQ(depth(posture) > depth(coconut), inFront);
        }
        EXPECT_GE(postures, 1);
    }
}

TEST(SlingStations, ThePiratesAndTheSideNativesStandOnTheJunglesOwnSandShadow) {
    JungleGame game;
    // The sand shade that the jungle lays under its rocks and plants, at its full strength, and not the paler shadow
    // that a character has elsewhere.
    std::map<std::string, int> shadowed;
    for (DisplayObject* object : allOf(game)) {
        const std::string name = object->myName;
        if (name != "girl" && name != "dufus" && name != "p3_2" && name != "p4_1" && name != "p5_1" && name != "p5_2")
            continue;
        Group* posture = object->asGroup();
        ASSERT_TRUE(posture && !posture->children().empty()) << name;
        DisplayObject& shadow = *posture->children().at(0);
        ASSERT_TRUE(shadow.asGroup() && shadow.asGroup()->children().at(0)->pictureName() == "shadow") << name;
        EXPECT_EQ(shadow.alpha, 1) << name;
        ++shadowed[name];
    }
    for (const char* name : {"girl", "dufus", "p3_2", "p4_1", "p5_1", "p5_2"})
        EXPECT_EQ(shadowed[name], 2) << name << ": a shadow under each of his or her two postures";
}

TEST(SlingStations, TheFourthAndFifthLayTheirNativesShadowsBackAsTheyStartAgain) {
    JungleGame game;
    Player& player = game.player();
    // Squashed as a knock-out squashes them: at the fourth the shadow of the posture that shows, at the fifth all four.
    struct Squashed {
        Point laidBack;
        Point squashed;
        std::optional<Point> next;  ///< the scale that it takes next
    };
    std::map<DisplayObject*, Squashed> shadows;
    for (DisplayObject* object : allOf(game)) {
        const bool isFifths = object->myName == "p5_1" || object->myName == "p5_2";
        if (!isFifths && !(object->myName == "p4_1" && object->isVisible)) continue;
        DisplayObject& shadow = *object->asGroup()->children().at(0);
        ASSERT_EQ(shadow.asGroup()->children().at(0)->pictureName(), "shadow");
        const Point laidBack{shadow.xScale, shadow.yScale};
        shadow.xScale *= 2.6;
        shadow.yScale *= 1.4;
        shadows[&shadow] = {laidBack, {shadow.xScale, shadow.yScale}};
    }
    ASSERT_EQ(shadows.size(), 5u);
    const Subscription watch = player.ticked.connect([&] {
        for (auto& [shadow, scale] : shadows) {
            const Point now{shadow->xScale, shadow->yScale};
            if (!scale.next && now != scale.squashed) scale.next = now;
        }
    });
    walkthrough::playSlingStations(player);
    for (const auto& [shadow, scale] : shadows)
        EXPECT_EQ(scale.next, scale.laidBack);
}

TEST(SlingStations, WalkingPastAWakeGuardGetsThePiratesCaughtAndSentBackUntilTheyWinTheStation) {
    JungleGame game;
    Player& player = game.player();
    Trailblazer trailblazer(player);
    const double start = game.placeOf("girl");
    trailblazer.walkToSlingStation();
    ASSERT_TRUE(player.findOnScreen("p1_1"));

    // On past the seated guard.
    trailblazer.swipe(-300, 3000);
    player.wait(6000);
    const double screenW = player.screen().xMax - player.screen().xMin;
    EXPECT_NEAR(game.placeOf("girl") - start, kFirstStationFromStart + screenW, 100);
    EXPECT_NEAR(game.placeOf("dufus") - game.placeOf("girl"), 400, 100);
    EXPECT_TRUE(player.findOnScreen("girl"));

    // Back to the station, which takes taps again, and is won.
    trailblazer.walkToSlingStation();
    trailblazer.winSlingStation();
    EXPECT_TRUE(player.hears("native_sleeps.mp3"));
    trailblazer.swipe(-300, 3000);
    player.wait(3000);
    EXPECT_LT(game.placeOf("girl") - start, kFirstStationFromStart - 500);
}

TEST(SlingStations, AreAllWonByTouchesOnEveryScreen) {
    for (const auto& [seed, screen] : {std::pair{1, PixelSize{1024, 768}}, {2, PixelSize{1680, 720}}}) {
        SCOPED_TRACE(seed);
        JungleGame game(seed, screen);
        const double start = game.placeOf("girl");
        walkthrough::playSlingStations(game.player());
        // No native keeps the pirates from walking on.
        Trailblazer(game.player()).swipe(-300, 6000);
        game.player().wait(3000);
        EXPECT_LT(game.placeOf("girl") - start, kLastStationFromStart - 1000);
    }
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

/// The visible pictures that a test picks, such as the lumps thrown by a digger, each with the colour it is drawn in.
using Fills = std::set<std::tuple<std::string, double, double, double>>;

void collectFills(DisplayObject& object, const std::function<bool(std::string_view)>& picks, Fills& fills) {
    if (!object.isVisible) return;
    if (picks(object.pictureName())) {
        fills.emplace(object.pictureName(), object.fill.r, object.fill.g, object.fill.b);
    }
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children())
            collectFills(*child, picks, fills);
    }
}

TEST(DigStation, FourTapsThrowUpLoamAndDigOutTheChestWhoseStoneGemGoesIntoTheInventory) {
    test::JungleGame game(3, {1280, 720});
    Player& player = game.player();
    Fills thrown, hole;
    const Subscription watch = player.ticked.connect([&] {
        collectFills(
            game.runtime().stage(),
            [](std::string_view name) { return name.ends_with("sand_particle.png") || name.ends_with("_clod.png"); },
            thrown);
    });
    walkthrough::playUpToTheStatue(player);
    // The shovel throws up clods of loam in their own colours, which show against the floor, where the beach's sand
    // darkened to the loam's colour would sink into it; the hole is dug in that loam.
    EXPECT_THAT(thrown, testing::ElementsAre(testing::FieldsAre(natives::kLevelDir + "loam_clod.png", 1, 1, 1)));
    collectFills(
        game.runtime().stage(), [](std::string_view name) { return name.starts_with("hole_"); }, hole);
    ASSERT_EQ(hole.size(), 1u);
    EXPECT_THAT(*hole.begin(), testing::Not(testing::FieldsAre(testing::_, 1, 1, 1)));
    // The statue's song has taken over from the forest's.
    EXPECT_TRUE(player.hears("forest_song2.mp3")) << testing::PrintToString(player.sounds());
    EXPECT_FALSE(player.hears("forest_song.mp3"));
    EXPECT_TRUE(walkthrough::Trailblazer(player).holds("stonegem"));
}

TEST(DigStation, StandsBetweenTwoPalmsWhoseCrownsLeanAwayFromTheMark) {
    JungleGame game;
    const Player& player = game.player();
    const Sighting mark = player.find("xmark").at(0);
    const auto nearest = [&](std::string_view picture, double x) {
        const std::vector<Sighting> all = player.find(picture);
        return std::ranges::min(all, {}, [x](const Sighting& seen) { return std::abs(seen.x - x); }).x;
    };
    const double left = nearest("tree_body", mark.x - 650);
    const double right = nearest("tree_body", mark.x + 650);
    ASSERT_NEAR(mark.x - left, 650, 1);
    ASSERT_NEAR(right - mark.x, 650, 1);
    // The left palm is the mirrored one: each crown stands 40 to the outside of its trunk.
    const struct {
        const char* side;
        double trunk;
        double crownFromTrunk;
    } cases[] = {{"left", left, -40}, {"right", right, 40}};
    for (const auto& [side, trunk, crownFromTrunk] : cases) {
        SCOPED_TRACE(side);
        EXPECT_NEAR(nearest("tree_top", trunk) - trunk, crownFromTrunk, 1);
    }
}

TEST(DigStation, TheDufusDigsWithTheShovelInHandAndPutsItAwayAsTheChestRisesAndBothStayToCheer) {
    test::JungleGame game(3, {1280, 720});
    Player& player = game.player();
    walkthrough::playSlingStations(player);
    Character& girl = game.character(CharacterType::Girl);
    Character& dufus = game.character(CharacterType::Dufus);
    const std::vector<std::string> noFootScratch{"idle2_side_dufus"};
    std::optional<double> chestOutAt;
    int digTicks = 0;
    int digTicksWithoutShovel = 0;
    std::map<const Character*, std::vector<double>> cheers;
    std::map<const Posture*, const Animation*> shown;
    const Subscription watch = player.ticked.connect([&] {
        if (!chestOutAt && player.findOnScreen("hole_4")) chestOutAt = player.nowMs();
        const Posture& digger = dufus.right();
        if (!chestOutAt && digger.curAnim && digger.curAnim->id == "dig_dufus") {
            ++digTicks;
            const bool isReady = digger.getForceHandType(Limb::Right) == HandType::Shovel &&
                                 dufus.left().getForceHandType(Limb::Right) == HandType::Shovel &&
                                 digger.bannedIdleAnims == noFootScratch &&
                                 dufus.left().bannedIdleAnims == noFootScratch;
            if (!isReady) ++digTicksWithoutShovel;
        }
        for (const Character* character : {&girl, &dufus}) {
            for (const auto& posture : character->postures()) {
                const Animation* anim = posture->curAnim.get();
                if (anim && anim != shown[posture.get()] && anim->id.starts_with("cheer_small"))
                    cheers[character].push_back(player.nowMs());
                shown[posture.get()] = anim;
            }
        }
    });
    Trailblazer trailblazer(player);
    trailblazer.runLeftTo("xmark");
    const Point mark = player.findOnScreen("xmark")->centre();
    for (int taps = 0; !chestOutAt && taps < 8; ++taps) {
        player.tap(mark);
        player.wait(4000);
    }
    ASSERT_TRUE(chestOutAt);
    EXPECT_GT(digTicks, 100);
    EXPECT_EQ(digTicksWithoutShovel, 0);
    // Both cheer as the chest comes up, she at once and he as it reaches the top of its hop.
    const auto firstAfter = [&](const Character& character) {
        const auto& times = cheers[&character];
        const auto it = std::ranges::find_if(times, [&](double ms) { return ms >= *chestOutAt - 50; });
        return it == times.end() ? -1.0 : *it - *chestOutAt;
    };
    EXPECT_NEAR(firstAfter(girl), 0, 50);
    EXPECT_NEAR(firstAfter(dufus), 250, 50);
    // The shovel is put away, and the walk waits until the stone gem is taken.
    EXPECT_EQ(dufus.right().getForceHandType(Limb::Right), std::nullopt);
    EXPECT_NE(dufus.right().getCurHand(Limb::Right)->type, HandType::Shovel);
    for (const auto& posture : dufus.postures())
        EXPECT_THAT(posture->bannedIdleAnims, testing::IsEmpty());
    // The star over the risen chest is drawn in front of it.
    const std::vector<DisplayObject*> all = allOf(game);
    const auto drawnAt = [&](std::string_view picture) {
        return std::ranges::find_if(all,
                                    [&](const DisplayObject* object) {
                                        return object->pictureName() == picture && object->isVisible &&
                                               object->alpha > 0.5;
                                    }) -
               all.begin();
    };
    EXPECT_GT(drawnAt("js_stars.json"), drawnAt("chest"));
    const double girlAtChest = game.placeOf("girl");
    trailblazer.swipe(-300, 1500);
    player.wait(1000);
    EXPECT_NEAR(game.placeOf("girl"), girlAtChest, 5);
    // A tap beside the chest leaves it shut; one on it opens it.
    const Sighting chest = *player.findOnScreen("chest");
    const auto isOpen = [&] {
        return player.findOnScreen("chest_top_open").value_or(Sighting{.alpha = 0}).alpha > 0.5;
    };
    player.tap(chest.centre() + Point{chest.width / 2 + 30, 0});
    player.wait(1000);
    EXPECT_FALSE(isOpen());
    trailblazer.digUpStoneGem();
    EXPECT_TRUE(trailblazer.holds("stonegem"));
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(StatueStation, ThePiecesBodiesAreOfTheirStoneNotOfTheirPicturesBoxes) {
    test::JungleGame game;
    const double metre = game.runtime().physics().scale();
    int pieces = 0;
    const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
        if (object.myName.starts_with("statue_") && object.body()) {
            SCOPED_TRACE(object.myName);
            ++pieces;
            // Of density 1, the body weighs its area.
            const double boxArea =
                object.width() * std::abs(object.xScale) * object.height() * std::abs(object.yScale) / (metre * metre);
            EXPECT_LT(object.body()->mass(), 0.9 * boxArea);
            EXPECT_GT(object.body()->mass(), 0.55 * boxArea);
        }
        if (Group* group = object.asGroup()) {
            for (const auto& child : group->children())
                visit(*child);
        }
    };
    visit(game.runtime().stage());
    EXPECT_EQ(pieces, 7);
}

TEST(StatueStation, StandsInABoxThatBouncesALittleWithTheStoneGemsSandShadowJustInFrontOfIt) {
    JungleGame game;
    const std::vector<DisplayObject*> all = allOf(game);
    int walls = 0;
    for (const DisplayObject* object : all) {
        const Body* body = object->body();
        if (body && body->recipe && body->recipe->mfilter.categoryBits == natives::filters::kStatueBox.categoryBits &&
            body->recipe->bounce == 0.2)
            ++walls;
    }
    EXPECT_EQ(walls, 4);
    const DisplayObject& statue = **std::ranges::find(all, "statue", &DisplayObject::myName);
    const auto& row = statue.parent()->children();
    const auto next = std::ranges::find_if(row, [&](const auto& child) { return child.get() == &statue; }) + 1;
    ASSERT_NE(next, row.end());
    ASSERT_TRUE((*next)->asGroup());
    EXPECT_EQ((*next)->asGroup()->children().at(0)->pictureName(), "shadow");
    EXPECT_DOUBLE_EQ((*next)->xScale, 1.6 * 0.5);
    EXPECT_DOUBLE_EQ((*next)->yScale, 1.6 * 0.6);
}

TEST(StatueStation, TakesItsPiecesAndTheStoneGemAndOpensItsJawsOnTheYellowGemWhateverWasDroppedWrongFirst) {
    test::JungleGame game(4, {2048, 1536});
    Player& player = game.player();
    walkthrough::playUpToTheStatue(player);
    walkthrough::Trailblazer trailblazer(player);
    trailblazer.runLeftTo("statue_trace");

    const Sighting trace = *player.findOnScreen("statue_trace");
    const Point foot{trace.x, trace.y + trace.height / 2};
    // The pieces have fallen onto the box's low floor, some onto others, and the star shows where it was made, over
    // the head's top as it fell.
    double lowest = 0;
    for (const char* piece : {"statue_feetright", "statue_feetleft", "statue_armright", "statue_armleft",
                              "statue_torso", "statue_headtop", "statue_headbot"}) {
        const Sighting seen = player.find(piece).at(0);
        lowest = std::max(lowest, seen.y + seen.height / 2);
    }
    EXPECT_NEAR(lowest, foot.y + 392, 40);
    std::vector<Sighting> stars;
    for (const Sighting& star : player.find("js_stars.json"))
        if (star.alpha > 0.5) stars.push_back(star);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(stars[0].x, foot.x - 360, 2);
    EXPECT_NEAR(stars[0].y, foot.y + 130, 2);

    // Each of these into another's place: none sticks, and all fall back into the box.
    const std::pair<const char*, Point> wrongDrops[] = {
        {"statue_headtop", {152, -230}}, {"statue_torso", {0, -940}}, {"statue_feetleft", {272, -375}}};
    for (const auto& [piece, place] : wrongDrops) {
        player.drag(player.findOnScreen(piece)->centre(), foot + place, 600);
        player.wait(3000);
        EXPECT_GT(distance(player.findOnScreen(piece)->centre(), foot + place), 150) << piece;
    }
    trailblazer.buildStatue();
    // The stone let go of beside the statue falls, and the dufus holds it out again.
    ASSERT_TRUE(player.waitUntil([&] { return player.findOnScreen("stoneGem").has_value(); }, 15'000));
    player.wait(1500);
    player.drag(player.findOnScreen("stoneGem")->centre(), foot + Point{-700, -300}, 600);
    player.wait(4000);
    EXPECT_FALSE(player.findOnScreen("gem_yellow").value_or(Sighting{.alpha = 0}).alpha == 1);
    // Held out again, the stone is taken by a finger that lands beside it.
    ASSERT_TRUE(player.waitUntil(
        [&] {
            const auto stone = player.findOnScreen("statue_gem");
            return stone && stone->alpha == 1;
        },
        15'000));
    player.wait(500);
    const Sighting stone = *player.findOnScreen("statue_gem");
    player.drag(stone.centre() + Point{0.9 * stone.width, 0}, foot + Point{0, -500}, 600);
    EXPECT_TRUE(player.waitUntil(
        [&] { return player.findOnScreen("gem_yellow").value_or(Sighting{.alpha = 0}).alpha == 1; }, 4000));
    trailblazer.offerStoneGem();
    EXPECT_FALSE(trailblazer.holds("stonegem"));
    EXPECT_EQ(game.app().gameData().getLevelProgress().earned, 6);
    // The jaws are open a second after the gem shows, and the alarm goes off a second after that.
    player.wait(3000);
    EXPECT_TRUE(player.hears("natives_chase.mp3"));
    // The natives of the stations have left their places for the chase.
    for (const char* native : {"p1_1", "p2_1", "p3_1", "p4_1", "p5_1", "p5_2"})
        EXPECT_THAT(player.find(native), testing::IsEmpty()) << native;
}

TEST(StatueStation, APieceThatASecondFingerTakesGoesItsWayAloneAndIsPlacedByItsLift) {
    JungleGame game;
    Player& player = game.player();
    walkthrough::playUpToTheStatue(player);
    Trailblazer(player).runLeftTo("statue_trace");
    const Sighting trace = *player.findOnScreen("statue_trace");
    const Point place = Point{trace.x, trace.y + trace.height / 2} + Point{152, -230};
    const auto piece = [&] { return player.findOnScreen("statue_feetright")->centre(); };

    const Point first = piece();
    const Point grip{30, 30};
    player.down(first, 1);
    player.down(first + grip, 2);
    player.wait(300);
    // By turns, the first finger off to the right and the second to the piece's place: the piece nears its place on
    // every move, and stays with the second finger once the first has lifted.
    constexpr int kMoves = 20;
    std::vector<double> gaps;
    for (int k = 1; k <= kMoves; ++k) {
        player.move(first + Point{15.0 * k, 0}, 1);
        gaps.push_back(distance(piece(), place));
        player.move(first + grip + (place - first) * (static_cast<double>(k) / kMoves), 2);
        gaps.push_back(distance(piece(), place));
    }
    EXPECT_TRUE(std::ranges::is_sorted(gaps, std::greater{})) << testing::PrintToString(gaps);
    player.up(first + Point{15.0 * kMoves, 0}, 1);
    player.wait(500);
    EXPECT_LT(distance(piece(), place), 40);
    player.up(place + grip, 2);
    player.wait(1500);
    EXPECT_LT(distance(piece(), place), 10);
}

}  // namespace
}  // namespace romp

namespace romp {
namespace {

TEST(Stations, WalkingAwayFromEachAtEverLaterMomentsLeavesItToBeWonAndNothingBehind) {
    test::JungleGame game;
    Player& player = game.player();
    const auto atFirst = test::leaveAndCountWithTimers(game);
    test::comeBackTo(game, 4);
    player.wait(1000);
    Trailblazer trailblazer(player);
    const auto toSlingStation = [&] { trailblazer.walkToSlingStation(); };
    const auto winSlingStation = [&] { trailblazer.winSlingStation(); };
    const struct {
        const char* name;
        std::function<void()> reach;
        std::function<void()> play;
        int coconuts;  ///< that hang there
    } stations[] = {
        {"station 1", toSlingStation, winSlingStation, 1},
        {"station 2", toSlingStation, winSlingStation, 1},
        {"station 3", toSlingStation, winSlingStation, 1},
        {"station 4", toSlingStation, winSlingStation, 1},
        {"station 5", toSlingStation, winSlingStation, 2},
        {"the dig", [&] { trailblazer.runLeftTo(player.find("xmark").empty() ? "holeStates" : "xmark"); },
         [&] { trailblazer.digUpStoneGem(); }, 0},
        {"the statue", [&] { trailblazer.runLeftTo("statue_trace"); },
         [&] {
             trailblazer.buildStatue();
             trailblazer.offerStoneGem();
         },
         0},
    };
    const auto isAlarmOn = [&] { return player.hears("natives_chase.mp3"); };
    for (const auto& [name, reach, play, coconuts] : stations) {
        SCOPED_TRACE(name);
        reach();
        const int hangingOnceWon = trailblazer.coconutsHanging() - coconuts;
        // Each time the girl runs off a little later, as far as the framed station lets her, and comes back to it,
        // until it is won; a station whose coconuts came down as she ran off is won by then.
        int walkAways = 0;
        for (double ms = 400; test::playFor(game, ms, play) && !isAlarmOn(); ms *= 1.5) {
            trailblazer.swipe(300, 2500);
            player.wait(1500);
            ++walkAways;
            if (coconuts > 0 && trailblazer.coconutsHanging() <= hangingOnceWon) break;
            reach();
        }
        EXPECT_GE(walkAways, 3);
        if (coconuts > 0) {
            EXPECT_EQ(trailblazer.coconutsHanging(), hangingOnceWon);
        }
    }
    ASSERT_TRUE(player.waitUntil(isAlarmOn, 10'000));
    EXPECT_EQ(test::leaveAndCountWithTimers(game), atFirst);
}

/// Leaves for the home screen at moments when the stations have the most going on, and finds no more left than after
/// a visit that did nothing.
TEST(Stations, LeaveNothingBehindWhenTheyAreLeftInTheMiddleOfThings) {
    test::JungleGame game;
    Player& player = game.player();
    const auto leaveAndCount = [&] { return test::leaveAndCountWithTimers(game); };
    const auto comeBack = [&] {
        test::comeBackTo(game, 4);
        player.wait(1000);
    };
    const auto atFirst = leaveAndCount();

    comeBack();
    Trailblazer trailblazer(player);
    trailblazer.walkToSlingStation();
    trailblazer.raiseSlingshot(player.find("hangingCoconut").front().centre());
    trailblazer.shoot(150);
    player.wait(600);
    EXPECT_EQ(leaveAndCount(), atFirst) << "with a stone in flight";

    comeBack();
    trailblazer.walkToSlingStation();
    trailblazer.swipe(-300, 2500);
    EXPECT_EQ(leaveAndCount(), atFirst) << "during a catch";

    comeBack();
    walkthrough::playUpToTheChase(player);
    EXPECT_EQ(leaveAndCount(), atFirst) << "with the statue open";
}

}  // namespace
}  // namespace romp
