#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/AnyRef.h"
#include "toolkit/common/maths.h"

/// The drawing order inside groups.
namespace romp::common {

/// Directly behind the reference, or directly in front of it.
enum class Reorder { Bef, Aft };

struct ReorderParams {
    GroupRef group;
    ObjRef objToInsert;
    Reorder type = Reorder::Bef;
    ObjRef objReference;
    std::string objReferenceName;  ///< The `myName` of the reference.
    bool toBack = false;           ///< Counts only without a reference.
    bool skipXY = false;           ///< Keeps the object's coordinates instead of its place on screen.
};
/// Moves an object into a group: next to the reference if there is one, else on top.
void reorderGroup(const ReorderParams& p);

/// The object's place among its parent's children; 1 is the back.
int getObjectDepth(const ConstObjRef& obj);

/// The children with the smallest and the largest x or y; both null for an empty group.
std::pair<Ref<DisplayObject>, Ref<DisplayObject>> getFirstLastObjectInPos(const GroupRef& group, Axis axis);

struct SortParams {
    GroupRef group;
    double DisplayObject::*key = &DisplayObject::x;
    bool descending = false;
    bool affectOriginal = false;  ///< Makes the sorted order the drawing order.
};
std::vector<Ref<DisplayObject>> sortObjectsByNumericValue(const SortParams& p);

}  // namespace romp::common
