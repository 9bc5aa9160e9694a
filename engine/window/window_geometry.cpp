/*
 * Turns a window's place, size and full-screen state into a line of text and back, and tests a
 * place against the attached screens. Writing goes through a temporary file that is renamed over
 * the old one; reading takes a bounded number of bytes and hands them to the strict parser, which
 * gives a whole geometry or nothing. The ranges are checked on reading only, so a geometry outside
 * them can be written but reads back as nothing.
 */
#include "engine/window/window_geometry.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

#include <SDL.h>

namespace engine {

namespace {

constexpr std::string_view kHeading = "gymtap window 1\n";
constexpr std::size_t kLongestFile = 128;

// A whole number in plain decimal, "-" allowed: no "+", spaces or leading zeros.
std::optional<int> plain_int(std::string_view word) {
  // Seven characters are enough for the longest position, -65536, and keep the value far inside
  // int, so from_chars cannot overflow.
  if (word.empty() || word.size() > 7) return std::nullopt;
  const std::string_view digits = word.front() == '-' ? word.substr(1) : word;
  // Refuses "-", "007", "-07" and "-0", so each number has one accepted spelling.
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || word == "-0") return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use: "12a" yields 12 with end at the "a",
  // and is refused here.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string window_geometry_text(const WindowGeometry& g) {
  return std::string(kHeading) + std::to_string(g.x) + ' ' + std::to_string(g.y) + ' ' + std::to_string(g.width) +
         ' ' + std::to_string(g.height) + ' ' + (g.full_screen ? "1" : "0") + '\n';
}

std::optional<WindowGeometry> parse_window_geometry(std::string_view text) {
  // The text must be longer than the heading because the heading itself ends in a newline: alone
  // it would pass both other tests and leave nothing for remove_suffix to take.
  if (text.size() > kLongestFile || text.size() <= kHeading.size() || !text.starts_with(kHeading) ||
      !text.ends_with('\n'))
    return std::nullopt;
  text.remove_prefix(kHeading.size());
  text.remove_suffix(1);
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    // Two spaces in a row give an empty word here, which plain_int refuses later.
    words.push_back(text.substr(0, space));
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
    if (text.empty()) return std::nullopt;  // a trailing space
  }
  if (words.size() != 5) return std::nullopt;
  std::optional<int> n[5];
  for (int i = 0; i < 5; ++i)
    if (!(n[i] = plain_int(words[static_cast<std::size_t>(i)]))) return std::nullopt;
  // A last number such as 7 becomes false here, but the range check below still refuses it.
  WindowGeometry g{*n[0], *n[1], *n[2], *n[3], *n[4] == 1};
  const auto within = [](int v, int low, int high) { return v >= low && v <= high; };
  if (!within(g.x, -WindowGeometry::kMaxPosition, WindowGeometry::kMaxPosition) ||
      !within(g.y, -WindowGeometry::kMaxPosition, WindowGeometry::kMaxPosition) ||
      !within(g.width, WindowGeometry::kMinSize, WindowGeometry::kMaxSize) ||
      !within(g.height, WindowGeometry::kMinSize, WindowGeometry::kMaxSize) || !within(*n[4], 0, 1))
    return std::nullopt;
  return g;
}

std::optional<WindowGeometry> read_window_geometry(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the parser allows: a longer file fills all 129 and is refused for its size,
  // instead of being cut to a prefix that might parse.
  std::string text(kLongestFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return parse_window_geometry(text);
}

bool write_window_geometry(const std::filesystem::path& file, const WindowGeometry& geometry) {
  const std::filesystem::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << window_geometry_text(geometry);
    // Pushes the buffered text out now, so that a failed write shows in the stream's state before
    // the old file is replaced.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (!ec) return true;
  std::filesystem::remove(temporary, ec);
  return false;
}

bool on_a_display(const WindowGeometry& g) {
  // Enough of the title bar on some screen to grab it: a screen unplugged
  // since must not leave the window out of reach.
  constexpr int kGrab = 64;
  // The whole square must fit on a single screen. On one spanning x 0 to 1920, a window at x 1856
  // passes, while 1857 leaves an overlap of 63 and fails.
  const SDL_Rect corner{g.x, g.y, kGrab, kGrab};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds{};
    SDL_Rect overlap{};
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&corner, &bounds, &overlap) == SDL_TRUE &&
        overlap.w == kGrab && overlap.h == kGrab)
      return true;
  }
  return false;
}

}  // namespace engine
