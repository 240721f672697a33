/*
 * Moves a strip of pages sideways and keeps its index, arrows, dots and sound in step. Touches go
 * through `handleTouch` to a drag object, whose end calls `release`; that picks a page and hands
 * it to `gotoPage`, the one way by which the current page changes. The strip shows page n when its
 * x is `firstPageX` - (n - 1) * `scrollStep`. A carousel has one group per page and moves an
 * outermost one to the other end when it turns, while a plain strip never moves its content within
 * itself.
 */
#include "toolkit/widgets/ScrollablePage.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "toolkit/common/tweens.h"
#include "toolkit/sounds/SoundsTable.h"
#include "toolkit/widgets/PageScrollDots.h"
#include "toolkit/widgets/ScrollArrow.h"
#include "toolkit/widgets/buttons.h"

namespace romp {
namespace {

/// A release whose last step was shorter than this is slow, and needs a longer drag to turn the page.
constexpr double kFlickStep = 20;
constexpr double kSlowReleaseFactor = 1.5;
/// A drag that is cut off at `maxDragDist` must always turn the page.
constexpr double kMaxDragMargin = 10;
constexpr double kNearlyThereDist = 5;
constexpr double kNearlyThereMs = 20;
constexpr double kBetweenSoundsMs = 60;

/// Page 1 starts with neighbours on both sides wherever there are pieces enough.
int startingPage(int piece, int totalPages) {
    // Of 5 pieces, 1 to 3 start on pages 1 to 3, and 4 and 5 on pages -1 and 0. The pages must
    // form an unbroken run, since `recycle` extends it only at its ends. The minimum of 2 puts the
    // second of two pieces on page 2 rather than 0.
    const int pagesFromFirst = totalPages <= 5 ? std::max(2, (totalPages + 1) / 2) : totalPages / 2;
    return piece <= pagesFromFirst ? piece : piece - totalPages;
}

}  // namespace

ScrollablePage::ScrollablePage(Runtime& runtime, ScrollablePageParams params)
    : Group(runtime), params_(std::move(params)) {
    // At least one page is needed, as `gotoPage` clamps to 1..`totalPages` and a carousel's
    // lookups wrap by it. The strip is not placed here: `firstPageX` takes effect when `slide`
    // first moves it.
    params_.totalPages = std::max(params_.totalPages, 1);
    if (params_.isCarousel) {
        createPieces();
    } else {
        dummyArea_ = createDummyArea(*this, params_.totalPages * params_.scrollStep);
    }
    if (params_.totalPages > 1) touch = [this](const TouchEvent& event) { return handleTouch(event); };
}

void ScrollablePage::createPieces() {
    for (int index = 1; index <= params_.totalPages; ++index) {
        Piece& piece = pieces_.emplace_back(Piece{addGroup()});
        piece.dummyArea = createDummyArea(*piece.group, params_.scrollStep);
        setPieceXFromPageNum(piece, startingPage(index, params_.totalPages));
    }
}

Ref<DisplayObject> ScrollablePage::createDummyArea(Group& group, double width) const {
    if (params_.skipDummyArea) return nullptr;
    // Centred content moves the area back by half a page: with a step of 1000 and a height of 2048
    // it starts at (-500, -1024). In a plain strip the one wide area shifts by the same half page.
    const double shift = params_.contentIsCentered ? -0.5 : 0;
    return common::createButton(group, {.rect = true,
                                        .x = shift * params_.scrollStep,
                                        .y = shift * params_.touchAreaH,
                                        .w = width,
                                        .h = params_.touchAreaH,
                                        .alpha = 0,
                                        .anchorX = 0,
                                        .anchorY = 0,
                                        .isHitTestable = true});
}

void ScrollablePage::setPieceXFromPageNum(Piece& piece, int page) const {
    piece.page = page;
    // This mirrors `xOfPage`: with a step of 1000, page 3 lies at 2000 inside the strip, and the
    // strip moves to `firstPageX` - 2000 to show it.
    piece.group->x = params_.scrollStep * (page - 1);
}

void ScrollablePage::addContent(const ObjRef& content, int pieceIndex) {
    // In a carousel an index of 0 puts the content into the strip itself, where `recycle` does not
    // move it. An index beyond the pieces throws.
    const Piece* piece = params_.isCarousel && pieceIndex > 0 ? &pieces_.at(pieceIndex - 1) : nullptr;
    (piece ? *piece->group : *this).insert(content);
    // New content goes in front, so the hit area is raised above it again after each insertion.
    if (const auto& area = piece ? piece->dummyArea : dummyArea_) area->toFront();
}

int ScrollablePage::getCurrIndex(bool normalized) const {
    return normalized && params_.isCarousel ? common::normalize(currIndex_, params_.totalPages) : currIndex_;
}

std::vector<Ref<Group>> ScrollablePage::getPieces() const {
    std::vector<Ref<Group>> groups;
    for (const Piece& piece : pieces_) {
        groups.push_back(piece.group);
    }
    return groups;
}

const Ref<Group>& ScrollablePage::getPiece(int page) const {
    // Recycling moves a piece by `totalPages` pages, so its page modulo the total never changes:
    // of 5 pieces, the second serves pages 2, 7 and -3. A plain strip has no pieces, and the
    // lookup throws.
    return pieces_.at(common::normalize(page, params_.totalPages) - 1).group;
}

void ScrollablePage::onRemoved() {
    Group::onRemoved();
    customOnGoToPage = nullptr;
    params_.soundID = nullptr;
    params_.touchBeganCustom = params_.touchMoveCustom = params_.touchEndCustom = nullptr;
}

bool ScrollablePage::handleTouch(const TouchEvent& event) {
    if (event.isBegan()) beginTouch();
    // After a refused touch the flag is off, so the later events of that touch do not move the
    // strip.
    if (isPageTouched_) {
        // The distance is checked before the event reaches the drag; the forced stop then ends in
        // `release`, which turns the page.
        if (params_.maxDragDist && std::abs(x - startDragX_) > *params_.maxDragDist) {
            drag().forceStopTouch(true);
        } else {
            drag().onTouchDragSimple(event);
        }
    }
    return params_.blockTouchesBelow;
}

SimpleDrag& ScrollablePage::drag() {
    if (drag_) return *drag_;
    SimpleDragParams params{.axis = common::Axis::X,
                            .touchMoved = [this] { call(params_.touchMoveCustom); },
                            .touchEnd = [this] { release(); }};
    if (!params_.isCarousel) {
        // The strip moves left to show later pages, so the last page gives the lower bound: 3
        // pages with a step of 1000 and `firstPageX` 0 allow -2000 to 0.
        params.xMin = xOfPage(params_.totalPages) - params_.extraMovePage;
        params.xMax = xOfPage(1) + params_.extraMovePage;
    }
    return drag_.emplace(weak_from_this(), std::move(params));
}

void ScrollablePage::beginTouch() {
    const double nearShare = common::twoDistMatch(params_.scrollDur, 400, 1500, 0.2, 0.4, true);
    const bool isNearTarget = std::abs(x - targetX_) <= params_.scrollStep * nearShare;
    if (!isNearTarget && !params_.allowFastTouch.value_or(!params_.isCarousel)) {
        // A drag that a second finger interrupts is released: left between two pages, the strip would refuse every
        // later touch.
        drag().forceStopTouch(true);
        isPageTouched_ = false;
        return;
    }
    isPageTouched_ = true;
    // Measured from where the strip is now, not from its target, so a strip caught in mid-slide
    // counts only the finger's own drag.
    startDragX_ = x;
    call(params_.touchBeganCustom);
}

void ScrollablePage::release() {
    isPageTouched_ = false;
    // With `minDragDist` 200 a slow release needs more than 300; a `maxDragDist` of 250 lowers
    // that to 240.
    double threshold = params_.minDragDist * (std::abs(drag().dragMoveX()) < kFlickStep ? kSlowReleaseFactor : 1);
    if (params_.maxDragDist) threshold = std::min(threshold, *params_.maxDragDist - kMaxDragMargin);
    const double dragged = x - startDragX_;
    // A drag to the right has a positive distance and leads to the page before. A short one names
    // the current page, which slides the strip back.
    gotoPage({.num = currIndex_ - (std::abs(dragged) > threshold ? common::sign(dragged) : 0)});
    call(params_.touchEndCustom);
}

void ScrollablePage::forceStopTouch() {
    // This creates the drag if there is none, so `gotoPage`, which comes through here, must not be
    // called before a shared pointer owns the strip.
    drag().forceStopTouch();
    isPageTouched_ = false;
}

void ScrollablePage::gotoPage(const GotoPageParams& p) {
    if (isRemoved()) return;
    // A plain strip of 3 turns a request for 4 into 3, so a drag past the end slides back with
    // direction 0 and no sound.
    const int page = params_.isCarousel ? p.num : std::clamp(p.num, 1, params_.totalPages);
    const int slideDir = common::sign(page - currIndex_, true);
    updateArrows(page);
    // A drag and an earlier slide both move x, so both must end before the new slide begins.
    forceStopTouch();
    transitions.cancel(moveXTransIndex);
    if (const auto row = dots.lock()) row->goTo(page);
    if (slideDir != 0 && !p.mute && !p.instant) playPageSound();

    // Set only after the direction was taken from the old index, and before `slide`, which derives
    // the target from it.
    currIndex_ = page;
    if (params_.isCarousel && slideDir != 0) recycle(slideDir);
    slide(p);
    // Told as the slide starts, not when it ends, and also when the page stays the same. After an
    // instant turn `onComplete` has already run.
    call(customOnGoToPage, PageTurn{page, slideDir, p.instant});
}

void ScrollablePage::updateArrows(int page) {
    const auto left = arrowL.lock();
    const auto right = arrowR.lock();
    // Both arrows must exist; one alone is left as it is.
    if (!left || !right) return;
    for (const auto& [arrow, endPage] : {std::pair{left, 1}, {right, params_.totalPages}}) {
        const bool isShown = params_.isCarousel || page != endPage;
        arrow->showHide({.mode = isShown});
        if (!isShown) arrow->reset();
    }
}

void ScrollablePage::playPageSound() {
    const auto sounds = params_.refToSoundsTable.lock();
    if (!sounds || !params_.soundID || runtime().nowMs() - lastSoundMs_ <= kBetweenSoundsMs) return;
    const std::string id = params_.soundID();
    // No time is recorded for an empty id, so it does not hold back the next sound.
    if (id.empty()) return;
    sounds->playSound(id, {.stopCurrent = true});
    lastSoundMs_ = runtime().nowMs();
}

void ScrollablePage::recycle(int slideDir) {
    const auto [left, right] = std::ranges::minmax_element(pieces_, {}, &Piece::page);
    if (slideDir > 0) {
        // With pages -1 to 3, a turn forwards moves the piece on -1 to 4, leaving 0 to 4. A single
        // piece is both ends and just moves on by one page.
        setPieceXFromPageNum(*left, right->page + 1);
    } else {
        setPieceXFromPageNum(*right, left->page - 1);
    }
}

void ScrollablePage::slide(const GotoPageParams& p) {
    if (!canScroll()) return call(p.onComplete);
    targetX_ = xOfPage(currIndex_);
    if (p.instant) {
        x = targetX_;
        return call(p.onComplete);
    }
    // A strip that has hardly moved settles in 20 ms rather than counting as turning for the whole
    // duration.
    const bool isNearlyThere = std::abs(x - targetX_) < kNearlyThereDist;
    common::moveXY({.obj = this,
                    .x = targetX_,
                    .dur = isNearlyThere ? kNearlyThereMs : p.scrollDurNow.value_or(params_.scrollDur),
                    .ease = params_.ease,
                    .transIndex = moveXTransIndex,
                    .func = p.onComplete});
}

Ref<ScrollablePage> common::createScrollablePage(const GroupRef& insertTo, ScrollablePageParams params) {
    return insertTo->add<ScrollablePage>(std::move(params));
}

}  // namespace romp
