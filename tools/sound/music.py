"""The looping music track: 16 bars of upbeat gym pop at 128 beats a minute (30 s).

Rendered into a wrapping buffer, so the tails of the last bar sound over the
start of the first and the file loops with no seam.
"""
import math

from synth import (Buffer, Noise, SINE, SAW, SQUARE, SQUARE_MELLOW, TRIANGLE, SOFT, osc,
                   envelope, decay_env, times, lowpass, highpass, note_hz)

RATE = 22050
BPM = 128
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 16

# One chord a bar: I - V - vi - IV in C, four times round.
CHORDS = [("C", ["C4", "E4", "G4"], "C2"), ("G", ["B3", "D4", "G4"], "G1"),
          ("Am", ["C4", "E4", "A4"], "A1"), ("F", ["C4", "F4", "A4"], "F1")]

# (beat in bar, length in beats, note) for each bar of the four-bar tune
TUNE_A = [
    [(0, .5, "E5"), (.5, .5, "G5"), (1, 1, "C6"), (2, .5, "G5"), (2.5, .5, "E5"), (3, 1, "G5")],
    [(0, .5, "D5"), (.5, .5, "G5"), (1, 1, "B5"), (2, .5, "A5"), (2.5, .5, "G5"), (3, 1, "D5")],
    [(0, .5, "E5"), (.5, .5, "A5"), (1, 1, "C6"), (2, .5, "B5"), (2.5, .5, "A5"), (3, 1, "E5")],
    [(0, .5, "F5"), (.5, .5, "A5"), (1, .5, "C6"), (1.5, .5, "D6"), (2, 1, "C6"), (3, 1, "A5")],
]
TUNE_B = TUNE_A[:3] + [[(0, .5, "F5"), (.5, .5, "A5"), (1, .5, "C6"), (1.5, .5, "A5"),
                        (2, 2, "G5")]]


def kick():
    n = int(0.3 * RATE)
    body = times(osc(SINE, 150, n, RATE, glide_to=42), decay_env(n, RATE, 0.11))
    click = times(osc(SINE, 1200, 200, RATE), decay_env(200, RATE, 0.002), 0.4)
    return [b + (click[i] if i < len(click) else 0.0) for i, b in enumerate(body)]


def snare(seed=5):
    noise = Noise(seed)
    n = int(0.22 * RATE)
    hiss = highpass([noise.sample() for _ in range(n)], RATE, 1500)
    tone = osc(TRIANGLE, 190, n, RATE, glide_to=160)
    return [(h * 0.8 + t * 0.5) * e for h, t, e in zip(hiss, tone, decay_env(n, RATE, 0.07))]


def hat(seconds, seed):
    noise = Noise(seed)
    n = int((seconds * 4 + 0.01) * RATE)
    hiss = highpass(highpass([noise.sample() for _ in range(n)], RATE, 6000), RATE, 6000)
    return times(hiss, decay_env(n, RATE, seconds))


def bass_note(name, beats=0.5):
    n = int(beats * BEAT * RATE)
    body = lowpass(osc(SQUARE, note_hz(name), n, RATE), RATE, 700)
    return times(body, envelope(n, RATE, 0.004, 0.08, 0.6, 0.03))


def pad(notes):
    """One bar of a soft chord that ducks under every kick (the dance 'pump')."""
    n = int(BAR * RATE)
    mix = [0.0] * n
    for name in notes:
        hz = note_hz(name)
        for detune in (0.997, 1.003):
            for i, v in enumerate(osc(SAW, hz * detune, n, RATE)):
                mix[i] += v
    body = lowpass(mix, RATE, 1600)
    env = envelope(n, RATE, 0.12, 0.2, 0.8, 0.12)
    beat_n = BEAT * RATE
    duck = [1.0 - 0.55 * math.exp(-(i % beat_n) / (0.09 * RATE)) for i in range(n)]
    return [b * e * d for b, e, d in zip(body, env, duck)]


def lead_note(name, beats):
    n = int(beats * BEAT * RATE * 0.95)
    body = lowpass(osc(SQUARE_MELLOW, note_hz(name), n, RATE, vibrato=0.1), RATE, 2800)
    soft = osc(SOFT, note_hz(name) * 2, n, RATE)
    return times([b + 0.25 * s for b, s in zip(body, soft)],
                 envelope(n, RATE, 0.008, 0.1, 0.65, 0.06))


def pluck(name):
    n = int(0.2 * RATE)
    return times(osc(TRIANGLE, note_hz(name), n, RATE), decay_env(n, RATE, 0.07))


def up_octave(name):
    return name[:-1] + str(int(name[-1]) + 1)


def render():
    buf = Buffer(BARS * BAR, RATE, loop=True)
    k, s, ch, oh = kick(), snare(), hat(0.025, 9), hat(0.11, 13)
    cache = {}

    def cached(key, make):
        if key not in cache:
            cache[key] = make()
        return cache[key]

    for bar in range(BARS):
        t0 = bar * BAR
        name, notes, root = CHORDS[bar % 4]
        for beat in range(4):
            buf.add(t0 + beat * BEAT, k, 0.9)
            buf.add(t0 + beat * BEAT, ch, 0.12)
            buf.add(t0 + (beat + 0.5) * BEAT, oh, 0.16)
            if beat in (1, 3) and bar >= 4:
                buf.add(t0 + beat * BEAT, s, 0.45)
        buf.add(t0, cached(("pad", name), lambda: pad(notes)), 0.07)
        octave = up_octave(root)
        for step, note in enumerate([root, root, octave, root, root, octave, root, octave]):
            buf.add(t0 + step * 0.5 * BEAT, cached(("bass", note), lambda: bass_note(note)), 0.4)
        if 4 <= bar < 12:
            tune = TUNE_A if bar < 8 else TUNE_B
            for beat, length, note in tune[bar % 4]:
                buf.add(t0 + beat * BEAT, cached(("lead", note, length),
                                                 lambda: lead_note(note, length)), 0.26)
        if bar >= 12:
            arp = [up_octave(x) for x in notes] + [up_octave(up_octave(notes[0]))]
            for step in range(16):
                note = arp[(step if step % 8 < 4 else 7 - step % 8) % 4]
                buf.add(t0 + step * 0.25 * BEAT, cached(("pluck", note), lambda: pluck(note)),
                        0.22)
        if bar == BARS - 1:   # a snare run back into the top
            for step in range(4):
                buf.add(t0 + (3 + step * 0.25) * BEAT, s, 0.2 + 0.08 * step)
    return buf.normalised(0.89)
