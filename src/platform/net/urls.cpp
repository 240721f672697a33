/*
 * Takes addresses apart with libcurl's own URL parser, the library that also does the fetching,
 * and checks links against a fixed list of schemes.
 */
#include "platform/net/urls.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>

namespace romp {
namespace {

constexpr std::array<std::string_view, 6> kOpenableSchemes{"https://",  "itms://", "itms-apps://",
                                                           "market://", "amzn://", "samsungapps://"};

// libcurl allocates the text, so it must go back through `curl_free`. A part that is absent leaves
// the pointer null and gives an empty string.
std::string partOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const std::unique_ptr<char, void (*)(void*)> release(text, curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<HttpsUrl> HttpsUrl::parse(const std::string& reference, const std::string& base) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // Setting a second address on the same handle resolves it against the first: base path
    // /x/y.html and reference z.png give /x/z.png. A reference that is only a fragment becomes
    // empty and is skipped, which leaves the base.
    for (const std::string& step : {base, reference.substr(0, reference.find('#'))}) {
        if (!step.empty() && curl_url_set(url.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK) return {};
    }
    if (partOf(url.get(), CURLUPART_SCHEME) != "https") return {};
    // The base may have brought a fragment of its own.
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    return HttpsUrl{
        .whole = partOf(url.get(), CURLUPART_URL),
        .host = partOf(url.get(), CURLUPART_HOST) + ":" + partOf(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
        .path = partOf(url.get(), CURLUPART_PATH)};
}

bool isOpenable(std::string_view url) {
    // The parameter is unsigned because UTF-8 bytes above 127 could otherwise be negative and
    // count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return std::ranges::none_of(url, isControl) &&
           std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
}

}  // namespace romp
