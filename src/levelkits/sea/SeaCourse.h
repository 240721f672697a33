#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levelkits/sea/Rock.h"

namespace romp {

class BombHandler;
class FinalRock;

struct SeaCourseParams {
    /// The object layer, which the camera leaves alone.
    Group& insertTo;
    /// As the level writes it; arcs and repeats are written out here.
    std::vector<CourseRow> data;
    CoursePlacing placing;
    RockLook rocks;
    BombHandler& bombHandler;
    /// What a course sensor runs, by the name in its row.
    std::function<Callback(std::string_view action)> actionOf;
    /// Builds the final structure into its group.
    std::function<void(Group&)> createFinalStructureInRockSea;
};

/// Every object of a sea course, in course order, each followed by the strip made for it if any. It builds them into
/// the object layer as it lays them out, and the level scrolls them.
class SeaCourse {
public:
    SeaCourse(SeaContext& sea, SeaCourseParams params);

    const std::vector<std::unique_ptr<SeaObject>>& objects() const { return objects_; }
    /// Null on a course without one.
    FinalRock* finalStructure() const { return finalStructure_; }
    /// The x of the last object, where the course ends.
    double end() const { return objects_.empty() ? 0 : objects_.back()->initX(); }

    /// Shifts every object left by the camera's scroll since the start.
    void scroll(double scrolled) const;

private:
    void build(const CourseRow& row, const CoursePlace& place);
    template <class Object, class... Args>
    Object& list(Args&&... args);

    SeaContext& sea_;
    SeaCourseParams params_;
    std::vector<std::unique_ptr<SeaObject>> objects_;
    FinalRock* finalStructure_ = nullptr;
};

}  // namespace romp
