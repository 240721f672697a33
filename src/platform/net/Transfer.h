#pragma once

#include <stop_token>
#include <string_view>

#include "platform/net/Network.h"

namespace romp {

/// Fetches one https address, blocking until the answer, the time-out or a stop request.
HttpResponse fetch(const HttpRequest& request, const NetworkOptions& options, std::stop_token stop);

/// Tries a TCP connection to "name" or "name:port", blocking likewise. The time-out includes the name lookup.
bool tryConnection(std::string_view host, int defaultPort, double timeoutMs, std::stop_token stop = {});

}  // namespace romp
