/*
 * Makes pictures from one shared sheet, which is loaded at construction and lives as long as this
 * object. The other factories get their frames through getCommonGraphic, and a chest shadow starts
 * from createShadowGraphic when the caller brings none.
 */
#include "graphics/CommonGraphics.h"

#include "sheets/Sheet.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp {

std::string_view nameOf(GroundType ground) {
    return ground == GroundType::Sand ? "sand" : "rock";
}

CommonGraphics::CommonGraphics(Toolkit& toolkit)
    : sheet_(std::make_unique<Sheet>(toolkit.runtime, "s_common_sprite")) {}

// Defined here because destroying the unique_ptr needs the full Sheet type, which the header only
// declares.
CommonGraphics::~CommonGraphics() = default;

Ref<DisplayObject> CommonGraphics::getCommonGraphic(Group& parent, std::string_view id, Point position) const {
    return sheet_->createSingleObj(parent, id, position);
}

Ref<DisplayObject> CommonGraphics::createSlingRock(Group& parent) const {
    auto rock = getCommonGraphic(parent, "slingRock");
    rock->scale(0.8);
    return rock;
}

Ref<DisplayObject> CommonGraphics::createShadowGraphic(Group& parent, const ShadowLook& look) const {
    // The picture is stretched inside a group, which leaves the group's scale to whoever animates the shadow.
    auto shadow = parent.addGroup();
    shadow->anchorChildren = true;
    shadow->alpha = look.alpha;
    const auto picture = getCommonGraphic(*shadow, look.type == ShadowType::Grey ? "shadow_grey" : "shadow");
    picture->blendMode = BlendMode::Multiply;
    // A picture 200 wide with w 270 gets xScale 1.35. The width test keeps an empty picture from
    // causing a division by zero.
    if (look.w && picture->width() > 0) picture->xScale = *look.w / picture->width();
    if (look.h && picture->height() > 0) picture->yScale = *look.h / picture->height();
    return shadow;
}

Ref<DisplayObject> CommonGraphics::createChestShadow(const ChestShadowParams& params) const {
    // With no live chest there is no parent to insert into, so the caller gets its own shadow
    // back, which may be null.
    if (!isLive(params.chest)) return params.shadow;
    Group& parent = *params.chest->parent();
    auto shadow = params.shadow ? params.shadow : createShadowGraphic(parent);
    common::reorderGroup({.group = parent, .objToInsert = shadow, .objReference = params.chest, .skipXY = true});
    shadow->setPosition({params.chest->x, params.finalY.value_or(params.chest->y) + params.offY});
    shadow->scale(params.xSc, params.ySc);
    // The fade starts here: at 0.7 for a shadow made above, where initAlpha is ignored.
    shadow->alpha = params.shadow ? params.initAlpha.value_or(1) : ShadowLook{}.alpha;
    common::gradualAlpha({.obj = shadow, .v1 = 1, .dur = 100, .transIndex = 1});
    return shadow;
}

}  // namespace romp
