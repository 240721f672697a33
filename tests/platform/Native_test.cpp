/*
 * Checks which addresses Native hands to its host and how its alerts stack, block the scene and
 * report back.
 */
#include "platform/Native.h"

#include <gmock/gmock.h>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"
#include "playtest/driver/Player.h"

namespace romp {
namespace {

// Accepts every address, so a false answer must come from Native itself.
struct FakeHost : NativeHost {
    std::vector<std::string> shown;

    bool openUrl(const std::string& url) override {
        shown.push_back(url);
        return true;
    }
};

TEST(Native, OpensOnlyHttpsAndStoreLinks) {
    Headless machine;
    FakeHost host;
    Native native(machine.runtime().log(), machine.runtime().stage(), &host);
    for (const char* url : {"http://a.test", "file:///etc/passwd", "--help", " https://a.test", "https://a\nb", ""}) {
        EXPECT_FALSE(native.openUrl(url)) << url;
    }
    // Must reach the host unchanged, with nothing escaped or cut.
    EXPECT_TRUE(native.openUrl("https://a.test/?x=1&y=$(id)"));
    EXPECT_TRUE(native.openUrl("market://details?id=a"));
    EXPECT_THAT(host.shown, testing::ElementsAre("https://a.test/?x=1&y=$(id)", "market://details?id=a"));
}

TEST(Native, AnAlertShieldsTheSceneUntilItsButtonIsTappedAndReportsOnlyToALivingOwner) {
    Headless machine;
    Runtime& runtime = machine.runtime();
    Player player(runtime);
    std::string heard;
    runtime.stage().add<Rectangle>(1024, 768, 2048, 1536)->onTap([&](const TapEvent&) {
        heard += "scene ";
        return true;
    });
    const Subscription kept = runtime.native().showAlert({"Warning", "first"}, [&] { heard += "first "; });
    // Cancelling the subscription silences the report but leaves the alert on the screen, where it
    // still has to be tapped away.
    runtime.native().showAlert({.message = "second"}, [&] { heard += "second "; }).cancel();
    // The alerts must swallow this tap. The next one closes the second alert, which lies on top
    // and stays silent; only then can the first be reached.
    player.tap({50, 50});
    player.tapOn("alert button");
    EXPECT_EQ(heard, "");
    player.tapOn("alert button");
    player.tap({50, 50});
    EXPECT_EQ(heard, "first scene ");
}

}  // namespace
}  // namespace romp
