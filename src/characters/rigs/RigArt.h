#pragma once

#include <string>
#include <vector>

#include "characters/rigs/Art.h"
#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
class Group;
class Sheet;

/// Makes the pictures of one rig, from its sheet or, without one, from the files of its folder.
class RigArt {
public:
    RigArt(const Sheet* sheet, std::string folder) : sheet_(sheet), folder_(std::move(folder)) {}

    Ref<DisplayObject> add(Group& parent, const Art& art) const;
    void addAll(Group& parent, const std::vector<Art>& pieces) const;

private:
    const Sheet* sheet_;
    std::string folder_;
};

}  // namespace romp
