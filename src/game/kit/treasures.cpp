/*
 * Picks at random which treasure slots are filled, and builds the display objects of a single
 * treasure. The matrix is drawn once, at construction, and is then asked slot by slot. The builder
 * puts hit area, shadow, picture and sparkle, in that order, into one inner group, so the sparkle
 * lies in front. A layout found for the type and subtype places the level's own picture; without
 * one the common pouch and its coins are used.
 */
#include "game/kit/treasures.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/random.h"

namespace romp {
namespace {

// Side before the layout's scale: the underwater chest's {3, 2} makes the area 300 by 200.
constexpr double kHitSide = 100;

struct Placement {
    Point position;
    Point scale{1, 1};

    void applyTo(DisplayObject& object) const {
        object.setPosition(position);
        object.scale(scale.x, scale.y);
    }
};

struct Layout {
    Placement sparkle;
    Placement hitArea;
};

constexpr Layout kPouchLayout{{{90, -55}, {1.3, 1.3}}, {}};
constexpr Point kPouchCoins{104, -48};
constexpr Point kPouchSparkleInFlight{-20, -70};

/// Absent for a treasure that cannot use a picture of the level's own.
std::optional<Layout> ownLayout(const TreasureParams& params) {
    const bool isUnderwater = params.subType == TreasureSubType::Underwater;
    if (params.type == TreasureType::Chest) {
        // A chest of the Bridge subtype takes the second layout too, whose hit area keeps the
        // default scale of 1.
        return isUnderwater ? Layout{{{7, -50}, {1, 1.3}}, {{10, -50}, {3, 2}}} : Layout{{{0, -210}, {2, 2.4}}, {}};
    }
    if (params.type == TreasureType::Pile && isUnderwater) {
        return Layout{params.tresAtTheBack ? Placement{{0, -50}, {1.5, 1.8}} : Placement{{0, -40}, {1.5, 2.3}},
                      {{0, -50}, {3.5, 2}}};
    }
    if (params.type == TreasureType::Pouch && params.subType == TreasureSubType::Bridge) {
        return Layout{{{0, 15}, {1, 1.3}}, {{0, -40}, {3, 2.8}}};
    }
    return std::nullopt;
}

Ref<DisplayObject> addShadow(const CommonGraphics& graphics, Group& parent, const TreasureShadow& look) {
    auto shadow = graphics.createShadowGraphic(parent, {look.w, look.h, look.type, look.alpha});
    // The offsets count from {30, -40}, so a shadow with offY 10 lies at {30, -30}.
    shadow->setPosition({look.offX + 30, look.offY - 40});
    return shadow;
}

}  // namespace

TreasureMatrix::TreasureMatrix(Runtime& runtime, LevelProgress progress) : log_(&runtime.log()) {
    // With total 5 and earned 2 the list starts as 0, 0, 1, 1, 1; the shuffle moves the three
    // filled slots about but keeps their number.
    for (int slot = 0; slot < progress.total; ++slot)
        show_.push_back(slot >= progress.earned);
    common::shuffle(runtime.random(), show_);
}

bool TreasureMatrix::allow(int slot) const {
    // Slot 1 reads index 0. The mixed-sign comparison is done by value, without converting the
    // slot to unsigned.
    if (slot >= 1 && std::cmp_less_equal(slot, show_.size())) return show_[slot - 1];
    log_->note("ERROR: in levels_common/treasureMatrix:allow num is out of limits or invalid type");
    return false;
}

TreasureFigure buildTreasure(const CommonGraphics& graphics, Group& parent, const TreasureParams& params) {
    const auto group = parent.addGroup({params.x, params.y});
    group->myName = "treasure";
    group->scale(params.flip ? -params.sc : params.sc, params.sc);
    const auto inner = group->addGroup();
    // Without a picture the layout stays empty whatever the type, which leads to the pouch below.
    const auto layout = params.img ? ownLayout(params) : std::nullopt;

    const auto hitArea = inner->add<Rectangle>(0, 0, kHitSide, kHitSide);
    hitArea->alpha = 0;
    hitArea->isHitTestable = true;
    layout.value_or(kPouchLayout).hitArea.applyTo(*hitArea);

    const auto shadow = params.shadow ? addShadow(graphics, *inner, *params.shadow) : nullptr;
    Ref<DisplayObject> coins;
    if (layout) {
        inner->insert(params.img);
    } else {
        // A pouch off the bridge is expected to end up here, so it logs nothing.
        if (params.type != TreasureType::Pouch || params.subType == TreasureSubType::Bridge) {
            parent.runtime().log().note("ERROR: in LC.createTreasure img is nil. Created a pouch instead.");
        }
        graphics.getCommonGraphic(*inner, "tres_pouch")->anchorY = 1;
        coins = graphics.getCommonGraphic(*inner, "coins", kPouchCoins);
    }

    const auto sparkle = inner->add<Emitter>("js_stars_pouch.json");
    layout.value_or(kPouchLayout).sparkle.applyTo(*sparkle);
    if (params.subType == TreasureSubType::Underwater) sparkle->alpha = 0.6;

    // The callback copies the references that it uses, so it can run after this function has
    // returned. With the level's own picture there are no coins, and just the shadow is hidden.
    return {group, [=] {
                if (shadow) shadow->alpha = 0;
                if (!coins) return;
                coins->alpha = 0;
                sparkle->setPosition(kPouchSparkleInFlight);
            }};
}

}  // namespace romp
