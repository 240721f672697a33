/*
 * Drives a strip of pages with simulated touches and direct gotoPage calls, then checks where it
 * rests, which page is current and where its pieces lie. Pages here are 1000 units wide, so page n
 * rests at x = -1000 * (n - 1). The fixture holds the latest pager, and makePager must run before
 * dragBy or pages is used. A plain strip clamps page numbers to its ends, while a carousel moves
 * its pieces along and lets the numbers run below 1 and beyond the total.
 */
#include "toolkit/widgets/ScrollablePage.h"

#include <gmock/gmock.h>

#include "toolkit/common/listeners.h"
#include "toolkit/sounds/SoundsFixture.h"
#include "toolkit/sounds/SoundsTable.h"
#include "toolkit/widgets/PageScrollDots.h"
#include "toolkit/widgets/ScrollArrow.h"

namespace romp {
namespace {

using testing::ElementsAre;

class PagerTest : public test::ToolkitTest {
protected:
    void makePager(ScrollablePageParams params) {
        pager = common::createScrollablePage(world, std::move(params));
        common::addTouchListener(pager);
    }

    /// Drags by `dx`, the last `lastStep` of it in the final move, and answers the page once the strip rests.
    int dragBy(double dx, double lastStep) {
        // The final move decides whether this is a flick: dx -250 with lastStep -10 goes 600, 360,
        // 350, but with lastStep -30 it goes 600, 380, 350.
        player.down({600, 500});
        player.move({600 + dx - lastStep, 500});
        player.move({600 + dx, 500});
        player.up({600 + dx, 500});
        // This has to outlast the longest turn in these tests, 1500 ms, or the strip is still
        // short of its target below.
        player.wait(2000);
        EXPECT_EQ(pager->x, pager->getTargetX());
        return pager->getCurrIndex();
    }

    std::vector<int> pages() const {
        std::vector<int> pages;
        for (int piece = 1; piece <= pager->totalPages(); ++piece) {
            pages.push_back(pager->pageOfPiece(piece));
            // Carousel pages may be 0 or negative: page 0 puts its piece at -1000, page 4 at 3000.
            EXPECT_EQ(pager->getPiece(piece)->x, 1000 * (pages.back() - 1));
        }
        return pages;
    }

