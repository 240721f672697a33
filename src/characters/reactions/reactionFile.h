#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/reactions/Reaction.h"
#include "characters/reactions/ReactionLibrary.h"

namespace romp {

/// One of the three values of a `FrameRecord`.
using PoseChannel = std::optional<double> FrameRecord::*;

struct NamedPoseChannel {
    std::string_view name;
    PoseChannel channel;
};

inline constexpr NamedPoseChannel kPoseChannels[] = {
    {"x", &FrameRecord::x}, {"y", &FrameRecord::y}, {"rot", &FrameRecord::rot}};

struct KeyPose {
    int frame = 1;
    double value = 0;
};

/// One channel of one part as a file gives it. Both lists rise, begin at frame 1 and end on the same frame, and every
/// pose stands on a keyed frame.
struct ChannelKeys {
    BodyPart part = BodyPart::Char;
    PoseChannel channel = &FrameRecord::rot;
    std::vector<int> keyedFrames{};
    std::vector<KeyPose> poses{};
};

/// What one reaction file says, checked but not yet joined with the file it derives from.
struct ReactionFile {
    std::string base{};  ///< the id after `from`, or empty
    int baseLine = 0;
    int lastLine = 1;
    bool hasFlags = false;  ///< whether there is a `properties` line
    ReactionProperties properties{};
    std::vector<ChannelKeys> channels{};
};

/// Fills `file` from the text of a reaction file, or answers its first fault. `path` only labels the error.
std::optional<ReactionError> parseReactionFile(const std::string& path, std::string_view text, ReactionFile& file);

/// Whether the word can be an id: letters, digits and underscores only, so that it cannot name another folder.
bool isPlainName(std::string_view word);

}  // namespace romp
