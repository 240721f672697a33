/*
 * Turns a level's course rows into live sea objects. The constructor expands the rows, gives each
 * a place and builds them in order, so the list follows the course from its start. Some rows add
 * an invisible strip, which goes into the same list right after the row's own object. The list
 * owns what it holds, and scrolling walks it from front to back.
 */
#include "levelkits/sea/SeaCourse.h"

#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/Sensor.h"

namespace romp {
namespace {

// The strip where the last bombs begin lies just behind its object.
constexpr double kBombsStripAfter = 100;

}  // namespace

SeaCourse::SeaCourse(SeaContext& sea, SeaCourseParams params) : sea_(sea), params_(std::move(params)) {
    // Moves the data out, so params_.data must not be read after this line; the other parameters
    // stay in use in build().
    const std::vector<CourseRow> rows = expandSeaCourse(std::move(params_.data));
    const std::vector<CoursePlace> places = placeSeaCourse(rows, params_.placing, sea.random, sea.log);
    for (size_t i = 0; i < rows.size(); ++i)
        build(rows[i], places[i]);
}

template <class Object, class... Args>
Object& SeaCourse::list(Args&&... args) {
    auto object = std::make_unique<Object>(sea_, std::forward<Args>(args)...);
    // Taken before the move; it stays valid as the list grows, since the list stores pointers.
    Object& listed = *object;
    objects_.push_back(std::move(object));
    return listed;
}

void SeaCourse::build(const CourseRow& row, const CoursePlace& place) {
    Group& layer = params_.insertTo;
    switch (kindOf(row.type)) {
        case SeaKind::Rock:
            list<Rock>(row, place.x, layer, params_.rocks);
            // The camera stops before the first of the rocks round the octopus sea's wreck, as before a final rock.
            if (row.rockFinalOctopus && row.groupNum == 1) {
                const double stripAt = place.x - params_.placing.ranges.distStopCameraSensorFinalRock;
                list<Sensor>(CourseRow{.type = CourseType::CustomSensor}, stripAt, layer, SensorRole::StopCamera);
            }
            break;
        case SeaKind::Bomb: list<Bomb>(row, place.x, layer, params_.bombHandler); break;
        case SeaKind::Checkpoint: list<EmptyCheckPoint>(row, place.x); break;
        case SeaKind::Sensor: {
            // Without a name or an actionOf the sensor gets no action, yet it still counts as
            // activated once touched.
            Callback action = params_.actionOf && !row.action.empty() ? params_.actionOf(row.action) : nullptr;
            list<Sensor>(row, place.x, layer, SensorRole::Course, std::move(action));
            break;
        }
        case SeaKind::FinalRock: {
            FinalRock& finalRock = list<FinalRock>(row, place.x, layer);
            finalStructure_ = &finalRock;
            if (params_.createFinalStructureInRockSea) params_.createFinalStructureInRockSea(finalRock.group());
            const double stripAt = place.x - params_.placing.ranges.distStopCameraSensorFinalRock;
            list<Sensor>(CourseRow{.type = CourseType::CustomSensor}, stripAt, layer, SensorRole::StopCamera);
            // Leaves at once, so a final rock's row never reaches the purpose check below.
            return;
        }
    }
    // An object at 5000 gets a strip whose left edge lies at 5100.
    if (row.purpose == CoursePurpose::SensorBombsFinalStructure) {
        list<Sensor>(CourseRow{.type = CourseType::CustomSensor}, place.x + kBombsStripAfter, layer,
                     SensorRole::BombsFinalStructure);
    }
}

void SeaCourse::scroll(double scrolled) const {
    for (const auto& object : objects_)
        object->scroll(scrolled);
}

}  // namespace romp
