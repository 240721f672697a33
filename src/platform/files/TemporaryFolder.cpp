/*
 * The constructor lets mkdtemp fill in the pattern's X's in place, and the destructor deletes the
 * tree unless the path stayed empty.
 */
#include "platform/files/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace romp {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "romp-ahoy-XXXXXX";
    if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace romp
