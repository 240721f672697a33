/*
 * Gathers the build's ROMP_ macros into one BuildSwitches value.
 */
#include "toolkit/BuildSwitches.h"

#include <string_view>

namespace romp {
namespace {

// The match is exact: an unknown name, or "Paid" with a capital, gives Normal.
constexpr Edition editionNamed(std::string_view name) {
    if (name == "underground") return Edition::Underground;
    if (name == "freetime") return Edition::Freetime;
    if (name == "paid") return Edition::Paid;
    return Edition::Normal;
}

}  // namespace

// Fields not named here, such as linksAllowed, keep the defaults of the struct.
BuildSwitches compiledSwitches() {
    return {.testMode = ROMP_TEST_MODE,
            .forBeta = ROMP_BETA,
            .store = ROMP_STORE,
            .edition = editionNamed(ROMP_EDITION),
            .showParentsButton = ROMP_PARENTS_BUTTON,
            .showCornerPlayButton = ROMP_CORNER_PLAY_BUTTON,
            .webHost = ROMP_WEB_HOST,
            .probeHost = ROMP_PROBE_HOST};
}

}  // namespace romp
