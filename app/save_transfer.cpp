// --export and --import: the saved game to and from a file a player keeps.
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "app/modes.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_export.h"
#include "engine/prefs/prefs_import_check.h"

namespace app {

namespace fs = std::filesystem;

int run_export(const fs::path& data_dir, const fs::path& file, engine::Log& log) {
  std::error_code ec;
  // Tested before the database is opened, so a folder without a save ends with a message instead
  // of an export of no keys.
  if (!fs::exists(data_dir / "prefs.db", ec)) {
    std::cerr << "gymtap: there is no saved game in " << data_dir.string() << "\n";
    return 1;
  }
  engine::PreferenceStore store;
  {
    // The inner block closes the database as soon as the keys are in memory; the export works from
    // the store alone.
    engine::PrefsDatabase database(data_dir, log);
    database.load_into(store);
  }
  const std::string text = engine::export_save_file(store);
  // Written beside and renamed in, so a failed export never leaves half a file under the name asked for.
  fs::path temp = file;
  // Appended, not swapped for the extension: save.json is first written as save.json.part. The
  // same folder normally means the same file system, which rename needs.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes the buffered bytes out now, so a full disk shows in the test below; the destructor
    // would drop that error.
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
  std::cout << "gymtap: exported " << store.size() << " keys to " << file.string() << "\n";
  return 0;
}

int run_import(const fs::path& data_dir, const fs::path& file, engine::Log& log) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  // The order matters: ec still holds the result of file_size when it is tested first, and
  // is_regular_file overwrites it only after that.
  if (ec || !in || !fs::is_regular_file(file, ec)) {
    std::cerr << "gymtap: cannot read " << file.string() << "\n";
    return 1;
  }
  // Tested before the text is read, so an oversized file is refused without being pulled into
  // memory. A file of exactly the limit passes.
  if (size > engine::ImportLimits::kFileBytes) {
    std::cerr << "gymtap: " << file.string() << ": the file is " << size << " bytes long (at most "
              << engine::ImportLimits::kFileBytes << "); the saved game is unchanged\n";
    return 1;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const engine::ImportCheck check = engine::check_import_file(text);
  if (!check.rows) {
    std::cerr << "gymtap: " << file.string() << ": " << check.error << "; the saved game is unchanged\n";
    return 1;
  }
  // The file has passed its checks by now, so an import refused for its content never opens the
  // database.
  engine::PrefsDatabase database(data_dir, log);
  if (!database.is_open()) {
    std::cerr << "gymtap: cannot write the saved game in " << data_dir.string() << "; it is unchanged\n";
    return 1;
  }
  if (auto error = database.replace_all(*check.rows)) {
    std::cerr << "gymtap: " << *error << "; the saved game is unchanged\n";
    return 1;
  }
  std::cout << "gymtap: imported " << check.rows->size() << " keys from " << file.string()
            << "; the save it replaced is " << database.backups().path(1).string() << "\n";
  return 0;
}

}  // namespace app
