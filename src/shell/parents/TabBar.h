#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
class Group;
struct ShellContext;

struct TabParams {
    std::string id;  ///< The text key of its label.
    bool isVisible = true;
    Callback showContent;
    Callback hideContent;
};

/// The row of tabs under the parents' header. With fewer than two tabs it is hidden and takes no room.
class TabBar {
public:
    TabBar(const ShellContext& shell, Group& parent, double top, std::vector<TabParams> tabs, Callback onTapped);

    double heightInUse() const;
    /// Shows that tab's content, afresh if it is selected already, and hides all others. Counted from 1.
    void select(int number);
    void hideContents();

private:
    struct Tab {
        TabParams params;
        Ref<DisplayObject> highlight;
        Ref<DisplayObject> arrow;
    };

    Ref<Group> addTab(const ShellContext& shell, Group& bar, TabParams params);

    std::vector<Tab> tabs_;
};

}  // namespace romp
