/*
 * Performs a blocking HTTP or HTTPS request through libcurl's easy interface and turns the outcome
 * into a WebResponse. Perform checks the request headers, configures a handle and waits in
 * curl_easy_perform, during which libcurl calls back into OnHeader, OnBody and OnProgress with the
 * WebTransfer as user pointer. The first two fill _response and, when they refuse data, leave a
 * flag saying why, because libcurl itself reports such a stop only as a write error. Perform looks
 * at those flags before the result code when it picks the error kind.
 */
#include "engine/WebTransfer.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace engine {

namespace {

// call_once lets transfers on several threads start together: one runs the global initialisation
// and the others wait until it is done.
void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A CR or LF inside a name or value would end the header line early and turn the rest into a line
// of its own.
bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

// For " gzip\r\n" first is 1 and last is 4, giving the 4 characters "gzip". A blank input gives an
// empty string.
std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Callback refusals and cancellation would land in the default case, so Perform sorts those out
// before it calls this.
WebErrorKind KindOf(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return WebErrorKind::InvalidRequest;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return WebErrorKind::UnsupportedScheme;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return WebErrorKind::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT:
        return WebErrorKind::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
        return WebErrorKind::TooLarge;
    case CURLE_TOO_MANY_REDIRECTS:
        return WebErrorKind::TooManyRedirects;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return WebErrorKind::Tls;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
        return WebErrorKind::BadResponse;
    default:
        return WebErrorKind::Network;
    }
}

// One deleter with two overloads serves both the handle and the header list.
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

// The request is held by reference and must outlive the transfer; stop is owned here and may be
// empty.
WebTransfer::WebTransfer(const WebRequest& request, std::function<bool()> stop)
    : _request(request), _stop(std::move(stop)) {}

std::string WebTransfer::EncodeForm(const WebFields& form) {
    EnsureCurlReady();
    std::string out;
    for (const auto& [name, value] : form) {
        // A pair, even one with an empty name and value, adds at least '=', so out is empty only
        // before the first pair.
        if (!out.empty()) {
            out += '&';
        }
        for (const std::string* part : {&name, &value}) {
            char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
            if (escaped != nullptr) {
                out += escaped;
                curl_free(escaped);
            }
            // Compares addresses, not text: '=' follows the name even when name and value are
            // equal.
            if (part == &name) {
                out += '=';
            }
        }
    }
    return out;
}

std::size_t WebTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<WebTransfer*>(self);
    const std::size_t n = size * count;
    // Counted after decoding, so a small compressed body cannot unpack past the limit.
    if (t._response.body.size() + n > t._request.limits.maxBytes) {
        // With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are refused. Returning
        // less than n makes libcurl abort, and the flag lets Perform report TooLarge.
        t._tooLarge = true;
        return 0;
    }
    t._response.body.append(data, n);
    return n;
}

// libcurl hands over one complete header line per call, including the status line and the blank
// line that ends the headers. Lines without a colon are accepted but not stored.
std::size_t WebTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<WebTransfer*>(self);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new status line: the headers of an earlier answer (a redirect) are done with.
        t._response.headers.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return n;
    }
    std::string name = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    // Lower works on a copy, so the stored name keeps the spelling the server used.
    if (Lower(name) == "content-encoding") {
        const std::string encoding = Lower(value);
        if (encoding != "gzip" && encoding != "deflate" && encoding != "identity") {
            t._badEncoding = true;
            return 0;
        }
    }
    t._response.headers.emplace_back(std::move(name), std::move(value));
    return n;
}

// A non-zero result makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
// "cancelled".
int WebTransfer::OnProgress(void* self, long long, long long, long long, long long) {
    const auto& stop = static_cast<WebTransfer*>(self)->_stop;
    return stop && stop() ? 1 : 0;
}

WebResponse WebTransfer::Perform() {
    EnsureCurlReady();
    _response = {};
    for (const auto& [name, value] : _request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
            name.find(':') != std::string::npos) {
            _response.error = WebErrorKind::InvalidRequest;
            _response.errorText = "invalid request header \"" + name + "\"";
            return _response;
        }
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        _response.error = WebErrorKind::Network;
        _response.errorText = "could not start a transfer";
        return _response;
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const WebLimits& limits = _request.limits;
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With no redirects allowed, a 3xx answer is returned as the final response instead of
    // becoming an error.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    // libcurl reads -1 as unlimited, so negative values are raised to 0.
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(std::max(limits.maxRedirects, 0)));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.deadline.count()));
    // Stops early when the server announces too large a size; OnBody covers bodies whose size is
    // not announced or grows in decoding.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    // The progress callback is not called unless this is switched off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);

    curl_slist* lines = nullptr;
    for (const auto& [name, value] : _request.headers) {
        std::string line = name;
        line += ": ";
        line += value;
        if (curl_slist* grown = curl_slist_append(lines, line.c_str())) {
            lines = grown;
        }
    }
    // libcurl keeps the pointer and does not copy the list, so it has to live until the transfer
    // is over.
    const std::unique_ptr<curl_slist, CurlDeleter> headerList(lines);
    if (headerList) {
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    }
    // Declared outside the branch because CURLOPT_POSTFIELDS does not copy: the text must still
    // exist during curl_easy_perform.
    std::string form;
    if (_request.method == WebMethod::Post) {
        // A raw body takes precedence; the form fields are encoded only when the body is empty.
        form = _request.body.empty() ? EncodeForm(_request.form) : _request.body;
        // The explicit size lets a body containing zero bytes go out whole.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str());
    }

    const CURLcode result = curl_easy_perform(c);
    long code = 0;
    // Read on failure too, so an answer that broke off after its status line still reports its
    // status.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    _response.code = code;
    if (result == CURLE_OK) {
        return std::move(_response);
    }
    // A failed transfer does not hand out a partial body.
    _response.body.clear();
    if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        _response.error = WebErrorKind::TooLarge;
        _response.errorText = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (_badEncoding) {
        _response.error = WebErrorKind::BadResponse;
        _response.errorText = "response in an encoding that is not accepted";
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        _response.error = WebErrorKind::Network;
        _response.errorText = "cancelled";
    } else {
        _response.error = KindOf(result);
        // The buffer holds the more specific message when libcurl wrote one.
        _response.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
    }
    return std::move(_response);
}

} // namespace engine
