#include "engine/headless/script.h"

#include <cmath>
#include <sstream>
#include <unordered_map>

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

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// What each command accepts; returns an error message or nothing.
std::optional<std::string> check(const ScriptCommand& c) {
  const auto n = c.args.size();
  auto need = [&](std::size_t count, const char* form) -> std::optional<std::string> {
    if (n != count) return std::string("usage: ") + form;
    return std::nullopt;
  };
  auto point_ok = [&](std::size_t from) { return parse_decimal(c.args[from]) && parse_decimal(c.args[from + 1]); };
  const std::string& name = c.name;
  if (name == "frames") {
    if (n != 1 || !parse_whole(c.args[0]) || *parse_whole(c.args[0]) < 0) return "usage: frames N (a whole number, 0 or more)";
  } else if (name == "wait") {
    if (n != 1 || !parse_decimal(c.args[0]) || *parse_decimal(c.args[0]) < 0) return "usage: wait SECONDS";
  } else if (name == "down" || name == "tap") {
    if (!(n == 0 || (n == 2 && point_ok(0)))) return "usage: " + name + " [X Y]";
  } else if (name == "up" || name == "back" || name == "restart") {
    return need(0, name.c_str());
  } else if (name == "click" || name == "expect-shown" || name == "expect-hidden") {
    return need(1, (name + " PATH").c_str());
  } else if (name == "call") {
    if (n != 1 || c.args[0].find('.') == std::string::npos) return "usage: call Class.Method";
  } else if (name == "set") {
    if (n < 3 && !(n == 2 && c.args[1] == "text")) return "usage: set KEY int|float|text VALUE";
    const std::string& kind = c.args[1];
    if (kind == "int") {
      auto v = n == 3 ? parse_whole(c.args[2]) : std::nullopt;
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return "set: an int value must be a whole 32-bit number";
    } else if (kind == "float") {
      if (n != 3 || !parse_decimal(c.args[2])) return "set: a float value must be a number";
    } else if (kind != "text") {
      return "set: the kind must be int, float or text";
    }
  } else if (name == "delete") {
    return need(1, "delete KEY");
  } else if (name == "expect") {
    if (n < 2) return "usage: expect KEY OP VALUE";
    static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
    bool known = false;
    for (const char* op : ops) known = known || c.args[1] == op;
    if (!known) return "expect: OP is one of == != < <= > >= ~=";
    if (c.args[1] == "~=" && (n != 3 || !parse_decimal(c.args[2]))) return "expect: ~= compares numbers";
  } else if (name == "expect-text") {
    if (n < 1) return "usage: expect-text PATH TEXT";
  } else if (name == "offline") {
    if (n != 1 || (c.args[0] != "on" && c.args[0] != "off")) return "usage: offline on|off";
  } else if (name == "clock") {
    if (n != 1 || c.args[0].size() < 2 || c.args[0][0] != '+' || !parse_decimal(c.args[0].substr(1)))
      return "usage: clock +SECONDS";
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

std::optional<ScriptSyntaxError> parse_script(const std::string& text, Script& script) {
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // '#' starts a comment, except inside the free text of expect-text/set text.
    std::string content = trim(raw);
    if (content.empty() || content[0] == '#') continue;
    ScriptCommand command;
    command.line = line;
    std::istringstream words(content);
    words >> command.name;
    const bool free_text = command.name == "expect-text" || command.name == "set" || command.name == "screenshot";
    if (!free_text) {
      const auto hash = content.find('#');
      if (hash != std::string::npos) content = trim(content.substr(0, hash));
      words = std::istringstream(content);
      words >> command.name;
    }
    command.rest = trim(content.substr(command.name.size()));
    for (std::string word; words >> word;) command.args.push_back(word);
    // "repeat N COMMAND ...": the command, to be run N times.
    if (command.name == "repeat") {
      auto times = command.args.empty() ? std::nullopt : parse_whole(command.args[0]);
      if (!times || *times < 0 || command.args.size() < 2 || command.args[1] == "repeat")
        return ScriptSyntaxError{line, "usage: repeat N COMMAND (N a whole number, 0 or more)"};
      command.repeat = *times;
      command.name = command.args[1];
      command.args.erase(command.args.begin(), command.args.begin() + 2);
      const std::size_t at = command.rest.find(command.name, command.rest.find(' '));
      command.rest = trim(command.rest.substr(at + command.name.size()));
    }
    if (auto problem = check(command)) return ScriptSyntaxError{line, *problem};
    script.commands.push_back(std::move(command));
  }
  return std::nullopt;
}

}  // namespace engine
