/*
 * Carries a cast through to its outcome: the bottle, a fish or an empty hook. `castRod` chooses
 * the outcome, and the rod then reports its frames to a listener, which for a catch moves it with
 * the line's end and sets off splashes, looks, cheers and camera moves at fixed frames.
 * `fishingState` keeps a second cast out meanwhile, and `fish_` and `landing_` carry the present
 * catch from one frame to the next.
 */
#include "levels/fishing/Angling.h"

#include <utility>

#include "game/HelpHand.h"
#include "levels/fishing/Bottle.h"
#include "levels/fishing/Camera.h"
#include "levels/fishing/Crew.h"
#include "levels/fishing/FishCounter.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/PacingDufus.h"
#include "levels/fishing/Shoal.h"

namespace romp::fishing {
namespace {

/// Where the line's end is in one frame of the rod, seen from the rod, and how the catch hangs on it.
struct PathPoint {
    Point offset;
    double rotation;
};

/// From frame 1.
constexpr PathPoint kFishPath[] = {
    {{180, 670}, 0},     {{180, 650}, 15},    {{180, 630}, 30},    {{170, 630}, 45}, {{200, 590}, 65},
    {{230, 500}, 75},    {{210, 370}, 85},    {{135, 280}, 95},    {{80, 160}, 95},  {{-90, -120}, 118},
    {{-200, -220}, 120}, {{-350, -380}, 140}, {{-620, -550}, 170},
};

/// From `kBottleHangsFrame`.
constexpr PathPoint kBottlePath[] = {
    {{210, 400}, 0}, {{210, 390}, 8}, {{138, 310}, 20}, {{90, 170}, 40}, {{-100, -120}, 60},
};

// The frames of a catch.
constexpr int kBottleHangsFrame = 6;
constexpr int kSplashOutFrame = 7;
constexpr int kInTheAirFrame = 8;
constexpr int kCountedFrame = 10;
// 6 + 5 points = 11, the first frame past the path. In the same way the fish leaves the line at 1
// + 13 = 14.
constexpr int kBottleTossFrame = kBottleHangsFrame + std::size(kBottlePath);
constexpr int kFishTossFrame = 1 + std::size(kFishPath);
constexpr int kLookDownFrame = 25;
constexpr int kSplashInFrame = 28;

constexpr double kCloseUpHoldMs = 300;
constexpr double kBottleHoldMs = 500;
/// Who has caught a fish needs the hint less often.
constexpr double kLaterHintIntervalMs = 12000;

}  // namespace

// The rod and the girl are built from `scene_`, since `params` has been moved from by then, and
// `girl_` also needs the finished rod.
Angling::Angling(FishingContext& context, AnglingParams params)
    : context_(context),
      scene_(std::move(params)),
      rod_(context, scene_.crew.girl.right(), [this] { castRod(); }),
      girl_(context, scene_.crew.girl.right(), rod_.group.ref()) {}

void Angling::castRod() {
    if (context_.fishingState != FishingState::Fishing) return;

    // The bottle goes before any fish, so it is the one caught when both are in reach.
    if (scene_.bottle.isAdrift() && rod_.reaches(scene_.bottle.obj->x)) {
        scene_.bottle.hook();
        return startCatch(Rod::Move::CatchBottle, [this](int frame, bool ended) {
            if (!ended) onBottleFrame(frame);
        });
    }
    // Takes the first swimming fish in reach in the shoal's order, which need not be the nearest.
    for (const auto& fish : scene_.shoal.catchableFish()) {
        if (!fish->isSwimming() || !rod_.reaches(fish->group->x)) continue;
        fish_ = fish.get();
        fish_->hook();
        return startCatch(Rod::Move::CatchFish, [this](int frame, bool ended) {
            girl_.catchFish(frame, ended);
            ended ? onFishCatchEnded() : onFishFrame(frame);
        });
    }
    context_.fishingState = FishingState::EmptyCatch;
    context_.soundsTable.playSound("hook_noCatch");
    rod_.play(Rod::Move::EmptyCatch, [this](int frame, bool ended) { onEmptyFrame(frame, ended); });
}

void Angling::startCatch(Rod::Move move, Rod::FrameListener listener) {
    context_.fishingState = FishingState::Catching;
    context_.level.helpHand.stopHelp();
    rod_.play(move, std::move(listener));
}

void Angling::onEmptyFrame(int frame, bool ended) {
    girl_.emptyCatch(frame, ended);
    if (ended) context_.fishingState = FishingState::Fishing;
}

void Angling::onFishFrame(int frame) {
    // From the toss on there is no path point left and `tossFish` empties `fish_`. Before it,
    // frame 7 reads index 6: (210, 370) at 85 degrees.
    if (frame < kFishTossFrame) {
        const PathPoint& lineEnd = kFishPath[frame - 1];
        fish_->group->setPosition(rod_.point() + lineEnd.offset);
        fish_->group->rotation = lineEnd.rotation * fish_->sign();
    }
    switch (frame) {
        case kSplashOutFrame: return rod_.splashOut("hook_splashOut");
        case kInTheAirFrame: return onFishLeavesWater();
        case kCountedFrame:
            scene_.counter.addFish();
            // Checked after the fish is added, so the one that fills the counter also starts the
            // bottle.
            if (scene_.counter.isFull()) scene_.bottle.startBottle();
            return;
        case kFishTossFrame: return tossFish();
        case kLookDownFrame: return girl_.look(Gaze::Down);
        case kSplashInFrame: return rod_.splashIn();
    }
}

void Angling::onFishLeavesWater() {
    girl_.look(Gaze::Up);
    scene_.crew.crewCheer(Cheer::Any);
    fish_->leaveWater();

    // Settled at frame 8, six frames before the toss, so that the camera can already be under way;
    // `tossFish` and `onFishCatchEnded` act on the answer.
    if (!scene_.dufus.standsInWayOf(*fish_)) {
        landing_ = Landing::Deck;
    } else if (context_.oneIn(3)) {
        landing_ = Landing::HeadCloseUp;
        scene_.camera.cutToDufusHead();
    } else {
        landing_ = Landing::Head;
        scene_.camera.followFishUp();
    }
}

void Angling::tossFish() {
    girl_.look(Gaze::Up);
    // Empties `fish_`, while the fish itself has to live until `replace` runs at the end of its
    // landing.
    Fish& fish = *std::exchange(fish_, nullptr);
    const auto replace = [this, &fish] { scene_.shoal.removeCaughtFish(fish); };
    if (landing_ != Landing::Deck) return scene_.dufus.takeOnHead(fish, replace);

    tossOntoDeck(fish, scene_.crew.dufus, [this, replace] {
        context_.soundsTable.playSound("fish_on_deck");
        replace();
    });
}

void Angling::onFishCatchEnded() {
    rod_.showAtRest();
    // The close-up is held for 300 ms and then cut back at once, where the other landings glide
    // back and invite the next cast.
    if (landing_ == Landing::HeadCloseUp) {
        scene_.camera.zoomToFishingView({.instant = true, .delayMs = kCloseUpHoldMs});
        return;
    }
    scene_.camera.glideToFishingView();
    context_.inviteCast(kLaterHintIntervalMs, true);
}

void Angling::onBottleFrame(int frame) {
    Bottle& bottle = scene_.bottle;
    girl_.catchBottle(frame);
    if (frame < kBottleHangsFrame) {
        // Already aims at the x of the first hanging point, so the bottle is drawn to where it
        // hangs from frame 6.
        bottle.dragTowards(rod_.point().x + kBottlePath[0].offset.x);
    } else if (frame < kBottleTossFrame) {
        const PathPoint& lineEnd = kBottlePath[frame - kBottleHangsFrame];
        bottle.obj->setPosition(rod_.point() + lineEnd.offset);
        bottle.obj->rotation = lineEnd.rotation;
    }
    switch (frame) {
        case kBottleHangsFrame: return bottle.hangByNeck();
        case kSplashOutFrame: rod_.splashOut("bottle_splashOut"); return scene_.crew.crewCheer(Cheer::Victory);
        case kInTheAirFrame: bottle.leaveWater(); return girl_.look(Gaze::Up);
        case kCountedFrame: return scene_.counter.addBottle();
        case kBottleTossFrame: return handBottleOver();
    }
}

void Angling::handBottleOver() {
    // The pause counts from the camera's callback and not from the bottle's arrival in her hands.
    scene_.camera.closeInOnBottle([this] { timer_ = context_.after(kBottleHoldMs, scene_.onBottleLanded); });
    rod_.throwAway(scene_.camera.world());
    scene_.bottle.flyTo(girl_.posture, [this] {
        girl_.holdBottle();
        girl_.look(Gaze::Down);
    });
}

}  // namespace romp::fishing
