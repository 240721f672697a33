#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/files/Files.h"

namespace romp {

struct NetworkOptions {
    /// Certificates (PEM text) to trust in place of the system's.
    std::string trustedCertificates;
    bool useSystemProxy = true;
    /// Makes `update` wait for the answers, so that under a virtual clock each comes exactly one tick later.
    bool awaitAnswers = false;
};

struct HttpRequest {
    std::string url;  ///< Anything but https is refused, also after a redirect.
    double timeoutMs = 30'000;
    size_t maxBytes = 8 << 20;
};

struct HttpResponse {
    int status = 0;     ///< 0 when no whole answer came: refused, timed out, cut off, too large, untrusted.
    std::string error;  ///< Why the status is 0.
    std::string url;    ///< Where the answer came from, after redirects.
    std::string body;   ///< Empty for a download.

    bool ok() const { return status == 200; }
};

/// Fetches over verified HTTPS and probes for a connection. The work runs on other threads; answers come from
/// `update`, never from inside the call. Dropping the subscription abandons the work and its answer.
class Network {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    explicit Network(Files& files, NetworkOptions options = {});
    Network(const Network&) = delete;
    ~Network();

    Subscription request(HttpRequest request, Answer onAnswer);
    /// The file is stored exactly when the answer is `ok()`.
    Subscription download(HttpRequest request, std::string fileName, Folder folder, Answer onAnswer);

    /// Tells whether `host` takes a connection on the https port. Here and below, "name:port" overrides the port, and
    /// an empty host answers false without touching the network.
    Subscription checkReachable(std::string_view host, std::function<void(bool)> onAnswer);
    /// Opens a TCP connection and closes it again. Blocks for at most the time-out, the name lookup included.
    bool canConnect(std::string_view host, int port, double timeoutMs) const;

    void setAwaitAnswers(bool await) { options_.awaitAnswers = await; }

    /// Delivers the answers that have come; once a tick.
    void update(double nowMs);

private:
    struct Job;

    /// Runs `work` on a thread of its own.
    Subscription start(std::function<void(Job&)> work, Answer onAnswer);

    Files& files_;
    NetworkOptions options_;
    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace romp
