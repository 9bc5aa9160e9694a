#!/bin/sh
# Runs the three generators into an empty folder and compares what they write
# with the committed files byte for byte, in both directions (a file the
# generators no longer make counts too).
#   sh tests/generators/reproduce.sh ROOT
set -eu
root=$1
if ! command -v python3 >/dev/null; then
  echo "python3 is not installed: skipped"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The content generator reads the art generator's output, so the order matters.
python3 "$root/tools/art/generate.py" --out "$out" >/dev/null
python3 "$root/tools/sound/generate.py" --out "$out" >/dev/null
python3 "$root/tools/content/build.py" --out "$out" >/dev/null

# Every place a generator writes.
places="assets/pictures assets/sounds assets/scenes assets/templates assets/animations docs/art/RIGS.md
        tools/content/rigs.json game/state/scene_paths.h"
status=0
for place in $places; do
  if ! report=$(diff -rq "$root/$place" "$out/$place" 2>&1); then
    echo "$report" | sed -e "s|$out/|generated: |g" -e "s|$root/|committed: |g"
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "the committed files are not what the generators make: edit the generators, then run"
  echo "  python3 tools/art/generate.py && python3 tools/sound/generate.py && python3 tools/content/build.py"
  exit 1
fi
echo "the generators reproduce every committed file"
