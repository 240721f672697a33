#pragma once

#include <optional>
#include <vector>

#include "platform/time/Timer.h"
#include "shell/ShellContext.h"
#include "shell/ShellScene.h"
#include "shell/map/MapFlag.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

/// The treasure map. A tap on an open level's mark takes the flag there and loads the level. After a first win the
/// flag walks to the new level by itself, unless the player chooses sooner.
class MapScene : public ShellScene {
public:
    MapScene(const ShellContext& shell, Ref<Group> view);

private:
    void onShow(ScenePhase phase) override;

    Ref<Group> addMap();
    void addMark(Group& map, const Sheet& sheet, int level);
    void addDots(const Sheet& sheet, int fromLevel);
    void addBetaNote();

    void onMarkTapped(int level);
    void goToLevel(int target);
    std::vector<MapFlag::Step> routeToNeighbour(int target);
    void onArrival(int level);

    Toolkit& toolkit_;
    GameData& gameData_;
    SoundsTable sounds_;
    /// For each path, one entry a point; null where the point shows no dot.
    std::vector<std::vector<Ref<DisplayObject>>> pathDots_;
    std::optional<MapFlag> flag_;
    Timer autoWalk_;
    /// The player has tapped an open mark, and the marks take no more taps.
    bool hasChosen_ = false;
    bool askReview_ = false;
};

}  // namespace romp
