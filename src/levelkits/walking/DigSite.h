#pragma once

#include "characters/actions/dig.h"
#include "game/kit/DigHole.h"
#include "levelkits/walking/Chest.h"
#include "platform/display/Owned.h"

namespace romp {

/// A mark on the ground, under which the dufus digs up a chest in four digs while the leader looks on.
class DigSite {
public:
    static constexpr double kLeaderOffset = 460;
    static constexpr double kDufusOffset = 440;
    static constexpr double kChestDepth = 315;

    struct Params {
        std::string_view name;
        Point mark;
        double hitAreaOffsetX = 0;
        double leaderOffset = kLeaderOffset;  ///< to the right of the mark
        double dufusAccuracy = 40;
        double rampTopY = 400;  ///< where the dufus passes behind the hole
        double digY = 420;      ///< where he stands to dig
        bool leaderPointsFirst = false;
        /// Multiplies the hole's pictures, drawn in the beach's colours, to match other ground.
        Color groundTint;
        /// The picture of each lump thrown out of the hole, in its own colours: a tinted grain of sand would sink into
        /// darker ground.
        std::string grain = kSandGrain;
        double chestScale = Chest::kScale;
        /// How far below the mark the buried chest lies: deep enough to rise out of the fourth hole alone, or shallow
        /// enough to show through the first.
        double chestDepth = kChestDepth;
        /// The mark goes as the first hole opens, or stays under the holes.
        bool hidesMark = true;
        /// The end of the dufus's run to his spot does not carry him on.
        bool dufusStaysStill = false;
        /// The dufus is pleased with his first dig.
        bool smilesAtFirstDig = true;
        /// The leader stops to cheer the rising chest even when he is walking off.
        bool leaderCheersOnTheWay = false;

        Callback onTap;
        Callback onDigStart;
        /// The site waits for a tap again: after a dig, finished or broken off, or once the chest has come to rest.
        Callback onReady;
        /// After each dig, finished or broken off, the last one too.
        Callback onDigEnd;
        /// In place of the leader's smile at the third dig.
        Callback onThirdDig;
        /// The dufus stands at his spot, ready to dig.
        Callback onDufusInPlace;
        /// The last dig has reached the chest, which is about to rise.
        Callback onChestReached;
        /// In place of the cheers of the two as the chest rises, the leader's at once and the dufus's at the top.
        Callback onChestRises;
    };

    DigSite(StationStage& stage, Params params);

    Point mark() const { return params_.mark; }
    double leaderSpot() const { return mark().x + params_.leaderOffset; }
    double dufusSpot() const { return mark().x - kDufusOffset; }
    Chest& chest() { return chest_; }
    const Chest& chest() const { return chest_; }
    bool isUntouched() const { return digCount_ == 0 && !dig_; }
    bool isDigging() const { return dig_ != nullptr; }
    bool isChestOut() const { return digCount_ == DigHole::kDeepest; }

    /// From now on, until the chest is out, taps on the mark are told.
    void listen();
    /// Sends the two to their spots; the dig starts when both are there.
    void orderDig();
    /// Once a frame.
    void checkFrame();

private:
    void sendDufus(bool mayCorrect);
    void onArrival(bool& positionedForDig);
    void digging();
    void deepen();
    void endDig();
    void showChest();
    void leadDufusRoundHole();
    void placeInFrontOfDufus(DisplayObject& obj) const;

    StationStage& stage_;
    Walker& leader_;
    Walker& dufus_;
    const Params params_;
    Owned<DisplayObject> cross_;
    Owned<DisplayObject> hitArea_;
    DigHole hole_;
    Chest chest_;
    Ref<Animation> dig_;
    int digCount_ = 0;
    bool isLeaderPositioned_ = false;
    bool isDufusPositioned_ = false;
};

}  // namespace romp
