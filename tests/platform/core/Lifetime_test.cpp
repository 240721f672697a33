#include "platform/core/Lifetime.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace romp {
namespace {

using testing::ElementsAre;

/// An owner of guarded callbacks, which may be gone before they are called.
struct Owner {
    std::vector<std::string>& heard;
    Lifetime lifetime;

    std::function<void(int)> callback(std::string name) {
        return lifetime.guard([this, name](int n) { heard.push_back(name + " " + std::to_string(n)); });
    }
};

TEST(Lifetime, ARenewalDisarmsTheCallbacksGuardedSoFarAndTheirCopies) {
    std::vector<std::string> heard;
    Owner owner{heard};
    const auto before = owner.callback("before");
    const auto copy = before;
    before(1);
    owner.lifetime.renew();
    const auto after = owner.callback("after");
    for (const auto& callback : {before, copy, after}) {
        callback(2);
    }
    owner.lifetime.renew();
    after(3);
    EXPECT_THAT(heard, ElementsAre("before 1", "after 2"));
}

TEST(Lifetime, ACallbackOutlivesItsOwnerHarmlesslyAndMayEndItsOwnerOrItsOwnLifetime) {
    std::vector<std::string> heard;
    std::unique_ptr<Owner> owner(new Owner{heard});
    const auto orphan = owner->callback("orphan");

    // The callback's own state is its own, so it may go on after its owner has gone.
    std::function<void()> ender = owner->lifetime.guard([&owner, &heard, name = std::string("ender")] {
        owner.reset();
        heard.push_back(name + " ended its owner");
    });
    ender();
    ender();
    orphan(1);

    Lifetime lifetime;
    int calls = 0;
    std::function<void()> renewer = lifetime.guard([&] {
        ++calls;
        lifetime.renew();
    });
    renewer();
    renewer();
    EXPECT_THAT(heard, ElementsAre("ender ended its owner"));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace romp
