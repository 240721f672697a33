/*
 * Assembles three rows into one rock, gives each coconut a symbol from one row, and answers which
 * coconut fits where. takes tests a dropped coconut, swallow then fills the matching hole, and
 * updateRockHoleScale keeps the holes in shape. When all rows are filled, finalAnim shakes the
 * rock and locks the rows; the last row to arrive sets off the vanishing of the coconuts, and that
 * in turn shows the gem. Rows and coconuts are linked by symbol names alone.
 */
#include "levels/digging/stations/RotatingRock.h"

#include "graphics/CommonGraphics.h"
#include "levels/digging/layout.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

using namespace common;

/// From the top; neighbours overlap by 2.
constexpr RockRow::Look kRows[kCoconutCount] = {{0, 266, "strip_1", "rock_mask_top.jpg"},
                                                {256, 250, "strip_1", "rock_mask_mid.jpg"},
                                                {546, 334, "strip_2", "rock_mask_bot.jpg"}};
constexpr const RockRow::Look& kTop = kRows[0];
constexpr const RockRow::Look& kBottom = kRows[2];

constexpr double kBackingWidth = 430;
constexpr Color kBackingColor{0.13, 0.13, 0.2};
constexpr double kHiddenGemScale = 0.6;

constexpr double kSlideMs = 200;
constexpr double kGlowMs = 2000;
constexpr double kShakeLegMs = 20;
constexpr int kShakeLegs = 60;
constexpr double kVanishDelaysMs[kCoconutCount] = {200, 700, 1200};
constexpr double kVanishMs = 600;

/// The hole that shows at first is seldom the right one.
int drawCorrectPage(Random& random) {
    // If the draws are even, page 1 comes up only when both do: one in three that it is allowed,
    // then one in three that it is picked, so one in nine. Pages 2 and 3 share the rest.
    return random.between(random.upTo(3) == 1 ? 1 : 2, RockRow::kPages);
}

}  // namespace

RotatingRock::RotatingRock(Beach& beach, Point at, std::deque<Coconut>& coconuts, const Callback& onTouch,
                           const Callback& onEnd)
    : beach_(beach), coconuts_(coconuts), group_(beach.backGroup->addGroup(at)) {
    beach.props.createShadow(*group_, {1.5, 1.2})->setPosition({-20, kBottom.y + kBottom.height / 2 - 30});

    // What shows in the cracks between the rows.
    const double top = kTop.y + 0.4 * kTop.height;
    const double bottom = kBottom.y - 0.4 * kBottom.height;
    // Reaches from inside the top row to inside the bottom one: from 106.4 to 412.4, so 306 high
    // around 259.4. The ends stay hidden behind the rows.
    group_->add<Rectangle>(0, (top + bottom) / 2, kBackingWidth, bottom - top)->fill = kBackingColor;

    createRows(onTouch, onEnd);
    beach.props.picture(*group_, "hatch_lines", {25, 515})->blendMode = BlendMode::Multiply;
    gem_ = beach.level.graphics.getCommonGraphic(*group_, "gem_red", {0, 255});
    gem_->alpha = 0;
    gem_->scale(kHiddenGemScale);
    addEmitter("js_rock_glow.json", {0, 280}, 1.6);
}

void RotatingRock::createRows(const Callback& onTouch, const Callback& onEnd) {
    Random& random = beach_.runtime.random();
    std::array<std::string, std::size(kRows) * RockRow::kPages> rockSymbols;
    for (size_t i = 0; i < rockSymbols.size(); ++i)
        rockSymbols[i] = 's' + std::to_string(i + 1);
    // Nine different names are shuffled and dealt out in threes, the second row taking indices 3
    // to 5. No symbol is on two rows, so a coconut has exactly one hole. The second shuffle
    // decides which coconut belongs to which row.
    shuffle(random, rockSymbols);
    const auto coconutOfRow = shuffleTable(random, std::array{0, 1, 2});

    for (size_t row = 0; row < std::size(kRows); ++row) {
        const auto symbols = std::span(rockSymbols).subspan(row * RockRow::kPages, RockRow::kPages);
        rows_.emplace_back(beach_, *group_, kRows[row], symbols, onTouch, onEnd);
        coconuts_[coconutOfRow[row]].markWith(symbols[drawCorrectPage(random) - 1]);
    }
}

void RotatingRock::addEmitter(const std::string& file, Point at, double yScale) {
    const auto emitter = group_->add<Emitter>(file, Emitter::Space::Parent);
    emitter->setPosition(at);
    emitter->yScale = yScale;
}

void RotatingRock::starGlowBurst(const DisplayObject& obj) {
    Emitter& glow = *group_->add<Emitter>("js_star_glow.json", Emitter::Space::Parent);
    glow.setPosition(XYLocalToGroup(obj, *group_));
    // The timer hangs on the emitter itself, so the captured reference is good when it fires.
    glow.after(kGlowMs, [&glow] { glow.removeSelf(); });
}

bool RotatingRock::isCorrectHoleVisible(const Coconut& coconut) const {
    return std::ranges::any_of(rows_, [&](const RockRow& row) { return row.awaits(coconut.symbol()); });
}

