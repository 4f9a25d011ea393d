#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement. Values only ever reach SQL through the Bind calls,
// never by splicing text into the statement.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // SQLITE_OK when the statement compiled.
    int PrepareCode() const { return _prepareCode; }
    bool Valid() const { return _stmt != nullptr; }

    // Parameters are numbered from 1, as in SQLite.
    void BindInt64(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    // Without a copy: the text must stay as it is until the statement is reset, as the
    // rows of a write do (a flush binds every key and value it writes).
    void BindTextUntilReset(int index, std::string_view value);
    void BindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Steps until done; returns SQLITE_DONE or the first error.
    int Run();
    // Ready to run again with new bindings.
    void Reset();

    int ColumnType(int index) const;
    int64_t ColumnInt64(int index) const;
    double ColumnDouble(int index) const;
    std::string ColumnText(int index) const;

private:
    sqlite3_stmt* _stmt = nullptr;
    int _prepareCode;
};

} // namespace engine
