#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/whole_number.h"

namespace engine {

// One line of a test or replay script, already checked for form.
struct ScriptCommand {
  int line = 0;
  std::string name;               // "frames", "expect", ...
  std::vector<std::string> args;  // words after the name
  std::string rest;               // everything after the name (texts may hold spaces)
  long long repeat = 1;           // "repeat N COMMAND" runs the command N times
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

struct ScriptSyntaxError {
  int line = 0;
  std::string message;
};

// How far one line may reach, so a typo in a number fails at once instead of
// hanging the run or overflowing the clock.
struct ScriptLimits {
  static constexpr long long kMaxFrames = 10'000'000;  // one line, repeats included: about 46 hours of play
  static constexpr double kMaxWaitSeconds = static_cast<double>(kMaxFrames) / 60.0;
  static constexpr long long kMaxRepeat = 10'000'000;
  static constexpr double kMaxClockMoveSeconds = 100.0 * 365.25 * 86400.0;  // one move: a century
  static constexpr double kMaxClockOffsetSeconds = 200.0 * 365.25 * 86400.0;  // all moves of a run together
  static constexpr double kMaxCoordinate = 100'000.0;  // canvas units from the centre
  static constexpr long long kMaxDragFrames = 600;
  static constexpr long long kDefaultDragFrames = 10;
};

// Parses a whole script before anything runs, so a typo on the last line
// fails at once with its line number. The script's file is left to the caller.
Result<Script, ScriptSyntaxError> parse_script(const std::string& text);

// The text after the first `words` words of `rest`, less the one blank that
// ends the last of them: the free text of `set`, `expect` and `expect-text`.
std::string text_after_words(std::string_view rest, std::size_t words);
// A text in double quotes stands for exactly what is inside: "" is the empty text.
std::string unquote(std::string text);

// Helpers shared with the runner (parse_whole comes with core).
std::optional<double> parse_decimal(const std::string& text);
// The shortest text that reads back as the same float ("0.1", not "0.100000").
std::string shortest_text(float v);

}  // namespace engine
