/*
 * Connects listeners to a Signal, changes who is connected during and after emissions, and
 * compares the calls noted with the expected order. Listeners gives "b" one action to run in the
 * middle of an emission, and a second emission then shows what that action left behind. The other
 * tests follow a Subscription through moves, cancellation and the end of its signal.
 */
#include "platform/core/Signal.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace romp {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Three listeners, "a", "b" and "c" in the order they joined, that note each call; "b" may also act on the others.
struct Listeners {
    // Members are destroyed in reverse order, so the subscriptions end before heard and signal do.
    // The callbacks hold this, so a Listeners must stay where it was built.
    Signal<int> signal;
    std::vector<std::string> heard;
    Subscription a, b, c, d;
    std::function<void(Listeners&)> bDoes;

    Listeners() {
        a = join("a");
        b = signal.connect([this](int) {
            heard.push_back("b");
            // bDoes is emptied before the action is called, so the action runs once even if it
            // sets off another emission.
            if (const auto action = std::exchange(bDoes, nullptr)) action(*this);
        });
        c = join("c");
    }

    Subscription join(std::string name) {
        return signal.connect([this, name](int) { heard.push_back(name); });
    }

    std::vector<std::string> emission() {
        heard.clear();
        signal.emit(0);
        return heard;
    }
};

// In the last case join connects "e" before the assignment drops "c", yet the first emission hears
// neither: "c" has left and "e" came too late.
TEST(Signal, OneThatJoinsDuringAnEmissionWaitsForTheNextAndOneThatLeavesIsNotCalledAgain) {
    const struct {
        std::string_view what;
        std::function<void(Listeners&)> bDoes;
        std::vector<std::string> first, second;
    } cases[] = {
        {"nothing", nullptr, {"a", "b", "c"}, {"a", "b", "c"}},
        {"an earlier one leaves", [](Listeners& l) { l.a.cancel(); }, {"a", "b", "c"}, {"b", "c"}},
        {"it leaves itself", [](Listeners& l) { l.b.cancel(); }, {"a", "b", "c"}, {"a", "c"}},
        {"a later one leaves", [](Listeners& l) { l.c.cancel(); }, {"a", "b"}, {"a", "b"}},
        {"one joins", [](Listeners& l) { l.d = l.join("d"); }, {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"a later one is replaced", [](Listeners& l) { l.c = l.join("e"); }, {"a", "b"}, {"a", "b", "e"}},
    };
    for (const auto& [what, bDoes, first, second] : cases) {
        Listeners listeners;
        listeners.bDoes = bDoes;
        EXPECT_THAT(listeners.emission(), ElementsAreArray(first)) << what;
        EXPECT_THAT(listeners.emission(), ElementsAreArray(second)) << what;
    }
}

TEST(Signal, AnEmissionFromInsideAnotherMissesNoneAndCallsNoneTwice) {
    Listeners listeners;
    // "b" leaves before "a", in front of it, then emits again: the outer emission must still go on to "c" alone.
    listeners.bDoes = [](Listeners& l) {
        l.a.cancel();
        l.b.cancel();
        // This inner emission gives the first "c" of the expected list. "d" joins after it, and
        // the outer emission then gives the second "c" but no "d".
        l.signal.emit(0);
        l.d = l.join("d");
    };
    EXPECT_THAT(listeners.emission(), ElementsAre("a", "b", "c", "c"));
    EXPECT_THAT(listeners.emission(), ElementsAre("c", "d"));
}

TEST(Signal, ASubscriptionIsTheOnlyHoldOnItsListener) {
    const struct {
        std::string_view what;
        std::function<void(Subscription&)> leave;
    } ways[] = {
        {"cancelled", [](Subscription& s) { s.cancel(); }},
        {"destroyed", [](Subscription& s) { const Subscription gone = std::move(s); }},
        {"overwritten", [](Subscription& s) { s = Subscription(); }},
    };
    for (const auto& [what, leave] : ways) {
        Signal<int> signal;
        int sum = 0;
        const auto held = std::make_shared<int>(0);
        Subscription first = signal.connect([&sum, held](int n) { sum += n; });
        Subscription moved = std::move(first);
        EXPECT_FALSE(first) << what;
        EXPECT_TRUE(moved) << what;
        signal.emit(2);
        leave(moved);
        EXPECT_FALSE(moved) << what;
        // held and the listener's copy make two owners, so one is left only if leaving destroys
        // the callback itself.
        EXPECT_EQ(held.use_count(), 1) << what << ": the listener's captures are let go at once";
        signal.emit(3);
        EXPECT_EQ(sum, 2) << what;
    }
}

TEST(Signal, ASubscriptionMayOutliveItsSignal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    Subscription kept = signal->connect([&calls] { ++calls; });
    signal->emit();
    signal.reset();
    // The subscription still reads as held once its signal is gone, and cancelling it then must
    // not touch the destroyed signal.
    EXPECT_TRUE(kept);
    kept.cancel();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace romp
