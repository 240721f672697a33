#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/alertPanel.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace romp {

class Log;

/// What a back end can do outside the game's own picture.
class NativeHost {
public:
    virtual ~NativeHost() = default;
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
    Native(Log& log, Group& stage, NativeHost* host = nullptr) : log_(log), stage_(stage), host_(host) {}

    /// Shows the alert over the scene until its button is tapped. Dropping the subscription only silences `onClose`.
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

private:
    Log& log_;
    Group& stage_;
    NativeHost* host_;
    Record record_;
    bool exitRequested_ = false;
};

}  // namespace romp
