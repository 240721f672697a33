/*
 * Passes each phase of a scene's coming and going to the cover, then to the navigator, then to the
 * scene's own hook. The cover and the navigator hear of leaving only in its first phase.
 */
#include "shell/ShellScene.h"

#include "platform/display/Group.h"
#include "shell/Navigation.h"
#include "toolkit/common/mOut.h"

namespace romp {

void ShellScene::show(ScenePhase phase) {
    isSceneActive_ = true;
    if (topHider_ && topHider_->liftsByItself(phase == ScenePhase::Did)) topHider_->showAll();
    if (phase == ScenePhase::Will) {
        navigation_.onWillEnterScene();
    } else {
        navigation_.onEnterScene();
    }
    onShow(phase);
}

void ShellScene::hide(ScenePhase phase) {
    if (phase == ScenePhase::Will) {
        isSceneActive_ = false;
        if (topHider_) topHider_->hideAll();
        navigation_.onExitScene();
    }
    onHide(phase);
}

SceneHider* ShellScene::setSceneHider(SceneHiderParams params) {
    if (!params.obj) {
        common::mOut(view().runtime(), "WARNING: N.setSceneHider was called with missing parametrs.");
        return nullptr;
    }
    if (params.obj->parent() != &view())
        common::mOut(view().runtime(), "WARNING: topHider is not inserted in screenGroup!");
    // A second call replaces the first cover. The pointer leads into the scene itself, so it is
    // good only as long as that cover and the scene last.
    return &topHider_.emplace(std::move(params));
}

}  // namespace romp
