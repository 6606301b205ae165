/// HTTP requests that never block the frame.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Callback.h"

struct HttpResponse {
    /// The whole answer arrived, with a status below 400.
    bool success = false;
    /// 0 when no answer came.
    int status = 0;
    std::string text;
    std::string error;
};

struct HttpRequest {
    enum class Method { Get, Head };

    /// An empty address fails quietly without touching the network.
    std::string url;
    Method method = Method::Get;
    float timeoutSeconds = 10;
    std::size_t maxBytes = 1 << 20;
};

namespace Http {

/// `onDone` runs in a later frame, never inside this call.
void Send(const HttpRequest& request, Callback<const HttpResponse&> onDone);

} // namespace Http
