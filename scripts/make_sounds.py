#!/usr/bin/env python3
"""Synthesizes Chip Merge's sound effects and music loops as 16-bit WAV files.

Everything is made from sines, FM voices, filtered noise and envelopes, with fixed seeds, so every
build writes the very same bytes. Each effect is normalized to its own peak level (all below -1 dBFS)
and starts and ends with a short fade so it never clicks. The music loops (the title's "theme" and the
board's "board") are rendered on a circular buffer: note tails and echoes that run past the end wrap
around to the start, so each loop is seamless.

usage: make_sounds.py OUTPUT_DIR [--list] [--only NAME]

Prints the duration and peak level of every file, and fails when a file breaks the limits.
"""
import argparse
import array
import functools
import math
import os
import random
import sys
import wave

RATE = 44100
TAU = 2.0 * math.pi
TABLE_BITS = 12
TABLE_SIZE = 1 << TABLE_BITS
TABLE_MASK = TABLE_SIZE - 1
MAX_PEAK_DB = -1.0
EFFECT_MIN_S, EFFECT_MAX_S = 0.05, 1.5


def file_stem(name):
    """The file name of a sound name; must stay in step with the engine's AudioClips::FileStem.

    Letters, digits, space, '-', '_', '.' and '/' (a folder) stay; any other byte becomes '%XX'."""
    out = []
    for byte in name.encode("utf-8"):
        ch = chr(byte)
        if ch.isascii() and (ch.isalnum() or ch in " -_./"):
            out.append(ch)
        else:
            out.append("%%%02X" % byte)
    return "".join(out)


# ---------------------------------------------------------------- building blocks

def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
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
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def table(partials):
    """One cycle of a waveform made of (harmonic, amplitude) partials, peak 1."""
    t = [0.0] * TABLE_SIZE
    for h, a in partials:
        for i in range(TABLE_SIZE):
            t[i] += a * math.sin(TAU * h * i / TABLE_SIZE)
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


SINE = table([(1, 1.0)])
SOFT_SQUARE = table([(1, 1.0), (3, 0.30), (5, 0.12), (7, 0.05)])
BRASS = table([(1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.12), (6, 0.06)])
PAD = table([(1, 1.0), (2, 0.28), (3, 0.12), (4, 0.05)])
WARM = table([(1, 1.0), (2, 0.25)])


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def tone(freq, seconds, wave_table=SINE, glide_to=None, vibrato=0.0, vibrato_hz=5.0):
    """A constant-amplitude tone; the pitch glides exponentially to glide_to when given."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    ratio = (glide_to / freq) if glide_to else 1.0
    for i in range(n):
        f = freq * ratio ** (i / n) if glide_to else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_hz * i / RATE)
        out[i] = wave_table[int(phase) & TABLE_MASK]
        phase += f * TABLE_SIZE / RATE
    return out


def fm(freq, seconds, ratio=1.0, index=1.0, index_decay=6.0):
    """Two-operator FM: a bell or an electric piano by ratio; the brightness fades with index_decay."""
    n = int(round(seconds * RATE))
    c_inc = freq * TABLE_SIZE / RATE
    m_inc = freq * ratio * TABLE_SIZE / RATE
    depth = index * TABLE_SIZE / TAU
    k = -index_decay / RATE
    s = SINE
    return [s[int(i * c_inc + depth * math.exp(k * i) * s[int(i * m_inc) & TABLE_MASK]) & TABLE_MASK]
            for i in range(n)]


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(x, cutoff_start, cutoff_end=None):
    """One-pole lowpass whose cutoff moves exponentially from start to end."""
    cutoff_end = cutoff_end or cutoff_start
    n = len(x)
    y = [0.0] * n
    state = 0.0
    for i in range(n):
        fc = cutoff_start * (cutoff_end / cutoff_start) ** (i / max(1, n - 1))
        a = 1.0 - math.exp(-TAU * fc / RATE)
        state += a * (x[i] - state)
        y[i] = state
    return y


def bandpass(x, center_start, center_end, q=2.0):
    """State-variable bandpass with a swept centre."""
    n = len(x)
    y = [0.0] * n
    low = band = 0.0
    damp = 1.0 / q
    for i in range(n):
        fc = center_start * (center_end / center_start) ** (i / max(1, n - 1))
        f = 2.0 * math.sin(math.pi * min(fc, RATE / 6.0) / RATE)
        high = x[i] - low - damp * band
        band += f * high
        low += f * band
        y[i] = band
    return y


@functools.lru_cache(maxsize=None)
def env_adsr(n, attack, decay, sustain, release):
    """Attack/decay/sustain/release over n samples (times in seconds; release ends at the last sample)."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = math.sin(0.5 * math.pi * i / a)
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        left = n - 1 - i
        if left < r:
            v *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out[i] = v
    return out


