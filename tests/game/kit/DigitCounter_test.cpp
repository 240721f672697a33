/*
 * Runs the counter tick by tick and reads back the number that it draws. There are ten groups for
 * each of five places, units first, and a digit counts as drawn when its alpha is above zero. The
 * fixture makes the groups before the counter that works on them, so the order of those two
 * members matters.
 */
#include "game/kit/DigitCounter.h"

#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

class DigitCounterTest : public test::RuntimeTest {
protected:
    DigitCounter::Places makePlaces() {
        DigitCounter::Places made(5);
        for (auto& place : made) {
            for (int digit = 0; digit <= 9; ++digit)
                place.push_back(stage.addGroup());
        }
        return made;
    }
    /// Every digit that is drawn, so two on one place make the text too long.
    std::string shown() const {
        std::string text;
        for (const auto& place : places) {
            for (int digit = 0; digit <= 9; ++digit) {
                // Places run from the units up, so later ones go in front: 9 in the units and 1 in
                // the tens give "19".
                if (place[digit]->alpha > 0) text.insert(0, std::to_string(digit));
            }
        }
        return text;
    }
    // Notes one entry for each tick until the count ends. With no count running the list is empty,
    // and back() must not be called on it.
    std::vector<std::string> runOut() {
        std::vector<std::string> seen;
        while (counter.isDisplayActive()) {
            player.tick();
            seen.push_back(shown());
        }
        return seen;
    }

    DigitCounter::Places places = makePlaces();
    DigitCounter counter{places};
};

TEST_F(DigitCounterTest, RollsPlaceByPlaceInBothDirections) {
    counter.incrementDigits({8, 11});
    // The places turn one after another: the units reach 0 before the 1 appears in the tens. On
    // the way down, 10 becomes 19 and then 9.
    EXPECT_THAT(runOut(), ElementsAre("9", "0", "10", "11"));
    counter.decrementDigits({11, 9});
    EXPECT_THAT(runOut(), ElementsAre("10", "19", "9"));
}

TEST_F(DigitCounterTest, ALongCountTakesAStepForEachTen) {
    counter.incrementDigits({0, 503});
    const auto seen = runOut();
    // 503 single steps would be far over the limit; fifty tens and a few units fit.
    EXPECT_LE(seen.size(), 56u);
    EXPECT_EQ(seen.back(), "503");
}

TEST_F(DigitCounterTest, OnlyAHigherRequestTakesOverARunningCount) {
    counter.incrementDigits({100, 200});
    counter.incrementDigits({100, 150});
    EXPECT_EQ(runOut().back(), "200");
    counter.incrementDigits({200, 300});
    counter.incrementDigits({200, 302});
    // The higher request puts the display at 300, the goal of the running count, and rolls on from
    // there.
    EXPECT_THAT(runOut(), ElementsAre("300", "301", "302"));
}

TEST_F(DigitCounterTest, NeverDrawsTwoDigitsOnAPlaceOrMoreThanFits) {
    counter.displayDigits(0);
    counter.incrementDigits({150, 320});
    EXPECT_EQ(runOut().back(), "320");
    // A count that starts elsewhere than the number on show, and never passes the digit that is shown.
    counter.displayDigits(7);
    counter.incrementDigits({150, 152});
    EXPECT_THAT(runOut(), ElementsAre("151", "152"));
    counter.incrementDigits({99'900, 100'400});
    // Five places hold no more than 99999, so the count to 100400 stops there. A larger number
    // shows the same and not its last five digits.
    EXPECT_EQ(runOut().back(), "99999");
    counter.displayDigits(1'234'567);
    EXPECT_EQ(shown(), "99999");
}

}  // namespace
}  // namespace romp
