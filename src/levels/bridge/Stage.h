#pragma once

#include <vector>

#include "characters/characterTypes.h"
#include "game/LevelContext.h"
#include "game/View.h"
#include "platform/display/Owned.h"
#include "platform/particles/Emitter.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::bridge {

/// The camera's layers, from front to back.
enum class Layer { Action = 1, Clouds, BackRocks, Sky };

/// The far rock's places, in the action layer.
struct EndRock {
    Ref<Group> group;
    Point rockPoint;  ///< where those who have crossed gather
    Point landPoint1;
    Point landPoint2;  ///< where the last pirate comes down, lower, beside the others
    double leftX = 0;
    double rightX = 0;
};

/// Everything that the level shows but that does not act: the entrance, the chasm in four layers with the bridge, the
/// cliffs, the far rock and the gem, the pouches on the bridge, and the clouds of a flight. The level owns it, and all
/// its other parts share it.
class Stage {
public:
    explicit Stage(LevelContext& context);

    LevelContext& level;
    Runtime& runtime;
    const Screen& screen;
    const Sheet birdSheet;
    const Sheet bridgeSheet;
    const Sheet ropesSheet;
    const Sheet rocksSheet;
    SoundsTable sounds;

    /// The volcano's entrance, on the screen without the camera.
    Owned<Group> entrance;
    Ref<Group> charactersFarBack;
    double entranceNormalY = 0;
    double entranceZoomY = 0;

    View view;
    // In the action layer, from back to front.
    const Ref<Group> backGr;
    const Ref<Group> midGr;
    const Ref<Group> frontGr;
    Ref<DisplayObject> bridge;
    EndRock endRock;
    Ref<Group> gemGr;
    Ref<DisplayObject> gemHalf;
    Ref<DisplayObject> gemGreen;

    /// Shown only at the entrance, and only on the bridge.
    std::vector<Ref<DisplayObject>> entranceObjects;
    std::vector<Ref<DisplayObject>> bridgeObjects;
    /// The pouches, each with the pirate whose crossing shows it.
    std::vector<std::pair<Ref<DisplayObject>, CharacterType>> pouches;

    double maxXInFinalRock = 0;
    static constexpr double maxYInFinalRock = -200;

    Group& layer(Layer index) const { return view.layer(static_cast<int>(index)); }
    void setEntranceVisible(bool visible);
    /// Shows the bridge with the pouches of this pirate only.
    void setBridgeVisible(bool visible, std::optional<CharacterType> crossing = {});

    /// The camera holds the far rock out of sight until the last crossing.
    void setCameraBounds(bool lastCrossing);
    void cameraToStart(bool snap);

    /// Once a tick during a flight: clouds drift by over the open chasm, and fade as the far rock draws near.
    void applyCloudsRule(double pirateX);
    void removeClouds(bool fading);

private:
    void createEntrance();
    void buildBridge();
    void createPouches(Group& planks, Group& ropes, const std::vector<Ref<DisplayObject>>& planksPieces,
                       const std::vector<Ref<DisplayObject>>& ropePieces);
    void createCliffs();
    void createBackRocks();
    void createSky();
    /// A bag on its rope; the rope stays behind when the bag is touched.
    struct HangingPouch {
        Ref<Group> group;
        Callback dropRope;
    };
    HangingPouch createHangingPouch();

    Owned<Emitter> clouds_;
    bool cloudsFading_ = false;
};

}  // namespace romp::bridge
