#pragma once

#include <gmock/gmock.h>

#include "platform/time/Clock.h"

namespace romp::test {

/// A length measured in whole ticks that has lost nothing of the written one and gained less than a tick.
inline auto keepsLength(double writtenMs) {
    return testing::AllOf(testing::Ge(writtenMs - 1e-6), testing::Lt(writtenMs + kTickMs));
}

}  // namespace romp::test
