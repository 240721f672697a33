#pragma once

#include <string>
#include <vector>

namespace romp {

struct AppsData;

/// The ids of the apps that the store offers, highest index first, with one edition of each. `ownId` is this game's.
std::vector<std::string> buildAppList(const AppsData& data, const std::string& storeKey, const std::string& ownId);

}  // namespace romp
