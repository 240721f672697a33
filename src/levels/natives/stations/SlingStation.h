/*
 * Holds one sling puzzle and its state, which goes from None to Init at the first init() and,
 * after a tap, through PositionCharacters to ActivateSling. A walk swipe leads from there back to
 * Init, and knocking out the targets leads to Completed. A catch can break in before completion,
 * and init() ends it. The overridden queries tell the driver of the stations which of these holds.
 */
#pragma once

#include <deque>
#include <span>

#include "graphics/Highlight.h"
#include "levels/natives/stations/Shooting.h"
#include "levels/natives/stations/Station.h"
#include "levels/natives/stations/slingRows.h"
#include "platform/core/Cue.h"

namespace romp::natives {

/// Coconuts in the palms and natives below them: the girl shoots the coconuts down onto the natives' heads before
/// walking on. Walking past the natives while one of them is awake and sees the pirates gets them caught.
class SlingStation : public Station {
public:
    SlingStation(Jungle& jungle, Natives& natives, Shooting& shooting, const SlingRow& row);

    bool isCompleted() const override { return state_ == State::Completed; }
    bool isWaiting() const override { return state_ == State::Init; }
    bool holdsCrew() const override { return state_ == State::NativesCatchPirates; }

    void init() override;
    void startHighlight(HighlightReason reason) override;
    void stopHighlight() override;
    void checkFrame(int frameCount) override;
    void onTouchWalk() override;

private:
    enum class State { None, Init, PositionCharacters, ActivateSling, NativesCatchPirates, Completed };

    // Pairs a guard's fixed data with the shared native whom it describes. Both are references, so
    // neither is owned here.
    struct Member {
        const Guard& guard;
        Native& native;
    };

    void createDecor(Group& parent, std::span<const Decor> decor);
    void createPalm(const Palm& palm);
    void placeGuard(Member& member);

    void onPuzzleTap();
    void positionCharacters();
    void activateSling();
    void onCoconutHit(Coconut& coconut);
    void onCoconutGone(Coconut& coconut);
    void nativeHit(Member& member, Coconut& coconut);
    void nativesCatchPirates();
    void endCatch();
    void complete();

    void nativeWalk(Member& member);
    void updateAwareness(Member& member);
    bool isThreat(const Member& member) const;
    bool isAnyThreat(const Native* except = nullptr) const;
    bool isShotUnderWay() const;
    Member* memberOf(const DisplayObject& postureGroup);
    Coconut& coconutOf(const Native& native);

    Natives& natives_;
    Shooting& shooting_;
    const SlingRow& row_;
    // Deques, because timers and sling callbacks keep references to the elements, and these stay
    // valid when a deque grows at its end.
    std::deque<Member> members_;
    std::deque<Coconut> coconuts_;
    // In the same order as coconuts_, one for each.
    std::deque<Highlight> highlights_;
    Owned<DisplayObject> tapArea_;
    std::vector<Owned<Group>> scenery_;
    // The curtain's hiding, then its showing, which endCatch() puts in its place.
    Cue fade_;
    State state_ = State::None;
};

}  // namespace romp::natives
