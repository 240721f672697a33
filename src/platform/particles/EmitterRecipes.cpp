/*
 * Looks recipes up by path and reads a file on the first request only, storing failures as empty
 * entries.
 */
#include "platform/particles/EmitterRecipes.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"

namespace romp {

const EmitterRecipe* EmitterRecipes::find(const std::string& path) {
    auto known = recipes_.find(path);
    if (known == recipes_.end()) {
        const auto json = Json::load(files_, path);
        auto recipe = json ? EmitterRecipe::from(*json) : std::nullopt;
        if (json && !recipe) files_.log().report("ERROR: the emitter " + path + " is damaged");
        known = recipes_.emplace(path, std::move(recipe)).first;
    }
    // Points into a map node, so later insertions leave it valid until `clear`.
    return known->second ? &*known->second : nullptr;
}

}  // namespace romp
