/*
 * Starts the maze and drives it frame by frame. The constructor dresses the stage, loads the
 * sounds, settles the camera on the granny and then connects the frame handler. From then on a
 * door tap goes to the crew as an order, and the crew's steps carry it out.
 */
#include "levels/cave/maze/Maze.h"

#include "game/kit/LevelKit.h"
#include "levels/cave/layout.h"
#include "levels/cave/maze/scenery.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"

namespace romp::cave {
namespace {

constexpr double kFocusOffY = -300;
constexpr double kHintAboveFloor = 100;
constexpr double kBetweenCheersMs = 500;
constexpr int kLastFrameCount = 100000;

SoundInit single(std::string id, std::string fileName) {
    return {.id = std::move(id), .fileName = std::move(fileName), .noEcho = true};
}

}  // namespace

Maze::Maze(LevelContext& context, const TreasureMatrix& treasures, Callback onFinished)
    : level_(context),
      cavern_(context, [this](DoorPlace place) { onDoorTap(place); }),
      crew_(cavern_, std::move(onFinished)),
      quakes_(cavern_, crew_) {
    dressFloors(cavern_);
    placePouches(cavern_, treasures);
    cavern_.sounds.loadSounds(kMazeDir + "mySounds/",
                              {single("back_song", "volcano_1.mp3"), single("earthquake", "quake1.mp3"),
                               single("insideCave_1", "woohoo_1.mp3"), single("insideCave_2", "woohoo_2.mp3"),
                               single("insideCave_3", "woohoo_3.mp3")});

    View& view = cavern_.view();
    // The flag is on just for this first focus, so that the later ones, set as the granny comes
    // out of a door, go without the snap.
    view.snapWhenFocused = true;
    view.setFocus(
        std::make_shared<CameraFocus>(CameraFocus{.obj = crew_.granny.shown().group, .cameraFocusOffY = kFocusOffY}));
    view.track();
    view.snapWhenFocused = false;

    hint_ = context.helpHand.startHelp(
        {.x = cavern_.doorX({1, 1}), .y = cavern_.floorLine(1) - kHintAboveFloor, .group = &cavern_.doorsGroup()});
    frames_ = context.runtime.enterFrame.connect([this] { onFrame(); });
}

Maze::~Maze() {
    // Once released, the maze goes at the end of a tick in which the run may have started its own hint.
    if (!isReleased_) releaseHelp();
}

void Maze::releaseHelp() {
    frames_ = {};
    hint_ = {};
    level_.helpHand.stopHelp({.reset = true});
}

void Maze::playSong() {
    if (level_.gameData.getMusicEnabled()) cavern_.sounds.playSound("back_song", {.loops = PlayParams::kForever});
}

void Maze::levelOnCollectObject(const CollectEvent& event) {
    if (event.type != CollectType::Treasure) return;
    // A gap of exactly 500 ms brings no cheer yet; it must be longer.
    if (level_.runtime.nowMs() - level_.kit.lastCollectObjectTime() > kBetweenCheersMs) crew_.cheerTreasure();
}

void Maze::onDoorTap(DoorPlace place) {
    crew_.sendToCave(crew_.granny, place);
    // The hint points at floor 1's single door, so a tap on that floor has followed it.
    if (place.row == 1) hint_.stop();
}

void Maze::onFrame() {
    // 100000 wraps to 1. As the last count is even, odd and even frames go on alternating across
    // the wrap, and the crew's step keeps its rhythm.
    cavern_.frameCounter = cavern_.frameCounter % kLastFrameCount + 1;
    if (cavern_.frameCounter % 2 == 0) crew_.step();
}

void Maze::releaseCrew(Group& group) {
    // Set first, so that the destructor leaves the help hand alone. The frames and quakes end
    // before the postures change groups.
    isReleased_ = true;
    releaseHelp();
    quakes_.stop();
    crew_.release(group);
    cavern_.view().cancel();
}

}  // namespace romp::cave
