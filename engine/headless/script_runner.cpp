#include "engine/headless/script_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace engine {

namespace {

template <class T>
bool compare(const std::string& op, const T& actual, const T& expected) {
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "<") return actual < expected;
  if (op == "<=") return actual <= expected;
  if (op == ">") return actual > expected;
  if (op == ">=") return actual >= expected;
  return false;
}

// "Class.member": a field of a live controller, when the first word names a class.
bool looks_like_member(const std::string& path) {
  return path.find('/') == std::string::npos && path.find('.') != std::string::npos;
}


}  // namespace

int ScriptRunner::run(const Script& script) {
  file_ = script.file;
  session_ = hooks_.launch(clock_offset_);
  for (std::size_t i = 0; i < script.commands.size(); ++i) {
    Outcome outcome = Outcome::next;
    for (long long n = 0; n < script.commands[i].repeat && outcome == Outcome::next; ++n)
      outcome = execute(script.commands[i]);
    if (outcome == Outcome::failed) return 1;
    if (outcome == Outcome::quit) {
      const std::size_t left = script.commands.size() - i - 1;
      if (left == 0) break;
      err_ << file_ << ":" << script.commands[i].line << ": the game quit; " << left << " command(s) were not run\n";
      for (std::size_t k = i + 1; k < script.commands.size(); ++k)
        if (script.commands[k].name.rfind("expect", 0) == 0) return 1;  // an unchecked expectation is no pass
      break;
    }
  }
  return 0;
}

void ScriptRunner::frames(long long count) {
  for (long long i = 0; i < count && !session_->quit_requested(); ++i) session_->step_frame();
}

ScriptRunner::Outcome ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
  err_ << file_ << ":" << command.line << ": " << command.name << (command.rest.empty() ? "" : " ") << command.rest << ": "
       << message << "\n";
  return Outcome::failed;
}

SceneObject* ScriptRunner::object_at(const std::string& path, bool shown_only, std::string& problem) {
  Engine& engine = session_->engine();
  if (looks_like_member(path)) {
    const std::string class_name = path.substr(0, path.find('.'));
    const std::string member = path.substr(path.find('.') + 1);
    if (Behaviour* b = engine.find_behaviour_named(class_name)) {
      const FieldInfo* field = b->type().field(member);
      if (field == nullptr || !field->object) {
        problem = class_name + " has no object field " + member;
        return nullptr;
      }
      SceneObject* object = field->object(*b).get();
      if (object == nullptr) problem = path + " holds no object";
      else if (shown_only && !object->shown()) {
        problem = path + " is not shown";
        return nullptr;
      }
      return object;
    }
  }
  SceneObject* object = engine.find(path);
  if (object == nullptr) {
    const std::size_t hidden = engine.count(path);
    problem = "no shown object at " + path + (hidden > 0 ? " (" + std::to_string(hidden) + " hidden)" : "");
  }
  return object;
}

