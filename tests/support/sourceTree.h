#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace romp::test {

/// A file or folder of the source tree, whatever folder the test program runs in.
std::string sourcePath(std::string_view relative);
/// The whole of a file of the source tree, or nothing when it cannot be read.
std::optional<std::string> readSource(std::string_view relative);
/// The whole of a fixture of the source tree. One that cannot be read fails the test with a line that names it.
std::string readFixture(std::string_view relative);

}  // namespace romp::test
