#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace romp {

enum class Platform { Linux, Ios, Android, MacOs, Win32 };
enum class Store { None, Apple, Google, Amazon, Samsung };

/// "linux", "ios", "android", "macos" or "win32".
std::string_view nameOf(Platform platform);
/// "none", "apple", "google", "amazon" or "samsung".
std::string_view nameOf(Store store);
std::optional<Platform> platformNamed(std::string_view name);
std::optional<Store> storeNamed(std::string_view name);

/// The strips along the screen's edges that the system keeps for itself (notch, home bar), in pixels.
struct SafeInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The player's language, in the three forms that devices report.
struct Locale {
    std::string language = "en";              ///< "de", "zh"
    std::string identifier = "en_US";         ///< "de_DE", "zh_CN"
    std::string interfaceLanguage = "en-US";  ///< "de-DE", "zh-Hans-CN"

    /// From a name such as "zh_TW.UTF-8" or "de_DE@euro". "C", "POSIX" and "" give American English.
    static Locale fromPosix(std::string_view name);
    /// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, ranked as other desktop programs rank them.
    static Locale fromEnvironment();
};

/// The facts about the machine that the game runs on. The back end fills them in once, before the game starts.
struct Device {
    Platform platform = Platform::Linux;
    Store store = Store::None;
    std::string osVersion;  ///< Such as "10.3.1"; empty when unknown.
    int pixelWidth = 2048;  ///< Of the screen as it is held, so normally the long side.
    int pixelHeight = 1536;
    SafeInsets safeInsets;
    Locale locale;
    bool isSimulator = false;

    int shortSidePixels() const { return pixelWidth < pixelHeight ? pixelWidth : pixelHeight; }
    int longSidePixels() const { return pixelWidth < pixelHeight ? pixelHeight : pixelWidth; }
};

}  // namespace romp
