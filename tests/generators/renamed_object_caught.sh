#!/bin/sh
# The content generator on a copy of its tables with an object renamed that the
# game's code finds by path: it must stop, naming the path, and write nothing.
#   sh tests/generators/renamed_object_caught.sh ROOT
set -eu
root=$1
if ! command -v python3 >/dev/null; then
  echo "python3 is not installed: skipped"
  exit 77
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/tools" "$copy/"
python3 "$copy/tools/art/generate.py" --out "$copy" >/dev/null
sed -i 's/obj("EmojiParent"/obj("EmojiHolder"/' "$copy/tools/content/gym.py"
if report=$(python3 "$copy/tools/content/build.py" --out "$copy" 2>&1); then
  echo "the generator wrote content in which the game's code finds no PullDownCanvas/SafeArea/EmojiParent:"
  echo "$report"
  exit 1
fi
echo "$report"
if ! echo "$report" | grep -q "kPullDownEmojiParent: no object of the Gym scene at PullDownCanvas/SafeArea/EmojiParent"; then
  echo "the report does not name the path"
  exit 1
fi
if [ -e "$copy/assets/scenes/gym.json" ] || [ -e "$copy/game/state/scene_paths.h" ]; then
  echo "the generator wrote files before it stopped"
  exit 1
fi
