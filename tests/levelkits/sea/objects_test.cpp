#include <gmock/gmock.h>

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
        course.emplace(sea, SeaCourseParams{.insertTo = *layer,
                                            .data = std::move(rows),
                                            .placing = placing,
                                            .rocks = seaRocksLook(rocksSheet),
                                            .bombHandler = handler,
                                            .actionOf = [actions](std::string_view action) -> Callback {
                                                return [actions, name = std::string(action)] {
                                                    if (actions) actions->push_back(name);
                                                };
                                            }});
        return *course;
    }
    template <class Object>
    Object& at(size_t index) {
        return dynamic_cast<Object&>(*course->objects().at(index));
    }

    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{sea, *inventory};
    std::optional<SeaCourse> course;
};

TEST_F(SeaObjectsTest, ABombBlowsUpTheRockAheadAndARestartPutsBothBack) {
    sail({{.type = T::BombL}, {.type = T::BombL, .dist = 100}, {.type = T::RockL, .dist = 800, .rockType = 1}});
    Bomb& first = at<Bomb>(0);
    Bomb& second = at<Bomb>(1);
    Rock& rock = at<Rock>(2);
    first.collect();
    second.collect();
    first.collect();
    EXPECT_EQ(handler.bombCount(), 2);
    player.wait(300);
    EXPECT_LT(first.display()->y, toolkit.screen.topEdge) << "a bomb in the hold waits above the screen";

    ASSERT_EQ(handler.useFireBomb(), &second) << "the bomb picked up last goes first";
    EXPECT_EQ(second.state(), SeaState::Launched);
    second.fire({first.initX(), sea.seaBottomY - 300});
    ASSERT_TRUE(waitFor([&] { return rock.state() == SeaState::Shattered; }));
    EXPECT_EQ(second.state(), SeaState::HitObject);
    EXPECT_FALSE(rock.display()->body()->isActive()) << "the ship sails through a shattered rock";

    ASSERT_EQ(handler.useFireBomb(), &first);
    first.fire({first.initX(), sea.seaBottomY - 300});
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
    double rockX;
    double aboveSea;
    bool hits;
};

class BombReachTest : public SeaObjectsTest, public testing::WithParamInterface<Shot> {};

TEST_P(BombReachTest, ABombHitsOnlyARockOnScreenAndHighEnoughAboveTheSeaFloor) {
    const Shot& shot = GetParam();
    sail({{.type = T::BombL}, {.type = T::RockH, .dist = shot.rockX - 300}});
    Bomb& bomb = at<Bomb>(0);
    Rock& rock = at<Rock>(1);
    bomb.collect();
    handler.useFireBomb();
    bomb.fire({300, sea.seaBottomY - shot.aboveSea});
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
    double dropsBefore;
};

class RockWaveTest : public SeaObjectsTest, public testing::WithParamInterface<Wave> {};

TEST_P(RockWaveTest, ARockBlownUpRaisesAWaveJustBeforeIt) {
    sail({GetParam().row});
    Rock& rock = at<Rock>(0);
    rock.hitByBomb(rock.display()->position() + Point{0, -300});
    std::vector<Point> circles;
    for (const auto& child : layer->children()) {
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
    EXPECT_EQ(at<Sensor>(2).initX() - 750, at<EmptyCheckPoint>(1).initX() + 100) << "its left edge";
    EXPECT_EQ(at<Sensor>(6).display()->myName, "sensorToStopCamera");
    EXPECT_EQ(at<Sensor>(6).initX() - 250, at<Bomb>(4).initX() + 200) << "where the final rock would have stood";
    EXPECT_EQ(course->finalStructure(), &at<FinalRock>(5));
    EXPECT_EQ(course->end(), at<Sensor>(6).initX());

    Sensor& sensor = at<Sensor>(0);
    sensor.activate();
    sensor.activate();
    EXPECT_THAT(actions, testing::ElementsAre("swipe"));
    sensor.reset();
    sensor.activate();
    EXPECT_THAT(actions, testing::ElementsAre("swipe", "swipe"));

    course->scroll(250);
    EXPECT_EQ(at<Bomb>(3).display()->x, at<Bomb>(3).initX() - 250);
    at<Bomb>(3).collect();
    course->scroll(500);
    EXPECT_EQ(at<Bomb>(3).moveX(), at<Bomb>(3).initX() - 500);
    EXPECT_EQ(at<Bomb>(3).display()->x, at<Bomb>(3).initX() - 250) << "the scroll leaves a bomb in the hold alone";
}

}  // namespace
}  // namespace romp
