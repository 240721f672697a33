/*
 * Finds and reads files under the source folder that is compiled in as `ROMP_SOURCE_DIR`.
 */
#include "support/sourceTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace romp::test {

std::string sourcePath(std::string_view relative) {
    return std::string(ROMP_SOURCE_DIR) + "/" + std::string(relative);
}

std::optional<std::string> readSource(std::string_view relative) {
    std::ifstream file(sourcePath(relative), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string readFixture(std::string_view relative) {
    auto text = readSource(relative);
    if (!text) ADD_FAILURE() << "cannot read the fixture " << sourcePath(relative);
    // The failure recorded above does not stop the test, so the caller goes on with an empty text.
    return std::move(text).value_or("");
}

}  // namespace romp::test
