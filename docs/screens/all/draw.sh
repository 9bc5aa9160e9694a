#!/bin/sh
# Draws every screen of both scenes at three amounts of money on the lightest
# and the darkest backdrop, into BUILD/screens/<money>-<backdrop>/, and one
# contact sheet per variant; the lightest backdrop at the largest amount
# becomes docs/screens/contact-sheet.png (the README shows it).
#   sh docs/screens/all/draw.sh [BUILD]      (from anywhere; BUILD defaults to build)
set -eu
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
cd "$ROOT"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
g++ -std=c++20 -O2 tools/art/contact_sheet.cpp -o "$BUILD/contact_sheet" \
    $(pkg-config --cflags --libs SDL2_image SDL2_ttf sdl2)
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
FONT_ARG=""
[ -f "$FONT" ] && FONT_ARG="--font $FONT"

LIGHT=2 DARK=0   # backdrop indices: the sunny beach and the night gym
for money in 0 99999 123456789; do
    for backdrop in light dark; do
        if [ "$backdrop" = light ]; then index=$LIGHT; else index=$DARK; fi
        out="$BUILD/screens/$money-$backdrop"
        rm -rf "$out" && mkdir -p "$out"
        data=$(mktemp -d)
        script="$out/screens.txt"
        # The home screen applies the backdrop as it starts: set it, then launch again.
        { echo "set Money float $money"; echo "set currentItem int $index"
          echo "set bGround${index}isOpenedAlready text isOpenedAlready"; echo "restart"
          sed "s|OUT/|$out/|" docs/screens/all/screens.txt; } > "$script"
        "$BUILD/app/gymtap" --headless --script "$script" --data-dir "$data" --seed 7 > "$out/run.log" 2>&1 ||
            { echo "screens failed: see $out/run.log" >&2; exit 1; }
        rm -rf "$data"
        # shellcheck disable=SC2086
        "$BUILD/contact_sheet" sheet "$out/contact-sheet.png" 220 8 $FONT_ARG "$out"/*.png
    done
done
cp "$BUILD/screens/123456789-light/contact-sheet.png" docs/screens/contact-sheet.png
echo "drew $(ls "$BUILD"/screens/*/*.png | wc -l) pictures into $BUILD/screens"
