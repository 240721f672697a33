#pragma once

#include <string>

#include "platform/files/Json.h"

namespace romp::benchmark {

/// Replays a level's walkthrough with drawing on. Answers, at 1024x768, the 99th percentile of a tick's work without
/// rasterising ("logicMsP99") and with it ("frameMsP99"), and the most draw calls of a frame ("drawCallsMax"); with
/// full-size art, the time to build the level and draw it once ("createMs"), and the process's peak memory over the
/// walkthrough and twenty more visits ("peakMb"). Throws when the walkthrough fails.
Json level(const std::string& levelId);

}  // namespace romp::benchmark
