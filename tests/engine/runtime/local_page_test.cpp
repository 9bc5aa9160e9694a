/*
 * Writes a real page to the temporary folder, expects the address made from it to be accepted as
 * local, then runs a table of altered or foreign addresses that must be refused, among them a
 * folder, a missing file and an added space.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/url_opener.h"

namespace fs = std::filesystem;

// The privacy page opens from the game's own files; nothing else passes as one.
TEST(LocalPage, OnlyAnExistingFileOfThePlainFormIsOpened) {
  const fs::path page = fs::temp_directory_path() / "gymtap-local-page-test.html";
  // The stream is a temporary, closed at the end of this statement, so the page exists before it
  // is checked.
  std::ofstream(page) << "<p>page</p>";
  const std::string address = engine::local_page_address(page);
  EXPECT_EQ(address, "file://" + page.string());
  EXPECT_TRUE(engine::is_local_page(address));
  const struct {
    std::string url;
    const char* why;
  } refused[] = {
      {"file://" + fs::temp_directory_path().string(), "a folder"},
      {"file:///nonexistent/privacy.html", "no such file"},
      {"file://relative.html", "not an absolute path"},
      {address + " --new-window", "a space would start another argument"},
      {"file://" + page.string() + "\"", "a quote"},
      {"file://" + page.parent_path().string() + "/%2e%2e/x.html", "escapes"},
      {"https://gymtap.example.org/", "a web address is not a local page"},
  };
  for (const auto& c : refused) EXPECT_FALSE(engine::is_local_page(c.url)) << c.why << ": " << c.url;
  fs::remove(page);
}
