/*
 * Sails course objects in a test sea and checks how they act on one another. A test builds its
 * course with sail, picks objects by index, and then collects, fires, activates or scrolls them. A
 * bomb goes into the shared BombHandler when collected, is released by useFireBomb, and flies once
 * fire is called. The handler also keeps the households and drives the counter, which the tests
 * read back from the screen through the player.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ostream>

#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/SeaTest.h"
#include "levelkits/sea/Sensor.h"
#include "platform/display/Shapes.h"
#include "sheets/Sheet.h"

namespace romp {
namespace {

using T = CourseType;

class SeaObjectsTest : public test::SeaTest {
protected:
    /// The course's objects, its first at x 300.
    SeaCourse& sail(std::vector<CourseRow> rows, std::vector<std::string>* actions = nullptr) {
        CoursePlacing placing{.startRange = {300, 300}};
        placing.ranges.distStopCameraSensorFinalRock = 1000;
        // emplace destroys an earlier course before it builds this one, so references taken with
        // at end with the next call of sail.
        course.emplace(sea, SeaCourseParams{.insertTo = *layer,
                                            .data = std::move(rows),
                                            .placing = placing,
                                            .rocks = seaRocksLook(rocksSheet),
                                            .bombHandler = handler,
                                            .actionOf = [actions](std::string_view action) -> Callback {
                                                // The name is copied into the callback, since a
                                                // string_view may refer to text that is gone by the
                                                // time a sensor fires. actions is held as a plain
                                                // pointer: the vector must live as long as callbacks
                                                // can run, and null makes them do nothing.
                                                return [actions, name = std::string(action)] {
                                                    if (actions) actions->push_back(name);
                                                };
                                            }});
        return *course;
    }
    template <class Object>
    Object& at(size_t index) {
        // Casting to a reference throws std::bad_cast when the object at that index has another
        // type, so a wrong index fails the test here instead of handing on a null pointer.
        return dynamic_cast<Object&>(*course->objects().at(index));
    }

    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{sea, *inventory};
    // Declared last and so destroyed first, before the handler, layer and sheet that sail hands to
    // it.
    std::optional<SeaCourse> course;
};

TEST_F(SeaObjectsTest, ABombBlowsUpTheRockAheadAndARestartPutsBothBack) {
    // The distances add up from 300: the bombs stand at 300 and 400 and the rock at 1200.
    sail({{.type = T::BombL}, {.type = T::BombL, .dist = 100}, {.type = T::RockL, .dist = 800, .rockType = 1}});
    Bomb& first = at<Bomb>(0);
    Bomb& second = at<Bomb>(1);
    Rock& rock = at<Rock>(2);
    first.collect();
    second.collect();
    // Collecting the same bomb again must not store it twice, hence a count of 2 after three
    // calls.
    first.collect();
    EXPECT_EQ(handler.bombCount(), 2);
    player.wait(300);
    EXPECT_LT(first.display()->y, toolkit.screen.topEdge) << "a bomb in the hold waits above the screen";

    // Firing takes two steps in this order: useFireBomb takes a bomb out of the hold and marks it
    // Launched, then fire gives it a starting point and sends it off.
    ASSERT_EQ(handler.useFireBomb(), &second) << "the bomb picked up last goes first";
    EXPECT_EQ(second.state(), SeaState::Launched);
    second.fire({first.initX(), sea.seaBottomY - 300});
    ASSERT_TRUE(waitFor([&] { return rock.state() == SeaState::Shattered; }));
    EXPECT_EQ(second.state(), SeaState::HitObject);
    EXPECT_FALSE(rock.display()->body()->isActive()) << "the ship sails through a shattered rock";

    ASSERT_EQ(handler.useFireBomb(), &first);
    first.fire({first.initX(), sea.seaBottomY - 300});
    // At 400 units past the rock the bomb has crossed it, so a state that is still Launched means
    // that it hit nothing on the way.
    EXPECT_TRUE(waitFor([&] { return first.display()->x > rock.x() + 400; }));
    EXPECT_EQ(first.state(), SeaState::Launched) << "a second bomb passes through what the first broke";
    EXPECT_EQ(handler.bombCount(), 0);
    EXPECT_EQ(handler.useFireBomb(), nullptr);
    player.wait(3000);
    EXPECT_EQ(rock.display()->alpha, 0);

    for (const auto& object : course->objects())
        object->reset();
    EXPECT_EQ(rock.state(), SeaState::Untouched);
    EXPECT_EQ(rock.display()->alpha, 1);
    EXPECT_TRUE(rock.display()->body()->isActive());
    for (Bomb* bomb : {&first, &second}) {
        EXPECT_EQ(bomb->state(), SeaState::Untouched);
        EXPECT_EQ(bomb->display()->position(), (Point{bomb->initX(), bomb->initY()}));
        EXPECT_EQ(bomb->display()->body()->type(), BodyType::Static) << "waiting again to be picked up";
    }
    // Time passes before the pieces are inspected, so that a timer or transition left over from
    // the blast would show as a stray body or rotation.
    player.wait(1000);
    for (const Ref<DisplayObject>& piece : static_cast<Group&>(*rock.display()).children()) {
        EXPECT_EQ(piece->body(), nullptr);
        EXPECT_EQ(piece->rotation, 0);
    }
    first.collect();
    EXPECT_EQ(handler.bombCount(), 1) << "a reset bomb can be picked up again";
}

struct Shot {
    const char* name;
    // The rock's position on the course. The bomb stands at 300, so 1200 becomes a row distance of
    // 900.
    double rockX;
    // Height of the firing point over the sea floor, subtracted from seaBottomY because y grows
    // downwards.
    double aboveSea;
    bool hits;
};

// The parameter comes from WithParamInterface because TestWithParam would bring in testing::Test a
// second time, next to the one behind SeaObjectsTest.
class BombReachTest : public SeaObjectsTest, public testing::WithParamInterface<Shot> {};

TEST_P(BombReachTest, ABombHitsOnlyARockOnScreenAndHighEnoughAboveTheSeaFloor) {
    const Shot& shot = GetParam();
    sail({{.type = T::BombL}, {.type = T::RockH, .dist = shot.rockX - 300}});
    Bomb& bomb = at<Bomb>(0);
    Rock& rock = at<Rock>(1);
    bomb.collect();
    handler.useFireBomb();
    bomb.fire({300, sea.seaBottomY - shot.aboveSea});
    // Ends on a hit or once the bomb is 400 beyond the rock, so a case that expects a miss also
    // stops by itself: for a rock at 1200 that is x 1600. The result is not checked here, as the
    // next line tells the two endings apart.
    waitFor([&] { return rock.state() == SeaState::Shattered || bomb.display()->x > shot.rockX + 400; });
    EXPECT_EQ(rock.state() == SeaState::Shattered, shot.hits);
}

INSTANTIATE_TEST_SUITE_P(Shots, BombReachTest,
                         testing::Values(Shot{"onScreen", 1200, 300, true},
                                         Shot{"beyondTheRightEdge", 2400, 300, false}, Shot{"tooLow", 1200, 90, false}),
                         [](const auto& info) { return info.param.name; });

struct Wave {
    const char* name;
    CourseRow row;
    // How far before the rock, in x, the wave's circle has to appear: for a rock at 300, 200 puts
    // it at 100 and 30 puts it at 270.
    double dropsBefore;
};

class RockWaveTest : public SeaObjectsTest, public testing::WithParamInterface<Wave> {};

TEST_P(RockWaveTest, ARockBlownUpRaisesAWaveJustBeforeIt) {
    sail({GetParam().row});
    Rock& rock = at<Rock>(0);
    // The hit is given directly, from a point 300 above the rock, so no bomb has to be collected
    // or fired.
    rock.hitByBomb(rock.display()->position() + Point{0, -300});
    std::vector<Point> circles;
    for (const auto& child : layer->children()) {
        // The layer holds the rock as well, so the wave is picked out as a circle with a body, and
        // exactly one is expected. No frame passes after the hit: the circle must be there when
        // hitByBomb returns.
        if (dynamic_cast<const Circle*>(child.get()) && child->body()) circles.push_back(child->position());
    }
    EXPECT_THAT(circles, testing::ElementsAre(Point{rock.x() - GetParam().dropsBefore, sea.seaBottomY - 350}));
}

INSTANTIATE_TEST_SUITE_P(Rocks, RockWaveTest,
                         testing::Values(Wave{"onTheCourse", {.type = T::RockL, .rockType = 1}, 200},
                                         Wave{
                                             "finalOctopusRock",
                                             {.type = T::RockH, .rockType = 1, .groupNum = 2, .rockFinalOctopus = true},
                                             30}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SeaObjectsTest, TheCourseListsItsStripsBehindTheirObjectsAndSensorsRunOnceAnAttempt) {
    std::vector<std::string> actions;
    // Four rows give seven objects. The bomb row counts for two, and the checkpoint's purpose and
    // the final rock add a sensor each, listed right after the object it belongs to. The indices
    // below rest on this order.
    sail({{.type = T::CustomSensor, .action = "swipe"},
          {.type = T::EmptyCheckPoint, .purpose = CoursePurpose::SensorBombsFinalStructure},
          {.type = T::BombL, .num = 2},
          {.type = T::RockFinalSeaRocks}},
         &actions);
    std::vector<SeaKind> kinds;
    for (const auto& object : course->objects())
        kinds.push_back(object->kind());
    using K = SeaKind;
    ASSERT_THAT(kinds,
                testing::ElementsAre(K::Sensor, K::Checkpoint, K::Sensor, K::Bomb, K::Bomb, K::FinalRock, K::Sensor));
    EXPECT_TRUE(at<EmptyCheckPoint>(1).isCheckPoint()) << "whether or not its row says so";
    EXPECT_EQ(at<Sensor>(2).role(), SensorRole::BombsFinalStructure);
    EXPECT_EQ(at<Sensor>(2).display()->myName, "sensorBombsFinalStructure");
    // A sensor is placed by its centre, so 750 is half its width: the centre lies 850 beyond the
    // checkpoint and the left edge 100 beyond it.
    EXPECT_EQ(at<Sensor>(2).initX() - 750, at<EmptyCheckPoint>(1).initX() + 100) << "its left edge";
    EXPECT_EQ(at<Sensor>(6).display()->myName, "sensorToStopCamera");
    // Half the width is 250 here, which puts the centre 450 beyond the last bomb. That centre, and
    // not the final rock, is also where the course ends.
    EXPECT_EQ(at<Sensor>(6).initX() - 250, at<Bomb>(4).initX() + 200) << "where the final rock would have stood";
    EXPECT_EQ(course->finalStructure(), &at<FinalRock>(5));
    EXPECT_EQ(course->end(), at<Sensor>(6).initX());

    Sensor& sensor = at<Sensor>(0);
    sensor.activate();
    // The second call must do nothing, since a sensor stays spent until it is reset.
    sensor.activate();
    EXPECT_THAT(actions, testing::ElementsAre("swipe"));
    sensor.reset();
    sensor.activate();
    EXPECT_THAT(actions, testing::ElementsAre("swipe", "swipe"));

    course->scroll(250);
    EXPECT_EQ(at<Bomb>(3).display()->x, at<Bomb>(3).initX() - 250);
    at<Bomb>(3).collect();
    // scroll takes the whole distance from the start and not a step: after 250 and then 500 the
    // bomb's course position is initX - 500, not initX - 750.
    course->scroll(500);
    EXPECT_EQ(at<Bomb>(3).moveX(), at<Bomb>(3).initX() - 500);
    EXPECT_EQ(at<Bomb>(3).display()->x, at<Bomb>(3).initX() - 250) << "the scroll leaves a bomb in the hold alone";
}

/// The counter as a child reads it: the icon that shows, and the digits lit beside it.
struct CounterReading {
    // Icons in view at the same time are joined by a plus sign, so both together read
    // bomb+barrel_bucket and match no expected reading.
    std::string icon;
    int count = 0;
    bool operator==(const CounterReading&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const CounterReading& r) {
        return out << r.icon << " " << r.count;
    }
};

CounterReading readCounter(const Player& player) {
    // In the bottom right corner, below all that floats on the course.
    const auto inCorner = [&](const Sighting& seen) {
        // The alpha limit leaves out icons and digits that exist but are hidden or mostly faded.
        return seen.alpha > 0.5 && seen.y > player.screen().yMax - 150 && seen.x > player.screen().xMax - 250;
    };
    CounterReading reading;
    for (const char* icon : {"bomb", "barrel_bucket"}) {
        if (!std::ranges::any_of(player.find(icon), inCorner)) continue;
        reading.icon += reading.icon.empty() ? icon : std::string("+") + icon;
    }
    std::vector<std::pair<double, int>> digits;
    for (int digit = 0; digit <= 9; ++digit) {
        for (const Sighting& seen : player.find(std::to_string(digit))) {
            if (inCorner(seen)) digits.emplace_back(seen.x, digit);
        }
    }
    // Pairs sort by x first, which puts the digits in reading order from left to right: 1 and then
    // 2 fold into 10 * 1 + 2 = 12.
    std::ranges::sort(digits);
    for (const auto& [x, digit] : digits)
        reading.count = 10 * reading.count + digit;
    return reading;
}

TEST_F(SeaObjectsTest, TheCountersDigitsStandInItsBoxLevelWithTheIcon) {
    // Twelve bombs need two different digits, so the ones and the tens can each be found by name.
    sail({{.type = T::BombL, .num = 12}});
    for (size_t i = 0; i < 12; ++i)
        at<Bomb>(i).collect();
    const Sighting box = player.waitFor("rectangle");
    // The ones left of the icon, the tens further left, a unit above the box's middle as the icon stands below it.
    const struct {
        const char* digit;
        Point fromBox;
    } places[] = {{"2", {-26, -1}}, {"1", {-56, -1}}};
    for (const auto& [digit, fromBox] : places) {
        SCOPED_TRACE(digit);
        const Sighting seen = player.waitFor(digit);
        EXPECT_NEAR(seen.x - box.x, fromBox.x, 0.01);
        EXPECT_NEAR(seen.y - box.y, fromBox.y, 0.01);
    }
}

TEST_F(SeaObjectsTest, TheCounterShowsTheCountOfTheWeaponInUseBesideItsIconAndEachChangeRedrawsIt) {
    sail({{.type = T::BombL, .num = 3}});
    std::array<test::CountingHousehold, 3> households;
    EXPECT_EQ(readCounter(player), (CounterReading{"bomb", 0})) << "a fresh handler";
    // Asking an empty store gives null and leaves the counter at 0, not below it.
    EXPECT_EQ(handler.useFireBomb(), nullptr);
    EXPECT_EQ(handler.useFireHousehold(), nullptr);
    EXPECT_EQ(readCounter(player), (CounterReading{"bomb", 0}));

    at<Bomb>(0).collect();
    handler.setWeaponType(Weapon::Households);
    EXPECT_EQ(readCounter(player), (CounterReading{"barrel_bucket", 0})) << "the households' count, none yet";
    for (test::CountingHousehold& household : households) {
        handler.addHousehold(household);
        // Adding the same household again is ignored, as with a bomb collected twice: six calls
        // store three.
        handler.addHousehold(household);
    }
    EXPECT_EQ(handler.householdCount(), 3) << "each counted once";
    EXPECT_EQ(readCounter(player), (CounterReading{"barrel_bucket", 3}));
    at<Bomb>(1).collect();
    // The icon follows the weapon in use while the number follows the store that changed last.
    // Three households are held at this point, so the 2 can come only from the bombs.
    EXPECT_EQ(readCounter(player), (CounterReading{"barrel_bucket", 2})) << "a bomb picked up shows the bombs' count";

    // Households go last first, as bombs do.
    EXPECT_EQ(handler.useFireHousehold(), &households[2]);
    EXPECT_EQ(households[2].state(), SeaState::Launched);
    EXPECT_EQ(readCounter(player), (CounterReading{"barrel_bucket", 2}));
    EXPECT_EQ(handler.bombCount(), 2) << "throwing a household fires no bomb";
    // This household left the count when it was thrown, so removing it must not take off another.
    // households[0] is still held, and removing that one brings the count from 2 to 1.
    handler.removeHousehold(households[2]);
    EXPECT_EQ(handler.householdCount(), 2) << "one thrown is no longer counted";
    handler.removeHousehold(households[0]);
    EXPECT_EQ(readCounter(player), (CounterReading{"barrel_bucket", 1}));
    EXPECT_THAT(handler.getAllUnusedHouseholds(), testing::ElementsAre(&households[1]));

    handler.householdPoolOnOctopusStart = {&households[1]};
    handler.reset();
    EXPECT_TRUE(handler.householdPoolOnOctopusStart.empty());
    EXPECT_EQ(handler.getWeaponType(), Weapon::Households) << "a reset leaves the weapon and the counts";
    EXPECT_EQ(handler.householdCount(), 1);
    // Switching the weapon redraws the counter from the bombs' own count, which the throws and
    // removals of households left at 2.
    handler.setWeaponType(Weapon::Bombs);
    EXPECT_EQ(readCounter(player), (CounterReading{"bomb", 2}));
}

}  // namespace
}  // namespace romp
