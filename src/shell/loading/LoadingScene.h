#pragma once

#include <optional>

#include "shell/SceneSnapshot.h"
#include "shell/ShellContext.h"
#include "shell/ShellScene.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class Video;

/// Drops the chosen level's board in over its picture, and hands over to the game once the board has landed. Phones
/// and tablets first start a small film on the board, which keeps moving while the level is built.
class LoadingScene : public ShellScene {
public:
    LoadingScene(const ShellContext& shell, Ref<Group> view);

private:
    void onShow(ScenePhase phase) override;
    void onHide(ScenePhase phase) override;

    void addBackground(const std::string& levelId);
    void addFilm();
    void dropBoard();
    void onLanded();
    void awaitFilm();

    Toolkit& toolkit_;
    SoundsTable sounds_;
    Ref<Group> board_;
    Ref<Video> film_;
    Ref<DisplayObject> still_;
    int framesWaited_ = 0;
    Subscription waiting_;
    std::optional<SceneSnapshot> snapshot_;
};

}  // namespace romp
