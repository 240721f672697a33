#include "shell/parents/ParentsScene.h"

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp {
namespace {

constexpr double kHeaderHeight = 160;
/// From the top of the screen rather than of the content, so that on a screen taller than the content the logo stays
/// in the header and the page, which lies over it, covers none of it.
constexpr double kLogoBelowTop = 85;

}  // namespace

ParentsScene::ParentsScene(const ShellContext& shell, Ref<Group> view)
    : ShellScene(shell.navigation, view),
      sounds_(shell.toolkit.sounds, common::navSndDir, {{.id = "level_tick", .fileName = "level_tick.mp3"}}) {
    const Screen& screen = shell.toolkit.screen;
    view->add<Rectangle>(screen.leftEdge, screen.topEdge, screen.screenW, kHeaderHeight)->setAnchor(0, 0);

    const double headerBottom = screen.topEdge + kHeaderHeight;
    const TabParams moreInfo{.id = "more info",
                             .isVisible = shell.toolkit.settings.externalLinksAllowed,
                             .showContent = [this] { infoPage_->showContent(); },
                             .hideContent = [this] { infoPage_->hideContent(); }};
    tabBar_.emplace(shell, *view, headerBottom, std::vector{moreInfo}, [this] { sounds_.playSound("level_tick"); });

    const auto logo = view->add<Image>(common::navImgDir + "pebblenook_logo.jpg", 840, 167);
    logo->setPosition({screen.halfW, screen.topEdge + kLogoBelowTop});
    logo->scale(0.8);

    infoPage_.emplace(shell, *view, headerBottom + tabBar_->heightInUse());
    tabBar_->select(1);
}

void ParentsScene::onHide(ScenePhase phase) {
    if (phase == ScenePhase::Will) tabBar_->hideContents();
}

}  // namespace romp
