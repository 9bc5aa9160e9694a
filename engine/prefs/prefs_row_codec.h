#pragma once

#include "engine/core/result.h"
#include "engine/prefs/pref_value.h"
#include "engine/prefs/sqlite_statement.h"

namespace engine {

// How a value sits in the prefs table: the kind as "int", "float" or "text";
// ints as INTEGER, texts as TEXT, floats as the REAL of the float's exact
// value (a double holds every float32 exactly, so it reads back bit for bit).
// SQLite turns a NaN into NULL, so a NaN float is kept as the INTEGER of its
// 32-bit pattern instead.
void bind_pref_value(SqliteStatement& statement, int kind_index, int value_index, const PrefValue& value);

// Reads the kind and value columns of the current row. A kind that is not
// one of ours, a value of the wrong type or range, or a float that is NaN or
// infinite fails with a reason for the log.
Result<PrefValue> decode_pref_value(const SqliteStatement& statement, int kind_column, int value_column);

}  // namespace engine
