/*
 * Records events in SQLite through two queues and one writer thread. Deliver() stamps a row and
 * appends it to the pending queue; Flush() swaps that queue into the handoff slot and raises the
 * writing flag; the writer takes the batch, commits it and lowers the flag. The mutex guards the
 * queues and flags but is not held during disk work, and one condition variable signals both
 * directions. Only one batch is in flight at a time, which is why Flush() may have to wait.
 */
#include "analytics/AnalyticsStore.h"

#include "analytics/StoredParam.h"
#include "engine/DeviceIdentifier.h"
#include "engine/Log.h"
#include "engine/SqliteConnection.h"
#include "engine/SqliteStatement.h"

#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace SDKBundle {

namespace {
// The value column keeps the storage class it was bound with (integer or text), so the
// parameter's type survives the round trip.
constexpr std::string_view createTable = "CREATE TABLE IF NOT EXISTS analytics("
                                         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                         " uuid TEXT NOT NULL,"
                                         " destination TEXT NOT NULL,"
                                         " name TEXT NOT NULL,"
                                         " param_name TEXT,"
                                         " param_value ANY,"
                                         " game_time REAL NOT NULL,"
                                         " real_time INTEGER NOT NULL,"
                                         " session INTEGER NOT NULL,"
                                         " sent INTEGER NOT NULL DEFAULT 0) STRICT";
// Serves the uploader's query, which filters on sent = 0 and orders by id, without scanning rows
// already dealt with.
constexpr std::string_view createUnsentIndex =
    "CREATE INDEX IF NOT EXISTS analytics_unsent ON analytics(sent, id)";

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An empty result counts as 0. Text that is not a number would make stoll throw, so use this only
// for queries that yield an integer.
std::int64_t QueryInt(engine::SqliteConnection& db, std::string_view sql) {
    std::string text;
    db.QueryText(sql, text);
    return text.empty() ? 0 : std::stoll(text);
}
} // namespace

std::unique_ptr<AnalyticsStore> AnalyticsStore::Open(const std::filesystem::path& dataDir, std::uint64_t capBytes,
                                                     std::string& error) {
    engine::SqliteError failure;
    auto db = engine::SqliteConnection::Open(dataDir / fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                                     SQLITE_OPEN_FULLMUTEX,
                                             failure);
    if (!db) {
        error = "cannot open " + (dataDir / fileName).string() + ": " + failure.message;
        return nullptr;
    }
    // The uploader marks rows sent from its own connection; a short wait covers that.
    sqlite3_busy_timeout(db->Handle(), 200);
    // The order matters: the index needs the table, and the constructor below prepares an insert
    // that needs it too. WAL lets the uploader's connection read while the writer commits.
    for (std::string_view sql : {std::string_view("PRAGMA journal_mode=WAL"),
                                 std::string_view("PRAGMA synchronous=NORMAL"), createTable, createUnsentIndex}) {
        if (auto e = db->Run(sql); e.Failed()) {
            error = "cannot prepare " + (dataDir / fileName).string() + ": " + e.message;
            return nullptr;
        }
    }
    // The constructor is private, so make_unique cannot reach it. It also starts the writer
    // thread, so the early return below relies on the destructor to join it.
    auto store = std::unique_ptr<AnalyticsStore>(new AnalyticsStore(std::move(db), capBytes));
    if (!store->_insert->Valid()) {
        error = "cannot prepare the insert statement";
        return nullptr;
    }
    return store;
}

AnalyticsStore::AnalyticsStore(std::unique_ptr<engine::SqliteConnection> db, std::uint64_t capBytes)
    : _db(std::move(db)),
      _insert(std::make_unique<engine::SqliteStatement>(
          _db->Handle(), "INSERT INTO analytics(uuid, destination, name, param_name, param_value, game_time,"
                         " real_time, session) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")),
      _capBytes(capBytes) {
    // One above the highest stored session: 8 when the table holds up to 7, and 1 when it is
    // empty. It is read before the writer starts, while no other thread uses this connection.
    _session = QueryInt(*_db, "SELECT COALESCE(MAX(session), 0) + 1 FROM analytics");
    // 8-4-4-4 random digits of this launch, then a 12-digit row counter: unique ids
    // without a random draw per event.
    _uuidPrefix = engine::DeviceIdentifier::Generate().substr(0, 23);
    _writer = std::thread([this] { RunWriter(); });
}

AnalyticsStore::~AnalyticsStore() {
    // Shutdown hands over the last events, waits for the writer to finish that batch and only then
    // asks it to stop. The statement is released after the join because the writer uses it until
    // it exits.
    Flush();
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_writing; });
        _stopping = true;
    }
    _changed.notify_all();
    _writer.join();
    _insert.reset();
}

