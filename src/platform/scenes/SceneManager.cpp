/*
 * Keeps a factory, a view and perhaps a live scene for each name, and fades between views with
 * tweens. gotoScene starts a change and the tween's completion ends it in finishChange, so the
 * state between them lives in the members. A request made meanwhile waits there until the change
 * is over.
 */
#include "platform/scenes/SceneManager.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/particles/EmitterRecipes.h"
#include "platform/time/Tweens.h"

namespace romp {
namespace {

// Invisible but still hit-testable, it answers true to touches and taps so that they are taken
// here. It must be added after the views to lie above them.
Ref<DisplayObject> addTouchShield(Group& parent) {
    const Bounds area = parent.runtime().display().visibleArea();
    auto shield = parent.add<Rectangle>(area.centre().x, area.centre().y, area.width(), area.height());
    shield->myName = "sceneChangeShield";
    shield->isVisible = false;
    shield->isHitTestable = true;
    shield->onTouch([](const TouchEvent&) { return true; });
    shield->onTap([](const TapEvent&) { return true; });
    return shield;
}

}  // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}

SceneManager::~SceneManager() {
    removeAll();
}

void SceneManager::add(const std::string& name, Factory factory) {
    // A name added again gets the new factory but keeps a scene already made.
    entries_[name].factory = std::move(factory);
}

Scene* SceneManager::getScene(const std::string& name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : entry->second.scene.get();
}

void SceneManager::gotoScene(const std::string& name, SceneEffect effect, double timeMs) {
    if (!has(name)) return runtime_.log().report("ERROR: there is no scene named " + name);
    if (isChanging_) {
        // There is one place to wait: if C and then D are asked for during a change, C is dropped.
        waiting_ = {name, effect, timeMs};
        return;
    }
    if (name == current_) return;
    isChanging_ = true;
    if (!isLive(root_)) {
        root_ = runtime_.stage().addGroup();
        root_->toBack();
    }

    Scene* leaving = getScene(current_);
    if (leaving) leaving->hide(ScenePhase::Will);
    // The name switches before the factory runs, so a scene under construction already finds
    // itself as currentName().
    previous_ = std::exchange(current_, name);

    Entry& entry = entries_[name];
    if (!entry.scene) {
        entry.view = root_->addGroup();
        entry.scene = entry.factory(entry.view);
    }
    entry.view->toFront();
    entry.view->isVisible = true;
    entry.view->alpha = 0;
    entry.scene->show(ScenePhase::Will);

    shield_ = addTouchShield(*root_);
    runEffect(leaving ? &leaving->view() : nullptr, *entry.view, effect, timeMs);
}

void SceneManager::runEffect(Group* from, Group& to, SceneEffect effect, double timeMs) {
    const bool inTurn = from && effect == SceneEffect::Fade;
    // A Fade of 800 ms fades out for 400, waits for that as its delay, then fades in for 400. A
    // CrossFade, or a first scene with nothing to leave, takes the full 800 without delay.
    const double fadeMs = inTurn ? timeMs / 2 : timeMs;
    if (from) runtime_.tweens().to(*from, {.alpha = 0, .time = fadeMs});
    runtime_.tweens().to(
        to, {.alpha = 1, .time = fadeMs, .delay = timeMs - fadeMs, .onComplete = [this] { finishChange(); }});
}

void SceneManager::finishChange() {
    shield_->removeSelf();
    shield_.reset();
    // Null if there was no previous scene or removeHidden destroyed it during the effect.
    if (Scene* left = getScene(previous_)) {
        left->view().isVisible = false;
        left->hide(ScenePhase::Did);
    }
    if (Scene* entered = getScene(current_)) entered->show(ScenePhase::Did);
    // Cleared after the callbacks, so a gotoScene from within them waits and is started by the
    // next line.
    isChanging_ = false;
    if (const auto next = std::exchange(waiting_, {})) gotoScene(next->name, next->effect, next->timeMs);
}

void SceneManager::removeHidden() {
    for (auto& [name, entry] : entries_) {
        // During a change the current scene is the one coming in, so the one fading out is
        // destroyed too. Factories stay, and a later visit makes the scene anew.
        if (name != current_) destroy(entry);
    }
}

void SceneManager::removeAll() {
    waiting_.reset();
    for (auto& [name, entry] : entries_)
        destroy(entry);
    if (root_) root_->removeSelf();
    root_.reset();
    shield_.reset();
    current_.clear();
    previous_.clear();
    isChanging_ = false;
}

void SceneManager::destroy(Entry& entry) {
    // The scene goes before its view, so its destructor can still use the view.
    entry.scene.reset();
    if (const auto view = std::exchange(entry.view, nullptr)) view->removeSelf();
    runtime_.tweens().forgiveRemovedTargets();
    runtime_.display().emitterRecipes().clear();
}

}  // namespace romp
