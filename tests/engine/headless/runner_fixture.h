#pragma once

// A session driven by scripts on a small shop scene: a shelf of three pages,
// a bar with a fill, a picture and copies, a hidden touch blocker, a title, a
// controller, a sound player, music, and an overlay that can cover it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/script_runner.h"
#include "engine/runtime/session.h"
#include "tests/engine/core/test_content.h"

namespace engine::test_support {

// Covers the whole canvas while `up`, as a full-screen advert does.
class FakeCover final : public TouchLayer {
 public:
  bool press(Vec2) override { return up; }
  bool release(Vec2) override { return up; }
  bool back() override { return up; }
  std::string covering(Vec2) const override { return up ? "the fake advert" : ""; }
  bool up = false;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    log_.set_stderr_level(LogLevel::error);
    dir_ = std::filesystem::temp_directory_path() /
           ("gymtap-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A shelf one page wide over a strip of three pages, an item on each.
    ScrollList list;
    list.axis = ScrollList::Axis::x;
    list.content = "Strip";
    list.page = 720;
    list.min = -1440;
    list.max = 0;
    Node strip("Strip");
    for (int i = 0; i < 3; ++i)
      strip.child(Node("Item" + std::to_string(i)).at(720.0f * static_cast<float>(i), 0).size(200, 200).button());
    content_.add_scene("Shop", {Node("Shelf").size(720, 400).scroll(list).child(strip),
                                Node("Bar").at(0, 500).size(400, 40).image(),
                                Node("Blocker").size(720, 1280).image(true).hidden(),
                                Node("Title").at(0, -500).size(200, 40), Node("Controller").with(content_.type("Tracer"))});
  }
  ~ScriptRunnerTest() override { std::filesystem::remove_all(dir_); }

  int run(const std::string& text) {
    auto parsed = parse_script(text);
    if (!parsed) {
      err_ << "syntax: " << parsed.error().message;
      return -1;
    }
    Script script = std::move(*parsed);
    script.file = "test.txt";
    ScriptRunner::Hooks hooks;
    hooks.launch = [this](double offset) {
      offsets_.push_back(offset);
      Session::Options options;
      options.data_dir = dir_;
      options.clock_offset_seconds = offset;
      auto session = std::make_unique<Session>(log_, content_, options);
      session->start();
      for (int i = 0; i < 3; ++i) {
        const std::string name = "Item" + std::to_string(i);
        session->engine().find("Shelf/Strip/" + name)->button()->add_handler({name, [this, name] { clicks_.push_back(name); }});
      }
      session->engine().find("Bar")->image()->set_fill_amount(0.25f);
      session->engine().find("Bar")->image()->picture = "bar_full";
      for (SceneObject* root : session->engine().roots())
        if (root->name() == "Blocker") root->set_active(blocker_shown_);
      session->engine().find("Title")->add_label().text = "Go #1";
      if (with_players_) add_players(session->engine());
      return session;
    };
    hooks.set_ads_mode = [this](const std::string& mode) { ads_modes_.push_back(mode); };
    hooks.screenshot = [this](Engine&, const std::filesystem::path& file) -> Status {
      screenshots_.push_back(file.string());
      return {};
    };
    hooks.overlays = [this]() -> TouchLayer* { return &cover_; };
    runner_ = std::make_unique<ScriptRunner>(std::move(hooks), out_, err_);
    return runner_->run(script);
  }
  // A speaker named as the game's sound player: Item0 plays "a", Item1 plays
  // "a" then "b" in the same frame. A looping track named as the music, two
  // copies under the bar and an animation on it.
  static void add_players(Engine& engine) {
    SceneObject& speaker = engine.create_object("Speaker");
    AudioOutput& effects = speaker.add_audio();
    engine.audio_players().name_player("sound", speaker.handle());
    engine.audio_players().name_effects({{"OnA", "a"}, {"OnB", "b"}});
    auto play = [&effects](const char* clip) {
      effects.clip = clip;
      effects.play();
    };
    engine.find("Shelf/Strip/Item0")->button()->add_handler({"a", [play] { play("a"); }});
    engine.find("Shelf/Strip/Item1")->button()->add_handler({"a b", [play] { play("a"), play("b"); }});
    SceneObject& radio = engine.create_object("Radio");
    AudioOutput& music = radio.add_audio();
    music.loop = true;
    music.set_volume(0.4f);
    music.clip = "track";
    music.play();
    engine.audio_players().name_player("music", radio.handle());
    SceneObject* bar = engine.find("Bar");
    engine.create_object("Copy", bar);
    engine.create_object("Copy", bar);
    bar->add_animator().speed = 1.3f;
  }
  // Runs each script and checks that it fails with the message.
  void expect_failures(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& [script, message] : cases) {
      SCOPED_TRACE(script);
      err_.str("");
      EXPECT_EQ(run(script), 1);
      EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    }
  }
  float strip_x() { return runner_->session()->engine().find("Shelf/Strip")->local_position().x; }

  Log log_;
  TestContent content_;
  std::filesystem::path dir_;
  FakeCover cover_;
  bool blocker_shown_ = false;
  bool with_players_ = true;
  std::vector<std::string> clicks_;
  std::vector<double> offsets_;
  std::vector<std::string> ads_modes_, screenshots_;
  std::ostringstream out_, err_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace engine::test_support
