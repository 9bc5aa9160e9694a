#!/usr/bin/env bash
# A display variable set to nothing: the player gets the game's one line and
# exit code 2, with nothing of the libraries' own before it.
# usage: one_line_no_display.sh GYMTAP DATA_DIR
set -u
output="$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY= WAYLAND_DISPLAY= "$1" --data-dir "$2" 2>&1)"
code=$?
echo "$output"
[ "$code" -eq 2 ] || { echo "exit code $code, expected 2"; exit 1; }
[ "$(wc -l <<<"$output")" -eq 1 ] || { echo "expected exactly one line"; exit 1; }
grep -qE '^gymtap: no display available .*use --headless to run without a window$' <<<"$output" || { echo "not the game's line"; exit 1; }
