#pragma once

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "toolkit/AnyRef.h"

namespace romp::common {

struct ButtonParams {
    bool rect = false;  ///< A rectangle `w` by `h`;
    bool poly = false;  ///< else a polygon through `verticles`; else a circle of radius `size`.
    double x = 0;
    double y = 0;
    double w = 100;
    double h = 100;
    double size = 50;
    std::vector<double> verticles = {0, 0, 0, 100, 100, 100, 100, 0};
    double alpha = 1;
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isHitTestable = false;
    DisplayObject::TouchHandler touch;  ///< `common::swallow` only stops the event.
    bool manualAddTouch = false;        ///< The caller registers the listener later.
    DisplayObject::TapHandler tap;
    bool manualAddTap = false;
};
/// A plain shape to touch; with alpha 0 and `isHitTestable` an invisible hit area.
Ref<Shape> createButton(Group& insertTo, const ButtonParams& p = {});

struct DummyAreaParams {
    ObjRef obj;
    double wRatio = 1;
    double hRatio = 1;
    bool isCircle = false;
    bool showArea = false;
};
/// Makes a small object easy to touch: a group of a hit area twice its size, and the object in front of that.
Ref<Group> createObjectGroupWithDummyArea(const GroupRef& insertTo, const DummyAreaParams& p);

}  // namespace romp::common
