#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

/// The sixteen parts of a posture that a reaction can move, in the order they are posed. Limb 1 is the right one.
enum class BodyPart {
    Char,
    BodyGr,
    HeadNeckGr,
    HeadGr,
    Arm1Whole,
    Arm1BotGr,
    Arm1HandGr,
    Arm2Whole,
    Arm2BotGr,
    Arm2HandGr,
    Leg1Whole,
    Leg1BotGr,
    Leg1Foot,
    Leg2Whole,
    Leg2BotGr,
    Leg2Foot,
};

inline constexpr std::size_t kBodyPartCount = 16;

/// Every part, in posing order.
inline constexpr std::array<BodyPart, kBodyPartCount> kBodyParts = [] {
    std::array<BodyPart, kBodyPartCount> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = static_cast<BodyPart>(i);
    return parts;
}();

/// The part's name in reaction files: "bodyGr", "arms[1].whole" ...
std::string_view bodyPartName(BodyPart part);

/// The pose of one part on one frame. A channel without a value leaves the part as it is.
struct FrameRecord {
    std::optional<double> x{};    ///< before the posture's `absc`
    std::optional<double> y{};    ///< before the posture's `graphicsSc`; positive is down
    std::optional<double> rot{};  ///< degrees clockwise; may lie outside -180..180, since limits act before wrapping

    bool empty() const { return !x && !y && !rot; }
    bool operator==(const FrameRecord&) const = default;
};

/// The records of one part by frame, counted from 1. Frames may be without a record.
class PartTrack {
public:
    PartTrack() = default;
    /// `records[0]` belongs to frame 1; an empty record stands for an unkeyed frame.
    explicit PartTrack(std::vector<FrameRecord> records);

    /// The record of exactly this frame, or null. Any frame number may be asked for.
    const FrameRecord* at(int frame) const;
    /// The record of this frame, else that of the nearest earlier frame which has one, else null.
    const FrameRecord* findPrevAvailableFrame(int frame) const;
    /// The largest keyed frame; 0 for a part that the reaction does not move.
    int lastFrame() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }

private:
    std::vector<FrameRecord> records_;
};

/// Something that the animation player does when a reaction reaches a frame.
struct ReactionEvent {
    enum class Action {
        NoteFartTime,  ///< sets the player's `lastFartTime` to now
    };

    int frame = 1;
    Action action = Action::NoteFartTime;
};

/// How a reaction starts and what may interrupt it.
struct ReactionProperties {
    bool soft = false;            ///< any later request may replace it
    bool skipTransition = false;  ///< starts on its first frame without a tween into it
    bool stopsAll = false;        ///< replaces whatever runs, soft or not
    bool useXPos = false;         ///< the x of the `char` track moves the posture sideways
    bool flexEyes = false;        ///< carried onto the running animation for callers
    bool skipArmsY = false;       ///< the shoulders stay at rest, whatever y the arms' tracks hold
    std::string globId{};         ///< the action's family ("walk", "jump" ...); empty when it has none
    std::vector<ReactionEvent> events{};
    std::optional<ReactionEvent::Action> onCompleteDef{};  ///< after every pass, ahead of the request's callbacks
};

/// One keyframe animation of a posture, expanded to a record for each keyed frame. It never changes, so all postures
/// that play it share one copy, handed out by `ReactionLibrary`.
class Reaction {
public:
    using Tracks = std::array<PartTrack, kBodyPartCount>;  ///< indexed by `BodyPart`

    /// Without a `char` track the figure rests at x 0, y 0, rot 0 on frame 1; a part of arm 2 without a track takes
    /// that of arm 1. Legs never borrow.
    Reaction(ReactionProperties properties, Tracks tracks);

    const ReactionProperties& properties() const { return properties_; }
    const PartTrack& track(BodyPart part) const { return tracks_[static_cast<std::size_t>(part)]; }

    /// The largest keyed frame of all tracks, at least 1.
    int frames() const;
    /// The same for a posture that never plays one track, as the girl does not play her neck.
    int framesWithout(BodyPart ignored) const;

private:
    ReactionProperties properties_;
    Tracks tracks_;
};

}  // namespace romp
