/*
 * Puts the door scene together and sets the order of play. The seventh gem's part makes room, then
 * the gems are offered; once all are placed the note game starts, and its end raises the door. The
 * parts share one state value and three layers, and report back through callbacks that hold this
 * object, so the destructor takes down the display before the parts.
 */
#include "levels/treasure/door/DoorPart.h"

#include "game/HelpHand.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp::treasure {
namespace {

constexpr double kDamping = 30;
constexpr double kCaveShakeDelayMs = 500;
constexpr int kCaveShakeLoops = 35;
constexpr double kSecondShowerMs = 800;
constexpr double kShowerMs = 1400;
constexpr double kShowerAboveTop = 30;

Group& addLayerGroup(View& view) {
    return *view.layer(1).addGroup();
}

Point xMarkOf(const Screen& screen, Point offset) {
    return {screen.halfW + offset.x, screen.fullH + offset.y};
}

}  // namespace

DoorPart::DoorPart(LevelContext& level, Callback onDoorOpen)
    : level_(level),
      onDoorOpen_(std::move(onDoorOpen)),
      root_(level.levelGr->addGroup()),
      view_(*root_, 1),
      backGr_(addLayerGroup(view_)),
      charsGr_(addLayerGroup(view_)),
      frontGr_(addLayerGroup(view_)),
      sounds_(level),
      door_(level, backGr_, sounds_),
      gems_(level, door_, sounds_, crew_, state_, backGr_, charsGr_, frontGr_),
      scenery_(level, backGr_, frontGr_),
      crew_(level, charsGr_, xMarkOf(level.toolkit.screen, SeventhGem::kMarkOffset), state_),
      seventhGem_(level, view_.layer(1), backGr_, charsGr_, frontGr_, crew_, sounds_, state_, gems_.objects().back()),
      noteGame_(level, door_, sounds_, crew_, state_, frontGr_, gems_.objects(), [this] { raiseDoor(); }) {
    view_.damping = kDamping;
    // The hooks are set before startLevel, which sets the gems going.
    gems_.hooks = {.onHeard = [this](int gem) { noteGame_.makeGemTappable(gem); },
                   .onAllPlaced = [this] { noteGame_.start(); }};
    startLevel();
}

DoorPart::~DoorPart() {
    level_.helpHand.stopHelp({.reset = true});
    // The display goes first, so that nothing in it calls back into the parts below while they are destroyed.
    root_.reset();
}

void DoorPart::startLevel() {
    state_ = DoorState::Start;
    // Assigned before start(), so that the callback is in place whenever the room is made.
    seventhGem_.onRoomMade = [this] { gems_.offerGem(1); };
    seventhGem_.start();
    // A delay of 1 ms makes the girl's first hint follow her arrival at once; the later ones come
    // 10 to 14 s apart.
    crew_.walkIn([this] { crew_.scheduleGirlPoint(1); });
}

void DoorPart::raiseDoor() {
    crew_.showVictory();
    door_.raise(
        [this] {
            crew_.celebrate();
            // The game is won as the door begins to rise, so that a player who leaves while it rises keeps the win.
            level_.gameData.setGameComplete(true);
            const ChannelInfo theme = sounds_.playSound("final_theme", {.onCompleteFunc = [this] { onDoorOpen(); }});
            caveShake_ = level_.runtime.timers().after(kCaveShakeDelayMs, [this] { shakeCave(); });
            (void)theme;
        },
        [this] {
            // The rise ends about 25.5 s after the theme was started. If the theme is still
            // playing, its own end leads on instead, so the music is not cut off.
            if (!sounds_.isSoundPlaying("final_theme")) onDoorOpen();
        });
}

void DoorPart::onDoorOpen() {
    call(onDoorOpen_);
}

void DoorPart::shakeCave() {
    view_.shake({.strength = 2, .loops = kCaveShakeLoops, .bothDirections = true});
    const Screen& screen = level_.toolkit.screen;
    // The first shower falls from 1 to about 1400 ms and the second from 800 to about 2200 ms, so
    // they overlap.
    for (const double delay : {1.0, kSecondShowerMs}) {
        const auto shower = backGr_.add<Emitter>("js_cave_rocks.json", Emitter::Space::Parent);
        shower->isVisible = false;
        shower->x = screen.halfW;
        common::reorderGroup({.group = GroupRef(backGr_),
                              .objToInsert = shower,
                              .type = common::Reorder::Aft,
                              .objReferenceName = "sandTop",
                              .skipXY = true});
        // The reference is to the toolkit's screen and not to a local, so it is still valid when
        // the delay is over. The height is read only then, while the emitter is hidden until it
        // starts.
        shower->after(delay, [shower, &screen] {
            shower->y = screen.topEdge - kShowerAboveTop;
            shower->isVisible = true;
            shower->start();
            shower->after(kShowerMs, [shower] { shower->removeSelf(); });
        });
    }
}

}  // namespace romp::treasure
