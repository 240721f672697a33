#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "characters/Character.h"
#include "characters/characterTypes.h"
#include "platform/display/Geometry.h"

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
    /// Drawn in front of the station's coconut, not behind it.
    bool isInFrontOfCoconut = false;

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

/// Which of the natives' shadows a station lays back as it starts again, in case a knock-out left one squashed.
enum class ShadowReset { None, Shown, All };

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
    ShadowReset shadowReset = ShadowReset::None;
    /// At the first station the hints come sooner.
    bool isFirst = false;
};

/// The rows of the five slingshot stations, in the order in which the girl comes to them.
std::span<const SlingRow> slingRows();

}  // namespace romp::natives
