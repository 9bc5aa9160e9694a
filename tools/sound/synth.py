"""A small synthesiser in plain Python: wavetable oscillators, envelopes, noise,
one-pole filters, a mixing buffer that can wrap around for seamless loops, and
16-bit PCM WAV output."""
import array
import math
import wave

TABLE_SIZE = 2048


def _table(harmonics):
    """One cycle of a band-limited wave from (harmonic, amplitude) pairs."""
    t = [0.0] * TABLE_SIZE
    for n, amp in harmonics:
        for i in range(TABLE_SIZE):
            t[i] += amp * math.sin(2 * math.pi * n * i / TABLE_SIZE)
    peak = max(abs(v) for v in t)
    return [v / peak for v in t]


# Few harmonics on purpose: the music plays at 22050 Hz, and fewer harmonics keep
# every note below the Nyquist limit (no aliasing hiss).
SINE = _table([(1, 1.0)])
SAW = _table([(n, 1.0 / n) for n in range(1, 9)])
SQUARE = _table([(n, 1.0 / n) for n in range(1, 12, 2)])
SQUARE_MELLOW = _table([(n, 1.0 / n) for n in range(1, 8, 2)])   # for high notes at 22050 Hz
TRIANGLE = _table([(n, (-1) ** ((n - 1) // 2) / (n * n)) for n in range(1, 10, 2)])
SOFT = _table([(1, 1.0), (2, 0.35), (3, 0.15)])


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12.0)


class Noise:
    """White noise from a fixed linear congruential sequence: the same every run."""

    def __init__(self, seed=1):
        self.state = seed

    def sample(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def osc(table, hz, n, rate, vibrato=0.0, vib_hz=5.5, glide_to=None):
    """n samples of a wavetable oscillator; optional vibrato depth (in semitones)
    and a glide to another frequency over the note."""
    out = [0.0] * n
    phase = 0.0
    size = TABLE_SIZE
    for i in range(n):
        f = hz
        if glide_to is not None:
            f = hz * (glide_to / hz) ** (i / n)
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * vib_hz * i / rate) / 12.0)
        phase += f * size / rate
        idx = int(phase) % size
        out[i] = table[idx]
    return out


def envelope(n, rate, attack=0.005, decay=0.1, sustain=0.7, release=0.05):
    """ADSR over n samples; the release takes the note's last `release` seconds."""
    a, d, r = int(attack * rate), int(decay * rate), int(release * rate)
    env = [0.0] * n
    for i in range(n):
        if i < a:
            v = i / max(1, a)
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        else:
            v = sustain
        left = n - i
        if left < r:
            v *= left / max(1, r)
        env[i] = v
    return env


def decay_env(n, rate, seconds, attack=0.002):
    a = int(attack * rate)
    k = math.exp(-1.0 / (seconds * rate))
    env, v = [0.0] * n, 1.0
    for i in range(n):
        env[i] = (i / a if i < a else 1.0) * v
        v *= k
    # a short fade so the very end of the buffer is silent: no click when it stops
    tail = min(n, int(0.004 * rate))
    for i in range(tail):
        env[n - 1 - i] *= i / tail
    return env


def times(a, b, gain=1.0):
    return [x * y * gain for x, y in zip(a, b)]


def lowpass(samples, rate, cutoff):
    """One-pole low-pass."""
    k = 1.0 - math.exp(-2 * math.pi * cutoff / rate)
    out, y = [0.0] * len(samples), 0.0
    for i, x in enumerate(samples):
        y += k * (x - y)
        out[i] = y
    return out


def highpass(samples, rate, cutoff):
    low = lowpass(samples, rate, cutoff)
    return [x - y for x, y in zip(samples, low)]


class Buffer:
    """A mono mixing buffer. With `loop`, sound running past the end wraps to the
    start, so the last bar's tails fall into the first bar and the file loops
    without a seam."""

    def __init__(self, seconds, rate, loop=False):
        self.rate = rate
        self.loop = loop
        self.data = [0.0] * int(round(seconds * rate))

    def add(self, at_seconds, samples, gain=1.0):
        start = int(round(at_seconds * self.rate))
        n = len(self.data)
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.data[j] += v * gain

    def normalised(self, peak=0.89):
        top = max(1e-9, max(abs(v) for v in self.data))
        return [v * peak / top for v in self.data]


def write_wav(path, samples, rate):
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if pcm.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    if array.array("h", [1]).tobytes()[0] != 1:
        pcm.byteswap()  # WAV is little-endian
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())
