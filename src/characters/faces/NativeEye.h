#pragma once

#include "characters/rigs/headLayouts.h"
#include "platform/core/Ref.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Owned.h"

namespace romp {

class DisplayObject;
class Group;
class RigArt;

/// A native's eye: the white, and in it either the iris or a spinning spiral.
class NativeEye {
public:
    NativeEye(Group& head, const NativeEyeLayout& layout, const RigArt& art);
    NativeEye(const NativeEye&) = delete;
    NativeEye& operator=(const NativeEye&) = delete;

    void setDizzy(bool dizzy);

    Group& group() const { return *group_; }
    DisplayObject& iris() const { return *iris_; }

private:
    void spin();

    Owned<Group> group_;
    Ref<DisplayObject> iris_;
    Ref<DisplayObject> irisDizzy_;
};

}  // namespace romp
