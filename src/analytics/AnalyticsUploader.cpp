/*
 * Drains the store's unsent rows to a web collector in a loop on its own thread: read the oldest
 * batch, post it, wait for the answer, then mark the rows or back off. The sent column is the only
 * record of progress, so a restart resumes from whatever is still 0. Requests go out one at a
 * time, which keeps batches in id order. The mutex guards just the stop and wake flags; the
 * counters are atomic so that other threads can read them.
 */
#include "analytics/AnalyticsUploader.h"

#include "analytics/StoredParam.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/SqliteConnection.h"
#include "engine/SqliteStatement.h"
#include "engine/WebClient.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace SDKBundle {

namespace {
constexpr int kSent = 1;
// Any non-zero state takes a row out of ReadUnsent(), so a refused batch stops blocking the queue
// while remaining distinguishable from a sent one.
constexpr int kRejected = 2;

// Oldest first, at most `limit` rows. Session and game time are not selected, so those fields keep
// their defaults; the request body does not use them.
std::vector<StoredEvent> ReadUnsent(engine::SqliteConnection& db, std::size_t limit) {
    engine::SqliteStatement select(db.Handle(), "SELECT id, uuid, destination, name, param_name, param_value,"
                                                " real_time FROM analytics WHERE sent = 0 ORDER BY id LIMIT ?1");
    select.BindInt64(1, static_cast<std::int64_t>(limit));
    std::vector<StoredEvent> rows;
    while (select.Step() == SQLITE_ROW) {
        StoredEvent e;
        e.id = select.ColumnInt64(0);
        e.uuid = select.ColumnText(1);
        e.destination = select.ColumnText(2);
        e.name = select.ColumnText(3);
        e.param = ReadStoredParam(select, 4, 5);
        e.realTimeMs = select.ColumnInt64(6);
        rows.push_back(std::move(e));
    }
    return rows;
}

// Marks the whole batch in one transaction. On false the rows may still be unsent in the table,
// and the next read would then pick them up again under the same uuids.
bool Mark(engine::SqliteConnection& db, const std::vector<StoredEvent>& rows, int state) {
    if (db.Run("BEGIN IMMEDIATE").Failed()) {
        return false;
    }
    engine::SqliteStatement update(db.Handle(), "UPDATE analytics SET sent = ?1 WHERE id = ?2");
    for (const StoredEvent& e : rows) {
        update.Reset();
        update.BindInt64(1, state);
        update.BindInt64(2, e.id);
        update.Run();
    }
    return !db.Run("COMMIT").Failed();
}
} // namespace

AnalyticsUploader::AnalyticsUploader(std::filesystem::path dataDir, Settings settings)
    : _dataDir(std::move(dataDir)), _settings(std::move(settings)), _thread([this] { Run(); }) {}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that a thread between testing its condition and going to sleep
        // cannot miss the notification.
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void AnalyticsUploader::Wake() {
    {
        std::lock_guard lock(_mutex);
        // The flag outlives the notification: a Wake() during a transfer makes the next idle sleep
        // return at once.
        _woken = true;
    }
    _wake.notify_all();
}

bool AnalyticsUploader::Sleep(std::chrono::milliseconds wait, bool wakeable) {
    std::unique_lock lock(_mutex);
    _wake.wait_for(lock, wait, [this, wakeable] { return _stopping || (wakeable && _woken); });
    // Cleared after a backoff sleep too, which loses nothing because the loop reads the table
    // again straight afterwards.
    _woken = false;
    return !_stopping;
}

