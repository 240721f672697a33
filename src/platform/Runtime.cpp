/*
 * Builds the services in dependency order, drives them once a tick and takes them down in a
 * controlled order. A tick moves the clock first, so that every service works with the same time,
 * and ends by releasing the retired objects. Suspending, resuming and ending are announced through
 * the `system` signal.
 */
#include "platform/Runtime.h"

#include <utility>

#include "platform/Backend.h"
#include "platform/Native.h"
#include "platform/audio/Audio.h"
#include "platform/core/checked.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scenes/SceneManager.h"
#include "platform/time/Tweens.h"

namespace romp {

// Members are initialised in the order of their declaration, so `files_` is ready for the audio
// and the network, and `display_` for the input, which needs the stage.
Runtime::Runtime(Backend backend)
    : random_(backend.seed),
      tweens_(std::make_unique<Tweens>(clock_)),
      device_(std::make_unique<Device>(std::move(backend.device))),
      files_(std::make_unique<Files>(std::move(backend.folders), log_)),
      audio_(std::make_unique<Audio>(*files_, backend.audioOutput)),
      network_(std::make_unique<Network>(*files_, std::move(backend.network))),
      physics_(std::make_unique<Physics>(log_)),
      display_(std::make_unique<Display>(*this, device_->longSidePixels(), device_->shortSidePixels())),
      input_(std::make_unique<Input>(stage(), clock_)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    // Made here because it needs the stage, while `native_` is declared before `display_` and
    // would be initialised too early in the list above.
    native_ = std::make_unique<Native>(log_, stage(), backend.nativeHost);
    if (kCheckedBuild) tweens_->reportLostCompletionsTo(&log_);
}

Runtime::~Runtime() {
    // Game objects use the services as they go, so they go first.
    scenes_->removeAll();
    dropRetired();
    stage().removeChildren();
    // Every target is gone, so this only lets go of them, and no one is left to wait.
    tweens_->forgiveRemovedTargets();
    tweens_->update();
    dropRetired();
}

Group& Runtime::stage() {
    return display_->stage();
}

void Runtime::tick() {
    if (isSuspended_) return;
    clock_.advance();
    audio_->update(nowMs());
    network_->update(nowMs());
    files_->update();
    input_->update();
    timers_.update();
    tweens_->update();
    timers_.catchUp();
    physics_->update();
    display_->update();
    enterFrame.emit();
    physics_->showOutlines(stage());
    dropRetired();
}

void Runtime::suspend() {
    // A second call while suspended ends here, so listeners hear one event per suspension.
    if (std::exchange(isSuspended_, true)) return;
    input_->cancelAllTouches();
    system.emit(SystemEvent::Suspend);
    // The flush follows the event so that saves made by its listeners are waited for too.
    files_->flush();
}

void Runtime::resume() {
    if (std::exchange(isSuspended_, false)) system.emit(SystemEvent::Resume);
}

void Runtime::end() {
    system.emit(SystemEvent::Exit);
    files_->flush();
}

void Runtime::dropRetired() {
    // What goes may retire more.
    while (!retired_.empty()) {
        // The list is swapped for an empty one before its contents die, so a destructor that calls
        // `retire` adds to the new list, which the loop then empties in turn.
        std::exchange(retired_, {});
    }
}

}  // namespace romp
