/*
 * Dresses the maze's floors from fixed tables and lays out its treasure pouches, all in the
 * cavern's doors group. dressFloors walks the crack table and then the detail table, turning a row
 * and an offset into a height through floorLine. Looks shared by all details of one id sit in a
 * table of their own, which lookOf searches. placePouches uses chance for the floor and the place
 * on it, while the treasure matrix decides how many there are.
 */
#include "levels/cave/maze/scenery.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "game/kit/LevelKit.h"
#include "levels/cave/layout.h"
#include "levels/cave/maze/Cavern.h"
#include "platform/Runtime.h"
#include "toolkit/common/random.h"

namespace romp::cave {
namespace {

// Indexed by frame number less one. The random draw in dressFloors runs from 1 to 7, so a new
// crack frame needs an entry here and a wider draw.
constexpr Point kCrackAnchors[] = {{0.36, 0.11}, {0.43, 0.17}, {0.57, 0.13}, {0.5, 0.18},
                                   {0.55, 0.13}, {0.75, 0.11}, {0.4, 0.1}};
/// Below the top of a floor's rock band, a floor's spacing above its line.
constexpr double kCrackBelowBandTop = 60;

struct Crack {
    int row;  ///< 0 for the rock under floor 1
    double x;
    double offY = 0;
    int frame = 0;  ///< at random when 0, and then mirrored at random too
};

// An entry {3, -460, -2} ends up at floorLine(3) + 60 - kFloorSpacing - 2. Rows 0 and 1 both start
// from floor 1's line, one below it and one a spacing higher.
const Crack kCracks[] = {
    {0, -700},     {0, -200}, {0, 1000}, {1, -700},  {1, 360, -5}, {2, 760},       {2, -270, -5}, {2, -950},  {3, 440},
    {3, -460, -2}, {4, 200},  {4, 1210}, {4, -1180}, {5, 440, -8}, {5, -50, 0, 1}, {5, -1210},    {6, -550},  {6, 950},
    {7, -150},     {7, 1250}, {8, 440},  {8, -460},  {8, -1260},   {9, -550},      {9, 620},      {10, -600}, {10, 850},
};

// What all details of one id have in common. The offset counts from the floor line, with negative
// values above it, and an empty anchor leaves the image's own anchor alone.
struct DetailLook {
    std::string_view id;
    double offY;
    std::optional<Point> anchor;
};

// The id also names the picture, as "detail_" plus the id, so it has to match both the sheet and
// the entries of kDetails.
const DetailLook kDetailLooks[] = {
    {"ring_floor", 13, Point{0.55, 0.96}},
    {"ring_skull", -340, {}},
    {"ring_wall", -400, {}},
    {"skull1", -13, {}},
    {"skull2", -20, {}},
    {"trunk1", -340, {}},
    {"trunk_broken", 15, Point{0.35, 0.96}},
    {"trunk_standing", 11, Point{0.73, 0.96}},
};

// One placed detail. Its offY is added to that of its look: "ring_wall" with 600 on row 1 lies at
// -400 + 600 = 200 below the line of floor 1.
struct Detail {
    int row;
    std::string_view id;
    double x;
    double offY = 0;
    bool mirrored = false;
    double rotation = 0;
};

// Rows go straight to floorLine and count from 1; there is no row 0 as there is for the cracks.
const Detail kDetails[] = {
    {1, "ring_wall", 440, 600},
    {1, "ring_skull", -1250},
    {1, "trunk_standing", -230},
    {1, "trunk_broken", 250},
    {1, "skull1", -195, 20},
    {1, "skull2", 190},
    {2, "trunk1", -600, -10},
    {2, "ring_floor", 1250, 20},
    {2, "ring_skull", 740},
    {3, "trunk_standing", -460, -5},
    {3, "skull2", 370},
    {3, "skull1", 440},
    {4, "ring_skull", -450},
    {4, "trunk_broken", 250, 0, true},
    {4, "ring_wall", 900},
    {4, "ring_wall", -1240},
    {4, "trunk_standing", 520, -5, true},
    {5, "ring_floor", -540},
    {5, "skull1", -450, -5},
    {5, "trunk1", 480},
    {5, "trunk1", 1050},
    {5, "trunk_standing", -1250, 20, true},
    {6, "trunk_standing", -950},
    {6, "skull2", -590},
    {6, "trunk_broken", -552},
    {6, "ring_wall", 540},
    {6, "ring_floor", 580},
    {7, "ring_skull", -520},
    {7, "ring_skull", -200},
    {7, "skull1", 600, -5, true},
    {7, "skull2", 950},
    {7, "trunk_broken", 1290, 20},
    {8, "trunk1", 250, -12},
    {8, "ring_floor", -950},
    {9, "trunk_standing", -560, 0, false, 5},
    {9, "trunk_broken", -190},
    {9, "ring_wall", 580},
    {9, "trunk_broken", -1290, 12},
    {10, "ring_skull", 90, 40},
    {10, "skull1", -250, -3},
    {10, "skull2", -110},
};

/// Where a floor's pouch may lie; one place is drawn for each pouch.
const std::vector<std::vector<double>> kPouchPlaces = {
    {-800, -500}, {-300, 360, 900}, {-965, 0},        {-575, 610}, {-965, 0, 490},
    {-190, 190},  {-590, 190},      {-500, 500, 900}, {180, 580},  {-800, 800},
};
/// The maze's share of the level's treasure slots: the first four.
constexpr int kPouchSlots = 4;
constexpr double kPouchScale = 0.6;
constexpr double kPouchBelowFloorLine = 28;

const DetailLook& lookOf(std::string_view id) {
    for (const DetailLook& look : kDetailLooks) {
        if (look.id == id) return look;
    }
    // An id without a look gets the offset and anchor of "ring_floor", so the returned reference
    // is valid for any id. The picture is still chosen by the detail's own id.
    return kDetailLooks[0];
}

}  // namespace

void dressFloors(Cavern& cavern) {
    Random& random = cavern.runtime.random();
    Group& group = cavern.doorsGroup();
    for (const Crack& crack : kCracks) {
        const int frame = crack.frame ? crack.frame : random.between(1, 7);
        // The rock under floor 1 has its cracks just below that floor's line.
        const double y = cavern.floorLine(std::max(crack.row, 1)) + kCrackBelowBandTop -
                         (crack.row == 0 ? 0 : kFloorSpacing) + crack.offY;
        const auto image = cavern.sheet.createSingleObj(group, "crack_" + std::to_string(frame), {crack.x, y});
        const Point anchor = kCrackAnchors[frame - 1];
        image->setAnchor(anchor.x, anchor.y);
        // A crack with a fixed frame is mirrored every time, without a random draw; the others are
        // mirrored half the time.
        if (crack.frame || random.upTo(2) == 1) image->xScale *= -1;
    }
    for (const Detail& detail : kDetails) {
        const DetailLook& look = lookOf(detail.id);
        const double y = cavern.floorLine(detail.row) + look.offY + detail.offY;
        const auto image = cavern.sheet.createSingleObj(group, "detail_" + std::string(detail.id), {detail.x, y});
        if (look.anchor) image->setAnchor(look.anchor->x, look.anchor->y);
        if (detail.mirrored) image->xScale *= -1;
        image->rotation = detail.rotation;
    }
}

// Puts the allowed slots' flags at the front of a list with one flag per floor and shuffles it,
// which gives random floors with no more than one pouch each. If only slots 1 and 3 are allowed,
// two of the ten flags are set and two floors get a pouch.
void placePouches(Cavern& cavern, const TreasureMatrix& treasures) {
    Random& random = cavern.runtime.random();
    // Elements are char because a vector of bool packs its bits and hands out proxies instead of
    // real references, which shuffling code may not accept.
    std::vector<char> floors(kPouchPlaces.size(), false);
    for (int slot = 1; slot <= kPouchSlots; ++slot)
        floors[slot - 1] = treasures.allow(slot);
    common::shuffle(random, floors);
    for (int row = 1; row <= static_cast<int>(floors.size()); ++row) {
        if (!floors[row - 1]) continue;
        const std::vector<double>& places = kPouchPlaces[row - 1];
        // Pouches are created in row order, and the call is not told which slot a pouch stands
        // for.
        cavern.level.kit.createTreasure(cavern.doorsGroup(),
                                        {.x = random.pick(places),
                                         .y = cavern.floorLine(row) + kPouchBelowFloorLine,
                                         .sc = kPouchScale,
                                         .shadow = TreasureShadow{.type = ShadowType::Grey, .offY = -5}});
    }
}

}  // namespace romp::cave
