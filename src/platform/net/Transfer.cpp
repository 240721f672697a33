/*
 * Performs blocking libcurl transfers that a stop token can cut short. `fetch` and `tryConnection`
 * each configure a `Transfer` and run it to its end, so one object serves one transfer. `Body`
 * gathers what arrives and breaks the transfer off when it exceeds the limit.
 */
#include "platform/net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace romp {
namespace {

constexpr long kMaxRedirects = 5;
// The longest sleep between two looks at the transfer; network activity or a wakeup ends it
// sooner.
constexpr int kPollMs = 1000;
// With a limit of 1 byte per second, a transfer slower than that for 30 seconds fails. It matters
// for time-outs longer than that.
constexpr long kStallSeconds = 30;

/// One transfer, which another thread can interrupt.
class Transfer {
public:
    // Global initialisation must come before any handle, and workers may arrive together, so
    // `call_once` makes the others wait. The time-out is at least 1 ms because libcurl takes 0 as
    // no limit: 0.4 would otherwise be cut to 0 and wait without end.
    Transfer(const std::string& url, double timeoutMs) {
        static std::once_flag initialised;
        std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);
        easy_ = curl_easy_init();
        multi_ = curl_multi_init();
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutMs)));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would still wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    Transfer(const Transfer&) = delete;

    // The easy handle leaves the multi handle before either is freed, the order libcurl asks for.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    // The option is passed through C varargs without conversion, so the value must have exactly
    // the type libcurl expects: `1L`, not `1`.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

    // `T` must match the type libcurl documents for `info`. A `char*` result belongs to the easy
    // handle, so it must be copied before the transfer is destroyed.
    template <class T>
    T get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy_, info, &value);
        return value;
    }

    CURLcode run(const std::stop_token& stop) {
        // `curl_multi_wakeup` may be called from another thread, and a wakeup sent just before the
        // poll makes that poll return at once, so no stop request is slept through.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        curl_multi_add_handle(multi_, easy_);
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_, &count) == CURLM_OK) {
            if (const CURLMsg* done = curl_multi_info_read(multi_, &count)) return done->data.result;
            curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
        }
        // Reached on a stop request and also when the multi handle itself fails.
        return CURLE_ABORTED_BY_CALLBACK;
    }

private:
    CURL* easy_;
    CURLM* multi_;
};

struct Body {
    std::string bytes;
    size_t maxBytes;

    // Returning less than `count` makes libcurl fail with `CURLE_WRITE_ERROR`, which `fetch`
    // reports as too large. With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are
    // refused. The ignored parameter is the item size, which libcurl always gives as 1.
    static size_t receive(char* data, size_t, size_t count, void* self) {
        Body& body = *static_cast<Body*>(self);
        if (body.bytes.size() + count > body.maxBytes) return 0;
        body.bytes.append(data, count);
        return count;
    }
};

void trustOnly(Transfer& transfer, std::string certificates) {
    // libcurl copies the blob, so the local string may go when this returns.
    curl_blob blob{certificates.data(), certificates.size(), CURL_BLOB_COPY};
    transfer.set(CURLOPT_CAINFO_BLOB, &blob);
    transfer.set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

}  // namespace

HttpResponse fetch(const HttpRequest& request, const NetworkOptions& options, std::stop_token stop) {
    // Declared before the transfer, which keeps a pointer to it, and so destroyed after it.
    Body body{.maxBytes = request.maxBytes};
    Transfer transfer(request.url, request.timeoutMs);
    transfer.set(CURLOPT_PROTOCOLS_STR, "https");
    transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, kMaxRedirects);
    transfer.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    transfer.set(CURLOPT_USERAGENT, "RompAhoy");
    transfer.set(CURLOPT_WRITEFUNCTION, &Body::receive);
    transfer.set(CURLOPT_WRITEDATA, &body);
    if (!options.useSystemProxy) transfer.set(CURLOPT_PROXY, "");
    if (!options.trustedCertificates.empty()) trustOnly(transfer, options.trustedCertificates);

    const CURLcode result = transfer.run(stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large", .url = request.url};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result), .url = request.url};
    // A complete answer of any status gets here, a 404 included; only `ok()` separates them.
    return {.status = static_cast<int>(transfer.get<long>(CURLINFO_RESPONSE_CODE)),
            .url = transfer.get<char*>(CURLINFO_EFFECTIVE_URL),
            .body = std::move(body.bytes)};
}

bool tryConnection(std::string_view host, int defaultPort, double timeoutMs, std::stop_token stop) {
    if (host.empty()) return false;
    // A host without a colon gets the default port: "name" with 443 becomes "name:443", while
    // "name:8080" stays as it is.
    const std::string port = host.find(':') == host.npos ? ":" + std::to_string(defaultPort) : "";
    // Nothing is sent; the scheme only keeps the library from starting a handshake.
    Transfer transfer("http://" + std::string(host) + port, timeoutMs);
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    transfer.set(CURLOPT_PROXY, "");
    return transfer.run(stop) == CURLE_OK;
}

}  // namespace romp
