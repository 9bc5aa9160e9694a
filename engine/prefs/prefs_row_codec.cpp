/*
 * Translates between a PrefValue and the kind and value columns of a row. Writing trusts the
 * variant, whose alternative gives both the kind and the storage type; reading trusts nothing, and
 * tests the kind, then the stored type, then the range before it builds a value. A row that fails
 * a test yields a message naming what was found.
 */
#include "engine/prefs/prefs_row_codec.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

const char* sqlite_type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

Failure<std::string> wrong_type(PrefKind kind, int type) {
  return failure(std::string("a value of kind '") + to_string(kind) + "' holds " + sqlite_type_name(type));
}

}  // namespace

// Texts are bound as views, so the value must outlive the statement's run.
void bind_pref_value(SqliteStatement& statement, int kind_index, int value_index, const PrefValue& value) {
  statement.bind_text(kind_index, to_string(kind_of(value)));
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    statement.bind_int(value_index, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // The pattern goes through uint32_t so that it widens to a positive integer: 0xFFC00000 is
    // stored as 4290772992, not as a negative number.
    if (std::isnan(*f))
      statement.bind_int(value_index, std::bit_cast<uint32_t>(*f));
    else
      statement.bind_double(value_index, static_cast<double>(*f));
  } else {
    statement.bind_text(value_index, std::get<std::string>(value));
  }
}

Result<PrefValue> decode_pref_value(const SqliteStatement& statement, int kind_column, int value_column) {
  // The type is asked for before any read of the column, since SQLite's answer is undefined once a
  // read has converted the value.
  if (statement.column_type(kind_column) != SQLITE_TEXT)
    return failure(std::string("the kind is ") + sqlite_type_name(statement.column_type(kind_column)));
  std::optional<PrefKind> kind = parse_pref_kind(statement.column_text(kind_column));
  if (!kind)
    return failure("unknown kind '" + std::string(statement.column_text(kind_column).substr(0, 20)) + "'");
  const int type = statement.column_type(value_column);
  // Values are built in place: moving a variant with a string into the
  // result draws a false "may be used uninitialized" from GCC 12.
  switch (*kind) {
    case PrefKind::Int: {
      if (type != SQLITE_INTEGER) return wrong_type(*kind, type);
      int64_t v = statement.column_int(value_column);
      // Compared while still 64 bits wide: 2147483648 is refused here, where the cast below would
      // wrap it to -2147483648.
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return failure("the int " + std::to_string(v) + " does not fit 32 bits");
      return Result<PrefValue>(std::in_place, std::in_place_type<int32_t>, static_cast<int32_t>(v));
    }
    case PrefKind::Float: {
      if (type == SQLITE_INTEGER) {
        // The range is tested before the cast, which would drop the high bits and let a larger
        // integer pass for a NaN pattern.
        int64_t bits = statement.column_int(value_column);
        // How a NaN is written; no saved amount is ever meant to be one, and
        // a NaN money or fill would stick for good, so it is refused like any bad row.
        if (bits >= 0 && bits <= std::numeric_limits<uint32_t>::max() &&
            std::isnan(std::bit_cast<float>(static_cast<uint32_t>(bits))))
          return failure("the float is not a number (NaN)");
        return failure("a float holds the integer " + std::to_string(bits));
      }
      if (type != SQLITE_FLOAT) return wrong_type(*kind, type);
      double d = statement.column_double(value_column);
      if (!std::isfinite(d))
        return failure(std::string("the float is ") + (d > 0 ? "+" : "-") + "infinite");
      // Converting a double beyond float's range is undefined, so 1e39 has to stop here.
      if (std::fabs(d) > static_cast<double>(FLT_MAX)) {
        char text[32];
        // The shortest form of a double takes at most 24 characters, so the buffer suffices;
        // to_chars adds no terminator, hence the explicit end.
        auto end = std::to_chars(text, text + sizeof text, d).ptr;
        return failure("the float " + std::string(text, end) + " is out of range");
      }
      return Result<PrefValue>(std::in_place, std::in_place_type<float>, static_cast<float>(d));
    }
    case PrefKind::Text:
      if (type != SQLITE_TEXT) return wrong_type(*kind, type);
      // Builds a string of its own, because SQLite's column memory lasts only until the next step
      // or reset.
      return Result<PrefValue>(std::in_place, std::in_place_type<std::string>, statement.column_text(value_column));
  }
  return failure("unknown kind");
}

}  // namespace engine
