#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/runtime/data_folder.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder with an installed game (PREFIX/bin/gymtap and
// PREFIX/share/gymtap/assets) and a build tree whose content is elsewhere.
class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("gymtap-assets-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    make_content(root_ / "prefix" / "share" / "gymtap" / "assets");
    make_content(root_ / "source" / "assets");
    touch(root_ / "prefix" / "bin" / "gymtap");
    touch(root_ / "build" / "app" / "gymtap");
  }
  void TearDown() override { fs::remove_all(root_); }
  static void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "";
  }
  static void make_content(const fs::path& assets) { touch(assets / "scenes" / "scenes.json"); }
  fs::path first(const fs::path& exe) const {
    for (const auto& c : engine::asset_folder_candidates(exe, root_ / "build", root_ / "source" / "assets"))
      if (fs::exists(c / "scenes" / "scenes.json")) return fs::weakly_canonical(c);
    return {};
  }
  fs::path root_;
};

TEST_F(AssetFolderTest, InstalledGameFindsItsOwnShareFolderFromAnyLink) {
  const auto installed = fs::weakly_canonical(root_ / "prefix" / "share" / "gymtap" / "assets");
  fs::create_directories(root_ / "elsewhere");
  fs::create_symlink(root_ / "prefix" / "bin" / "gymtap", root_ / "elsewhere" / "gymtap");
  EXPECT_EQ(first(root_ / "prefix" / "bin" / "gymtap"), installed);
  EXPECT_EQ(first(root_ / "elsewhere" / "gymtap"), installed) << "a symlink is followed to the real program";
}

TEST_F(AssetFolderTest, SourceTreeIsOnlyABuildTreeFallback) {
  EXPECT_EQ(first(root_ / "build" / "app" / "gymtap"), fs::weakly_canonical(root_ / "source" / "assets"));
  // A copy of the program outside the build tree never reads the build machine's sources.
  touch(root_ / "copy" / "bin" / "gymtap");
  EXPECT_EQ(first(root_ / "copy" / "bin" / "gymtap"), fs::path());
  // Nor does one in a folder whose name merely starts like the build tree's.
  touch(root_ / "build-other" / "gymtap");
  EXPECT_EQ(first(root_ / "build-other" / "gymtap"), fs::path());
}

TEST_F(AssetFolderTest, InstalledContentComesBeforeTheSourceTree) {
  // A build tree laid out like an install prefix uses its installed content.
  make_content(root_ / "build" / "share" / "gymtap" / "assets");
  touch(root_ / "build" / "bin" / "gymtap");
  EXPECT_EQ(first(root_ / "build" / "bin" / "gymtap"), fs::weakly_canonical(root_ / "build" / "share" / "gymtap" / "assets"));
}

TEST(ExecutablePath, IsThisProgramsRealFile) {
  const auto self = engine::executable_path("not-the-name-it-was-started-by");
  EXPECT_TRUE(self.is_absolute());
  EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace
