#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/headless/script.h"
#include "engine/render/overlays/overlay_layer.h"
#include "engine/runtime/session.h"

namespace engine {

// Drives a session from a script: frames, input, the store, and checks on
// what a player would see. See the script language in the project's docs.
class ScriptRunner final {
 public:
  struct Hooks {
    // A started session on the run's data folder (the first launch and every restart).
    std::function<std::unique_ptr<Session>()> launch;
    std::function<void(const std::string& mode)> set_ads_mode;  // empty: no advertising SDK
    // Draws the current frame to a PNG; returns an error text or "".
    std::function<std::string(Engine&, const std::filesystem::path&)> screenshot;
    // What the platform shows over the game (adverts, services screens): it
    // sees touches and the back key first, as in the window. May return null.
    std::function<OverlayLayer*()> overlays;
  };

  ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err) : hooks_(std::move(hooks)), out_(out), err_(err) {}

  // Runs the whole script; the exit code: 0 when every expectation held.
  int run(const Script& script);
  // The session after the run (for --dump-prefs); null before run.
  Session* session() { return session_.get(); }

 private:
  enum class Outcome { next, failed, quit };
  Outcome execute(const ScriptCommand& command);
  void frames(long long count);
  SceneObject* object_at(const std::string& path, bool shown_only, std::string& problem);
  Outcome expect_pref(const ScriptCommand& command);
  Outcome fail(const ScriptCommand& command, const std::string& message);
  // The pointer and the back key, offered to the overlays before the game.
  void press(std::optional<Vec2> point);
  void release();
  void back_key();

  Hooks hooks_;
  std::ostream& out_;
  std::ostream& err_;
  std::string file_;
  std::unique_ptr<Session> session_;
  bool overlay_holds_touch_ = false;
  Vec2 last_point_;
};

}  // namespace engine
