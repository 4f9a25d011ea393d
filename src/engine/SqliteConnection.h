#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// An SQLite result code with the connection's message for it.
struct SqliteError {
    int code = 0;
    std::string message;
    bool Failed() const { return code != 0; }
    // The file is damaged or is not a database at all.
    bool IsCorruption() const;
};

// Owns one connection; closed (and its write-ahead log checkpointed) with the object.
class SqliteConnection {
public:
    // `flags` are SQLITE_OPEN_* flags. Returns null and fills `error` on failure.
    static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file, int flags,
                                                  SqliteError& error);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* Handle() const { return _db; }

    // Runs a statement that takes no parameters to its end.
    SqliteError Run(std::string_view sql);
    // The first column of the first row of a statement without parameters.
    SqliteError QueryText(std::string_view sql, std::string& out);
    // Empty when PRAGMA quick_check finds nothing wrong, else what it found.
    SqliteError QuickCheck();
    // Copies every page of this database over `destination` with the backup API.
    SqliteError CopyInto(SqliteConnection& destination);

    bool InTransaction() const;
    SqliteError ErrorFor(int code) const;

private:
    explicit SqliteConnection(sqlite3* db) : _db(db) {}
    sqlite3* _db;
};

} // namespace engine
