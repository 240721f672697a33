#include "support/DamagedResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/locations.h"

namespace romp::test {

namespace fs = std::filesystem;

DamagedResources::DamagedResources(const std::string& damaged) {
    const std::optional<std::string> resources = findResourceFolder();
    if (!resources) {
        ADD_FAILURE() << "the game's resources are not built";
        return;
    }
    fs::path real = *resources;
    fs::path copy = folder_.path();
    for (const fs::path& step : fs::path(damaged)) {
        for (const auto& entry : fs::directory_iterator(real)) {
            if (entry.path().filename() != step) fs::create_symlink(entry.path(), copy / entry.path().filename());
        }
        real /= step;
        copy /= step;
        if (fs::is_directory(real)) fs::create_directory(copy);
    }
    std::ifstream in(real, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) {
        ADD_FAILURE() << "there is no " << damaged;
        return;
    }
    std::ofstream(copy, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
}

}  // namespace romp::test
