#pragma once

#include <optional>
#include <string_view>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The first thing of that name that is more than half shown; one fading in or out does not count as there.
inline std::optional<Sighting> seen(const Player& player, std::string_view name) {
    for (const Sighting& sighting : player.find(name)) {
        if (sighting.alpha > 0.5) return sighting;
    }
    return std::nullopt;
}

}  // namespace romp::walkthrough
