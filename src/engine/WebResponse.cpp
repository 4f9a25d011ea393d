/*
 * Names the error kinds and looks up response headers without regard to case.
 */
#include "engine/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

const char* WebErrorKindName(WebErrorKind kind) {
    switch (kind) {
    case WebErrorKind::None:
        return "none";
    case WebErrorKind::InvalidRequest:
        return "invalid request";
    case WebErrorKind::UnsupportedScheme:
        return "unsupported scheme";
    case WebErrorKind::ConnectFailed:
        return "connect failed";
    case WebErrorKind::Timeout:
        return "timeout";
    case WebErrorKind::TooLarge:
        return "too large";
    case WebErrorKind::TooManyRedirects:
        return "too many redirects";
    case WebErrorKind::Tls:
        return "tls";
    case WebErrorKind::BadResponse:
        return "bad response";
    case WebErrorKind::Network:
        return "network";
    }
    // Reached only by a value outside the enumerators, since the switch covers each of them.
    return "?";
}

// Returns a copy of the value; later headers of the same name are not looked at.
std::optional<std::string> WebResponse::Header(std::string_view name) const {
    const auto same = [name](const std::string& candidate) {
        // With both ends given, the lengths must match too, so "Content" does not find
        // "Content-Type".
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(), [](char a, char b) {
            // tolower is undefined for negative values, which a plain char can hold.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers) {
        if (same(key)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace engine
