/*
 * Turns recorded leg frames into poses for the octopus's segments. A request becomes the running
 * move, which each draw call carries onward. It goes from StartTrans, which launches a blend to
 * its first frame, to WaitForTrans while the tween moves the segments, then through EndTrans to
 * Run, where frames are written directly. Callbacks of earlier blends compare themselves with the
 * running move, so a replaced one cannot disturb its successor.
 */
#include "levels/seaOctopus/OctopusMoves.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/files/Json.h"
#include "platform/time/Tweens.h"
#include "toolkit/common/angles.h"

namespace romp::seaOctopus {
namespace {

constexpr int kMoveSlot = 1;
constexpr int kRotSlot = 2;
constexpr double kBlendMs = 150;

}  // namespace

// A frame is appended even when it holds too few segments, so frame numbers stay aligned; whatever
// it lacks stays 0. Legs past the eighth and segments past the ninth are ignored.
std::optional<MoveTracks> loadOctopusMove(const Files& files, std::string_view id) {
    const std::optional<Json> json = Json::load(files, "code_reactions/oct_" + std::string(id) + ".json");
    if (!json) return std::nullopt;
    MoveTracks tracks;
    const Json::Array& legs = (*json)["legs"].elements();
    for (size_t leg = 0; leg < legs.size() && leg < kLegs; ++leg) {
        for (const Json& frame : legs[leg].elements()) {
            LegFrame& poses = tracks[leg].emplace_back();
            const Json::Array& segments = frame.elements();
            for (size_t segment = 0; segment < segments.size() && segment < kSegments; ++segment) {
                const Json& pose = segments[segment];
                poses[segment] = {pose[0].number().value_or(0), pose[1].number().value_or(0),
                                  pose[2].number().value_or(0)};
            }
        }
    }
    return tracks;
}

OctopusMoves::OctopusMoves(const Files& files, const LegSegments& segments) : files_(files), segments_(segments) {
    for (const char* id : {"neutral", "attack", "gets_hit_1", "gets_hit_2"})
        tracksOf(id);
}

std::shared_ptr<const MoveTracks> OctopusMoves::tracksOf(const std::string& id) {
    if (const auto known = library_.find(id); known != library_.end()) return known->second;
    std::optional<MoveTracks> tracks = loadOctopusMove(files_, id);
    auto shared = tracks ? std::make_shared<const MoveTracks>(std::move(*tracks)) : nullptr;
    // A failed load is stored as null too, so asking for that id again does not reread the file.
    library_.emplace(id, shared);
    return shared;
}

void OctopusMoves::play(MoveRequest request) {
    if (request.id.empty()) return;
    std::shared_ptr<const MoveTracks> tracks = tracksOf(request.id);
    if (!tracks) return;
    auto move = std::make_shared<Running>(Running{.id = request.id, .legs = std::move(tracks)});
    // Frames count from 1. Without a requested end the longest leg decides it: legs of 40 and 60
    // frames run to 60.
    move->startFr = std::max(1, request.startFr.value_or(1));
    if (request.endFr) {
        move->endFr = *request.endFr;
    } else {
        for (const LegTrack& leg : *move->legs)
            move->endFr = std::max(move->endFr, static_cast<int>(leg.size()));
    }
    move->skipTransition = request.skipTransition;
    move->transDur = request.skipTransition ? 1 : kBlendMs;
    move->loops = request.loops;
    move->startFr = std::min(move->startFr, move->endFr);
    running_ = move;
    advance(*move);
}

// While a blend is pending the frame stays at the start. Leaving EndTrans steps back to one before
// it, because the increment below runs in the same call: start 1 becomes 0, then 1.
void OctopusMoves::advance(Running& move) {
    if (move.state == State::StartTrans) move.frame = move.startFr;
    if (move.state == State::EndTrans) {
        move.frame = move.startFr - 1;
        move.state = State::Run;
    }
    if (move.state != State::Run) return;
    if (++move.frame >= move.endFr) endPass(move);
}

// When another pass follows, the start frame replaces the end frame within the same call, so only
// the last pass shows the end: frames 1 to 3 with two loops draw 1, 2, 1, 2, 3.
void OctopusMoves::endPass(Running& move) {
    if (move.loops && (*move.loops < 1 || move.playedTimes < *move.loops)) {
        ++move.playedTimes;
        move.frame = move.startFr - 1;
        advance(move);
        return;
    }
    // Cleared first, since play returns early when the neutral move has no tracks, and the ended
    // move must not stay current.
    running_.reset();
    if (active_) playNeutral();
}

void OctopusMoves::drawFrame(bool active) {
    // Set before advancing, because a move that ends in that call reads it to decide whether the
    // neutral move follows.
    active_ = active;
    // Held here, since a move that ends as it advances is still drawn on its last frame.
    const std::shared_ptr<Running> move = running_;
    if (!move) return;
    advance(*move);
    // A skipped transition draws nothing on this call; the next one passes through EndTrans to Run
    // and writes the first frame directly.
    if (move->state == State::StartTrans && move->skipTransition) {
        move->state = State::EndTrans;
        return;
    }
    if (move->state == State::Run || move->state == State::StartTrans) pose(*move, move->state == State::StartTrans);
    if (move->state == State::StartTrans) move->state = State::WaitForTrans;
}

void OctopusMoves::pose(const Running& move, bool blend) {
    std::vector<Blended> blended;
    for (int leg = 0; leg < kLegs; ++leg) {
        const LegTrack& track = (*move.legs)[leg];
        if (move.frame < 1 || move.frame > static_cast<int>(track.size())) continue;
        const LegFrame& frame = track[move.frame - 1];
        for (int segment = 0; segment < kSegments; ++segment) {
            const Ref<DisplayObject>& part = segments_[leg][segment];
            if (!part) continue;
            SegmentPose target = frame[segment];
            if (target.rot < -180 || target.rot > 180) target.rot = common::neutralizeRotationSimple(target.rot);
            if (!blend) {
                part->rotation = target.rot;
                part->setPosition({target.x, target.y});
                continue;
            }
            // The blend interpolates plain numbers, so the current rotation is first restated
            // relative to the target: 170 to -170 taken as it stands would sweep 340 degrees.
            part->rotation = common::relativeRot(part->rotation, target.rot);
            blended.push_back({part, {}, target});
        }
    }
    if (!blended.empty()) startBlend(std::move(blended), move.transDur);
}

void OctopusMoves::startBlend(std::vector<Blended> parts, double ms) {
    // One tween on the first segment carries all of them, each straight from where it stood as the tween began to its
    // pose, as a tween of its own would take it; the blend is over when the root of leg 1 has turned.
    const Ref<DisplayObject> lead = parts.front().part;
    const bool endsTheBlend = lead == segments_[0][0];
    auto tracks = std::make_shared<std::vector<Blended>>(std::move(parts));
    const SegmentPose& to = tracks->front().to;
    TweenTo params{.x = to.x, .y = to.y, .rotation = to.rot, .time = ms};
    params.onStart = [tracks] {
        for (Blended& track : *tracks)
            track.from = {track.part->x, track.part->y, track.part->rotation};
    };
    params.onUpdate = [tracks](double share) {
        // Starts at 1 because the tween itself moves the lead segment. At the end the pose is
        // assigned outright, leaving no rounding error.
        for (size_t i = 1; i < tracks->size(); ++i) {
            auto& [part, from, to] = (*tracks)[i];
            if (share >= 1) {
                part->x = to.x;
                part->y = to.y;
                part->rotation = to.rot;
            } else {
                part->x = from.x + (to.x - from.x) * share;
                part->y = from.y + (to.y - from.y) * share;
                part->rotation = from.rot + (to.rot - from.rot) * share;
            }
        }
    };
    if (endsTheBlend) {
        // The weak pointer keeps the tween from prolonging a replaced move's life; the comparison
        // stops an old blend from ending a newer move's wait.
        params.onComplete = [this, blended = std::weak_ptr<Running>(running_)] {
            const std::shared_ptr<Running> move = blended.lock();
            if (move && move == running_ && move->state == State::WaitForTrans) move->state = State::EndTrans;
        };
    }
    // It takes the slots that a blend of the lead segment alone would take, and so replaces the blend before.
    lead->transitions.cancel(kMoveSlot);
    lead->transitions.put(kRotSlot, lead->runtime().tweens().to(*lead, std::move(params)));
}

}  // namespace romp::seaOctopus
