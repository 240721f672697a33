/*
 * Computes where things go in rows, strips and tilings, and creates the objects for the latter
 * two. distributeObjects only returns centres, random or evenly spread, and leaves the placing to
 * its caller. repeatGraphic calls addCopy for one copy after another; each is made by makeCopy,
 * then placed against the child before it, so the order of the group's children matters. The two
 * background functions measure the screen and fill it from the top left.
 */
#include "toolkit/widgets/layout.h"

#include <algorithm>
#include <numeric>

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "toolkit/Screen.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

constexpr int kMostGapWeight = 1000;
/// Neighbouring copies overlap by this much, so that no seam shows.
constexpr double kOverlap = 2;
constexpr double kBackgroundMargin = 2;
constexpr Color kBackgroundGreen{0.1, 0.3, 0.1};

// Uses the number of widths but not their values, so objects may overlap. Three objects between 0
// and 400 get centres 100, 200 and 300.
std::vector<double> spreadEvenly(const DistributeParams& p) {
    std::vector<double> centres;
    for (size_t i = 1; i <= p.widths.size(); ++i) {
        centres.push_back(p.xStart + i * (p.xEnd - p.xStart) / (p.widths.size() + 1));
    }
    return centres;
}

// Shares the free space among the gaps in proportion to random weights. There is one weight more
// than there are objects; the last is the gap left before xEnd. From 0 to 100 with widths 20 and
// 30, 50 is free; weights 1, 1 and 3 make 10 per weight, so the centres are 20 and 55 and 30 stays
// free at the end.
std::vector<double> spreadAtRandom(Random& random, const DistributeParams& p, double freeSpace) {
    std::vector<double> weights(p.widths.size() + 1);
    std::ranges::generate(weights, [&] { return random.upTo(kMostGapWeight); });
    const double spacePerWeight = freeSpace / std::accumulate(weights.begin(), weights.end(), 0.0);

    std::vector<double> centres;
    double cursor = p.xStart;
    for (size_t i = 0; i < p.widths.size(); ++i) {
        centres.push_back(cursor + weights[i] * spacePerWeight + p.widths[i] / 2);
        cursor = centres.back() + p.widths[i] / 2;
    }
    return centres;
}

Ref<DisplayObject> makeCopy(const RepeatParams& p, int num) {
    Ref<DisplayObject> copy = p.getObject ? p.getObject(num) : p.parentGr->add<Image>(p.img, p.w, p.h);
    // When getObject gives nothing, the wrapper group itself serves as the copy, so the steps
    // below still have an object to name and place.
    if (!copy || p.placeInGroup) {
        const auto wrapper = p.parentGr->addGroup();
        wrapper->insert(copy);
        copy = wrapper;
    }
    if (!p.id.empty()) copy->myName = p.id;
    const bool isMirrored =
        p.flip == Flip::Random ? copy->runtime().random().upTo(2) == 1 : p.flip == Flip::Alternate && num % 2 == 0;
    if (isMirrored) copy->scale(-1, 1);
    return copy;
}

Ref<DisplayObject> addCopy(const RepeatParams& p, int num) {
    Group& group = *p.parentGr;
    Random& random = group.runtime().random();
    const auto copy = makeCopy(p, num);
    // Inserting comes before the count below, so a count above 1 means that the copy has a
    // neighbour to follow.
    group.insert(copy);

    if (num == 1 && !p.afterPrevious) {
        copy->x = p.startX.value_or(ws(copy) / 2);
    } else if (group.numChildren() > 1) {
        const auto& last = group.child(group.numChildren() - 1);
        const double gap = p.density ? random.between(p.density->a, p.density->b) : 0;
        // Takes both objects as centred on their x. With two copies 100 wide, the last at 50 and
        // no gap, the new one lands at 148: its left edge is 98, under the other's right edge at
        // 100.
        copy->x = last->x + ws(last) / 2 + ws(copy) / 2 + gap - kOverlap;
    } else {
        // Reached when afterPrevious is set but the group was empty: the strip then starts at the
        // screen's left edge.
        copy->x = Screen(group.runtime()).leftEdge + ws(copy) / 2 - kOverlap;
    }
    copy->y = p.yRange ? random.between(p.yRange->a, p.yRange->b) : p.y;
    return copy;
}

}  // namespace

