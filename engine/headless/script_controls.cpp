/*
 * Checks the words of `key`, `button` and `expect-focus` before a script runs, spelling out the
 * control names where the command table's usage says only NAME.
 */
#include "engine/headless/script_controls.h"

#include "engine/core/key_controls.h"
#include "engine/headless/script_commands.h"

namespace engine {

Status check_control_command(const ScriptCommand& c) {
  // Any command name other than "key" is treated as `button`.
  const bool key = c.name == "key";
  const std::string usage = key ? "usage: key Space|Enter|Escape|Tab|ShiftTab|Up|Down|Left|Right [down|up]"
                                : "usage: button A|B|DPadUp|DPadDown|DPadLeft|DPadRight [down|up]";
  if (c.args.empty() || c.args.size() > 2) return failure(usage);
  if (c.args.size() == 2 && c.args[1] != "down" && c.args[1] != "up") return failure(usage);
  // Each device has its own names, so `key A` is not looked up among the buttons.
  const auto control = key ? key_named(c.args[0]) : gamepad_button_named(c.args[0]);
  if (!control)
    return failure((key ? "key: no key named " : "button: no gamepad button named ") + c.args[0] + "; " + usage);
  return {};
}

Status check_focus_command(const ScriptCommand& c) {
  if (c.args.size() != 1) return failure(usage_of(c) + " (or \"\" for no focus)");
  return {};
}

}  // namespace engine
