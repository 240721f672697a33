/*
 * Turns the decoded promotion file into the records of one store. Small readers replace a value
 * that is missing, too long or not openable by an empty text, so a bad field costs only itself and
 * not its record. `fromJson` checks the number of records first, then reads the fields shared by
 * the apps and at last the apps.
 */
#include "moreApps/AppsData.h"

#include <algorithm>

#include "platform/files/Json.h"
#include "platform/net/urls.h"

namespace romp {
namespace {

constexpr size_t kLongestId = 64;
constexpr size_t kLongestText = 2000;

// Ids become parts of file names, so dots and slashes are refused: "my_app2" passes, "My-App" does
// not.
bool isAppId(const std::string& id) {
    return !id.empty() && id.size() <= kLongestId &&
           id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == id.npos;
}

std::string textOf(const Json& json) {
    std::string text = json.string().value_or("");
    // The length counts bytes, and a longer text is dropped whole and not cut: 2000 bytes pass,
    // 2001 give an empty text.
    return text.size() <= kLongestText ? text : "";
}

std::string linkOf(const Json& json) {
    std::string link = textOf(json);
    return isOpenable(link) ? link : "";
}

AppEntry::Texts textsOf(const Json& list) {
    AppEntry::Texts texts;
    // The first text of a language wins, because `try_emplace` leaves an existing key alone.
    for (const Json& element : list.elements())
        texts.try_emplace(textOf(element["lang"]), textOf(element["text"]));
    return texts;
}

StoreEntry storeEntryOf(const Json& json) {
    StoreEntry entry{.acquireType = textOf(json["acquireType"]),
                     .appStoreLink = linkOf(json["appStoreLink"]),
                     .videoLink = linkOf(json["videoLink"]),
                     .appIcon = textOf(json["appIcon"]),
                     .appIconText = textOf(json["appIconText2"])};
    // The older key is also used when "appIconText2" is present but too long.
    if (entry.appIconText.empty()) entry.appIconText = textOf(json["appIconText"]);
    for (const Json& id : json["features"].elements())
        entry.features.push_back(textOf(id));
    return entry;
}

}  // namespace

std::optional<AppsData> AppsData::fromJson(const Json& json, const std::string& storeKey) {
    const Json& records = json["apps"];
    if (!records.isObject() || records.members().size() > kMaxApps) return {};

    // Only these three endings are read for the shared fields. A store key "other" would take
    // "globalFeature_ios", while its app entries would still be read under "other".
    const std::string suffix = storeKey == "google" || storeKey == "amazon" ? storeKey : "ios";
    AppsData data{.globalFeature = textOf(json["globalFeature_" + suffix]),
                  .directLink = linkOf(json["directLink_" + suffix]),
                  .graphicsDir = textOf(json["graphicsDir"])};
    for (const auto& [id, record] : records.members()) {
        if (!isAppId(id) || data.find(id)) continue;
        data.apps.push_back({.id = id,
                             .index = record["index"].number(),
                             .bannerGraphic = textOf(record["bannerGraphic"]),
                             .bannerGraphicLink = linkOf(record["bannerGraphicLink"]),
                             .titles = textsOf(record["titles"]),
                             .descriptions = textsOf(record["descriptions"]),
                             .isBundle = record["isBundle"].string() == "yes",
                             .store = storeEntryOf(record[storeKey])});
    }
    return data;
}

// The pointer leads into `apps`, so it must not be kept once the list grows or the data are
// replaced.
const AppEntry* AppsData::find(std::string_view id) const {
    const auto found = std::ranges::find(apps, id, &AppEntry::id);
    return found == apps.end() ? nullptr : &*found;
}

std::string storeKeyOf(const std::string& store) {
    return store == "apple" || store == "none" ? "ios" : store;
}

}  // namespace romp
