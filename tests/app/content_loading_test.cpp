// The content loads on a thread of its own while the window opens: what it
// gives, and what it throws, must be what loading it in place would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/content_loading.h"

namespace {

namespace fs = std::filesystem;

class ContentLoadingTest : public testing::Test {
 protected:
  ContentLoadingTest() {
    root_ = fs::temp_directory_path() / ("gymtap-content-loading-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* d : {"scenes", "templates", "animations", "pictures"}) fs::create_directories(root_ / d);
    write("pictures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"></svg>)");
    write("scenes/scenes.json", R"({"scenes": ["main.json", "second.json"]})");
    write("scenes/main.json", R"({"name": "Main", "objects": [{"name": "Dot", "image": {"picture": "dot"}}]})");
    write("scenes/second.json", R"({"name": "Second", "objects": []})");
  }
  ~ContentLoadingTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }

  fs::path root_;
  engine::BehaviourRegistry registry_;
};

TEST_F(ContentLoadingTest, GivesTheContentOnceLoaded) {
  app::ContentLoading loading(root_, registry_);
  const engine::AssetContent& content = loading.get();
  ASSERT_EQ(content.scene_count(), 2);
  EXPECT_EQ(content.scene(0)->name, "Main");
  EXPECT_EQ(content.picture_size("dot"), (engine::Vec2{40, 30}));
  EXPECT_EQ(&loading.get(), &content) << "loaded once";
}

TEST_F(ContentLoadingTest, BadContentThrowsItsErrorsOnEveryAsking) {
  write("scenes/second.json", R"({"name": "Second", "objects": [{"name": "Ghost", "image": {"picture": "nowhere"}}]})");
  app::ContentLoading loading(root_, registry_);
  for (int asked = 1; asked <= 2; ++asked) {
    SCOPED_TRACE(testing::Message() << "asked " << asked << " times");
    try {
      loading.get();
      ADD_FAILURE() << "bad content loaded";
    } catch (const engine::ContentLoadError& e) {
      EXPECT_NE(std::string(e.what()).find("second.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
    // Mended now, too late: the run already failed, and says so again.
    write("scenes/second.json", R"({"name": "Second", "objects": []})");
  }
}

TEST_F(ContentLoadingTest, AFrontEndMayGiveUpBeforeAsking) {
  // No display: the loading is left to end on its own, with its errors unread.
  write("scenes/main.json", "{not json");
  { app::ContentLoading loading(root_, registry_); }
  app::ContentLoading again(root_ / "missing", registry_);
}

}  // namespace
