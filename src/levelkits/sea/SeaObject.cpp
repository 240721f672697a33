/*
 * Gives a course object its start place, enrols its picture with the sea context and shifts it
 * with the camera, until the destructor takes the picture out of the context again.
 */
#include "levelkits/sea/SeaObject.h"

#include "platform/display/Group.h"

namespace romp {
namespace {

// The final structure's group waits out of sight; the structure's offsets cancel this.
constexpr double kFinalRockY = -10000;

CourseRow asCheckPoint(CourseRow row) {
    row.checkPoint = true;
    return row;
}

}  // namespace

SeaObject::SeaObject(SeaContext& sea, const CourseRow& row, double x) : sea_(sea), row_(row), initX_(x), moveX_(x) {}

SeaObject::~SeaObject() {
    if (root_) sea_.leave(*root_);
}

void SeaObject::show(Ref<DisplayObject> root, double y) {
    root->x = initX_;
    root->y = y;
    initY_ = y;
    sea_.enrol(*root, *this);
    root_ = Owned<DisplayObject>(std::move(root));
}

void SeaObject::scroll(double scrolled) {
    // Counted from the start, not from the last frame, so nothing drifts: built at 900 and
    // scrolled by 250, it lies at 650. moveX_ moves on even while the picture ignores the camera.
    moveX_ = initX_ - scrolled;
    if (root_ && !ignoresCamera()) root_->x = moveX_;
}

EmptyCheckPoint::EmptyCheckPoint(SeaContext& sea, const CourseRow& row, double x)
    : SeaObject(sea, asCheckPoint(row), x) {}

FinalRock::FinalRock(SeaContext& sea, const CourseRow& row, double x, Group& layer) : SeaObject(sea, row, x) {
    show(layer.addGroup(), kFinalRockY);
}

}  // namespace romp
