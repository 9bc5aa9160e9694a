// The runner's checks on what only a listener or a watchful eye can tell:
// which effect was heard, how loud each player is, how far the music has
// got, where an object sits, how large it is, how many copies of it exist,
// and how fast it is animated.
#include <algorithm>
#include <cmath>

#include "engine/headless/script_runner.h"

namespace engine {

namespace {

// Leaves z out when the script gave none, so a failure shows just the axes it compared.
std::string vector_text(Vec3 v, bool with_z) {
  std::string text = "(" + shortest_text(v.x) + ", " + shortest_text(v.y);
  if (with_z) text += ", " + shortest_text(v.z);
  return text + ")";
}

// "OnGetItem (clip item)", or the bare clip when no effect is named for it.
std::string effect_text(const AudioPlayers& players, const std::string& clip) {
  const std::string_view name = players.name_of(clip);
  return name.empty() ? "clip " + clip : std::string(name) + " (clip " + clip + ")";
}

}  // namespace

ScriptRunner::Outcome ScriptRunner::expect_sound(const ScriptCommand& c) {
  const AudioPlayers& players = session_->engine().audio_players();
  const AudioOutput* output = players.output("sound");
  const std::uint64_t starts = output != nullptr ? output->starts() : 0;
  // Effects started since the previous expect_sound(): with 5 starts now and 3 heard before, 2 are
  // new. The min() keeps the unsigned subtraction from wrapping, giving 0 if the count is ever
  // below the remembered one.
  const std::uint64_t started = starts - std::min(starts, effects_heard_);
  // The old wording is copied first because the messages below describe the span that ends here.
  // Both fields then move on before any check, so a failed expectation uses up the effects it
  // looked at just as a passed one does.
  const std::string since = heard_since_;
  effects_heard_ = starts;
  heard_since_ = "since line " + std::to_string(c.line);

  const std::string& expected = c.args[0];
  // This comes before the test for a missing player: with no player the count is 0, so "none"
  // holds.
  if (expected == "none") {
    if (started == 0) return Outcome::next;
    return fail(c, std::to_string(started) + " effect(s) started " + since + ", the last " +
                       effect_text(players, output->started_clip()));
  }
  if (output == nullptr) return fail(c, "the game has no sound player");
  const std::string* clip = players.clip_of(expected);
  if (clip == nullptr) {
    std::string known;
    for (const AudioPlayers::Effect& e : players.effects()) known += (known.empty() ? "" : ", ") + e.name;
    return fail(c, "the sound player has no effect " + expected + " (it has " + known + ")");
  }
  if (started == 0) return fail(c, "no effect started " + since);
  // Just the latest clip is compared. If two effects started since the last check, naming the
  // first of them fails unless both play the same clip.
  if (output->started_clip() != *clip)
    return fail(c, "the last effect " + since + " was " + effect_text(players, output->started_clip()) + ", not " +
                       effect_text(players, *clip));
  return Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_audio_output(const ScriptCommand& c) {
  const std::string& role = c.args[0];
  const AudioOutput* output = session_->engine().audio_players().output(role);
  if (output == nullptr) return fail(c, "the game has no " + role + " player");
  const bool volume = c.name == "expect-volume";
  // A volume can be read from a stopped player, but a played time is checked only while the player
  // is running.
  if (!volume && !output->playing()) return fail(c, "the " + role + " player is not playing");
  const float actual = volume ? output->volume() : static_cast<float>(output->played_seconds());
  if (holds(c.args[1], actual, *parse_decimal(c.args[2]))) return Outcome::next;
  return fail(c, "actual " + shortest_text(actual) + (volume ? "" : " s"));
}

ScriptRunner::Outcome ScriptRunner::expect_transform(const ScriptCommand& c) {
  constexpr float kWithin = 1e-3f;
  const Result<SceneObject*> found = object_at(c.args[0], false);
  if (!found) return fail(c, found.error());
  const SceneObject* object = *found;
  const bool position = c.name == "expect-position";
  const Vec3 actual = position ? object->local_position() : object->local_scale();
  const bool with_z = c.args.size() == 4;
  // Without a z argument the expected z is copied from the actual one, so that axis differs by 0
  // and cannot fail a finite position or scale. Values are local to the parent, and each axis may
  // be off by 0.001: for 1.5, 1.5005 passes and 1.502 does not.
  const Vec3 expected{static_cast<float>(*parse_decimal(c.args[1])), static_cast<float>(*parse_decimal(c.args[2])),
                      with_z ? static_cast<float>(*parse_decimal(c.args[3])) : actual.z};
  if (std::fabs(actual.x - expected.x) <= kWithin && std::fabs(actual.y - expected.y) <= kWithin &&
      std::fabs(actual.z - expected.z) <= kWithin)
    return Outcome::next;
  return fail(c, "actual " + vector_text(actual, with_z));
}

ScriptRunner::Outcome ScriptRunner::expect_count(const ScriptCommand& c) {
  const std::string& path = c.args[0];
  std::size_t actual = 0;
  // A path is read as a controller's field only if it has a dot, has no slash and starts with the
  // name of a live behaviour. Other paths, such as "List/item.1", go to the engine's count, so
  // objects with a dot in their name can still be counted.
  if (path.find('/') == std::string::npos && path.find('.') != std::string::npos &&
      session_->engine().find_behaviour_named(path.substr(0, path.find('.'))) != nullptr) {
    // A controller's field holds one object or none.
    const Result<SceneObject*> found = object_at(path, false);
    actual = found ? 1 : 0;
    // A failed lookup normally means a count of 0, but a field that does not exist must not
    // satisfy an expected 0. The two cases are told apart by the error's wording, so this text has
    // to stay in step with the message object_at() returns.
    if (!found && found.error().find("has no object field") != std::string::npos) return fail(c, found.error());
  } else {
    actual = session_->engine().count(path);
  }
  if (static_cast<long long>(actual) == *parse_whole(c.args[1])) return Outcome::next;
  return fail(c, "actual " + std::to_string(actual));
}

ScriptRunner::Outcome ScriptRunner::expect_speed(const ScriptCommand& c) {
  const Result<SceneObject*> found = object_at(c.args[0], false);
  if (!found) return fail(c, found.error());
  const SceneObject* object = *found;
  if (object->animator() == nullptr) return fail(c, c.args[0] + " has no animation player");
  // Reads the speed set on the animation player, whether or not the object is shown. The script
  // supplies the comparison in args[1] and the limit in args[2].
  const float actual = object->animator()->speed;
  if (holds(c.args[1], actual, *parse_decimal(c.args[2]))) return Outcome::next;
  return fail(c, "actual " + shortest_text(actual));
}

}  // namespace engine
