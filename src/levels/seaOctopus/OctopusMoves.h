#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace romp {
class Files;
}

namespace romp::seaOctopus {

inline constexpr int kLegs = 8;
inline constexpr int kSegments = 9;

/// Where one leg segment stands in the octopus's group, and how far it is turned, in degrees.
struct SegmentPose {
    double x = 0;
    double y = 0;
    double rot = 0;
};
using LegFrame = std::array<SegmentPose, kSegments>;
/// A leg's frames, the first at index 0.
using LegTrack = std::vector<LegFrame>;
using MoveTracks = std::array<LegTrack, kLegs>;

/// The legs' frames of one of the octopus's moves ("neutral", "attack", "gets_hit_1", "gets_hit_2"), read afresh from
/// its file; a leg that the file lacks has no frames. Nothing when the file cannot be read.
std::optional<MoveTracks> loadOctopusMove(const Files& files, std::string_view id);

/// The segments of the eight legs, leg 1 first, each from its root to its tip.
using LegSegments = std::array<std::array<Ref<DisplayObject>, kSegments>, kLegs>;

struct MoveRequest {
    std::string id;
    std::optional<int> startFr;
    std::optional<int> endFr;
    /// Jumps to the first frame instead of turning the legs there over a moment.
    bool skipTransition = false;
    /// Absent: once; below 1: for ever; else so many passes.
    std::optional<int> loops;
};

/// Plays the octopus's leg moves, one frame a display frame, each move entered by a short blend unless it skips it,
/// and the idle sway again after a move that plays once. Each move's file is read once, when the player is made, since
/// a move starts in the middle of play (a hit, the sway after it) where reading and parsing it would hold up a frame.
class OctopusMoves {
public:
    enum class State { StartTrans, WaitForTrans, EndTrans, Run };
    struct Running {
        std::string id;
        /// Shared with every other play of the same move.
        std::shared_ptr<const MoveTracks> legs;
        int startFr = 1;
        int endFr = 1;
        bool skipTransition = false;
        double transDur = 150;
        std::optional<int> loops;
        int playedTimes = 1;
        int frame = 0;
        State state = State::StartTrans;
    };

    OctopusMoves(const Files& files, const LegSegments& segments);

    /// Replaces the move that runs; nothing happens without an id or a readable file.
    void play(MoveRequest request);
    /// The idle sway, for ever.
    void playNeutral(bool skipTransition = false) {
        play({.id = "neutral", .skipTransition = skipTransition, .loops = -1});
    }
    /// One display frame, while the octopus is on stage; `active` says whether it still is afterwards.
    void drawFrame(bool active);
    /// Null once a move that plays once has ended, until the next.
    const Running* running() const { return running_.get(); }

private:
    void advance(Running& move);
    void endPass(Running& move);
    /// A segment on its way to its pose in a blend.
    struct Blended {
        Ref<DisplayObject> part;
        SegmentPose from;
        SegmentPose to;
    };
    void pose(const Running& move, bool blend);
    /// Turns and moves every segment from where it stands to its pose, straight, over that time.
    void startBlend(std::vector<Blended> parts, double ms);
    /// The frames of a move, read the first time it is asked for; null when it has no readable file.
    std::shared_ptr<const MoveTracks> tracksOf(const std::string& id);

    const Files& files_;
    std::map<std::string, std::shared_ptr<const MoveTracks>, std::less<>> library_;
    const LegSegments& segments_;
    std::shared_ptr<Running> running_;
    bool active_ = false;
};

}  // namespace romp::seaOctopus
