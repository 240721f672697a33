#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace romp {

class Log;

struct Alert {
    std::string title;
    std::string message;
    std::string button = "Ok";
};

/// What a back end can do outside the game's own picture.
class NativeHost {
public:
    virtual ~NativeHost() = default;
    /// Returns when the alert has been closed.
    virtual void showAlert(const Alert& alert) = 0;
    virtual bool openUrl(const std::string& url) = 0;
};

/// The services of the operating system. It keeps a record of what was asked for, which is all that happens where
/// there is no host or the system has no such service.
class Native {
public:
    struct Record {
        std::vector<Alert> alerts;
        std::vector<std::string> openedUrls;
        int immersiveRequests = 0;
        int reviewRequests = 0;
        bool statusBarHidden = false;
    };

    /// The host must outlive this object.
    explicit Native(Log& log, NativeHost* host = nullptr) : log_(log), host_(host) {}

    /// Shows the alert at the next `update`, even if the subscription is dropped; that only silences `onClose`.
    Subscription showAlert(Alert alert, Callback onClose = {});
    /// Hands the address to the system's opener. Anything but https and the stores' own schemes is refused with a
    /// warning line.
    bool openUrl(std::string_view url);

    void hideStatusBar() { record_.statusBarHidden = true; }
    /// Hides Android's system bars until the player swipes them in.
    void enterImmersiveMode() { ++record_.immersiveRequests; }
    void requestReview() { ++record_.reviewRequests; }

    /// Asks the back end to end the application after this tick.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    const Record& record() const { return record_; }

    /// Shows the waiting alerts and reports their closing; once a tick.
    void update(double nowMs);

private:
    struct WaitingAlert {
        Alert alert;
        std::weak_ptr<Callback> onClose;
    };

    Log& log_;
    NativeHost* host_;
    Record record_;
    std::vector<WaitingAlert> waiting_;
    bool exitRequested_ = false;
};

}  // namespace romp
