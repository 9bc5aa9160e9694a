#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/headless/script.h"
#include "engine/headless/script_runner.h"

namespace engine {

// One command of the script language: the one place its form, its check, what
// it does and its line in the README's table are written down. The checker
// (parse_script), the runner (ScriptRunner::execute) and the README's table
// all read the table in script_commands.cpp, so a command cannot pass the
// check and then do nothing.
struct ScriptCommandKind {
  std::string_view name;    // the first word of the line
  std::string_view usage;   // its form, as "usage: ..." shows it and the README lists it
  // What the words after the name may be: fails with the error message.
  Status (*check)(const ScriptCommand& command);
  ScriptRunner::Outcome (ScriptRunner::*run)(const ScriptCommand& command);
  std::string_view effect;  // what it does, for the README
  bool free_text = false;   // '#' is part of its text, not a comment
};

// Every command, in the README's order.
std::span<const ScriptCommandKind> script_commands();
// The command of that name, or null.
const ScriptCommandKind* script_command_named(std::string_view name);
// "usage: " and the command's form.
std::string usage_of(const ScriptCommand& command);

// The README's table of script commands (markdown, one row a command and one
// for `repeat`), between its two marker lines.
std::string script_commands_markdown();
inline constexpr std::string_view kCommandsTableStart =
    "<!-- script commands: made by script_commands_readme from engine/headless/script_commands.cpp -->";
inline constexpr std::string_view kCommandsTableEnd = "<!-- end of script commands -->";

}  // namespace engine
