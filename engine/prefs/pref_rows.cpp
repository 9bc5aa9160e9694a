/*
 * Turns a stepped SELECT into checked preference rows plus a readable reason for each row it had
 * to leave out. The reader decodes row by row, and a bad one adds a reason instead of ending the
 * scan. Those reasons are then shortened and joined into one log message.
 */
#include "engine/prefs/pref_rows.h"

#include "engine/prefs/prefs_row_codec.h"

namespace engine {

namespace {

std::string quoted(std::string_view key) {
  constexpr std::size_t kShown = 40;
  std::string text(1, '"');
  text.append(key.substr(0, kShown));
  text += key.size() > kShown ? "\"..." : "\"";
  return text;
}

}  // namespace

std::string one_line(std::string_view text) {
  constexpr std::size_t kShown = 160;
  std::string line(text.substr(0, kShown));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (text.size() > kShown) line += "...";
  return line;
}

RowsRead read_pref_rows(SqliteStatement& select_all) {
  RowsRead result;
  int rc;
  // Ends on any code other than SQLITE_ROW, so rows read before an error are kept and the caller
  // must look at `rc` to tell a full scan from a broken one.
  while ((rc = select_all.step()) == SQLITE_ROW) {
    if (select_all.column_type(0) != SQLITE_TEXT) {
      result.skipped.push_back("a row's key is not a text");
      continue;
    }
    const std::string_view key = select_all.column_text(0);
    Result<PrefValue> value = decode_pref_value(select_all, 1, 2);
    if (!value) {
      result.skipped.push_back(one_line("key " + quoted(key) + ": " + value.error()));
      continue;
    }
    result.rows.push_back(PrefRow{std::string(key), std::move(*value)});
  }
  result.rc = rc;
  select_all.reset();
  return result;
}

std::string describe_skipped(const std::vector<std::string>& skipped) {
  // With 5 reasons, three are written out and "; and 2 more" follows.
  constexpr std::size_t kNamed = 3;  // a file of a thousand bad rows still gets one readable line
  std::string text = "skipped " + std::to_string(skipped.size()) + (skipped.size() == 1 ? " damaged row: " : " damaged rows: ");
  for (std::size_t i = 0; i < skipped.size() && i < kNamed; ++i) {
    if (i > 0) text += "; ";
    text += skipped[i];
  }
  if (skipped.size() > kNamed) text += "; and " + std::to_string(skipped.size() - kNamed) + " more";
  return text;
}

}  // namespace engine
