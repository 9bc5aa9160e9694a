#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the window was and how big, kept in the data folder between runs.
// Read strictly: a file not exactly of this form (a heading line, then
// "X Y WIDTH HEIGHT FULL" with sizes the window can take) is ignored, and the
// window opens at its default.
struct WindowGeometry {
  static constexpr const char* kFileName = "window.txt";
  static constexpr int kMinSize = 200;
  static constexpr int kMaxSize = 16384;
  static constexpr int kMaxPosition = 65536;  // in either direction, across all screens

  int x = 0, y = 0;           // the top-left corner, in desktop coordinates
  int width = 0, height = 0;  // the size when not full screen
  bool full_screen = false;

  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

std::string window_geometry_text(const WindowGeometry& geometry);
std::optional<WindowGeometry> parse_window_geometry(std::string_view text);

// Nothing when the file is missing, unreadable or not exactly right.
std::optional<WindowGeometry> read_window_geometry(const std::filesystem::path& file);
// Written whole or not at all (a new file renamed over the old); false if it could not be.
bool write_window_geometry(const std::filesystem::path& file, const WindowGeometry& geometry);

// True when the window's top-left corner lies on one of the screens now
// attached (SDL's video must be started).
bool on_a_display(const WindowGeometry& geometry);

}  // namespace engine
