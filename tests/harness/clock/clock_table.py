#!/usr/bin/env python3
"""The daily reward against a wall clock that moves.

For each case of a table (the clock moved back and forward by an hour, a day
and a year; the reward due, waiting, mid-video, mid-payout, and the clock
wrong at the first launch and put right after), this writes a script, plays
it headless as a player would (click the pop-up's watch button, wait), and
checks two things:

- never stuck: after the move, the free reward pop-up opens within one
  interval of clock time (when the move makes it due sooner, that sooner);
- never paid twice: one period's reward pays exactly $100, whatever the clock
  did meanwhile, and once paid the pop-up stays away for a whole interval,
  unless the clock moved on past it.

Usage: clock_table.py GYMTAP [--long] [--keep DIR]
The short form takes two moves; --long (or GYMTAP_HARNESS_LONG=1) all six.
Exit code 0 when every case held.
"""
import os
import subprocess
import sys
import tempfile

INTERVAL = 2 * 3600  # the home scene's rewardIntervalHours
SLACK = 10           # seconds either side of a bound: the real clock runs on while a script plays
POPUP = "HomeCanvas/FreeRewardPopUp"
WATCH = POPUP + "/Window/Offers/WatchBtn"

MOVES = [("back an hour", -3600), ("on an hour", 3600), ("back a day", -86400), ("on a day", 86400),
         ("back a year", -365 * 86400), ("on a year", 365 * 86400)]
SHORT_MOVES = ("back a day", "on a year")


def clock(seconds):
    return "clock %+d\nframes 1\n" % seconds


def delay_after(remaining, move):
    """Seconds until the pop-up opens: due when the stored time passes; a stored
    time more than one interval ahead (the clock went back) waits one interval."""
    return max(0, min(remaining - move, INTERVAL))


def comes_within(delay):
    """Hidden until just before `delay`, shown just after it."""
    lines = []
    if delay > SLACK:
        lines.append(clock(delay - SLACK) + "expect-hidden %s\n" % POPUP)
        lines.append(clock(2 * SLACK))
    elif delay > 0:
        lines.append(clock(delay + SLACK))
    lines.append("expect-shown %s\n" % POPUP)
    return "".join(lines)


def click_watch():
    # The pop-up's offers take a moment to open before they take a tap.
    return "wait 1\nclick %s\n" % WATCH


def watch_and_check_pay():
    # The video runs 5 s, then $100 comes a dollar a frame; the pop-up closes 1 s after.
    return click_watch() + "frames 420\nexpect Money == 100\nwait 2\n"


def after_collect(delay):
    """Once paid: nothing more until the next period, then the pop-up again, unpaid."""
    if delay == 0:
        return "expect-shown %s\nexpect Money == 100\n" % POPUP
    return "expect-hidden %s\n" % POPUP + comes_within(delay) + "expect Money == 100\n"


def first_launch():
    # No frame has run: the first one starts the timer, one interval from now.
    return "set Money float 0\nframes 1\nexpect Rewardabcd == abcdg\nexpect-hidden %s\n" % POPUP


def case_waiting(move):
    return (first_launch() + clock(INTERVAL // 2) + "expect-hidden %s\n" % POPUP + clock(move) +
            comes_within(delay_after(INTERVAL // 2, move)) + watch_and_check_pay() +
            "expect-hidden %s\n" % POPUP + after_collect(INTERVAL))


def case_due(move):
    # The pop-up is open when the clock moves; it stays open and pays once.
    return (first_launch() + clock(INTERVAL + 1) + "expect-shown %s\n" % POPUP + clock(move) +
            "expect-shown %s\n" % POPUP + watch_and_check_pay() + "expect-hidden %s\n" % POPUP +
            after_collect(INTERVAL))


def case_mid_video(move):
    # The reward arrives after the move: the next period counts from then.
    return (first_launch() + clock(INTERVAL + 1) + click_watch() + "frames 100\n" + clock(move) +
            "frames 320\nexpect Money == 100\nwait 2\nexpect-hidden %s\n" % POPUP + after_collect(INTERVAL))


def case_mid_payout(move):
    # The reward arrived before the move: the next period counted from then, and the move shifts it.
    return (first_launch() + clock(INTERVAL + 1) + click_watch() + "frames 350\nexpect Money > 10\nexpect Money < 90\n" +
            clock(move) + "frames 100\nexpect Money == 100\nwait 2\n" + after_collect(delay_after(INTERVAL, move)))


def case_before_first_launch(move):
    # The machine's clock was wrong at the first launch and is put right after it.
    return ("set Money float 0\n" + "clock %+d\n" % move + "frames 1\nexpect-hidden %s\n" % POPUP + clock(-move) +
            comes_within(delay_after(INTERVAL + move, 0)) + watch_and_check_pay() +
            "expect-hidden %s\n" % POPUP + after_collect(INTERVAL))


STATES = [("due", case_due), ("waiting", case_waiting), ("mid-video", case_mid_video),
          ("mid-payout", case_mid_payout), ("wrong at the first launch", case_before_first_launch)]


def main(argv):
    args = argv[1:]
    if not args or args[0].startswith("--"):
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    gymtap = args[0]
    long_form = "--long" in args or os.environ.get("GYMTAP_HARNESS_LONG") == "1"
    keep = args[args.index("--keep") + 1] if "--keep" in args else None
    moves = [m for m in MOVES if long_form or m[0] in SHORT_MOVES]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    failed = 0
    cases = 0
    with tempfile.TemporaryDirectory(prefix="gymtap-clock-") as scratch:
        folder = keep or scratch
        os.makedirs(folder, exist_ok=True)
        for state, make in STATES:
            for move_name, move in moves:
                cases += 1
                name = "%s, clock %s" % (state, move_name)
                stem = "%s-%s" % (state.replace(" ", "-"), move_name.replace(" ", "-"))
                script = os.path.join(folder, stem + ".txt")
                with open(script, "w") as out:
                    out.write("# %s\n" % name + make(move))
                data = os.path.join(folder, stem + "-data")
                try:
                    run = subprocess.run([gymtap, "--headless", "--script", script, "--data-dir", data], env=env,
                                         capture_output=True, text=True, timeout=300)
                    ok, why = run.returncode == 0, (run.stderr.strip().splitlines() or ["exit %d" % run.returncode])[-1]
                except subprocess.TimeoutExpired:
                    ok, why = False, "hung"
                failed += 0 if ok else 1
                print("%-6s %s%s" % ("ok" if ok else "FAILED", name, "" if ok else ": " + why), flush=True)
    print("cases: %d, held: %d, failed: %d" % (cases, cases - failed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
