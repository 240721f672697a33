/*
 * Fills the gaps in the options with the found resources and scratch subfolders, then starts the
 * runtime on the result.
 */
#include "platform/headless/Headless.h"

#include "platform/Backend.h"
#include "platform/files/locations.h"

namespace romp {
namespace {

Backend backendFor(HeadlessOptions options, const std::string& scratch) {
    if (options.resources.empty()) options.resources = findResourceFolder().value_or("");
    if (options.documents.empty() && !scratch.empty()) options.documents = scratch + "/documents";
    return {.device = options.device,
            .folders = {options.resources, options.documents, scratch.empty() ? "" : scratch + "/temporary"},
            .seed = options.seed,
            .network = options.network};
}

}  // namespace

// scratch_ is declared before runtime_, so its folder exists when the runtime starts and is
// deleted only after the runtime has gone.
Headless::Headless(HeadlessOptions options) : runtime_(backendFor(std::move(options), scratch_.path())) {}

}  // namespace romp
