#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace romp {

class DisplayObject;
class Group;
class Runtime;

/// A grid of labelled cells over the whole screen.
class ContactSheet {
public:
    ContactSheet(Runtime& runtime, int columns, int rows);

    /// The next cell, in reading order. Answers the group to draw in.
    Ref<Group> addCell(const std::string& label);
    /// Shows the same part of every cell's group, as large as fits.
    void show(Bounds view);
    /// Shows every drawing whole, all at one scale and on one ground line.
    void showAll();

private:
    Runtime& runtime_;
    int columns_;
    Size cell_;
    std::vector<Ref<Group>> drawings_;
};

/// The box round what can be seen of an object, in content coordinates; `soFar` is included.
std::optional<Bounds> visibleBounds(DisplayObject& object, std::optional<Bounds> soFar = {});

}  // namespace romp
