/*
 * Builds an invisible strip with a static sensor body, which reports contacts but stops nothing.
 * The role picks its width, height, collision filter and name, and the ship reads that name to
 * tell the strips apart. A course strip runs its action through activate(), once until the next
 * reset.
 */
#include "levelkits/sea/Sensor.h"

#include <utility>

#include "platform/display/Shapes.h"
#include "toolkit/Screen.h"
#include "toolkit/common/bodies.h"

namespace romp {
namespace {

constexpr double kCourseWidth = 400;
constexpr double kStripHeight = 3000;
constexpr double kStopCameraWidth = 500;
constexpr double kBombsWidth = 1500;

const char* nameOf(SensorRole role) {
    switch (role) {
        case SensorRole::Course: return "sensor";
        case SensorRole::StopCamera: return "sensorToStopCamera";
        case SensorRole::BombsFinalStructure: return "sensorBombsFinalStructure";
    }
    return "";
}

double widthOf(SensorRole role) {
    switch (role) {
        case SensorRole::Course: return kCourseWidth;
        case SensorRole::StopCamera: return kStopCameraWidth;
        case SensorRole::BombsFinalStructure: return kBombsWidth;
    }
    return 0;
}

}  // namespace

// The base class keeps the centre, so half the width is added: a course strip given x 1000 is
// centred at 1200 and spans 1000 to 1400.
Sensor::Sensor(SeaContext& sea, const CourseRow& row, double x, Group& layer, SensorRole role, Callback action)
    : SeaObject(sea, row, x + widthOf(role) / 2), role_(role), action_(std::move(action)) {
    const Screen& screen = sea.screen;
    const bool course = role == SensorRole::Course;
    const double height = course ? screen.screenH : kStripHeight;
    const auto strip = layer.add<Rectangle>(0.0, 0.0, widthOf(role), height);
    strip->alpha = 0;
    strip->myName = nameOf(role);
    w_ = widthOf(role);
    // A course strip covers the screen's height. The others stand on the bottom edge and reach
    // 3000 up, so a ship high in a jump still meets them.
    show(strip, course ? screen.halfH : screen.botEdge - kStripHeight / 2);
    common::addPhBody({.obj = strip,
                       .isStatic = true,
                       .isSensor = true,
                       .filter = course ? sea.filters.withShip : sea.filters.bombsWithShip,
                       .density = 1,
                       .friction = 0.3});
}

void Sensor::activate() {
    // The flag is set before the action runs, so an action that leads back here does not run
    // twice.
    if (std::exchange(activated_, true)) return;
    if (action_) action_();
}

}  // namespace romp
