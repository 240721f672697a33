/*
 * Cuts the text into statements and checks each one while it fills a `ReactionFile`. `parseLines`
 * gathers words until a line begins in the first column, then hands the finished statement to
 * `parseStatement`, which picks a parser by the first word. The parsers below that report trouble
 * through `fail`, and `parseReactionFile` turns the thrown `Fault` into a `ReactionError`. The
 * channel parsers also establish the order and the shared end of both lists in `ChannelKeys`.
 */
#include "characters/reactions/reactionFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

namespace romp {
namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024;
constexpr std::size_t kMaxNameLength = 64;
constexpr int kMaxFrame = 2000;
constexpr double kMaxValue = 100000;
// The carriage return counts as a blank, so lines that end in "\r\n" give the same words as lines
// that end in "\n".
constexpr std::string_view kBlanks = " \t\r";

constexpr std::pair<std::string_view, bool ReactionProperties::*> kFlags[] = {
    {"soft", &ReactionProperties::soft},         {"skipTransition", &ReactionProperties::skipTransition},
    {"stopsAll", &ReactionProperties::stopsAll}, {"useXPos", &ReactionProperties::useXPos},
    {"flexEyes", &ReactionProperties::flexEyes}, {"skipArmsY", &ReactionProperties::skipArmsY},
};

/// A word and the line it stands on: a statement may run over several lines.
struct Word {
    // Points into the text given to `parseReactionFile`, so whatever is kept in the `ReactionFile`
    // must be copied out.
    std::string_view text;
    int line = 0;
};

using Words = std::span<const Word>;

/// Thrown at the first fault; it never leaves this file.
struct Fault {
    int line = 0;
    std::string message;
};

[[noreturn]] void fail(const Word& word, const std::string& message) {
    throw Fault{word.line, message + ": \"" + std::string(word.text.substr(0, kMaxNameLength)) + "\""};
}

/// Cuts everything up to the first `separator` off `text` and answers it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the cut from running
    // one past the end.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

template <typename Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12x" and an empty text give nothing, as does a number
    // too large for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

int parseFrame(std::string_view text, const Word& word) {
    const std::optional<int> frame = toNumber<int>(text);
    if (!frame || *frame < 1 || *frame > kMaxFrame) {
        fail(word, "expected a frame from 1 to " + std::to_string(kMaxFrame));
    }
    return *frame;
}

/// "@1,3,7-11"
std::vector<int> parseKeyedFrames(const Word& word) {
    std::vector<int> frames;
    std::string_view list = word.text.substr(1);
    // The body runs at least once, so a bare "@" fails in `parseFrame` instead of giving an empty
    // list. "@1,3,7-11" gives 1, 3, 7, 8, 9, 10, 11.
    do {
        const std::string_view run = takeUntil(list, ',');
        const std::size_t dash = run.find('-');
        const int first = parseFrame(run.substr(0, dash), word);
        const int last = dash == std::string_view::npos ? first : parseFrame(run.substr(dash + 1), word);
        // A run must start after the end of the one before: "7-11,11" is refused, so no frame
        // occurs twice.
        if (last < first || (!frames.empty() && first <= frames.back())) fail(word, "keyed frames must rise");
        for (int frame = first; frame <= last; ++frame)
            frames.push_back(frame);
    } while (!list.empty());
    return frames;
}

/// "12:-18"
KeyPose parsePose(const Word& word) {
    std::string_view rest = word.text;
    const int frame = parseFrame(takeUntil(rest, ':'), word);
    const std::optional<double> value = toNumber<double>(rest);
    // `std::from_chars` also reads "inf" and "nan" as numbers. A NaN would pass the size
    // comparison, so it takes `isfinite` to refuse it. A word without a colon leaves `rest` empty
    // and ends here too.
    if (!value || !std::isfinite(*value) || std::abs(*value) > kMaxValue) fail(word, "expected frame:value");
    return {.frame = frame, .value = *value};
}

/// Reads the optional list of keyed frames and the poses, of which there is at least one.
void parseKeys(Words words, ChannelKeys& keys) {
    // A list that stands alone is not taken as a list; it is read as a pose and fails there. So at
    // least one pose is stored whenever `poses.back()` is read below.
    const bool isListed = words.size() > 1 && words.front().text.starts_with('@');
    if (isListed) keys.keyedFrames = parseKeyedFrames(words.front());
    for (const Word& word : words.subspan(isListed ? 1 : 0)) {
        const KeyPose pose = parsePose(word);
        if (keys.poses.empty() && pose.frame != 1) fail(word, "the first pose must be on frame 1");
        if (!keys.poses.empty() && pose.frame <= keys.poses.back().frame) fail(word, "poses must be in frame order");
        // The binary search relies on the rising order that `parseKeyedFrames` enforces.
        if (isListed && !std::ranges::binary_search(keys.keyedFrames, pose.frame)) {
            fail(word, "the pose is not on a keyed frame");
        }
        keys.poses.push_back(pose);
    }
    const int lastFrame = keys.poses.back().frame;
    // Without a list every frame up to the last pose is keyed: "1:0 4:9" gives the frames 1, 2, 3,
    // 4.
    if (!isListed) {
        keys.keyedFrames.resize(static_cast<std::size_t>(lastFrame));
        std::iota(keys.keyedFrames.begin(), keys.keyedFrames.end(), 1);
    }
    if (keys.keyedFrames.back() != lastFrame) fail(words.back(), "the last pose must be on the last keyed frame");
}

void parseChannel(Words words, ReactionFile& file) {
    // Any first word that is not a keyword ends up here, hence the wording of the error.
    const auto part = std::ranges::find(kBodyParts, words[0].text, bodyPartName);
    if (part == kBodyParts.end()) fail(words[0], "unknown part or keyword");
    if (words.size() < 3) fail(words.back(), "expected a channel and its poses after");
    const auto channel = std::ranges::find(kPoseChannels, words[1].text, &NamedPoseChannel::name);
    if (channel == std::end(kPoseChannels)) fail(words[1], "expected x, y or rot");
    // Only a repeat within the same file is a fault; the same channel in the file it derives from
    // is left to `ReactionDraft::overlay`.
    for (const ChannelKeys& earlier : file.channels) {
        if (earlier.part == *part && earlier.channel == channel->channel) fail(words[1], "channel given twice");
    }
    ChannelKeys keys{.part = *part, .channel = channel->channel};
    parseKeys(words.subspan(2), keys);
    file.channels.push_back(std::move(keys));
}

void parseFlags(Words words, ReactionFile& file) {
    // Sets the mark and tests its old value in one step. A `properties` line without any flags
    // still sets it, which tells such a line from a missing one.
    if (std::exchange(file.hasFlags, true)) fail(words[0], "given twice");
    for (const Word& word : words.subspan(1)) {
        const auto flag = std::ranges::find(kFlags, word.text, [](const auto& entry) { return entry.first; });
        if (flag == std::end(kFlags)) fail(word, "unknown property");
        file.properties.*(flag->second) = true;
    }
}

/// A keyword and one name, such as "globId walk".
void parseName(Words words, std::string& name) {
    // A filled name means an earlier statement gave it, which works because `isPlainName` refuses
    // the empty word.
    if (!name.empty()) fail(words[0], "given twice");
    if (words.size() != 2 || !isPlainName(words[1].text)) fail(words[0], "expected one name after");
    name = words[1].text;
}

ReactionEvent::Action parseAction(const Word& word) {
    if (word.text != "noteFartTime") fail(word, "unknown action");
    return ReactionEvent::Action::NoteFartTime;
}

void parseOnCompleteDef(Words words, ReactionFile& file) {
    if (file.properties.onCompleteDef) fail(words[0], "given twice");
    if (words.size() != 2) fail(words[0], "expected an action after");
    file.properties.onCompleteDef = parseAction(words[1]);
}

// Unlike the other keywords, `event` may be repeated, even for one frame; the events keep the
// order of the file.
void parseEvent(Words words, ReactionFile& file) {
    if (words.size() != 3) fail(words[0], "expected a frame and an action after");
    const int frame = parseFrame(words[1].text, words[1]);
    file.properties.events.push_back({.frame = frame, .action = parseAction(words[2])});
}

void parseStatement(Words words, ReactionFile& file) {
    // Happens when the first statement starts, as nothing has been gathered before it, and for a
    // text without words.
    if (words.empty()) return;
    const std::string_view keyword = words[0].text;
    if (keyword == "from") {
        parseName(words, file.base);
        file.baseLine = words[0].line;
    } else if (keyword == "properties") {
        parseFlags(words, file);
    } else if (keyword == "globId") {
        parseName(words, file.properties.globId);
    } else if (keyword == "event") {
        parseEvent(words, file);
    } else if (keyword == "onCompleteDef") {
        parseOnCompleteDef(words, file);
    } else {
        parseChannel(words, file);
    }
}

void appendWords(std::string_view text, int line, std::vector<Word>& words) {
    std::size_t start = text.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kBlanks, start);
        // For the last word `end` is `npos`: `substr` then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        words.push_back({text.substr(start, end - start), line});
        start = text.find_first_not_of(kBlanks, end);
    }
}

