/*
 * Turns rows of a layout into display objects. create() makes a lone shadow directly and gives
 * every other kind a group of its own, which carries the row's place and scale. fillPalm() or
 * fill() then puts the pictures inside, measured from the group's origin, and the order in which
 * they are made sets their depth.
 */
#include "levels/digging/scenery/Props.h"

#include "toolkit/common/geometry.h"

namespace romp::digging {
namespace {

struct Look {
    Prop::Kind kind;
    std::string_view frame;
    Prop shadow;
};

// Shadow and Palm have no row, so they must never reach fill(), whose search would then yield the
// end of the table.
constexpr Look kLooks[] = {
    {Prop::Kind::Rock, "rock_", prop::shadow(0, 30, 1.4, 1)},
    {Prop::Kind::Anchor, "anchor", prop::shadow(0, 20, 1.3, 0.6)},
    {Prop::Kind::Shipwreck, "old_wood", prop::shadow(0, 20, 2.4, 1.5)},
    {Prop::Kind::Bucket, "bucket", prop::shadow(0, 14, 0.7, 0.5)},
    {Prop::Kind::Barrel, "barrel", prop::shadow(0, 20, 1, 0.8)},
};

constexpr Point kBucketHandle{0, -88};
/// From the top of the trunk to the bottom of the crown.
constexpr Point kCrownOffset{50, 40};
constexpr double kCrownScale = 10.0 / 7;

}  // namespace

Props::Props(Runtime& runtime)
    : mainSheet(runtime, "s_digging_main_sprite"), rocksSheet(runtime, "s_digging_rocks_sprite") {}

Ref<DisplayObject> Props::picture(Group& parent, std::string_view frame, Point at) const {
    // A frame that both sheets hold comes from the rocks sheet.
    return (rocksSheet.hasFrame(frame) ? rocksSheet : mainSheet).createSingleObj(parent, frame, at);
}

Ref<DisplayObject> Props::standing(Group& parent, std::string_view frame, Point at) const {
    const auto image = picture(parent, frame, at);
    image->anchorY = 1;
    return image;
}

Ref<DisplayObject> Props::createShadow(Group& parent, Point scale) const {
    const auto shadow = picture(parent, "shadow");
    shadow->blendMode = BlendMode::Multiply;
    shadow->scale(scale.x, scale.y);
    return shadow;
}

Ref<DisplayObject> Props::create(Group& parent, const Prop& prop, double offsetX) const {
    const Point at = prop.at + Point{offsetX, 0};
    if (prop.kind == Prop::Kind::Shadow) {
        const auto shadow = createShadow(parent, prop.scale);
        shadow->anchorY = 1;
        shadow->setPosition(at);
        return shadow;
    }
    const auto group = parent.addGroup(at);
    group->scale(prop.scale.x, prop.scale.y);
    prop.kind == Prop::Kind::Palm ? fillPalm(*group) : fill(*group, prop);
    return group;
}

void Props::create(Group& parent, std::span<const Prop> layout, double offsetX) const {
    for (const Prop& prop : layout)
        create(parent, prop, offsetX);
}

void Props::fillPalm(Group& palm) const {
    const auto trunk = standing(palm, "tree_body");
    // The crown reaches 40 below the trunk's top: on a trunk 300 high its bottom edge stands at
    // (50, -260).
    standing(palm, "tree_top", kCrownOffset - Point{0, common::hs(trunk)})->scale(kCrownScale);
}

void Props::fill(Group& group, const Prop& prop) const {
    const Look& look = *std::ranges::find(kLooks, prop.kind, &Look::kind);
    // Made first, so that it lies behind the picture. It takes on the group's scale: a rock of
    // scale 0.3 has its shadow 9 below the origin, with an x scale of 0.42.
    if (prop.hasShadow) create(group, look.shadow);
    std::string frame(look.frame);
    if (prop.kind == Prop::Kind::Rock) frame += std::to_string(prop.rockType);
    // Only the picture turns; the shadow stays level.
    standing(group, frame)->rotation = prop.rotation;
    if (prop.kind == Prop::Kind::Bucket) standing(group, "bucket_handle", kBucketHandle);
}

}  // namespace romp::digging
