/*
 * Makes the manual page by reading the --help text back line by line. Each line is sorted by its
 * indentation into the synopsis, a new entry or the continuation of the last entry; then the page
 * is written out, with fixed sections around the collected parts. Text taken from the usage goes
 * through roff() on its way out, while the fixed text is already written as roff.
 */
#include "app/man_page.h"

#include <sstream>
#include <vector>

namespace app {

namespace {

constexpr std::size_t kDescriptionColumn = 20;  // where --help's descriptions start

// Text as roff reads it: no request at a line start, backslashes and dashes literal.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // A leading dot or quote would be read as a request and the line lost; the zero-width \& in
  // front stops that. Only the start of the text is checked, so it must be a single line.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// Strips spaces only, and returns a view into the caller's text, so a result that is kept has to
// be copied.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

struct Entry {
  std::string name, text;
};

}  // namespace

// The version and the date go into the header as they are, without roff().
std::string man_page(std::string_view usage, std::string_view version, std::string_view date) {
  std::vector<std::string> synopsis;
  std::vector<Entry> entries;
  std::istringstream lines{std::string(usage)};
  for (std::string line; std::getline(lines, line);) {
    const std::string_view view = line;
    if (trim(view).empty()) continue;
    // 7 is the length of "usage: ".
    if (view.rfind("usage: ", 0) == 0) {
      synopsis.emplace_back(trim(view.substr(7)));
    } else if (view.rfind("       gymtap", 0) == 0) {
      // Tested before the option lines, which would otherwise take "gymtap --headless ..." as an
      // option's name.
      synopsis.emplace_back(trim(view));
    } else if (view.size() > kDescriptionColumn && trim(view.substr(0, kDescriptionColumn)).empty()) {
      // A continued line joins the last entry with one space; before any entry there is nothing to
      // join, and it is dropped.
      if (!entries.empty()) entries.back().text += " " + std::string(trim(view));
    } else {
      // "  --name ARG   what it does"; a long name may run into the description column.
      const std::string_view body = trim(view);
      // Two spaces end the name and a single one belongs to it: "--renderer software|gpu   draw
      // with" splits after "gpu". With no gap the whole line is the name and the text stays empty.
      const std::size_t gap = body.find("  ");
      entries.push_back({std::string(body.substr(0, gap)),
                         gap == std::string_view::npos ? "" : std::string(trim(body.substr(gap)))});
    }
  }

  std::ostringstream out;
  out << ".TH GYMTAP 6 \"" << date << "\" \"gymtap " << version << "\" \"Games\"\n"
      << ".SH NAME\ngymtap \\- a gym training game\n"
      << ".SH SYNOPSIS\n";
  // The .nf and .fi pair turns filling off, so each usage line stays a line of its own.
  for (const auto& s : synopsis) out << ".nf\n" << roff(s) << "\n.fi\n";
  out << ".SH DESCRIPTION\n"
      << "GymTap is a single\\-player gym training game. Pick one of four workout stations, hold a touch to\n"
      << "drain stamina, fill the level bar and earn money, level up, buy equipment, boosts and backgrounds,\n"
      << "and play three characters in turn. Its advertising and game services are simulated and local:\n"
      << "the game sends nothing anywhere.\n"
      << ".SH OPTIONS\n";
  for (const auto& e : entries) {
    // Tested on the raw name, before roff() escapes its dashes. "(no options)" fails the test and
    // stays in plain type.
    const bool is_option = e.name.rfind("--", 0) == 0;
    out << ".TP\n" << (is_option ? "\\fB" : "") << roff(e.name) << (is_option ? "\\fR" : "") << "\n"
        << roff(e.text) << "\n";
  }
  out << ".SH FILES\n"
      << ".TP\n\\fI$XDG_DATA_HOME/gymtap/\\fR (else \\fI~/.local/share/gymtap/\\fR)\n"
      << "The data folder: \\fBprefs.db\\fR (the saved game) and its backups, \\fBservices.db\\fR, "
         "\\fBgymtap.log\\fR, \\fBwindow.txt\\fR (the window's size and place) and an optional "
         "\\fBsettings.json\\fR that overrides the game's own settings key by key.\n"
      << ".SH EXIT STATUS\n"
      << "0 when the game ended normally or every expectation of a script held; 1 for a failed expectation "
         "or bad content or file; 2 for a bad command line or no display; 3 when another gymtap runs on the "
         "data folder.\n";
  return out.str();
}

}  // namespace app