void parseLines(std::string_view text, ReactionFile& file) {
    if (text.size() > kMaxFileBytes) throw Fault{1, "the file is too large"};
    std::vector<Word> statement;
    for (int line = 1; !text.empty(); ++line) {
        std::string_view wholeLine = takeUntil(text, '\n');
        const std::string_view content = takeUntil(wholeLine, '#');
        // Indented, empty and comment lines do not end a statement. "arms[1].whole rot 1:-18"
        // followed by an indented "12:0" is one channel with two poses.
        const bool startsStatement = !content.empty() && kBlanks.find(content.front()) == std::string_view::npos;
        // Must come before `appendWords`, or the new line's words would join the old statement.
        // The exchange leaves `statement` empty for them.
        if (startsStatement) parseStatement(std::exchange(statement, {}), file);
        appendWords(content, line, statement);
        file.lastLine = line;
    }
    // No further line closes the last statement, so it is parsed here.
    parseStatement(statement, file);
}

}  // namespace

// After a fault `file` keeps what was read up to that point, so use it only when nothing is
// returned.
std::optional<ReactionError> parseReactionFile(const std::string& path, std::string_view text, ReactionFile& file) {
    try {
        parseLines(text, file);
    } catch (const Fault& fault) {
        return ReactionError{.file = path, .line = fault.line, .message = fault.message};
    }
    return std::nullopt;
}

bool isPlainName(std::string_view word) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !word.empty() && word.size() <= kMaxNameLength && std::ranges::all_of(word, isAllowed);
}

}  // namespace romp
