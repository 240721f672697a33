#pragma once

#include <string_view>

/// The application's metadata. The content area and the choice of art size are the Display's.
namespace romp::config {

constexpr std::string_view appName = "Romp Ahoy";
constexpr std::string_view appVersion = "1.3";
constexpr std::string_view mode = "release";
constexpr std::string_view build = "1";

}  // namespace romp::config
