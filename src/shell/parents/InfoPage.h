#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
class Group;
class Toolkit;
class WebView;
struct ShellContext;

/// The content of the "more info" tab: the maker's web page for parents, or a word on why it cannot be shown.
class InfoPage {
public:
    /// It reaches from `top` to the bottom of the screen.
    InfoPage(const ShellContext& shell, Group& parent, double top);
    InfoPage(const InfoPage&) = delete;
    InfoPage& operator=(const InfoPage&) = delete;
    ~InfoPage();

    void showContent();
    void hideContent();

private:
    Ref<DisplayObject> addMessage(const ShellContext& shell, const std::string& key);
    void stop();
    void openPage(bool isConnected);
    void showError();

    Toolkit& toolkit_;
    Ref<Group> group_;
    Ref<DisplayObject> background_;
    Ref<DisplayObject> errorText_;
    Ref<DisplayObject> waitingText_;
    Ref<WebView> webView_;
};

}  // namespace romp
