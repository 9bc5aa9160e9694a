// The runner's short commands: frames, the pointer, the back key, saved keys,
// the scene's plain checks, the network, the clock and relaunches. Each is
// named by its row in script_commands.cpp.
#include <cmath>
#include <cstdint>

#include "engine/headless/script_runner.h"

namespace engine {

namespace {

// Reads args[from] as x and args[from + 1] as y, so drag() gets its end point from args 2 and 3 by
// passing 2. Both words must already be known to parse as decimals, because the results are
// dereferenced with no test here.
Vec2 point_at(const ScriptCommand& c, std::size_t from) {
  return Vec2{static_cast<float>(*parse_decimal(c.args[from])), static_cast<float>(*parse_decimal(c.args[from + 1]))};
}

}  // namespace

ScriptRunner::Outcome ScriptRunner::run_frames(const ScriptCommand& c) {
  frames(*parse_whole(c.args[0]));
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::run_wait(const ScriptCommand& c) {
  // Seconds become frames at 60 a second, rounded to the nearest whole one: 0.5 gives 30, 0.01
  // gives 0.6 and so 1, and 0.005 gives 0.3 and so none.
  frames(std::llround(*parse_decimal(c.args[0]) * 60.0));
  return Outcome::next;
}

// Runs no frame and leaves the press open, so a script can place its own frames between this and
// pointer_up().
ScriptRunner::Outcome ScriptRunner::pointer_down(const ScriptCommand& c) {
  Input& input = session_->engine().input();
  if (c.args.empty()) router_.press_nowhere(input);
  else router_.press(point_at(c, 0), overlays(), input);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::pointer_up(const ScriptCommand&) {
  router_.release(std::nullopt, overlays(), session_->engine().input());
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::tap(const ScriptCommand& c) {
  // Going through pointer_down() lets a tap without arguments press nowhere too. One frame runs
  // with the pointer held and one after the release, so the game gets a frame to act on each
  // change.
  pointer_down(c);
  frames(1);
  router_.release(std::nullopt, overlays(), session_->engine().input());
  frames(1);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::drag(const ScriptCommand& c) {
  // The fifth argument, the number of moving frames, is optional. swipe() adds a frame after the
  // press and one after the release, so 10 steps run 12 frames in all.
  const long long steps = c.args.size() == 5 ? *parse_whole(c.args[4]) : ScriptLimits::kDefaultDragFrames;
  swipe(point_at(c, 0), point_at(c, 2), steps);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::call(const ScriptCommand& c) {
  // Splits at the first dot: "Menu.Open" gives the class "Menu" and the method "Open". A later dot
  // would stay in the method's name.
  const std::string class_name = c.args[0].substr(0, c.args[0].find('.'));
  const std::string method = c.args[0].substr(c.args[0].find('.') + 1);
  Behaviour* b = session_->engine().find_behaviour_named(class_name);
  if (b == nullptr) return fail(c, "no live " + class_name);
  const auto* run = b->type().method(method);
  if (run == nullptr) return fail(c, class_name + " has no method " + method);
  (*run)(*b);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::back(const ScriptCommand&) {
  router_.back(overlays(), session_->engine().input());
  frames(1);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::set_pref(const ScriptCommand& c) {
  PreferenceStore& prefs = session_->prefs();
  const std::string& key = c.args[0];
  const std::string& kind = c.args[1];
  if (kind == "int") prefs.set_int(key, static_cast<std::int32_t>(*parse_whole(c.args[2])));
  else if (kind == "float") prefs.set_float(key, static_cast<float>(*parse_decimal(c.args[2])));
  else prefs.set_string(key, unquote(text_after_words(c.rest, 2)));  // everything after the kind, spaces included
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::delete_pref(const ScriptCommand& c) {
  session_->prefs().delete_key(c.args[0]);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_shown(const ScriptCommand& c) {
  const Result<SceneObject*> found = object_at(c.args[0], false);
  // Serves both expect-shown and expect-hidden. An object that is not found counts as not shown,
  // so expect-hidden passes for it, while expect-shown fails with the lookup's own error.
  const bool shown = found && (*found)->shown();
  if (c.name == "expect-shown" && !shown) return fail(c, found ? "not shown" : found.error());
  if (c.name == "expect-hidden" && shown) return fail(c, "is shown");
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_text(const ScriptCommand& c) {
  const std::string& path = c.args[0];
  const std::string expected = unquote(text_after_words(c.rest, 1));
  const Result<SceneObject*> found = object_at(path, false);
  if (!found) return fail(c, found.error());
  SceneObject* object = *found;
  if (object->label() == nullptr) return fail(c, path + " has no label");
  if (object->label()->text != expected)
    return fail(c, "expected \"" + expected + "\", actual \"" + object->label()->text + "\"");
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_picture(const ScriptCommand& c) {
  const Result<SceneObject*> found = object_at(c.args[0], false);
  if (!found) return fail(c, found.error());
  SceneObject* object = *found;
  if (object->image() == nullptr) return fail(c, c.args[0] + " has no image");
  if (object->image()->picture != c.args[1]) return fail(c, "expected " + c.args[1] + ", actual " + object->image()->picture);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::set_offline(const ScriptCommand& c) {
  // The argument switches offline mode, not the network: "off" makes the internet reachable, and
  // another word makes it unreachable.
  session_->engine().platform().internet_reachable = c.args[0] == "off";
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::move_clock(const ScriptCommand& c) {
  // The first character is the sign and the rest the amount, so "-90" becomes 90 * -1.0, a move of
  // 90 seconds back.
  const double seconds = *parse_decimal(c.args[0].substr(1)) * (c.args[0][0] == '-' ? -1.0 : 1.0);
  // The limit applies to the sum of all moves so far, not to this one alone. It is tested before
  // anything changes, so a refused move leaves both the offset and the clock as they were.
  if (std::fabs(clock_offset_ + seconds) > ScriptLimits::kMaxClockOffsetSeconds)
    return fail(c, "the clock would be moved more than " +
                       std::to_string(static_cast<long long>(ScriptLimits::kMaxClockOffsetSeconds)) +
                       " s (two centuries) from the machine's");
  clock_offset_ += seconds;
  session_->engine().clock().advance(seconds);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::set_ads(const ScriptCommand& c) {
  if (!hooks_.set_ads_mode) return fail(c, "this build has no advertising SDK");
  hooks_.set_ads_mode(c.args[0]);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::restart(const ScriptCommand& c) {
  // The old session must be gone before launch() runs. Assigning the new one directly would build
  // it while the old one was still alive and had not yet flushed.
  session_.reset();  // quits as a player would: flush, tear down
  router_.reset();
  keys_ = KeyControls();  // its focus was an object of the old game
  // The accumulated offset goes along, so the relaunched game keeps the time that move_clock() had
  // reached.
  session_ = hooks_.launch(clock_offset_);
  effects_heard_ = 0;  // a new sound player counts from nothing
  heard_since_ = "since the restart at line " + std::to_string(c.line);
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::screenshot(const ScriptCommand& c) {
  if (!hooks_.screenshot) return fail(c, "this build cannot draw");
  if (Status drawn = hooks_.screenshot(session_->engine(), c.rest); !drawn) return fail(c, drawn.error());
  return Outcome::next;
}

}  // namespace engine
