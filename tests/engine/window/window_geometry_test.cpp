#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/window/window_geometry.h"

namespace engine {
namespace {

TEST(WindowGeometry, WhatIsWrittenReadsBackTheSame) {
  for (const WindowGeometry g : {WindowGeometry{10, 20, 800, 1000, false}, WindowGeometry{-1920, 0, 540, 960, true},
                                 WindowGeometry{0, -30, 200, 16384, false}})
    EXPECT_EQ(parse_window_geometry(window_geometry_text(g)), g) << window_geometry_text(g);
}

// Anything but exactly the written form is ignored: the window opens at its default.
TEST(WindowGeometry, OnlyTheExactFormIsRead) {
  const char* refused[] = {
      "",
      "gymtap window 1\n",
      "gymtap window 2\n10 20 800 1000 0\n",       // a later form
      "gymtap window 1\n10 20 800 1000 0",         // cut short
      "gymtap window 1\n10 20 800 1000\n",         // a number missing
      "gymtap window 1\n10 20 800 1000 0 7\n",     // one too many
      "gymtap window 1\n10  20 800 1000 0\n",      // two spaces
      "gymtap window 1\n10 20 800 1000 0 \n",      // a trailing space
      "gymtap window 1\n10 20 0800 1000 0\n",      // a leading zero
      "gymtap window 1\n10 20 +800 1000 0\n",      // a sign
      "gymtap window 1\n10 20 800.5 1000 0\n",     // not whole
      "gymtap window 1\n10 20 199 1000 0\n",       // too small to use
      "gymtap window 1\n10 20 800 16385 0\n",      // larger than any screen
      "gymtap window 1\n10 20 800 1000 2\n",       // full screen is 0 or 1
      "gymtap window 1\n99999999 20 800 1000 0\n", // far off every screen
      "gymtap window 1\n10 20 800 1000 0\n\n",     // more after it
      "gymtap window 1\r\n10 20 800 1000 0\r\n",   // other line ends
  };
  for (const char* text : refused) EXPECT_FALSE(parse_window_geometry(text)) << '"' << text << '"';
}

TEST(WindowGeometry, AFileIsReplacedWholeAndAMissingOneReadsAsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / ("gymtap-geometry-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / WindowGeometry::kFileName;
  EXPECT_FALSE(read_window_geometry(file));
  ASSERT_TRUE(write_window_geometry(file, {1, 2, 300, 400, false}));
  ASSERT_TRUE(write_window_geometry(file, {5, 6, 700, 800, true}));
  EXPECT_EQ(read_window_geometry(file), (WindowGeometry{5, 6, 700, 800, true}));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
  std::ofstream(file, std::ios::trunc) << std::string(1000, '9');
  EXPECT_FALSE(read_window_geometry(file)) << "a long file is not read whole";
  EXPECT_FALSE(write_window_geometry(dir / "no-such-folder" / "window.txt", {1, 2, 300, 400, false}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
