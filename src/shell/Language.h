#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

class Toolkit;
struct XmlElement;

/// One text with the attributes that its file gives it.
struct TextEntry {
    std::string text;  ///< Empty when the key is unknown.
    std::map<std::string, std::string> attributes;

    /// An attribute as a number, such as the font-size offsets "custom1" and "sizeOff"; 0 when it is absent or no
    /// number.
    double number(const std::string& attribute) const;
};

/// The game's texts in the player's language. A group's file is read when first needed and kept until it is unloaded.
/// The application owns it.
class Language {
public:
    static constexpr std::string_view kDefaultGroup = "default";
    static constexpr std::string_view kMoreAppsGroup = "moreApps";

    explicit Language(Toolkit& toolkit);
    ~Language();

    /// Takes the language with that id or, failing that, the device's; American English when its files are missing.
    void loadLanguage(std::string_view id = {});
    const std::string& getLanguage() const { return current_; }
    /// The family: "en" for "en_us", "ch" for both kinds of Chinese, and otherwise the id.
    std::string getLanguageGroup() const;

    TextEntry getString(std::string_view key, std::string_view group = kDefaultGroup);
    void loadStringsOfGroup(std::string_view group = kDefaultGroup);
    void unloadStringsOfGroup(std::string_view group = kDefaultGroup);

private:
    std::string fileOf(std::string_view group) const;

    Toolkit& toolkit_;
    std::string current_;
    std::map<std::string, std::vector<XmlElement>, std::less<>> cache_;
};

}  // namespace romp
