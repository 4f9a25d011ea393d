#include "engine/PreferenceTable.h"

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {

namespace {
// STRICT with an ANY column keeps each value in the storage class it was bound with;
// the kind column says how to read it back. No CHECK on the kind: it makes every upsert
// open a statement journal (a 85 KB allocation each, five times slower flushes), and the
// load rejects unknown kinds anyway.
constexpr std::string_view createTable = "CREATE TABLE IF NOT EXISTS preferences("
                                         " key TEXT PRIMARY KEY NOT NULL,"
                                         " kind INTEGER NOT NULL,"
                                         " value ANY) STRICT, WITHOUT ROWID";

PreferenceTable::Opened Failure(const SqliteError& error, std::string_view step) {
    PreferenceTable::Opened result;
    result.status =
        error.IsCorruption() ? PreferenceTable::Status::Corrupt : PreferenceTable::Status::Unavailable;
    result.error = std::string(step) + ": " + error.message;
    return result;
}

// Reads one row's value; false when the row cannot have been written by us.
bool ReadValue(const SqliteStatement& row, int64_t kind, PrefValue& out) {
    const int type = row.ColumnType(2);
    switch (kind) {
    case static_cast<int>(PrefKind::Int): {
        const int64_t v = row.ColumnInt64(2);
        if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        out = static_cast<int32_t>(v);
        return true;
    }
    case static_cast<int>(PrefKind::Float):
        // SQLite stores a NaN as NULL.
        if (type == SQLITE_NULL) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (type != SQLITE_FLOAT) {
            return false;
        }
        out = static_cast<float>(row.ColumnDouble(2));
        return true;
    case static_cast<int>(PrefKind::String):
        if (type != SQLITE_TEXT) {
            return false;
        }
        out = row.ColumnText(2);
        return true;
    default:
        return false;
    }
}
} // namespace

PreferenceTable::PreferenceTable(std::unique_ptr<SqliteConnection> db)
    : _db(std::move(db)), _begin(_db->Handle(), "BEGIN IMMEDIATE"), _commit(_db->Handle(), "COMMIT"),
      _upsert(_db->Handle(), "INSERT INTO preferences(key, kind, value) VALUES (?1, ?2, ?3)"
                             " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      _delete(_db->Handle(), "DELETE FROM preferences WHERE key = ?1"),
      _deleteAll(_db->Handle(), "DELETE FROM preferences") {}

PreferenceTable::Opened PreferenceTable::Open(const std::filesystem::path& file, SyncLevel sync) {
    SqliteError error;
    auto db = SqliteConnection::Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!db) {
        return Failure(error, "open");
    }
    // Only one process uses the data directory, so a short wait is enough for anything
    // that still holds the file (a backup copy being taken).
    sqlite3_busy_timeout(db->Handle(), 100);
    std::string mode;
    if ((error = db->QueryText("PRAGMA journal_mode=WAL", mode)).Failed()) {
        return Failure(error, "journal mode");
    }
    if (mode != "wal") {
        return Failure({SQLITE_CANTOPEN, "journal mode stays " + mode}, "journal mode");
    }
    if ((error = db->Run(sync == SyncLevel::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL"))
            .Failed()) {
        return Failure(error, "synchronous");
    }
    if ((error = db->QuickCheck()).Failed()) {
        return Failure(error, "check");
    }
    // A database with tables of its own belongs to some other program: never write into it.
    std::string others;
    if ((error = db->QueryText("SELECT count(*) FROM sqlite_master WHERE name != 'preferences'", others))
            .Failed()) {
        return Failure(error, "schema");
    }
    if (others != "0") {
        PreferenceTable::Opened foreign;
        foreign.status = Status::Corrupt;
        foreign.error = "schema: not a preferences database (it has " + others + " other tables or indexes)";
        return foreign;
    }
    if ((error = db->Run(createTable)).Failed()) {
        return Failure(error, "schema");
    }

    Opened result;
    result.table.reset(new PreferenceTable(std::move(db)));
    bool corrupt = false;
    result.error = result.table->Load(result.values, corrupt);
    if (!result.error.empty()) {
        result.status = corrupt ? Status::Corrupt : Status::Unavailable;
        result.table.reset();
        result.values.clear();
        return result;
    }
    result.status = Status::Ok;
    return result;
}

std::optional<PrefMap> PreferenceTable::ReadOnly(const std::filesystem::path& file) {
    // Plain read-only first, so that a log left by a crash is read; then as an immutable
    // file, which needs no shared-memory file beside it (none can be made in a read-only
    // folder).
    const std::string uris[] = {"file:" + file.string() + "?mode=ro", "file:" + file.string() + "?immutable=1"};
    for (const std::string& uri : uris) {
        SqliteError error;
        auto db = SqliteConnection::Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
        if (!db || db->QuickCheck().Failed()) {
            continue;
        }
        PreferenceTable table(std::move(db));
        PrefMap values;
        bool corrupt = false;
        if (table.Load(values, corrupt).empty()) {
            return values;
        }
    }
    return std::nullopt;
}

std::string PreferenceTable::Load(PrefMap& out, bool& corrupt) {
    SqliteStatement rows(_db->Handle(), "SELECT key, kind, value FROM preferences");
    // A table of that name with other columns: some other program's database.
    if (!rows.Valid() || !_upsert.Valid() || !_delete.Valid()) {
        corrupt = true;
        return "schema: " + _db->ErrorFor(rows.Valid() ? _upsert.PrepareCode() : rows.PrepareCode()).message;
    }
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        PrefValue value;
        if (!ReadValue(rows, rows.ColumnInt64(1), value)) {
            corrupt = true;
            return "row \"" + rows.ColumnText(0) + "\" holds a value of the wrong type";
        }
        out.insert_or_assign(rows.ColumnText(0), std::move(value));
    }
    const SqliteError error = _db->ErrorFor(rc);
    corrupt = error.IsCorruption();
    return error.Failed() ? "load: " + error.message : std::string();
}

SqliteError PreferenceTable::Write(bool clearAll, std::span<const PrefChange> changes) {
    _begin.Reset();
    if (const int rc = _begin.Step(); rc != SQLITE_DONE) {
        return _db->ErrorFor(rc);
    }
    if (clearAll) {
        _deleteAll.Reset();
        if (const int rc = _deleteAll.Run(); rc != SQLITE_DONE) {
            return _db->ErrorFor(rc);
        }
    }
    for (const PrefChange& change : changes) {
        SqliteStatement& stmt = change.value ? _upsert : _delete;
        stmt.Reset();
        stmt.BindTextUntilReset(1, change.key);
        if (change.value) {
            stmt.BindInt64(2, static_cast<int64_t>(KindOfValue(*change.value)));
            std::visit(
                [&stmt](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int32_t>) {
                        stmt.BindInt64(3, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        stmt.BindDouble(3, v);
                    } else {
                        stmt.BindTextUntilReset(3, v);
                    }
                },
                *change.value);
        }
        if (const int rc = stmt.Run(); rc != SQLITE_DONE) {
            return _db->ErrorFor(rc);
        }
    }
    _commit.Reset();
    return _db->ErrorFor(_commit.Step());
}

SqliteError PreferenceTable::Commit(bool clearAll, std::span<const PrefChange> changes) {
    const SqliteError error = Write(clearAll, changes);
    if (error.Failed() && _db->InTransaction()) {
        _db->Run("ROLLBACK");
    }
    return error;
}

SqliteError PreferenceTable::Checkpoint() {
    return _db->Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

SqliteError PreferenceTable::CopyTo(const std::filesystem::path& file) {
    SqliteError error;
    {
        auto destination = SqliteConnection::Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!destination) {
            return error;
        }
        // The copy goes to a file nobody uses yet: no journal and no syncs on the way,
        // one sync of the finished file below instead.
        destination->Run("PRAGMA journal_mode=OFF");
        destination->Run("PRAGMA synchronous=OFF");
        if ((error = _db->CopyInto(*destination)).Failed()) {
            return error;
        }
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return synced ? SqliteError{} : SqliteError{SQLITE_IOERR_FSYNC, "cannot sync \"" + file.string() + "\""};
}

} // namespace engine
