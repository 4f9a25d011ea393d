/*
 * Wraps a SQLite prepared statement for its whole life: compiled in the constructor, finalized in
 * the destructor. A caller binds values, steps through the rows and reads their columns, then
 * resets to bind again. A failed compile leaves a null handle, and stepping then reports the
 * stored compile error.
 */
#include "engine/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

// _stmt must stay declared before _prepareCode: its null initializer runs first, then the prepare
// call fills it in.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
    : _prepareCode(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr)) {
    if (_prepareCode != SQLITE_OK) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_stmt);
}

void SqliteStatement::BindInt64(int index, int64_t value) {
    sqlite3_bind_int64(_stmt, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    sqlite3_bind_double(_stmt, index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
    sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::BindTextUntilReset(int index, std::string_view value) {
    sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void SqliteStatement::BindNull(int index) {
    sqlite3_bind_null(_stmt, index);
}

int SqliteStatement::Step() {
    return _stmt ? sqlite3_step(_stmt) : _prepareCode;
}

int SqliteStatement::Run() {
    int rc;
    while ((rc = Step()) == SQLITE_ROW) {
    }
    return rc;
}

void SqliteStatement::Reset() {
    sqlite3_reset(_stmt);
    // sqlite3_reset alone keeps the old bindings; once cleared, a parameter not bound again reads
    // as NULL.
    sqlite3_clear_bindings(_stmt);
}

int SqliteStatement::ColumnType(int index) const {
    return sqlite3_column_type(_stmt, index);
}

int64_t SqliteStatement::ColumnInt64(int index) const {
    return sqlite3_column_int64(_stmt, index);
}

double SqliteStatement::ColumnDouble(int index) const {
    return sqlite3_column_double(_stmt, index);
}

std::string SqliteStatement::ColumnText(int index) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, index)))
                : std::string();
}

} // namespace engine
