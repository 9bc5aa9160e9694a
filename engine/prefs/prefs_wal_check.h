#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/result.h"

namespace engine {

// Which save a database file is, and how far it has got. Every commit of
// ours writes both into the file's header (application_id: a random id given
// when the save is made; user_version: the number of commits), so every
// transaction in its write-ahead log carries a copy of page 1 with them.
struct SaveStamp {
  uint32_t save_id = 0;  // 0: a file no build of ours has stamped
  uint32_t commit = 0;
};

// The stamp in the header of a database file; nullopt when it has no header.
std::optional<SaveStamp> read_save_stamp(const std::filesystem::path& db_file);

// SQLite replays whatever "<file>-wal" lies beside a database, whichever
// database wrote it. This reads that log as SQLite would (header, salts and
// checksums, up to its last whole transaction) before SQLite sees it, and
// fails saying why it is not this save's: it carries another save's id, no
// stamp at all, a last commit older than the file's, or a first commit more
// than one past the file's (written against a later copy of this save). It
// succeeds when nothing would be replayed, the log is this save's, or the
// file predates the stamps. Two copies of one save played apart to the same commit
// numbers are not told apart: the header has no room for more than the id
// and the commit.
Status check_wal_is_own(const std::filesystem::path& db_file);

// True when another process has the database open now (SQLite holds a read
// lock on the file's lock bytes for as long as a connection in WAL mode is
// open). Its log is then that connection's live one, not a stray.
//
// Both functions open and close the file outside SQLite, which drops every
// POSIX lock this process holds on it: call them only while this process
// has no connection to it (PrefsDatabase does so before it opens its own).
bool open_in_another_process(const std::filesystem::path& db_file);

}  // namespace engine
