#pragma once

#include "analytics/EventSink.h"
#include "analytics/StoredEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace engine {
class SqliteConnection;
class SqliteStatement;
} // namespace engine

namespace SDKBundle {

// The embedded destination behind every wrapper: each delivered event becomes a row of
// the "analytics" table in analytics.db, a database of its own in the data folder.
// Deliver() only appends to memory (any thread: the crash log reports from workers).
// Flush(), once a frame, hands what arrived to the store's writer thread, which writes it
// in one transaction while the next frame runs; the main thread waits only if the
// previous frame's write is still going. A kill therefore loses the current frame's
// events and, at most, a previous frame still being written (well under a millisecond
// after its end). The file is kept under a size cap by dropping the oldest rows.
class AnalyticsStore : public EventSink {
public:
    static constexpr const char* fileName = "analytics.db";
    static constexpr std::uint64_t defaultCapBytes = 50ull * 1024 * 1024;

    // Opens (creating when missing) the store in `dataDir`; null with `error` set when the
    // file cannot be had, and the game then plays on without recording.
    static std::unique_ptr<AnalyticsStore> Open(const std::filesystem::path& dataDir, std::uint64_t capBytes,
                                                std::string& error);
    ~AnalyticsStore() override;

    // Game seconds for the rows; without one they record 0.
    std::function<double()> gameClock;

    void Deliver(AnalyticsDestination destination, std::string_view name, const OptionalParam& param) override;
    // Hands the events delivered since the last flush to the writer; returns how many.
    std::size_t Flush();
    // Waits until everything handed over is written.
    void Sync();

    // The newest rows delivered in this launch, oldest first, for the debug console.
    std::vector<StoredEvent> Recent() const;
    std::int64_t Session() const { return _session; }
    // Bytes the table's pages take in the file.
    std::uint64_t UsedBytes() const;
    std::uint64_t CapBytes() const { return _capBytes; }

    // Every stored row in arrival order (for --events and tests), read-only; false with
    // `error` when there is no readable store.
    static bool ReadAll(const std::filesystem::path& dataDir, const std::function<void(const StoredEvent&)>& row,
                        std::string& error);

    static constexpr std::size_t recentCapacity = 500;

private:
    AnalyticsStore(std::unique_ptr<engine::SqliteConnection> db, std::uint64_t capBytes);
    bool Write(const std::vector<StoredEvent>& batch);
    void EnforceCap();
    void RunWriter();
    void NextUuid(std::string& out);

    std::unique_ptr<engine::SqliteConnection> _db;
    std::unique_ptr<engine::SqliteStatement> _insert;
    std::uint64_t _capBytes;
    std::int64_t _session = 0;
    std::string _uuidPrefix; // random per launch; the row counter completes it
    std::uint64_t _counter = 0;
    std::size_t _flushesSinceCapCheck = 0;
    std::uint64_t _bytesSinceCapCheck = 0;

    mutable std::mutex _mutex; // guards the queues and flags below
    std::vector<StoredEvent> _pending;
    // The newest rows, oldest at `_recentHead` once full; a slot is overwritten in place.
    std::vector<StoredEvent> _recent;
    std::size_t _recentHead = 0;
    std::vector<StoredEvent> _handoff; // the batch the writer takes next
    // Written rows kept for the next events, so that an event fills strings that already
    // have room instead of allocating; the vectors above keep their capacity likewise.
    std::vector<StoredEvent> _spare;
    static constexpr std::size_t spareCapacity = 64;
    bool _writing = false;             // a batch is handed over and not yet written
    bool _stopping = false;
    std::condition_variable _changed;
    std::thread _writer; // last: starts once everything above is in place
};

} // namespace SDKBundle
