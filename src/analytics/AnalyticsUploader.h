#pragma once

#include "analytics/StoredEvent.h"
#include "engine/WebRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace SDKBundle {

// Sends the stored events to a self-hosted product-analytics collector in its batch
// format (a PostHog /batch/ request), on a thread of its own with its own connection to
// the store, so the frame never waits for it. A row is marked sent only after a 2xx
// answer; 5xx, 429 and transfer failures retry after a capped exponential backoff with
// jitter; any other 4xx is final for that batch (the rows are marked rejected, and kept).
// Every event carries its row's uuid, so a collector that saw a batch before the answer
// was lost drops the copy.
class AnalyticsUploader {
public:
    struct Settings {
        std::string url;        // the collector's batch endpoint, e.g. http://host:8000/batch/
        std::string projectKey; // the collector's project key ("api_key" of a batch)
        std::string deviceId;   // the device's random identifier ("distinct_id")
        std::size_t batchSize = 500;
        std::chrono::milliseconds firstBackoff{1000};
        std::chrono::milliseconds maxBackoff{5 * 60 * 1000};
        std::chrono::milliseconds idleWait{2000}; // between looks at the table when all is sent
        engine::WebLimits limits{std::chrono::milliseconds(10'000), std::chrono::milliseconds(30'000),
                                 std::size_t{64} * 1024, 0};
    };

    // Starts the thread at once; the rows of `dataDir`'s store are sent from then on.
    AnalyticsUploader(std::filesystem::path dataDir, Settings settings);
    // Stops after the transfer in progress (at most its deadline).
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New rows were written: look now rather than after the idle wait.
    void Wake();

    // The request body for these rows, as the collector receives it.
    static std::string BatchBody(const std::vector<StoredEvent>& rows, const std::string& projectKey,
                                 const std::string& deviceId);

    std::size_t RowsSent() const { return _rowsSent; }
    std::size_t Attempts() const { return _attempts; }
    std::size_t Failures() const { return _failures; }

private:
    void Run();
    // Waits up to `wait` (cut short by Wake() when `wakeable`); false when stopping.
    bool Sleep(std::chrono::milliseconds wait, bool wakeable);

    std::filesystem::path _dataDir;
    Settings _settings;
    std::atomic<std::size_t> _rowsSent{0};
    std::atomic<std::size_t> _attempts{0};
    std::atomic<std::size_t> _failures{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    bool _woken = false;
    std::thread _thread; // last: it starts once everything above is in place
};

} // namespace SDKBundle
