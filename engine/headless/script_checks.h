#pragma once

#include <string>

#include "engine/core/result.h"
#include "engine/headless/script.h"

namespace engine {

// What the words of each command may be, checked before anything runs; each
// fails with the error message. The table in script_commands.cpp says
// which command uses which.
namespace script_checks {

Status no_words(const ScriptCommand& c);
Status one_word(const ScriptCommand& c);
Status two_words(const ScriptCommand& c);
Status frames(const ScriptCommand& c);
Status wait(const ScriptCommand& c);
Status optional_point(const ScriptCommand& c);
Status drag(const ScriptCommand& c);
Status call(const ScriptCommand& c);
Status set(const ScriptCommand& c);
Status expect(const ScriptCommand& c);
Status path_op_number(const ScriptCommand& c);
Status path_and_text(const ScriptCommand& c);
Status output_op_number(const ScriptCommand& c);
Status position(const ScriptCommand& c);
Status scale(const ScriptCommand& c);
Status count(const ScriptCommand& c);
Status offline(const ScriptCommand& c);
Status clock(const ScriptCommand& c);
Status ads(const ScriptCommand& c);
Status file(const ScriptCommand& c);

}  // namespace script_checks
}  // namespace engine
