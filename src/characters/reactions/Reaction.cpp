/*
 * Holds a reaction's keyframes as one track per body part and finds the record that applies on a
 * given frame. Trimming and filling in happen on construction, so lookups and frame counts can
 * rely on a track ending with a keyed frame.
 */
#include "characters/reactions/Reaction.h"

#include <algorithm>
#include <utility>

namespace romp {
namespace {

constexpr std::array<std::string_view, kBodyPartCount> kPartNames = {
    "char",           "bodyGr",        "headNeckGr",    "headGr",         "arms[1].whole", "arms[1].botGr",
    "arms[1].handGr", "arms[2].whole", "arms[2].botGr", "arms[2].handGr", "legs[1].whole", "legs[1].botGr",
    "legs[1].foot",   "legs[2].whole", "legs[2].botGr", "legs[2].foot",
};

/// Each part of arm 2 and the part of arm 1 that stands in for it.
constexpr std::pair<BodyPart, BodyPart> kBorrowedTracks[] = {
    {BodyPart::Arm2Whole, BodyPart::Arm1Whole},
    {BodyPart::Arm2BotGr, BodyPart::Arm1BotGr},
    {BodyPart::Arm2HandGr, BodyPart::Arm1HandGr},
};

constexpr std::size_t indexOf(BodyPart part) {
    return static_cast<std::size_t>(part);
}

}  // namespace

std::string_view bodyPartName(BodyPart part) {
    return kPartNames[indexOf(part)];
}

PartTrack::PartTrack(std::vector<FrameRecord> records) : records_(std::move(records)) {
    // With the empty records gone from the end, the size is the last keyed frame, which is what
    // `lastFrame` returns.
    while (!records_.empty() && records_.back().empty())
        records_.pop_back();
}

const FrameRecord* PartTrack::at(int frame) const {
    if (frame < 1 || frame > lastFrame()) return nullptr;
    const FrameRecord& record = records_[static_cast<std::size_t>(frame - 1)];
    return record.empty() ? nullptr : &record;
}

const FrameRecord* PartTrack::findPrevAvailableFrame(int frame) const {
    // Starts no later than the last key: with keys on 1 and 5, frame 12 gives the record of 5 and
    // frame 4 that of 1.
    for (int earlier = std::min(frame, lastFrame()); earlier >= 1; --earlier) {
        if (const FrameRecord* record = at(earlier)) return record;
    }
    return nullptr;
}

Reaction::Reaction(ReactionProperties properties, Tracks tracks)
    : properties_(std::move(properties)), tracks_(std::move(tracks)) {
    if (track(BodyPart::Char).empty()) {
        // The zeros are values, not empty channels, so the record isn't trimmed and `frames` can't
        // fall below 1.
        tracks_[indexOf(BodyPart::Char)] = PartTrack({FrameRecord{.x = 0, .y = 0, .rot = 0}});
    }
    for (const auto& [borrower, lender] : kBorrowedTracks) {
        // The loan is whole or not at all: a track with a single key of its own takes nothing from
        // arm 1.
        if (track(borrower).empty()) tracks_[indexOf(borrower)] = track(lender);
    }
}

int Reaction::frames() const {
    return std::ranges::max_element(tracks_, {}, &PartTrack::lastFrame)->lastFrame();
}

int Reaction::framesWithout(BodyPart ignored) const {
    int last = 1;
    for (BodyPart part : kBodyParts) {
        if (part != ignored) last = std::max(last, track(part).lastFrame());
    }
    return last;
}

}  // namespace romp
