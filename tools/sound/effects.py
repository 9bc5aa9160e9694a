"""The five sound effects, at 44100 Hz."""
from synth import (Buffer, Noise, SINE, SQUARE, TRIANGLE, SOFT, osc, envelope, decay_env, times,
                   lowpass, highpass, note_hz)

RATE = 44100


def tone(table, hz, seconds, decay, gain=1.0, glide_to=None, vibrato=0.0):
    n = int(seconds * RATE)
    return times(osc(table, hz, n, RATE, vibrato=vibrato, glide_to=glide_to),
                 decay_env(n, RATE, decay), gain)


def click():
    """A short, dry tap: a bright blip over a tick of noise."""
    buf = Buffer(0.07, RATE)
    noise = Noise(7)
    n = int(0.012 * RATE)
    tick = highpass([noise.sample() for _ in range(n)], RATE, 2500)
    buf.add(0, times(tick, decay_env(n, RATE, 0.003)), 0.5)
    buf.add(0, tone(SINE, 1900, 0.05, 0.012, glide_to=1200), 0.9)
    return buf.normalised(0.8)


def coin():
    """Two quick rising notes, the second ringing."""
    buf = Buffer(0.45, RATE)
    buf.add(0, tone(SQUARE, note_hz("B5"), 0.07, 0.05), 0.5)
    buf.add(0.07, tone(SQUARE, note_hz("E6"), 0.38, 0.14), 0.5)
    buf.add(0.07, tone(SINE, note_hz("E7"), 0.3, 0.08), 0.15)
    return buf.normalised(0.8)


def warning():
    """Two low buzzes falling in pitch: something is not possible."""
    buf = Buffer(0.5, RATE)
    for at, hz in ((0.0, 392.0), (0.2, 311.0)):
        n = int(0.18 * RATE)
        body = lowpass(osc(SQUARE, hz, n, RATE, glide_to=hz * 0.94), RATE, 2200)
        buf.add(at, times(body, envelope(n, RATE, 0.004, 0.05, 0.7, 0.04)), 0.7)
    return buf.normalised(0.8)


def item():
    """A bright rising arpeggio with a sparkle on top: something was bought."""
    buf = Buffer(0.75, RATE)
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        buf.add(i * 0.06, tone(TRIANGLE, note_hz(name), 0.45, 0.16), 0.6)
        buf.add(i * 0.06, tone(SINE, note_hz(name) * 2, 0.3, 0.06), 0.15)
    buf.add(0.24, tone(SOFT, note_hz("C7"), 0.5, 0.25, vibrato=0.15), 0.35)
    return buf.normalised(0.8)


def clear():
    """A little fanfare for a cleared level: arpeggio up, then a held major chord."""
    buf = Buffer(1.35, RATE)
    for i, name in enumerate(("C5", "E5", "G5")):
        buf.add(i * 0.1, tone(SQUARE, note_hz(name), 0.16, 0.09), 0.3)
        buf.add(i * 0.1, tone(TRIANGLE, note_hz(name), 0.16, 0.1), 0.4)
    for name in ("C5", "E5", "G5", "C6"):
        n = int(1.0 * RATE)
        body = lowpass(osc(SQUARE, note_hz(name), n, RATE, vibrato=0.12), RATE, 3500)
        buf.add(0.32, times(body, envelope(n, RATE, 0.01, 0.2, 0.5, 0.45)), 0.22)
    noise = Noise(3)
    n = int(0.6 * RATE)
    shimmer = highpass([noise.sample() for _ in range(n)], RATE, 6000)
    buf.add(0.32, times(shimmer, decay_env(n, RATE, 0.2)), 0.12)
    return buf.normalised(0.85)


EFFECTS = {
    "click": (click, "button click"),
    "coin": (coin, "dollars earned"),
    "warning": (warning, "no stamina, no internet, refused"),
    "item": (item, "item bought or unlocked"),
    "clear": (clear, "level cleared"),
}
