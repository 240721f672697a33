#pragma once

#include <optional>
#include <vector>

#include "characters/reactions/Reaction.h"
#include "characters/reactions/reactionFile.h"

namespace romp {

/// A reaction while `ReactionLibrary` puts it together from a file and the files that it derives from.
class ReactionDraft {
public:
    /// Takes over what the file gives, in place of what earlier files gave for the same thing.
    void overlay(const ReactionFile& file);

    /// A part that every reaction must move and that no file has given a track yet.
    std::optional<BodyPart> missingPart() const;

    /// Gives each keyed frame its value, on the straight line between the key poses around it.
    Reaction expand() const;

private:
    ReactionProperties properties_;
    std::vector<ChannelKeys> channels_;
};

}  // namespace romp
