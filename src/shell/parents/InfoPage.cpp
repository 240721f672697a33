/*
 * Fills the space below `top` with a web page for parents, or with a message when the page cannot
 * be had. `showContent` fades the group in, shows the waiting text, and after a pause checks the
 * connection; the answer goes to `openPage`, which creates the web view or calls `showError`.
 * `stop` ends whichever of these stages is under way, and showing, hiding and destruction all
 * begin with it.
 */
#include "shell/parents/InfoPage.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/web/WebView.h"
#include "shell/Language.h"
#include "shell/ShellContext.h"
#include "shell/connection.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

/// Long enough to read that the page needs a connection.
constexpr double kWaitMs = 1300;

std::string pageAddress(const Settings& settings) {
    const std::string store = settings.getStoreAndPlatform().store;
    // One store has a short form and two keep their names; any other value, an empty one included,
    // gives `ios`.
    const std::string suffix = store == "google" ? "gp" : store == "amazon" || store == "samsung" ? store : "ios";
    return "https://" + settings.webHost + "/rompahoy-for-parents-" + suffix;
}

}  // namespace

InfoPage::InfoPage(const ShellContext& shell, Group& parent, double top)
    : toolkit_(shell.toolkit), group_(parent.addGroup({toolkit_.screen.leftEdge, top})) {
    const Size size{toolkit_.screen.screenW, toolkit_.screen.botEdge - top};
    group_->alpha = 0;
    // Must exist before the messages are added, since `addMessage` takes their place from it.
    background_ = group_->add<Rectangle>(size.width / 2, size.height / 2, size.width, size.height);
    addDummyTouchTap(background_);
    errorText_ = addMessage(shell, "no internet");
    waitingText_ = addMessage(shell, "internet required");
}

InfoPage::~InfoPage() {
    // The pending fade, timer and connection check hold `this`, so they must not outlive the page.
    stop();
}

Ref<DisplayObject> InfoPage::addMessage(const ShellContext& shell, const std::string& key) {
    const auto text = group_->add<Text>(TextParams{.text = shell.language.getString(key).text,
                                                   .x = background_->x,
                                                   .y = background_->y - 20,
                                                   .width = 1300,
                                                   .fontSize = 48,
                                                   .align = TextAlign::Center});
    text->myName = key;
    text->fill = Color::grey(0.3);
    text->isVisible = false;
    return text;
}

void InfoPage::showContent() {
    // Makes a repeated call start afresh instead of running two waits side by side.
    stop();
    errorText_->isVisible = waitingText_->isVisible = false;
    const auto testConnection = [this] {
        checkConnection(toolkit_, [this](bool isConnected) { openPage(isConnected); });
    };
    // `testConnection` is captured by copy, because it runs long after this method has returned.
    // The wait begins when the fade ends, so the check comes about 50 + 1300 = 1350 ms after the
    // call.
    gradualAlpha({.obj = group_, .v1 = 1, .dur = 50, .transIndex = alphaTransIndex, .func = [=, this] {
                      waitingText_->isVisible = true;
                      group_->myTimer = toolkit_.runtime.timers().after(kWaitMs, testConnection);
                  }});
}

void InfoPage::hideContent() {
    // The web view goes at once; the background and any message fade out with the group.
    stop();
    gradualAlpha({.obj = group_, .v1 = 0, .dur = 300, .transIndex = alphaTransIndex});
}

void InfoPage::stop() {
    toolkit_.probes.stopTestIsReachable();
    group_->transitions.cancelAll();
    group_->myTimer.cancel();
    if (!webView_) return;
    // Clears the member before the removal, so that another `stop` finds no view to remove.
    std::exchange(webView_, nullptr)->removeSelf();
    waitingText_->isVisible = false;
}

void InfoPage::openPage(bool isConnected) {
    // Without a host no address can be built, so this counts as having no connection.
    if (!isConnected || toolkit_.settings.webHost.empty()) return showError();
    webView_ = group_->add<WebView>(background_->x, background_->y, background_->width(), background_->height());
    webView_->myName = "webView";
    // The view draws nothing until it has a page, so one that cannot be had would leave the waiting text for ever.
    webView_->onFailed = [this] { showError(); };
    // Sent after `onFailed` is set, so that even an immediate failure is reported.
    webView_->request(pageAddress(toolkit_.settings));
}

void InfoPage::showError() {
    // Both texts stand in the same place, so one has to go when the other appears.
    errorText_->isVisible = true;
    waitingText_->isVisible = false;
}

}  // namespace romp
