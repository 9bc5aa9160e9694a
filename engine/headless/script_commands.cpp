// The script language, one row a command. A new command is one row here, its
// check (script_checks.cpp, or one already there) and its runner method; the
// README's table is then remade by script_commands_readme (see its CTest
// check docs.script_commands).
#include "engine/headless/script_commands.h"

#include "engine/headless/script_checks.h"
#include "engine/headless/script_controls.h"

namespace engine {

// The rows are built once, on the first call, and live until the program ends, so the span and
// pointers to its rows can be kept. They have to stay inside this function: the runner's methods
// are private, and ScriptRunner names script_commands() as its friend, so a table at namespace
// scope could not take their addresses.
std::span<const ScriptCommandKind> script_commands() {
  namespace check = script_checks;
  using R = ScriptRunner;
  // Fields go by position: name, usage, check, run, effect, then free_text, which is false where a
  // row leaves it out. The check and the method of a row belong together: expect_fill reads three
  // words and a number because path_op_number has admitted nothing else. Some rows share a method,
  // as `key` and `button` do, and differ for it only by the command's name, so renaming a row can
  // change behaviour. A new checking command should have a name that starts with "expect":
  // ScriptRunner::run uses that prefix to fail a run whose expectations were skipped by a quit.
  static const ScriptCommandKind kCommands[] = {
      {"frames", "frames N", check::frames, &R::run_frames, "run N frames with the pointer as it is"},
      {"wait", "wait SECONDS", check::wait, &R::run_wait, "run round(SECONDS x 60) frames"},
      {"down", "down [X Y]", check::optional_point, &R::pointer_down,
       "the pointer goes down before the next frame; without a point it lands on no control"},
      {"up", "up", check::no_words, &R::pointer_up, "the pointer goes up before the next frame"},
      {"tap", "tap [X Y]", check::optional_point, &R::tap, "`down`, one frame, `up`, one frame"},
      {"click", "click PATH", check::one_word, &R::click,
       "scrolls the scroll list holding PATH (swipes, through the list's own drag and snapping) until the object "
       "is in view, then taps its centre; fails if it is not shown, or, naming what is on top (a touch blocker, a "
       "pop-up, an overlay), if the tap would not reach it"},
      {"drag", "drag X1 Y1 X2 Y2 [FRAMES]", check::drag, &R::drag,
       "a swipe: down at the first point, moved to the second over FRAMES frames (default 10, at most 600), up"},
      {"call", "call Class.Method", check::call, &R::call, "run that handler of the live controller between frames"},
      {"back", "back", check::no_words, &R::back, "the back key is released in the next frame, and that frame runs"},
      {"set", "set KEY int|float|text VALUE", check::set, &R::set_pref,
       "write a saved key (a text is everything after the kind, spaces and `#` included)", true},
      {"delete", "delete KEY", check::one_word, &R::delete_pref, "delete a saved key"},
      {"expect", "expect KEY OP VALUE", check::expect, &R::expect_pref,
       "a saved key: OP is `==` `!=` `<` `<=` `>` `>=` or `~=` (numbers within 1e-4)"},
      {"expect-shown", "expect-shown PATH", check::one_word, &R::expect_shown, "the object is shown"},
      {"expect-hidden", "expect-hidden PATH", check::one_word, &R::expect_shown,
       "the object is hidden, or there is none"},
      {"expect-text", "expect-text PATH TEXT", check::path_and_text, &R::expect_text,
       "the object's label shows exactly TEXT (everything after PATH, `#` included)", true},
      {"expect-fill", "expect-fill PATH OP NUMBER", check::path_op_number, &R::expect_fill, "an image's fill amount"},
      {"expect-picture", "expect-picture PATH PICTURE", check::two_words, &R::expect_picture,
       "the name of the picture an image shows"},
      {"expect-sound", "expect-sound NAME|none", check::one_word, &R::expect_sound,
       "the last effect the sound player started since the previous `expect-sound` (or the start of the run, or a "
       "`restart`) was the operation NAME (`Onbuttonclick`, `OnGetItem`, `OnNoInternet`, `OnClear`, `OnGetCoin`), "
       "checked by its clip; `none`: no effect started since then"},
      {"expect-volume", "expect-volume sound|music OP VALUE", check::output_op_number, &R::expect_audio_output,
       "the effects player's or the music's volume now"},
      {"expect-play-time", "expect-play-time sound|music OP SECONDS", check::output_op_number,
       &R::expect_audio_output,
       "how long the output has played since its clip last started from the beginning (a looping track counts on "
       "through its loops): music that goes on where it was has not started again"},
      {"expect-position", "expect-position PATH X Y [Z]", check::position, &R::expect_transform,
       "an object's local position, each within 1e-3 (without Z: any Z)"},
      {"expect-scale", "expect-scale PATH X Y Z", check::scale, &R::expect_transform,
       "an object's local scale, each within 1e-3"},
      {"expect-count", "expect-count PATH N", check::count, &R::expect_count,
       "how many objects, shown or not, answer to the path (`Class.member`: 1 when the field holds one): for copies "
       "that must exist at most once"},
      {"expect-speed", "expect-speed PATH OP NUMBER", check::path_op_number, &R::expect_speed,
       "the speed of the object's animation player"},
      {"offline", "offline on|off", check::offline, &R::set_offline, "internet reachability"},
      {"clock", "clock +SECONDS or clock -SECONDS", check::clock, &R::move_clock,
       "move the wall clock forward or back; a moved clock stays moved across `restart`, as a machine's clock does"},
      {"ads", "ads fill|nofill|fail|close", check::ads, &R::set_ads, "what the simulated advertising network does next"},
      {"restart", "restart", check::no_words, &R::restart,
       "quit as a player would and launch again on the same data folder"},
      {"screenshot", "screenshot FILE", check::file, &R::screenshot,
       "draw the current frame to a PNG (the key focus frame included)", true},
      {"key", "key NAME [down|up]", check_control_command, &R::press_control,
       "a key: `Space`, `Enter`, `Escape`, `Tab`, `ShiftTab`, `Up`, `Down`, `Left`, `Right`; alone, down, one "
       "frame, up, one frame (as `tap`); `down` or `up` alone runs no frame (as `down`, `up`)"},
      {"button", "button NAME [down|up]", check_control_command, &R::press_control,
       "a gamepad button: `A`, `B`, `DPadUp`, `DPadDown`, `DPadLeft`, `DPadRight`, the same way"},
      {"expect-focus", "expect-focus PATH", check_focus_command, &R::expect_focus,
       "the key focus is on that button (`expect-focus \"\"`: on none)"},
  };
  // The array turns into a span of its own length, so a new row needs no count changed elsewhere.
  return kCommands;
}

// Compares the whole name, case included, from the first row down: `Tap` finds nothing, and a
// second row with a name already taken would never be reached. `repeat` has no row either, so it
// gives null.
const ScriptCommandKind* script_command_named(std::string_view name) {
  // The loop variable has to be a reference: the address of a copy would dangle after the return.
  for (const ScriptCommandKind& kind : script_commands())
    if (kind.name == name) return &kind;
  // Callers must be ready for null: execute reports an unknown command, and usage_of falls back to
  // the bare name.
  return nullptr;
}

// Looking the form up by name lets one check serve several commands and still show the right
// usage: one_word fails with "usage: click PATH" for `click` and with "usage: delete KEY" for
// `delete`.
std::string usage_of(const ScriptCommand& command) {
  const ScriptCommandKind* kind = script_command_named(command.name);
  // Both arms meet as a string_view, the name being converted to one, and std::string copies the
  // result so that it can be joined and returned. A command without a row gives "usage: " and its
  // own name.
  return "usage: " + std::string(kind != nullptr ? kind->usage : command.name);
}

}  // namespace engine
