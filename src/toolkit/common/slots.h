#pragma once

#include "toolkit/AnyRef.h"

/// An object keeps its tweens in numbered slots. A new tween in a slot cancels the one before, and a cancelled tween
/// calls nothing back. With `parentLvl` the slot is an ancestor's (1 is the parent).
namespace romp::common {

/// A tween with this slot number runs unstored.
constexpr int kNoSlot = 0;

// The standard slot numbers. An object's owner may choose others.
constexpr int moveTransIndex = 1;
constexpr int moveXTransIndex = 2;
constexpr int moveYTransIndex = 3;
constexpr int scTransIndex = 4;
constexpr int scXTransIndex = 5;
constexpr int scYTransIndex = 6;
constexpr int rotTransIndex = 7;
constexpr int alphaTransIndex = 8;
constexpr int cust1TransIndex = 9;
constexpr int cust2TransIndex = 10;
constexpr int cust3TransIndex = 11;
constexpr int cust4TransIndex = 12;

void cancelTrans(const ObjRef& obj, int transIndex, int parentLvl = 0);
/// Cancels the object's own slots; its unstored tweens and those stored on an ancestor run on.
void cancelAllTrans(const ObjRef& obj);
/// Whether the slot's tween or loop still waits or runs. False inside its `func`.
bool transActive(const ObjRef& obj, int transIndex, int parentLvl = 0);

/// The object whose slots are meant; null for a removed object or one with too few ancestors.
DisplayObject* objToStoreTrans(const ObjRef& obj, int parentLvl = 0);

}  // namespace romp::common
