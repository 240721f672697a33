#include "characters/reactions/ReactionLibrary.h"

#include <utility>

#include "characters/reactions/ReactionDraft.h"
#include "characters/reactions/reactionFile.h"

namespace romp {
namespace {

/// No real chain of `from` lines is this long, so the limit also ends every circle.
constexpr std::size_t kMaxAncestors = 8;

/// Reads the file of `id` and those it derives from, and lays them over `draft`, the oldest ancestor first.
/// `request` is the place that asks for the file, which takes the blame when there is none.
std::optional<ReactionError> readInto(ReactionDraft& draft, const ReactionLibrary::FileReader& readFile,
                                      const std::string& id, ReactionError request, std::size_t depth) {
    const auto refuse = [&request](std::string message) {
        request.message = std::move(message);
        return request;
    };
    if (!isPlainName(id)) return refuse("not a reaction id");
    if (depth > kMaxAncestors) return refuse("the files derive from one another in a circle, or too deeply");
    const std::string path = ReactionLibrary::pathOf(id);
    const std::optional<std::string> text = readFile(path);
    if (!text) return refuse("cannot read " + path);

    ReactionFile file;
    if (auto error = parseReactionFile(path, *text, file)) return error;
    if (!file.base.empty()) {
        const ReactionError fromLine{.file = path, .line = file.baseLine};
        if (auto error = readInto(draft, readFile, file.base, fromLine, depth + 1)) return error;
    }
    draft.overlay(file);
    if (depth > 0) return std::nullopt;
    if (const std::optional<BodyPart> part = draft.missingPart()) {
        return ReactionError{.file = path,
                             .line = file.lastLine,
                             .message = "the reaction has no track for " + std::string(bodyPartName(*part))};
    }
    return std::nullopt;
}

}  // namespace

std::string ReactionError::text() const {
    return file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

ReactionLibrary::ReactionLibrary(FileReader readFile) : readFile_(std::move(readFile)) {}

const ReactionResult& ReactionLibrary::load(const std::string& id) {
    const auto [entry, isNew] = loaded_.try_emplace(id);
    ReactionResult& result = entry->second;
    if (!isNew) return result;

    ReactionDraft draft;
    if (auto error = readInto(draft, readFile_, id, {.file = pathOf(id)}, 0)) {
        result.error = std::move(*error);
    } else {
        result.reaction = std::make_shared<const Reaction>(draft.expand());
    }
    return result;
}

std::string ReactionLibrary::pathOf(const std::string& id) {
    return "code_reactions/r_" + id + ".txt";
}

}  // namespace romp
