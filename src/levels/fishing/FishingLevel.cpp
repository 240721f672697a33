/*
 * Runs the level from intro to win. Timers set off the anchor, the captain and the bucket gag;
 * then the angling takes over until it reports that the bottle has landed. That shows the map
 * screen, whose opening in turn leads to the win.
 */
#include "levels/fishing/FishingLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"

namespace romp::fishing {
namespace {

// From the start of the level.
constexpr double kDropAnchorMs = 4400;
constexpr double kBucketGagMs = 7800;

constexpr double kSongFadeOutMs = 400;
constexpr double kAdmireMapMs = 4000;

}  // namespace

FishingLevel::FishingLevel(LevelContext& level)
    : level_(level),
      angling_(context_, {.camera = camera_,
                          .crew = crew_,
                          .dufus = dufus_,
                          .shoal = shoal_,
                          .bottle = bottle_,
                          .counter = counter_,
                          .onBottleLanded = [this] { showMap(); }}) {
    if (level.toolkit.settings.instantUnlockNextLevel) level.gameData.stepUnlockedLevel(level.description.place.id);
    // Called in the body because it fills timers_, the last member to be built. As such it is also
    // destroyed first, before the things its callbacks use.
    startIntro();
}

FishingLevel::~FishingLevel() {
    level_.helpHand.stopHelp({.reset = true});
}

void FishingLevel::onWillShow() {
    if (level_.gameData.getMusicEnabled()) context_.soundsTable.playSound("back_song", {.loops = PlayParams::kForever});
}

// Both delays run from here, so the gag comes 3400 ms after the anchor. The two rounds end at once
// if the state is still Intro when they first check it, so inviteCast has to come before that.
void FishingLevel::startIntro() {
    timers_.add(context_.after(kDropAnchorMs, [this] {
        camera_.zoomToFishingView();
        ship_.dropAnchor();
        captain_.lookOut();
    }));
    timers_.add(context_.after(kBucketGagMs, [this] { bucketGag_.play([this] { dufus_.dufusPace(); }); }));
}

void FishingLevel::showMap() {
    // With this state isUnderWay turns false, and the captain and the dufus stop at their next
    // pacing step.
    context_.fishingState = FishingState::Map;
    level_.helpHand.stopHelp();
    counter_.hide();
    crew_.mindManners();
    camera_.hide();
    mapScreen_.show([this] { win(); });
}

void FishingLevel::win() {
    context_.soundsTable.stopSound("back_song", {.fadeOut = kSongFadeOutMs});
    level_.scene.startMapMusic();
    // Saved now, so that a child who leaves during the wait keeps the win.
    level_.gameData.stepUnlockedLevel(level_.description.place.id);
    timers_.add(context_.after(kAdmireMapMs, [this] {
        level_.scene.onPuzzleComplete({.askForReview = level_.gameData.getIsGameComplete()});
    }));
}

}  // namespace romp::fishing
