/*
 * Keeps sparkles glittering along the outline of a statue. The constructor creates them all unseen
 * and starts a timer, whose step() takes the next sparkle in turn and picks a random point of the
 * outline for it. place() then lets the sparkle grow, pulse and fade out through a chain of
 * transitions.
 */
#include "levels/natives/stations/StatueSparkles.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "toolkit/common.h"
#include "toolkit/common/folders.h"

namespace romp::natives {
namespace {

/// Round the statue from the middle of its foot, in the units of its drawing, whose foot is at `kOutlineOrigin`.
constexpr Point kOutline[] = {
    {1033.9, 1177.15}, {1069.15, 1177.15}, {1104.3, 1177.15}, {1137.15, 1177.15}, {1165.35, 1186.5}, {1197.15, 1190.65},
    {1230, 1195},      {1260.3, 1198.6},   {1283.2, 1183.3},  {1282.8, 1150.9},   {1284, 1122.5},    {1283.2, 1082.6},
    {1300.3, 1062.6},  {1320.3, 1029},     {1333.45, 1000.1}, {1340.3, 972.4},    {1360.3, 955.3},   {1375.1, 929.7},
    {1375.1, 893.5},   {1373.65, 865.75},  {1367.95, 839.8},  {1375.1, 818.65},   {1360.3, 790},     {1365.05, 742.15},
    {1340.3, 710},     {1320.3, 676.45},   {1329.1, 636.15},  {1328.35, 596.15},  {1301.35, 563.9},  {1277, 531.15},
    {1279.9, 484.25},  {1261.1, 450.15},   {1233.05, 417.4},  {1228.55, 378.55},  {1191.15, 358.55}, {1191.15, 321.4},
    {1188.25, 285.65}, {1185.35, 245.65},  {1180.05, 205.7},  {1180.05, 167.45},  {1177.15, 135.45}, {1165.35, 105.85},
    {1130.45, 101.5},  {1089.15, 97.15},   {1049.15, 92.8},   {1002.75, 92.8},    {954.05, 94.25},   {904.8, 100.05},
    {875.2, 112.8},    {872.3, 155.45},    {869.75, 187.45},  {863.95, 225.7},    {862.5, 268.55},   {863.95, 311.45},
    {730.8, 665.4},    {855.2, 360},       {823.6, 377.1},    {814, 409.15},      {799.8, 437.4},    {779.8, 464.25},
    {768.55, 501.8},   {759.8, 551.15},    {730.8, 583.9},    {702, 616.15},      {712.25, 710},     {685, 742.15},
    {689.35, 782.15},  {678.05, 818.65},   {680.65, 865.75},  {675.15, 913.5},    {703.55, 960.8},   {722, 1009},
    {742, 1049},       {768.55, 1082.6},   {768.55, 1122.5},  {768.55, 1163.3},   {779.8, 1199.35},  {827.95, 1196.45},
    {869.75, 1186.2},  {924.8, 1177.15},   {972.3, 1178.15},  {1002.75, 1177.15}};
constexpr Point kOutlineOrigin{1026, 1202};

/// A third as many as the outline has points, counting it twice.
constexpr size_t kSparkleCount = (2 * std::size(kOutline) + 2) / 3;
constexpr double kSize = 32;
constexpr double kSmallScale = 0.1;
constexpr double kFadeMs = 200;
// Runs from the end of the fade-in to the start of the fade-out.
constexpr double kShowMs = 1000;
// Each step serves one sparkle, so with 55 of them a sparkle's turn comes round about every 550
// ms, which is before kShowMs has run out.
constexpr double kStepMs = 10;

}  // namespace

StatueSparkles::StatueSparkles(Runtime& runtime, Group& parent, const DisplayObject& statue, Point foot)
    : runtime_(runtime), foot_(foot) {
    Random& random = runtime.random();
    // The outline has 82 points, which gives (164 + 2) / 3 = 55 sparkles.
    for (size_t i = 0; i < kSparkleCount; ++i) {
        auto image = parent.add<Image>(common::levelsDir + "js_stars_transparent.png", kSize, kSize);
        // Directly above the statue, so whatever already lay over the statue covers the sparkles
        // too. Later sparkles go beneath earlier ones.
        parent.insert(parent.placeOf(statue) + 1, image);
        image->blendMode = BlendMode::Screen;
        image->fill = {random.between(7, 10) * 0.1, 0.65, 0};
        // Being unseen, it is placed at its first turn without fading out before.
        image->alpha = 0;
        common::rotateInfinitely(
            {.obj = image, .dur = static_cast<double>(random.between(1000, 5000)), .transIndex = 3});
        // Has to be read before the next line shrinks the image. The factor, from 0.5 up to 1,
        // makes the sparkles differ in size.
        const double normalScale = random.between(5, 10) * 0.1 * image->xScale;
        image->scale(kSmallScale);
        sparkles_.push_back({Owned<DisplayObject>(image), normalScale});
    }
    // Started after the vector is filled, because step() keeps references to its elements in
    // callbacks, and further growth could invalidate them.
    timer_ = runtime.timers().every(kStepMs, [this] { step(); });
}

void StatueSparkles::step() {
    const Point entry = runtime_.random().pick(kOutline);
    Sparkle& sparkle = sparkles_[next_];
    next_ = (next_ + 1) % sparkles_.size();
    const Point at = foot_ + entry - kOutlineOrigin;
    // A sparkle that is unseen or still fading is moved at once. One in full view first shrinks
    // and fades for 200 ms, so that it does not jump visibly from point to point.
    if (sparkle.obj->alpha < 1) return place(sparkle, at);
    common::scaleObj({.obj = sparkle.obj.ref(), .sc = kSmallScale, .dur = kFadeMs, .transIndex = 2});
    common::gradualAlpha(
        {.obj = sparkle.obj.ref(), .v1 = 0, .dur = kFadeMs, .transIndex = 1, .func = [this, &sparkle, at] {
             place(sparkle, at);
         }});
}

// Growing and fading in take 200 ms together; then the scale pulses while the alpha waits 1000 ms
// and fades out in another 200 ms. The callbacks hold the object by value and so do not depend on
// the Sparkle entry.
void StatueSparkles::place(Sparkle& sparkle, Point at) {
    const Ref<DisplayObject>& obj = sparkle.obj.ref();
    obj->setPosition(at);
    Random& random = runtime_.random();
    const double normal = sparkle.normalScale;
    // With a normal scale of 0.8 and a draw of 5, the size swings between 0.8 and 0.4.
    const double pulse = normal * random.between(4, 9) * 0.1;
    const double legMs = random.between(100, 400);
    common::scaleObj({.obj = obj, .sc = normal, .dur = kFadeMs, .transIndex = 2, .func = [obj, normal, pulse, legMs] {
                          common::scaleLoop({.obj = obj, .v1 = normal, .v2 = pulse, .dur = legMs, .transIndex = 2});
                      }});
    common::gradualAlpha(
        {.obj = obj, .v1 = 1, .dur = kFadeMs, .transIndex = 1, .func = [obj] {
             common::gradualAlpha(
                 {.obj = obj, .v1 = 0, .dur = kFadeMs, .del = kShowMs, .transIndex = 1, .start = [obj] {
                      // Called when the delayed fade-out begins, so the sparkle shrinks as it
                      // fades and not during the wait.
                      common::scaleObj({.obj = obj, .sc = kSmallScale, .dur = kFadeMs, .transIndex = 2});
                  }});
         }});
}

}  // namespace romp::natives
