#include <algorithm>
#include <cmath>

#include "levels/bridge/BridgeGame.h"
#include "levels/worldChecks.h"
#include "platform/display/Group.h"
#include "platform/display/render/Bitmap.h"
#include "playtest/driver/Monkey.h"
#include "toolkit/common/bodies.h"

namespace romp {
namespace {

using test::BridgeGame;
using test::named;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The opening zoom is over by then.
constexpr double kOpeningMs = 9500;
constexpr const char* kPirates[] = {"girl", "granny", "captain", "dufus"};

TEST(Bridge, TheCrewWaitsOnTheBottomOfWhatIsVisibleOnEveryScreen) {
    for (const PixelSize screen : {PixelSize{1024, 768}, {1280, 1024}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        BridgeGame game(1, screen);
        Player& player = game.player();
        player.wait(kOpeningMs);
        const Bounds view = player.screen();
        for (const char* name : kPirates) {
            SCOPED_TRACE(name);
            const auto pirate = player.findOnScreen(name);
            ASSERT_TRUE(pirate);
            // Shoes and shadow on the ground strip, none of them cut off.
            EXPECT_THAT(pirate->y + pirate->height / 2, AllOf(Ge(view.yMax - 110), Le(view.yMax)));
            EXPECT_THAT(pirate->x, AllOf(Ge(view.xMin), Le(view.xMax)));
        }
    }
}

/// The colour at height y in content units, towards the right but clear of the coin counter.
Pixel skyAt(BridgeGame& game, double y) {
    const Bitmap picture = game.runtime().display().capture();
    const Bounds view = game.player().screen();
    const int row = static_cast<int>((y - view.yMin) / (view.yMax - view.yMin) * picture.height());
    return picture.at(picture.width() * 88 / 100, std::clamp(row, 0, picture.height() - 1));
}

TEST(Bridge, TheCrossingOpensUnderTheEntrancesDeepBlueSkyOverWhichATallScreenShowsAPaleOne) {
    for (const PixelSize screen : {PixelSize{1024, 768}, {1280, 1024}, {1680, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        BridgeGame game(1, screen);
        Player& player = game.player();
        player.wait(kOpeningMs);
        const Bounds view = player.screen();
        const Sighting pictures = player.find("bridge_front_left.jpg").at(0);
        const double picturesTop = pictures.y - pictures.height / 2;
        const Pixel entrance = skyAt(game, picturesTop + 5);
        EXPECT_GT(entrance.b - entrance.r, 120) << "deep blue over the entrance";
        if (picturesTop > view.yMin + 5) {
            // Above the pictures, where only a tall screen reaches.
            const Pixel above = skyAt(game, view.yMin + 1);
            for (const auto& [channel, shown, meant] :
                 {std::tuple{"red", above.r, 233}, {"green", above.g, 253}, {"blue", above.b, 254}})
                EXPECT_NEAR(shown, meant, 4) << channel;
        }
        walkthrough::pickPirate(player);
        player.wait(1000);  // until the crossing has faded in
        // Over the start of the crossing, where the near cliff fills the rest of the top.
        const Pixel crossing = skyAt(game, view.yMin + 1);
        for (const auto& [channel, over, across] : {std::tuple{"red", entrance.r, crossing.r},
                                                    {"green", entrance.g, crossing.g},
                                                    {"blue", entrance.b, crossing.b}})
            EXPECT_NEAR(across, over, 12) << channel;
    }
}

TEST(Bridge, TheEntrancesDeepBluePalesUpwardIntoTheSkyAboveItWithoutAnEdge) {
    // A tall screen at rest, and the opening zoom, which shows much of that sky, with either size of art.
    const struct {
        PixelSize screen;
        double atMs;
    } cases[] = {{{1280, 1024}, kOpeningMs}, {{2048, 1536}, 2000}, {{1024, 768}, 3000}};
    for (const auto& [screen, atMs] : cases) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
                     std::to_string(static_cast<int>(atMs)) + " ms");
        BridgeGame game(1, screen);
        Player& player = game.player();
        player.wait(atMs);
        const Bounds view = player.screen();
        const Sighting pictures = player.find("bridge_front_left.jpg").at(0);
        const double picturesTop = pictures.y - pictures.height / 2;
        const Bitmap shown = game.runtime().display().capture();
        const int topRow = static_cast<int>((picturesTop - view.yMin) / (view.yMax - view.yMin) * shown.height());
        ASSERT_GT(topRow, 20) << "sky above the pictures";
        // Down a column towards the right, clear of the coin counter, from the top of the screen into the pictures.
        const int x = shown.width() * 88 / 100;
        int steepest = 0;
        int steepestRow = 0;
        for (int row = 1; row < topRow + 4; ++row) {
            const Pixel above = shown.at(x, row - 1);
            const Pixel here = shown.at(x, row);
            const int step =
                std::max({std::abs(here.r - above.r), std::abs(here.g - above.g), std::abs(here.b - above.b)});
            if (step > steepest) std::tie(steepest, steepestRow) = std::tuple{step, row};
        }
        EXPECT_LE(steepest, 8) << "at row " << steepestRow << " of " << topRow;
        const Pixel top = shown.at(x, 0);
        EXPECT_GT(top.r, 200) << "pale at the top";
        const Pixel deep = shown.at(x, topRow + 3);
        EXPECT_GT(deep.b - deep.r, 120) << "deep blue where the pictures begin";
    }
}

/// The ropes on which pouches hang, as drawn.
int hangingRopes(DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return 0;
    int ropes = object.pictureName() == "pouch_rope" && object.parent()->myName == "pouch_hang";
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children())
            ropes += hangingRopes(*child);
    }
    return ropes;
}

TEST(Bridge, ATouchedPouchFliesToTheCoinsWithoutItsRope) {
    BridgeGame game;
    Player& player = game.player();
    const GameData& data = game.app().gameData();
    player.wait(kOpeningMs);
    int touched = 0;
    int ropesBefore = hangingRopes(game.runtime().stage());
    int coinsBefore = data.getCoinsEarned();
    const Subscription watch = player.ticked.connect([&] {
        const int ropes = hangingRopes(game.runtime().stage());
        if (data.getCoinsEarned() > coinsBefore) {
            ++touched;
            EXPECT_EQ(ropes, ropesBefore - 1);
        }
        ropesBefore = ropes;
        coinsBefore = data.getCoinsEarned();
    });
    walkthrough::flyAcross(player, walkthrough::pickPirate(player));
    EXPECT_GT(touched, 0);
}

TEST(Bridge, OnlyOnePirateIsPickedAndOnlyOnceTheOpeningIsOver) {
    BridgeGame game;
    Player& player = game.player();
    for (const double at : {1000.0, 5000.0, 8500.0}) {
        player.wait(at - player.nowMs());
        player.tapOn("girl");
        player.wait(600);
        EXPECT_TRUE(game.atEntrance()) << at;
    }
    player.wait(kOpeningMs - player.nowMs());
    player.tapOn("granny");
    player.tapOn("girl");
    ASSERT_TRUE(player.waitUntil([&] { return !game.atEntrance(); }, 10'000));
    // The granny runs along the bridge, and the others wait at its start.
    ASSERT_TRUE(player.waitUntil(
        [&] {
            const auto granny = walkthrough::placeOf(player, "granny");
            return granny && granny->along > 0;
        },
        10'000));
    const auto girl = walkthrough::placeOf(player, "girl");
    ASSERT_TRUE(girl);
    EXPECT_LT(girl->along, -600);
}

TEST(Bridge, ABalloonNeverTappedSinksAwayAndThePirateRunsAgainFromTheBridge) {
    BridgeGame game;
    Player& player = game.player();
    player.wait(kOpeningMs);
    player.tapOn("girl");
    ASSERT_TRUE(player.waitUntil([&] { return !game.atEntrance(); }, 10'000));
    double farthest = -1000;
    bool isBackAtStart = false;
    player.waitUntil(
        [&] {
            const auto place = walkthrough::placeOf(player, "girl");
            if (!place) return false;
            farthest = std::max(farthest, place->along);
            isBackAtStart = farthest > 2000 && place->along < -500;
            return isBackAtStart;
        },
        60'000);
    EXPECT_TRUE(isBackAtStart);
    EXPECT_LT(farthest, 5803) << "it should have come down before the first checkpoint";
}

TEST(Bridge, APirateStartedAgainInTheAirIsShownAsHighOnTheScreenAsWhenItLiftedOff) {
    BridgeGame game;
    Player& player = game.player();
    player.wait(kOpeningMs);
    player.tapOn("girl");
    // Where her feet are on the screen as the lift-off begins, and again as she comes back past the first checkpoint.
    std::optional<double> atLiftOff;
    std::optional<double> atRestart;
    bool hasFallen = false;
    const Subscription watch = player.ticked.connect([&] {
        const auto girl = player.findOnScreen("girl");
        const auto place = walkthrough::placeOf(player, "girl");
        if (!girl || !place) return;
        const double feet = girl->y + girl->height / 2;
        if (!atLiftOff && player.hears("balloon_grabed.mp3")) atLiftOff = feet;
        if (place->along > 5803 && place->y > 600) hasFallen = true;
        if (hasFallen && !atRestart && place->y < 260) atRestart = feet;
    });
    walkthrough::flyAcross(player, "girl", {.sinkOnce = true});
    ASSERT_TRUE(atLiftOff && atRestart);
    // The rise has begun in the tick that shows her again.
    EXPECT_NEAR(*atRestart, *atLiftOff, 15);
}

/// When the first bird to burst a balloon squawks, in a game in which the first pirate is flown into one.
std::optional<double> firstBurstMs(std::uint64_t seed, PixelSize screen) {
    BridgeGame game(seed, screen);
    Player& player = game.player();
    EXPECT_EQ(game.runtime().display().isHalfSize(), screen.height < 1027);
    std::optional<double> burstMs;
    const Subscription watch = player.ticked.connect([&] {
        if (!burstMs && player.hears("bird_scared.mp3")) burstMs = player.nowMs();
    });
    walkthrough::flyAcross(player, walkthrough::pickPirate(player), {.meetBirdOnce = true});
    return burstMs;
}

TEST(Bridge, TheSameFlightMeetsItsBirdOnTheSameTickWithEitherSizeOfArt) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        const auto full = firstBurstMs(seed, {2048, 1536});
        const auto half = firstBurstMs(seed, {1024, 768});
        ASSERT_TRUE(full && half);
        EXPECT_EQ(*half, *full);
    }
}

/// The box round the balloon's red as it shows on the screen, within its picture's frame, in content units.
Bounds drawnBalloon(BridgeGame& game, const DisplayObject& balloon) {
    const Bitmap shown = game.runtime().display().capture();
    const Bounds view = game.player().screen();
    const Bounds frame = balloon.contentBounds();
    const double perPixel = view.width() / shown.width();
    Bounds red{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int row = std::max(0, static_cast<int>((frame.yMin - view.yMin) / perPixel));
         row < std::min(shown.height(), static_cast<int>((frame.yMax - view.yMin) / perPixel)); ++row) {
        for (int column = std::max(0, static_cast<int>((frame.xMin - view.xMin) / perPixel));
             column < std::min(shown.width(), static_cast<int>((frame.xMax - view.xMin) / perPixel)); ++column) {
            const Pixel pixel = shown.at(column, row);
            if (pixel.r < 170 || pixel.g > 90 || pixel.b > 100) continue;
            const Point at{view.xMin + column * perPixel, view.yMin + row * perPixel};
            red = red.united({at.x, at.y, at.x, at.y});
        }
    }
    return red;
}

/// The box round the pieces of an object's body, in content units.
Bounds bodyBounds(const DisplayObject& object) {
    const BodyRecipe& recipe = *object.body()->recipe;
    Bounds box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const BodyShape& piece : recipe.bodyData->shapes) {
        for (const Point vertex : common::toPoints(piece.shape)) {
            const Point at = object.localToContent({vertex.x * recipe.physicsScX, vertex.y * recipe.physicsScY});
            box = box.united({at.x, at.y, at.x, at.y});
        }
    }
    return box;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() / 2];
}

TEST(Bridge, TheBirdsMeetTheBalloonWhereItIsDrawnAndNotBelowIt) {
    BridgeGame game;
    Player& player = game.player();
    const std::string pirate = walkthrough::pickPirate(player);
    const DisplayObject& balloon = *named(game.runtime().stage(), "balloon");
    const DisplayObject& body = *named(game.runtime().stage(), "balloonBody");
    // Now and then through the flight, until the balloon is first lost; a bird in front of it may show red too.
    std::vector<double> across;
    std::vector<double> tops;
    bool isLost = false;
    int ticks = 0;
    const Subscription watch = player.ticked.connect([&] {
        const auto place = walkthrough::placeOf(player, pirate);
        if (isLost || ++ticks % 20 || !place || place->along < 0 || !body.body()) return;
        isLost = !balloon.isVisible;
        if (isLost) return;
        const Bounds drawn = drawnBalloon(game, balloon);
        const Bounds met = bodyBounds(body);
        across.push_back(met.centre().x - drawn.centre().x);
        tops.push_back(met.yMin - drawn.yMin);
    });
    walkthrough::flyAcross(player, pirate, {.meetBirdOnce = true});
    ASSERT_GE(across.size(), 10u);
    EXPECT_NEAR(median(across), 0, 5) << "its middle across";
    // Its top is as high as the balloon's, a little higher while the picture grows towards the size that the body
    // takes at once.
    EXPECT_THAT(median(tops), AllOf(Ge(-15), Le(0))) << "its top";
}

TEST(Bridge, TheGrannyCrossingLastJumpsDownToTheGemAndHerShadowComesBackOnlyAsSheLands) {
    BridgeGame game;
    Player& player = game.player();
    // Shadows shown as the map's song starts with her jump, and a second later.
    std::optional<double> jumpMs;
    std::vector<long> shadows;
    const Subscription watch = player.ticked.connect([&] {
        if (!jumpMs && player.hears("map_song.mp3")) jumpMs = player.nowMs();
        if (!jumpMs || (shadows.size() == 1 && player.nowMs() < *jumpMs + 1000) || shadows.size() == 2) return;
        shadows.push_back(std::ranges::count_if(player.find("shadow_grey"),
                                                [](const Sighting& shadow) { return shadow.alpha > 0.5; }));
    });
    for (const char* pirate : {"girl", "captain", "dufus", "granny"}) {
        ASSERT_TRUE(player.waitUntil([&] { return game.atEntrance(); }));
        ASSERT_TRUE(player.waitUntil([&] {
            player.tapOn(pirate);
            return player.waitUntil([&] { return !game.atEntrance(); }, 1000);
        })) << pirate;
        walkthrough::flyAcross(player, pirate);
    }
    player.wait(1000);
    // The others stand on the rock with theirs.
    EXPECT_THAT(shadows, testing::ElementsAre(3, 4));
    EXPECT_TRUE(player.waitUntil([&] { return game.app().hasWon("a_bridge"); }));
}

/// The moments at which the level is broken off lie further apart the longer it has been played.
double nextMoment(double ms) {
    return ms + 1500 + ms / 3;
}

/// Plays towards the gem for that long. Answers false if it was won sooner.
bool breakOff(BridgeGame& game, double afterMs) {
    return test::playFor(game, afterMs, [&] { walkthrough::playOn(game.player()); });
}

TEST(BridgeRoughly, LeavesNothingBehindWheneverThePlayerLeaves) {
    BridgeGame game;
    Player& player = game.player();
    const auto atFirst = test::leaveAndCount(game);

    bool wasUnderWay = true;
    for (double ms = 100; wasUnderWay; ms = nextMoment(ms)) {
        SCOPED_TRACE(ms);
        test::comeBackTo(game, 5);
        wasUnderWay = breakOff(game, ms);
        EXPECT_EQ(test::leaveAndCount(game), atFirst);
        for (const char* song : {"bridge_song.mp3", "main_song.mp3", "volcano.mp3", "bird.mp3"})
            EXPECT_FALSE(player.hears(song)) << song;
    }
}

TEST(BridgeRoughly, StaysWinnableUnderRandomTouching) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        BridgeGame game(seed, seed % 2 ? PixelSize{1024, 768} : PixelSize{1680, 720});
        // Leaving has a test of its own; here the fingers are to stay in the level.
        game.app().navigation().enableBackButton(false);
        breakOff(game, (seed - 1) * 15'000 + 100);
        Monkey(game.runtime(), game.player(), seed).play(20'000);
        game.expectWinnable();
    }
}

}  // namespace
}  // namespace romp
