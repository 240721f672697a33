/*
 * Arms callbacks through Cue handles and logs in heard which of them still run once a handle is
 * cancelled, moved, overwritten or dropped. The functions that arm returns stay callable
 * throughout; a disarmed one does nothing when called, so a missing entry in the log is what shows
 * it.
 */
#include "platform/core/Cue.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace romp {
namespace {

using testing::ElementsAre;

TEST(Cue, ItsCallbacksRunOnlyWhileItIsHeldUnmovedOrMovedOn) {
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) {
        return [&heard, what](int n) { heard.push_back(what + std::to_string(n)); };
    };

    Cue cue;
    EXPECT_FALSE(cue.isArmed());
    const std::function<void(int)> first = cue.arm(note("first "));
    const std::function<void(int)> second = cue.arm(note("second "));
    first(1);
    // A handle moved on keeps what it armed; the one it leaves is empty.
    Cue moved = std::move(cue);
    second(2);
    cue.cancel();
    first(3);
    moved.cancel();
    EXPECT_FALSE(moved.isArmed());
    first(4);
    second(4);

    // Overwriting disarms the old callbacks, and what is armed after a cancel runs.
    const std::function<void(int)> renewed = moved.arm(note("renewed "));
    Cue other;
    const std::function<void(int)> replacing = other.arm(note("replacing "));
    moved = std::move(other);
    renewed(5);
    replacing(5);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 2", "first 3", "replacing 5"));
}

TEST(Cue, ACallbackMayOverwriteOrDropItsOwnHandle) {
    std::vector<std::string> heard;
    Cue cue;
    std::function<void()> next;
    const std::function<void()> step = cue.arm([&] {
        heard.push_back("step");
        next = cue.arm([&] { heard.push_back("next"); });
        // This drops the handle that armed both step and next while step is still running. The
        // rest of its body must finish, yet the later calls of step and next add nothing.
        cue = {};
        heard.push_back("after its handle went");
    });
    step();
    step();
    next();
    EXPECT_THAT(heard, ElementsAre("step", "after its handle went"));
}

}  // namespace
}  // namespace romp
