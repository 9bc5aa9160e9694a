// --export and --import: the saved game to and from a file a player keeps.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/modes.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_import_check.h"
#include "engine/prefs/prefs_read_only.h"
#include "engine/prefs/prefs_wal_check.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The data folder's own files (the save, its log and index, backups, the
// lock, the log file, the services' save, settings) must never be written
// over by an export.
bool inside_data_folder(const fs::path& data_dir, const fs::path& file) {
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::absolute(data_dir, ec), ec);
  const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
  return !ec && target.parent_path() == folder;
}

}  // namespace

int run_export(const fs::path& data_dir, const fs::path& file) {
  const fs::path save = data_dir / "prefs.db";
  std::error_code ec;
  if (!fs::is_regular_file(save, ec)) {
    std::cerr << "gymtap: there is no saved game in " << data_dir.string() << "\n";
    return 1;
  }
  if (inside_data_folder(data_dir, file)) {
    std::cerr << "gymtap: will not export into the data folder " << data_dir.string()
              << " (it could overwrite the save); choose a file elsewhere\n";
    return 1;
  }
  // Read-only and without the instance lock: a running game's save is read
  // through its live index, a closed one as it lies (its log in a private copy).
  // A stray log (another save's, an older one) is left out, as the game would set it aside.
  const engine::Result<engine::RowsRead> read =
      engine::open_in_another_process(save) ? engine::read_live_save(save)
                                            : engine::read_save_read_only(save, engine::check_wal_is_own(save).ok());
  if (!read) {
    std::cerr << "gymtap: cannot read the saved game " << save.string() << " (" << read.error()
              << "); start the game once to restore it from its backups\n";
    return 1;
  }
  engine::PreferenceStore store;
  for (const engine::PrefRow& row : read->rows) store.load_saved(row.key, row.value);
  if (const engine::Status exportable = engine::check_exportable(store); !exportable) {
    std::cerr << "gymtap: cannot export " << save.string() << ": " << exportable.error()
              << " (an import would refuse it); nothing was written\n";
    return 1;
  }
  const std::string text = engine::export_save_file(store);
  // Written beside and renamed in, so a failed export never leaves half a file under the name asked for.
  fs::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      std::cerr << "gymtap: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    std::cerr << "gymtap: cannot write " << file.string() << ": " << ec.message() << "\n";
    return 1;
  }
  if (!read->skipped.empty())
    std::cerr << "gymtap: " << save.string() << ": " << engine::describe_skipped(read->skipped) << "\n";
  std::cout << "gymtap: exported " << store.size() << " keys to " << file.string() << "\n";
  return 0;
}

int run_import(const fs::path& data_dir, const fs::path& file, engine::Log& log) {
  // Checked before it is opened, and opened without waiting: a FIFO or a
  // device must not hold the game's lock while it waits for a writer.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    std::cerr << "gymtap: cannot read " << file.string() << (fs::exists(file, ec) ? ": not a regular file" : "")
              << "; the saved game is unchanged\n";
    return 1;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    std::cerr << "gymtap: cannot read " << file.string() << "; the saved game is unchanged\n";
    return 1;
  }
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > engine::ImportLimits::kFileBytes) {
    ::close(fd);
    std::cerr << "gymtap: " << file.string() << ": the file is " << size << " bytes long (at most "
              << engine::ImportLimits::kFileBytes << "); the saved game is unchanged\n";
    return 1;
  }
  std::string text;
  char buffer[65536];
  bool read_failed = false;
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read_failed = true;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > engine::ImportLimits::kFileBytes) break;  // grown meanwhile: refused below
  }
  ::close(fd);
  if (read_failed) {
    std::cerr << "gymtap: cannot read " << file.string() << ": " << std::strerror(errno) << "; the saved game is unchanged\n";
    return 1;
  }
  const engine::Result<engine::PrefRows> rows = engine::check_import_file(text);
  if (!rows) {
    std::cerr << "gymtap: " << file.string() << ": " << rows.error() << "; the saved game is unchanged\n";
    return 1;
  }
  engine::PrefsDatabase database(data_dir, log);
  if (!database.is_open()) {
    std::cerr << "gymtap: cannot write the saved game in " << data_dir.string() << "; it is unchanged\n";
    return 1;
  }
  if (const engine::Status replaced = database.replace_all(*rows); !replaced) {
    std::cerr << "gymtap: " << replaced.error() << "; the saved game is unchanged\n";
    return 1;
  }
  std::cout << "gymtap: imported " << rows->size() << " keys from " << file.string()
            << "; the save it replaced is " << database.backups().path(1).string() << "\n";
  return 0;
}

}  // namespace app
