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

bool is_op(const std::string& op) {
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
  for (const char* known : ops)
    if (op == known) return true;
  return false;
}

std::optional<double> decimal_within(const std::string& text, double limit) {
  auto v = parse_decimal(text);
  if (!v || std::fabs(*v) > limit) return std::nullopt;
  return v;
}

bool all_numbers(const std::vector<std::string>& args, std::size_t from) {
  for (std::size_t i = from; i < args.size(); ++i)
    if (!parse_decimal(args[i])) return false;
  return true;
}

bool point_ok(const ScriptCommand& c, std::size_t from) {
  return decimal_within(c.args[from], L::kMaxCoordinate) && decimal_within(c.args[from + 1], L::kMaxCoordinate);
}

std::optional<std::string> words(const ScriptCommand& c, std::size_t count) {
  if (c.args.size() != count) return usage_of(c);
  return std::nullopt;
}

long long repeats(const ScriptCommand& c) { return std::max(c.repeat, 1LL); }

const std::string kFrameLimitText = std::to_string(L::kMaxFrames);

}  // namespace

std::optional<std::string> no_words(const ScriptCommand& c) { return words(c, 0); }
std::optional<std::string> one_word(const ScriptCommand& c) { return words(c, 1); }
std::optional<std::string> two_words(const ScriptCommand& c) { return words(c, 2); }

std::optional<std::string> frames(const ScriptCommand& c) {
  const auto count = c.args.size() == 1 ? parse_whole(c.args[0]) : std::nullopt;
  if (!count || *count < 0) return usage_of(c) + " (a whole number, 0 or more)";
  if (*count > L::kMaxFrames / repeats(c)) return "frames: at most " + kFrameLimitText + " frames a line";
  return std::nullopt;
}

std::optional<std::string> wait(const ScriptCommand& c) {
  const auto seconds = c.args.size() == 1 ? parse_decimal(c.args[0]) : std::nullopt;
  if (!seconds || *seconds < 0) return usage_of(c);
  if (*seconds > L::kMaxWaitSeconds / static_cast<double>(repeats(c)))
    return "wait: at most " + kFrameLimitText + " frames a line (" +
           std::to_string(static_cast<long long>(L::kMaxWaitSeconds)) + " s)";
  return std::nullopt;
}

std::optional<std::string> optional_point(const ScriptCommand& c) {
  const auto n = c.args.size();
  if (!(n == 0 || (n == 2 && point_ok(c, 0)))) return usage_of(c) + " (within 100000 of the centre)";
  return std::nullopt;
}

std::optional<std::string> drag(const ScriptCommand& c) {
  const auto n = c.args.size();
  if ((n != 4 && n != 5) || !point_ok(c, 0) || !point_ok(c, 2)) return usage_of(c);
  if (n == 5) {
    auto frames = parse_whole(c.args[4]);
    if (!frames || *frames < 1 || *frames > L::kMaxDragFrames) return "drag: FRAMES is a whole number from 1 to 600";
  }
  return std::nullopt;
}

std::optional<std::string> call(const ScriptCommand& c) {
  if (c.args.size() != 1 || c.args[0].find('.') == std::string::npos) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> set(const ScriptCommand& c) {
  const auto n = c.args.size();
  if (n < 3 && !(n == 2 && c.args[1] == "text")) return usage_of(c);
  // The rules of a save, so that a script never makes one --export refuses.
  if (engine::Status fits = check_pref_key(c.args[0]); !fits) return "set: " + fits.error();
  const std::string& kind = c.args[1];
  if (kind == "int") {
    auto v = n == 3 ? parse_whole(c.args[2]) : std::nullopt;
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return "set: an int value must be a whole 32-bit number";
  } else if (kind == "float") {
    if (n != 3 || !decimal_within(c.args[2], std::numeric_limits<float>::max()))
      return "set: a float value must be a number a float can hold";
  } else if (kind != "text") {
    return "set: the kind must be int, float or text";
  } else if (engine::Status fits = check_pref_value(PrefValue(unquote(text_after_words(c.rest, 2)))); !fits) {
    return "set: " + fits.error();
  }
  return std::nullopt;
}

std::optional<std::string> expect(const ScriptCommand& c) {
  const auto n = c.args.size();
  if (n < 2) return usage_of(c);
  if (!is_op(c.args[1])) return "expect: OP is one of == != < <= > >= ~=";
  if (c.args[1] == "~=" && (n != 3 || !parse_decimal(c.args[2]))) return "expect: ~= compares numbers";
  return std::nullopt;
}

std::optional<std::string> path_op_number(const ScriptCommand& c) {
  if (c.args.size() != 3 || !is_op(c.args[1]) || !parse_decimal(c.args[2])) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> path_and_text(const ScriptCommand& c) {
  if (c.args.empty()) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> output_op_number(const ScriptCommand& c) {
  if (c.args.size() != 3 || (c.args[0] != "sound" && c.args[0] != "music") || !is_op(c.args[1]) ||
      !parse_decimal(c.args[2]))
    return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> position(const ScriptCommand& c) {
  const auto n = c.args.size();
  if ((n != 3 && n != 4) || !all_numbers(c.args, 1)) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> scale(const ScriptCommand& c) {
  if (c.args.size() != 4 || !all_numbers(c.args, 1)) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> count(const ScriptCommand& c) {
  const auto count = c.args.size() == 2 ? parse_whole(c.args[1]) : std::nullopt;
  if (!count || *count < 0) return usage_of(c) + " (a whole number, 0 or more)";
  return std::nullopt;
}

std::optional<std::string> offline(const ScriptCommand& c) {
  if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) return usage_of(c);
  return std::nullopt;
}

std::optional<std::string> clock(const ScriptCommand& c) {
  const std::string& move = c.args.size() == 1 ? c.args[0] : std::string();
  // The sign is the direction; the rest is a plain number ("+-5" is a typo, not a move).
  const bool formed = move.size() >= 2 && (move[0] == '+' || move[0] == '-') &&
                      (std::isdigit(static_cast<unsigned char>(move[1])) != 0 || move[1] == '.');
  if (!formed || !parse_decimal(move.substr(1))) return usage_of(c);
  if (!decimal_within(move.substr(1), L::kMaxClockMoveSeconds))
    return "clock: one move is at most " + std::to_string(static_cast<long long>(L::kMaxClockMoveSeconds)) +
           " s (a century)";
  return std::nullopt;
}

std::optional<std::string> ads(const ScriptCommand& c) {
  static const char* modes[] = {"fill", "nofill", "fail", "close"};
  if (c.args.size() == 1)
    for (const char* mode : modes)
      if (c.args[0] == mode) return std::nullopt;
  return usage_of(c);
}

std::optional<std::string> file(const ScriptCommand& c) {
  if (c.rest.empty()) return usage_of(c);
  return std::nullopt;
}

}  // namespace engine::script_checks
