// The runner's keyboard and gamepad: `key NAME [down|up]`, `button NAME [down|up]`.
#include "engine/core/key_controls.h"
#include "engine/headless/script_runner.h"

namespace engine {

ScriptRunner::Outcome ScriptRunner::press_control(const ScriptCommand& c) {
  const ControlKey control = c.name == "key" ? *key_named(c.args[0]) : *gamepad_button_named(c.args[0]);
  const std::string state = c.args.size() == 2 ? c.args[1] : "";
  const bool presses = control == ControlKey::press;
  if (presses && state != "up" && keys_.focused(session_->engine(), overlays()) == nullptr)
    return fail(c, "nothing is focused to press (Tab or the arrows move the focus)");
  // Like `down` and `up`, a state alone runs no frame; a whole press is
  // down, a frame, up, a frame, as `tap` is.
  if (state != "up") keys_.key_down(control, session_->engine(), router_, overlays());
  if (state.empty()) frames(1);
  if (state != "down") keys_.key_up(control, session_->engine(), router_, overlays());
  if (state.empty()) frames(1);
  return session_->quit_requested() ? Outcome::quit : Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_focus(const ScriptCommand& c) {
  const SceneObject* focused = keys_.focused(session_->engine(), overlays());
  const std::string actual = focused != nullptr ? focused->path() : "nothing";
  if (c.args[0] == "\"\"") {
    if (focused == nullptr) return Outcome::next;
    return fail(c, "expected no focus, found it on " + actual);
  }
  const Result<SceneObject*> found = object_at(c.args[0], true);
  if (!found) return fail(c, found.error());
  const SceneObject* wanted = *found;
  if (wanted != focused) return fail(c, "expected the focus on " + wanted->path() + ", found it on " + actual);
  return Outcome::next;
}

}  // namespace engine
