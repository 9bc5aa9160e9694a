#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/session.h"
#include "game/game_behaviours.h"

namespace game::testing {

// The real game content and a fresh data folder of the test's own
// ("gymtap-<tag>-<pid>-<test>"), removed afterwards; the gym, home and
// advert fixtures build their scenes on it.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* folder_tag) : folder_tag_(folder_tag) {}

  void SetUp() override {
    log_.set_stderr_level(engine::LogLevel::error);
    register_game_behaviours(registry_);
    content_ = std::make_unique<engine::AssetContent>(GYMTAP_TEST_ASSETS, registry_);
    // A parameterised test's name holds a '/': one folder, not two.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    data_ = std::filesystem::temp_directory_path() /
            ("gymtap-" + std::string(folder_tag_) + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(data_);
  }
  void TearDown() override {
    session_.reset();
    std::filesystem::remove_all(data_);
  }

  // A session on the data folder, not started yet; `options` adds what the
  // test connects to it.
  void open_session(engine::Session::Options options = {}) {
    options.data_dir = data_;
    session_ = std::make_unique<engine::Session>(log_, *content_, std::move(options));
  }

  engine::Engine& engine() { return session_->engine(); }
  engine::PreferenceStore& prefs() { return session_->prefs(); }
  template <class T>
  T& controller() {
    T* c = engine().find_behaviour<T>();
    if (c == nullptr) throw std::runtime_error("controller not active");
    return *c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->step_frame();
  }

  engine::Log log_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::AssetContent> content_;
  std::filesystem::path data_;
  std::unique_ptr<engine::Session> session_;

 private:
  const char* folder_tag_;
};

}  // namespace game::testing
