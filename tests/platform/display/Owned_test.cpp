/*
 * Checks that a scene root held by an owner leaves the stage with that owner and takes its running
 * tweens along. The first test runs an endless chain of tweens whose callbacks use the owner, then
 * destroys owner and layer in either order. The second moves ownership about and watches when the
 * root is removed.
 */
#include "platform/display/Owned.h"

#include <gmock/gmock.h>

#include <memory>

#include "platform/display/Shapes.h"
#include "platform/time/Tweens.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

/// Like a wave on the shore: its own group, on which tweens follow each other for ever, each calling back into it.
class Drifter {
public:
    Drifter(Group& layer, int& laps) : laps_(laps), group_(layer.addGroup()) {
        box_ = group_->add<Rectangle>(0, 0, 10, 10);
        drift();
    }

private:
    void drift() {
        ++laps_;
        // The callback holds a bare this, so the tween must end no later than the Drifter does.
        box_->runtime().tweens().to(*box_, {.x = box_->x + 10, .time = 100, .onComplete = [this] { drift(); }});
    }

    // Members are initialised in this order, and drift() in the constructor's body uses all three.
    int& laps_;
    Owned<Group> group_;
    Ref<Rectangle> box_;
};

class OwnedTest : public test::RuntimeTest {};

TEST_F(OwnedTest, NoCallbackOnAnOwnedRootOutlivesItsOwnerWhicheverGoesFirst) {
    for (const bool layerFirst : {false, true}) {
        const Ref<Group> layer = stage.addGroup();
        int laps = 0;
        auto drifter = std::make_unique<Drifter>(*layer, laps);
        player.wait(1000);
        EXPECT_GT(laps, 5);

        if (layerFirst) layer->removeSelf();
        drifter.reset();
        // A callback that survived would raise this count during the next wait, since a lap takes
        // 100.
        const int lapsThen = laps;
        player.wait(1000);
        EXPECT_EQ(laps, lapsThen) << (layerFirst ? "the layer went first" : "the owner went first");
        EXPECT_EQ(layer->numChildren(), 0);
        // In the round that removed the layer first this is a second removal, which must do no
        // harm.
        layer->removeSelf();
    }
}

TEST_F(OwnedTest, OnlyTheLastHolderRemovesTheRootAndANewRootReplacesTheOld) {
    Owned<Group> first = stage.addGroup();
    const Ref<Group> group = first.ref();
    Owned<Group> second = std::move(first);
    EXPECT_FALSE(first);
    // A moved-from owner is empty, so neither resetting it nor assigning to it may touch the group
    // that second now holds.
    first.reset();
    first = Owned<Group>();
    EXPECT_FALSE(group->isRemoved());
    EXPECT_EQ(second.get(), group.get());

    second = stage.addGroup();
    EXPECT_TRUE(group->isRemoved());
    const Ref<Group> next = second.ref();
    {
        const Owned<Group> last = std::move(second);
        EXPECT_FALSE(next->isRemoved());
    }
    EXPECT_TRUE(next->isRemoved());
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
}  // namespace romp
