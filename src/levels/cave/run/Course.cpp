/*
 * Builds the scenery of the lava run from left to right and records the measures that the run is
 * played by. buildFloors goes first, because it sets courseEndX, from which the middle and back
 * layers work out how far they must reach. It also fills the gaps, floor marks and standing
 * heights that floorReached and the run read. The middle layer's lower rocks are kept in building
 * order so that placePouches can pick among them by number. LavaStrip is separate and reuses a
 * fixed set of sprites along the bottom of the screen.
 */
#include "levels/cave/run/Course.h"

#include <algorithm>
#include <cmath>

#include "game/kit/LevelKit.h"
#include "platform/core/Random.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/random.h"

namespace romp::cave {
namespace {

constexpr int kFloorSizes[kRunFloors] = {9, 3, 3, 4, 7, 3, 3, 3, 9};
constexpr int kCeilingSizes[kRunFloors] = {6, 7, 5, 3, 3, 3, 6, 3, 5};
constexpr double kFloorGap = 70;
constexpr double kCeilingGap = 150;
constexpr double kFloorBelowMiddle = 500;
constexpr double kStandAboveBase = 800;
constexpr double kCeilingAboveTop = 420;
constexpr double kEdgeBeforeEnd = 420;
constexpr double kLandingBeyondGap = 300;
constexpr double kPassBeforeLanding = 150;
constexpr double kMarkIntoFloor = 270;
constexpr double kLavaScale = 2;

double randomSign(Random& random) {
    return random.upTo(2) == 1 ? 1 : -1;
}

/// Which of the three blocks lies at a place of a floor: 1, 2, 3 over and over, but every floor ends on block 3, whose
/// top gives way before its right end and whose rock rolls away into the lava, so that each gap shows as one. A block 3
/// just before it becomes a block 2, since only block 1's straight left end covers a rolling end.
int blockAt(int piece, int pieces) {
    // Four pieces give the blocks 1, 2, 2, 3, and seven give 1, 2, 3, 1, 2, 2, 3.
    if (piece == pieces) return 3;
    const int block = (piece - 1) % 3 + 1;
    return block == 3 && piece == pieces - 1 ? 2 : block;
}

/// Pieces side by side, each so far into the one before, anchored at their bottom-left corners at y 0.
Ref<Group> createFloor(Group& parent, const Sheet& rocks1, int size) {
    const auto floor = parent.addGroup();
    const int pieces = std::clamp(size, 3, 9);
    double x = 0;
    for (int piece = 1; piece <= pieces; ++piece) {
        const auto rock = rocks1.createSingleObj(floor, "floor_piece" + std::to_string(blockAt(piece, pieces)), {x, 0});
        rock->setAnchor(0, 1);
        const int next = piece + 1;
        // The overlap depends on the place in the row, not on the block: the second and fifth
        // pieces reach 210 into the one before, the others 160.
        x += common::ws(rock) - (next == 2 || next == 5 ? 210 : 160);
    }
    return floor;
}

// Pieces climb as they go right: the second sits 340 above the first, and each later one 14 above
// its neighbour, so three pieces have y 0, -340 and -354.
Ref<Group> createCeiling(Group& parent, const Sheet& rocks2, int size) {
    const auto ceiling = parent.addGroup();
    double x = 0;
    double y = 0;
    for (int piece = 1; piece <= size; ++piece) {
        const auto rock = rocks2.createSingleObj(ceiling, piece == 1 ? "top_piece1" : "top_piece2", {x, y});
        rock->setAnchor(0, -1);
        x += common::ws(rock) - 158;
        y -= piece == 1 ? 340 : 14;
    }
    return ceiling;
}

// Adds the group's x to bounds measured in its own coordinates, so the group must be in position
// before the call. An empty group ends at its x.
double rightEnd(const Group& group) {
    const auto bounds = group.localBounds();
    return group.x + (bounds ? bounds->xMax : 0);
}

}  // namespace

// Looks for the first mark beyond x, so the marks must ascend. Between the marks of floors 3 and 4
// the loop stops at k = 4 and looks at gaps[1], which lies between floors 2 and 3: passed gives 3,
// otherwise 2. Beyond the last mark the answer is the last floor, with no look at a gap.
int floorReached(const std::array<double, kRunFloors>& marks, const std::array<Gap, kGaps>& gaps, double x) {
    for (int k = 2; k <= kRunFloors; ++k) {
        if (marks[k - 1] > x) return k == 2 ? 1 : (gaps[k - 3].state == GapState::Passed ? k - 1 : k - 2);
    }
    return kRunFloors;
}

// Floor 6 gives 4, and anything below 4 gives 1.
int checkpointFor(int floor) {
    int checkpoint = 1;
    for (const int each : {1, 4, 7}) {
        if (each <= floor) checkpoint = each;
    }
    return checkpoint;
}

// Lays sprites side by side until they cover the screen width and 1820 more. That surplus lets
// updateRealTime take one from the left end before the right end shows. At least one sprite is
// made, which the front and back calls in the other methods need.
LavaStrip::LavaStrip(Group& parent, const Sheet& elements, const Screen& screen)
    : screen_(screen), group_(parent.addGroup()) {
    const double halfScreen = screen.screenW / 2;
    double x = -halfScreen + 1200;
    const double bottom = screen.screenH / 2 + 1;
    for (double covered = 0; covered < screen.screenW + 1820;) {
        const auto lava = elements.createSprite(group_, "lava");
        lava->setAnchor(0.5, 1);
        lava->scale(kLavaScale);
        lava->setSequence("animate");
        lava->play();
        const double half = common::ws(lava) / 2;
        // Sprites are anchored at their centres, so the step is half of each neighbour's width,
        // less an overlap of 2: two sprites 400 wide lie 398 apart.
        if (!sprites_.empty()) x += common::ws(sprites_.back()) / 2 + half - 2;
        lava->setPosition({x, bottom});
        covered += 2 * half - 2;
        sprites_.push_back(lava);
    }
}

void LavaStrip::updateRealTime() {
    // This is a copy of the Ref, not a reference into the vector, because the sprite must outlast
    // the erase below. At most one sprite moves per call.
    const Ref<Sprite> first = sprites_.front();
    if (first->localToContent().x + common::ws(first) / 2 >= screen_.leftEdge - 20) return;
    const Ref<Sprite>& last = sprites_.back();
    first->x = last->x + common::ws(last) / 2 + common::ws(first) / 2 - 2;
    sprites_.erase(sprites_.begin());
    sprites_.push_back(first);
}

// updateRealTime moves sprites only to the right, so after the camera jumps back the whole strip
// is shifted here, keeping its spacing. The shift is read from the first sprite's place on the
// screen, so the camera must already be at its new place.
void LavaStrip::updateOnRestart() {
    const Ref<Sprite>& first = sprites_.front();
    const double shift = first->localToContent().x - common::ws(first) / 2 - screen_.leftEdge;
    for (const Ref<Sprite>& lava : sprites_)
        lava->x -= shift;
}

// Only references to the screen, random source and sheets are kept, and buildBackLayer and
// placePouches use them later, so all three must outlive the course.
Course::Course(View& view, const Screen& screen, Random& random, const Sheets& sheets)
    : screen_(screen), random_(random), sheets_(sheets) {
    Group& layer = view.layer(1);
    groundGroup = layer.addGroup();
    castGroup = layer.addGroup();
    frontGroup = layer.addGroup();
    buildFloors();
    buildCeilings();
    buildMiddleLayer(view.layer(2));
}

void Course::buildFloors() {
    const double halfW = screen_.screenW / 2;
    const double halfH = screen_.screenH / 2;
    double x = -halfW - 300;
    double direction = 1;
    for (int i = 0; i < kRunFloors; ++i) {
        double offset = 0;
        // Neighbouring floors should differ in height. Half the time the offset is a full 100 on
        // the other side from the last direction; otherwise both side and size are drawn, up to
        // 100.
        if (random_.upTo(2) == 1) {
            offset = 100;
            direction = -direction;
        } else {
            direction = random_.upTo(2) == 1 ? -direction : randomSign(random_);
            offset = random_.upTo(3) == 1 ? random_.between(40, 100) : random_.between(1, 100);
        }
        const auto floor = createFloor(*groundGroup, sheets_.rocks1, kFloorSizes[i]);
        floor->setPosition({x, halfH + kFloorBelowMiddle + offset * direction});
        floorMarks[i] = i == 0 ? 0 : x + kMarkIntoFloor;
        // With a half height of 400 and an offset of 100 upwards, the floor lies at 400 + 500 -
        // 100 = 800 and characters stand at 0.
        standY[i] = floor->y - kStandAboveBase;
        const double end = rightEnd(*floor);
        // For a floor ending at 5000 the edge is at 4580, the next floor starts at 5070, the gap
        // counts as passed from 5220 and a jump lands at 5370. That is 30 beyond the next floor's
        // mark at 5340, so a landing also puts the granny past the mark.
        if (i < kGaps) {
            Gap& gap = gaps[i];
            gap.rightEnd = end;
            gap.point = end - kEdgeBeforeEnd;
            gap.endPoint = end + kFloorGap + kLandingBeyondGap;
            gap.passPoint = gap.endPoint - kPassBeforeLanding;
        } else {
            courseEndX = end;
        }
        x = end + kFloorGap;
    }
}

void Course::buildCeilings() {
    const double halfW = screen_.screenW / 2;
    const double y = -screen_.screenH / 2 - kCeilingAboveTop;
    double x = -halfW - 300;
    double end = x;
    for (int j = 0; j < kRunFloors; ++j) {
        const auto ceiling = createCeiling(*groundGroup, sheets_.rocks2, kCeilingSizes[j]);
        ceiling->setPosition({x, y});
        end = rightEnd(*ceiling);
        // Ledges have their own widths and do not line up with the floors. The start lies 40 into
        // the 150 wide opening after a ledge; the last ledge has none, as the gem's rock follows
        // it.
        if (j < kGaps) fireballStarts[j] = {end + 40, y + 100};
        x = end + kCeilingGap;
    }
    holder = sheets_.rocks2.createSingleObj(groundGroup, "gem_rock_holder");
    holder->setAnchor(0.5, -1);
    holder->setPosition({end + common::ws(holder) / 2 - 84, y - 100});
    crack2 = sheets_.rocks2.createSingleObj(groundGroup, "rock_crack2", {holder->x - 22, holder->y + 905});
    crack1 = sheets_.rocks2.createSingleObj(groundGroup, "rock_crack1", {holder->x + 43, holder->y + 905});
}

void Course::buildMiddleLayer(Group& layer) {
    const double halfW = screen_.screenW / 2;
    // This layer moves at 0.6 of the camera's speed, so it needs only that share of the course's
    // length, plus half a screen.
    const double end = courseEndX * 0.6 + halfW;
    middle_ = layer.addGroup({-halfW, screen_.screenH / 2});
    const auto add = [&](const Sheet& sheet, const char* frame, Point at) {
        const auto rock = sheet.createSingleObj(middle_, frame, at);
        rock->setAnchor(0, 0);
        return rock;
    };
    // The first run and the first cluster start at the layer's left end, each later one a random gap after the last.
    for (double x = 0;; x += random_.between(200, 1000)) {
        const double y = -700 + random_.between(1, 70) * randomSign(random_);
        const auto one = add(sheets_.rocks1, "floor_piece4", {x, y});
        const auto two = add(sheets_.rocks2, "floor_piece5", {one->x + common::ws(one) - 150, y + 18});
        const auto three = add(sheets_.rocks1, "floor_piece4", {two->x + common::ws(two) - 140, y + 5});
        const auto four = add(sheets_.rocks2, "floor_piece5", {three->x + common::ws(three) - 150, y + 18});
        // Only this lower row is recorded, so pouches cannot land on the hanging clusters built
        // below.
        middleRocks_.insert(middleRocks_.end(), {one, two, three, four});
        // Rocks from a damaged sheet have no width, and each row must still move on.
        x = std::max(x, four->x + common::ws(four));
        if (x > end) break;
    }
    for (double x = 0;; x += random_.between(200, 700)) {
        const double y = -1600 - random_.between(1, 50) * randomSign(random_);
        const auto first = add(sheets_.rocks2, "top_piece3", {x, y});
        Ref<DisplayObject> last = first;
        // A cluster has one, two or three rocks; last ends up as the rightmost, from which the
        // next gap is measured.
        switch (random_.upTo(3)) {
            case 1: break;
            case 2:
                last = add(sheets_.rocks2, random_.upTo(2) == 1 ? "top_piece3" : "top_piece4",
                           {first->x + common::ws(first) - 550, y});
                break;
            default: {
                const auto second = add(sheets_.rocks2, "top_piece3", {first->x + common::ws(first) - 900, y});
                last = add(sheets_.rocks2, "top_piece3", {second->x + common::ws(second) - 550, y});
            }
        }
        x = std::max(x, last->x + common::ws(last));
        if (x > end) break;
    }
}

// Draws one candidate rock for each slot, spread along the row, then shuffles them and keeps as
// many as there are allowed treasures, so that a few pouches do not all lie near the start.
void Course::placePouches(LevelKit& kit, const TreasureMatrix& treasures, int firstSlot, int slots) {
    int count = 0;
    for (int slot = firstSlot; slot < firstSlot + slots; ++slot)
        count += treasures.allow(slot);
    // This return also covers a call with no slots, which would otherwise divide by zero below.
    if (count == 0) return;
    const int pieces = static_cast<int>(middleRocks_.size());
    const int spacing = (pieces - 4) / slots;
    std::vector<int> candidates;
    for (int p = 2, made = 0; made < slots; ++made) {
        // With 40 rocks and 4 slots the spacing is 9, and the draws run over 5 to 10, 13 to 18, 21
        // to 26 and 29 to 34. With 12 rocks it is 2, high falls below low, and the candidates are
        // simply 5, 8, 11 and 14.
        const int low = p + 3;
        const int high = low + spacing - 4;
        if (high <= low) {
            candidates.push_back(low);
            p = low;
        } else {
            candidates.push_back(random_.between(low, high));
            p = high;
        }
    }
    common::shuffle(random_, candidates);
    candidates.resize(count);
    for (const int candidate : candidates) {
        // Candidates count from 1. In a short row one may lie past the end, like 14 among 12
        // rocks, and its pouch is left out.
        if (candidate > pieces) continue;
        const Ref<DisplayObject>& rock = middleRocks_[candidate - 1];
        const double width = common::ws(rock);
        // The upper limit is held at 50 or more so that the range is not reversed: a rock 1000
        // wide draws from 50 to 600, one 420 wide gets exactly 50.
        const double x = rock->x + 150 + random_.between(50, std::max(50, static_cast<int>(std::abs(width - 400))));
        const auto pouch = kit.createTreasure(
            *middle_,
            {.x = x, .y = rock->y + 85, .sc = 0.8, .shadow = TreasureShadow{.type = ShadowType::Grey, .offY = -5}});
        // Goes directly after its rock in the group's order, so that rocks built later and
        // overlapping this one stay in front of the pouch.
        middle_->insert(middle_->placeOf(*rock) + 1, pouch);
    }
}

// The wall moves at a tenth of the camera's speed, so a tenth of the course plus one screen is
// enough. Wall pieces alternate between the two sheets, and small overlaps of 1 and 2 hide the
// seams.
void Course::buildBackLayer(Group& layer) {
    const double halfW = screen_.screenW / 2;
    const double width = (courseEndX + halfW) * 0.1 + screen_.screenW;
    double x = -halfW + 800;
    for (int n = 1; x < -halfW + 800 + width; ++n) {
        const Sheet& sheet = n % 2 == 1 ? sheets_.walls2 : sheets_.walls;
        const char* bottom = n % 2 == 1 ? "back_wall_bot2" : "back_wall_bot";
        const char* top = n % 2 == 1 ? "back_wall_top2" : "back_wall_top";
        const auto lower = sheet.createSingleObj(layer, bottom, {x, screen_.screenH / 2 - 10});
        lower->setAnchor(0, 1);
        const auto upper = sheet.createSingleObj(layer, top, {x, lower->y - common::hs(lower) + 1});
        upper->setAnchor(0, 1);
        x += common::ws(lower) - 2;
    }
}

}  // namespace romp::cave
