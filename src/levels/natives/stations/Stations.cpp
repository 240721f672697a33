/*
 * Drives the stations frame by frame. Every fifth frame update() looks for a station in reach,
 * enters it if it is a new one, gives it back its taps while it waits, and moves the crew and the
 * camera; the current station's checkFrame() runs on every call. These steps share
 * jungle_.curStation, so findStation() has to come first. The sling stations all work on the same
 * natives and the same shooting.
 */
#include "levels/natives/stations/Stations.h"

#include "characters/Characters.h"
#include "characters/sounds/CharacterSounds.h"
#include "toolkit/Screen.h"

namespace romp::natives {
namespace {

constexpr int kFramesBetweenChecks = 5;
constexpr int kFramesBetweenIdleChecks = 50;
/// Beyond half the screen's width on either side of a station's centre.
constexpr double kExtraReach = 200;
constexpr double kDufusBesideGirl = 200;
constexpr double kSleepFadeMs = 3000;

}  // namespace

// Members are built in the order of their declaration: the sling stations need natives_ and
// shooting_, and the statue needs the gem of digStation_. onChase_ is set last, which suffices
// because the lambda reads it when called.
Stations::Stations(Jungle& jungle, Callback onChase)
    : jungle_(jungle),
      natives_(jungle.level.characters(), *jungle.backGroup,
               [&jungle](Group& parent) { return jungle.sandShadow(parent); }),
      shooting_(jungle),
      slingStations_(makeSlingStations()),
      digStation_(jungle),
      statueStation_(jungle, digStation_.stoneGem(),
                     [this] {
                         for (Native& native : natives_.all())
                             for (const auto& posture : native.character.postures())
                                 posture->group->isVisible = false;
                         call(onChase_);
                     }),
      onChase_(std::move(onChase)) {
    // list_ points into slingStations_, so that deque must keep its elements from here on. The
    // order counts as well, since findStation() takes the first station in reach.
    for (SlingStation& station : slingStations_)
        list_.push_back(&station);
    list_.push_back(&digStation_);
    list_.push_back(&statueStation_);
}

// Stations cannot be copied and give their address to callbacks. A deque builds them in place and
// does not move them as it grows.
std::deque<SlingStation> Stations::makeSlingStations() {
    std::deque<SlingStation> stations;
    for (const SlingRow& row : slingRows())
        stations.emplace_back(jungle_, natives_, shooting_, row);
    return stations;
}

void Stations::update() {
    const int frameCount = jungle_.frameCount;
    if (frameCount % kFramesBetweenChecks == 0) {
        const bool hasEntered = findStation();
        Station* station = jungle_.curStation;
        // This also serves a station that a walk swipe has put back to waiting. startHighlight()
        // may switch the taps off again.
        if (station && station->isWaiting() && !station->tapEnabled) {
            station->tapEnabled = true;
            station->startHighlight(HighlightReason::Periodic);
        }
        // After an entry the crew is left alone for this check, as enter() has just sent both to
        // their places.
        if (!hasEntered) jungle_.crew.update(!station || !station->holdsCrew());
        updateCamera();
    }
    if (Station* station = jungle_.curStation) {
        station->checkFrame(frameCount);
    } else if (frameCount % kFramesBetweenIdleChecks == 0) {
        jungle_.crew.idleAway();
    }
}

// Either pirate in reach is enough. With a screen 1200 wide the reach is 800, so a station at 3000
// is found while one of them is between 2200 and 3800.
bool Stations::findStation() {
    const double reach = jungle_.screen.screenW / 2 + kExtraReach;
    const auto isNear = [&](const Station* station) {
        return std::abs(jungle_.crew.girl.x() - station->centerX()) < reach ||
               std::abs(jungle_.crew.dufus.x() - station->centerX()) < reach;
    };
    const auto found = std::ranges::find_if(list_, isNear);
    Station* station = found == list_.end() ? nullptr : *found;
    // An unchanged station is not entered again, so init() runs once for each arrival.
    if (station == jungle_.curStation) return false;
    jungle_.curStation = station;
    if (!station) return false;
    enter(*station);
    return true;
}

void Stations::enter(Station& station) {
    jungle_.crew.resetIdlePoint();
    // Neither restarted nor locked: the pirates can walk straight through a completed station.
    if (station.isCompleted()) return;
    station.init();
    jungle_.walkEnabled = false;
    Walker& girl = jungle_.crew.girl;
    Walker& dufus = jungle_.crew.dufus;
    const double halfW = jungle_.screen.screenW / 2;
    // With the centre at 3000, half a screen of 600 and an inset of 250 she stops at 3350, and a
    // dufus without an inset of his own at 3550.
    const double girlSpot = station.centerX() + halfW - station.girlInset();
    girl.moveCharacter({.xTarget = girlSpot, .onComplete = [this, &girl] {
                            girl.turn(Side::Left);
                            jungle_.walkEnabled = true;
                        }});
    const double dufusSpot =
        station.dufusInset() ? station.centerX() + halfW - *station.dufusInset() : girlSpot + kDufusBesideGirl;
    dufus.moveCharacter({.xTarget = dufusSpot, .onComplete = [&dufus] { dufus.turn(Side::Left); }});
    station.startHighlight(HighlightReason::Arrival);
}

void Stations::updateCamera() {
    Station* station = jungle_.curStation;
    if (station && !station->isCompleted()) {
        // The mode shows that the camera has been aimed, so it is not aimed again at every check.
        if (jungle_.cameraMode == CameraMode::Puzzle) return;
        jungle_.level.characters().sounds().stopSoundFromCharTable("native_sleeps", kSleepFadeMs);
        jungle_.camera.aimAt(station->centerX());
        jungle_.cameraMode = CameraMode::Puzzle;
        return;
    }
    const Walker& girl = jungle_.crew.girl;
    if (!girl.isLeading || !girl.gait()) return;
    const CameraMode mode = girl.side() == Side::Left ? CameraMode::CharacterLeft : CameraMode::CharacterRight;
    // The mode changes only once catchUpWith() answers true; until then the next checks try again.
    if (jungle_.cameraMode != mode && jungle_.camera.catchUpWith(girl.shown())) jungle_.cameraMode = mode;
}

}  // namespace romp::natives
