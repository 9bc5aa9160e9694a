#include "engine/headless/script.h"

#include "engine/prefs/pref_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/headless/script_controls.h"

namespace engine {

std::optional<double> parse_decimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::string shortest_text(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

namespace {

// One idea of a blank for trimming and for splitting words: the same six
// characters std::isspace knows in the C locale.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && is_blank(s[b])) ++b;
  while (e > b && is_blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The first word of `s` and the trimmed text after it.
std::pair<std::string, std::string_view> first_word(std::string_view s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !is_blank(s[end])) ++end;
  return {std::string(s.substr(0, end)), trim(s.substr(end))};
}

std::vector<std::string> words_of(std::string_view s) {
  std::vector<std::string> words;
  for (auto [word, rest] = first_word(s); !word.empty(); std::tie(word, rest) = first_word(rest))
    words.push_back(std::move(word));
  return words;
}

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

// What each command accepts; returns an error message or nothing.
std::optional<std::string> check(const ScriptCommand& c) {
  using L = ScriptLimits;
  const auto n = c.args.size();
  const long long repeats = std::max(c.repeat, 1LL);
  auto need = [&](std::size_t count, const char* form) -> std::optional<std::string> {
    if (n != count) return std::string("usage: ") + form;
    return std::nullopt;
  };
  auto point_ok = [&](std::size_t from) {
    return decimal_within(c.args[from], L::kMaxCoordinate) && decimal_within(c.args[from + 1], L::kMaxCoordinate);
  };
  const std::string limit_text = std::to_string(L::kMaxFrames);
  const std::string& name = c.name;
  if (name == "frames") {
    const auto count = n == 1 ? parse_whole(c.args[0]) : std::nullopt;
    if (!count || *count < 0) return "usage: frames N (a whole number, 0 or more)";
    if (*count > L::kMaxFrames / repeats) return "frames: at most " + limit_text + " frames a line";
  } else if (name == "wait") {
    const auto seconds = n == 1 ? parse_decimal(c.args[0]) : std::nullopt;
    if (!seconds || *seconds < 0) return "usage: wait SECONDS";
    if (*seconds > L::kMaxWaitSeconds / static_cast<double>(repeats))
      return "wait: at most " + limit_text + " frames a line (" + std::to_string(static_cast<long long>(L::kMaxWaitSeconds)) +
             " s)";
  } else if (name == "down" || name == "tap") {
    if (!(n == 0 || (n == 2 && point_ok(0)))) return "usage: " + name + " [X Y] (within 100000 of the centre)";
  } else if (name == "drag") {
    if ((n != 4 && n != 5) || !point_ok(0) || !point_ok(2)) return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
    if (n == 5) {
      auto frames = parse_whole(c.args[4]);
      if (!frames || *frames < 1 || *frames > L::kMaxDragFrames) return "drag: FRAMES is a whole number from 1 to 600";
    }
  } else if (name == "key" || name == "button") {
    return check_control_command(c);
  } else if (name == "expect-focus") {
    return check_focus_command(c);
  } else if (name == "up" || name == "back" || name == "restart") {
    return need(0, name.c_str());
  } else if (name == "click" || name == "expect-shown" || name == "expect-hidden") {
    return need(1, (name + " PATH").c_str());
  } else if (name == "call") {
    if (n != 1 || c.args[0].find('.') == std::string::npos) return "usage: call Class.Method";
  } else if (name == "set") {
    if (n < 3 && !(n == 2 && c.args[1] == "text")) return "usage: set KEY int|float|text VALUE";
    // The rules of a save, so that a script never makes one --export refuses.
    if (Status fits = check_pref_key(c.args[0]); !fits) return "set: " + fits.error();
    const std::string& kind = c.args[1];
    if (kind == "int") {
      auto v = n == 3 ? parse_whole(c.args[2]) : std::nullopt;
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return "set: an int value must be a whole 32-bit number";
    } else if (kind == "float") {
      if (n != 3 || !decimal_within(c.args[2], std::numeric_limits<float>::max()))
        return "set: a float value must be a number a float can hold";
    } else if (kind != "text") {
      return "set: the kind must be int, float or text";
    } else if (Status fits = check_pref_value(PrefValue(unquote(text_after_words(c.rest, 2)))); !fits) {
      return "set: " + fits.error();
    }
  } else if (name == "delete") {
    return need(1, "delete KEY");
  } else if (name == "expect") {
    if (n < 2) return "usage: expect KEY OP VALUE";
    if (!is_op(c.args[1])) return "expect: OP is one of == != < <= > >= ~=";
    if (c.args[1] == "~=" && (n != 3 || !parse_decimal(c.args[2]))) return "expect: ~= compares numbers";
  } else if (name == "expect-fill") {
    if (n != 3 || !is_op(c.args[1]) || !parse_decimal(c.args[2])) return "usage: expect-fill PATH OP NUMBER";
  } else if (name == "expect-text") {
    if (n < 1) return "usage: expect-text PATH TEXT";
  } else if (name == "expect-picture") {
    return need(2, "expect-picture PATH PICTURE");
  } else if (name == "expect-sound") {
    return need(1, "expect-sound NAME|none");
  } else if (name == "expect-volume" || name == "expect-play-time") {
    const char* form = name == "expect-volume" ? "usage: expect-volume sound|music OP VALUE"
                                               : "usage: expect-play-time sound|music OP SECONDS";
    if (n != 3 || (c.args[0] != "sound" && c.args[0] != "music") || !is_op(c.args[1]) || !parse_decimal(c.args[2]))
      return form;
  } else if (name == "expect-position") {
    if ((n != 3 && n != 4) || !all_numbers(c.args, 1)) return "usage: expect-position PATH X Y [Z]";
  } else if (name == "expect-scale") {
    if (n != 4 || !all_numbers(c.args, 1)) return "usage: expect-scale PATH X Y Z";
  } else if (name == "expect-count") {
    const auto count = n == 2 ? parse_whole(c.args[1]) : std::nullopt;
    if (!count || *count < 0) return "usage: expect-count PATH N (a whole number, 0 or more)";
  } else if (name == "expect-speed") {
    if (n != 3 || !is_op(c.args[1]) || !parse_decimal(c.args[2])) return "usage: expect-speed PATH OP NUMBER";
  } else if (name == "offline") {
    if (n != 1 || (c.args[0] != "on" && c.args[0] != "off")) return "usage: offline on|off";
  } else if (name == "clock") {
    const std::string& move = n == 1 ? c.args[0] : std::string();
    // The sign is the direction; the rest is a plain number ("+-5" is a typo, not a move).
    const bool formed = move.size() >= 2 && (move[0] == '+' || move[0] == '-') &&
                        (std::isdigit(static_cast<unsigned char>(move[1])) != 0 || move[1] == '.');
    if (!formed || !parse_decimal(move.substr(1))) return "usage: clock +SECONDS or clock -SECONDS";
    if (!decimal_within(move.substr(1), L::kMaxClockMoveSeconds))
      return "clock: one move is at most " + std::to_string(static_cast<long long>(L::kMaxClockMoveSeconds)) +
             " s (a century)";
  } else if (name == "ads") {
    if (n != 1 || (c.args[0] != "fill" && c.args[0] != "nofill" && c.args[0] != "fail" && c.args[0] != "close"))
      return "usage: ads fill|nofill|fail|close";
  } else if (name == "screenshot") {
    if (c.rest.empty()) return "usage: screenshot FILE";
  } else {
    return "unknown command \"" + name + "\"";
  }
  return std::nullopt;
}

}  // namespace

std::string text_after_words(std::string_view rest, std::size_t words) {
  rest = trim(rest);
  for (std::size_t i = 0; i < words; ++i) {
    std::size_t end = 0;
    while (end < rest.size() && !is_blank(rest[end])) ++end;
    rest = rest.substr(end);
    if (i + 1 < words) rest = trim(rest);
  }
  if (!rest.empty() && is_blank(rest[0])) rest.remove_prefix(1);
  return std::string(rest);
}

std::optional<ScriptSyntaxError> parse_script(const std::string& text, Script& script) {
  std::size_t start = 0;
  int line = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view raw(text.data() + start, end - start);
    start = end + 1;
    ++line;
    std::string_view content = trim(raw);
    if (content.empty() || content[0] == '#') continue;
    ScriptCommand command;
    command.line = line;
    auto [name, rest] = first_word(content);
    // "repeat N COMMAND ...": the command, to be run N times.
    if (name == "repeat") {
      auto [count, command_text] = first_word(rest);
      auto times = parse_whole(count);
      std::tie(name, rest) = first_word(command_text);
      if (!times || *times < 0 || name.empty() || name == "repeat")
        return ScriptSyntaxError{line, "usage: repeat N COMMAND (N a whole number, 0 or more)"};
      if (*times > ScriptLimits::kMaxRepeat)
        return ScriptSyntaxError{line, "repeat: at most " + std::to_string(ScriptLimits::kMaxRepeat) + " times"};
      command.repeat = *times;
    }
    // '#' starts a comment, except inside the free text of expect-text, set and screenshot.
    const bool free_text = name == "expect-text" || name == "set" || name == "screenshot";
    if (!free_text) rest = trim(rest.substr(0, std::min(rest.find('#'), rest.size())));
    command.name = std::move(name);
    command.rest = std::string(rest);
    command.args = words_of(rest);
    if (auto problem = check(command)) return ScriptSyntaxError{line, *problem};
    script.commands.push_back(std::move(command));
  }
  return std::nullopt;
}

}  // namespace engine

namespace engine {

std::string unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace engine
