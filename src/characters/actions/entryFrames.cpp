/*
 * Picks the frame at which a new movement starts, so that the legs carry on from where the old one
 * has them. Each handover has a table that maps the present frame to a start frame and a
 * transition time. The tables apply only while the posture plays the movement they start from.
 */
#include "characters/actions/entryFrames.h"

#include <algorithm>
#include <limits>
#include <span>

#include "characters/Posture.h"

namespace romp {
namespace {

constexpr double kCut = 0;
constexpr int kLast = std::numeric_limits<int>::max();

/// The entry for the frames after those of the row before, up to `lastFrame`.
struct Entry {
    int lastFrame;
    int startFr;
    double transitionMs = kCut;
    bool countsFromFrame = false;  ///< `startFr` is added to the present frame
};

// Continues by offset instead of at a fixed frame: `ahead(12, 1)` turns frame 7 into 8.
constexpr Entry ahead(int lastFrame, int frames) {
    return {lastFrame, frames, kCut, true};
}

constexpr Entry kWalkToStop[] = {{2, 3},   {3, 4},        {4, 6},        {5, 9},        {6, 17, 150}, {9, 16, 70},
                                 {13, 16}, {15, 21, 140}, {17, 23, 150}, {22, 19, 150}, {kLast, 1}};

constexpr Entry kRunToStop[] = {{1, 1},   {3, 3},   {4, 4},   {5, 5},        {6, 8},        {7, 9},          {9, 10},
                                {13, 12}, {15, 14}, {16, 15}, {18, 16, 100}, {19, 17, 100}, {kLast, 22, 150}};

// Frame 2 enters the run at 2 + 1 = 3, frame 6 at 6 and frame 9 at 8; past 16, it enters at 20
// over 150 ms.
constexpr Entry kStopToRun[] = {ahead(3, 1), ahead(8, 0), {9, 8},   {11, 17},
                                {12, 16},    {15, 17},    {16, 19}, {kLast, 20, 150}};

constexpr Entry kRunToJump[] = {ahead(12, 1), {19, 7}, {20, 1, 60}, {21, 1, 80}, {22, 1, 60}, {kLast, 1}};

constexpr Entry kGrannyRunToJump[] = {{1, 1},      {2, 3},       {4, 4},       {5, 5, 60},   {7, 4},
                                      {9, 5, 120}, {17, 6, 120}, {21, 5, 120}, {23, 4, 120}, {kLast, 2}};

struct EntryTable {
    std::string_view fromGlobId;
    std::span<const Entry> entries;
};

/// In the order of `Handover`.
constexpr EntryTable kTables[] = {{"walk", kWalkToStop},
                                  {"run", kRunToStop},
                                  {"stopRun", kStopToRun},
                                  {"run", kRunToJump},
                                  {"run", kGrannyRunToJump}};

}  // namespace

// The handover's value is the index into `kTables`, so a new one needs its row at the same place.
// If the tables do not apply, only `startFr` is set, to 1 unless the caller gave one, and the
// request's transition stays as it was.
void setEntry(AnimParams& request, std::optional<int> startFr, const Posture& posture, Handover handover) {
    const EntryTable& table = kTables[static_cast<int>(handover)];
    if (startFr || !posture.curAnim || posture.curAnim->globId != table.fromGlobId) {
        request.startFr = startFr.value_or(1);
        return;
    }
    const int frame = posture.curAnim->frame;
    // Finds the first row whose `lastFrame` is not below the frame, so rows must ascend. The
    // closing `kLast` row guarantees a match. Walking to a stop, frame 8 finds the row ending at
    // 9: start at 16, over 70 ms.
    const Entry& entry = *std::ranges::lower_bound(table.entries, frame, {}, &Entry::lastFrame);
    request.startFr = entry.startFr + (entry.countsFromFrame ? frame : 0);
    request.skipTransition = entry.transitionMs == kCut;
    request.transDur = entry.transitionMs;
}

}  // namespace romp
