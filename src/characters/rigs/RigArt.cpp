#include "characters/rigs/RigArt.h"

#include "platform/display/Image.h"
#include "sheets/Sheet.h"

namespace romp {
namespace {

constexpr Color kShade = Color::grey(0.7);

}  // namespace

Ref<DisplayObject> RigArt::add(Group& parent, const Art& art) const {
    const Ref<DisplayObject> picture = sheet_ ? sheet_->createSingleObj(parent, art.name)
                                              : parent.add<Image>(folder_ + art.name, art.size.x, art.size.y);
    picture->setAnchor(art.anchor.x, art.anchor.y);
    picture->setPosition(art.at);
    picture->scale(art.scale.x, art.scale.y);
    picture->rotation = art.rotation;
    if (art.shaded) picture->fill = kShade;
    return picture;
}

void RigArt::addAll(Group& parent, const std::vector<Art>& pieces) const {
    for (const Art& piece : pieces) {
        add(parent, piece);
    }
}

}  // namespace romp
