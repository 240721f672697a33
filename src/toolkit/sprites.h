#pragma once

#include <vector>

#include "platform/display/Group.h"
#include "platform/display/Sprite.h"

/// The one place where sprites are made; screens and levels reach it through a Sheet. Under half-size art it gives
/// every sprite a scale of 2, so that it is as large on screen with either art set.
namespace romp::sprites {

/// A still of one position of the sheet, in front in `parent`.
Ref<Sprite> createSingleObj(Group& parent, Ref<ImageSheet> imgSheet, int position);
/// An animated sprite, not yet playing, in front in `parent`.
Ref<Sprite> createSprite(Group& parent, Ref<ImageSheet> imgSheet, std::vector<Sequence> seqGroup);

/// The milliseconds that so many frames take.
constexpr double gTime(int frames = 20, double framesPerSecond = 30) {
    return 1000 * frames / framesPerSecond;
}

}  // namespace romp::sprites
