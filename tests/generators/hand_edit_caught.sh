#!/bin/sh
# The reproduction check on a copy of the tree with two hand edits (a scene, the
# generated header of scene paths) and a stray file: it must fail and name all three.
#   sh tests/generators/hand_edit_caught.sh ROOT
set -eu
root=$1
if ! command -v python3 >/dev/null; then
  echo "python3 is not installed: skipped"
  exit 77
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/docs" "$copy/game/state"
cp -r "$root/tools" "$root/assets" "$copy/"
cp -r "$root/docs/art" "$copy/docs/"
cp "$root/game/state/scene_paths.h" "$copy/game/state/"
printf ' ' >> "$copy/assets/scenes/gym.json"
printf '// by hand\n' >> "$copy/game/state/scene_paths.h"
echo '{"templates": []}' > "$copy/assets/templates/stray.json"
if report=$(sh "$root/tests/generators/reproduce.sh" "$copy" 2>&1); then
  echo "the check passed a hand-edited tree:"
  echo "$report"
  exit 1
fi
echo "$report"
for expected in "assets/scenes/gym.json" "stray.json" "game/state/scene_paths.h"; do
  if ! echo "$report" | grep -q "$expected"; then
    echo "the report does not name $expected"
    exit 1
  fi
done
