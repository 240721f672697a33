#pragma once

#include <string>
#include <vector>

#include "toolkit/AnyRef.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/maths.h"

namespace romp {
class Toolkit;
}

/// Aids for laying out scenes.
namespace romp::common {

/// Print a value or each element of a list, and each key with its value, while the settings enable prints.
void printValue(const Toolkit& toolkit, const std::vector<LogItem>& values = {});
void printPairs(const Toolkit& toolkit, const std::vector<std::pair<LogItem, LogItem>>& pairs);

/// Show an object's pivot by rocking it, or by shrinking it towards the pivot.
void checkRotPoint(const ObjRef& obj, double amplitude = 30);
void scaleToCenter(const ObjRef& obj);

/// Marks the object's anchor with a red square on the stage.
Ref<DisplayObject> viewReferencePoint(const ObjRef& obj, double size = 10);
/// Marks a group's origin with a circle. Null for an object that is no group.
Ref<DisplayObject> testAnchorPoint(const ObjRef& group, double radius = 50, Color color = {0, 0, 1}, double alpha = 1);

struct TestPositionParams {
    ObjRef obj;
    double refForX = 0;  ///< Taken off the printed position.
    double refForY = 0;
    ObjRef refObj;  ///< Its position is taken off too.
    std::string extraOutput;
    Axis axis = Axis::Both;
};
/// In test mode only: lets the object be dragged about, and prints where it is.
void testPosition(const Toolkit& toolkit, const TestPositionParams& p);

}  // namespace romp::common
