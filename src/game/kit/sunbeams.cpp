/*
 * Builds groups of light beams that drift and fade in an endless loop. createSeaSunbeams picks the
 * kinds, addBeams makes two sets of each, and cycle starts a set's two tweens and calls itself
 * again when the alpha tween ends.
 */
#include "game/kit/sunbeams.h"

#include "platform/display/Display.h"
#include "sheets/Sheet.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr double kCycleMs = 4000;
constexpr double kSetY = 110;

/// Beams of one kind come as two equal sets, one drift apart: one fades out while the other fades in, so the cycle can
/// start again without a jump.
struct BeamKind {
    std::string_view frame;
    double alpha;
    std::array<double, 5> offsets;
    // Offsets past this count are filler zeros. Drawing the fifth one of kWide would lay a second
    // beam on its first.
    size_t count;
    double x;
    double drift;
};

constexpr BeamKind kWide{"beam_2", 0.5, {0, 450, 2220, 2720}, 4, -1300, 420};
constexpr BeamKind kNarrow{"beam_1", 0.5, {0, 293, 675, 2224, 2731}, 5, -1250, 240};
constexpr BeamKind kMultiple{"beam", 0.15, {0, 2000, 4000, 6000, 8000}, 5, kContentWidth / 2, -150};

void cycle(Group& set, double initX, double drift, double startAlpha) {
    set.x = initX;
    set.alpha = startAlpha;
    common::moveXY({.obj = set, .x = initX + drift, .dur = kCycleMs, .transIndex = 2});
    common::gradualAlpha({.obj = set, .v1 = 1 - startAlpha, .dur = kCycleMs, .transIndex = 1, .func = [=, &set] {
                              cycle(set, initX, drift, startAlpha);
                          }});
}

void addBeams(Group& beams, const Sheet& sheet, const BeamKind& kind) {
    for (const bool startsVisible : {true, false}) {
        const auto set = beams.addGroup({0, kSetY});
        for (size_t i = 0; i < kind.count; ++i) {
            const auto beam = sheet.createSingleObj(set, kind.frame, {kind.offsets[i], 0});
            beam->scale(2);
            // Beams hang from their top edge, so scaling lengthens them downwards only.
            beam->anchorY = 0;
            beam->alpha = kind.alpha;
            beam->blendMode = BlendMode::Screen;
        }
        // For kWide one set goes from -1300 to -880 while fading out, and the other from -1720 to
        // -1300 while fading in. At the restart the first set is back at -1300, fully visible,
        // just where the second had arrived.
        cycle(*set, startsVisible ? kind.x : kind.x - kind.drift, kind.drift, startsVisible ? 1 : 0);
    }
}

}  // namespace

Ref<Group> createSeaSunbeams(const SunbeamParams& params) {
    auto beams = params.insertTo.addGroup({0, params.y});
    // The group has its position from addGroup already, so only its order among the siblings is
    // left to settle.
    common::reorderGroup(
        {.group = params.insertTo, .objToInsert = beams, .objReference = params.objReference, .skipXY = true});
    if (params.type == SunbeamType::Multiple) {
        addBeams(*beams, params.sheet, kMultiple);
    } else {
        addBeams(*beams, params.sheet, kWide);
        addBeams(*beams, params.sheet, kNarrow);
    }
    return beams;
}

}  // namespace romp
