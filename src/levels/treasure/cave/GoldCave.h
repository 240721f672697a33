#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "game/View.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
class Curtain;
class Emitter;
class Sheet;
class Sprite;
class SwipeListener;
}  // namespace romp

namespace romp::treasure {

/// The level's second part, behind the risen door: a wide cavern of gold in four layers that the player pans by
/// holding a swipe. Every tap on a pile bursts coins out of it and, while the pool kept for the finale lasts, pays
/// some of them. A crowd of pirates at the back cheers. It has no end: the player leaves by the back button.
class GoldCave {
public:
    /// One coin at least, and at most this, a tap.
    static constexpr int kLeastPayout = 80;
    static constexpr int kMostPayout = 200;
    /// A tap is heard only when more than this has passed since the last one that was.
    static constexpr double kBetweenTapsMs = 500;

    /// Builds the cave into the level's group behind the closed curtain, and opens the curtain.
    GoldCave(LevelContext& level, Curtain& curtain);
    ~GoldCave();

private:
    enum class CoinScale { Big, Med, Small };
    struct Pile {
        Ref<DisplayObject> area;
        int layer = 1;
        Point helpOffset;
    };

    View::Layer& layer(int index) const { return view_.layer(index); }
    void buildFront();
    void buildMiddle();
    void buildFar();
    void buildBack();
    Ref<Group> buildPictures(int index, Point at, double scale, const char* left, Size leftSize, Point leftCorner,
                             Point leftAt, const char* right, Size rightSize, Point rightCorner, Point rightAt);
    void addGlowingCoins(int index, Point at);
    Ref<Emitter> addEmitter(int index, const char* file, Point at);
    void addArea(int index, Point at, Point corner, std::vector<double> vertices, bool isPile,
                 std::optional<Point> helpOffset = {});

    void onOpened();
    void onPanSwipe(int changeType, int stepX);
    void onFrame();
    void startSwipeHint();
    void startGoldHint();
    Point goldHintPosition() const;
    bool onGoldTap(const Pile& pile, Point at);
    void payOutGold();

    LevelContext& level_;
    Curtain& curtain_;
    Owned<Group> root_;
    View view_;
    std::array<CoinScale, 4> coinScales_{CoinScale::Big, CoinScale::Med, CoinScale::Med, CoinScale::Small};
    std::optional<double> tallScreenScale_;
    std::unique_ptr<Sheet> cheerSheet_;
    Ref<Sprite> crowd_;
    Ref<Emitter> splash_;
    Ref<DisplayObject> swipeArea_;
    Ref<SwipeListener> swipe_;
    Ref<CameraFocus> aim_;
    std::vector<std::unique_ptr<Pile>> piles_;
    std::vector<const Pile*> hintPiles_;
    SoundsTable sounds_;
    RandomTable<> randTableCheers_;
    Hint hint_;
    Subscription frames_;
    Cue fade_;

    int coinsLeft_;
    double lastPayTime_ = -10000;
    int splashFrames_ = 0;
    double viewX_;
    double panStartX_;
    double panSpeed_ = 0;
    int dir_ = 1;
    bool isActive_ = false;
    bool isTouched_ = false;
    bool swipeHintOn_ = false;
    bool swipeHintShown_ = false;
    bool goldHintOn_ = false;
    bool goldTapped_ = false;
};

}  // namespace romp::treasure
