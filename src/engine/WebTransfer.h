#pragma once

#include "engine/WebRequest.h"
#include "engine/WebResponse.h"

#include <functional>

namespace engine {

// Runs one request to completion on the calling thread with libcurl. The
// transfer asks `stop` while it runs and gives up soon after it answers true.
class WebTransfer {
public:
    WebTransfer(const WebRequest& request, std::function<bool()> stop);

    WebResponse Perform();

    // "a=1&b=x%20y": each name and value percent-encoded.
    static std::string EncodeForm(const WebFields& form);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, long long, long long, long long, long long);

    const WebRequest& _request;
    std::function<bool()> _stop;
    WebResponse _response;
    bool _tooLarge = false;
    bool _badEncoding = false;
};

} // namespace engine
