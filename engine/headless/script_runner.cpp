#include "engine/headless/script_runner.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

std::string shortest(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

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

// A text in double quotes stands for exactly what is inside: "" is the empty text.
std::string unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

int ScriptRunner::run(const Script& script) {
  file_ = script.file;
  session_ = hooks_.launch();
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

void ScriptRunner::press(std::optional<Vec2> point) {
  OverlayLayer* overlays = hooks_.overlays ? hooks_.overlays() : nullptr;
  if (point) last_point_ = *point;
  if (point && overlays != nullptr && overlays->press(*point)) {
    overlay_holds_touch_ = true;
    return;
  }
  if (point) session_->engine().input().queue_press(*point);
  else session_->engine().input().queue_press_nowhere();
}

void ScriptRunner::release() {
  OverlayLayer* overlays = hooks_.overlays ? hooks_.overlays() : nullptr;
  if (overlay_holds_touch_) {
    overlay_holds_touch_ = false;
    if (overlays != nullptr) overlays->release(last_point_);
    return;
  }
  session_->engine().input().queue_release();
}

void ScriptRunner::back_key() {
  OverlayLayer* overlays = hooks_.overlays ? hooks_.overlays() : nullptr;
  if (overlays != nullptr && overlays->back()) return;
  session_->engine().input().queue_back();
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
  if (object == nullptr) problem = "no shown object at " + path;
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
  } else if (name == "down") {
    press(c.args.empty() ? std::nullopt : std::optional(point(0)));
  } else if (name == "up") {
    release();
  } else if (name == "tap") {
    press(c.args.empty() ? std::nullopt : std::optional(point(0)));
    frames(1);
    release();
    frames(1);
  } else if (name == "click") {
    std::string problem;
    SceneObject* object = object_at(c.args[0], true, problem);
    if (object == nullptr || !object->shown()) return fail(c, problem.empty() ? c.args[0] + " is not shown" : problem);
    press(object->world_transform().apply({0, 0}));
    frames(1);
    release();
    frames(1);
  } else if (name == "call") {
    const std::string class_name = c.args[0].substr(0, c.args[0].find('.'));
    const std::string method = c.args[0].substr(c.args[0].find('.') + 1);
    Behaviour* b = engine.find_behaviour_named(class_name);
    if (b == nullptr) return fail(c, "no live " + class_name);
    const auto* run = b->type().method(method);
    if (run == nullptr) return fail(c, class_name + " has no method " + method);
    (*run)(*b);
  } else if (name == "back") {
    back_key();
    frames(1);
  } else if (name == "set") {
    PreferenceStore& prefs = session_->prefs();
    const std::string& key = c.args[0];
    const std::string& kind = c.args[1];
    if (kind == "int") prefs.set_int(key, static_cast<std::int32_t>(*parse_whole(c.args[2])));
    else if (kind == "float") prefs.set_float(key, static_cast<float>(*parse_decimal(c.args[2])));
    else {
      // The text is everything after the kind, spaces included.
      const std::size_t at = c.rest.find(kind, c.rest.find(key) + key.size());
      std::string text = at == std::string::npos ? "" : c.rest.substr(at + kind.size());
      if (!text.empty() && text[0] == ' ') text.erase(0, 1);
      prefs.set_string(key, unquote(text));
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
    std::string expected = c.rest.substr(c.rest.find(path) + path.size());
    if (!expected.empty() && expected[0] == ' ') expected.erase(0, 1);
    expected = unquote(expected);
    std::string problem;
    SceneObject* object = object_at(path, false, problem);
    if (object == nullptr) return fail(c, problem);
    if (object->label() == nullptr) return fail(c, path + " has no label");
    if (object->label()->text != expected)
      return fail(c, "expected \"" + expected + "\", actual \"" + object->label()->text + "\"");
  } else if (name == "offline") {
    engine.platform().internet_reachable = c.args[0] == "off";
  } else if (name == "clock") {
    engine.clock().advance(*parse_decimal(c.args[0].substr(1)));
  } else if (name == "ads") {
    if (!hooks_.set_ads_mode) return fail(c, "this build has no advertising SDK");
    hooks_.set_ads_mode(c.args[0]);
  } else if (name == "restart") {
    session_.reset();  // quits as a player would: flush, tear down
    overlay_holds_touch_ = false;
    session_ = hooks_.launch();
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
  std::string value = c.rest.substr(c.rest.find(op, key.size()) + op.size());
  if (!value.empty() && value[0] == ' ') value.erase(0, 1);
  value = unquote(value);

  // A key that exists is compared as its kind; a missing one as the literal reads.
  auto kind = prefs.kind_of(key);
  if (!kind) kind = parse_whole(value) ? PrefKind::Int : parse_decimal(value) ? PrefKind::Float : PrefKind::Text;
  if (op == "~=") {
    const double actual = *kind == PrefKind::Int ? prefs.get_int(key) : prefs.get_float(key);
    if (*kind == PrefKind::Text) return fail(c, key + " holds text, not a number");
    if (std::fabs(actual - *parse_decimal(value)) <= 1e-4) return Outcome::next;
    return fail(c, "actual " + shortest(static_cast<float>(actual)));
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
      if (compare(op, actual, static_cast<float>(*expected))) return Outcome::next;
      return fail(c, "actual " + shortest(actual));
    }
    case PrefKind::Text: {
      const std::string& actual = prefs.get_string(key);
      if (compare(op, actual, value)) return Outcome::next;
      return fail(c, "actual \"" + actual + "\"");
    }
  }
  return Outcome::next;
}

}  // namespace engine
