/*
 * Builds the JSON from the inside out: the frames of a channel, then the channels of a part, then
 * the parts. Each level is a string of joined members that gets its braces only when it is not
 * empty, so parts and channels without values are left out, while "tracks" itself is always
 * written.
 */
#include "characters/reactions/reactionJson.h"

#include <array>
#include <charconv>

#include "characters/reactions/Reaction.h"
#include "characters/reactions/reactionFile.h"

namespace romp {
namespace {

/// The shortest text that reads back as the same number, in any locale.
std::string numberText(double value) {
    // The longest shortest form of a double has 24 characters, so the conversion cannot run out of
    // room.
    std::array<char, 32> text{};
    // Adding 0.0 turns -0.0 into 0.0, which would otherwise be written as "-0".
    const double withoutNegativeZero = value + 0.0;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), withoutNegativeZero).ptr};
}

// Nothing is escaped: `value` must already be JSON, and `name` must need no escapes.
void addMember(std::string& members, std::string_view name, const std::string& value) {
    if (!members.empty()) members += ", ";
    members.append("\"").append(name).append("\": ").append(value);
}

void addObjectUnlessEmpty(std::string& members, std::string_view name, const std::string& innerMembers) {
    if (!innerMembers.empty()) addMember(members, name, "{" + innerMembers + "}");
}

std::string channelMembers(const PartTrack& track, PoseChannel channel) {
    std::string members;
    for (int frame = 1; frame <= track.lastFrame(); ++frame) {
        const FrameRecord* record = track.at(frame);
        // Tests whether the channel has a value, not what it is, so a 0 is written too.
        if (record && record->*channel) addMember(members, std::to_string(frame), numberText(*(record->*channel)));
    }
    return members;
}

}  // namespace

std::string reactionJson(const Reaction& reaction) {
    std::string tracks;
    for (BodyPart part : kBodyParts) {
        std::string channels;
        for (const auto& [name, channel] : kPoseChannels) {
            addObjectUnlessEmpty(channels, name, channelMembers(reaction.track(part), channel));
        }
        addObjectUnlessEmpty(tracks, bodyPartName(part), channels);
    }
    return "{\"frames\": " + std::to_string(reaction.frames()) + ", \"tracks\": {" + tracks + "}}";
}

}  // namespace romp
