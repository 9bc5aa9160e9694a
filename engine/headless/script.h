#pragma once

#include <optional>
#include <string>
#include <vector>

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

// Parses a whole script before anything runs, so a typo on the last line
// fails at once with its line number.
std::optional<ScriptSyntaxError> parse_script(const std::string& text, Script& script);

// Helpers shared with the runner (parse_whole comes with core).
std::optional<double> parse_decimal(const std::string& text);

}  // namespace engine
