#!/usr/bin/env bash
# Instructions a gym frame takes, and the reference loop's, counted by
# callgrind (a busy machine changes times, not instruction counts).
#   bench/game/frame_instructions.sh BUILD_DIR [FRAMES]
set -euo pipefail
build="${1:?usage: frame_instructions.sh BUILD_DIR [FRAMES]}"
frames="${2:-2000}"
tool="$build/bench/game/frame_instructions"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for scenario in reference levelling levelling-saving finished; do
  valgrind --tool=callgrind --callgrind-out-file="$out/$scenario" --toggle-collect='bench::measured_frames*' \
    "$tool" "$scenario" "$frames" >/dev/null 2>"$out/$scenario.log"
  collected="$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/$scenario.log")"
  echo "$scenario: $((collected / frames)) instructions a frame ($collected over $frames frames)"
done
