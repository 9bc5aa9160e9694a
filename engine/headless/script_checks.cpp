/*
 * Checks the words of a parsed command against its form before the script runs, one function for
 * each shape of line. The command table points at these functions, and most failures are worded by
 * usage_of, which goes back to that table by the command's name. The runner relies on the result:
 * methods such as expect_pref and expect_fill index the words and dereference parsed numbers
 * without testing them again, so loosening a check means guarding the method behind it.
 */
#include "engine/headless/script_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/whole_number.h"
#include "engine/headless/script_commands.h"
#include "engine/prefs/pref_rules.h"

namespace engine::script_checks {

namespace {

using L = ScriptLimits;

// These spellings must stay in step with compare, holds and expect_pref in the runner: compare
// answers false for an operator it does not know, so one added only here would fail each
// expectation that uses it.
bool is_op(const std::string& op) {
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
  for (const char* known : ops)
    if (op == known) return true;
  return false;
}

// The limit is inclusive and holds for both signs: with 100000, -100000 passes and 100000.5 does
// not. Unreadable and too large both give nullopt.
std::optional<double> decimal_within(const std::string& text, double limit) {
  auto v = parse_decimal(text);
  if (!v || std::fabs(*v) > limit) return std::nullopt;
  return v;
}

// True when there are no words from `from` on, so callers test the count first; position and scale
// pass 1 to skip PATH.
bool all_numbers(const std::vector<std::string>& args, std::size_t from) {
  for (std::size_t i = from; i < args.size(); ++i)
    if (!parse_decimal(args[i])) return false;
  return true;
}

// Reads two words without testing that they exist; callers settle the count earlier in the same
// condition.
bool point_ok(const ScriptCommand& c, std::size_t from) {
  return decimal_within(c.args[from], L::kMaxCoordinate) && decimal_within(c.args[from + 1], L::kMaxCoordinate);
}

Status words(const ScriptCommand& c, std::size_t count) {
  if (c.args.size() != count) return failure(usage_of(c));
  return {};
}

// At least 1, because frames and wait divide by it.
long long repeats(const ScriptCommand& c) { return std::max(c.repeat, 1LL); }

const std::string kFrameLimitText = std::to_string(L::kMaxFrames);

}  // namespace

Status no_words(const ScriptCommand& c) { return words(c, 0); }
Status one_word(const ScriptCommand& c) { return words(c, 1); }
Status two_words(const ScriptCommand& c) { return words(c, 2); }

Status frames(const ScriptCommand& c) {
  const auto count = c.args.size() == 1 ? parse_whole(c.args[0]) : std::nullopt;
  if (!count || *count < 0) return failure(usage_of(c) + " (a whole number, 0 or more)");
  // Dividing the limit avoids the overflow that multiplying the count by the repeats could cause:
  // `repeat 1000` leaves 10000000 / 1000 = 10000, so `frames 10000` passes and `frames 10001`
  // fails.
  if (*count > L::kMaxFrames / repeats(c)) return failure("frames: at most " + kFrameLimitText + " frames a line");
  return {};
}

Status wait(const ScriptCommand& c) {
  const auto seconds = c.args.size() == 1 ? parse_decimal(c.args[0]) : std::nullopt;
  if (!seconds || *seconds < 0) return failure(usage_of(c));
  // The repeats share one limit here too: 10000000 / 60 is about 166666 s, so `repeat 10` leaves
  // about 16666 s for each run.
  if (*seconds > L::kMaxWaitSeconds / static_cast<double>(repeats(c)))
    return failure("wait: at most " + kFrameLimitText + " frames a line (" +
                   std::to_string(static_cast<long long>(L::kMaxWaitSeconds)) + " s)");
  return {};
}

Status optional_point(const ScriptCommand& c) {
  const auto n = c.args.size();
  if (!(n == 0 || (n == 2 && point_ok(c, 0)))) return failure(usage_of(c) + " (within 100000 of the centre)");
  return {};
}

Status drag(const ScriptCommand& c) {
  const auto n = c.args.size();
  if ((n != 4 && n != 5) || !point_ok(c, 0) || !point_ok(c, 2)) return failure(usage_of(c));
  if (n == 5) {
    auto frames = parse_whole(c.args[4]);
    if (!frames || *frames < 1 || *frames > L::kMaxDragFrames)
      return failure("drag: FRAMES is a whole number from 1 to 600");
  }
  return {};
}

Status call(const ScriptCommand& c) {
  if (c.args.size() != 1 || c.args[0].find('.') == std::string::npos) return failure(usage_of(c));
  return {};
}

Status set(const ScriptCommand& c) {
  const auto n = c.args.size();
  // VALUE may be missing only for a text, which is then empty.
  if (n < 3 && !(n == 2 && c.args[1] == "text")) return failure(usage_of(c));
  // The rules of a save, so that a script never makes one --export refuses.
  if (engine::Status fits = check_pref_key(c.args[0]); !fits) return failure("set: " + fits.error());
  // An int or a float needs exactly three words; a text may have more and is cut from `rest`, not
  // from args, so its inner spaces survive.
  const std::string& kind = c.args[1];
  if (kind == "int") {
    auto v = n == 3 ? parse_whole(c.args[2]) : std::nullopt;
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return failure("set: an int value must be a whole 32-bit number");
  } else if (kind == "float") {
    if (n != 3 || !decimal_within(c.args[2], std::numeric_limits<float>::max()))
      return failure("set: a float value must be a number a float can hold");
  } else if (kind != "text") {
    return failure("set: the kind must be int, float or text");
  } else if (engine::Status fits = check_pref_value(PrefValue(unquote(text_after_words(c.rest, 2)))); !fits) {
    return failure("set: " + fits.error());
  }
  return {};
}

Status expect(const ScriptCommand& c) {
  const auto n = c.args.size();
  // Two words are enough, VALUE then being the empty text, and more than three are a text with
  // spaces.
  if (n < 2) return failure(usage_of(c));
  if (!is_op(c.args[1])) return failure("expect: OP is one of == != < <= > >= ~=");
  // expect_pref dereferences the number for ~= untested, so anything else has to be refused here.
  if (c.args[1] == "~=" && (n != 3 || !parse_decimal(c.args[2]))) return failure("expect: ~= compares numbers");
  return {};
}

Status path_op_number(const ScriptCommand& c) {
  if (c.args.size() != 3 || !is_op(c.args[1]) || !parse_decimal(c.args[2])) return failure(usage_of(c));
  return {};
}

Status path_and_text(const ScriptCommand& c) {
  if (c.args.empty()) return failure(usage_of(c));
  return {};
}

Status output_op_number(const ScriptCommand& c) {
  if (c.args.size() != 3 || (c.args[0] != "sound" && c.args[0] != "music") || !is_op(c.args[1]) ||
      !parse_decimal(c.args[2]))
    return failure(usage_of(c));
  return {};
}

Status position(const ScriptCommand& c) {
  const auto n = c.args.size();
  if ((n != 3 && n != 4) || !all_numbers(c.args, 1)) return failure(usage_of(c));
  return {};
}

Status scale(const ScriptCommand& c) {
  if (c.args.size() != 4 || !all_numbers(c.args, 1)) return failure(usage_of(c));
  return {};
}

Status count(const ScriptCommand& c) {
  const auto count = c.args.size() == 2 ? parse_whole(c.args[1]) : std::nullopt;
  if (!count || *count < 0) return failure(usage_of(c) + " (a whole number, 0 or more)");
  return {};
}

Status offline(const ScriptCommand& c) {
  if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) return failure(usage_of(c));
  return {};
}

