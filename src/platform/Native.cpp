#include "platform/Native.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace romp {
namespace {

constexpr std::array<std::string_view, 6> kOpenableSchemes{"https://",  "itms://", "itms-apps://",
                                                           "market://", "amzn://", "samsungapps://"};

bool isOpenable(std::string_view url) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return std::ranges::none_of(url, isControl) &&
           std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace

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
    if (!isOpenable(url) || (host_ && !host_->openUrl(address))) {
        log_.report("WARNING: cannot open the link " + address);
        return false;
    }
    record_.openedUrls.push_back(address);
    return true;
}

}  // namespace romp
