#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace romp {

/// An https address, taken apart.
struct HttpsUrl {
    std::string whole;  ///< Without its fragment.
    std::string host;   ///< With its port.
    std::string path;

    /// Resolves `reference` against `base`, if there is one. Nothing unless that gives a valid https address.
    static std::optional<HttpsUrl> parse(const std::string& reference, const std::string& base = {});
};

/// Whether a link may go to the system's opener: only https and the stores' own schemes may.
bool isOpenable(std::string_view url);

}  // namespace romp
