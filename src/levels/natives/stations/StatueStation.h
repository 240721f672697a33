#pragma once

#include <deque>

#include "graphics/Highlight.h"
#include "levelkits/walking/ItemOffer.h"
#include "levels/natives/stations/Station.h"
#include "levels/natives/stations/StatueSparkles.h"
#include "platform/display/Owned.h"
#include "toolkit/controls/Drag.h"

namespace romp::natives {

/// Where a piece of the statue lies at first, and where it belongs, in the statue's own coordinates: the region in
/// which a drop snaps it into its place.
struct PieceRow {
    std::string_view id;
    Point start;
    double rotation;
    Point place;
    double x1, x2, y1, y2;
};

/// Where the pirates stood as the statue opened, in the action layer, and a place for the granny beside the girl.
struct StatueScene {
    Point girl;
    Point dufus;
    Point granny;
};

/// A statue's outline, and its seven pieces scattered in front of the pirates. Put together, the statue takes the
/// stone gem from the dufus, and opens its jaws on the yellow gem; then the natives sound their alarm.
class StatueStation : public Station {
public:
    static constexpr double kCenterX = 5000;

    /// The stone gem is the one that the dig station's chest gave up.
    StatueStation(Jungle& jungle, Ref<Group> stoneGem, Callback onAlarm);

    bool isCompleted() const override { return state_ == State::Completed; }
    bool isWaiting() const override { return state_ == State::Init; }
    double girlInset() const override { return 550; }
    std::optional<double> dufusInset() const override { return 180; }

    void init() override;
    void startHighlight(HighlightReason reason) override;
    void stopHighlight() override;
    void checkFrame(int frameCount) override;

    /// In the statue's mouth.
    const Ref<DisplayObject>& gem() const { return gem_; }
    /// Once it has opened.
    const std::optional<StatueScene>& scene() const { return scene_; }

private:
    enum class State { None, Init, PositionCharacters, ActivateStatue, Completed };

    struct Piece {
        const PieceRow& row;
        Ref<DisplayObject> obj;
        Ref<Drag> drag;
        bool isTouched = false;
        bool isPlaced = false;
    };

    /// At `place` when given, else where it stood before.
    void startHighlight(HighlightReason reason, std::optional<Point> place);
    void createScenery();
    void createBox();
    void createPiece(const PieceRow& row);
    void onPieceReleased(Piece& piece);
    void place(Piece& piece);
    void restack();
    void reactToPlacement();
    void onPuzzleTap();
    void positionCharacters();
    /// In a test build, at once and without the walk.
    void placeCharacters();
    void offerStone();
    void acceptStone();
    void openStatue();
    void complete();

    Callback onAlarm_;
    Ref<Group> stoneGem_;
    Owned<Group> statue_;
    Owned<Group> box_;
    Ref<DisplayObject> floor_;
    Ref<DisplayObject> shadow_;
    std::optional<Shadow> stoneShadow_;
    Ref<DisplayObject> feetEdge_;
    Ref<DisplayObject> jawTop_;
    Ref<DisplayObject> jawBot_;
    Ref<DisplayObject> gem_;
    std::deque<Piece> pieces_;
    std::optional<StatueSparkles> sparkles_;
    Highlight highlight_;
    ItemOffer offer_;
    Timer steps_;
    std::optional<StatueScene> scene_;
    State state_ = State::None;
    int placedCount_ = 0;
    bool hasPointed_ = false;
};

}  // namespace romp::natives
