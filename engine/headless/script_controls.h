#pragma once

#include <optional>
#include <string>

#include "engine/headless/script.h"

namespace engine {

// `key NAME [down|up]` and `button NAME [down|up]`: a key or a gamepad button
// (names in engine/core/key_controls.h). An error message or nothing.
std::optional<std::string> check_control_command(const ScriptCommand& command);
// `expect-focus PATH`: the key focus is on that button; `expect-focus ""`: on none.
std::optional<std::string> check_focus_command(const ScriptCommand& command);

}  // namespace engine
