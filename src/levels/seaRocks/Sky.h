#pragma once

#include "platform/display/Group.h"

namespace romp {
class Sheet;
struct SeaContext;
}  // namespace romp

namespace romp::seaRocks {

/// The sky over the rocks: the sea kit's sky strip with fair-weather clouds in front of it, which drift slowly left
/// all the while and come round again from beyond the right edge. The group holds their drift.
Ref<Group> createSky(SeaContext& sea, Group& insertTo, const Sheet& mainSheet, const Sheet& rocksSheet);

}  // namespace romp::seaRocks
