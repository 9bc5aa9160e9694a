#!/usr/bin/env python3
"""The window's CPU, read from outside the process, at four window sizes.

Runs bench/window/window_cpu (the real game in a real window on SDL's
software renderer, or the GPU path with --gpu) for each size and screen
under the X server this runs in (start it with xvfb-run, see
measure_cpu.sh), and reads the utime and stime of the game's process and
of the X server from /proc/PID/stat between the game's "measuring" and
"measured" lines. Prints a Markdown table with the load average beside
every figure.

With two or more build folders (another build's binary to compare with)
each row runs them one after the other, so both see the same load.

usage: measure_cpu.py BUILD_DIR [BUILD_DIR...] [SECONDS] [--gpu] [--sizes 540x960,...] [--screens home,status,station]
"""
import os
import subprocess
import sys

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def x_server_pid():
    display = os.environ.get("DISPLAY", "")
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                words = f.read().split(b"\0")
        except OSError:
            continue
        if words and os.path.basename(words[0]) in (b"Xvfb", b"Xorg", b"X") and display.encode() in words:
            return int(entry)
    return None


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def measure(binary, screen, seconds, size, gpu):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if gpu:
        env["SDL_RENDER_DRIVER"] = "opengl"
    game = subprocess.Popen([binary, screen, str(seconds), size], stdout=subprocess.PIPE, text=True, env=env)
    x = x_server_pid()
    start = None
    summary = ""
    for line in game.stdout:
        if line.startswith("measuring"):
            start = (cpu_ticks(game.pid), cpu_ticks(x) if x else 0, load())
        elif line.startswith("measured") and start:
            end = (cpu_ticks(game.pid), cpu_ticks(x) if x else 0, load())
        else:
            summary += line
    game.wait()
    if start is None or game.returncode != 0:
        return None
    share = lambda a, b: 100.0 * (b - a) / TICKS / seconds
    rate = summary.split("frames drawn a second")[0].rsplit(",", 1)[-1].strip() if "drawn a second" in summary else "?"
    return share(start[0], end[0]), share(start[1], end[1]), rate, f"{start[2]}-{end[2]}"


def main():
    args = sys.argv[1:]
    gpu = "--gpu" in args
    sizes = ["360x640", "540x960", "720x1280", "1440x2560"]
    screens = ["home", "status", "station"]
    if "--sizes" in args:
        sizes = args[args.index("--sizes") + 1].split(",")
    if "--screens" in args:
        screens = args[args.index("--screens") + 1].split(",")
    positional = [a for i, a in enumerate(args) if not a.startswith("--") and (i == 0 or args[i - 1] not in ("--sizes", "--screens"))]
    builds = [a for a in positional if os.path.isdir(a)]
    numbers = [a for a in positional if not os.path.isdir(a)]
    seconds = float(numbers[0]) if numbers else 30
    names = ["/".join(os.path.normpath(b).split("/")[-2:]) for b in builds]
    head = " | ".join(f"{n}: game, % of a core | X server | frames drawn a second" for n in names)
    print(f"| window | screen | {head} | load average |")
    print("|---|---|" + "---|---|---|" * len(builds) + "---|")
    for size in sizes:
        for screen in screens:
            cells, loads = [], []
            for build in builds:
                got = measure(os.path.join(build, "bench/window/window_cpu"), screen, seconds, size, gpu)
                if got is None:
                    cells.append("failed | | ")
                    continue
                game, server, rate, load_range = got
                cells.append(f"{game:.1f} % | {server:.1f} % | {rate}")
                loads.append(load_range)
            print(f"| {size} | {screen} | {' | '.join(cells)} | {', '.join(loads)} |", flush=True)


if __name__ == "__main__":
    main()