Status clock(const ScriptCommand& c) {
  const std::string& move = c.args.size() == 1 ? c.args[0] : std::string();
  // The sign is the direction; the rest is a plain number ("+-5" is a typo, not a move).
  const bool formed = move.size() >= 2 && (move[0] == '+' || move[0] == '-') &&
                      (std::isdigit(static_cast<unsigned char>(move[1])) != 0 || move[1] == '.');
  if (!formed || !parse_decimal(move.substr(1))) return failure(usage_of(c));
  // Parsed again with the limit, so that a number too large gets its own message instead of the
  // usage.
  if (!decimal_within(move.substr(1), L::kMaxClockMoveSeconds))
    return failure("clock: one move is at most " +
                   std::to_string(static_cast<long long>(L::kMaxClockMoveSeconds)) + " s (a century)");
  return {};
}

Status ads(const ScriptCommand& c) {
  static const char* modes[] = {"fill", "nofill", "fail", "close"};
  if (c.args.size() == 1)
    for (const char* mode : modes)
      if (c.args[0] == mode) return {};
  return failure(usage_of(c));
}

Status file(const ScriptCommand& c) {
  // Tests `rest`, so a file name with spaces is accepted.
  if (c.rest.empty()) return failure(usage_of(c));
  return {};
}

}  // namespace engine::script_checks
