/*
 * Builds and runs a four-layer cavern that is panned by held swipes and pays coins for taps on
 * gold. The constructor sets up the view, fills the layers from near to far and opens the curtain;
 * when that is done, onOpened starts the crowd, the swipes and the hints. A swipe only sets a
 * speed and a direction, by which onFrame then moves the view's aim. A tap goes to onGoldTap,
 * which limits the rate, bursts coins and leaves the money to payOutGold. The swipe hint gives way
 * to the gold hint, which is dropped once gold has been tapped.
 */
#include "levels/treasure/cave/GoldCave.h"

#include "game/kit/LevelKit.h"
#include "levels/treasure/layout.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/particles/Emitter.h"
#include "sheets/Sheet.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"
#include "toolkit/controls/SwipeListener.h"
#include "toolkit/widgets/Curtain.h"
#include "toolkit/widgets/buttons.h"

namespace romp::treasure {
namespace {

constexpr int kLayers = 4;
constexpr double kDamping = 10;
constexpr double kNearScale = 10.0 / 7.0;
constexpr double kFarScale = 2;
// How far the screen must exceed the content's height before it counts as taller, so that a
// rounding difference does not resize the pictures.
constexpr double kTallerThanContent = 2;

constexpr double kSwipeSensitivity = 450;
// Both pan speeds are in units a frame, added to viewX_ by onFrame.
constexpr double kSlowPan = 30;
constexpr double kFastPan = 60;
// How far one swipe must have moved the view to show that the player knows how to pan.
constexpr double kPanEndsSwipeHint = 100;
// Counted in frames from the cave's building, not from the opening of the curtain.
constexpr int kSplashFrame = 60;
constexpr double kBurstMs = 2500;

constexpr Point kSwipeHintAt{-300, 500};  ///< from the centre
constexpr double kSwipeHintDist = 600;
constexpr double kSwipeHintFirstMs = 3500;
constexpr double kGoldHintFirstMs = 2000;
constexpr double kGoldHintMs = 6000;

/// Half the width of the back's pictures, as they are drawn.
constexpr double kBackHalfWidth = 850 * kFarScale;

constexpr double kCrowdScale = 5.0 / 3.0;
constexpr double kCrowdAlpha = 0.7;

// The corners of a picture or an area's box, as anchors.
constexpr Point kLeftTop{0, 0};
constexpr Point kRightTop{1, 0};
constexpr Point kLeftBottom{0, 1};
constexpr Point kRightBottom{1, 1};

// The files stand in the order of GoldCave's CoinScale, whose value is the index. The index is not
// checked, so a new scale needs a file at the same place.
const char* fileOf(int scale) {
    static const char* const files[] = {"js_coins_big.json", "js_coins_med.json", "js_coins_small.json"};
    return files[scale];
}

}  // namespace

// The member order in the class matters here: view_ is built into root_, and panStartX_ copies
// viewX_, so root_ and viewX_ must be declared before them. The coin pool is read once and from
// then on kept in coinsLeft_.
GoldCave::GoldCave(LevelContext& level, Curtain& curtain)
    : level_(level),
      curtain_(curtain),
      root_(level.levelGr->addGroup()),
      view_(*root_, kLayers),
      cheerSheet_(std::make_unique<Sheet>(level.runtime, "s_treasure_cheer_sprite")),
      sounds_(level.toolkit.sounds),
      randTableCheers_(level.runtime, {"cheer_short1", "cheer_short2", "cheer_short3"}),
      coinsLeft_(level.gameData.getCoinsToGiveAtFinalCave()),
      viewX_(level.toolkit.screen.halfW),
      panStartX_(viewX_) {
    const Screen& screen = level.toolkit.screen;
    root_->myName = "goldCave";
    // Layer 1 is the nearest and moves fully with the view; the others lag behind to look distant.
    // A pan of 200 units shifts the third by 30 and the fourth by 20.
    view_.setParallax({{1, 1}, {0.4, 1}, {0.15, 1}, {0.1, 1}});
    view_.damping = kDamping;
    // The two equal heights pin the view vertically, so that it pans only sideways.
    view_.setBounds({screen.leftEdge, screen.rightEdge, screen.halfH, screen.halfH});
    // Snapping puts the view on its first aim at once. It is switched off straight after, so that
    // later moves of the aim are followed with damping.
    view_.snapWhenFocused = true;
    aim_ = view_.toPoint(screen.halfW, 0);
    view_.snapWhenFocused = false;

    // The front goes first because it settles tallScreenScale_, which buildBack reads.
    buildFront();
    buildMiddle();
    buildFar();
    buildBack();

    // An unseen area over the whole screen that takes the swipes. It is added to root_ after the
    // layers, so it lies above the piles and has to let touches through to them. onOpened makes it
    // hit testable.
    swipeArea_ = common::createButton(*root_, {.rect = true,
                                               .x = screen.halfW,
                                               .y = screen.halfH,
                                               .w = screen.screenW + 10,
                                               .h = screen.screenH + 10,
                                               .alpha = 0});
    swipeArea_->myName = "swipeArea";
    swipe_ = controls::addSwipeListener(swipeArea_,
                                        {.axisX = SwipeAxis{.sensitivity = kSwipeSensitivity, .steps = {0.1, 0.4}},
                                         .allowTouchesBelow = true,
                                         .onStateChange = [this](const SwipeStateEvent& event) {
                                             onPanSwipe(static_cast<int>(event.changeType), event.stepX);
                                         }});

    sounds_.loadSounds(kCaveDir + "mySounds/",
                       {{.id = "waterfall", .fileName = "waterfall.wav", .noEcho = true},
                        {.id = "back_song", .fileName = "finale_song.mp3", .noEcho = true},
                        {.id = "cheer_long", .fileName = "crowd_cheer_long.mp3", .noEcho = true},
                        {.id = "gold_win", .fileName = "win_gold.mp3"},
                        {.id = "gold_touch", .fileName = "touch_gold.mp3"}});
    sounds_.loadSounds(kCaveDir + "mySounds/",
                       {{.id = "cheer_short1", .fileName = "crowd_cheer_short1.mp3", .noEcho = true},
                        {.id = "cheer_short2", .fileName = "crowd_cheer_short2.mp3", .noEcho = true},
                        {.id = "cheer_short3", .fileName = "crowd_cheer_short3.mp3", .noEcho = true}});

    // onFrame uses splash_, so this connection must come after buildFar.
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
    if (level.gameData.getMusicEnabled()) sounds_.playSound("back_song", {.loops = PlayParams::kForever});
    sounds_.playSound("waterfall", {.loops = PlayParams::kForever, .fadeIn = 1000});
    // The hints and the first cheer wait for the end of the fade, when the player can see them.
    fade_ = curtain_.show({.onComplete = [this] { onOpened(); }});
}

// Whatever could still call back into the cave is stopped before its pictures go. The help hand is
// shown in the level's group, not in root_, so removing root_ would not take it away.
GoldCave::~GoldCave() {
    hint_.stop();
    level_.helpHand.stopHelp({.reset = true});
    frames_ = {};
    // The listener captures this, so it is cleared in case the sprite is still referenced
    // elsewhere.
    if (crowd_) crowd_->spriteListener = {};
    view_.cancel();
    root_.reset();
}

// Places two pictures in a group of their own whose origin is the given point. Scaling the group
// also scales the places inside it: the 470 units between the front's two pictures become about
// 671 at a scale of 10/7.
Ref<Group> GoldCave::buildPictures(int index, Point at, double scale, const char* left, Size leftSize, Point leftCorner,
                                   Point leftAt, const char* right, Size rightSize, Point rightCorner, Point rightAt) {
    const auto pictures = layer(index).addGroup(at);
    const auto add = [&](const char* file, Size size, Point corner, Point place) {
        const auto picture = pictures->add<Image>(kCaveDir + file, size.width, size.height);
        picture->setAnchor(corner.x, corner.y);
        picture->setPosition(place);
    };
    add(left, leftSize, leftCorner, leftAt);
    add(right, rightSize, rightCorner, rightAt);
    pictures->scale(scale);
    return pictures;
}

// The result matters only to buildFar, which keeps the splash in order to show it later; the other
// emitters belong to their layer alone.
Ref<Emitter> GoldCave::addEmitter(int index, const char* file, Point at) {
    const auto emitter = layer(index).add<Emitter>(file, Emitter::Space::Parent);
    emitter->setPosition(at);
    return emitter;
}

void GoldCave::addGlowingCoins(int index, Point at) {
    addEmitter(index, "js_glowing_coins.json", at);
}

// Adds an unseen polygon that takes taps, either gold or bare rock. The corner says which corner
// of the polygon's box stands at the given point, so the box is what gets placed, not the first
// vertex. A help offset, counted from that point, also makes the pile a target for the gold hint.
void GoldCave::addArea(int index, Point at, Point corner, std::vector<double> vertices, bool isPile,
                       std::optional<Point> helpOffset) {
    // Each pile has its own allocation, so its address stays good while piles_ grows; the tap
    // handler and hintPiles_ both keep that bare pointer.
    auto pile = std::make_unique<Pile>(Pile{.layer = index, .helpOffset = helpOffset.value_or(Point{})});
    pile->area = common::createButton(layer(index), {.poly = true,
                                                     .x = at.x,
                                                     .y = at.y,
                                                     .verticles = std::move(vertices),
                                                     .alpha = 0,
                                                     .anchorX = corner.x,
                                                     .anchorY = corner.y,
                                                     .isHitTestable = true});
    pile->area->setPosition(at);
    pile->area->myName = isPile ? "goldPile" : "caveRock";
    if (isPile) {
        pile->area->onTap([this, pile = pile.get()](const TapEvent& event) {
            return onGoldTap(*pile, {event.x, event.y});
        });
    } else {
        // A rock takes the tap and does nothing with it, so that gold hidden behind the rock does
        // not pay.
        pile->area->onTap(common::swallow);
    }
    if (helpOffset) hintPiles_.push_back(pile.get());
    piles_.push_back(std::move(pile));
}

void GoldCave::buildFront() {
    const Screen& screen = level_.toolkit.screen;
    // The points below are counted from the middle of the screen's bottom edge, so the ground
    // stays on that edge whatever the screen's height.
    const Point g{screen.halfW, screen.botEdge};
    const auto pictures = buildPictures(1, g, kNearScale, "depth1_left.png", {1849, 1075}, kRightBottom, {0, 0},
                                        "depth1_right.png", {1359, 658}, kLeftBottom, {470, 0});
    // On a screen more square than the content the front rocks grow to its height.
    if (screen.screenH - screen.fullH > kTallerThanContent) {
        // Measured against the left picture's height once enlarged, 1075 * 10/7 or about 1536: a
        // screen 1920 high gives 1.25. It stays empty on other screens, which buildBack also
        // tests.
        tallScreenScale_ = screen.screenH / (1075 * kNearScale);
        pictures->scale(*tallScreenScale_);
    }
    addGlowingCoins(1, g + Point{-1800, -270});
    addGlowingCoins(1, g + Point{1500, -220});
    addArea(1, g + Point{690, -930}, kLeftTop, {0,   0,    100, -70, 155, -50, 500, -110, 700, -75, 1150, -110, 1410,
                                                -20, 1410, 900, 170, 900, 130, 700, 85,   650, 85,  470,  0,    400},
            false);
    addArea(1, g + Point{10, 0}, kRightBottom,
            {0, 0, -350, -70, -545, -70, -810, -170, -858, -254, -1110, -380, -1200, -1300, -1550, -1300, -1550, 0},
            false);
    addArea(1, g + Point{-1610, -320}, kRightBottom, {0, 0, 0, -600, -94, -280, -94, 0}, false);
    addArea(1, g + Point{-1785, -1400}, kLeftTop, {0, 0, 90, 0, 90, 480, 55, 560, 0, 420}, false);
    addArea(1, g + Point{-2640, 0}, kLeftBottom, {0,    0,    0,    -80,  400,  -460, 620,  -550, 860,  -530, 1120,
                                                  -160, 1400, -300, 1470, -300, 1550, -220, 1650, -220, 1800, 0},
            true);
    addArea(1, g + Point{1100, 0}, kLeftBottom, {0,    0,   320,  -400, 380,  -400, 620,  -550, 720,  -540, 780,
                                                 -490, 820, -500, 910,  -470, 930,  -400, 1330, -150, 1470, 0},
            true);
}

void GoldCave::buildMiddle() {
    const Screen& screen = level_.toolkit.screen;
    const Point g{screen.halfW + 67, screen.botEdge};
    // The two halves overlap by 14 units, 20 once scaled, so that no gap opens at the seam. The
    // far and back pictures overlap in the same way.
    buildPictures(2, g, kNearScale, "depth2_left.png", {1933, 918}, kRightBottom, {7, 0}, "depth2_right.png",
                  {1799, 944}, kLeftBottom, {-7, 0});
    addEmitter(2, "js_water.json", g + Point{0, -155});
    addGlowingCoins(2, g + Point{-1450, -600});
    addGlowingCoins(2, g + Point{900, -300});
    addArea(2, g + Point{-50, 0}, kRightBottom,
            {0, 0, 0, -70, -740, -300, -1500, -1050, -1670, -1080, -1930, -900, -1930, 0}, true);
    addArea(2, g + Point{-50, 0}, kLeftBottom,
            {0, 0, 0, -70, 720, -300, 1200, -650, 1600, -1100, 1740, -1100, 1900, -1000, 1900, 0}, true);
}

void GoldCave::buildFar() {
    const Screen& screen = level_.toolkit.screen;
    const Point g{screen.halfW, screen.botEdge - 100};
    // Added before the pictures, so it is drawn behind them. It stays hidden until onFrame has
    // counted its frames.
    splash_ = addEmitter(3, "js_splash.json", g + Point{-55, -230});
    splash_->isVisible = false;
    buildPictures(3, g, kFarScale, "depth3_left.png", {799, 548}, kRightBottom, {4.5, 0}, "depth3_right.png",
                  {799, 548}, kLeftBottom, {-4.5, 0});
    addGlowingCoins(3, g + Point{-700, -280});
    addGlowingCoins(3, g + Point{450, -320});
    // The hint targets must be added left pile first and right pile second, since goldHintPosition
    // picks them by index.
    addArea(3, g + Point{-230, -120}, kRightBottom,
            {0, 0, -10, -50, -320, -200, -430, -320, -640, -430, -680, -430, -1200, 0}, true, Point{-450, -170});
    addArea(3, g + Point{90, -140}, kLeftBottom, {0, 0, 120, -210, 295, -240, 750, -700, 1500, 0, 750, 50}, true,
            Point{280, -140});
}

void GoldCave::buildBack() {
    const Screen& screen = level_.toolkit.screen;
    const Point g{screen.halfW, 0};
    const auto pictures = buildPictures(4, g, kFarScale, "back_left.jpg", {850, 714}, kRightTop, {1, 0},
                                        "back_right.jpg", {850, 714}, kLeftTop, {0, 0});
    // The crowd comes after the pictures and before the waterfall, and so is drawn between them.
    crowd_ = cheerSheet_->createSprite(GroupRef(layer(4)), "cheer", g + Point{0, 275});
    crowd_->scale(kCrowdScale);
    crowd_->alpha = kCrowdAlpha;
    crowd_->myName = "crowd";
    addEmitter(4, "js_waterfall.json", g + Point{0, 376});
    // This box is 560 wide and stands on its right corner, so it runs from 300 right of the middle
    // to 260 left of it, just where the next pile starts.
    addArea(4, g + Point{300, 1250}, kRightBottom, {0, 0, 0, -96, -560, -96, -560, 0}, true);
    addArea(4, g + Point{-260, 1250}, kRightBottom,
            {0, 0, 0, -215, -90, -345, -260, -200, -370, -200, -500, -50, -500, 0}, true);

    // On a screen more square than the content the back grows with the front, and its top is brought to the top of
    // the screen. On a very wide one it grows enough to fill the view at either end of the pan, where it shows the
    // most beside the middle.
    const double widest = (screen.rightEdge - screen.halfW) * (1 + layer(4).xParallax);
    // The view's half width plus the layer's own shift at the end of the pan must fit in the
    // pictures. With the right edge 1800 from the middle and a parallax of 0.1 that is 1980, and
    // 1980 / 1700 gives about 1.16. It never goes below 1, so the back is never shrunk.
    const double wideScale = std::max(1.0, widest / kBackHalfWidth);
    const double scale = std::max(tallScreenScale_.value_or(1), wideScale);
    if (scale <= 1) return;
    View::Layer& back = layer(4);
    // Scaling the layer also moves what is in it sideways. The shift is measured on the pictures
    // and then taken back from every child, so pictures, crowd, waterfall and piles stay together;
    // this must therefore follow the last addition to the layer.
    const double before = pictures->localToContent().x;
    back.scale(scale);
    const double after = pictures->localToContent().x;
    // The layer enlarges its children's moves too, so the distance is divided by the scale to come
    // out as topEdge on the screen.
    const double down = tallScreenScale_ ? screen.topEdge / scale : 0;
    for (const auto& child : back.children())
        child->translate((before - after) / back.xScale, down);
}

// Runs once the curtain is up. The listener is set before the first sequence is played, or the
// long cheer would begin without its sound.
void GoldCave::onOpened() {
    level_.scene.setEnteredTreasureCave();
    crowd_->spriteListener = [this](const SpriteEvent& event) {
        const std::string& sequence = crowd_->sequence();
        if (event.phase == SpriteEvent::Phase::Began) {
            if (sequence == "cheer_long") sounds_.playSound("cheer_long");
            if (sequence == "cheer_short") sounds_.playSound(randTableCheers_.giveRandomValue());
        } else if (event.phase == SpriteEvent::Phase::Ended) {
            // With this setting the long cheer starts over each time it ends. The crowd then never
            // becomes neutral, so taps do not bring on the short cheers either.
            if (sequence == "cheer_long" && level_.toolkit.settings.getForVideoCaptures()) {
                crowd_->setSequence("cheer_long");
                crowd_->play();
            } else {
                // The neutral sequence is what onGoldTap waits for before it starts another cheer.
                crowd_->setSequence("cheer_neutral");
            }
        }
    };
    crowd_->setSequence("cheer_long");
    crowd_->play();
    swipeArea_->isHitTestable = true;
    swipeHintOn_ = true;
    startSwipeHint();
}

// Turns a swipe's state into the speed and direction that onFrame uses; nothing moves here. The
// pan goes on while the finger is held, with no need for further events.
void GoldCave::onPanSwipe(int changeType, int stepX) {
    switch (static_cast<SwipeStateEvent::ChangeType>(changeType)) {
        case SwipeStateEvent::ChangeType::Began:
            isTouched_ = true;
            panStartX_ = viewX_;
            break;
        case SwipeStateEvent::ChangeType::Moved:
            // A step of 0 or 1 either way is a dead zone: bringing the finger back near its start
            // halts the pan without ending the touch.
            if (std::abs(stepX) <= 1) {
                isActive_ = false;
                break;
            }
            panSpeed_ = std::abs(stepX) == 2 ? kSlowPan : kFastPan;
            isActive_ = true;
            // The view goes against the finger, as if the cave itself were being pulled: a swipe
            // to the right shows more of the left.
            dir_ = stepX > 0 ? -1 : 1;
            // Tested only as the finger moves, against where this swipe began. At the slow speed
            // four frames make 120 units, which is enough. startGoldHint clears swipeHintOn_, so
            // this happens once.
            if (swipeHintOn_ && std::abs(viewX_ - panStartX_) > kPanEndsSwipeHint) {
                level_.helpHand.stopHelp();
                startGoldHint();
            }
            break;
        case SwipeStateEvent::ChangeType::Ended:
            isActive_ = false;
            isTouched_ = false;
            break;
    }
}

void GoldCave::onFrame() {
    // The count stops as soon as the splash is visible, so it is shown once and then left alone.
    if (!splash_->isVisible && ++splashFrames_ == kSplashFrame) splash_->isVisible = true;
    if (!isActive_) return;
    const Screen& screen = level_.toolkit.screen;
    const double next = viewX_ + panSpeed_ * dir_;
    // A step that would cross the edge is dropped whole, not shortened. With the edge at 1000 and
    // the view at 980, a step of 30 leaves it at 980, and the pan rests until the next move of the
    // finger.
    if (next < screen.leftEdge || next > screen.rightEdge) {
        isActive_ = false;
        return;
    }
    viewX_ = next;
    // Only the aim jumps; the view glides after it with its damping.
    aim_->x = viewX_;
}

// Shows the swipe once. A loop that falls while the finger is down is not shown and does not
// count, so the hint tries again; after one that was shown, the loops end and the gold hint
// follows.
void GoldCave::startSwipeHint() {
    const Screen& screen = level_.toolkit.screen;
    hint_ = level_.helpHand.startHelp({.x = screen.halfW + kSwipeHintAt.x,
                                       .y = screen.halfH + kSwipeHintAt.y,
                                       .type = HelpType::SwipeXReturn,
                                       .distX = kSwipeHintDist,
                                       .firstDelay = kSwipeHintFirstMs,
                                       .group = level_.levelGr.get(),
                                       .showOnCondition =
                                           [this] {
                                               if (isTouched_) return false;
                                               swipeHintShown_ = true;
                                               return true;
                                           },
                                       .onLoop = [this] { return HelpLoopAnswer{.stop = swipeHintShown_}; },
                                       .onLoopsEnded = [this] { startGoldHint(); }});
}

// Reached either from the end of the swipe hint or from a pan that was long enough.
void GoldCave::startGoldHint() {
    swipeHintOn_ = false;
    // A tap during the swipe hint leaves that hint running but is remembered here, so a player who
    // has already found the gold is not told about it.
    if (goldTapped_) return;
    goldHintOn_ = true;
    const Point at = goldHintPosition();
    hint_ = level_.helpHand.startHelp({.x = at.x,
                                       .y = at.y,
                                       .firstDelay = kGoldHintFirstMs,
                                       .delay = kGoldHintMs,
                                       .group = level_.levelGr.get(),
                                       .showOnCondition = [this] { return !isTouched_; },
                                       .onLoop =
                                           [this] {
                                               // Worked out afresh for each loop, since the player
                                               // may have panned since the last one.
                                               const Point next = goldHintPosition();
                                               return HelpLoopAnswer{.x = next.x, .y = next.y};
                                           }});
}

// The hand is placed in the level's group while the pile lies in the third layer, so the layer's
// shift is added. A shift of -60 picks the left pile and puts the hand 230 + 450 + 60 = 740 left
// of the middle. With no shift it is the right pile. The height needs no such correction, as the
// view pans only sideways.
Point GoldCave::goldHintPosition() const {
    const double offset = layer(3).x;
    const Pile& pile = *hintPiles_.at(offset < 0 ? 0 : 1);
    return {pile.area->x + pile.helpOffset.x + offset, pile.area->y + pile.helpOffset.y};
}

bool GoldCave::onGoldTap(const Pile& pile, Point at) {
    const double now = level_.runtime.nowMs();
    // A tap that comes too soon, even at exactly 500 ms, is still answered as handled but changes
    // nothing, not even the time the next one is measured from. The early starting value of
    // lastPayTime_ lets the first tap through.
    if (now - lastPayTime_ <= kBetweenTapsMs) return true;
    // The exchange makes sure that only the first tap after the gold hint began stops the hand.
    if (std::exchange(goldHintOn_, false)) {
        hint_.stop();
        level_.helpHand.stopHelp();
    }
    goldTapped_ = true;
    // A cheer already under way is left to finish instead of being restarted by every tap.
    if (crowd_->sequence() == "cheer_neutral") {
        crowd_->setSequence("cheer_short");
        crowd_->play();
    }
    lastPayTime_ = now;

    // The burst flies out where the finger is, and moves with the pile's layer, behind what lies nearer.
    const auto burst =
        root_->add<Emitter>(fileOf(static_cast<int>(coinScales_.at(pile.layer - 1))), Emitter::Space::Parent);
    burst->setPosition(root_->contentToLocal(at));
    burst->myName = "coinBurst";
    // Moved from root_ into the pile's layer, where nearer layers cover it. Layers count from 1
    // and coinScales_ from 0, so a tap in layer 4 reads entry 3 and bursts the small coins.
    common::reorderGroup({.group = GroupRef(layer(pile.layer)), .objToInsert = burst});
    burst->myTimer = level_.runtime.timers().after(kBurstMs, [burst] { burst->removeSelf(); });

    payOutGold();
    return true;
}

void GoldCave::payOutGold() {
    // With the pool empty a tap still bursts and sounds, but nothing is paid or written.
    if (coinsLeft_ <= 0) {
        sounds_.playSound("gold_touch");
        return;
    }
    GameData& gameData = level_.gameData;
    const int amount = level_.runtime.random().between(kLeastPayout, kMostPayout);
    // Kept from going below zero, so that the test above and the stored pool both see a plain 0 at
    // the end. A pool of 150 and a draw of 120 leave 30.
    coinsLeft_ = std::max(0, coinsLeft_ - amount);
    // The pool and the coins earned go to the disk together, in one write: a game killed at any moment leaves a state
    // that was played, in which a coin is never both in the pool and earned. Taps are heard at most twice a second,
    // and the saves are written beside the ticks.
    gameData.setCoinsToGiveAtFinalCave(coinsLeft_, true);
    // Read before the coins are added, because the display counts up from the old sum.
    const int before = gameData.getCoinsEarned();
    gameData.addCoinsEarned(amount, true);
    gameData.savePersistentData();
    level_.kit.incrementCoinDisplay(before);
    sounds_.playSound("gold_win");
}

}  // namespace romp::treasure
