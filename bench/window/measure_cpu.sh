#!/usr/bin/env bash
# CPU used by the window at 540 x 960 on SDL's software renderer, under a
# bare X server: three runs of each screen, ten seconds each.
# usage: bench/window/measure_cpu.sh [BUILD_DIR] [SECONDS]   (needs xvfb)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-10}"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
  for screen in still home station; do
    for i in 1 2 3; do "$0/bench/window/window_cpu" "$screen" "$1"; done
  done' "$build" "$seconds"
