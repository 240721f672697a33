/*
 * Both factories let the parent build the sprite and then pass it through one helper that settles
 * its scale, so a further factory must do the same to match the others in size.
 */
#include "toolkit/sprites.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"

namespace romp::sprites {
namespace {

Ref<Sprite> atFullSize(Ref<Sprite> sprite) {
    if (sprite->runtime().display().isHalfSize()) sprite->scale(2);
    return sprite;
}

}  // namespace

Ref<Sprite> createSingleObj(Group& parent, Ref<ImageSheet> imgSheet, int position) {
    return atFullSize(parent.add<Sprite>(std::move(imgSheet), position));
}

Ref<Sprite> createSprite(Group& parent, Ref<ImageSheet> imgSheet, std::vector<Sequence> seqGroup) {
    return atFullSize(parent.add<Sprite>(std::move(imgSheet), std::move(seqGroup)));
}

}  // namespace romp::sprites
