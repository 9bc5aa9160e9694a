#!/usr/bin/env bash
# CPU used by the window at 360x640, 540x960, 720x1280 and 1440x2560 on the
# home screen, a still status screen on a fresh save and a held biking
# station, read from outside the process, under a bare X server.
# usage: bench/window/measure_cpu.sh [BUILD_DIR...] [SECONDS] [--gpu] [--sizes WxH,...] [--screens a,b]
#   (needs xvfb; default build/, 30 s a run) --gpu: the accelerated path
#   (OpenGL; Mesa's llvmpipe without a GPU). Several build folders: each row
#   runs them in turn, under the same load.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
args=("$@")
if [ ${#args[@]} -eq 0 ] || [ ! -d "${args[0]}" ]; then args=("$root/build" "${args[@]}"); fi
xvfb-run -a -s "-screen 0 1500x2600x24" python3 "$root/bench/window/measure_cpu.py" "${args[@]}"
