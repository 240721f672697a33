/*
 * Builds the still picture around the door in one go, from the constructor: three strips of sand,
 * then three clusters of trees, plants and rocks. Small lambdas set each plant by its lower edge,
 * so the coordinates in the lists are points on the ground. The class keeps no handle on the
 * pictures afterwards; they belong to the groups they were put in.
 */
#include "levels/treasure/door/Scenery.h"

#include "graphics/CommonGraphics.h"
#include "levels/treasure/layout.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp::treasure {
namespace {

constexpr int kStripCopies = 3;
constexpr double kStripLeftOfMiddle = 400;
constexpr double kSandEdgeAbove = 616;
constexpr double kCrownBelowTop = 20;

/// A picture standing on its lower edge in a plant group.
struct Plant {
    // Where the frame comes from: one of the two sheets held by Scenery, or the level's common
    // graphics.
    enum class Sheet { Plants, Rocks, Common };
    Sheet sheet;
    std::string_view frame;
    Point at;
    Point scale{1, 1};
};

}  // namespace

Ref<DisplayObject> createSandShadow(const CommonGraphics& graphics, Group& parent, Point scale, double alpha) {
    const auto shadow = graphics.createShadowGraphic(parent, {.alpha = alpha});
    shadow->scale(scale.x, scale.y);
    return shadow;
}

Scenery::Scenery(LevelContext& level, Group& backGr, Group& frontGr)
    : level_(level), plants_(level.runtime, "s_plants"), rocks_(level.runtime, "s_digging_rocks_sprite") {
    createSand(backGr);
    createPlants(backGr, frontGr);
}

void Scenery::createSand(Group& backGr) {
    // With a half width of 1024 the strips begin at -1424.
    const double x = -level_.toolkit.screen.halfW - kStripLeftOfMiddle;
    const auto strip = [&](const Sheet& sheet, const std::string& frame, double y, bool flipped) {
        const auto group = backGr.addGroup({x, y});
        common::repeatGraphic({.parentGr = group, .getObject = sheet.spriteData(frame), .totalTimes = kStripCopies});
        for (const auto& tile : group->children()) {
            if (flipped) {
                // Hung from its top edge and mirrored, so that the sand rises above the line.
                tile->anchorY = 0;
                tile->yScale *= -1;
            } else {
                // Stands on the line instead, with its lower edge at the group's y.
                tile->anchorY = 1;
            }
        }
        return group;
    };
    strip(rocks_, "sand", kSandY, true);
    strip(plants_, "sand_bot", kSandY - kSandEdgeAbove, false);
    strip(plants_, "sand_top", kSandTopY, false)->myName = "sandTop";
}

void Scenery::createPlants(Group& backGr, Group& frontGr) {
    const Screen& screen = level_.toolkit.screen;
    const CommonGraphics& graphics = level_.graphics;
    using S = Plant::Sheet;

    // The anchor on the lower edge makes at.y the foot of the picture whatever its scale. A
    // negative x scale, as one of the trees has, mirrors it.
    const auto add = [&](Group& group, const Plant& plant) {
        const Ref<DisplayObject> obj =
            plant.sheet == S::Common  ? graphics.getCommonGraphic(group, plant.frame, plant.at)
            : plant.sheet == S::Rocks ? rocks_.createSingleObj(GroupRef(group), plant.frame, plant.at)
                                      : plants_.createSingleObj(GroupRef(group), plant.frame, plant.at);
        obj->anchorY = 1;
        obj->scale(plant.scale.x, plant.scale.y);
        return obj;
    };
    // The crown's place depends on the trunk's height, so the trunk has to be added and scaled
    // first. A trunk 300 high with its foot at 0 puts the crown's lower edge at -280, so the two
    // overlap by 20.
    const auto tree = [&](Group& group, Point scale, double crownX, Point crownScale) {
        const auto trunk = add(group, {S::Plants, "tree_front", {0, 0}, scale});
        add(group, {S::Common, "tree_top", {crownX, trunk->y - common::hs(trunk) + kCrownBelowTop}, crownScale});
    };
    const auto shadow = [&](Group& group, Point at, Point scale) {
        const auto patch = createSandShadow(graphics, group);
        patch->setPosition(at);
        patch->scale(scale.x, scale.y);
    };

    // The clusters are placed from the bottom of the screen and keep their height above it: with
    // fullH 1536 this one stands at 1206 and the third at 1236.
    const auto second = backGr.addGroup({250, screen.fullH - 330});
    shadow(*second, {0, 0}, {1.5, 1.3});
    add(*second, {S::Plants, "plant_black2", {-170, -30}, {1.1, 1.1}});
    tree(*second, {-1.1, 1.1}, -100, {-1.2, 1.2});
    add(*second, {S::Plants, "plant_red3", {0, 0}, {1.2, 1.2}});

    const auto third = backGr.addGroup({screen.fullW - 260, screen.fullH - 300});
    shadow(*third, {0, 0}, {1.8, 1.1});
    tree(*third, {1.1, 1.1}, 100, {1.2, 1.2});
    add(*third, {S::Plants, "plant_black", {-40, -30}, {1.2, 1.1}});
    add(*third, {S::Plants, "plant_red2", {140, -30}});
    const auto trunk = add(*third, {S::Common, "tree_body", {230, -30}});
    // This palm has another trunk than tree makes, with its foot at -30, and its crown overlaps by
    // 40: a trunk 300 high gives -290.
    add(*third, {S::Common, "tree_top", {264, trunk->y - common::hs(trunk) + 40}, {1.1, 1.1}});
    add(*third, {S::Rocks, "rock_5", {0, 20}, {0.7, 0.7}});
    add(*third, {S::Plants, "plant_green", {200, 10}, {1.2, 1.2}});

    const auto first = frontGr.addGroup({-20, screen.fullH - 80});
    shadow(*first, {285, 10}, {2, 1.4});
    tree(*first, {1.2, 1.2}, 110, {1.4, 1.4});
    add(*first, {S::Plants, "plant_yellow", {170, 30}, {1.2, 1.2}});
    add(*first, {S::Rocks, "rock_6", {300, 60}, {1.15, 1.15}});
    // The foot lies 200 below the screen's bottom edge, -80 + 280, so just what rises above that
    // can be seen.
    add(*first, {S::Plants, "plant_red1", {100, 280}, {1.2, 1.2}});
}

}  // namespace romp::treasure
