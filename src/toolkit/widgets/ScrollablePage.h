#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/time/easing.h"
#include "toolkit/controls/SimpleDrag.h"

namespace romp {

class PageScrollDots;
class ScrollArrow;
class SoundsTable;

struct ScrollablePageParams {
    int totalPages = 2;
    double scrollStep = 1000;  ///< The distance between pages.
    double firstPageX = 0;     ///< Where the current page is shown.
    double touchAreaH = 2048;
    double extraMovePage = 0;  ///< How far a plain strip may be dragged beyond its ends.
    double scrollDur = 1000;
    Easing ease = easing::outExpo;
    bool isCarousel = false;
    /// Whether a touch may take the strip while it is far from its target. By default only a plain strip allows it.
    std::optional<bool> allowFastTouch;
    double minDragDist = 200;           ///< The drag that turns the page; half as much again for a slow release.
    std::optional<double> maxDragDist;  ///< A longer drag is released at once.
    bool blockTouchesBelow = false;
    bool skipDummyArea = false;      ///< No invisible hit areas over the pages.
    bool contentIsCentered = false;  ///< The hit areas are centred on each page's origin.
    std::weak_ptr<SoundsTable> refToSoundsTable;
    std::function<std::string()> soundID;  ///< The sound of a page change; empty for none.
    Callback touchBeganCustom;
    Callback touchMoveCustom;
    Callback touchEndCustom;  ///< After the release has chosen the page.
};

struct GotoPageParams {
    int num = 1;
    bool instant = false;
    bool mute = false;
    std::optional<double> scrollDurNow;
    Callback onComplete;
};

/// What `customOnGoToPage` is told.
struct PageTurn {
    int num = 1;
    int slideDir = 0;  ///< 1 forwards, -1 backwards, 0 for the same page.
    bool instant = false;
};

/// A strip of pages that is dragged sideways and snaps to one. As a carousel it moves its pieces from one end to the
/// other, and turns for ever. It has a touch handler, which its owner registers with `addTouchListener`.
///
/// A touch that comes while the strip is far from its page is refused unless fast touches are allowed. When it is a
/// second finger on a strip that is being dragged, the drag it interrupts is released and the strip turns to a page:
/// merely stopped, the strip would rest between two pages, far from its page, and refuse every later touch.
class ScrollablePage : public Group {
public:
    static constexpr int moveXTransIndex = 1;

    ScrollablePage(Runtime& runtime, ScrollablePageParams params);

    /// These follow the page when they are set.
    std::weak_ptr<PageScrollDots> dots;
    std::weak_ptr<ScrollArrow> arrowL;
    std::weak_ptr<ScrollArrow> arrowR;
    std::function<void(const PageTurn&)> customOnGoToPage;

    /// Into a carousel's piece, counted from 1, or else into the strip itself.
    void addContent(const ObjRef& content, int pieceIndex = 0);
    void gotoPage(const GotoPageParams& p = {});
    /// Ends a drag in progress where it is, without a release.
    void forceStopTouch();

    /// A carousel's runs on without bounds, unless it is `normalized` into 1..totalPages.
    int getCurrIndex(bool normalized = false) const;
    double getTargetX() const { return targetX_; }
    int totalPages() const { return params_.totalPages; }
    bool isPageTouched() const { return isPageTouched_; }
    bool isTurning() const { return transitions.isActive(moveXTransIndex); }

    // A carousel's pieces, in the order they were made.
    std::vector<Ref<Group>> getPieces() const;
    const Ref<Group>& getPiece(int page) const;
    const Ref<Group>& getCurrentPiece() const { return getPiece(currIndex_); }
    /// The page number that a piece, counted from 1, shows at present.
    int pageOfPiece(int pieceIndex) const { return pieces_.at(pieceIndex - 1).page; }

protected:
    void onRemoved() override;

private:
    struct Piece {
        Ref<Group> group;
        Ref<DisplayObject> dummyArea;
        int page = 1;
    };

    void createPieces();
    Ref<DisplayObject> createDummyArea(Group& group, double width) const;
    void setPieceXFromPageNum(Piece& piece, int page) const;
    void recycle(int slideDir);
    bool canScroll() const { return params_.isCarousel || params_.totalPages > 1; }
    double xOfPage(int page) const { return params_.firstPageX - (page - 1) * params_.scrollStep; }

    bool handleTouch(const TouchEvent& event);
    /// Made on first use, since a constructor cannot refer weakly to its own object.
    SimpleDrag& drag();
    void beginTouch();
    void release();
    void updateArrows(int page);
    void playPageSound();
    void slide(const GotoPageParams& p);

    ScrollablePageParams params_;
    std::optional<SimpleDrag> drag_;
    std::vector<Piece> pieces_;
    Ref<DisplayObject> dummyArea_;
    int currIndex_ = 1;
    double targetX_ = 0;
    double startDragX_ = 0;
    bool isPageTouched_ = false;
    double lastSoundMs_ = -10000;
};

namespace common {

Ref<ScrollablePage> createScrollablePage(const GroupRef& insertTo, ScrollablePageParams params);

}  // namespace common
}  // namespace romp
