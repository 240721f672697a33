/*
 * Opens the parent lock over a scene and works it with simulated fingers, which must hold the
 * number asked for long enough. Every answer of the lock lands in answers, so a test sees both the
 * verdict and whether it came once. A box beneath the lock counts the taps that slip through to
 * the scene. The lock asks for a number of its own choice, which lockNumber finds on the screen.
 */
#include "misc/parentLock/ParentLock.h"

#include <gmock/gmock.h>

#include <set>

#include "shell/Language.h"
#include "support/ToolkitTest.h"
#include "support/lockSteps.h"

namespace romp::test {
namespace {

using testing::ElementsAre;

class ParentLockTest : public ToolkitTest {
protected:
    ParentLockTest() {
        language.loadLanguage();
        // Counts and also answers true, as the count is above zero by then.
        addBox({1024, 768}, 3000)->onTap([this](const TapEvent&) { return ++tapsBelow > 0; });
    }

    bool show() {
        return lock.show({world.get(), [this](bool passed) { answers.push_back(passed); }});
    }
    double msUntilAnswer() {
        return msUntil([this] { return !answers.empty(); });
    }

    Language language{toolkit};
    ParentLock lock{toolkit, language};
    std::vector<bool> answers;
    int tapsBelow = 0;
};

TEST_F(ParentLockTest, OpensOnlyForOneUnbrokenHoldAndKeepsThatFingerFromTheScene) {
    show();
    const Point number = lockNumber(player);
    // Too short a hold. The 3000 ms after lifting show that the lock neither keeps counting
    // without the finger nor opens later.
    player.down(number);
    player.wait(2600);
    player.up(number);
    player.wait(3000);
    ASSERT_TRUE(lock.isOpen());

    player.down(number);
    const double heldAtMs = runtime.nowMs();
    // A second finger goes down on a wrong number and lifts on the right one; neither may refuse
    // the lock or break the first finger's hold.
    player.down(lockNumber(player, false), 2);
    player.up(number, 2);
    // The lock starts to fade when the hold is complete, but it answers only later, about 2860 ms
    // after the press.
    msUntil([this] { return player.find("parentLock").at(0).alpha < 1; });
    EXPECT_NEAR(runtime.nowMs() - heldAtMs, ParentLock::kHoldMs, 40);
    EXPECT_TRUE(lock.isOpen());
    EXPECT_FALSE(runtime.input().isDown(1)) << "the finger is ended as the lock begins to close";
    msUntilAnswer();
    EXPECT_NEAR(runtime.nowMs() - heldAtMs, 2860, 40);
    player.up(number);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(lock.isOpen());
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(ParentLockTest, AFingerThatClosedTheLockTapsNothingWhenItLiftsAfterIt) {
    for (const bool onAWrongNumber : {true, false}) {
        show();
        // The second point lies outside the board, where a touch closes the lock.
        const Point finger = onAWrongNumber ? lockNumber(player, false) : Point{1024 + 622 + 85, 768};
        player.down(finger);
        player.wait(1000);
        ASSERT_FALSE(lock.isOpen());
        player.up(finger);
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(ParentLockTest, AWrongNumberRefusesEvenIfTheRightOneFollows) {
    show();
    player.tap(lockNumber(player, false));
    player.down(lockNumber(player));
    EXPECT_NEAR(msUntilAnswer(), 300, 70);
    // Longer than a full hold, so a second answer from the finger still on the right number would
    // show up.
    player.wait(4000);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ParentLockTest, ClosesByItsButtonOrATouchWellOutside) {
    show();
    // The border for closing lies between x = 1721, which leaves the lock open, and x = 1731,
    // which closes it.
    player.tap({1024 + 622 + 75, 768});
    player.wait(500);
    EXPECT_TRUE(lock.isOpen());
    player.tap({1024 + 622 + 85, 768});
    player.wait(200);

    show();
    player.tapOn("parentLock_exit.png");
    player.wait(200);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(ParentLockTest, AnExitWinsOverAHoldThatEndsJustBeforeOrAfterIt) {
    // The first exit comes before the hold is complete, the second after it but before the answer
    // due at about 2860 ms. Both must give a single false.
    for (const double heldMs : {2630, 2770}) {
        show();
        player.down(lockNumber(player));
        player.wait(heldMs);
        lock.onExitTouched();
        player.wait(1000);
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(ParentLockTest, IsShownOnceAndDiesSilentlyWithItsGroup) {
    ASSERT_TRUE(show());
    EXPECT_FALSE(lock.show({}));
    player.down(lockNumber(player));
    // Takes the lock away together with its group. It must give no answer, yet be ready to be
    // shown again.
    world->removeChildren();
    player.wait(4000);
    EXPECT_FALSE(lock.isOpen());

    ASSERT_TRUE(show());
    passLock(player);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(ParentLockTest, TheRightNumberTurnsUpInEveryPlace) {
    std::set<std::pair<double, double>> places;
    // The set keeps a repeated place once. If the places are equally likely, sixty rounds miss one
    // of the six about once in 10,000 runs.
    for (int round = 0; round < 60; ++round) {
        show();
        const Point number = lockNumber(player);
        places.emplace(number.x, number.y);
        world->removeChildren();
    }
    EXPECT_EQ(places.size(), 6);
}

TEST_F(ParentLockTest, EveryLanguageSpellsTheNumberOutAndFitsTheBoard) {
    for (const auto id : Settings::getLanguages()) {
        language.loadLanguage(id);
        for (int number = 1; number <= 9; ++number) {
            const std::string key = "press " + std::to_string(number);
            // The whole text must be free of digits, or the question would show the figure to
            // press.
            EXPECT_THAT(language.getString(key).text, testing::MatchesRegex("[^0-9]+")) << id;
            // The number cannot be chosen from here, so the lock is reopened until it asks for the
            // wanted one.
            do {
                world->removeChildren();
                show();
                player.tick();
            } while (player.find(key).empty());
            EXPECT_LT(player.waitFor(key).height, 190) << id << " " << key;
        }
        EXPECT_LT(player.waitFor("grown-up").height, 130) << id;
    }
}

}  // namespace
}  // namespace romp::test
