/*
 * Ties the shuffle bag to the runtime's random source and log, and fills number bags by counting
 * up from 1.
 */
#include "toolkit/common/RandomTable.h"

#include <numeric>

#include "platform/Runtime.h"
#include "toolkit/common/mOut.h"

namespace romp {

RandomTableBase::RandomTableBase(Runtime& runtime) : random_(&runtime.random()), log_(&runtime.log()) {}

void RandomTableBase::noteEmpty() const {
    constexpr std::string_view kLine = "ERROR: in M.giveRandomValue randomTable does not exist or is invalid. tb=";
    // A default-made bag has no log, so its complaint takes the route that needs no runtime.
    if (!log_) return common::reportMissingObject(kLine);
    log_->note(kLine);
}

RandomTable<int> common::createRandomTable(Runtime& runtime, int count, bool keepOrder) {
    // A negative count gives an empty bag; 3 gives 1, 2, 3.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    return {runtime, std::move(numbers), keepOrder};
}

}  // namespace romp
