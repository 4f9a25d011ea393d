/*
 * Runs a small HTTP server on the loopback address that hands out a campaign feed, serves media
 * files from a folder and answers impression and click calls, recording the requests so that a
 * caller can ask what arrived. The routes are set at construction; Start binds the port and
 * listens on a thread of its own, and Stop ends that thread. Handlers run apart from the caller's
 * thread, so the feed, the recorded paths and headers and the last game id are guarded by one
 * mutex.
 */
#include "CampaignServer.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <httplib.h>
#include <iomanip>
#include <sstream>

namespace campaign {

namespace fs = std::filesystem;

namespace {
// The names the media route serves: a plain file name of the folder, nothing that climbs out.
bool PlainName(const std::string& name) {
    // Refusing a leading dot rules out "..", and the loop below refuses slashes: "a.png" passes,
    // "../a.png" does not.
    if (name.empty() || name.size() > 200 || name[0] == '.') {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Returns -1 for text that is no date, which includes the empty value of an absent header. timegm
// reads the fields as UTC; mktime would shift them by the local zone.
std::time_t ParseHttpDate(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%a, %d %b %Y %H:%M:%S");
    if (in.fail()) {
        return -1;
    }
    return timegm(&tm);
}
} // namespace

CampaignServer::CampaignServer(std::string feed, fs::path mediaDir)
    : _server(std::make_unique<httplib::Server>()), _media(std::move(mediaDir)), _feed(std::move(feed)) {
    Routes();
}

CampaignServer::~CampaignServer() {
    // Destroying a std::thread that is still joinable ends the program, so the listener is joined
    // first.
    Stop();
}

bool CampaignServer::Start(int port) {
    if (port == 0) {
        // Port 0 lets the system pick a free port; it is kept because Base() needs the real
        // number.
        _port = _server->bind_to_any_port("127.0.0.1");
    } else {
        _port = _server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (_port <= 0) {
        return false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Returns only once the listener runs, so a request or a Stop() right after Start() meets a
    // running server.
    while (!_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void CampaignServer::Stop() {
    // Set before the notify, because a handler waiting in Hang mode checks this flag when it
    // wakes; the join below would otherwise wait for its timeout.
    _stopping = true;
    _stopped.notify_all();
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string CampaignServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void CampaignServer::SetFeed(std::string feed) {
    std::lock_guard lock(_mutex);
    _feed = std::move(feed);
}

void CampaignServer::Record(const std::string& path) {
    ++_requests;
    // Takes the mutex itself, so handlers call Record before they open their own locked block.
    std::lock_guard lock(_mutex);
    _paths.push_back(path);
}

int CampaignServer::Count(const std::string& prefix) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& p : _paths) {
        // rfind from position 0 can match only at the start: "/media/" counts "/media/a.png" but
        // not "/x/media/a.png".
        n += p.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}

std::vector<std::string> CampaignServer::Paths() const {
    std::lock_guard lock(_mutex);
    return _paths;
}

std::vector<std::string> CampaignServer::IfModifiedSince() const {
    std::lock_guard lock(_mutex);
    return _ifModifiedSince;
}

std::string CampaignServer::LastGameId() const {
    std::lock_guard lock(_mutex);
    return _lastGameId;
}

std::string CampaignServer::HttpDate(fs::file_time_type when) {
    // The file clock may have another epoch than the system clock, so the time is converted before
    // it becomes a time_t.
    const auto system = std::chrono::file_clock::to_sys(when);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char out[64];
    std::strftime(out, sizeof out, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return out;
}

void CampaignServer::Routes() {
    _server->Post(
        "/api/v1/campaigns/placements", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req.path);
            std::string feed;
            {
                std::lock_guard lock(_mutex);
                _lastGameId = req.has_param("gameId") ? req.get_param_value("gameId") : "";
                // Copied under the lock, so that filling in and sending the feed need no lock and
                // SetFeed can replace it meanwhile.
                feed = _feed;
            }
            // The 8 below is the length of the placeholder. Base() contains no placeholder, so
            // searching on from the same position comes to an end.
            for (auto at = feed.find("{{base}}"); at != std::string::npos; at = feed.find("{{base}}", at)) {
                feed.replace(at, 8, Base());
            }
            switch (_mode.load()) {
            case FeedMode::Normal:
                res.set_content(feed, "application/json");
                break;
            case FeedMode::Error500:
                res.status = 500;
                res.set_content("{\"error\":\"unavailable\"}", "application/json");
                break;
            case FeedMode::Hang: {
                std::unique_lock lock(_mutex);
                // The wait releases the mutex, so other requests are still served. It ends on
                // Stop() or after 30 seconds, and the feed is sent either way.
                _stopped.wait_for(lock, std::chrono::seconds(30), [this] { return _stopping.load(); });
                res.set_content(feed, "application/json");
                break;
            }
            case FeedMode::Truncated: {
                // Announces the whole feed, sends half of it and drops the connection.
                const auto whole = feed.size();
                // Shared, because the provider runs after this handler has returned and its local
                // `feed` is gone.
                auto half = std::make_shared<std::string>(feed.substr(0, whole / 2));
                res.set_content_provider(whole, "application/json",
                                         [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             // For a feed of 1000 bytes, the first call writes
                                             // 500; the next comes with offset 500 and returns
                                             // false, which makes the library break off the reply.
                                             if (offset >= half->size()) {
                                                 return false;
                                             }
                                             sink.write(half->data() + offset, half->size() - offset);
                                             return true;
                                         });
                break;
            }
            }
        });
    _server->Get(R"(/media/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path);
        {
            std::lock_guard lock(_mutex);
            // An absent header is stored as an empty string, so each media request that gets here
            // adds one entry, even if it fails below.
            _ifModifiedSince.push_back(req.get_header_value("If-Modified-Since"));
        }
        const std::string name = req.matches[1];
        std::error_code ec;
        const fs::path file = _media / name;
        // The name is checked before the file system is asked. While media is failing, every name
        // gets 500 rather than 404.
        if (_mediaFailing || !PlainName(name) || !fs::is_regular_file(file, ec)) {
            res.status = _mediaFailing ? 500 : 404;
            return;
        }
        const auto written = fs::last_write_time(file, ec);
        const std::string modified = HttpDate(written);
        res.set_header("Last-Modified", modified);
        const std::time_t since = ParseHttpDate(req.get_header_value("If-Modified-Since"));
        // Parsed back from the header text so that both sides are whole seconds. A file written at
        // 10.7 s is announced as 10; compared unrounded, it would look newer than the client's
        // copy and never give a 304.
        const std::time_t mine = ParseHttpDate(modified);
        if (since >= 0 && mine >= 0 && since >= mine) {
            res.status = 304;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        res.set_content(body.str(), name.ends_with(".png") ? "image/png" : "application/octet-stream");
    });
    auto counted = [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path);
        res.set_content("ok", "text/plain");
    };
    _server->Get(R"(/impression/.*)", counted);
    _server->Get(R"(/click/.*)", counted);
    _server->set_error_handler([this](const httplib::Request& req, httplib::Response&) {
        // Paths with a handler above have already recorded themselves, even when they answer with
        // an error; recording them here would count them twice.
        if (req.path.rfind("/media/", 0) != 0 && req.path.rfind("/impression/", 0) != 0 &&
            req.path.rfind("/click/", 0) != 0 && req.path != "/api/v1/campaigns/placements") {
            Record(req.path);
        }
    });
}

} // namespace campaign
