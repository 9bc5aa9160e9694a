// The README's table of script commands, written from the command table.
#include <string>

#include "engine/headless/script_commands.h"

namespace engine {

namespace {

// A '|' inside a cell would end it: markdown wants it escaped, code spans too.
std::string cell(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

void add_row(std::string& table, std::string_view usage, std::string_view effect) {
  table += "| `" + cell(usage) + "` | " + cell(effect) + " |\n";
}

}  // namespace

std::string script_commands_markdown() {
  std::string table = std::string(kCommandsTableStart) + "\n| command | effect |\n|---|---|\n";
  for (const ScriptCommandKind& kind : script_commands()) add_row(table, kind.usage, kind.effect);
  // Not a command of its own: parse_script reads it in front of one.
  add_row(table, "repeat N COMMAND ...", "run the command N times (`repeat 84 tap`)");
  return table + std::string(kCommandsTableEnd) + "\n";
}

}  // namespace engine
