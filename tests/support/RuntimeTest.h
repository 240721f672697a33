#pragma once

#include <gmock/gmock.h>

#include "platform/display/Group.h"
#include "platform/headless/Headless.h"
#include "playtest/driver/Player.h"

namespace romp::test {

/// A headless runtime, a player for it, and a diary that callbacks can write into.
class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(HeadlessOptions options = {}) : machine(std::move(options)) {}

    Callback note(std::string entry) {
        return [this, entry] { diary.push_back(entry); };
    }

    Headless machine;
    Runtime& runtime = machine.runtime();
    Group& stage = runtime.stage();
    Player player{runtime};
    std::vector<std::string> diary;
};

}  // namespace romp::test
