/*
 * Shows alerts and opens links, recording both; an alert's close callback is owned by the returned
 * subscription, and the panel holds it only weakly.
 */
#include "platform/Native.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/urls.h"

namespace romp {

Subscription Native::showAlert(Alert alert, Callback onClose) {
    auto held = std::make_shared<Callback>(std::move(onClose));
    record_.alerts.push_back(alert);
    showAlertPanel(stage_, alert, [weak = std::weak_ptr(held)] {
        if (const auto listener = weak.lock()) call(*listener);
    });
    return Subscription(std::move(held));
}

bool Native::openUrl(std::string_view url) {
    const std::string address(url);
    // Without a host, an openable address still counts as opened and is recorded.
    if (!isOpenable(url) || (host_ && !host_->openUrl(address))) {
        log_.report("WARNING: cannot open the link " + address);
        return false;
    }
    record_.openedUrls.push_back(address);
    return true;
}

}  // namespace romp
