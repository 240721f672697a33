/*
 * Runs the toolkit on headless devices and checks its screen measures, review prompts, console
 * output and network probes. Most tests build their own `ToolkitRig`, because device and switches
 * are fixed when it is constructed.
 */
#include <gmock/gmock.h>

#include "platform/Native.h"
#include "support/HttpsServer.h"
#include "support/ToolkitTest.h"
#include "toolkit/common/debugAids.h"

namespace romp {
namespace {

using test::ToolkitRig;

// Captures only what is printed while the action runs, so output from building a rig beforehand
// stays out.
std::string consoleOf(const Callback& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(Toolkit, MeasuresAWideScreenAndKnowsTheNotchedOne) {
    Device phone{.platform = Platform::Ios, .store = Store::Apple, .pixelWidth = 2436, .pixelHeight = 1125};
    // The same pixels without safe insets are not taken for the notched model.
    EXPECT_EQ(ToolkitRig({.device = phone}).toolkit.screen.deviceModel, "");
    phone.safeInsets = {.left = 132, .right = 132};
    const Screen screen = ToolkitRig({.device = phone}).toolkit.screen;
    EXPECT_EQ(screen.deviceModel, "iPhoneX");
    EXPECT_NEAR(screen.screenW, 3325.95, 0.01);
    EXPECT_NEAR(screen.leftEdge, -638.98, 0.01);
    // The overhang is equal on both sides: the left edge lies 638.98 before zero and the right one
    // 638.98 beyond `fullW`.
    EXPECT_NEAR(screen.rightEdge, screen.fullW - screen.leftEdge, 1e-9);
    // The device is 2436 by 1125, so this is its shorter side.
    EXPECT_EQ(screen.pixelWidth, 1125);
}

TEST(Toolkit, AsksForAReviewOnlyWhereThereIsAPrompt) {
    // "10.2" and "10.3.1" lie on either side of the limit. "9.3.5" would pass if versions were
    // compared as text, since "9" sorts after "1".
    const struct {
        Platform platform;
        std::string version;
        BuildSwitches switches;
        int prompts;
    } cases[] = {{Platform::Ios, "10.3.1", {}, 1},
                 {Platform::Ios, "16.0", {}, 1},
                 {Platform::Ios, "10.2", {}, 0},
                 {Platform::Ios, "9.3.5", {}, 0},
                 {Platform::Ios, "", {}, 0},
                 {Platform::Android, "16.0", {}, 0},
                 {Platform::Ios, "16.0", {.reviewsOff = true}, 0}};
    for (const auto& c : cases) {
        ToolkitRig rig({.device = {.platform = c.platform, .osVersion = c.version}}, c.switches);
        rig.toolkit.askForReview();
        EXPECT_EQ(rig.runtime.native().record().reviewRequests, c.prompts) << "case " << &c - cases;
    }
}

TEST(Toolkit, PrintsOnlyInBuildsThatEnableIt) {
    const auto print = [](ToolkitRig&& rig) {
        return consoleOf([&] {
            // The empty optional is printed as "nil".
            rig.toolkit.mOut("", "a", std::optional<int>(), 3, 0.25, true);
            common::printValue(rig.toolkit, {1, "two"});
        });
    };
    EXPECT_EQ(print(ToolkitRig()), "");
    EXPECT_EQ(print(ToolkitRig({}, {.testMode = true})),
              "a, nil, 3, 0.25, true\n----Printing value or table----\n1\ntwo\n");
}

TEST(Toolkit, TestPositionDragsOnlyInTestMode) {
    for (const bool testMode : {false, true}) {
        ToolkitRig rig({}, {.testMode = testMode});
        const auto box = rig.addBox({500, 500});
        common::testPosition(rig.toolkit, {.obj = box, .refForX = 100, .extraOutput = "box"});
        const std::string console = consoleOf([&] { rig.player.drag({500, 500}, {600, 700}); });
        // The drag moves the box by 100 and 200, to 600 and 700. The printed x is relative to
        // `refForX`, 600 - 100 = 500, while y has no reference and stays 700.
        EXPECT_EQ(console.ends_with("testPosition: x=500, y=700, box\n"), testMode) << console;
        EXPECT_EQ(box->x, testMode ? 600 : 500);
    }
}

TEST(Probes, WithoutAHostAnswerNoAtOnce) {
    ToolkitRig rig;
    std::optional<bool> answer;
    rig.toolkit.probes.testIsReachable([&](bool reachable) { answer = reachable; });
    // No time is played before this check, so the answer must come within the call. An optional
    // that is still empty would not equal false.
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(rig.toolkit.probes.testConnection());
}

TEST(Probes, ReachAHostAndAnswerOnlyTheLatestQuestion) {
    test::HttpsServer server;
    // No reply is registered on the server, so being reachable does not depend on a page being
    // found.
    ToolkitRig rig({}, {.probeHost = server.host()});
    NetworkProbes& probes = rig.toolkit.probes;
    EXPECT_TRUE(probes.testConnection());

    std::vector<bool> answers;
    const auto never = [](bool) { FAIL() << "a dropped probe answered"; };
    // The next question replaces this one before it can answer.
    probes.testIsReachable(never);
    probes.testIsReachable([&](bool reachable) { answers.push_back(reachable); });
    rig.player.wait(200);
    // This one is dropped by the explicit stop. The wait after it gives a late answer time to show
    // up as a failure.
    probes.testIsReachable(never);
    probes.stopTestIsReachable();
    rig.player.wait(200);
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

}  // namespace
}  // namespace romp
