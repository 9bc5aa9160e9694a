#pragma once

#include <string>

#include "engine/core/result.h"
#include "engine/headless/script.h"

namespace engine {

// `key NAME [down|up]` and `button NAME [down|up]`: a key or a gamepad button
// (names in engine/core/key_controls.h). Fails with the error message.
Status check_control_command(const ScriptCommand& command);
// `expect-focus PATH`: the key focus is on that button; `expect-focus ""`: on none.
Status check_focus_command(const ScriptCommand& command);

}  // namespace engine
