/*
 * Presses a button through the simulated player and checks how it scales and which callbacks run.
 * The callbacks write words into one string, so their order and number can be compared at once.
 * The last test follows a touch handler as it is stored, registered, suspended and finally
 * dropped.
 */
#include "toolkit/common/touchFeedback.h"

#include "support/ToolkitTest.h"
#include "toolkit/common/listeners.h"

namespace romp::common {
namespace {

class TouchFeedbackTest : public test::ToolkitTest {
protected:
    static constexpr Point kOnButton{500, 500};
    Ref<Rectangle> button = addBox(kOnButton);
    std::string calls;
    Callback pressed = [this] { calls += "press "; };
    Callback released = [this] { calls += "release "; };
};

TEST_F(TouchFeedbackTest, GrowsWhileHeldAndReturnsWhereverTheFingerLeaves) {
    addTouchFeedback({.obj = button, .addCustomPress = pressed, .addCustomRelease = released});
    player.down(kOnButton);
    player.wait(1000);
    EXPECT_EQ(button->xScale, 1.2);
    // The finger lifts far from the button, yet the button still gets its release.
    player.up({1500, 500});
    player.wait(1000);
    EXPECT_EQ(button->xScale, 1);
    EXPECT_EQ(calls, "press release ");
}

// The face is animated while the button is touched, so the button's own scale must stay at 1. The
// face returns to normalSc with the finger still down, and the custom release is not called in
// this mode.
TEST_F(TouchFeedbackTest, TogetherGrowsQuicklyAndReturnsByItself) {
    const auto face = addBox();
    addTouchFeedback({.obj = button,
                      .animObj = face,
                      .sc = 2,
                      .normalSc = 0.5,
                      .pressReleaseTogether = true,
                      .addCustomRelease = released});
    player.down(kOnButton);
    player.wait(160);
    EXPECT_EQ(face->yScale, 2);
    player.wait(1000);
    EXPECT_EQ(face->yScale, 0.5);
    player.up(kOnButton);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(button->yScale, 1);
}

TEST_F(TouchFeedbackTest, ARefusedPressHasNoRelease) {
    addTouchFeedback({.obj = button,
                      .beganCondition = [] { return false; },
                      .addCustomPress = pressed,
                      .addCustomRelease = released});
    player.tap(kOnButton);
    EXPECT_EQ(calls, "");
}

TEST_F(TouchFeedbackTest, AListenerCanBeSuspendedAndResumedOnlyWhenItsHandlerIsKept) {
    addTouchFeedback({.obj = button, .instant = true, .skipListener = true, .addCustomPress = pressed});
    const auto tapAndCount = [&] {
        player.tap(kOnButton);
        // "press " has six characters, so the length divided by six is the number of presses.
        return std::exchange(calls, "").size() / 6;
    };
    // skipListener stores the handler without registering it.
    EXPECT_EQ(tapAndCount(), 0u);
    removeTouchListener(button);  // Not registered, so its handler stays.
    addTouchListener(button);
    // Adding twice must not make one tap count twice.
    addTouchListener(button);
    EXPECT_EQ(tapAndCount(), 1u);
    // The true keeps the handler, so the listener can be added again without setting up the
    // feedback anew.
    removeTouchTapListener(button, true);
    EXPECT_EQ(tapAndCount(), 0u);
    addTouchListener(button);
    const auto blocker = addBox(kOnButton);
    // The blocker lies on top and swallows touches until it is removed.
    addDummyTouchTap(blocker);
    EXPECT_EQ(tapAndCount(), 0u);
    blocker->removeSelf();
    EXPECT_EQ(tapAndCount(), 1u);
    // Now the listener is registered and no flag is given, so the handler is dropped and adding
    // the listener again has no effect.
    removeTouchListener(button);
    addTouchListener(button);
    EXPECT_EQ(tapAndCount(), 0u);
}

}  // namespace
}  // namespace romp::common
