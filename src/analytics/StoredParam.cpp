/*
 * Rebuilds an optional parameter from two columns of a row, its type decided by the value column's
 * storage class. Classes other than integer and text, such as NULL or REAL, give no parameter.
 */
#include "analytics/StoredParam.h"

#include "engine/SqliteStatement.h"

#include <sqlite3.h>

namespace SDKBundle {

OptionalParam ReadStoredParam(const engine::SqliteStatement& row, int nameColumn, int valueColumn) {
    switch (row.ColumnType(valueColumn)) {
    case SQLITE_INTEGER:
        return EventParam{row.ColumnText(nameColumn), row.ColumnInt64(valueColumn)};
    case SQLITE_TEXT:
        return EventParam{row.ColumnText(nameColumn), row.ColumnText(valueColumn)};
    default:
        return std::nullopt;
    }
}

} // namespace SDKBundle
