#!/bin/sh
# Draws every screen (docs/screens/all/screens.txt, the largest money on the
# lightest backdrop) in software and through the GPU path, then compares.
#   gpu_matches_software.sh GYMTAP COMPARE_PICTURES ROOT OUT
# Tolerance, in levels of 0..255: a mean difference of at most 6 over each
# picture, and at most 60 in any 8 x 8 block at its best place within a
# pixel. Measured: means 0.0 to 4.0, blocks up to 41 (the GPU filters a
# little sharper and places edges a pixel apart); a button left out or
# drawn in another colour gives blocks over 100.
set -eu
GYMTAP=$1 COMPARE=$2 ROOT=$3 OUT=$4
rm -rf "$OUT" && mkdir -p "$OUT/software" "$OUT/gpu"
for path in software gpu; do
  data=$(mktemp -d)
  script="$OUT/$path/screens.txt"
  { echo "set Money float 123456789"; echo "set currentItem int 2"
    echo "set bGround2isOpenedAlready text isOpenedAlready"; echo "restart"
    sed "s|OUT/|$OUT/$path/|" "$ROOT/docs/screens/all/screens.txt"; } > "$script"
  (cd "$ROOT" && "$GYMTAP" --headless --script "$script" --data-dir "$data" --seed 7 --renderer "$path") ||
    { rm -rf "$data"; echo "drawing the screens through the $path path failed" >&2; exit 1; }
  rm -rf "$data"
done
"$COMPARE" "$OUT/software" "$OUT/gpu" 6 60