ScriptRunner::Outcome ScriptRunner::execute(const ScriptCommand& c) {
  Engine& engine = session_->engine();
  const std::string& name = c.name;
  auto point = [&](std::size_t from) {
    return Vec2{static_cast<float>(*parse_decimal(c.args[from])), static_cast<float>(*parse_decimal(c.args[from + 1]))};
  };

  if (name == "frames") {
    frames(*parse_whole(c.args[0]));
  } else if (name == "wait") {
    frames(std::llround(*parse_decimal(c.args[0]) * 60.0));
  } else if (name == "down" || name == "tap") {
    if (c.args.empty()) router_.press_nowhere(engine.input());
    else router_.press(point(0), overlays(), engine.input());
    if (name == "tap") {
      frames(1);
      router_.release(std::nullopt, overlays(), session_->engine().input());
      frames(1);
    }
  } else if (name == "up") {
    router_.release(std::nullopt, overlays(), engine.input());
  } else if (name == "drag") {
    const long long steps = c.args.size() == 5 ? *parse_whole(c.args[4]) : ScriptLimits::kDefaultDragFrames;
    swipe(point(0), point(2), steps);
  } else if (name == "click") {
    if (Outcome outcome = click(c); outcome != Outcome::next) return outcome;
  } else if (name == "call") {
    const std::string class_name = c.args[0].substr(0, c.args[0].find('.'));
    const std::string method = c.args[0].substr(c.args[0].find('.') + 1);
    Behaviour* b = engine.find_behaviour_named(class_name);
    if (b == nullptr) return fail(c, "no live " + class_name);
    const auto* run = b->type().method(method);
    if (run == nullptr) return fail(c, class_name + " has no method " + method);
    (*run)(*b);
  } else if (name == "key" || name == "button") {
    return press_control(c);
  } else if (name == "expect-focus") {
    return expect_focus(c);
  } else if (name == "back") {
    router_.back(overlays(), engine.input());
    frames(1);
  } else if (name == "set") {
    PreferenceStore& prefs = session_->prefs();
    const std::string& key = c.args[0];
    const std::string& kind = c.args[1];
    if (kind == "int") prefs.set_int(key, static_cast<std::int32_t>(*parse_whole(c.args[2])));
    else if (kind == "float") prefs.set_float(key, static_cast<float>(*parse_decimal(c.args[2])));
    else {
      // The text is everything after the kind, spaces included.
      prefs.set_string(key, unquote(text_after_words(c.rest, 2)));
    }
  } else if (name == "delete") {
    session_->prefs().delete_key(c.args[0]);
  } else if (name == "expect") {
    return expect_pref(c);
  } else if (name == "expect-shown" || name == "expect-hidden") {
    std::string problem;
    SceneObject* object = object_at(c.args[0], false, problem);
    const bool shown = object != nullptr && object->shown();
    if (name == "expect-shown" && !shown) return fail(c, problem.empty() ? "not shown" : problem);
    if (name == "expect-hidden" && shown) return fail(c, "is shown");
  } else if (name == "expect-text") {
    const std::string& path = c.args[0];
    const std::string expected = unquote(text_after_words(c.rest, 1));
    std::string problem;
    SceneObject* object = object_at(path, false, problem);
    if (object == nullptr) return fail(c, problem);
    if (object->label() == nullptr) return fail(c, path + " has no label");
    if (object->label()->text != expected)
      return fail(c, "expected \"" + expected + "\", actual \"" + object->label()->text + "\"");
  } else if (name == "expect-fill") {
    return expect_fill(c);
  } else if (name == "expect-picture") {
    std::string problem;
    SceneObject* object = object_at(c.args[0], false, problem);
    if (object == nullptr) return fail(c, problem);
    if (object->image() == nullptr) return fail(c, c.args[0] + " has no image");
    if (object->image()->picture != c.args[1])
      return fail(c, "expected " + c.args[1] + ", actual " + object->image()->picture);
  } else if (name == "expect-sound") {
    return expect_sound(c);
  } else if (name == "expect-volume" || name == "expect-play-time") {
    return expect_audio_output(c);
  } else if (name == "expect-position" || name == "expect-scale") {
    return expect_transform(c);
  } else if (name == "expect-count") {
    return expect_count(c);
  } else if (name == "expect-speed") {
    return expect_speed(c);
  } else if (name == "offline") {
    engine.platform().internet_reachable = c.args[0] == "off";
  } else if (name == "clock") {
    const double seconds = *parse_decimal(c.args[0].substr(1)) * (c.args[0][0] == '-' ? -1.0 : 1.0);
    if (std::fabs(clock_offset_ + seconds) > ScriptLimits::kMaxClockOffsetSeconds)
      return fail(c, "the clock would be moved more than " +
                         std::to_string(static_cast<long long>(ScriptLimits::kMaxClockOffsetSeconds)) +
                         " s (two centuries) from the machine's");
    clock_offset_ += seconds;
    engine.clock().advance(seconds);
  } else if (name == "ads") {
    if (!hooks_.set_ads_mode) return fail(c, "this build has no advertising SDK");
    hooks_.set_ads_mode(c.args[0]);
  } else if (name == "restart") {
    session_.reset();  // quits as a player would: flush, tear down
    router_.reset();
    keys_ = KeyControls();  // its focus was an object of the old game
    session_ = hooks_.launch(clock_offset_);
    effects_heard_ = 0;  // a new sound player counts from nothing
    heard_since_ = "since the restart at line " + std::to_string(c.line);
  } else if (name == "screenshot") {
    if (!hooks_.screenshot) return fail(c, "this build cannot draw");
    const std::string problem = hooks_.screenshot(engine, c.rest);
    if (!problem.empty()) return fail(c, problem);
  }
  return session_->quit_requested() ? Outcome::quit : Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_pref(const ScriptCommand& c) {
  const PreferenceStore& prefs = session_->prefs();
  const std::string& key = c.args[0];
  const std::string& op = c.args[1];
  const std::string value = unquote(text_after_words(c.rest, 2));

  // A key that exists is compared as its kind; a missing one as the literal reads.
  auto kind = prefs.kind_of(key);
  if (!kind) kind = parse_whole(value) ? PrefKind::Int : parse_decimal(value) ? PrefKind::Float : PrefKind::Text;
  if (op == "~=") {
    const double actual = *kind == PrefKind::Int ? prefs.get_int(key) : prefs.get_float(key);
    if (*kind == PrefKind::Text) return fail(c, key + " holds text, not a number");
    if (std::fabs(actual - *parse_decimal(value)) <= 1e-4) return Outcome::next;
    return fail(c, "actual " + shortest_text(static_cast<float>(actual)));
  }
  switch (*kind) {
    case PrefKind::Int: {
      auto expected = parse_decimal(value);
      if (!expected) return fail(c, key + " holds an int; \"" + value + "\" is not a number");
      const double actual = prefs.get_int(key);
      if (compare(op, actual, *expected)) return Outcome::next;
      return fail(c, "actual " + std::to_string(prefs.get_int(key)));
    }
    case PrefKind::Float: {
      auto expected = parse_decimal(value);
      if (!expected) return fail(c, key + " holds a float; \"" + value + "\" is not a number");
      const float actual = prefs.get_float(key);
      // Beyond what a float holds, compare as doubles: the cast would be undefined.
      const bool fits = std::fabs(*expected) <= std::numeric_limits<float>::max();
      if (fits ? compare(op, actual, static_cast<float>(*expected)) : compare(op, static_cast<double>(actual), *expected))
        return Outcome::next;
      return fail(c, "actual " + shortest_text(actual));
    }
    case PrefKind::Text: {
      const std::string& actual = prefs.get_string(key);
      if (compare(op, actual, value)) return Outcome::next;
      return fail(c, "actual \"" + actual + "\"");
    }
  }
  return Outcome::next;
}

bool ScriptRunner::holds(const std::string& op, float actual, double expected) {
  // Beyond what a float holds, compare as doubles: the cast would be undefined.
  const bool fits = std::fabs(expected) <= std::numeric_limits<float>::max();
  return op == "~="  ? std::fabs(actual - expected) <= 1e-4
         : fits      ? compare(op, actual, static_cast<float>(expected))
                     : compare(op, static_cast<double>(actual), expected);
}

ScriptRunner::Outcome ScriptRunner::expect_fill(const ScriptCommand& c) {
  std::string problem;
  SceneObject* object = object_at(c.args[0], false, problem);
  if (object == nullptr) return fail(c, problem);
  if (object->image() == nullptr) return fail(c, c.args[0] + " has no image");
  const float actual = object->image()->fill_amount();
  if (holds(c.args[1], actual, *parse_decimal(c.args[2]))) return Outcome::next;
  return fail(c, "actual " + shortest_text(actual));
}

}  // namespace engine
