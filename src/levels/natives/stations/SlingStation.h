#pragma once

#include <deque>
#include <span>

#include "graphics/Highlight.h"
#include "levels/natives/stations/Shooting.h"
#include "levels/natives/stations/Station.h"

namespace romp::natives {

/// How a native waits at his station.
enum class Pose { Sit, StandFront, Walk };

/// One of a station's natives. Positions count from the station's centre.
struct Guard {
    std::string_view id;
    Point at;
    Pose pose = Pose::StandFront;
    /// A coconut can knock him out.
    bool isTarget = true;
    /// Whether he looks the pirates' way counts, and is followed as he walks.
    bool watches = false;
    bool alwaysAware = false;
    bool canBeOutOfScreen = false;
    /// Has footsteps of his own.
    bool isSecondNative = false;

    // A walker shuttles between his ends, pausing at each.
    double rightEnd = 0;
    double leftEnd = 0;
    /// The left end counts from the left edge of the station's screen.
    bool isLeftEndFromEdge = true;
    double speed = kWalkSpeedDef;
    double pauseAfterRight = 3000;
    double pauseAfterLeft = 3000;
    Side firstLeg = Side::Right;
};

struct Nut {
    Point at;
    double rotation;
    std::string_view native;  ///< whose head it is meant for
};

/// A palm of the station's scenery, behind the pirates.
struct Palm {
    Point at;
    double scale = 1;
    double trunkScale = 1;  ///< negative for a mirrored one
    Point crown;
    bool hasTapArea = false;
    double tapExtraWidth = 0;
};

/// A rock or a plant, standing on its y.
struct Decor {
    enum class Sheet { Plants, Natives };

    Sheet sheet;
    std::string_view frame;
    Point at;
    double scale = 1;
    double rotation = 0;
    bool hasShadow = false;
};

/// What makes one slingshot station differ from another.
struct SlingRow {
    int id;
    double centerX;
    std::span<const Guard> guards;
    /// In the order in which they join an attack; the last one's attack ends the catch.
    std::span<const std::string_view> attackOrder;
    std::span<const Nut> coconuts;
    std::span<const Palm> palms;
    std::span<const Decor> backDecor;
    std::span<const Decor> frontDecor;
    double catchLine;
    double slingSpot;
    double girlAccuracy = 60;
    std::optional<double> fadeOutDelay;
    /// That of a side native's knock-out; either when absent.
    std::optional<int> sideHitType;
    /// The slingshot is put away at a catch, and the coconuts come back to their crowns.
    bool endsSlingAtCatch = false;
    bool resetsCoconuts = false;
    /// At the first station the hints come sooner.
    bool isFirst = false;
};

/// The rows of the five slingshot stations, in the order in which the girl comes to them.
std::span<const SlingRow> slingRows();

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
    std::deque<Member> members_;
    std::deque<Coconut> coconuts_;
    std::deque<Highlight> highlights_;
    Owned<DisplayObject> tapArea_;
    std::vector<Owned<Group>> scenery_;
    State state_ = State::None;
};

}  // namespace romp::natives