def env_perc(n, attack, decay):
    """A quick rise and an exponential fall (decay = seconds to fall to 1/e)."""
    a = max(1, int(attack * RATE))
    k = 1.0 / (decay * RATE)
    return [math.sin(0.5 * math.pi * i / a) if i < a else math.exp(-(i - a) * k) for i in range(n)]


def shaped(x, env):
    return [a * b for a, b in zip(x, env)]


def mix_into(buf, x, at_seconds, gain=1.0):
    start = int(round(at_seconds * RATE))
    need = start + len(x)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, v in enumerate(x):
        buf[start + i] += gain * v
    return buf


def fade_edges(x, fade_in=0.003, fade_out=0.02):
    """Raised-cosine fades at both ends, and exact zeros at the very first and last sample."""
    n = len(x)
    fi = min(n // 2, max(1, int(fade_in * RATE)))
    fo = min(n // 2, max(1, int(fade_out * RATE)))
    for i in range(fi):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return x


def normalize(x, peak_db):
    peak = max(abs(v) for v in x) or 1.0
    g = 10.0 ** (peak_db / 20.0) / peak
    return [v * g for v in x]


def pluck(freq, seconds, wave_table=SOFT_SQUARE, decay=0.12, attack=0.003):
    n = int(round(seconds * RATE))
    return shaped(tone(freq, seconds, wave_table), env_perc(n, attack, decay))


def bell(freq, seconds, ratio=3.5, index=2.0, decay=0.25, index_decay=8.0):
    n = int(round(seconds * RATE))
    return shaped(fm(freq, seconds, ratio, index, index_decay), env_perc(n, 0.002, decay))


# ---------------------------------------------------------------- the effects

def fx_uibutton():
    # A soft wooden tick: a short high sine with its octave, falling fast.
    n = int(0.09 * RATE)
    body = [a + 0.35 * b for a, b in zip(tone(1320, 0.09, glide_to=1180), tone(2640, 0.09))]
    return shaped(body, env_perc(n, 0.001, 0.018)), -9.0


def fx_open():
    # A rising bloop: the page slides in.
    n = int(0.2 * RATE)
    x = tone(480, 0.2, WARM, glide_to=920)
    return shaped(x, env_adsr(n, 0.01, 0.08, 0.6, 0.09)), -8.0


def fx_buy():
    # A cash chime: two bright bells, a fifth apart, over a soft sparkle.
    out = []
    mix_into(out, bell(note_hz("E6"), 0.5, ratio=3.0, index=1.5, decay=0.18), 0.0)
    mix_into(out, bell(note_hz("B6"), 0.5, ratio=3.0, index=1.5, decay=0.22), 0.08)
    sparkle = bandpass(noise(0.25, seed=11), 6000, 9000, q=4.0)
    mix_into(out, shaped(sparkle, env_perc(len(sparkle), 0.005, 0.05)), 0.06, 0.5)
    return out, -5.0


def fx_upgrade():
    # A quick major arpeggio up to the octave, the last note ringing.
    out = []
    for k, (name, length) in enumerate([("C5", 0.2), ("E5", 0.2), ("G5", 0.2), ("C6", 0.45)]):
        voice = pluck(note_hz(name), length, SOFT_SQUARE, decay=0.08 if length < 0.3 else 0.16)
        mix_into(out, voice, k * 0.07)
        mix_into(out, bell(note_hz(name) * 2, length, ratio=2.0, index=0.8, decay=0.1), k * 0.07, 0.25)
    return out, -5.0


def fx_coin():
    # The classic two-note coin: a short B5, then a longer E6.
    out = []
    mix_into(out, pluck(note_hz("B5"), 0.07, SOFT_SQUARE, decay=0.05), 0.0)
    mix_into(out, pluck(note_hz("E6"), 0.3, SOFT_SQUARE, decay=0.09), 0.065)
    return lowpass(out, 6000), -7.0


def fx_getitem():
    # A sparkling pick-up: a fast bell run up a major pentatonic.
    out = []
    for k, name in enumerate(["G5", "A5", "C6", "D6", "E6", "G6"]):
        mix_into(out, bell(note_hz(name), 0.35, ratio=3.5, index=1.2, decay=0.09), k * 0.045, 0.8)
    return out, -6.0


def fx_chip_destroy():
    # A crunchy crumble: noise through a closing lowpass over a falling tone.
    n = int(0.38 * RATE)
    crunch = lowpass(noise(0.38, seed=23), 5000, 300)
    grit = [v * (0.6 + 0.4 * math.sin(TAU * 38 * i / RATE)) for i, v in enumerate(crunch)]
    body = tone(300, 0.38, WARM, glide_to=90)
    x = [0.9 * a + 0.5 * b for a, b in zip(grit, body)]
    return shaped(x, env_perc(n, 0.002, 0.09)), -6.0


def fx_slot_drop():
    # A soft plop onto the board: a low pitch drop with a tiny noise tap.
    n = int(0.22 * RATE)
    thud = shaped(tone(210, 0.22, glide_to=85), env_perc(n, 0.002, 0.05))
    tap = lowpass(noise(0.02, seed=31), 3000)
    out = mix_into(thud, shaped(tap, env_perc(len(tap), 0.0005, 0.004)), 0.0, 0.4)
    return out, -5.0


def fx_add_slot_awake():
    # Something wakes up: a shimmering major chord swelling up an octave.
    out = [0.0] * int(0.95 * RATE)
    for k, name in enumerate(["C5", "E5", "G5", "C6"]):
        f = note_hz(name)
        voice = tone(f, 0.95, PAD, glide_to=f * 1.5, vibrato=0.004, vibrato_hz=6.0 + k)
        env = env_adsr(len(voice), 0.25 + 0.05 * k, 0.2, 0.7, 0.4)
        mix_into(out, shaped(voice, env), 0.0, 0.6)
    trem = [v * (0.75 + 0.25 * math.sin(TAU * 9.0 * i / RATE)) for i, v in enumerate(out)]
    glitter = bandpass(noise(0.95, seed=41), 5000, 11000, q=6.0)
    env = env_adsr(len(glitter), 0.4, 0.2, 0.5, 0.35)
    return mix_into(trem, shaped(glitter, env), 0.0, 0.35), -6.0


def fx_slot_nomatch():
    # A gentle "nope": two soft notes stepping down a minor third.
    out = []
    mix_into(out, pluck(note_hz("E4"), 0.12, WARM, decay=0.05), 0.0)
    mix_into(out, pluck(note_hz("C#4"), 0.18, WARM, decay=0.07), 0.1)
    return out, -7.0


def fx_item():
    # A bright pick-up: a fifth up, bell-like.
    out = []
    mix_into(out, bell(note_hz("G5"), 0.18, ratio=2.0, index=1.0, decay=0.06), 0.0)
    mix_into(out, bell(note_hz("D6"), 0.3, ratio=2.0, index=1.0, decay=0.1), 0.07)
    return out, -6.0


def fx_click():
    n = int(0.05 * RATE)
    x = [a * 0.7 + b * 0.3 for a, b in zip(tone(2000, 0.05), lowpass(noise(0.05, seed=51), 8000))]
    return shaped(x, env_perc(n, 0.0005, 0.008)), -10.0


def fx_pop():
    # A bubble: a sine sweeping quickly upwards.
    n = int(0.11 * RATE)
    return shaped(tone(320, 0.11, glide_to=1100), env_adsr(n, 0.004, 0.03, 0.5, 0.06)), -7.0


def fx_merge():
    # Two tones slide together into one, then a major chord rings out.
    out = []
    mix_into(out, shaped(tone(note_hz("G4"), 0.14, WARM, glide_to=note_hz("C5")),
                         env_adsr(int(0.14 * RATE), 0.005, 0.05, 0.8, 0.03)), 0.0, 0.6)
    mix_into(out, shaped(tone(note_hz("E5"), 0.14, WARM, glide_to=note_hz("C5")),
                         env_adsr(int(0.14 * RATE), 0.005, 0.05, 0.8, 0.03)), 0.0, 0.6)
    for name in ["C5", "E5", "G5"]:
        mix_into(out, bell(note_hz(name), 0.45, ratio=1.0, index=1.5, decay=0.14, index_decay=5.0), 0.12, 0.45)
    mix_into(out, bell(note_hz("C6"), 0.4, ratio=3.5, index=1.0, decay=0.1), 0.14, 0.3)
    return out, -5.0


def fx_whoosh():
    # Air moving past: noise through a band sweeping up and back, swelling and fading.
    n = int(0.5 * RATE)
    up = bandpass(noise(0.5, seed=61), 400, 3500, q=1.5)
    env = [math.sin(math.pi * (i / n)) ** 2 for i in range(n)]
    return shaped(up, env), -8.0


def fx_error():
    # A soft low double buzz, rounded so it does not scold.
    out = []
    for k in range(2):
        voice = tone(note_hz("A3"), 0.12, SOFT_SQUARE)
        voice = lowpass(voice, 1400)
        mix_into(out, shaped(voice, env_adsr(len(voice), 0.006, 0.03, 0.7, 0.04)), k * 0.15)
    return out, -10.0


def fx_levelup():
    # A little fanfare: C E G up, then a full C major chord that rings and fades.
    out = []
    for k, name in enumerate(["C5", "E5", "G5"]):
        voice = tone(note_hz(name), 0.16, BRASS, vibrato=0.003)
        mix_into(out, shaped(lowpass(voice, 3500), env_adsr(len(voice), 0.01, 0.05, 0.7, 0.05)), k * 0.13, 0.7)
    held = 0.95
    for name in ["C5", "E5", "G5", "C6"]:
        voice = lowpass(tone(note_hz(name), held, BRASS, vibrato=0.005, vibrato_hz=5.5), 3000)
        mix_into(out, shaped(voice, env_adsr(len(voice), 0.02, 0.2, 0.6, 0.55)), 0.39, 0.45)
    for k, name in enumerate(["G6", "C7", "E7"]):
        mix_into(out, bell(note_hz(name), 0.6, ratio=3.5, index=1.0, decay=0.2), 0.42 + 0.06 * k, 0.18)
    return out, -4.0


def fx_reward():
    # A cascade of chimes down a major pentatonic, landing on a warm chord.
    out = []
    for k, name in enumerate(["E7", "D7", "C7", "A6", "G6", "E6", "D6", "C6"]):
        mix_into(out, bell(note_hz(name), 0.4, ratio=3.5, index=1.2, decay=0.12), k * 0.05, 0.5)
    for name in ["C5", "E5", "G5"]:
        mix_into(out, bell(note_hz(name), 0.7, ratio=1.0, index=1.2, decay=0.25, index_decay=4.0), 0.4, 0.5)
    return out, -5.0


# The names the game plays, letter for letter, and our general interface sounds.
EFFECTS = {
    "UIButton": fx_uibutton,
    "Open": fx_open,
    "Buy": fx_buy,
    "upgrade": fx_upgrade,
    "coin": fx_coin,
    "getitem": fx_getitem,
    "chip destroy": fx_chip_destroy,
    "slot drop": fx_slot_drop,
    "add slot awake": fx_add_slot_awake,
    "slot nomatch": fx_slot_nomatch,
    "Item": fx_item,
    "click": fx_click,
    "pop": fx_pop,
    "merge": fx_merge,
    "whoosh": fx_whoosh,
    "error": fx_error,
    "levelup": fx_levelup,
    "reward": fx_reward,
}


# ---------------------------------------------------------------- the music loop

BPM = 80.0
BEAT = 60.0 / BPM
BAR = 4 * BEAT
# C major: I  V  vi  IV  I  iii  IV  V (back to I at the loop).
CHORDS = [
    ("C", ["C3", "E3", "G3", "C4"], ["C5", "E5", "G5"]),
    ("G", ["B2", "D3", "G3", "D4"], ["B4", "D5", "G5"]),
    ("A", ["C3", "E3", "A3", "E4"], ["A4", "C5", "E5"]),
    ("F", ["C3", "F3", "A3", "F4"], ["A4", "C5", "F5"]),
    ("C", ["C3", "E3", "G3", "E4"], ["C5", "E5", "G5"]),
    ("E", ["B2", "E3", "G3", "B3"], ["B4", "E5", "G5"]),
    ("F", ["C3", "F3", "A3", "C4"], ["A4", "C5", "F5"]),
    ("G", ["B2", "D3", "G3", "D4"], ["B4", "D5", "G5"]),
]
BASS = {"C": "C2", "G": "G2", "A": "A2", "F": "F2", "E": "E2"}
PENTATONIC = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]


class Loop:
    """A stereo buffer of fixed length; whatever runs past the end wraps to the start."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, x, at_seconds, gain, pan=0.0):
        """pan -1 (left) .. 1 (right), constant power."""
        angle = (pan + 1.0) * math.pi / 4.0
        start = int(round(at_seconds * RATE)) % self.n
        for buf, g in ((self.left, gain * math.cos(angle)), (self.right, gain * math.sin(angle))):
            add_wrapped(buf, x, start, g)


def add_wrapped(buf, x, start, gain=1.0):
    """buf[start + i] += gain * x[i], wrapping around the end of buf (x no longer than buf)."""
    n = len(buf)
    first = min(len(x), n - start)
    buf[start:start + first] = [a + gain * v for a, v in zip(buf[start:start + first], x)]
    rest = len(x) - first
    if rest > 0:
        buf[:rest] = [a + gain * v for a, v in zip(buf[:rest], x[first:])]


def circular_echo(x, delay_s, feedback, wet):
    """A feedback echo on a looping signal: the echo of the end lands at the start."""
    n = len(x)
    d = int(round(delay_s * RATE))
    y = list(x)
    for _ in range(3):  # a few turns around the loop let the feedback settle everywhere
        for s in range(0, n, d):
            e = min(n, s + d)
            prev = [y[(i - d) % n] for i in range(s, e)] if s < d else y[s - d:e - d]
            y[s:e] = [a + feedback * b for a, b in zip(x[s:e], prev)]
    return [a + wet * (b - a) for a, b in zip(x, y)]


def pad_voice(freq, seconds, detune):
    n = int(round(seconds * RATE))
    inc = freq * (1.0 + detune) * TABLE_SIZE / RATE
    t = PAD
    return [t[int(i * inc) & TABLE_MASK] for i in range(n)]


def make_music():
    rng = random.Random(2024)
    loop = Loop(len(CHORDS) * BAR)

    release = 1.4
    for bar, (root, pad_notes, arp_notes) in enumerate(CHORDS):
        at = bar * BAR
        length = BAR + release
        env = env_adsr(int(round(length * RATE)), 0.9, 0.6, 0.8, release + 0.2)
        # Soft pad: each note twice, slightly detuned and spread left and right.
        for k, name in enumerate(pad_notes):
            f = note_hz(name)
            for side, det in ((-0.6, -0.0012), (0.6, 0.0012)):
                loop.add(shaped(pad_voice(f, length, det), env), at, 0.045, pan=side * (0.5 + 0.15 * k))
        # Bass: root on beats 1 and 3, round and short.
        for beat in (0, 2):
            f = note_hz(BASS[root])
            length_b = 2 * BEAT
            n = int(round(length_b * RATE))
            voice = shaped(tone(f, length_b, WARM), env_adsr(n, 0.015, 0.5, 0.45, 0.4))
            loop.add(voice, at + beat * BEAT, 0.16)

    # Electric-piano arpeggio in eighths with a few rests, through a dotted-eighth echo.
    arp = [0.0] * loop.n
    for bar, (_, _, arp_notes) in enumerate(CHORDS):
        order = arp_notes + [arp_notes[1], arp_notes[2], arp_notes[1]]
        pattern = [order[0], order[1], order[2], order[1], order[0], order[1], order[2], order[1]]
        if bar % 2 == 1:
            pattern = pattern[::-1]
        for step, name in enumerate(pattern):
            if rng.random() < 0.15 and step % 2 == 1:
                continue  # a rest keeps it from sounding mechanical
            at = bar * BAR + step * BEAT / 2
            f = note_hz(name)
            voice = fm(f, 0.9, ratio=1.0, index=1.4, index_decay=7.0)
            voice = shaped(voice, env_perc(len(voice), 0.003, 0.28))
            accent = 1.0 if step % 2 == 0 else 0.75
            add_wrapped(arp, voice, int(round(at * RATE)), accent)
    arp = circular_echo(arp, 0.75 * BEAT, 0.35, 0.35)
    loop.add(arp, 0.0, 0.07, pan=0.2)

    # A sparse bell melody: one long note per half bar from the pentatonic, near the chord.
    for bar, (_, _, arp_notes) in enumerate(CHORDS):
        for half in range(2):
            if rng.random() < 0.3:
                continue
            anchor = PENTATONIC.index(arp_notes[0]) if arp_notes[0] in PENTATONIC else 2
            name = PENTATONIC[max(0, min(len(PENTATONIC) - 1, anchor + rng.choice([0, 1, 2, 3])))]
            voice = bell(note_hz(name), 1.8, ratio=3.5, index=0.9, decay=0.55, index_decay=3.0)
            loop.add(voice, bar * BAR + half * 2 * BEAT, 0.06, pan=-0.3)

    peak = max(max(abs(v) for v in loop.left), max(abs(v) for v in loop.right)) or 1.0
    g = 10.0 ** (-6.0 / 20.0) / peak
    return [v * g for v in loop.left], [v * g for v in loop.right]


# ---------------------------------------------------------------- the board's loop

# A light, unhurried groove in F major under the board: a soft kick and shaker, a round plucked bass,
# off-beat electric-piano chords over a quiet pad, and a kalimba melody through an echo. Sixteen bars
# (an eight-bar phrase and its answer), so it can run for a long while before it feels repeated.
BOARD_BPM = 100.0
BOARD_BEAT = 60.0 / BOARD_BPM
BOARD_BAR = 4 * BOARD_BEAT
# (bass root, chord voicing)
BOARD_CHORDS = [
    ("F2", ["A3", "C4", "F4"]), ("C2", ["G3", "C4", "E4"]), ("D2", ["A3", "D4", "F4"]), ("Bb1", ["Bb3", "D4", "F4"]),
    ("F2", ["A3", "C4", "F4"]), ("C2", ["G3", "C4", "E4"]), ("Bb1", ["Bb3", "D4", "F4"]), ("C2", ["G3", "C4", "E4"]),
    ("D2", ["A3", "D4", "F4"]), ("Bb1", ["Bb3", "D4", "F4"]), ("F2", ["A3", "C4", "F4"]), ("C2", ["G3", "C4", "E4"]),
    ("G2", ["Bb3", "D4", "G4"]), ("A2", ["A3", "C4", "E4"]), ("Bb1", ["Bb3", "D4", "F4"]), ("C2", ["Bb3", "C4", "E4"]),
]
# One bar each: (beat, note, beats held).
BOARD_MELODY = [
    [(0, "A4", 1), (1, "C5", 0.5), (1.5, "F5", 1.5), (3, "E5", 1)],
    [(0, "E5", 1), (1, "D5", 0.5), (1.5, "C5", 1.5), (3, "G4", 1)],
    [(0, "F4", 0.5), (0.5, "A4", 0.5), (1, "D5", 1), (2, "F5", 1), (3, "E5", 1)],
    [(0, "D5", 1.5), (1.5, "C5", 0.5), (2, "Bb4", 2)],
    [(0, "A4", 1), (1, "C5", 0.5), (1.5, "F5", 1), (2.5, "G5", 0.5), (3, "A5", 1)],
    [(0, "G5", 1), (1, "E5", 1), (2, "C5", 1), (3, "E5", 1)],
    [(0, "F5", 1), (1, "D5", 1), (2, "Bb4", 0.5), (2.5, "C5", 0.5), (3, "D5", 1)],
    [(0, "C5", 1.5), (2, "E5", 0.5), (2.5, "D5", 0.5), (3, "C5", 1)],
    [(0, "D5", 2), (2, "F5", 1), (3, "A5", 1)],
    [(0, "G5", 1.5), (1.5, "F5", 0.5), (2, "D5", 2)],
    [(0, "C5", 1), (1, "F5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5)],
    [(0, "G5", 1), (1, "E5", 1), (2, "C5", 2)],
    [(0, "Bb4", 1), (1, "D5", 1), (2, "G5", 1), (3, "F5", 1)],
    [(0, "E5", 1.5), (1.5, "C5", 0.5), (2, "A4", 2)],
    [(0, "D5", 1), (1, "F5", 0.5), (1.5, "Bb5", 1.5), (3, "A5", 1)],
    [(0, "G5", 2), (2, "E5", 1), (3, "C5", 1)],
]


def kalimba(freq, seconds):
    """A plucked metal tine: an inharmonic FM partial that fades fast over a rounder body."""
    n = int(round(seconds * RATE))
    tine = fm(freq, seconds, ratio=5.4, index=0.9, index_decay=18.0)
    body = tone(freq, seconds, WARM)
    return shaped([0.55 * a + 0.45 * b for a, b in zip(tine, body)], env_perc(n, 0.002, 0.35))


def make_board_music():
    rng = random.Random(7)
    beat, bar = BOARD_BEAT, BOARD_BAR
    loop = Loop(len(BOARD_CHORDS) * bar)

    kick_len = 0.3
    kick = shaped(tone(110, kick_len, glide_to=45), env_perc(int(kick_len * RATE), 0.002, 0.07))
    shaker_len = 0.07
    for bar_index, (root, voicing) in enumerate(BOARD_CHORDS):
        at = bar_index * bar
        # The kick on 1 and 3; the shaker on every eighth, leaning on the off-beats.
        for b in (0, 2):
            loop.add(kick, at + b * beat, 0.18)
        for step in range(8):
            shake = bandpass(noise(shaker_len, seed=900 + bar_index * 8 + step), 6500, 9000, q=3.0)
            shake = shaped(shake, env_perc(len(shake), 0.003, 0.014))
            loop.add(shake, at + step * beat / 2, 0.05 if step % 2 else 0.028, pan=0.35)
        # Bass: root, fifth, root, octave, round and short.
        f = note_hz(root)
        for b, mult, held in ((0, 1.0, 0.9), (1.5, 1.5, 0.45), (2, 1.0, 0.9), (3.5, 2.0, 0.45)):
            length = held * beat + 0.25
            voice = shaped(tone(f * mult, length, WARM), env_adsr(int(round(length * RATE)), 0.008, 0.25, 0.5, 0.22))
            loop.add(lowpass(voice, 900), at + b * beat, 0.2)
        # Off-beat piano chords on 2 and 4, spread a little; a quiet pad holds the bar.
        for b in (1, 3):
            for k, name in enumerate(voicing):
                voice = fm(note_hz(name), 0.55, ratio=1.0, index=1.1, index_decay=9.0)
                voice = shaped(voice, env_adsr(len(voice), 0.004, 0.12, 0.35, 0.3))
                loop.add(lowpass(voice, 2600), at + b * beat + 0.006 * k, 0.05, pan=-0.4 + 0.4 * k)
        pad_len = bar + 1.2
        env = env_adsr(int(round(pad_len * RATE)), 0.8, 0.5, 0.75, 1.3)
        for k, name in enumerate(voicing):
            for side, det in ((-0.5, -0.0015), (0.5, 0.0015)):
                loop.add(shaped(pad_voice(note_hz(name), pad_len, det), env), at, 0.018, pan=side)

    # The melody, slightly humanized, through a dotted-eighth echo on the loop.
    melody = [0.0] * loop.n
    for bar_index, notes in enumerate(BOARD_MELODY):
        for b, name, held in notes:
            at = bar_index * bar + b * beat + rng.uniform(-0.006, 0.006)
            voice = kalimba(note_hz(name), held * beat + 0.9)
            add_wrapped(melody, voice, int(round(at * RATE)) % loop.n, 0.9 if b == int(b) else 0.7)
    melody = circular_echo(melody, 0.75 * beat, 0.3, 0.3)
    loop.add(melody, 0.0, 0.16, pan=0.1)

    peak = max(max(abs(v) for v in loop.left), max(abs(v) for v in loop.right)) or 1.0
    g = 10.0 ** (-6.0 / 20.0) / peak
    return [v * g for v in loop.left], [v * g for v in loop.right]


MUSIC = {"theme": make_music, "board": make_board_music}


# ---------------------------------------------------------------- output

def to_pcm(channels):
    def quantize(ch):
        return [max(-32767, min(32767, round(v * 32767.0))) for v in ch]
    if len(channels) == 1:
        frames = array.array("h", quantize(channels[0]))
    else:
        frames = array.array("h", [0]) * (len(channels[0]) * len(channels))
        for k, ch in enumerate(channels):
            frames[k::len(channels)] = array.array("h", quantize(ch))
    if sys.byteorder == "big":
        frames.byteswap()
    return frames


def write_wav(path, channels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = to_pcm(channels)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())
    os.replace(tmp, path)
    peak = max(abs(v) for v in frames) if len(frames) else 0
    peak_db = 20.0 * math.log10(peak / 32768.0) if peak else -math.inf
    return len(channels[0]) / RATE, peak_db


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", nargs="?", help="folder to write the WAV files into")
    parser.add_argument("--list", action="store_true", help="print the file names and exit")
    parser.add_argument("--only", help="make just this sound")
    args = parser.parse_args()

    names = list(EFFECTS) + list(MUSIC)
    if args.list:
        for name in names:
            print(file_stem(name) + ".wav")
        return 0
    if not args.out:
        parser.error("the output folder is missing")
    if args.only and args.only not in names:
        parser.error("no sound named %r (known: %s)" % (args.only, ", ".join(names)))

    problems = []
    for name in names:
        if args.only and name != args.only:
            continue
        path = os.path.join(args.out, file_stem(name) + ".wav")
        if name in EFFECTS:
            samples, peak_db = EFFECTS[name]()
            samples = fade_edges(normalize(samples, peak_db))
            seconds, peak = write_wav(path, [samples])
            if not EFFECT_MIN_S <= seconds <= EFFECT_MAX_S:
                problems.append("%s lasts %.3f s, outside %.2f..%.2f s" % (name, seconds, EFFECT_MIN_S, EFFECT_MAX_S))
        else:
            left, right = MUSIC[name]()
            seconds, peak = write_wav(path, [left, right])
        print("%-22s %6.3f s  peak %6.2f dBFS" % (file_stem(name) + ".wav", seconds, peak))
        if peak >= MAX_PEAK_DB:
            problems.append("%s peaks at %.2f dBFS, above %.1f dBFS" % (name, peak, MAX_PEAK_DB))
    for p in problems:
        print("make_sounds: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
