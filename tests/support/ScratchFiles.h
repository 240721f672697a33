/*
 * Gives a test separate resources, documents and temporary folders under one temporary root.
 */
#pragma once

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace romp::test {

/// Three empty folders that go with the test.
struct ScratchFiles {
    TemporaryFolder root;
    FolderPaths paths{root.path() + "/resources", root.path() + "/documents", root.path() + "/temporary"};
    Log log;
    Files files{paths, log};

    void addResource(std::string_view name, std::string_view bytes) {
        // This second `Files` has the resources folder as its documents folder, so the write lands
        // there.
        Files({.documents = paths.resources}, log).write(name, Folder::Documents, bytes);
    }
};

}  // namespace romp::test