std::string AnalyticsUploader::BatchBody(const std::vector<StoredEvent>& rows, const std::string& projectKey,
                                         const std::string& deviceId) {
    nlohmann::json batch = nlohmann::json::array();
    for (const StoredEvent& e : rows) {
        // Only the event's own name and parameter, the destination it was reported to and
        // the device's random identifier leave the device.
        nlohmann::json properties = {{"distinct_id", deviceId}, {"destination", e.destination}};
        if (e.param) {
            if (e.param->IsInteger()) {
                // Integers stay JSON numbers: a parameter "level" of 3 becomes "level":3, while
                // the text "3" would be quoted.
                properties[e.param->name] = std::get<std::int64_t>(e.param->value);
            } else {
                properties[e.param->name] = std::get<std::string>(e.param->value);
            }
        }
        batch.push_back({{"event", e.name},
                         {"uuid", e.uuid},
                         {"timestamp", StoredEvent::IsoTime(e.realTimeMs)},
                         {"properties", std::move(properties)}});
    }
    nlohmann::json body = {{"api_key", projectKey}, {"historical_migration", false}, {"batch", std::move(batch)}};
    // The replace handler substitutes invalid UTF-8; the default one would throw, and an exception
    // escaping this thread would end the program.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsUploader::Run() {
    engine::SqliteError failure;
    // Opened without the create flag, so the store must already exist when the thread gets here;
    // otherwise uploading ends for this object's lifetime.
    auto db = engine::SqliteConnection::Open(_dataDir / "analytics.db", SQLITE_OPEN_READWRITE, failure);
    if (!db) {
        engine::EngineLog().Error("Analytics upload stopped: " + failure.message);
        return;
    }
    sqlite3_busy_timeout(db->Handle(), 1000);
    engine::MainThreadQueue answers; // this thread's own: the web client answers here
    engine::WebClient client(answers, 1);
    std::mt19937_64 random(std::random_device{}());
    std::chrono::milliseconds backoff = _settings.firstBackoff;
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) {
                return;
            }
        }
        std::vector<StoredEvent> rows = ReadUnsent(*db, _settings.batchSize);
        if (rows.empty()) {
            if (!Sleep(_settings.idleWait, true)) {
                return;
            }
            continue;
        }
        engine::WebRequest request = engine::WebRequest::PostJson(
            _settings.url, BatchBody(rows, _settings.projectKey, _settings.deviceId));
        request.limits = _settings.limits;
        bool answered = false;
        engine::WebResponse response;
        ++_attempts;
        // The callback runs inside Pump() on this same thread, so the captured locals need no
        // lock.
        engine::WebRequestHandle handle = client.Send(std::move(request), [&](const engine::WebResponse& r) {
            response = r;
            answered = true;
        });
        while (!answered) {
            answers.Pump();
            if (answered) {
                break;
            }
            std::unique_lock lock(_mutex);
            if (_stopping) {
                return; // the handle aborts the transfer
            }
            // The wait is short because an answer does not signal _wake: the queue has to be
            // pumped again to notice it. A stop request does signal it.
            _wake.wait_for(lock, std::chrono::milliseconds(5));
        }
        const long code = response.code;
        if (response.Ok() && code >= 200 && code < 300) {
            // If marking fails the rows are not counted as sent, and the next pass posts them
            // again.
            if (Mark(*db, rows, kSent)) {
                _rowsSent += rows.size();
            }
            backoff = _settings.firstBackoff;
            continue;
        }
        ++_failures;
        // 429 is left out because it asks for a slower pace rather than refusing the content, so
        // it falls through to the backoff along with 5xx and failed transfers.
        if (response.Ok() && code >= 400 && code < 500 && code != 429) {
            // The collector will never take this batch; sending it again would only stall
            // every later event behind it.
            engine::EngineLog().Error("Analytics upload: the collector refused a batch with " +
                                      std::to_string(code) + "; its events stay in the store, marked rejected");
            Mark(*db, rows, kRejected);
            continue;
        }
        // Full jitter over the upper half keeps many devices from retrying in step.
        std::uniform_real_distribution<double> jitter(0.5, 1.0);
        // The first failure waits between 500 and 1000 ms with the default settings.
        const auto wait = std::chrono::milliseconds(
            static_cast<long long>(static_cast<double>(backoff.count()) * jitter(random)));
        // Not wakeable: new rows must not cut the backoff short while the collector is in trouble.
        if (!Sleep(wait, false)) {
            return;
        }
        // With the defaults the base runs 1, 2, 4 and so on up to 256 seconds, then stays at 300.
        backoff = std::min(_settings.maxBackoff, backoff * 2);
    }
}

} // namespace SDKBundle
