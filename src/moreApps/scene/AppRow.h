#pragma once

#include "moreApps/AppCatalogue.h"
#include "moreApps/scene/listLayout.h"
#include "platform/display/Group.h"
#include "shell/ShellContext.h"

namespace romp {

class AppLinks;
class Text;
struct FetchedGraphic;

/// One app of the more-apps list: icon, title, description, store button and trailer link. Its origin lies on the
/// column's left edge, level with the icon's centre.
class AppRow : public Group {
public:
    AppRow(Runtime& runtime, const ShellContext& shell, std::string id, AppData app, AppLinks& links);

    /// Fades the icon in over its placeholder.
    void showIcon(const FetchedGraphic& graphic);

private:
    /// Answers whether the caption needed the big pill.
    bool addButton();
    void addTexts(bool hasBigPill);
    Ref<Text> addText(const std::string& text, double fontSize, bool bold, double wrapWidth = 0);
    void makeVideoLink(Text& label);
    void opensStore(DisplayObject& object, double pressedScale);

    ShellContext shell_;
    AppLinks& links_;
    std::string id_;
    AppData app_;
    bool isSame_;
    moreApps::RowMeasures measures_;
    Ref<DisplayObject> placeholder_;
};

}  // namespace romp
