#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/reactions/Reaction.h"

namespace romp {

/// Why a reaction could not be loaded.
struct ReactionError {
    std::string file{};
    int line = 0;  ///< counted from 1; 0 when the file could not be read at all
    std::string message{};

    /// "file:line: message", ready for the log.
    std::string text() const;
};

/// A loaded reaction or, when `reaction` is null, the reason why there is none.
struct ReactionResult {
    std::shared_ptr<const Reaction> reaction{};
    ReactionError error{};
};

/// Reads, checks and expands each reaction file once (assets/code_reactions/README.md describes the files). Owned by
/// whoever plays reactions; the reactions that it hands out outlive it.
class ReactionLibrary {
public:
    /// Answers the text of the resource at a path such as "code_reactions/r_walk_captain.txt", or nothing.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit ReactionLibrary(FileReader readFile);

    /// The reaction with this id ("walk_captain"). The outcome, good or bad, is remembered for the next call.
    const ReactionResult& load(const std::string& id);

    /// The resource path of the reaction's file.
    static std::string pathOf(const std::string& id);

private:
    FileReader readFile_;
    std::map<std::string, ReactionResult> loaded_;
};

}  // namespace romp
