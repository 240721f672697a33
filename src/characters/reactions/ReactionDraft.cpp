/*
 * Merges reaction files in layers and expands the result into a `Reaction`. Each `overlay` lays a
 * file over what earlier ones left, replacing whole channels; `expand` then fills the records of a
 * part channel by channel, computing the keyed frames that lie between two poses.
 */
#include "characters/reactions/ReactionDraft.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace romp {
namespace {

constexpr double kFullTurnDegrees = 360;
/// Values between two poses are rounded to hundredths: finer than the eye sees, and short to print.
constexpr double kStepsPerUnit = 100;

/// An angle stays in the turn of the earlier pose until the later one is reached: 350 to 10 passes 360, not 0.
double valueBetween(const KeyPose& from, const KeyPose& to, int frame, bool isAngle) {
    // `remainder` picks the shorter way round: from 10 to 350 the change is -20, not 340, so
    // halfway the value is 0.
    const double change = isAngle ? std::remainder(to.value - from.value, kFullTurnDegrees) : to.value - from.value;
    const double value = from.value + change * (frame - from.frame) / (to.frame - from.frame);
    return std::round(value * kStepsPerUnit) / kStepsPerUnit;
}

void expandChannel(const ChannelKeys& keys, std::vector<FrameRecord>& records) {
    // Grows but never shrinks, since the channels of a part share the records. `keyedFrames` must
    // not be empty.
    records.resize(std::max(records.size(), static_cast<std::size_t>(keys.keyedFrames.back())));
    const bool isAngle = keys.channel == &FrameRecord::rot;
    auto next = keys.poses.begin();
    for (int frame : keys.keyedFrames) {
        // `next` only moves forward, so frames and poses must both ascend, and the poses must
        // reach from the first keyed frame to the last; else `next` or `next - 1` would lie
        // outside them.
        while (next->frame < frame)
            ++next;
        records[static_cast<std::size_t>(frame - 1)].*keys.channel =
            next->frame == frame ? next->value : valueBetween(*(next - 1), *next, frame, isAngle);
    }
}

}  // namespace

void ReactionDraft::overlay(const ReactionFile& file) {
    // The flags go over as a block, but the three members below are taken from the file only if it
    // sets them.
    ReactionProperties merged = file.hasFlags ? file.properties : properties_;
    merged.globId = (file.properties.globId.empty() ? properties_ : file.properties).globId;
    merged.events = (file.properties.events.empty() ? properties_ : file.properties).events;
    merged.onCompleteDef = (file.properties.onCompleteDef ? file.properties : properties_).onCompleteDef;
    properties_ = std::move(merged);

    for (const ChannelKeys& keys : file.channels) {
        std::erase_if(channels_,
                      [&keys](const ChannelKeys& old) { return old.part == keys.part && old.channel == keys.channel; });
        channels_.push_back(keys);
    }
}

std::optional<BodyPart> ReactionDraft::missingPart() const {
    for (BodyPart part : {BodyPart::BodyGr, BodyPart::HeadGr}) {
        if (std::ranges::find(channels_, part, &ChannelKeys::part) == channels_.end()) return part;
    }
    return std::nullopt;
}

Reaction ReactionDraft::expand() const {
    Reaction::Tracks tracks;
    for (BodyPart part : kBodyParts) {
        std::vector<FrameRecord> records;
        for (const ChannelKeys& keys : channels_) {
            if (keys.part == part) expandChannel(keys, records);
        }
        tracks[static_cast<std::size_t>(part)] = PartTrack(std::move(records));
    }
    // Copies the properties, so the draft can take further overlays and be expanded again.
    return Reaction(properties_, std::move(tracks));
}

}  // namespace romp