bool RotatingRock::takes(const Coconut& coconut) const {
    const Point at = XYLocalToGroup(coconut.group(), *group_);
    // Both tests must hold for the same row. A coconut dropped on the top row is refused even if
    // its hole is showing in the middle one.
    return std::ranges::any_of(rows_,
                               [&](const RockRow& row) { return row.covers(at) && row.awaits(coconut.symbol()); });
}

void RotatingRock::swallow(Coconut& coconut, Callback onSettled) {
    // Needs a row that awaits the symbol, which takes has established; otherwise there is nothing
    // to dereference. After fill the row awaits nothing more.
    const RockHole& hole =
        std::ranges::find_if(rows_, [&](const RockRow& row) { return row.awaits(coconut.symbol()); })->fill();
    coconut.placeInRock();
    const Ref<Group>& obj = coconut.group();
    reorderGroup({.group = hole.group, .objToInsert = obj});

    // It drops in from above, and climbs in from below.
    const bool isAbove = obj->y < 0;
    scaleObj(
        {.obj = obj, .sc = 0.93 * obj->xScale, .dur = kSlideMs, .ease = easing::outQuad, .transIndex = scTransIndex});
    // The two axes move separately, with their own easing and index, so the path is a curve and
    // neither replaces the other. Zero is the hole's centre, as the coconut is now a child of the
    // hole.
    moveXY({.obj = obj,
            .x = 0,
            .dur = kSlideMs,
            .ease = isAbove ? easing::outQuad : easing::inQuad,
            .transIndex = moveXTransIndex});
    moveXY({.obj = obj,
            .y = 0,
            .dur = kSlideMs,
            .ease = isAbove ? easing::inQuad : easing::outQuad,
            .transIndex = moveYTransIndex,
            .func = lifetime_.guard([this, &hole, onSettled] {
                starGlowBurst(*hole.group);
                // Hidden only now that the coconut has reached the hole.
                hole.symbol->alpha = 0;
                onSettled();
            })});
}

void RotatingRock::updateRockHoleScale() {
    for (RockRow& row : rows_)
        row.updateHoleScale();
}

// Call it once, with all rows filled: lock reads the filled page, and rowsLinedUp_ is only counted
// up here.
void RotatingRock::finalAnim(std::function<void(const Ref<DisplayObject>&)> onGemShown) {
    onGemShown_ = std::move(onGemShown);
    addEmitter("js_rotating_rock_effect.json", {0, 250}, 1.4);
    shake(group_->x, 0);
    for (RockRow& row : rows_) {
        row.lock([this] {
            // Rows may need different times to turn back, so whichever arrives last goes on.
            if (++rowsLinedUp_ == rows_.size()) vanishCoconuts();
        });
    }
}

// Chains short bursts of 2 to 10 legs until at least 60 are done. The total can overshoot: 59 legs
// plus a burst of 10 makes 69. restX is passed on unchanged, so the bursts swing about the same
// place and the rock does not drift.
void RotatingRock::shake(double restX, int legsSoFar) {
    if (legsSoFar >= kShakeLegs) return;
    Random& random = beach_.runtime.random();
    const int reach = random.upTo(4);
    const int legs = random.between(2, 10);
    moveXLoop({.obj = *group_,
               .v1 = restX - reach,
               .v2 = restX + reach,
               .dur = kShakeLegMs,
               .transIndex = moveTransIndex,
               .times = legs,
               .func = [this, restX, total = legsSoFar + legs] { shake(restX, total); }});
}

void RotatingRock::vanishCoconuts() {
    for (int i = 0; i < kCoconutCount; ++i) {
        Group& coconut = *coconuts_[i].group();
        scaleObj({.obj = coconut,
                  .sc = coconut.xScale / 10,
                  .dur = kVanishMs,
                  .del = kVanishDelaysMs[i],
                  .transIndex = scTransIndex});
        // The fade fills the second half of the shrinking. The coconuts start at 200, 700 and 1200
        // ms, so the fades end at 800, 1300 and 1800. The gem hangs on the last index, which must
        // therefore keep the longest delay.
        gradualAlpha({.obj = coconut,
                      .v1 = 0,
                      .dur = kVanishMs / 2,
                      .del = kVanishDelaysMs[i] + kVanishMs / 2,
                      .transIndex = alphaTransIndex,
                      .start = lifetime_.guard([this, &coconut] { starGlowBurst(coconut); }),
                      .func = i == kCoconutCount - 1 ? lifetime_.guard([this] { showGem(); }) : Callback()});
    }
}

void RotatingRock::showGem() {
    gradualAlpha({.obj = gem_, .v1 = 1, .dur = 100, .transIndex = alphaTransIndex});
    // Dividing by the hidden scale restores the size the gem had before the constructor shrank it,
    // say from 0.6 to 1. The gem is handed over only when this ends, long after the 100 ms fade.
    scaleObj({.obj = gem_,
              .sc = gem_->xScale / kHiddenGemScale,
              .dur = 1500,
              .ease = easing::outElastic,
              .transIndex = scTransIndex,
              .func = [this] { onGemShown_(gem_); }});
}

}  // namespace romp::digging