// The caller must hold _mutex, which protects the counter. The tail is a dash and twelve hex
// digits, so the 26th event ends in "-00000000001a"; with the 23-character prefix that makes the
// usual 36 characters.
std::string AnalyticsStore::NextUuid() {
    char tail[16];
    std::snprintf(tail, sizeof tail, "-%012llx", static_cast<unsigned long long>(++_counter));
    return _uuidPrefix + tail;
}

void AnalyticsStore::Deliver(AnalyticsDestination destination, std::string_view name, const OptionalParam& param) {
    StoredEvent row;
    row.destination = DestinationName(destination);
    row.name = name;
    row.param = param;
    // The clock runs on the delivering thread and outside the lock, so it must be callable from
    // whichever threads report events.
    row.gameTime = gameClock ? gameClock() : 0.0;
    row.realTimeMs = NowMs();
    row.session = _session;
    std::lock_guard lock(_mutex);
    // Numbered under the lock, so the counter follows queue order even when several threads
    // deliver at once.
    row.uuid = NextUuid();
    // The copy for the recent list comes first, because the move into the pending queue below
    // empties the row.
    _recent.push_back(row);
    if (_recent.size() > recentCapacity) {
        _recent.pop_front();
    }
    _pending.push_back(std::move(row));
}

std::size_t AnalyticsStore::Flush() {
    std::unique_lock lock(_mutex);
    if (_pending.empty()) {
        return 0;
    }
    // The wait releases the mutex, so more events can arrive meanwhile; they join this batch and
    // are included in the returned count, which is taken after the swap.
    _changed.wait(lock, [this] { return !_writing; });
    // The writer has already emptied the handoff slot by the time the writing flag is down, so
    // nothing unwritten is swapped back.
    _handoff.swap(_pending);
    _pending.clear();
    _writing = true;
    const std::size_t count = _handoff.size();
    lock.unlock();
    _changed.notify_all();
    return count;
}

void AnalyticsStore::Sync() {
    Flush();
    std::unique_lock lock(_mutex);
    // A batch that failed to write also ends this wait, with its rows back in the pending queue
    // for a later Flush().
    _changed.wait(lock, [this] { return !_writing; });
}

void AnalyticsStore::RunWriter() {
    for (;;) {
        std::vector<StoredEvent> batch;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _stopping || _writing; });
            // A waiting batch takes priority over the stop request: the thread leaves only when
            // nothing is handed over.
            if (!_writing) {
                return;
            }
            batch.swap(_handoff);
        }
        // Runs without the mutex, so Deliver() is not held up by the disk. Write() empties the
        // batch only after a successful commit, and the code below takes leftover rows as a sign
        // of failure.
        Write(batch);
        {
            std::lock_guard lock(_mutex);
            // The flag drops under the same lock that puts failed rows back, so a waiting Flush()
            // sees both changes together. With 1 and 2 failed and 3 newly pending, the queue
            // becomes 1, 2, 3.
            _writing = false;
            // A batch that could not be written goes back in front of the newer rows.
            if (!batch.empty()) {
                batch.insert(batch.end(), std::make_move_iterator(_pending.begin()),
                             std::make_move_iterator(_pending.end()));
                _pending.swap(batch);
            }
        }
        _changed.notify_all();
    }
}

void AnalyticsStore::Write(std::vector<StoredEvent>& batch) {
    if (auto e = _db->Run("BEGIN IMMEDIATE"); e.Failed()) {
        return; // busy or failing disk: the rows stay for the next frame rather than be lost
    }
    for (const StoredEvent& row : batch) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so each
        // row begins with a reset.
        _insert->Reset();
        _insert->BindTextUntilReset(1, row.uuid);
        _insert->BindTextUntilReset(2, row.destination);
        _insert->BindTextUntilReset(3, row.name);
        if (row.param) {
            _insert->BindTextUntilReset(4, row.param->name);
            if (row.param->IsInteger()) {
                _insert->BindInt64(5, std::get<std::int64_t>(row.param->value));
            } else {
                _insert->BindTextUntilReset(5, std::get<std::string>(row.param->value));
            }
        } else {
            _insert->BindNull(4);
            _insert->BindNull(5);
        }
        _insert->BindDouble(6, row.gameTime);
        _insert->BindInt64(7, row.realTimeMs);
        _insert->BindInt64(8, row.session);
        _insert->Run();
        // A rough size, not a measured one: a 10-character name with a 4-character parameter text
        // counts as 110 bytes.
        _bytesSinceCapCheck += 96 + row.name.size() + (row.param ? row.param->Text().size() : 0);
    }
    if (auto e = _db->Run("COMMIT"); e.Failed()) {
        engine::EngineLog().Error("Analytics store: commit failed: " + e.message);
        // Ends the failed transaction; left open, it would make the next BEGIN fail. The batch
        // stays full so that RunWriter() queues it again.
        _db->Run("ROLLBACK");
        return;
    }
    batch.clear();
    // Checking the size costs three pragma reads; do it once enough has been written to matter.
    if (_bytesSinceCapCheck * 64 >= _capBytes || ++_flushesSinceCapCheck >= 600) {
        // Reached when the estimate hits a 64th of the cap (819,200 bytes for the default 50 MiB),
        // or else at the 600th committed batch that fell short of it.
        EnforceCap();
    }
}

