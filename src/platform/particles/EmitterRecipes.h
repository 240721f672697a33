#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/particles/EmitterRecipe.h"

namespace romp {

class Files;

/// The emitter files read while a scene lasts, so that a level that lights the same effect again and again reads its
/// file once, and a damaged one is reported once.
class EmitterRecipes {
public:
    explicit EmitterRecipes(const Files& files) : files_(files) {}

    /// Null for a missing or damaged file, which logs one error line the first time it is asked for.
    const EmitterRecipe* find(const std::string& path);
    /// Forgets every file, for the scene that comes next.
    void clear() { recipes_.clear(); }

private:
    const Files& files_;
    std::map<std::string, std::optional<EmitterRecipe>, std::less<>> recipes_;
};

}  // namespace romp
