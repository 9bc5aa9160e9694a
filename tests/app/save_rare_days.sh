#!/usr/bin/env bash
# The command line on the rare days: an import file that is a FIFO, an
# export aimed at the data folder, an export of a folder that holds no game,
# and an export while a game runs. Each case prints its name and fails the
# run when it does not hold.
# usage: save_rare_days.sh GYMTAP PLAY_SCRIPT
set -u
gymtap="$1"; play="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $case: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $case"; }

"$gymtap" --headless --script "$play" --data-dir "$work/data" > /dev/null 2>&1 || { echo "FAIL: the play script failed"; exit 1; }
save_sum() { sha1sum < "$work/data/prefs.db"; }
listing() { ls -A "$work/data"; }
before="$(save_sum)"; files="$(listing)"

case="an import file that is a FIFO is refused at once, not waited on"
mkfifo "$work/pipe"
output="$(timeout 20 "$gymtap" --import "$work/pipe" --data-dir "$work/data" 2>&1)"; code=$?
if [ "$code" -eq 124 ]; then fail "still waiting after 20 s"
elif [ "$code" -ne 1 ]; then fail "exit code $code ($output)"
elif ! grep -qF "not a regular file" <<<"$output"; then fail "no clear error: $output"
elif [ "$(save_sum)" != "$before" ]; then fail "the save changed"
else pass; fi

for target in prefs.db gymtap.lock prefs.db.backup-1 new.json; do
  case="an export onto $target in the data folder is refused"
  output="$("$gymtap" --export "$work/data/$target" --data-dir "$work/data" 2>&1)"; code=$?
  if [ "$code" -ne 1 ]; then fail "exit code $code ($output)"
  elif ! grep -qF "will not export into the data folder" <<<"$output"; then fail "no clear error: $output"
  elif [ "$(save_sum)" != "$before" ] || [ "$(listing)" != "$files" ]; then fail "the data folder changed"
  else pass; fi
done

case="an export of a folder that holds no game creates nothing"
output="$("$gymtap" --export "$work/out.json" --data-dir "$work/nothing/here" 2>&1)"; code=$?
if [ "$code" -ne 1 ]; then fail "exit code $code ($output)"
elif [ -e "$work/nothing" ]; then fail "it made $(find "$work/nothing")"
elif [ -e "$work/out.json" ]; then fail "it wrote an export"
else pass; fi

case="an export of an empty folder leaves it empty"
mkdir "$work/empty"
"$gymtap" --export "$work/out.json" --data-dir "$work/empty" > /dev/null 2>&1
if [ -n "$(ls -A "$work/empty")" ]; then fail "it made $(ls -A "$work/empty")"; else pass; fi

case="an export while a game holds the folder reads the save and changes nothing"
output="$(flock "$work/data/gymtap.lock" "$gymtap" --export "$work/live.json" --data-dir "$work/data" 2>&1)"; code=$?
if [ "$code" -ne 0 ]; then fail "exit code $code ($output)"
elif ! grep -qF '"format": "gymtap-save"' "$work/live.json"; then fail "no export written"
elif [ "$(save_sum)" != "$before" ] || [ "$(listing)" != "$files" ]; then fail "the data folder changed: $(listing)"
else pass; fi

[ "$failures" -eq 0 ] || exit 1
