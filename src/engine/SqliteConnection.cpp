/*
 * Wraps an SQLite connection so that failures come back as SqliteError values instead of
 * exceptions. Open is the only way to get a connection; Run and QueryText prepare a temporary
 * statement, and their result codes pass through ErrorFor, which adds the connection's message.
 */
#include "engine/SqliteConnection.h"

#include "engine/SqliteMemoryPool.h"
#include "engine/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

bool SqliteError::IsCorruption() const {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX, 779, masks to
    // 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, int flags,
                                                         SqliteError& error) {
    // Must precede the open, since SQLite accepts a new allocator only before it is initialised.
    SqliteMemoryPool::Install();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed, so
        // the text is copied first.
        error = {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(_db);
}

SqliteError SqliteConnection::ErrorFor(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) {
        return {};
    }
    // sqlite3_errmsg describes the connection's latest call, so call this before using the
    // connection again.
    return {code, std::string(sqlite3_errstr(code)) + ": " + sqlite3_errmsg(_db)};
}

SqliteError SqliteConnection::Run(std::string_view sql) {
    SqliteStatement stmt(_db, sql);
    return ErrorFor(stmt.Valid() ? stmt.Run() : stmt.PrepareCode());
}

SqliteError SqliteConnection::QueryText(std::string_view sql, std::string& out) {
    SqliteStatement stmt(_db, sql);
    if (!stmt.Valid()) {
        return ErrorFor(stmt.PrepareCode());
    }
    const int rc = stmt.Step();
    if (rc == SQLITE_ROW) {
        out = stmt.ColumnText(0);
        return {};
    }
    // No row counts as success with empty text; a failed prepare leaves out untouched.
    out.clear();
    return ErrorFor(rc);
}

SqliteError SqliteConnection::QuickCheck() {
    std::string verdict;
    SqliteError error = QueryText("PRAGMA quick_check", verdict);
    if (!error.Failed() && verdict != "ok") {
        error = {SQLITE_CORRUPT, "quick_check: " + verdict};
    }
    return error;
}

SqliteError SqliteConnection::CopyInto(SqliteConnection& destination) {
    sqlite3_backup* backup = sqlite3_backup_init(destination._db, "main", _db, "main");
    if (!backup) {
        return destination.ErrorFor(sqlite3_errcode(destination._db));
    }
    const int stepCode = sqlite3_backup_step(backup, -1);
    // Finish releases the backup even after a failed step. The step's code is checked first
    // because finish does not report a busy or locked database.
    const int finishCode = sqlite3_backup_finish(backup);
    if (stepCode != SQLITE_DONE) {
        return destination.ErrorFor(stepCode);
    }
    return destination.ErrorFor(finishCode);
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(_db) == 0;
}

} // namespace engine
