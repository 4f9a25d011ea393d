#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Bounds of one request; the defaults suit small documents and media files.
struct WebLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    // Everything, from resolving the name to the last byte of the body.
    std::chrono::milliseconds deadline{30'000};
    // Body size after gzip/deflate decoding.
    std::size_t maxBytes = std::size_t{16} * 1024 * 1024;
    // Redirects followed, only ever to http or https addresses.
    int maxRedirects = 1;
};

enum class WebMethod { Get, Post };

using WebFields = std::vector<std::pair<std::string, std::string>>;

// One HTTP or HTTPS request. A POST sends `body` as it stands when one is set (name its
// type in `headers`), else `form` as application/x-www-form-urlencoded, always with a
// Content-Length (never chunked).
struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    WebFields headers;
    WebFields form;
    std::string body;
    WebLimits limits;

    static WebRequest Get(std::string url) {
        WebRequest r;
        r.url = std::move(url);
        return r;
    }
    static WebRequest PostForm(std::string url, WebFields form) {
        WebRequest r;
        r.method = WebMethod::Post;
        r.url = std::move(url);
        r.form = std::move(form);
        return r;
    }
    static WebRequest PostJson(std::string url, std::string json) {
        WebRequest r;
        r.method = WebMethod::Post;
        r.url = std::move(url);
        r.headers.emplace_back("Content-Type", "application/json");
        r.body = std::move(json);
        return r;
    }
};

} // namespace engine
