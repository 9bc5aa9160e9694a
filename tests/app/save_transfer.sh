#!/usr/bin/env bash
# --export then --import on a fresh data folder gives the same saved game, and
# import files with a fault change nothing and name the fault.
# usage: save_transfer.sh GYMTAP PLAY_SCRIPT
set -u
gymtap="$1"; play="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
printf 'expect Money >= 0\n' > "$work/look.txt"
dump() { "$gymtap" --headless --script "$work/look.txt" --data-dir "$1" --dump-prefs 2>/dev/null; }

"$gymtap" --headless --script "$play" --data-dir "$work/played" > /dev/null || fail "the play script failed"
"$gymtap" --export "$work/save.json" --data-dir "$work/played" || fail "export failed"
"$gymtap" --import "$work/save.json" --data-dir "$work/fresh" || fail "import failed"
[ "$(dump "$work/played")" = "$(dump "$work/fresh")" ] || fail "the imported save dumps differently"
[ "$(dump "$work/fresh")" != "{}" ] || fail "nothing was imported"

# Damaged files: each is refused with its fault named, and the save is untouched.
before="$(sha1sum < "$work/fresh/prefs.db")"
backups="$(ls "$work/fresh")"
head -c 300 "$work/save.json" > "$work/cut.json"
sed 's/"kind": "int", "value": 2}/"kind": "int", "value": "two"}/' "$work/save.json" > "$work/kind.json"
sed '0,/"key": "CycleLevel"/s//"key": "CycleNo"/' "$work/save.json" > "$work/twice.json"
sed 's/"value": 0.0012}/"value": 1e999}/' "$work/save.json" > "$work/huge.json"
for case in "cut.json:not JSON" "kind.json:an int needs a whole number, not string" \
            "twice.json:the key appears twice" "huge.json:number overflow" "missing.json:cannot read"; do
  file="${case%%:*}"; fault="${case#*:}"
  output="$("$gymtap" --import "$work/$file" --data-dir "$work/fresh" 2>&1)"
  code=$?
  [ "$code" -eq 1 ] || fail "$file: exit code $code, expected 1 ($output)"
  grep -qF -- "$fault" <<<"$output" || fail "$file: the message does not name the fault '$fault': $output"
  grep -qF -- "$work/$file" <<<"$output" || fail "$file: the message does not name the file: $output"
  [ "$(sha1sum < "$work/fresh/prefs.db")" = "$before" ] || fail "$file: the save changed"
  [ "$(ls "$work/fresh")" = "$backups" ] || fail "$file: files in the data folder changed"
done
cmp -s "$work/cut.json" "$work/save.json" && fail "the damaged file is not damaged"
echo "export and import agree; damaged imports are refused and change nothing"
