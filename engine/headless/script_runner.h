#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "engine/core/key_controls.h"
#include "engine/core/touch_router.h"
#include "engine/headless/script.h"
#include "engine/core/touch_layer.h"
#include "engine/runtime/session.h"

namespace engine {

struct ScriptCommandKind;
std::span<const ScriptCommandKind> script_commands();

// Drives a session from a script: frames, input, the store, and checks on
// what a player would see. See the script language in the project's docs.
class ScriptRunner final {
 public:
  struct Hooks {
    // A started session on the run's data folder (the first launch and every
    // restart), its wall clock moved by this many seconds before anything runs.
    std::function<std::unique_ptr<Session>(double clock_offset_seconds)> launch;
    std::function<void(const std::string& mode)> set_ads_mode;  // empty: no advertising SDK
    // Draws the current frame to a PNG.
    std::function<Status(Engine&, const std::filesystem::path&)> screenshot;
    // What the platform shows over the game (adverts, services screens): it
    // sees touches and the back key first, as in the window. May return null.
    std::function<TouchLayer*()> overlays;
  };

  enum class Outcome { next, failed, quit };

  ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err) : hooks_(std::move(hooks)), out_(out), err_(err) {}

  // Runs the whole script; the exit code: 0 when every expectation held.
  int run(const Script& script);
  // The session after the run (for --dump-prefs); null before run.
  Session* session() { return session_.get(); }
  // The button the key focus is on, or null (screenshots draw its mark).
  SceneObject* focused() { return session_ ? keys_.focused(session_->engine(), overlays()) : nullptr; }

 private:
  // The command table names the method that runs each command.
  friend std::span<const ScriptCommandKind> script_commands();
  Outcome execute(const ScriptCommand& command);
  // The commands that need no more than a few lines (script_runner_commands.cpp).
  Outcome run_frames(const ScriptCommand& command);
  Outcome run_wait(const ScriptCommand& command);
  Outcome pointer_down(const ScriptCommand& command);
  Outcome pointer_up(const ScriptCommand& command);
  Outcome tap(const ScriptCommand& command);
  Outcome drag(const ScriptCommand& command);
  Outcome call(const ScriptCommand& command);
  Outcome back(const ScriptCommand& command);
  Outcome set_pref(const ScriptCommand& command);
  Outcome delete_pref(const ScriptCommand& command);
  Outcome expect_shown(const ScriptCommand& command);
  Outcome expect_text(const ScriptCommand& command);
  Outcome expect_picture(const ScriptCommand& command);
  Outcome set_offline(const ScriptCommand& command);
  Outcome move_clock(const ScriptCommand& command);
  Outcome set_ads(const ScriptCommand& command);
  Outcome restart(const ScriptCommand& command);
  Outcome screenshot(const ScriptCommand& command);
  void frames(long long count);
  Result<SceneObject*> object_at(const std::string& path, bool shown_only);
  Outcome expect_pref(const ScriptCommand& command);
  Outcome fail(const ScriptCommand& command, const std::string& message);
  Outcome click(const ScriptCommand& command);
  // Swipes the list until the object is in its view.
  Status scroll_into_view(SceneObject& object, SceneObject& list);
  // Down at `from`, moved to `to` over `steps` frames, up; a frame after each.
  void swipe(Vec2 from, Vec2 to, long long steps);
  Outcome expect_fill(const ScriptCommand& command);
  // What a player hears and sees move (script_runner_observations.cpp).
  Outcome expect_sound(const ScriptCommand& command);
  Outcome expect_audio_output(const ScriptCommand& command);
  Outcome expect_transform(const ScriptCommand& command);
  Outcome expect_count(const ScriptCommand& command);
  Outcome expect_speed(const ScriptCommand& command);
  // OP between an actual float and an expected number; ~= within 1e-4.
  static bool holds(const std::string& op, float actual, double expected);
  // key, button and expect-focus (script_runner_keys.cpp)
  Outcome press_control(const ScriptCommand& command);
  Outcome expect_focus(const ScriptCommand& command);
  TouchLayer* overlays() { return hooks_.overlays ? hooks_.overlays() : nullptr; }

  Hooks hooks_;
  std::ostream& out_;
  std::ostream& err_;
  std::string file_;
  std::unique_ptr<Session> session_;
  TouchRouter router_;
  KeyControls keys_;
  double clock_offset_ = 0;  // seconds; the machine's clock, kept across restarts
  // Effects the sound player had started at the last expect-sound, and when that was.
  std::uint64_t effects_heard_ = 0;
  std::string heard_since_ = "since the run began";
};

}  // namespace engine
