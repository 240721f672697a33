#pragma once

#include <optional>

#include "shell/ShellContext.h"
#include "shell/ShellScene.h"
#include "shell/parents/InfoPage.h"
#include "shell/parents/TabBar.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

/// The maker's page for parents, under a header with the maker's logo.
class ParentsScene : public ShellScene {
public:
    ParentsScene(const ShellContext& shell, Ref<Group> view);

private:
    void onHide(ScenePhase phase) override;

    SoundsTable sounds_;
    std::optional<TabBar> tabBar_;
    std::optional<InfoPage> infoPage_;
};

}  // namespace romp
