/*
 * Sends touches, taps and keys through the runtime and compares what the listeners heard with an
 * expected order. Objects write into a shared diary by way of listen(), so one list shows both who
 * was reached and when. Posted input waits in the queue until a tick hands it out.
 */
#include "platform/input/Input.h"

#include "platform/display/Shapes.h"
#include "platform/input/NumberField.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

class InputTest : public test::RuntimeTest {
protected:
    /// Has the object write its touches and taps into the diary.
    void listen(DisplayObject& object, std::string name, bool takesTouch = false) {
        // The name is captured by value, since the handler outlives this call.
        object.onTouch([=, this](const TouchEvent& event) {
            // The phase is used as an index, so this order has to match that of TouchPhase.
            constexpr const char* kPhases[] = {" began", " moved", " ended", " cancelled"};
            diary.push_back(name + kPhases[static_cast<int>(event.phase)]);
            return takesTouch;
        });
        object.onTap([=, this](const TapEvent&) {
            diary.push_back(name + " tap");
            return false;
        });
    }
    Ref<Rectangle> square(Group& parent) { return parent.add<Rectangle>(100, 100, 200, 200); }

    Input& input = runtime.input();
};

// The group hears each event once, after its front child, although both children are hit. The
// lower square takes the touch, so the floor gets no beginning or end, but the tap is handed on
// separately and does reach it.
TEST_F(InputTest, ATouchGoesFrontToBackThroughGroupsUntilTakenAndTheTapTravelsAlone) {
    listen(*square(stage), "floor");
    const auto group = stage.addGroup();
    listen(*square(*group), "lower", true);
    listen(*square(*group), "upper");
    listen(*group, "group");
    player.tap({100, 100});
    EXPECT_THAT(diary, ElementsAre("upper began", "group began", "lower began", "upper ended", "group ended",
                                   "lower ended", "upper tap", "group tap", "lower tap", "floor tap"));
}

TEST_F(InputTest, WhatCannotBeSeenIsHitOnlyWhenMarked) {
    const auto hidden = stage.addGroup();
    hidden->isVisible = false;
    listen(*square(*hidden), "inside hidden");
    const auto clear = square(stage);
    clear->alpha = 0;
    listen(*clear, "clear");
    listen(*square(*stage.add<Container>(50, 50)), "clipped");
    player.down({100, 100});
    // Nothing answers at (100, 100): one square has a hidden parent, one is fully clear, and the
    // last is cut off by its 50 by 50 container.
    EXPECT_TRUE(diary.empty());
    // Marking works at once, even for a finger already down, hence a move without a beginning.
    clear->isHitTestable = true;
    player.move({101, 100});
    EXPECT_THAT(diary, ElementsAre("clear moved"));
}

// The moves to 60 and 95 wait for the same tick and become one. In the second touch the move stays
// at 50, so it is not told. The first touch ends 45 from its start and gives no tap; the second
// ends 35 away and does.
TEST_F(InputTest, MovesAreMergedAndBeginningsAndEndsAreNot) {
    listen(*square(stage), "it");
    input.post(TouchPhase::Began, 1, {50, 50});
    input.post(TouchPhase::Moved, 1, {60, 50});
    input.post(TouchPhase::Moved, 1, {95, 50});
    input.post(TouchPhase::Ended, 1, {95, 50});
    input.post(TouchPhase::Began, 1, {50, 50});
    input.post(TouchPhase::Moved, 1, {50, 50});
    input.post(TouchPhase::Ended, 1, {85, 50});
    player.tick();
    EXPECT_THAT(diary, ElementsAre("it began", "it moved", "it ended", "it began", "it ended", "it tap"));
}

TEST_F(InputTest, FocusIsPerFingerAndEndsWithTheTouchOrTheObject) {
    input.setMultitouch(true);
    listen(*stage.add<Rectangle>(1000, 100, 200, 200), "far");
    const auto held = square(stage);
    listen(*held, "held", true);
    player.down({100, 100}, 1);
    player.down({100, 100}, 2);
    input.setFocus(*held, 1);
    // Drops the two beginnings, so the list below starts with the moves.
    diary.clear();
    player.move({1000, 100}, 1);
    player.move({1000, 100}, 2);
    held->removeSelf();
    player.move({1001, 100}, 1);
    runtime.suspend();
    // Finger 1 is over the far square but still moves the held one, while finger 2 has no focus
    // and reaches what is under it. With the held square gone, finger 1 goes to the far one too,
    // and suspending cancels both touches there.
    EXPECT_THAT(diary, ElementsAre("held moved", "far moved", "far moved", "far cancelled", "far cancelled"));
}

TEST_F(InputTest, AnEndedTouchGoesNowhereAndTapsNothing) {
    listen(*square(stage), "it", true);
    player.down({100, 100});
    input.endTouch(1);
    EXPECT_FALSE(input.isDown(1));
    player.move({110, 100});
    player.up({110, 100});
    // Suspending cancels touches that are still down; this one is not among them.
    runtime.suspend();
    EXPECT_THAT(diary, ElementsAre("it began"));
}

TEST_F(InputTest, ANumberFieldTakesDigitsUntilEnter) {
    std::vector<int> submitted;
    stage.add<NumberField>(TextParams{})->edit([&](int number) { submitted.push_back(number); });
    // The x is ignored and deleteBack removes the 7, so 4 and 2 give 42. The first enter ends the
    // editing, and the 9 and the second enter submit nothing.
    for (const char* key : {"4", "x", "7", "deleteBack", "2", "enter", "9", "enter"})
        input.post(KeyEvent{key});
    player.tick();
    EXPECT_THAT(submitted, ElementsAre(42));
}

}  // namespace
}  // namespace romp
