/*
 * Examines a data folder in two passes and gathers the results in one SavedFolder. The raw SQLite
 * check has to come first, because opening the folder through PrefsDatabase may move a bad file
 * aside. The store filled by that second pass then supplies the digest, the frame and the key
 * count.
 */
#include "tests/harness/support/saved_folder.h"

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_database.h"
#include "tests/harness/support/store_digest.h"

namespace harness {

namespace {

std::string integrity_of(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return "ok";  // never written: the next launch starts fresh, as it should
  sqlite3* db = nullptr;
  std::string answer;
  // Without SQLITE_OPEN_CREATE a missing file is an error, not a new database. A failed open can
  // still leave a handle, which supplies the message and needs the close below.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    answer = std::string("cannot open: ") + sqlite3_errmsg(db);
  } else {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
      answer = std::string("cannot check: ") + sqlite3_errmsg(db);
    } else {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        // A damaged file can answer with several rows, joined here into one line.
        if (!answer.empty()) answer += "; ";
        answer += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      }
      if (answer.empty()) answer = std::string("no answer: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

bool corrupt_copy_in(const std::filesystem::path& data) {
  for (const auto& entry : std::filesystem::directory_iterator(data))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  return false;
}

}  // namespace

SavedFolder inspect_saved_folder(const std::filesystem::path& data, const char* frame_key) {
  SavedFolder saved;
  std::filesystem::create_directories(data);
  saved.integrity = integrity_of(data / "prefs.db");
  engine::Log log;
  log.set_stderr_level(engine::LogLevel::error);
  engine::PreferenceStore store;
  {
    engine::PrefsDatabase database(data, log);
    database.load_into(store);
  }
  // The log tells of a move during this load; the folder scan also finds copies left by earlier
  // ones.
  saved.moved_aside = log.contains("moved it aside") || corrupt_copy_in(data);
  saved.digest = store_digest(store);
  saved.frame = store.get_int(frame_key);
  saved.keys = store.size();
  return saved;
}

}  // namespace harness