    Ref<ScrollablePage> pager;
};

TEST_F(PagerTest, AFlickTurnsThePageSoonerThanASlowDrag) {
    makePager({.totalPages = 3});
    EXPECT_EQ(dragBy(-250, -10), 1);
    EXPECT_EQ(dragBy(-250, -30), 2);
    EXPECT_EQ(dragBy(-310, -10), 3);
    EXPECT_EQ(pager->x, -2000);
    // The least distance for a flick lies between 190, which springs back to page 3, and 210,
    // which turns to page 2.
    EXPECT_EQ(dragBy(190, 30), 3);
    EXPECT_EQ(dragBy(210, 30), 2);
}

TEST_F(PagerTest, APlainStripStopsAtItsEnds) {
    makePager({.totalPages = 3, .extraMovePage = 40});
    player.down({600, 500});
    player.move({1500, 500});
    EXPECT_EQ(pager->x, 40);
    player.up({1500, 500});

    std::string calls;
    // Set after the release above, so the strip's return is not recorded. The product packs page
    // and direction into one number: 3 is page 3 forwards, -1 is page 1 backwards.
    pager->customOnGoToPage = [&](const PageTurn& turn) { calls += std::to_string(turn.num * turn.slideDir) + " "; };
    // The callback hears the clamped page, 3 instead of 5, and hears it before onComplete runs.
    pager->gotoPage({.num = 5, .scrollDurNow = 200, .onComplete = [&] { calls += "there "; }});
    player.wait(200);
    EXPECT_EQ(pager->x, -2000);
    pager->gotoPage({.num = 0, .instant = true});
    EXPECT_EQ(pager->x, 0);
    EXPECT_EQ(calls, "3 there -1 ");
}

TEST_F(PagerTest, ACarouselStartsWithNeighboursOnBothSides) {
    // Entry i is the page of piece i + 1. With four pieces, piece 3 waits at page -1 and piece 4
    // at page 0, ready to come in from the left. Two pieces leave a neighbour on the right alone.
    const std::vector<int> starts[] = {
        {1}, {1, 2}, {1, 2, 0}, {1, 2, -1, 0}, {1, 2, 3, -1, 0}, {1, 2, 3, -2, -1, 0}, {1, 2, 3, -3, -2, -1, 0}};
    for (const auto& expected : starts) {
        makePager({.totalPages = static_cast<int>(expected.size()), .isCarousel = true});
        EXPECT_EQ(pages(), expected);
    }
}

TEST_F(PagerTest, ACarouselTurnsForEverWithItsDots) {
    makePager({.totalPages = 3, .isCarousel = true});
    const auto dots = common::createPageScrollDots(world, {.total = 3, .isCarousel = true});
    pager->dots = dots;
    for (int page = 2; page <= 4; ++page)
        EXPECT_EQ(dragBy(-400, -30), page);
    // Each piece has moved on by the total: 1 to 4, 2 to 5 and 0 to 3, so page 4 again has a
    // neighbour on either side.
    EXPECT_THAT(pages(), ElementsAre(4, 5, 3));
    // Passing true folds the page back onto its piece, 4 - 3 = 1. Child 4 of the dots is the
    // marker, which follows the three dots.
    EXPECT_EQ(pager->getCurrIndex(true), 1);
    EXPECT_EQ(dots->child(4)->x, dots->child(1)->x);

    for (int page = 3; page >= -1; --page)
        EXPECT_EQ(dragBy(400, 30), page);
    EXPECT_THAT(pages(), ElementsAre(-2, -1, 0));
    // Piece 2 lies at -2000 in a strip that stands at 2000. Its page -1 folds to -1 + 3 = 2, hence
    // the second dot below.
    EXPECT_EQ(pager->getCurrentPiece()->localToContent().x, 0);
    EXPECT_EQ(dots->child(4)->x, dots->child(2)->x);
}

TEST_F(PagerTest, ALongDragIsCutOffAndATurningCarouselRefusesTouches) {
    int began = 0, ended = 0;
    makePager({.totalPages = 3,
               .scrollDur = 1500,
               .ease = easing::linear,
               .isCarousel = true,
               .minDragDist = 50,
               .maxDragDist = 60,
               .touchBeganCustom = [&] { ++began; },
               .touchEndCustom = [&] { ++ended; }});
    player.down({900, 500});
    // Passing maxDragDist turns the page with the finger still down. The slide takes 600 ms and
    // the turn 1500, so dragBy's press below falls within the turn.
    player.slide({900, 500}, {700, 500}, 600);
    EXPECT_TRUE(!pager->isPageTouched() && pager->isTurning());
    player.up({700, 500});
    EXPECT_EQ(dragBy(-400, -30), 2);
    EXPECT_EQ((std::pair{began, ended}), (std::pair{1, 1}));
}

TEST_F(PagerTest, ASecondFingerCannotStrandACarouselBetweenPages) {
    makePager({.totalPages = 3, .isCarousel = true});
    player.down({900, 500}, 1);
    player.move({400, 500}, 1);
    player.down({600, 500}, 2);
    // The first finger lifts while the second is still down, and the strip must nevertheless
    // settle on page 2.
    player.up({400, 500}, 1);
    player.up({600, 500}, 2);
    player.wait(2000);
    EXPECT_EQ(pager->x, -1000);
    EXPECT_EQ(dragBy(-400, -30), 3);
}

TEST_F(PagerTest, ArrowsTurnPagesAndHideAtTheEnds) {
    makePager({.totalPages = 3});
    const auto left = common::createScrollArrow(world, {.x = 300, .y = 900, .page = pager});
    const auto right =
        common::createScrollArrow(world, {.type = ScrollArrowParams::Type::Next, .x = 900, .y = 900, .page = pager});
    pager->arrowL = left;
    pager->arrowR = right;

    // Both taps fall within one turn, so the second does not count and the page is 2, not 3.
    player.tap({900, 900});
    player.tap({900, 900});
    EXPECT_EQ(pager->getCurrIndex(), 2);
    player.wait(200);
    player.tap({900, 900});
    player.wait(200);
    EXPECT_EQ(pager->getCurrIndex(), 3);
    EXPECT_TRUE(left->alpha == 1 && right->alpha == 0 && right->xScale == 1);

    left->enable(false);
    player.tap({300, 900});
    EXPECT_EQ(pager->getCurrIndex(), 3);
}

TEST_F(PagerTest, DotsTakeEitherColourScaleAndIgnoreOtherPages) {
    const std::string picture = "misc/miscImages/scroll_dot.png";
    const auto dots = common::createPageScrollDots(
        world,
        {.total = 5, .scRatio = 2, .customGraphic = CustomDots{picture, 26, {0.93, 0.93, 0.93}, Color{79, 212, 76}}});
    EXPECT_EQ(dots->child(1)->fill.g, 0.93);
    // Channels given out of 255 are expected as fractions rounded up to three decimals: 212 / 255
    // = 0.8314 gives 0.832. The 0.93 above is a fraction already and stays.
    EXPECT_EQ(dots->child(6)->fill, (Color{0.31, 0.832, 0.299}));
    dots->goTo(3);
    // Page 7 is beyond the five dots, so the marker, child 6, stays on the third.
    dots->goTo(7);
    EXPECT_EQ(dots->child(6)->x, 13 + 2 * 110);

    EXPECT_EQ(common::createPageScrollDots(world, {.total = 1})->numChildren(), 0);
    // A dynamic row keeps its dot and marker even for one page, but hidden.
    const auto single = common::createPageScrollDots(world, {.total = 1, .dynamic = true});
    EXPECT_TRUE(single->numChildren() == 2 && !single->isVisible);
}

using PagerSoundTest = test::SoundsFixture;

TEST_F(PagerSoundTest, SoundsOnceForQuickTurnsAndNotForSilentOnes) {
    const auto sounds = attachSounds(*world, toolkit.sounds, "snd/", {{"turn", "a.wav"}});
    int asked = 0;
    // The comma operator counts the request, then answers the id, so asked shows whether the pager
    // wanted a sound even where none is heard.
    const auto soundID = [&] { return ++asked, "turn"; };
    const auto pager =
        common::createScrollablePage(world, {.totalPages = 9, .refToSoundsTable = sounds, .soundID = soundID});
    // Three silent cases: the page already shown, a muted turn and an instant one. None may even
    // ask for the id.
    pager->gotoPage({.num = 1});
    pager->gotoPage({.num = 2, .mute = true});
    pager->gotoPage({.num = 3, .instant = true});
    EXPECT_EQ(asked, 0);
    pager->gotoPage({.num = 4});
    pager->gotoPage({.num = 5});
    player.wait(100);
    pager->gotoPage({.num = 6});
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(player.sounds(), ElementsAre("a.wav"));
}

}  // namespace
}  // namespace romp
