#pragma once

#include <span>
#include <string_view>

#include "characters/CastSetting.h"
#include "shell/LevelPlace.h"

namespace romp {

/// All that the game's common parts need to know of one level. Each level declares its own in its folder, and `App`
/// hands it to the catalogue; the layers below read their parts of it.
struct LevelDescription {
    LevelPlace place;
    CastSetting cast;
    /// Whether the game scene makes a group for the coin display and one for the inventory.
    bool hasCoins = true;
    bool hasInventory = true;
    /// The coin display keeps its digits light, against a dark level.
    bool hasLightCoinDigits = false;
    /// The inventory's items, as frames of the common sheet.
    std::span<const std::string_view> items;
};

}  // namespace romp
