#include "characters/rigs/RigArt.h"

#include <cmath>

#include "platform/display/Image.h"
#include "sheets/Sheet.h"

namespace romp {
namespace {

constexpr Color kShade = Color::grey(0.7);

}  // namespace

Ref<DisplayObject> RigArt::add(Group& parent, const Art& art) const {
    const Ref<DisplayObject> picture = sheet_ ? sheet_->createSingleObj(parent, art.name)
                                              : parent.add<Image>(folder_ + art.name, art.size.x, art.size.y);
    // A frame drawn finer than the rig shows it is brought down to the size that the rig asks for.
    const double shownW = picture->width() * std::abs(picture->xScale);
    const double shownH = picture->height() * std::abs(picture->yScale);
    if (sheet_ && art.size.x > 0 && art.size.y > 0 && shownW > 0 && shownH > 0) {
        picture->scale(art.size.x / shownW, art.size.y / shownH);
    }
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