std::vector<double> distributeObjects(Runtime& runtime, const DistributeParams& p) {
    // Finds the first width that is zero or negative. The sum below stops there, so the test for
    // too little space, which comes first, counts just the widths before it.
    const auto unusable = std::ranges::find_if(p.widths, [](double width) { return width <= 0; });
    const double freeSpace = p.xEnd - p.xStart - std::accumulate(p.widths.begin(), unusable, 0.0);
    if (freeSpace <= 0) {
        mOut(runtime, "WARNING: in M.distributeObjects: the total width of objects is larger than the given distance.");
        return spreadEvenly(p);
    }
    if (unusable != p.widths.end()) {
        mOut(runtime, "ERROR: in M.distributeObjects: length of objectPositions is smaller than #widths.");
        // Still one entry per width, so that callers can index the result as usual.
        return std::vector<double>(p.widths.size(), p.xStart);
    }
    return spreadAtRandom(runtime.random(), p, freeSpace);
}

Ref<DisplayObject> repeatGraphic(const RepeatParams& p) {
    Runtime& runtime = p.parentGr->runtime();
    const double widthToCover = p.totalWidth.value_or(p.coverScreenWithSafe ? Screen(runtime).screenW : 0);
    const auto first = addCopy(p, 1);

    int count = 1;
    // Without a count, the loop compares the span from first to last with the width to cover.
    // Copies 100 wide span 100, 198, then 296, so a width of 250 takes three. A width of 0 leaves
    // just the first copy.
    for (auto last = first; p.totalTimes ? count < *p.totalTimes : last->x - first->x + ws(last) < widthToCover;) {
        const double previousX = last->x;
        last = addCopy(p, ++count);
        // A copy that does not move the strip to the right would keep the covering loop running
        // without end. A fixed count ends by itself and needs no such check.
        if (!p.totalTimes && last->x <= previousX) {
            if (!last->showsOnlyStandIns()) mOut(runtime, "ERROR: in M.repeatGraphic a copy adds no width. Stopping.");
            return first;
        }
    }
    // An odd count gets one more copy, even beyond totalTimes: 3 becomes 4.
    if (p.flip != Flip::None && count % 2 == 1) addCopy(p, count + 1);
    return first;
}

Ref<DisplayObject> createBackground(const GroupRef& insertTo, bool flipped) {
    const Screen screen(insertTo->runtime());
    const auto background =
        insertTo->add<Rectangle>(screen.leftEdge - kBackgroundMargin, screen.topEdge - kBackgroundMargin,
                                 screen.screenW + 2 * kBackgroundMargin, screen.screenH + 2 * kBackgroundMargin);
    background->fill = kBackgroundGreen;
    // The anchor moves to the bottom edge when yScale turns the rectangle over, so both forms
    // cover the same area.
    background->setAnchor(0, flipped ? 1 : 0);
    background->yScale = flipped ? -1 : 1;
    return background;
}

Ref<Group> background_2columns(const GroupRef& insertTo, const TwoColumnsParams& p) {
    const Screen screen(insertTo->runtime());
    const auto group = insertTo->addGroup();
    // The first limit given decides, in the order rows, height, condition, screen height. A tile
    // without height would never fill anything, so it stops after one row unless rows is set. With
    // h 300 and a height of 768, the rows end at 300, 600 and 900, so three are laid.
    const auto needsAnotherRow = [&](int rows) {
        if (p.rows) return rows < *p.rows;
        if (p.h <= 0) return false;
        if (p.height) return rows * p.h < *p.height;
        return p.condition ? p.condition(rows * p.h) : rows * p.h < screen.screenH;
    };
    int rows = 0;
    do {
        for (const double x : {0.0, p.w}) {
            const auto tile = group->add<Image>(p.image, p.w, p.h);
            tile->setAnchor(0, 0);
            tile->setPosition({x, rows * p.h});
        }
    } while (needsAnotherRow(++rows));
    // Stretches sideways only: two columns of 400 on a screen 1000 wide get xScale 1.25. Columns
    // that already reach across are left as they are.
    if (p.w > 0 && 2 * p.w < screen.screenW) group->xScale = screen.screenW / (2 * p.w);
    return group;
}

}  // namespace romp::common
