/*
 * Holds the layout and the rules of the five sling stations as constant tables, and hands them out
 * through one function. Each row of kRows gathers its station's arrays of guards, nuts, palms and
 * decor and adds the station's own settings. The guards' ids tie the arrays together: the attack
 * order and the nuts name a guard by the same text, so an id has to be changed in all three
 * places.
 */
#include "levels/natives/stations/slingRows.h"

namespace romp::natives {
namespace {

using Sheet = Decor::Sheet;

// Station 1: a native who sits on a rock under the palm.
constexpr Guard kGuards1[] = {{.id = "p1_1", .at = {-600, 290}, .pose = Pose::Sit}};
// Names guards by id, so every entry must match one in the station's guard array.
constexpr std::string_view kAttack1[] = {"p1_1"};
// The id says whose nut this is. It hangs at x -590, almost straight above the guard at -600;
// moving one calls for moving the other.
constexpr Nut kNuts1[] = {{{-590, -640}, 25, "p1_1"}};
constexpr Palm kPalms1[] = {
    {.at = {-560, 250}, .scale = 0.8, .trunkScale = -1, .crown = {-50, -984}, .hasTapArea = true}};
// The rock has exactly the guard's position, as he sits on it, so the two have to move together.
constexpr Decor kBack1[] = {{Sheet::Plants, "mossy_rock_6", {-600, 290}, 0.8, 0, true}};
// In all five stations the front decor keeps to the right of the centre at y 500 to 510, while the
// back decor keeps to the left at y 262 to 303.
constexpr Decor kFront1[] = {{Sheet::Plants, "plant_red1", {90, 500}, 0.8},
                             {Sheet::Plants, "mossy_rock_5", {60, 510}, 0.35, 0, true},
                             {Sheet::Natives, "mossy_rock_1", {190, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red2", {270, 505}, 0.9, 8},
                             {Sheet::Plants, "plant_green", {340, 500}, 1, -6}};

// Station 2: one standing guard.
constexpr Guard kGuards2[] = {{.id = "p2_1", .at = {-520, 285}}};
constexpr std::string_view kAttack2[] = {"p2_1"};
// Hangs 25 to the right of the guard, who stands at x -520.
constexpr Nut kNuts2[] = {{{-495, -670}, 25, "p2_1"}};
constexpr Palm kPalms2[] = {{.at = {-550, 260}, .scale = 0.8, .crown = {44, -984}, .hasTapArea = true}};
constexpr Decor kBack2[] = {{Sheet::Plants, "plant_green", {-470, 262}, -1}};
constexpr Decor kFront2[] = {{Sheet::Plants, "plant_red3", {200, 505}},
                             {Sheet::Plants, "plant_red2", {300, 500}, 1.2},
                             {Sheet::Plants, "plant_tirq", {380, 502}, 1, 10},
                             {Sheet::Plants, "plant_green", {440, 500}}};

// Station 3: a guard under the palm, and another who walks off to the left and comes back.
constexpr Guard kGuards3[] = {{.id = "p3_1", .at = {-520, 295}},
                              {.id = "p3_2",
                               .at = {-750, 495},
                               .pose = Pose::Walk,
                               .isTarget = false,
                               .watches = true,
                               .canBeOutOfScreen = true,
                               .isInFrontOfCoconut = true,
                               .rightEnd = -200,
                               .leftEnd = -300,
                               .speed = 10,
                               .pauseAfterLeft = 5000}};
// The second guard is no target and has no nut, yet he is listed here and takes his turn after the
// first.
constexpr std::string_view kAttack3[] = {"p3_1", "p3_2"};
// Only the standing guard has a nut, which hangs 30 to the left of him.
constexpr Nut kNuts3[] = {{{-550, -635}, -25, "p3_1"}};
constexpr Palm kPalms3[] = {{.at = {-550, 265}, .scale = 0.8, .crown = {44, -950}, .hasTapArea = true}};
constexpr Decor kBack3[] = {{Sheet::Plants, "mossy_rock_6", {-700, 268}, 0.6, 0, true},
                            {Sheet::Plants, "plant_tirq", {-470, 268}, 1.04, 20},
                            {Sheet::Plants, "plant_tirq", {-430, 270}, 0.9, 20}};
constexpr Decor kFront3[] = {{Sheet::Plants, "mossy_rock_5", {200, 510}, 0.35, 0, true},
                             {Sheet::Plants, "plant_red2", {280, 500}, 0.9},
                             {Sheet::Plants, "plant_red3", {330, 505}},
                             {Sheet::Plants, "plant_red2", {370, 500}}};

// Station 4: a guard who walks to and fro under the palm, and always keeps an eye on the pirates.
constexpr Guard kGuards4[] = {{.id = "p4_1",
                               .at = {-800, 335},
                               .pose = Pose::Walk,
                               .watches = true,
                               .isInFrontOfCoconut = true,
                               .rightEnd = -250,
                               .leftEnd = 150}};
constexpr std::string_view kAttack4[] = {"p4_1"};
// The guard's walk ends on the right at -250, and on the left at 150, which would be further right
// on the same scale. The left end is therefore counted from the edge, unless isLeftEndFromEdge is
// false as for p5_2. The nut at -580 hangs over his path, so he is under it only in passing.
constexpr Nut kNuts4[] = {{{-580, -675}, -25, "p4_1"}};
constexpr Palm kPalms4[] = {{.at = {-600, 265}, .trunkScale = 0.8, .crown = {44, -790}, .hasTapArea = true}};
constexpr Decor kBack4[] = {{Sheet::Plants, "mossy_rock_5", {-720, 272}, 0.5, 0, true},
                            {Sheet::Plants, "plant_black", {-520, 268}, 0.7}};
constexpr Decor kFront4[] = {{Sheet::Plants, "plant_black", {170, 505}, 0.7},
                             {Sheet::Natives, "mossy_rock_1", {250, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red1", {314, 500}, 0.8},
                             {Sheet::Plants, "plant_red2", {389, 500}},
                             {Sheet::Plants, "plant_yellow", {450, 502}, 0.8, -8}};

// Station 5: two walkers. The near one must be knocked out while the far one is away, and then the far one.
constexpr Guard kGuards5[] = {{.id = "p5_1",
                               .at = {-950, 345},
                               .pose = Pose::Walk,
                               .watches = true,
                               .canBeOutOfScreen = true,
                               .rightEnd = -860,
                               .leftEnd = -300,
                               .firstLeg = Side::Left},
                              {.id = "p5_2",
                               .at = {0, 340},
                               .pose = Pose::Walk,
                               .alwaysAware = true,
                               .isSecondNative = true,
                               .rightEnd = -140,
                               .leftEnd = -320,
                               .isLeftEndFromEdge = false,
                               .firstLeg = Side::Left}};
// The reverse of the guard array: p5_2 comes first. The nuts below are listed in this same order.
constexpr std::string_view kAttack5[] = {"p5_2", "p5_1"};
// Each nut hangs near the right end of its guard's walk: -135 against -140 for p5_2, and -828
// against -860 for p5_1.
constexpr Nut kNuts5[] = {{{-135, -650}, -25, "p5_2"}, {{-828, -665}, 25, "p5_1"}};
// Only the first palm has a tap area. Its extra width of 1000 is more than the 700 between the two
// palms.
constexpr Palm kPalms5[] = {
    {.at = {-800, 265}, .trunkScale = -0.8, .crown = {-40, -790}, .hasTapArea = true, .tapExtraWidth = 1000},
    {.at = {-100, 300}, .trunkScale = -0.8, .crown = {-40, -790}}};
constexpr Decor kBack5[] = {{Sheet::Plants, "plant_black", {-880, 268}, 0.8},
                            {Sheet::Plants, "plant_red1", {-740, 268}, 0.8},
                            {Sheet::Plants, "plant_green", {-700, 270}},
                            {Sheet::Plants, "plant_black", {-170, 303}, 0.7},
                            {Sheet::Plants, "plant_red3", {-50, 303}, 0.8}};
constexpr Decor kFront5[] = {{Sheet::Plants, "plant_red1", {250, 500}, 0.8},
                             {Sheet::Natives, "mossy_rock_1", {330, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red2", {410, 500}},
                             {Sheet::Plants, "plant_green", {470, 502}}};

// The rows stand in order of id, while centerX falls by 5000 from one to the next, so station 1
// lies furthest to the right. A setting that a row leaves out takes its type's default: only row 1
// sets isFirst, for example, and rows 4 and 5 set no fadeOutDelay. The named fields must keep the
// order in which the type declares them, or the table won't compile.
constexpr SlingRow kRows[] = {
    {.id = 1,
     .centerX = 35000,
     .guards = kGuards1,
     .attackOrder = kAttack1,
     .coconuts = kNuts1,
     .palms = kPalms1,
     .backDecor = kBack1,
     .frontDecor = kFront1,
     .catchLine = 30,
     .slingSpot = 660,
     .fadeOutDelay = 2500,
     .isFirst = true},
    {.id = 2,
     .centerX = 30000,
     .guards = kGuards2,
     .attackOrder = kAttack2,
     .coconuts = kNuts2,
     .palms = kPalms2,
     .backDecor = kBack2,
     .frontDecor = kFront2,
     .catchLine = 200,
     .slingSpot = 620,
     .fadeOutDelay = 2500},
    {.id = 3,
     .centerX = 25000,
     .guards = kGuards3,
     .attackOrder = kAttack3,
     .coconuts = kNuts3,
     .palms = kPalms3,
     .backDecor = kBack3,
     .frontDecor = kFront3,
     .catchLine = 100,
     .slingSpot = 690,
     .fadeOutDelay = 1500,
     .endsSlingAtCatch = true,
     .resetsCoconuts = true},
    {.id = 4,
     .centerX = 20000,
     .guards = kGuards4,
     .attackOrder = kAttack4,
     .coconuts = kNuts4,
     .palms = kPalms4,
     .backDecor = kBack4,
     .frontDecor = kFront4,
     .catchLine = 50,
     .slingSpot = 659,
     .resetsCoconuts = true,
     .shadowReset = ShadowReset::Shown},
    {.id = 5,
     .centerX = 15000,
     .guards = kGuards5,
     .attackOrder = kAttack5,
     .coconuts = kNuts5,
     .palms = kPalms5,
     .backDecor = kBack5,
     .frontDecor = kFront5,
     .catchLine = 320,
     .slingSpot = 780,
     .girlAccuracy = 5,
     .sideHitType = 2,
     .endsSlingAtCatch = true,
     .resetsCoconuts = true,
     .shadowReset = ShadowReset::All},
};

}  // namespace

// The span refers to constants that live as long as the program, so a caller may keep it, or
// references to its rows, without copying.
std::span<const SlingRow> slingRows() {
    return kRows;
}

}  // namespace romp::natives
