/*
 * Turns the command line, read as pairs of name and value, into a `PlaytestOptions`. `parse` hands
 * each pair to `apply`, which stores it; a value that cannot be read is an empty optional there,
 * and unwrapping it throws, which `parse` turns into a message naming the option and its value.
 * Which options may stand together is checked only after all pairs are stored, so the order of
 * different options does not matter.
 */
#include "playtest/Options.h"

#include <cstdint>
#include <stdexcept>

#include "platform/display/render/Bitmap.h"
#include "playtest/driver/numbers.h"

namespace romp {
namespace {

constexpr double kLongestMonkeyMinutes = 100'000;
constexpr double kLongestBreakSeconds = 100'000;

/// Two times in seconds, "T,M".
std::optional<Interruption> interruptionIn(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == text.npos) return {};
    const auto walkthroughSeconds = numberIn(text.substr(0, comma), 0.0, kLongestBreakSeconds);
    const auto monkeySeconds = numberIn(text.substr(comma + 1), 0.0, kLongestBreakSeconds);
    if (!walkthroughSeconds || !monkeySeconds) return {};
    // The text is in seconds and the fields are in milliseconds: "90,2.5" gives 90000 and 2500.
    return Interruption{.walkthroughMs = *walkthroughSeconds * 1000, .monkeyMs = *monkeySeconds * 1000};
}

/// A device that poses as a phone runs a system recent enough for the review prompt and immersive mode.
std::string osVersionOf(Platform platform) {
    return platform == Platform::Ios ? "16.0" : platform == Platform::Android ? "12" : "";
}

/// Throws `std::bad_optional_access` for a value that the option cannot take.
void apply(PlaytestOptions& options, const std::string& name, const std::string& value) {
    HeadlessOptions& machine = options.game.machine;
    if (name == "--size") {
        // "1024x768" gives 1024 and 768. Without an "x" the width is read from the whole text and
        // the height from an empty one.
        const size_t cross = value.find('x');
        machine.device.pixelWidth = numberIn(value.substr(0, cross), 1, kMaxPictureSide).value();
        machine.device.pixelHeight =
            numberIn(cross == value.npos ? "" : value.substr(cross + 1), 1, kMaxPictureSide).value();
    } else if (name == "--seed") {
        machine.seed = numberIn<std::uint64_t>(value, 0, UINT64_MAX).value();
    } else if (name == "--data") {
        machine.documents = value;
    } else if (name == "--resources") {
        machine.resources = value;
    } else if (name == "--language") {
        machine.device.locale = Locale::fromPosix(value);
    } else if (name == "--platform") {
        machine.device.platform = platformNamed(value).value();
        // The version follows from the platform, so the two are set together; a platform other
        // than the two phone systems gets an empty one.
        machine.device.osVersion = osVersionOf(machine.device.platform);
    } else if (name == "--store") {
        machine.device.store = storeNamed(value).value();
    } else if (name == "--level") {
        options.game.app.startLevel = value;
    } else if (name == "--walkthrough") {
        options.walkthrough = value;
    } else if (name == "--shots") {
        options.shots = value;
    } else if (name == "--monkey") {
        options.monkeyMinutes = numberIn(value, 0.0, kLongestMonkeyMinutes).value();
    } else if (name == "--interrupt") {
        options.interruption = interruptionIn(value).value();
    } else if (name == "--pause") {
        options.pauseMs = numberIn(value, 0.0, kLongestBreakSeconds).value() * 1000;
    } else {
        throw std::invalid_argument("unknown option " + name);
    }
}

}  // namespace

PlaytestOptions PlaytestOptions::parse(std::span<const std::string> arguments) {
    PlaytestOptions options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        try {
            apply(options, name, value);
        } catch (const std::bad_optional_access&) {
            throw std::invalid_argument(name + " cannot be \"" + value + "\"");
        }
        // Options that keep their text, such as --data, accept an empty value in `apply`, so it is
        // refused here. Coming after `apply`, the check lets an unknown name be reported as
        // unknown even when no value follows it.
        if (value.empty()) throw std::invalid_argument(name + " needs a value");
    }
    // Since the loop refuses empty values, an empty walkthrough means that the option was not
    // given. The optionals are tested for presence, not for the number they hold.
    if (!options.walkthrough.empty() && options.monkeyMinutes) {
        throw std::invalid_argument("choose either --walkthrough or --monkey");
    }
    if (options.interruption && (options.walkthrough.empty() || options.walkthrough == "all")) {
        throw std::invalid_argument("--interrupt needs --walkthrough with a level");
    }
    if (options.pauseMs && (options.walkthrough.empty() || options.walkthrough == "all")) {
        throw std::invalid_argument("--pause needs --walkthrough with a level");
    }
    if (options.pauseMs && options.interruption) throw std::invalid_argument("choose either --pause or --interrupt");
    return options;
}

}  // namespace romp
