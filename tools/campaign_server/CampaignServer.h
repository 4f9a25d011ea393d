#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace campaign {

// A small cross-promotion server for development and tests, on 127.0.0.1:
//   POST /api/v1/campaigns/placements  the feed (a form with "gameId"); every "{{base}}" in
//                                       the feed text becomes this server's address
//   GET  /media/NAME                    a file of the media folder, with Last-Modified, and
//                                       304 Not Modified when If-Modified-Since is not older
//   GET  /impression/...  GET /click/... answered 200 and counted
// Every request is counted, so a test can tell whether the game spoke to it at all.
class CampaignServer {
public:
    // How the feed is answered, to try the kit against a failing server.
    enum class FeedMode { Normal, Error500, Hang, Truncated };

    CampaignServer(std::string feed, std::filesystem::path mediaDir);
    ~CampaignServer();
    CampaignServer(const CampaignServer&) = delete;
    CampaignServer& operator=(const CampaignServer&) = delete;

    // Listens on `port` (0: any free one). False when the port cannot be had.
    bool Start(int port = 0);
    // Serves until Stop() from another thread (the tool's loop).
    void Stop();
    int Port() const { return _port; }
    std::string Base() const;

    void SetFeed(std::string feed);
    void SetFeedMode(FeedMode mode) { _mode = mode; }
    // Media answers fail with 500 while set.
    void SetMediaFailing(bool failing) { _mediaFailing = failing; }

    int Requests() const { return _requests; }
    int Count(const std::string& prefix) const;
    std::vector<std::string> Paths() const;
    // The If-Modified-Since headers received for media, in order.
    std::vector<std::string> IfModifiedSince() const;
    std::string LastGameId() const;

    // "Sun, 06 Nov 1994 08:49:37 GMT" for a file's modification time.
    static std::string HttpDate(std::filesystem::file_time_type when);

private:
    void Routes();
    void Record(const std::string& path);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::filesystem::path _media;
    std::atomic<FeedMode> _mode{FeedMode::Normal};
    std::atomic<bool> _mediaFailing{false};
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    std::string _feed;
    std::vector<std::string> _paths;
    std::vector<std::string> _ifModifiedSince;
    std::string _lastGameId;
};

} // namespace campaign
