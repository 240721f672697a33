/*
 * Reads and changes the order of a group's children, where a later place is drawn further in
 * front. Moving an object puts it on top first and then, if asked, beside a reference or to the
 * back. Sorting works on a copy of the child list and touches the group only on request.
 */
#include "toolkit/common/ordering.h"

#include <algorithm>

#include "toolkit/common/geometry.h"
#include "toolkit/common/mOut.h"

namespace romp::common {

void reorderGroup(const ReorderParams& p) {
    if (!p.group || !p.objToInsert) {
        return reportMissingObject("Error! In M.reorderGroup, group or objToInsert is nil");
    }
    // The place is converted while the object still has its old parent, since the insert changes
    // what its coordinates are relative to.
    if (!p.skipXY) p.objToInsert->setPosition(XYLocalToGroup(p.objToInsert, p.group));
    p.group->insert(p.objToInsert);

    if (!p.objReference && p.objReferenceName.empty()) {
        if (p.toBack) p.objToInsert->toBack();
        return;
    }
    for (int place = 1; place <= p.group->numChildren(); ++place) {
        const auto& child = p.group->child(place);
        if (child == p.objReference || (!p.objReferenceName.empty() && child->myName == p.objReferenceName)) {
            // The object stands last by now, so leaving that place shifts no other: before B in A,
            // B, C it goes to 2, after B to 3.
            return p.group->insert(p.type == Reorder::Bef ? place : place + 1, p.objToInsert);
        }
    }
}

int getObjectDepth(const ConstObjRef& obj) {
    return obj->parent() ? obj->parent()->placeOf(*obj) : 1;
}

std::pair<Ref<DisplayObject>, Ref<DisplayObject>> getFirstLastObjectInPos(const GroupRef& group, Axis axis) {
    if (group->numChildren() == 0 || axis == Axis::Both) {
        mOut(group->runtime(), "ERROR: in M.getFirstLastObjectInPos");
        return {};
    }
    const auto key = axis == Axis::X ? &DisplayObject::x : &DisplayObject::y;
    return {*std::ranges::min_element(group->children(), {}, key),
            *std::ranges::max_element(group->children(), {}, key)};
}

std::vector<Ref<DisplayObject>> sortObjectsByNumericValue(const SortParams& p) {
    if (!p.group) {
        reportMissingObject("ERROR: in M.sortObjectsByNumberValue, group is missing.");
        return {};
    }
    auto sorted = p.group->children();
    // Negating the key, rather than reversing the result, keeps equal children in their original
    // order both ways.
    std::ranges::stable_sort(sorted, {}, [&](const auto& child) { return (p.descending ? -1 : 1) * (*child).*p.key; });
    if (p.affectOriginal) {
        for (const auto& child : sorted) {
            child->toFront();
        }
    }
    return sorted;
}

}  // namespace romp::common
