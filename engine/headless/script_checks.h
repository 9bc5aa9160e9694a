#pragma once

#include <optional>
#include <string>

#include "engine/headless/script.h"

namespace engine {

// What the words of each command may be, checked before anything runs; each
// returns an error message or nothing. The table in script_commands.cpp says
// which command uses which.
namespace script_checks {

std::optional<std::string> no_words(const ScriptCommand& c);
std::optional<std::string> one_word(const ScriptCommand& c);
std::optional<std::string> two_words(const ScriptCommand& c);
std::optional<std::string> frames(const ScriptCommand& c);
std::optional<std::string> wait(const ScriptCommand& c);
std::optional<std::string> optional_point(const ScriptCommand& c);
std::optional<std::string> drag(const ScriptCommand& c);
std::optional<std::string> call(const ScriptCommand& c);
std::optional<std::string> set(const ScriptCommand& c);
std::optional<std::string> expect(const ScriptCommand& c);
std::optional<std::string> path_op_number(const ScriptCommand& c);
std::optional<std::string> path_and_text(const ScriptCommand& c);
std::optional<std::string> output_op_number(const ScriptCommand& c);
std::optional<std::string> position(const ScriptCommand& c);
std::optional<std::string> scale(const ScriptCommand& c);
std::optional<std::string> count(const ScriptCommand& c);
std::optional<std::string> offline(const ScriptCommand& c);
std::optional<std::string> clock(const ScriptCommand& c);
std::optional<std::string> ads(const ScriptCommand& c);
std::optional<std::string> file(const ScriptCommand& c);

}  // namespace script_checks
}  // namespace engine
