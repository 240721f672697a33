/*
 * Fills a display tree with tweens, timers, sounds, a sprite, bodies and touch listeners, then
 * cleans it up and checks that nothing survives. The callbacks hold the tree by strong references,
 * so it can only be freed if the clean-up drops them. The suite runs once per callback name, with
 * cleanUpDisplayObjects called from inside that callback, and once with the call made from
 * outside. A second, smaller fixture covers a root that is kept.
 */
#include "toolkit/common/cleanUp.h"

#include "platform/display/Display.h"
#include "platform/display/ImageSheet.h"
#include "platform/physics/Physics.h"
#include "platform/time/Tweens.h"
#include "toolkit/common.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/controls/Drag.h"
#include "toolkit/controls/SimpleSwipeListener.h"
#include "toolkit/controls/SwipeListener.h"
#include "toolkit/sounds/SoundsFixture.h"
#include "toolkit/sounds/SoundsTable.h"
#include "toolkit/sprites.h"
#include "toolkit/widgets/Curtain.h"
#include "toolkit/widgets/ScrollablePage.h"

namespace romp::common {
namespace {

/// Builds a tree that holds everything, in which every callback holds the tree and reports itself by name.
class CleanUpTest : public test::SoundsFixture, public testing::WithParamInterface<std::string> {
protected:
    // The tree must be set before this is called, because the root is locked here and not when the
    // callback runs. A name that is no test parameter, such as "never", only checks that the tree
    // still stands.
    Callback hook(std::string name) {
        return [name, root = tree.lock()] {
            EXPECT_FALSE(root->isRemoved()) << name << " was called after the clean-up";
            if (name == GetParam()) cleanUpDisplayObjects(root);
        };
    }

    // Wraps a hook so that it fits listeners with differing arguments and a result; the arguments
    // are ignored and the answer is false.
    auto handler(std::string name) {
        return [callback = hook(name)](const auto&...) {
            callback();
            return false;
        };
    }

