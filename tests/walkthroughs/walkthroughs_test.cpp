#include "playtest/walkthroughs/walkthroughs.h"

#include <gmock/gmock.h>

#include "playtest/Game.h"

namespace romp {
namespace {

using EveryLevel = testing::TestWithParam<std::string>;

std::vector<std::string> levelIds() {
    std::vector<std::string> ids;
    for (const Walkthrough& walkthrough : walkthroughs()) {
        ids.emplace_back(walkthrough.levelId);
    }
    return ids;
}

TEST_P(EveryLevel, IsWonByTouchesAlone) {
    Game game({.app = {.startLevel = GetParam()}});
    EXPECT_THAT(playWalkthrough(game, GetParam()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryLevel, testing::ValuesIn(levelIds()),
                         [](auto& test) { return test.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);

}  // namespace
}  // namespace romp
