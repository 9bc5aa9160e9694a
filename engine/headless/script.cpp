/*
 * Turns a script's text into a list of commands, one per line, and stops at the first bad line
 * with its number and a message. Each line is trimmed, split into a command name and the text
 * after it, looked up by name, then checked by that command's own rule. The splitting helpers pass
 * views into the caller's text, so that text must outlive them; what a command keeps is copied
 * into strings.
 */
#include "engine/headless/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "engine/headless/script_commands.h"

namespace engine {

// The whole text must be used up: "1.5x" stops after 3 of 4 characters and gives nothing.
// std::stod throws on text without a number or out of range, and accepts "inf" and "nan", which
// the finite test turns away.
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
  // An empty word marks the end. The moved-from word is assigned again before it is tested.
  for (auto [word, rest] = first_word(s); !word.empty(); std::tie(word, rest) = first_word(rest))
    words.push_back(std::move(word));
  return words;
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
  // Only one blank after the last skipped word is a separator; further ones belong to the text, so
  // "a  b" after one word gives " b".
  if (!rest.empty() && is_blank(rest[0])) rest.remove_prefix(1);
  return std::string(rest);
}

Result<Script, ScriptSyntaxError> parse_script(const std::string& text) {
  Script script;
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
      // "repeat 3 tap Play" goes on as name "tap", rest "Play". A nested repeat is refused, so
      // counts cannot multiply.
      std::tie(name, rest) = first_word(command_text);
      if (!times || *times < 0 || name.empty() || name == "repeat")
        return failure(ScriptSyntaxError{line, "usage: repeat N COMMAND (N a whole number, 0 or more)"});
      if (*times > ScriptLimits::kMaxRepeat)
        return failure(
            ScriptSyntaxError{line, "repeat: at most " + std::to_string(ScriptLimits::kMaxRepeat) + " times"});
      command.repeat = *times;
    }
    // Looked up before comments are cut, since the kind decides whether '#' is text.
    const ScriptCommandKind* kind = script_command_named(name);
    if (kind == nullptr) return failure(ScriptSyntaxError{line, "unknown command \"" + name + "\""});
    // '#' starts a comment, except inside a free text (expect-text, set, screenshot).
    if (!kind->free_text) rest = trim(rest.substr(0, std::min(rest.find('#'), rest.size())));
    command.name = std::move(name);
    command.rest = std::string(rest);
    command.args = words_of(rest);
    if (Status fits = kind->check(command); !fits) return failure(ScriptSyntaxError{line, fits.error()});
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace engine

namespace engine {

// Strips one outer pair only; a lone quote mark stays.
std::string unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace engine
