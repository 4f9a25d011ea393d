#pragma once

#include "analytics/EventParam.h"

namespace engine {
class SqliteStatement;
}

namespace SDKBundle {

// The parameter of a row read back from the table: its name and value columns, the
// value's storage class telling an integer from text (NULL: no parameter).
OptionalParam ReadStoredParam(const engine::SqliteStatement& row, int nameColumn, int valueColumn);

} // namespace SDKBundle