    void addTimedThings(Group& group) {
        const auto box = group.add<Rectangle>(0, 0, 10, 10);
        moveXY({.obj = box, .x = 9, .del = 100, .transIndex = 1, .start = hook("start"), .func = hook("func")});
        rotateInfinitely({.obj = box, .dur = 100});
        // With parentLvl 1 the loop sits in slot 1 of the group, so it does not replace the move
        // in slot 1 of the box.
        alphaLoop({.obj = box, .v2 = 1, .transIndex = 1, .parentLvl = 1, .loopFunc = hook("loopFunc")});
        box->myTimer = runtime.timers().every(200, hook("myTimer"));
        box->myTimers[3] = runtime.timers().every(300, hook("myTimers"));
        // A minute lies far beyond the test's run, so this timer is still pending when the
        // clean-up comes.
        box->after(60'000, hook("never"));
        createHideCurtain(group)->showContent({.onComplete = hook("curtain")});

        const auto sounds = attachSounds(*box, toolkit.sounds, "snd/", {{"a", "a.wav"}});
        sounds->playSound("a", {.onCompleteFunc = hook("sound")});
        // The callback holds the very sounds object that plays it, a second cycle besides the one
        // through the tree.
        sounds->playSound("a", {.loops = -1, .onForceStopFunc = [sounds, stopped = hook("never")] { stopped(); }});
        sounds->playSound("a", {.delay = 60'000, .onCompleteFunc = hook("never")});

        const auto sheet = std::make_shared<ImageSheet>(runtime, "none.png", std::vector<SheetFrame>(2), 8, 8);
        // Empties the error log of whatever building the sheet from none.png has put there.
        takeErrors();
        const auto sprite = sprites::createSprite(group, sheet, {{"run", {1, 2}, 200}});
        sprite->spriteListener = handler("sprite");
        sprite->play();
    }

    void addTouchedThings(Group& group) {
        const auto piece = group.add<Rectangle>(300, 300, 100, 100);
        const auto post = group.add<Rectangle>(600, 300, 100, 100);
        const auto weight = group.add<Rectangle>(600, 900, 100, 100);
        addPhBody({.obj = piece});
        addPhBody({.obj = post, .isStatic = true, .isSensor = true});
        addPhBody({.obj = weight});
        // The joint is owned by the weight through keep, so it has to go along with the object and
        // its body.
        weight->keep(std::make_shared<Joint>(runtime.physics().newWeldJoint(*weight, *post, {600, 900})));
        post->onCollision(handler("collision"));
        addDrag(toolkit, piece,
                {.valRegs = {{400, 0, 500, 600}},
                 .touchBegan = handler("touchBegan"),
                 .touchMoved = hook("touchMoved"),
                 .enterValidArea = hook("enter"),
                 .exitValidArea = handler("exit"),
                 .touchEnd = handler("touchEnd")});

        const auto area = [&](double x) { return group.add<Rectangle>(x, 700, 300, 1000); };
        controls::addSwipeListener(area(1000), {.axisY = SwipeAxis{}, .onStateChange = handler("swipe")});
        controls::addSimpleSwipeListener(area(1500),
                                         {.action = handler("simpleSwipe"), .method = SwipeMethod::DistFromStart});
        // This area lies exactly over the simple swipe area: the swipe at 1500 is meant for the
        // lower one, the tap for this one.
        area(1500)->onTap(handler("tap"));
        addTouchFeedback({.obj = group.add<Circle>(100, 1000, 50), .addCustomPress = hook("press")});

        const auto pager = createScrollablePage(group, {.touchAreaH = 100, .touchEndCustom = hook("pager")});
        pager->y = 1400;
        pager->customOnGoToPage = handler("page");
        addTouchListener(pager);
    }

    // Performs the gestures that set off the touch and collision hooks. The first drag takes the
    // piece from 300 to 800, across the post at 600 and into and out of the valid area. Once a
    // hook has cleaned up, the later gestures must reach no callback.
    void touchEverything() {
        player.drag({300, 300}, {800, 300}, 1000);
        player.drag({1000, 900}, {1000, 500});
        player.drag({1500, 900}, {1500, 500});
        player.tap({1500, 900});
        player.tap({100, 1000});
        player.drag({900, 1450}, {100, 1450});
        // The finger stays down, so the outside clean-up happens in the middle of a touch.
        player.down({1500, 900});
    }

    // Weak, so that the fixture itself does not keep the tree alive and expired() can tell whether
    // anything else does.
    std::weak_ptr<Group> tree;
};

TEST_P(CleanUpTest, LeavesNothingBehind) {
    const int objectsBefore = runtime.display().objectCount();
    // Without gravity the dynamic bodies stay where the gestures expect them.
    runtime.physics().setGravity({});
    runtime.physics().start();
    tree = world->addGroup();
    addTimedThings(*tree.lock()->addGroup());
    addTouchedThings(*tree.lock()->addGroup()->addGroup());

    touchEverything();
    if (GetParam() == "outside") cleanUpDisplayObjects(tree.lock());
    // Gives the timed hooks their turn, and lets anything wrongly left running show itself.
    player.wait(2000);

    // This also proves that the named hook was reached: had it never run, nothing would have
    // cleaned up and the tree would still be there.
    EXPECT_TRUE(tree.expired());
    EXPECT_EQ(runtime.display().objectCount(), objectsBefore);
    EXPECT_EQ(runtime.tweens().count(), 0);
    EXPECT_EQ(runtime.timers().count(), 0);
    EXPECT_EQ(runtime.physics().bodyCount(), 0);
    EXPECT_TRUE(player.sounds().empty());
}

// Apart from "outside", the values must match the names given to hook and handler. They also serve
// as test names, which GoogleTest allows only if they are unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(From, CleanUpTest,
                         testing::Values("outside", "start", "func", "loopFunc", "myTimer", "myTimers", "curtain",
                                         "sound", "sprite", "collision", "touchBegan", "touchMoved", "enter", "exit",
                                         "touchEnd", "swipe", "simpleSwipe", "tap", "press", "pager", "page"),
                         [](const auto& info) { return info.param; });

using CleanUpRootTest = test::ToolkitTest;

TEST_F(CleanUpRootTest, AKeptRootLosesItsChildrenAndTweensButNotItsTimers) {
    const auto child = addBox();
    int ticks = 0;
    world->myTimer = runtime.timers().every(100, [&] { ++ticks; });
    world->myTimers[3] = runtime.timers().every(100, [&] { ++ticks; });
    moveXY({.obj = world, .x = 100, .transIndex = 1});

    cleanUpDisplayObjects(world, true);
    // Both timers survive the clean-up and tick once here; after cleanTimers the longer wait adds
    // nothing, so the count stays at 2.
    player.wait(100);
    EXPECT_TRUE(child->isRemoved() && !world->isRemoved());
    // The move was cancelled before its first step.
    EXPECT_EQ(world->x, 0);
    cleanTimers(world);
    player.wait(500);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace romp::common
