/*
 * Turns the catalogue's entries into an ordered list of app ids, then thins that list in passes
 * that edit the same vector in place. Editions are recognised purely by the suffix of the id. The
 * pass for this game's own id runs before the general ones, so they no longer meet the edition it
 * erased.
 */
#include "moreApps/appList.h"

#include <algorithm>
#include <set>

#include "moreApps/AppsData.h"

namespace romp {
namespace {

using Ids = std::vector<std::string>;

const std::string kFull = "_full";
const std::string kFreemium = "_freemium";
const std::string kUnderground = "_undergr";

bool contains(const Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Works one way only: "a_full" is an edition of "a", but "a" is none of "a_full".
bool isEditionOf(const std::string& id, const std::string& app) {
    return id == app + kFull || id == app + kFreemium;
}

void dropAll(Ids& ids, const std::set<std::string>& dropped) {
    std::erase_if(ids, [&](const std::string& id) { return dropped.contains(id); });
}

/// Indices only order the apps, so gaps, repeats and wild values do no harm.
Ids rankOffered(const AppsData& data) {
    std::vector<const AppEntry*> offered;
    for (const AppEntry& app : data.apps) {
        if (app.index && !app.store.appStoreLink.empty()) offered.push_back(&app);
    }
    std::ranges::stable_sort(offered, std::greater{}, [](const AppEntry* app) { return *app->index; });
    Ids ids;
    for (const AppEntry* app : offered)
        ids.push_back(app->id);
    return ids;
}

void dropOwnOtherEdition(Ids& ids, const std::string& ownId) {
    // When this game is not offered itself, this pass leaves its other edition in the list.
    if (!contains(ids, ownId)) return;
    const auto other = std::ranges::find_if(
        ids, [&](const std::string& id) { return isEditionOf(id, ownId) || isEditionOf(ownId, id); });
    if (other != ids.end()) ids.erase(other);
}

/// Of two editions, the one that is free to try stays.
void dropPaidEditions(Ids& ids, const std::string& ownId) {
    // Ids are collected first and erased after the loop, since erasing would invalidate the
    // running iteration.
    std::set<std::string> dropped;
    for (const std::string& app : ids) {
        const auto edition = std::ranges::find_if(ids, [&](const std::string& id) { return isEditionOf(id, app); });
        // With "a" and "a_full" listed, "a_full" goes; with "a" and "a_freemium", the bare "a"
        // goes.
        if (app != ownId && edition != ids.end()) dropped.insert(*edition == app + kFull ? *edition : app);
    }
    dropAll(ids, dropped);
}

void preferUnderground(Ids& ids, const std::string& ownId) {
    std::set<std::string> dropped;
    for (const std::string& app : ids) {
        // Another app "b" gives way to "b_undergr", but this game's own id stays and its variant
        // goes.
        if (contains(ids, app + kUnderground)) dropped.insert(app == ownId ? app + kUnderground : app);
    }
    dropAll(ids, dropped);
}

}  // namespace

Ids buildAppList(const AppsData& data, const std::string& storeKey, const std::string& ownId) {
    Ids ids = rankOffered(data);
    dropOwnOtherEdition(ids, ownId);
    dropPaidEditions(ids, ownId);
    if (storeKey == "amazon") preferUnderground(ids, ownId);
    return ids;
}

}  // namespace romp
