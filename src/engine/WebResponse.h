#pragma once

#include "engine/WebRequest.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class WebErrorKind {
    None,
    InvalidRequest,    // malformed address or header
    UnsupportedScheme, // not http or https, also when a redirect leads elsewhere
    ConnectFailed,     // name not resolved or connection refused
    Timeout,           // the connect timeout or the overall deadline passed
    TooLarge,          // the body passed the size limit
    TooManyRedirects,
    Tls,         // certificate or host name did not verify
    BadResponse, // malformed answer or an encoding we do not decode
    Network,     // anything else on the way
};

const char* WebErrorKindName(WebErrorKind kind);

// What came back. A transfer failure is `error`; an HTTP status of 400 and
// above is not a transfer failure and is left for the caller to judge.
struct WebResponse {
    WebErrorKind error = WebErrorKind::None;
    std::string errorText;
    long code = 0;     // HTTP status, 0 when no answer arrived
    WebFields headers; // of the final answer after redirects, in order
    std::string body;

    bool Ok() const { return error == WebErrorKind::None; }
    // First header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
    const std::string& Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

} // namespace engine
