/*
 * Runs a parsed script against a live session. run launches the session, then hands each command
 * to execute, which finds its method in the command table and returns an outcome: go on, failed,
 * or the game quit. run has to come first, as it sets the session and the file name that the other
 * methods use. Failures are written to err_ with file and line by fail, and the first one ends the
 * run.
 */
#include "engine/headless/script_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/headless/script_commands.h"

namespace engine {

namespace {

// Knows nothing of ~=, for which it answers false; expect_pref and holds deal with that operator
// before they get here.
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
  // A slash makes it a scene path even with a dot in it: "Shop.panel" is a member,
  // "Canvas/Shop.panel" is not.
  return path.find('/') == std::string::npos && path.find('.') != std::string::npos;
}


}  // namespace

int ScriptRunner::run(const Script& script) {
  file_ = script.file;
  session_ = hooks_.launch(clock_offset_);
  for (std::size_t i = 0; i < script.commands.size(); ++i) {
    Outcome outcome = Outcome::next;
    // A failure or a quit also ends the remaining repeats of the line.
    for (long long n = 0; n < script.commands[i].repeat && outcome == Outcome::next; ++n)
      outcome = execute(script.commands[i]);
    if (outcome == Outcome::failed) return 1;
    if (outcome == Outcome::quit) {
      // With five commands and a quit in the third, i is 2 and left is 5 - 2 - 1 = 2. A quit in
      // the last command leaves 0 and passes.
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
  // The quit is tested before each step, so no frame runs after the game has asked to quit.
  for (long long i = 0; i < count && !session_->quit_requested(); ++i) session_->step_frame();
}

ScriptRunner::Outcome ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
  err_ << file_ << ":" << command.line << ": " << command.name << (command.rest.empty() ? "" : " ") << command.rest << ": "
       << message << "\n";
  return Outcome::failed;
}

// A Class.member path is split at its first dot and read from the live controller; if no such
// class is live, the path is looked up in the scene instead. `shown_only` matters only for the
// member case.
Result<SceneObject*> ScriptRunner::object_at(const std::string& path, bool shown_only) {
  Engine& engine = session_->engine();
  if (looks_like_member(path)) {
    const std::string class_name = path.substr(0, path.find('.'));
    const std::string member = path.substr(path.find('.') + 1);
    if (Behaviour* b = engine.find_behaviour_named(class_name)) {
      const FieldInfo* field = b->type().field(member);
      if (field == nullptr || !field->object) return failure(class_name + " has no object field " + member);
      SceneObject* object = field->object(*b).get();
      if (object == nullptr) return failure(path + " holds no object");
      if (shown_only && !object->shown()) return failure(path + " is not shown");
      return object;
    }
  }
  SceneObject* object = engine.find(path);
  if (object == nullptr) {
    const std::size_t hidden = engine.count(path);
    return failure("no shown object at " + path + (hidden > 0 ? " (" + std::to_string(hidden) + " hidden)" : ""));
  }
  return object;
}

ScriptRunner::Outcome ScriptRunner::execute(const ScriptCommand& c) {
  // parse_script admits only the table's commands; a command made otherwise fails, never passes unrun.
  const ScriptCommandKind* kind = script_command_named(c.name);
  if (kind == nullptr) return fail(c, "unknown command");
  // A method's own failure outranks a quit; the quit is asked for after each command that
  // succeeded, whatever its kind.
  if (const Outcome outcome = (this->*kind->run)(c); outcome != Outcome::next) return outcome;
  return session_->quit_requested() ? Outcome::quit : Outcome::next;
}

ScriptRunner::Outcome ScriptRunner::expect_pref(const ScriptCommand& c) {
  const PreferenceStore& prefs = session_->prefs();
  const std::string& key = c.args[0];
  const std::string& op = c.args[1];
  const std::string value = unquote(text_after_words(c.rest, 2));

  // A key that exists is compared as its kind; a missing one as the literal reads.
  auto kind = prefs.kind_of(key);
  // Whole numbers are tried first, since "5" would also read as a decimal: "5" gives Int, "0.5"
  // Float, "abc" Text.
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
      // Compared as doubles, which hold each 32-bit int exactly, so `> 2.5` is true for a stored
      // 3.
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
      // The literal is narrowed to float first: a stored 0.1 is the float nearest to it, which
      // differs from the double 0.1, so == would fail without the cast.
      if (fits ? compare(op, actual, static_cast<float>(*expected)) : compare(op, static_cast<double>(actual), *expected))
        return Outcome::next;
      return fail(c, "actual " + shortest_text(actual));
    }
    case PrefKind::Text: {
      const std::string& actual = prefs.get_string(key);
      // Texts are ordered character by character, so "10" is less than "9".
      if (compare(op, actual, value)) return Outcome::next;
      return fail(c, "actual \"" + actual + "\"");
    }
  }
  return Outcome::next;
}

bool ScriptRunner::holds(const std::string& op, float actual, double expected) {
  // Beyond what a float holds, compare as doubles: the cast would be undefined.
  const bool fits = std::fabs(expected) <= std::numeric_limits<float>::max();
  // The tolerance is absolute: 0.50005 against 0.5 holds, 0.5002 does not.
  return op == "~="  ? std::fabs(actual - expected) <= 1e-4
         : fits      ? compare(op, actual, static_cast<float>(expected))
                     : compare(op, static_cast<double>(actual), expected);
}

ScriptRunner::Outcome ScriptRunner::expect_fill(const ScriptCommand& c) {
  const Result<SceneObject*> found = object_at(c.args[0], false);
  if (!found) return fail(c, found.error());
  SceneObject* object = *found;
  if (object->image() == nullptr) return fail(c, c.args[0] + " has no image");
  const float actual = object->image()->fill_amount();
  // path_op_number has already made sure that the third word is a number.
  if (holds(c.args[1], actual, *parse_decimal(c.args[2]))) return Outcome::next;
  return fail(c, "actual " + shortest_text(actual));
}

}  // namespace engine
