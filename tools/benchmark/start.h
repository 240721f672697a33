#pragma once

#include <string_view>

#include "platform/files/Json.h"

namespace romp::benchmark {

/// The argument with which `start` runs this program again.
constexpr std::string_view kFirstFrameArgument = "--first-frame";

/// The milliseconds from launching a fresh process, with the loading of its libraries, until it has drawn the game's
/// first frame ("firstFrameMs").
Json start();

/// That process's work: starts the game, draws one frame, and says so on standard output.
void drawFirstFrame();

}  // namespace romp::benchmark
