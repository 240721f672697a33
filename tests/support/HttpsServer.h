#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/Network.h"

namespace romp::test {

/// What the server answers at one path.
struct Reply {
    enum class Fault { None, NeverAnswers, CutOff, NeverEnds };

    std::string body;
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string location;  ///< For a redirect.
    Fault fault = Fault::None;
};

/// A real HTTPS server on the loopback address, with a certificate made for this run. Unknown paths answer 404.
class HttpsServer {
public:
    /// Any other address makes a certificate that does not fit the server.
    explicit HttpsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    /// The path is matched without its query.
    void serve(const std::string& path, Reply reply);

    /// "127.0.0.1:port"
    std::string host() const;
    std::string url(const std::string& path) const { return "https://" + host() + path; }
    /// Options under which a `Network` trusts this server alone and answers in the next tick.
    NetworkOptions trustingOptions() const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace romp::test
