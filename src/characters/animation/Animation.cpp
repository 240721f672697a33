/*
 * Holds the parts of an animation that need no player: joining callbacks, describing sets of
 * frames, storing events by frame and reading the family. Frame sets are spread into single frames
 * when an event is added, except for `all`, which has a list of its own. The player then asks for
 * the events due on the present frame.
 */
#include "characters/animation/Animation.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace romp {

PostureCallback::PostureCallback(Callback callback) {
    // An empty callback stays empty here. Wrapped, it would test as set and be called.
    if (callback) function_ = [callback = std::move(callback)](Posture&) { callback(); };
}

PostureCallback getUpdatedFunction(PostureCallback existing, PostureCallback more, bool first) {
    if (!more) return existing;
    if (!existing) return more;
    if (first) std::swap(existing, more);
    return [existing = std::move(existing), more = std::move(more)](Posture& posture) {
        existing(posture);
        more(posture);
    };
}

Frames Frames::range(int from, int to) {
    Frames frames;
    for (int frame = std::min(from, to); frame <= std::max(from, to); ++frame) {
        frames.listed.push_back(frame);
    }
    return frames;
}

Frames Frames::every(int step) {
    Frames frames;
    // A step of 0 would divide by zero when the event is added.
    frames.step = std::max(step, 1);
    return frames;
}

Frames Frames::all() {
    Frames frames;
    frames.isAll = true;
    return frames;
}

void Animation::addCustomEvent(const Frames& frames, const PostureCallback& action) {
    if (frames.isAll) everyFrameEvents_.push_back(action);
    for (const int listed : frames.listed) {
        customEvents_.emplace(listed, action);
    }
    if (!frames.step) return;
    // Uses `endFr` as it is now; a later change is not followed. With step 4 and end 10 the frames
    // are 4, 8 and 10.
    for (int candidate = 1; candidate <= endFr; ++candidate) {
        if (candidate % *frames.step == 0 || candidate == endFr) customEvents_.emplace(candidate, action);
    }
}

// Returns copies, so an event may add others or replace the animation while the list is being run.
std::vector<PostureCallback> Animation::dueEvents() const {
    std::vector<PostureCallback> due;
    for (auto [event, end] = customEvents_.equal_range(frame); event != end; ++event) {
        due.push_back(event->second);
    }
    due.insert(due.end(), everyFrameEvents_.begin(), everyFrameEvents_.end());
    return due;
}

Move moveOf(const Animation* anim) {
    if (!anim) return Move::None;
    static constexpr std::pair<std::string_view, Move> kFamilies[] = {
        {"walk", Move::Walk},       {"stopWalk", Move::StopWalk}, {"run", Move::Run},
        {"stopRun", Move::StopRun}, {"jump", Move::Jump},         {"trip", Move::Trip},
    };
    const std::string_view family = anim->globId.empty() ? anim->id : anim->globId;
    // The whole name must match: "walk" is found, a longer id that begins with it is `Other`.
    for (const auto& [name, move] : kFamilies)
        if (name == family) return move;
    return Move::Other;
}

}  // namespace romp