// Free pages are left out because deleting rows normally moves pages to the free list without
// shrinking the file. With 1000 pages, 200 of them free, of 4096 bytes, the result is 3,276,800.
// Counting them would keep EnforceCap() deleting with no visible effect.
std::uint64_t AnalyticsStore::UsedBytes() const {
    const std::int64_t pages = QueryInt(*_db, "PRAGMA page_count") - QueryInt(*_db, "PRAGMA freelist_count");
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(QueryInt(*_db, "PRAGMA page_size"));
}

void AnalyticsStore::EnforceCap() {
    _bytesSinceCapCheck = 0;
    _flushesSinceCapCheck = 0;
    // Rows differ in size, so a share of the rows is only an estimate of a share of the bytes; the
    // size is measured again each round, for at most eight rounds.
    for (int round = 0; round < 8; ++round) {
        const std::uint64_t used = UsedBytes();
        if (used <= _capBytes) {
            return;
        }
        const std::int64_t rows = QueryInt(*_db, "SELECT COUNT(*) FROM analytics");
        if (rows == 0) {
            return;
        }
        // Drop the share of rows that is over the cap, and a tenth more so that the next
        // frames do not come straight back here.
        const double over = static_cast<double>(used - _capBytes) / static_cast<double>(used) + 0.1;
        // At 60 MiB used with a 50 MiB cap the share is 10/60 + 0.1, about 0.267, so 266 of 1000
        // rows go. The minimum of one guarantees progress on a small table. Rows go by age alone,
        // whether sent or not.
        const auto drop = std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(rows) * over));
        engine::SqliteStatement del(_db->Handle(),
                                    "DELETE FROM analytics WHERE id IN (SELECT id FROM analytics ORDER BY id LIMIT ?1)");
        del.BindInt64(1, drop);
        del.Run();
    }
}

std::vector<StoredEvent> AnalyticsStore::Recent() const {
    std::lock_guard lock(_mutex);
    return {_recent.begin(), _recent.end()};
}

bool AnalyticsStore::ReadAll(const std::filesystem::path& dataDir, const std::function<void(const StoredEvent&)>& row,
                             std::string& error) {
    const auto file = dataDir / fileName;
    // Checked first so that a missing file gets its own message instead of a general open error.
    if (!std::filesystem::exists(file)) {
        error = "no event store at " + file.string();
        return false;
    }
    engine::SqliteError failure;
    auto db = engine::SqliteConnection::Open(file, SQLITE_OPEN_READONLY, failure);
    if (!db) {
        error = "cannot open " + file.string() + ": " + failure.message;
        return false;
    }
    engine::SqliteStatement select(db->Handle(),
                                   "SELECT id, uuid, destination, name, param_name, param_value, game_time,"
                                   " real_time, session, sent FROM analytics ORDER BY id");
    // Preparing the query fails when the table or one of its columns is absent, which is how a
    // foreign database is recognised.
    if (!select.Valid()) {
        error = "not an event store: " + file.string();
        return false;
    }
    while (select.Step() == SQLITE_ROW) {
        StoredEvent e;
        e.id = select.ColumnInt64(0);
        e.uuid = select.ColumnText(1);
        e.destination = select.ColumnText(2);
        e.name = select.ColumnText(3);
        e.param = ReadStoredParam(select, 4, 5);
        e.gameTime = select.ColumnDouble(6);
        e.realTimeMs = select.ColumnInt64(7);
        e.session = select.ColumnInt64(8);
        // Both non-zero states the uploader writes, sent and rejected, read back as true here.
        e.sent = select.ColumnInt64(9) != 0;
        row(e);
    }
    return true;
}

} // namespace SDKBundle
