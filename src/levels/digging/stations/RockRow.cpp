/*
 * Builds a masked strip of three pages that the player can drag round, with a hole and a symbol on
 * each page. A row starts empty; fill records the page of the hole that shows, later page turns
 * keep that record near the current position, and lock turns back to it. updateHoleScale runs
 * apart from this and only shapes the holes by where the drum stands.
 */
#include "levels/digging/stations/RockRow.h"

#include "levels/digging/layout.h"
#include "platform/display/Mask.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr double kStripScale = 0.5;
constexpr double kMaskScale = 2;
constexpr double kRockScrollDur = 1500;
constexpr double kNarrowestHole = 0.7;
// Where a released coconut counts as on the row.
constexpr double kDropHalfWidth = 200;
// Below one half, so the drop zones of adjoining rows stay apart: for a row of height 266 at y 0
// the zone ends at 119.7, and for one of height 250 at y 256 it begins at 143.5.
constexpr double kDropHalfHeightShare = 0.45;

// Measures a temporary picture at the strip's scale and takes off 1, so that neighbouring pages
// overlap by a unit and show no seam. A picture 800 wide gives a step of 399.
double measurePageStep(const Props& props, Group& parent) {
    const auto probe = props.picture(parent, "strip_1");
    const double width = common::ws(probe) * kStripScale;
    probe->removeSelf();
    return width - 1;
}

}  // namespace

RockRow::RockRow(Beach& beach, Group& rock, const Look& look, std::span<const std::string> symbols, Callback onTouch,
                 Callback onEnd)
    : beach_(beach), look_(look), pageStep_(measurePageStep(beach.props, rock)) {
    row_ = rock.addGroup({0, look.y});
    row_->myName = "rockRow";
    row_->setMask(std::make_shared<Mask>(beach.runtime, kLevelDir + look.mask));
    row_->maskScaleX = row_->maskScaleY = kMaskScale;

    movable_ = common::createScrollablePage(*row_, {.totalPages = kPages,
                                                    .scrollStep = pageStep_,
                                                    .scrollDur = kRockScrollDur,
                                                    .ease = easing::linear,
                                                    .isCarousel = true,
                                                    .minDragDist = 50,
                                                    .maxDragDist = pageStep_ / 10,
                                                    .blockTouchesBelow = true,
                                                    .skipDummyArea = true,
                                                    .touchBeganCustom = std::move(onTouch),
                                                    .touchMoveCustom = [this] { grind(); },
                                                    .touchEndCustom = std::move(onEnd)});
    movable_->myName = "movable";
    common::addTouchListener(movable_);

    // Pages count from 1, while holes_ and symbols count from 0.
    for (int page = 1; page <= kPages; ++page) {
        Group& piece = *movable_->getPiece(page);
        const auto strip = beach.props.picture(piece, look.strip);
        // The width keeps the fixed scale that pageStep_ relies on; only the height is stretched
        // to fit the row.
        strip->scale(kStripScale, look.height / common::hs(strip));
        RockHole& hole = holes_[page - 1];
        hole.id = symbols[page - 1];
        hole.group = piece.addGroup();
        beach.props.picture(*hole.group, "rock_hole");
        hole.symbol = beach.props.picture(*hole.group, hole.id);
    }
}

void RockRow::grind() {
    if (isSoundPlaying_) return;
    const auto onOver = [this] { isSoundPlaying_ = false; };
    // Stays false if no sound was started, so the next drag movement tries again. A forced stop
    // must clear the flag too, or the row would fall silent.
    isSoundPlaying_ = static_cast<bool>(
        beach_.sounds.playSound("rock_rotate", {.onCompleteFunc = onOver, .onForceStopFunc = onOver}));
}

bool RockRow::covers(Point point) const {
    return std::abs(point.x) < kDropHalfWidth && std::abs(point.y - look_.y) < kDropHalfHeightShare * look_.height;
}

const RockHole& RockRow::fill() {
    filledIndex_ = movable_->getCurrIndex();
    // Page numbers run on past the three pages, so one hole has many. If page 2 was filled,
    // arriving at 5 or -1 shows the same hole and moves the record there, while 4 does not. This
    // spares lock from unwinding whole turns.
    movable_->customOnGoToPage = [this](const PageTurn& turn) {
        if ((turn.num - *filledIndex_) % kPages == 0) filledIndex_ = turn.num;
    };
    return currentHole();
}

void RockRow::updateHoleScale() {
    for (const RockHole& hole : holes_) {
        // The page's place on the drum plus the drum's own offset gives the distance from the
        // row's middle. The width goes from 1 there to 0.7 half a page away.
        const double offCentre = std::abs(hole.group->parent()->x + movable_->x);
        hole.group->xScale = common::twoDistMatch(offCentre, 0, pageStep_ / 2, 1, kNarrowestHole);
    }
}

void RockRow::lock(Callback onArrival) {
    // Needs a filled row, since filledIndex_ is read without a test.
    movable_->gotoPage({.num = *filledIndex_, .onComplete = std::move(onArrival)});
    common::removeTouchListener(movable_);
}

}  // namespace romp::digging
