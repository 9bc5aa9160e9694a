#!/usr/bin/env bash
# Start-up time (process start to first drawn frame, then quit) and peak
# memory of the window front end, five runs under Xvfb.
# usage: bench/startup/measure.sh [BUILD_DIR]   (needs xvfb and GNU time)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 800x1000x24" bash -c '
  for i in 1 2 3 4 5; do
    /usr/bin/time -f "%e s elapsed, %M KB peak" "$0/app/gymtap" --quit-after-first-frame --data-dir "$1" 2>&1 | tail -1
  done' "$build" "$data"
