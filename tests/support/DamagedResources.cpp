/*
 * Builds a folder that looks like the game's resources but holds damaged files, without touching
 * the real ones. The constructor checks the names and hands them to copyDamaged, which walks the
 * real folder, links what is whole and runs each damage over the bytes of its file. Mistakes in a
 * test's setup are reported as failures, though the work goes on where it can.
 */
#include "support/DamagedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/Json.h"
#include "platform/files/locations.h"

namespace romp::test {
namespace {

namespace fs = std::filesystem;

/// Copies the folder `real` into `copy` as links, but for the damaged files below it and the folders on their way.
void copyDamaged(const fs::path& real, const fs::path& copy,
                 const std::map<fs::path, DamagedResources::Damage>& damages, const fs::path& within) {
    for (const auto& entry : fs::directory_iterator(real)) {
        const fs::path name = within / entry.path().filename();
        const auto damage = damages.find(name);
        // Paths are compared part by part. With "sheets/s_natives.json" damaged, "sheets" is on
        // the way and becomes a real folder, since writing through a link to it would change the
        // real resources; "sheets/other.json" differs in its second part and is linked.
        const bool isOnTheWay = std::ranges::any_of(damages, [&](const auto& damaged) {
            return std::ranges::mismatch(name, damaged.first).in1 == name.end() && damaged.first != name;
        });
        const fs::path target = copy / entry.path().filename();
        if (isOnTheWay) {
            fs::create_directory(target);
            copyDamaged(entry.path(), target, damages, name);
        } else if (damage != damages.end()) {
            std::ifstream in(entry.path(), std::ios::binary);
            const auto bytes = damage->second({std::istreambuf_iterator<char>(in), {}});
            // A lost file is neither written nor linked, so it is simply absent from the copy.
            if (bytes) std::ofstream(target, std::ios::binary) << *bytes;
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

}  // namespace

std::optional<std::string> DamagedResources::cutShort(std::string bytes) {
    // Half of nothing is still the same file, so the test would run without any damage. Of 5
    // bytes, 2 are kept.
    if (bytes.empty()) ADD_FAILURE() << "a damaged file is empty";
    return bytes.substr(0, bytes.size() / 2);
}

std::optional<std::string> DamagedResources::lost(std::string) {
    return std::nullopt;
}

DamagedResources::Damage DamagedResources::withoutFrame(std::string frame) {
    return [frame](std::string bytes) -> std::optional<std::string> {
        Json sheet = Json::parse(bytes).value_or(Json());
        Json::Array frames;
        for (const Json& each : sheet["frames"].elements()) {
            if (each["name"].string() != frame) frames.push_back(each);
        }
        // Exactly one frame must have gone. No match fails, and so do two frames of the same name
        // or a sheet that cannot be parsed, which counts as having no frames.
        if (frames.size() + 1 != sheet["frames"].elements().size()) ADD_FAILURE() << "the sheet has no frame " << frame;
        sheet.set("frames", std::move(frames));
        return sheet.dump();
    };
}

DamagedResources::DamagedResources(const std::string& damaged) : DamagedResources({{damaged, cutShort}}) {}

DamagedResources::DamagedResources(const std::map<std::string, Damage>& damages) {
    const std::optional<std::string> resources = findResourceFolder();
    if (!resources) {
        ADD_FAILURE() << "the game's resources are not built";
        // The folder stays empty, but path() is still valid.
        return;
    }
    std::map<fs::path, Damage> byPath;
    for (const auto& [name, damage] : damages) {
        // A misspelt name would match no file, and the test would pass on undamaged resources.
        if (!fs::is_regular_file(fs::path(*resources) / name)) ADD_FAILURE() << "there is no " << name;
        byPath.emplace(name, damage);
    }
    copyDamaged(*resources, folder_.path(), byPath, {});
}

}  // namespace romp::test
