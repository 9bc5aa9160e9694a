// One row of the prefs table as a damaged or hostile file may hold it.
// Input: a byte picking the SQLite type of the kind column, one for the value
// column, then the kind's bytes, a zero byte, and the value's bytes.
// A row that decodes must encode and decode back to the same value.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/prefs/prefs_row_codec.h"

namespace {

struct Closer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Binds the bytes as the SQLite type `type` picks, as any writer of the file could.
void bind(sqlite3_stmt* statement, int index, uint8_t type, const std::string& bytes) {
  int64_t whole = 0;
  double real = 0;
  std::memcpy(&whole, bytes.data(), std::min(bytes.size(), sizeof whole));
  std::memcpy(&real, bytes.data(), std::min(bytes.size(), sizeof real));
  const int length = static_cast<int>(bytes.size());
  switch (type % 5) {
    case 0: sqlite3_bind_text(statement, index, bytes.data(), length, SQLITE_TRANSIENT); break;
    case 1: sqlite3_bind_int64(statement, index, whole); break;
    case 2: sqlite3_bind_double(statement, index, real); break;
    case 3: sqlite3_bind_blob(statement, index, bytes.data(), length, SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(statement, index); break;
  }
}

sqlite3* table() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
      sqlite3_exec(db, "CREATE TABLE prefs(kind, value)", nullptr, nullptr, nullptr) != SQLITE_OK)
    __builtin_trap();
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t zero = rest.find('\0');
  const std::string kind = rest.substr(0, zero);
  const std::string value = zero == std::string::npos ? std::string() : rest.substr(zero + 1);

  static sqlite3* db = table();
  sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?1, ?2)", -1, &raw, nullptr) != SQLITE_OK) __builtin_trap();
    std::unique_ptr<sqlite3_stmt, Closer> insert(raw);
    bind(raw, 1, data[0], kind);
    bind(raw, 2, data[1], value);
    if (sqlite3_step(raw) != SQLITE_DONE) __builtin_trap();
  }

  engine::SqliteStatement row;
  if (row.prepare(db, "SELECT kind, value FROM prefs") != SQLITE_OK || row.step() != SQLITE_ROW) __builtin_trap();
  const auto decoded = engine::decode_pref_value(row, 0, 1);
  if (!decoded) {
    if (decoded.error().empty()) __builtin_trap();  // a refused row always says why, for the log
    return 0;
  }

  // What the game writes back must read back as the same value.
  engine::SqliteStatement again;
  if (again.prepare(db, "SELECT ?1, ?2") != SQLITE_OK) __builtin_trap();
  engine::bind_pref_value(again, 1, 2, *decoded);
  if (again.step() != SQLITE_ROW) __builtin_trap();
  const auto reread = engine::decode_pref_value(again, 0, 1);
  if (!reread || !engine::same_value(*decoded, *reread)) __builtin_trap();
  return 0;
}
