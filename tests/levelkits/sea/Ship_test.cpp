/*
 * Sails a ship through a simulated sea and checks what happens to it and its cargo: floating,
 * firing, jumping, crashing, being caught, and going back to a checkpoint. The main fixture builds
 * the sea, a short course with one bomb and one rock, and a bomb handler shared by course and
 * ship, so a bomb goes from the course into the hold and from there into flight. Time passes
 * through the player, and outcomes are read from object states, the display tree and the fixture's
 * callbacks. Parameterised fixtures at the end of a topic reuse this setup for obstacles, shots
 * and flights; the last one builds its own ship for either sea.
 */
#include "levelkits/sea/Ship.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/SeaTest.h"
#include "levelkits/sea/Sensor.h"
#include "levelkits/sea/checkpoints.h"
#include "levelkits/sea/scenery.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "sheets/Sheet.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/ordering.h"
#include "toolkit/widgets/Curtain.h"

namespace romp {
namespace {

using T = CourseType;

/// A ship on the water, with a bomb touching its bow and a high rock ahead.
class ShipTest : public test::SeaTest {
protected:
    // The wait lets the ship settle on the water and pick up the bomb at its bow. Tests therefore
    // begin with one bomb already on board.
    ShipTest() {
        ship.init();
        player.wait(1500);
    }
    // Index 0 is the bomb and 1 the rock. A wrong index or type throws, which fails the test at
    // once.
    template <class Object>
    Object& at(size_t index) {
        return dynamic_cast<Object&>(*course.objects().at(index));
    }
    /// A course of that many bombs far ahead, every one of them taken on board at once.
    std::unique_ptr<SeaCourse> takeOnBoard(int count) {
        // The bombs are objects of the returned course, so the caller has to keep it alive while
        // the ship may still fire or drop them.
        auto hold = std::make_unique<SeaCourse>(sea, SeaCourseParams{.insertTo = *layer,
                                                                     .data = {{.type = T::BombL, .num = count}},
                                                                     .placing = {.startRange = {20'000, 20'000}},
                                                                     .rocks = seaRocksLook(rocksSheet),
                                                                     .bombHandler = handler});
        for (const auto& bomb : hold->objects())
            dynamic_cast<Bomb&>(*bomb).collect();
        return hold;
    }
    /// The final rock's group, which stands far above the sea until the structure is built into it, with an offset
    /// that cancels that; and the ship sailed into the strip from which its bombs fly into that group.
    Ref<Group> sailIntoTheStructure(std::function<bool()> isPlaying) {
        const Ref<Group> structure = layer->addGroup({3000, -10'000});
        // The handler gets a bare pointer, so the returned reference has to be held by the caller
        // while bombs may fly into the group.
        handler.structure = {.group = structure.get(), .isPlaying = std::move(isPlaying)};
        // The strip is put 250 units left of the ship's centre, where the ship meets it without
        // having to sail on. It stays in the fixture because the sensor has to outlive this call.
        lastBombs.emplace(sea, CourseRow{.type = T::CustomSensor}, ship.group().x - 250, *layer,
                          SensorRole::BombsFinalStructure);
        // The outcome of the wait is dropped here, so the callers assert that the strip was
        // reached before they fire.
        waitFor([&] { return ship.reachedBombsBeforeFinalStructure(); }, 500);
        return structure;
    }

    Sheet mainSheet{runtime, "s_sea_shipAndMore_sprite"};
    Sheet crewSheet{runtime, "s_sea_chars_sprite"};
    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{sea, *inventory};
    SeaLimits walls = createSeaBorders(sea, *layer, sea.filters.withShip);
    Sea water{sea, *layer, "levels/seaCommon/liquid_particle.png", walls};
    SeaCourse course{
        sea,
        {.insertTo = *layer,
         .data = {{.type = T::BombM, .y = sea.seaBottomY - 300}, {.type = T::RockH, .dist = 900, .rockType = 3}},
         .placing = {.startRange = {640, 640}},
         .rocks = seaRocksLook(rocksSheet),
         .bombHandler = handler}};
    // These records stand before the ship because its callbacks write to them, and members are
    // destroyed in reverse order.
    std::vector<std::string> restarts;
    Rock* crashedOn = nullptr;
    bool holdingFire = false;
    Ship ship{sea,
              {.insertTo = *layer,
               .levelGr = stage,
               .mainSheet = mainSheet,
               .crewSheet = crewSheet,
               .sounds = shipSounds,
               .bombHandler = handler,
               .position = {500, sea.seaBottomY - 260},
               .filter = sea.filters.ship,
               .minIntervalBetweenFire = 600,
               .shipRockCrash = [this](Rock& rock) { crashedOn = &rock; },
               .levelRestart = [this](RestartReason) { restarts.push_back("restart"); },
               .holdFire = [this] { return holdingFire; }}};
    std::optional<Sensor> lastBombs;
};

TEST_F(ShipTest, FloatsPicksUpTheBombItTouchesAndFiresItAtTheRockAhead) {
    EXPECT_NEAR(ship.group().y, ship.initY(), 120) << "afloat near its rest line";
    Bomb& bomb = at<Bomb>(0);
    Rock& rock = at<Rock>(1);
    EXPECT_EQ(bomb.state(), SeaState::Collected);
    EXPECT_EQ(handler.bombCount(), 1);

    // The ship bobs and drifts, so its place is asked for anew at each tap.
    player.tap(ship.group().localToContent());
    EXPECT_EQ(bomb.state(), SeaState::Launched);
    EXPECT_TRUE(waitFor([&] { return rock.state() == SeaState::Shattered; }));
    // A tap with an empty hold has to pass quietly, since an error line would fail the teardown.
    player.tap(ship.group().localToContent());
    EXPECT_EQ(handler.bombCount(), 0) << "nothing more to fire";
    EXPECT_EQ(crashedOn, nullptr);
}

TEST_F(ShipTest, ATapThrowsTheLastHouseholdWhileTheyAreTheWeaponAndNothingWhileTheLevelHoldsFire) {
    ASSERT_EQ(handler.bombCount(), 1);
    test::CountingHousehold bucket;
    test::CountingHousehold barrel;
    handler.setWeaponType(Weapon::Households);
    handler.addHousehold(bucket);
    handler.addHousehold(barrel);
    // Waiting 700 ms outlasts the fixture's 600 ms between shots, so a tap that fires nothing was
    // not simply too early.
    const auto tapShip = [&] {
        player.tap(ship.group().localToContent());
        player.wait(700);
    };
    tapShip();
    EXPECT_EQ(barrel.fired, 1);
    // The counting household's own fire() does nothing but count, so the Launched state has to be
    // set outside it.
    EXPECT_EQ(barrel.state(), SeaState::Launched);
    EXPECT_EQ(handler.bombCount(), 1) << "no bomb goes with it";

    holdingFire = true;
    tapShip();
    EXPECT_EQ(bucket.fired, 0);
    EXPECT_EQ(handler.householdCount(), 1);

    holdingFire = false;
    handler.setWeaponType(Weapon::Bombs);
    tapShip();
    EXPECT_EQ(handler.bombCount(), 0);
    // The bucket is still on board here, and the weapon type alone decides that a bomb goes
    // instead.
    EXPECT_EQ(bucket.fired, 0) << "bombs again";
}

TEST_F(ShipTest, BombsShakenOffByTheOctopusFallOverTheSideIntoTheSeaWithASplashAndStaySpent) {
    const auto hold = takeOnBoard(3);
    std::vector<Bomb*> bombs{&at<Bomb>(0)};
    for (const auto& object : hold->objects())
        bombs.push_back(&dynamic_cast<Bomb&>(*object));
    // Three from the extra course and the one picked up while the fixture settled.
    ASSERT_EQ(handler.bombCount(), 4);
    ship.dropBombsByOctopus();
    EXPECT_EQ(handler.bombCount(), 0);
    for (const Bomb* bomb : bombs) {
        EXPECT_EQ(bomb->state(), SeaState::Launched);
        EXPECT_EQ(bomb->display()->parent(), &ship.group()) << "they come up out of the hold";
    }
    std::set<const Circle*> splashes;
    // The condition is run before every tick, so it doubles as a recorder. A splash is recognised
    // as an invisible circle with a body, and the set counts it once however many ticks it lasts.
    // The wait ends when every bomb has faded out.
    const auto sunk = [&] {
        for (const auto& child : layer->children()) {
            const auto* circle = dynamic_cast<const Circle*>(child.get());
            if (circle && circle->body() && circle->alpha == 0) splashes.insert(circle);
        }
        return std::ranges::all_of(bombs, [](const Bomb* bomb) { return bomb->display()->alpha == 0; });
    };
    ASSERT_TRUE(waitFor(sunk, 4000));
    EXPECT_EQ(splashes.size(), bombs.size()) << "a small wave for each";
    for (const Bomb* bomb : bombs) {
        const DisplayObject& display = *bomb->display();
        EXPECT_EQ(display.parent(), layer.get()) << "over the side, in front of the ship";
        // Both hang in the same layer by now, so a greater depth means that the bomb is drawn over
        // the ship.
        EXPECT_GT(common::getObjectDepth(display.shared_from_this()),
                  common::getObjectDepth(ship.group().shared_from_this()));
        EXPECT_NEAR(display.x, ship.group().x, 600) << "beside the ship, not back on the course";
        EXPECT_GT(display.y, sea.seaBottomY + 50);
        EXPECT_FALSE(display.body()->isActive());
        EXPECT_EQ(bomb->state(), SeaState::Launched) << "spent";
    }
    // Shaking an empty hold again must neither bring spent bombs back nor restart the level.
    ship.dropBombsByOctopus();
    player.wait(500);
    EXPECT_EQ(handler.bombCount(), 0);
    EXPECT_TRUE(restarts.empty());
}

TEST_F(ShipTest, JumpsAsHighAsTheSwipeAsksAndLandsOnTheWater) {
    const double rest = ship.group().y;
    ship.jump(1);
    EXPECT_TRUE(ship.isJumping());
    double highest = rest;
    std::vector<double> heights{rest};
    EXPECT_TRUE(waitFor(
        [&] {
            highest = std::min(highest, ship.group().y);
            heights.push_back(ship.group().y);
            return !ship.isJumping();
        },
        5000));
    // Compares neighbouring steps near the top of the jump, where the ship is slow and more than
    // 300 above rest. Heights of 500, 490 and 482 give steps of -10 and -8, a change of 2, which
    // passes; 500, 490 and 492 would give a change of 12 and fail. It starts at 2 because two
    // earlier heights are needed.
    for (size_t i = 2; i < heights.size(); ++i) {
        const double step = heights[i] - heights[i - 1];
        const double before = heights[i - 1] - heights[i - 2];
        if (std::abs(step) < 15 && heights[i] < rest - 300) {
            EXPECT_LT(std::abs(step - before), 4) << "no hop as it slows at the top, tick " << i;
        }
    }
    // Content y grows downwards, so the highest point is the smallest y.
    EXPECT_GT(rest - highest, 400) << "a full swipe lifts it high above the rocks";
    EXPECT_TRUE(waitFor([&] { return std::abs(ship.group().y - rest) < 60; }, 4000)) << "back on the water";
}

TEST_F(ShipTest, BreaksApartOnARockAndIsWholeAgainAfterTheReset) {
    Rock& rock = at<Rock>(1);
    // Moves the ship close to the rock instead of sailing the whole way; the contact itself is
    // left to the physics.
    ship.group().x = rock.x() - 300;
    ASSERT_TRUE(waitFor([&] { return crashedOn != nullptr; }, 3000));
    EXPECT_EQ(crashedOn, &rock);
    ship.jump(1);
    EXPECT_FALSE(ship.isJumping()) << "a wrecked ship does not jump";
    // Positions are kept in content coordinates, so they can be compared even if a part changes
    // its parent as it flies off.
    std::vector<std::pair<const DisplayObject*, Point>> before;
    for (const auto& part : ship.group().children())
        before.emplace_back(part.get(), part->localToContent());
    // The fixture's crash callback merely notes the rock. Breaking apart starts with this call,
    // and the restart is due between 1700 and 2000 ms after it.
    ship.crash();
    player.wait(1000);
    for (const auto& [part, at] : before)
        EXPECT_GT(distance(part->localToContent(), at), 150) << "every part flies off in the first second";
    player.wait(700);
    EXPECT_TRUE(restarts.empty());
    player.wait(300);
    EXPECT_THAT(restarts, testing::ElementsAre("restart"));

    ship.reset();
    EXPECT_EQ(ship.crashRock(), nullptr);
    EXPECT_EQ(ship.group().alpha, 1);
    // A leftover body would keep moving its piece under physics after the ship has been put
    // together again.
    for (const auto& child : ship.group().children())
        EXPECT_EQ(child->body(), nullptr) << "every piece back in place";
}

TEST_F(ShipTest, AnOctopusThatCatchesTheShipLiftsItAndNoGestureCountsUntilTheReset) {
    const Ref<Group> octopus = layer->addGroup();
    ship.caughtByOctopus(*octopus);
    EXPECT_TRUE(ship.isCrashed());
    ship.jump(1);
    EXPECT_FALSE(ship.isJumping()) << "caught, it does not jump";
    player.tap(ship.group().localToContent());
    EXPECT_EQ(handler.bombCount(), 1) << "nor fire";
    const double caughtAt = ship.group().y;
    ship.crash();
    // The lift takes 700 ms, and the extra tick of a 30 Hz clock lets its last step land.
    player.wait(700 + 1000.0 / 30);
    EXPECT_NEAR(ship.group().y, caughtAt - 500, 1) << "lifted out of the water";
    player.wait(1200);
    EXPECT_THAT(restarts, testing::ElementsAre("restart"));

    ship.reset();
    EXPECT_EQ(ship.crashOctopus(), nullptr);
    // The reset puts the ship exactly on its starting height, so no tolerance for the waves is
    // needed yet.
    EXPECT_EQ(ship.group().y, ship.initY());
    ship.jump(1);
    EXPECT_TRUE(ship.isJumping()) << "free again";
}

/// A piece of the wreck among the final rocks, as the octopus sea builds it: a rock-like outline of the final kind.
class WreckLike : public SeaObject {
public:
    // The row calls it a plain high rock, while kind() answers FinalRock; the ship has to treat it
    // by the kind.
    WreckLike(SeaContext& sea, Group& layer, double x) : SeaObject(sea, CourseRow{.type = T::RockH}, x) {
        const auto root = layer.add<Rectangle>(0.0, 0.0, 300.0, 500.0);
        show(root, sea.seaBottomY - 250);
        // A sensor reports contacts without pushing anything, so the push-back that the test sees
        // cannot come from a solid collision with this outline.
        common::addPhBody({.obj = root, .isStatic = true, .isSensor = true, .filter = sea.filters.rocks});
    }
    SeaKind kind() const override { return SeaKind::FinalRock; }
};

struct Bump {
    const char* name;
    std::optional<CourseRow> row;  ///< none for a wreck piece
    bool crashes;
};

class ShipBumpTest : public ShipTest, public testing::WithParamInterface<Bump> {};

TEST_P(ShipBumpTest, RunsIntoAnOrdinaryRockButIsPushedBackByTheFinalRocksAndTheWreck) {
    const Bump& bump = GetParam();
    // Exactly one of the two is filled, depending on whether the case brings a course row.
    std::optional<SeaCourse> rocks;
    std::optional<WreckLike> piece;
    if (bump.row) {
        rocks.emplace(sea, SeaCourseParams{.insertTo = *layer,
                                           .data = {*bump.row},
                                           .placing = {.startRange = {20'000, 20'000}},
                                           .rocks = seaRocksLook(rocksSheet),
                                           .bombHandler = handler});
    } else {
        piece.emplace(sea, *layer, 20'000);
    }
    const SeaObject& obstacle = piece ? static_cast<const SeaObject&>(*piece) : *rocks->objects()[0];
    ship.group().x = obstacle.x() - 300;
    const double placed = ship.group().x;
    // Ends at whichever outcome comes first. If neither comes in time, one of the two checks below
    // fails, because each case demands either a crash or a push of more than 60 units.
    waitFor([&] { return crashedOn || ship.group().x < placed - 60; }, 1500);
    EXPECT_EQ(crashedOn != nullptr, bump.crashes);
    EXPECT_EQ(ship.group().x < placed - 60, !bump.crashes) << "pushed back";
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ShipBumpTest,
    testing::Values(Bump{"rock", CourseRow{.type = T::RockH, .rockType = 1}, true},
                    Bump{"finalOctopusRock",
                         CourseRow{.type = T::RockH, .rockType = 1, .groupNum = 3, .rockFinalOctopus = true}, false},
                    Bump{"wreckPiece", std::nullopt, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShipTest, TheSmokeOfABombsHitRisesDirectlyInFrontOfTheShip) {
    // As the water's picture lies over the ship in a sea level.
    const Ref<Group> over = layer->addGroup();
    Rock& rock = at<Rock>(1);
    // The group added above lies over the ship, so smoke simply appended to the layer would end up
    // above that group too and miss the place just after the ship.
    rock.hitByBomb(rock.display()->position() + Point{-100, -300});
    const Emitter* smoke = nullptr;
    for (const auto& child : layer->children()) {
        if (auto* emitter = dynamic_cast<const Emitter*>(child.get());
            emitter && emitter->pictureName().ends_with("js_rocks_smoke.json"))
            smoke = emitter;
    }
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(layer->placeOf(*smoke), layer->placeOf(ship.group()) + 1);
}

/// The emitter of that file, in the group or any group within it.
Emitter* findEmitter(const Group& group, std::string_view file) {
    // Searches depth first in child order and gives the first match, or null if there is none. An
    // emitter is tested before its siblings' groups are entered, and callers check for null.
    for (const auto& child : group.children()) {
        if (auto* emitter = dynamic_cast<Emitter*>(child.get()); emitter && emitter->pictureName().ends_with(file))
            return emitter;
        if (const Group* inner = child->asGroup()) {
            if (Emitter* found = findEmitter(*inner, file)) return found;
        }
    }
    return nullptr;
}

struct Shot {
    const char* name;
    bool intoStructure;
    /// How long the black smoke trails the bomb before it fades.
    double blackSmokeMs;
};

class ShipShotTest : public ShipTest, public testing::WithParamInterface<Shot> {};

TEST_P(ShipShotTest, BothPuffsOfAShotStartJustAheadOfTheBombAndTheBlackOneTrailsIt) {
    const Shot& shot = GetParam();
    Ref<Group> structure;
    if (shot.intoStructure) {
        structure = sailIntoTheStructure([] { return true; });
        ASSERT_TRUE(ship.reachedBombsBeforeFinalStructure());
    } else {
        // Shattering the rock beforehand leaves nothing near for the bomb to burst on, so its
        // smoke can be watched for the full 3200 ms.
        Rock& rock = at<Rock>(1);
        rock.hitByBomb(rock.display()->position());
    }
    ship.fire();
    const DisplayObject& bomb = *at<Bomb>(0).display();
    // A bomb fired from the strip changes its parent to the structure, while an ordinary one does
    // not.
    ASSERT_EQ(bomb.parent() == structure.get(), shot.intoStructure);
    // Content coordinates make the two cases comparable, although the structure's group stands
    // 10,000 units above the layer.
    const Point ahead = bomb.localToContent() + Point{60, 0};
    const Emitter* white = findEmitter(*layer, "js_round_smoke.json");
    const Emitter* black = findEmitter(*layer, "js_black_smoke.json");
    ASSERT_TRUE(white && black);
    EXPECT_LT(distance(white->localToContent(), ahead), 0.01);
    EXPECT_LT(distance(black->localToContent(), ahead), 0.01);
    EXPECT_EQ(black->parent() == structure.get(), shot.intoStructure) << "among the structure's pieces";

    // Looks 100 ms before the fade is due and again 200 ms after it. On the course that is at 3100
    // and 3400 ms, in the structure at 400 and 700 ms.
    player.wait(shot.blackSmokeMs - 100);
    EXPECT_EQ(black->alpha, 1);
    // It keeps up with the bomb as the timers come round, a tick behind the physics at most.
    EXPECT_LT(distance(black->localToContent(), bomb.localToContent() + Point{60, 0}), 100) << "trailing the bomb";
    player.wait(300);
    EXPECT_LT(black->alpha, 1) << "fading";
}

INSTANTIATE_TEST_SUITE_P(Shots, ShipShotTest,
                         testing::Values(Shot{"onTheCourse", false, 3200}, Shot{"intoTheStructure", true, 500}),
                         [](const auto& info) { return info.param.name; });

struct StructureFlight {
    const char* name;
    bool playing;
    /// Where the bomb is sent on from, in the object layer: beyond the screen's right edge, or high above the screen.
    bool offRight;
    Point speed;
    /// Whether the watch ends its flight, and whether it turns it back down.
    bool ended;
    bool turnedDown;
};

class ShipStructureFlightTest : public ShipTest, public testing::WithParamInterface<StructureFlight> {};

TEST_P(ShipStructureFlightTest, TheWatchOfABombFiredAtTheStructureEndsItOrTurnsItBackOnlyWhileTheStructurePlays) {
    const StructureFlight& flight = GetParam();
    const Ref<Group> structure = sailIntoTheStructure([&flight] { return flight.playing; });
    ASSERT_TRUE(ship.reachedBombsBeforeFinalStructure());
    ship.fire();
    DisplayObject& bomb = *at<Bomb>(0).display();
    ASSERT_EQ(bomb.parent(), structure.get());
    const Point from = flight.offRight ? Point{screen.rightEdge + 100, 300} : Point{screen.halfW, screen.topEdge - 300};
    // The bomb's position is relative to the structure at (3000, -10,000), so a layer height of
    // 300 becomes 300 + 10,000 = 10,300 inside it.
    bomb.setPosition(from - structure->position());
    bomb.body()->setLinearVelocity(flight.speed);
    player.wait(200);
    EXPECT_EQ(!bomb.body()->isActive(), flight.ended);
    // A bomb sent up at -600 and falling faster than 400 after 200 ms was turned by the watch; the
    // same flight before the structure plays shows that gravity alone does not do it.
    EXPECT_EQ(bomb.body()->linearVelocity().y > 400, flight.turnedDown) << bomb.body()->linearVelocity().y;
    if (!flight.ended) {
        // A further second rules out that the watch was merely slow to act.
        player.wait(1000);
        EXPECT_TRUE(bomb.body()->isActive()) << "it flies on";
        EXPECT_EQ(bomb.alpha, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, ShipStructureFlightTest,
                         testing::Values(StructureFlight{"offRightBeforeItPlays", false, true, {800, 0}, false, false},
                                         StructureFlight{"offRightWhileItPlays", true, true, {800, 0}, true, false},
                                         StructureFlight{
                                             "tooHighBeforeItPlays", false, false, {50, -600}, false, false},
                                         StructureFlight{"tooHighWhileItPlays", true, false, {50, -600}, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShipTest, FiresFastOnlyOnceItHasReachedTheFinalObjectAndSlowlyAgainAfterARestart) {
    const auto hold = takeOnBoard(5);
    ASSERT_EQ(handler.bombCount(), 6);
    // The second tap comes 200 ms after the first, inside the normal interval of 600, so a result
    // of 1 means slow fire and 2 means fast. The closing wait keeps one measurement from delaying
    // the next. The three measurements use 1 + 2 + 1 of the six bombs, so the hold never runs dry.
    const auto firedOfTwoTaps = [&] {
        const int before = handler.bombCount();
        player.tap(ship.group().localToContent());
        player.wait(200);
        player.tap(ship.group().localToContent());
        const int fired = before - handler.bombCount();
        player.wait(700);
        return fired;
    };
    EXPECT_EQ(firedOfTwoTaps(), 1) << "on the course";

    std::optional<Sensor> stop;
    stop.emplace(sea, CourseRow{.type = T::CustomSensor}, ship.group().x - 250, *layer, SensorRole::StopCamera);
    ASSERT_TRUE(waitFor([&] { return ship.reachedStopCameraSensor(); }, 500));
    EXPECT_EQ(firedOfTwoTaps(), 2) << "at the final object";

    // The strip goes first; if it were still under the ship, the ship could meet it again after
    // its reset and fire fast once more.
    stop.reset();
    ship.reset();
    player.wait(1000);
    EXPECT_EQ(firedOfTwoTaps(), 1) << "sailing again from a checkpoint";
    EXPECT_TRUE(restarts.empty());
}

TEST_F(ShipTest, ARestartGoesBackToTheLastCheckpointPassedAndSetsBackWhatLiesNear) {
    // The hold's bomb is a checkpoint that the ship passed by picking it up, though it lay ahead.
    SeaCourse voyage{sea,
                     {.insertTo = *layer,
                      .data = {{.type = T::RockL, .checkPoint = true},
                               {.type = T::BombL, .checkPoint = true},
                               {.type = T::RockL, .dist = 200},
                               {.type = T::RockH, .dist = 20'000}},
                      .placing = {.startRange = {-2000, -2000}},
                      .rocks = seaRocksLook(rocksSheet),
                      .bombHandler = handler}};
    // The references follow the order of the course's rows. The rock at index 0 is an earlier
    // checkpoint, there to show that the later one is chosen.
    auto& held = dynamic_cast<Bomb&>(*voyage.objects()[1]);
    auto& near = dynamic_cast<Rock&>(*voyage.objects()[2]);
    auto& far = dynamic_cast<Rock&>(*voyage.objects()[3]);
    held.collect();
    near.hitByBomb(near.display()->position());
    // Both rocks are shattered so that the restart has something to set back, and the difference
    // between them is distance alone.
    far.hitByBomb(far.display()->position());
    const Ref<Curtain> curtain = common::createHideCurtain(stage);
    const Ref<Group> front = stage.addGroup();
    std::vector<std::pair<double, bool>> moves;
    bool started = false;
    // Handed out when an octopus came.
    std::array<test::CountingHousehold, 2> pool;
    handler.setWeaponType(Weapon::Households);
    // The pool holds bare pointers and is emptied by the restart, which resets the households
    // while the curtain is shut.
    handler.householdPoolOnOctopusStart = {&pool[0], &pool[1]};
    seaLevelBackToCheckPoint({.ship = ship,
                              .bombHandler = handler,
                              .objects = voyage.objects(),
                              .curtain = *curtain,
                              .neutralLayer = *front,
                              .screen = screen,
                              .camToPoint = [&](double x, bool snap) { moves.emplace_back(x, snap); },
                              .startCamera = [&] { started = true; }});
    EXPECT_TRUE(moves.empty()) << "nothing moves before the curtain is shut";
    EXPECT_EQ(pool[0].resets + pool[1].resets, 0);
    player.wait(600);
    EXPECT_EQ(pool[0].resets, 1) << "the households are taken back";
    EXPECT_EQ(pool[1].resets, 1);
    EXPECT_TRUE(handler.householdPoolOnOctopusStart.empty());
    EXPECT_EQ(handler.getWeaponType(), Weapon::Bombs);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_DOUBLE_EQ(moves[0].first, held.moveX() + screen.screenW / 2 + 30) << "the checkpoint just off the left";
    EXPECT_TRUE(moves[0].second);
    EXPECT_EQ(held.state(), SeaState::Untouched);
    // The fixture's own bomb stays in the hold, while the checkpoint's bomb has to leave it, as it
    // would otherwise be both on board and on the course.
    EXPECT_THAT(handler.getAllUnusedBombs(), testing::ElementsAre(&at<Bomb>(0)))
        << "the held one is back on the course";
    EXPECT_EQ(near.state(), SeaState::Untouched);
    EXPECT_EQ(far.state(), SeaState::Shattered) << "too far ahead to be set back";
    EXPECT_FALSE(started);
    player.wait(600);
    EXPECT_TRUE(started) << "the camera moves on once the curtain has opened";
}

TEST_F(ShipTest, ARestartAfterAnEmptyCheckpointGoesBackToIt) {
    SeaCourse voyage{
        sea,
        {.insertTo = *layer,
         .data = {{.type = T::RockL, .checkPoint = true}, {.type = T::EmptyCheckPoint}, {.type = T::BombL}},
         .placing = {.startRange = {-4000, -4000}},
         .rocks = seaRocksLook(rocksSheet),
         .bombHandler = handler}};
    const SeaObject& empty = *voyage.objects()[1];
    // A checkpoint still ahead of the ship would not count as passed, and the test would then say
    // nothing about empty ones.
    ASSERT_LT(empty.x(), ship.group().x) << "passed";
    const Ref<Curtain> curtain = common::createHideCurtain(stage);
    const Ref<Group> front = stage.addGroup();
    // Counted before the restart, so that a helper object left in the layer shows up afterwards.
    const int children = layer->numChildren();
    // Stays empty until the camera is moved, which tells a missing move from a move to zero.
    std::optional<double> cameraX;
    seaLevelBackToCheckPoint({.ship = ship,
                              .bombHandler = handler,
                              .objects = voyage.objects(),
                              .curtain = *curtain,
                              .neutralLayer = *front,
                              .screen = screen,
                              .camToPoint = [&](double x, bool) { cameraX = x; }});
    player.wait(600);
    ASSERT_TRUE(cameraX);
    EXPECT_DOUBLE_EQ(*cameraX, empty.moveX() + screen.screenW / 2 + 30) << "found where the scrolling put it";
    EXPECT_EQ(layer->numChildren(), children) << "and the mark made to find it is gone";
}

/// A ship on the water of either sea, that meets the strip before the last bombs in mid-jump.
struct LastStrip {
    const char* name;
    SeaLevel level;
    bool levelsAndStays;
};

class ShipAtTheLastStripTest : public test::SeaTest, public testing::WithParamInterface<LastStrip> {
protected:
    // The inherited context is fixed to the rocks sea, so a second one with the case's level is
    // made from the same bottom and filters. The ship, water and handler must be given this one,
    // or the octopus case would test the wrong sea.
    SeaContext seaOfTheLevel{toolkit,          graphics,       shipSounds.soundsTable(),
                             GetParam().level, sea.seaBottomY, sea.filters};
    Sheet mainSheet{runtime, "s_sea_shipAndMore_sprite"};
    Sheet crewSheet{runtime, "s_sea_chars_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{seaOfTheLevel, *inventory};
    SeaLimits walls = createSeaBorders(seaOfTheLevel, *layer, sea.filters.withShip);
    Sea water{seaOfTheLevel, *layer, "levels/seaCommon/liquid_particle.png", walls};
    Ship ship{seaOfTheLevel,
              {.insertTo = *layer,
               .levelGr = stage,
               .mainSheet = mainSheet,
               .crewSheet = crewSheet,
               .sounds = shipSounds,
               .bombHandler = handler,
               .position = {500, sea.seaBottomY - 260},
               .filter = sea.filters.ship}};
};

TEST_P(ShipAtTheLastStripTest, OnTheOctopusSeaItIsBroughtLevelAsItMeetsTheStripAndJumpsNoMore) {
    ship.init();
    player.wait(1500);
    ship.jump(1);
    // Far enough into the jump for the ship to be tilted and still in the air as the strip is put
    // under it.
    player.wait(300);
    std::optional<Sensor> strip;
    strip.emplace(seaOfTheLevel, CourseRow{.type = T::EmptyCheckPoint}, ship.group().x - 250, *layer,
                  SensorRole::BombsFinalStructure);
    ASSERT_TRUE(waitFor([&] { return ship.reachedBombsBeforeFinalStructure(); }, 200));
    const double tilted = ship.group().rotation;
    // Without a clear tilt the levelling below would have nothing to undo and would pass by
    // itself.
    ASSERT_GT(std::abs(tilted), 2) << "tilted by the jump";
    player.wait(400);
    if (GetParam().levelsAndStays) {
        // Half of the 800 ms has gone, and out-quad has then covered 1 - 0.5 * 0.5 = 0.75 of the
        // way. A tilt of 8 degrees would be down to 2, give or take 0.8.
        EXPECT_NEAR(ship.group().rotation, tilted / 4, std::abs(tilted) / 10) << "three quarters turned, out-quad";
        player.wait(400);
        EXPECT_NEAR(ship.group().rotation, 0, 0.01) << "level in 800 ms";
    }
    // The ship has to be down and near its rest height first, or a refused jump could just mean
    // that the earlier one was still going on.
    ASSERT_TRUE(waitFor([&] { return !ship.isJumping() && std::abs(ship.group().y - ship.initY()) < 60; }, 5000));
    ship.jump(1);
    EXPECT_EQ(ship.isJumping(), !GetParam().levelsAndStays);
}

INSTANTIATE_TEST_SUITE_P(Seas, ShipAtTheLastStripTest,
                         testing::Values(LastStrip{"seaRocks", SeaLevel::Rocks, false},
                                         LastStrip{"seaOctopus", SeaLevel::Octopus, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace romp
