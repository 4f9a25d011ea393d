#pragma once

#include "engine/PrefValue.h"
#include "engine/SqliteConnection.h"
#include "engine/SqliteStatement.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How hard a commit pushes its data towards the disk (the database runs in WAL mode).
// Normal: a commit survives a crash of the application; after a power cut the newest
// commits may be missing but the file is still consistent. Full: also survives a power cut,
// at the price of a sync of the log on every commit.
enum class SyncLevel { Normal, Full };

// One changed key for a commit; a null value deletes the key.
struct PrefChange {
    std::string_view key;
    const PrefValue* value;
};

// The preferences table of one database file: schema, checks, loading and
// transactional writes. Knows nothing about recovery; it only says what went wrong.
class PreferenceTable {
public:
    enum class Status { Ok, Corrupt, Unavailable };
    struct Opened {
        Status status = Status::Unavailable;
        std::unique_ptr<PreferenceTable> table;
        PrefMap values;
        std::string error;
    };

    // Opens or creates the file, checks it, creates the table and loads every row.
    static Opened Open(const std::filesystem::path& file, SyncLevel sync);
    // Every row of a file that cannot be opened for writing (a read-only folder), read
    // without writing anything; nothing when it cannot be read either.
    static std::optional<PrefMap> ReadOnly(const std::filesystem::path& file);

    // Writes the changes in one transaction; on failure it is rolled back and the file
    // keeps its previous content.
    SqliteError Commit(bool clearAll, std::span<const PrefChange> changes);

    // Writes a consistent copy of the database to `file` (overwritten).
    SqliteError CopyTo(const std::filesystem::path& file);
    // Moves every committed change from the log into the database and empties the log, so
    // that a nearly full disk has room for the next commit.
    SqliteError Checkpoint();

private:
    explicit PreferenceTable(std::unique_ptr<SqliteConnection> db);
    std::string Load(PrefMap& out, bool& corrupt);
    SqliteError Write(bool clearAll, std::span<const PrefChange> changes);

    std::unique_ptr<SqliteConnection> _db;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
};

} // namespace engine
