#include "platform/Native.h"

#include <gmock/gmock.h>

#include "platform/core/Log.h"

namespace romp {
namespace {

struct FakeHost : NativeHost {
    std::vector<std::string> shown;

    void showAlert(const Alert& alert) override { shown.push_back(alert.message); }
    bool openUrl(const std::string& url) override {
        shown.push_back(url);
        return true;
    }
};

TEST(Native, OpensOnlyHttpsAndStoreLinks) {
    Log log;
    FakeHost host;
    Native native(log, &host);
    for (const char* url : {"http://a.test", "file:///etc/passwd", "--help", " https://a.test", "https://a\nb", ""}) {
        EXPECT_FALSE(native.openUrl(url)) << url;
    }
    EXPECT_TRUE(native.openUrl("https://a.test/?x=1&y=$(id)"));
    EXPECT_TRUE(native.openUrl("market://details?id=a"));
    EXPECT_THAT(host.shown, testing::ElementsAre("https://a.test/?x=1&y=$(id)", "market://details?id=a"));
}

TEST(Native, ReportsAClosedAlertLaterAndOnlyToALivingOwner) {
    Log log;
    FakeHost host;
    Native native(log, &host);
    int closed = 0;
    const Subscription kept = native.showAlert({.message = "first"}, [&] { closed += 1; });
    native.showAlert({.message = "second"}, [&] { closed += 10; }).cancel();
    EXPECT_EQ(closed, 0);
    native.update(0);
    native.update(0);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(host.shown, testing::ElementsAre("first", "second"));
}

}  // namespace
}  // namespace romp
