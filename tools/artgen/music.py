"""The menu theme: a marching tune in A minor (bass, chords, lead and drums), 16-bit mono WAV.

The piece is 32 bars at 120 beats a minute (64 s). Every note's tail that runs past the end is
folded back onto the start, so the file loops without a gap or a click. 16 kHz keeps the file near
2 MB while the highest parts (hi-hat, the lead's overtones) still sound.
"""

import math
import random
import struct
import wave

RATE = 16000
BPM = 120
BEAT = 60.0 / BPM
BARS = 32
LENGTH = int(round(BARS * 4 * BEAT * RATE))

# MIDI note numbers; A4 = 69 = 440 Hz.
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'A4', 'C#5', 'Bb3' to a MIDI number."""
    pitch = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch, rest = pitch + 1, rest[1:]
    elif rest.startswith("b"):
        pitch, rest = pitch - 1, rest[1:]
    return 12 * (int(rest) + 1) + pitch


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


# Chords per bar (root, third, fifth as names without octave), four 8-bar phrases.
PHRASE_A = ["Am", "F", "C", "G", "Am", "F", "G", "E"]
PHRASE_B = ["F", "G", "Em", "Am", "Dm", "G", "C", "E"]
CHORDS = PHRASE_A + PHRASE_A + PHRASE_B + PHRASE_A
CHORD_NOTES = {"Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"), "G": ("G", "B", "D"),
               "E": ("E", "G#", "B"), "Em": ("E", "G", "B"), "Dm": ("D", "F", "A")}

# The lead, bar by bar: (note or None for a rest, length in beats); each bar sums to 4 beats.
LEAD_A = [
    [("E5", 1.5), ("D5", 0.5), ("C5", 1), ("B4", 1)],
    [("A4", 1.5), ("C5", 0.5), ("F5", 2)],
    [("E5", 1), ("G5", 1), ("E5", 1), ("C5", 1)],
    [("D5", 3), (None, 1)],
    [("E5", 1.5), ("D5", 0.5), ("C5", 1), ("E5", 1)],
    [("A5", 1.5), ("G5", 0.5), ("F5", 1), ("E5", 1)],
    [("D5", 1), ("B4", 1), ("G4", 1), ("B4", 1)],
    [("G#4", 2), ("B4", 1), (None, 1)],
]
LEAD_B = [
    [("A4", 1), ("C5", 1), ("F5", 1.5), ("E5", 0.5)],
    [("D5", 1), ("B4", 1), ("G4", 2)],
    [("G4", 1), ("B4", 1), ("E5", 1.5), ("D5", 0.5)],
    [("C5", 1), ("A4", 1), ("E4", 2)],
    [("F4", 1), ("A4", 1), ("D5", 1), ("F5", 1)],
    [("D5", 1.5), ("B4", 0.5), ("G4", 2)],
    [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1)],
    [("B4", 2), ("G#4", 1), ("B4", 1)],
]
# The first phrase is bass, chords and drums only; the lead enters after it.
LEAD = [[(None, 4)]] * 8 + LEAD_A + LEAD_B + LEAD_A


def place(buf, start, samples):
    """Adds samples into the loop at a sample index, wrapping past the end to the start."""
    n = len(buf)
    for i, s in enumerate(samples):
        buf[(start + i) % n] += s


def envelope(n, attack, release, sustain_n):
    """Attack and release in samples; the note holds for sustain_n samples before releasing."""
    out = []
    for i in range(n):
        a = min(1.0, i / attack) if attack else 1.0
        r = 1.0 if i < sustain_n else max(0.0, 1.0 - (i - sustain_n) / release)
        out.append(a * r)
    return out


def voice(freq, seconds, shape, attack=0.01, release=0.08, vibrato=0.0):
    held = int(seconds * RATE)
    rel = int(release * RATE)
    env = envelope(held + rel, int(attack * RATE), max(1, rel), held)
    out, p = [], 0.0
    for i, e in enumerate(env):
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 5.0 * i / RATE) * min(1.0, i / (0.25 * RATE)))
        p += 2 * math.pi * f / RATE
        if shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(p))
        elif shape == "pulse":
            # A soft-edged square: odd harmonics, rounded so it stays mellow at 16 kHz.
            v = math.tanh(3.0 * math.sin(p)) * 0.8
        else:
            v = math.sin(p) + 0.3 * math.sin(2 * p)
        out.append(v * e)
    return out


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def kick():
    n = int(0.28 * RATE)
    out, p = [], 0.0
    for i in range(n):
        t = i / RATE
        p += 2 * math.pi * (48 + 90 * math.exp(-t / 0.03)) / RATE
        out.append(math.sin(p) * math.exp(-t / 0.09))
    return out


def snare(rnd):
    n = int(0.2 * RATE)
    noise = lowpass([rnd.uniform(-1, 1) for _ in range(n)], 3500)
    return [(0.8 * s + 0.4 * math.sin(2 * math.pi * 190 * i / RATE)) * math.exp(-i / (0.05 * RATE))
            for i, s in enumerate(noise)]


def hat(rnd):
    n = int(0.05 * RATE)
    raw = [rnd.uniform(-1, 1) for _ in range(n)]
    low = lowpass(raw, 4000)
    return [(s - l) * math.exp(-i / (0.012 * RATE)) for i, (s, l) in enumerate(zip(raw, low))]


def build_theme():
    rnd = random.Random(2026)
    buf = [0.0] * LENGTH
    bar = int(4 * BEAT * RATE)
    eighth = bar // 8
    cache = {}

    def note(key, make):
        if key not in cache:
            cache[key] = make()
        return cache[key]

    for b, chord in enumerate(CHORDS):
        at = b * bar
        root, third, fifth = CHORD_NOTES[chord]
        # Chords: three soft triangle notes held for the bar, a little under the lead.
        for name, octave in ((root, 3), (third, 4), (fifth, 4)):
            m = midi(f"{name}{octave}")
            place(buf, at, note(("pad", m), lambda m=m: [s * 0.10 for s in
                                                         voice(hz(m), 4 * BEAT, "tri", 0.25, 0.4)]))
        # Bass: eighths on the root, the octave above on the off-beats.
        low = midi(f"{root}2")
        for k in range(8):
            m = low + (12 if k % 2 else 0)
            place(buf, at + k * eighth, note(("bass", m), lambda m=m: [s * 0.22 for s in lowpass(
                voice(hz(m), BEAT / 2 * 0.8, "pulse", 0.005, 0.03), 900)]))
        # Drums: kick on one and three (and the "and" of four), snare on two and four, hats on eighths.
        for k in (0, 4, 7):
            place(buf, at + k * eighth, note("kick", lambda: [s * 0.5 for s in kick()]))
        for k in (2, 6):
            place(buf, at + k * eighth, [s * 0.28 for s in snare(rnd)])
        for k in range(8):
            place(buf, at + k * eighth, [s * (0.10 if k % 2 else 0.14) for s in hat(rnd)])
        # Lead.
        beat_at = 0.0
        for name, beats in LEAD[b]:
            if name:
                m = midi(name)
                place(buf, at + int(beat_at * BEAT * RATE), note(("lead", m, beats), lambda m=m, beats=beats: [
                    s * 0.2 for s in voice(hz(m), beats * BEAT * 0.92, "lead", 0.01, 0.12, 0.004)]))
            beat_at += beats
        assert abs(beat_at - 4) < 1e-9, f"bar {b + 1} of the lead holds {beat_at} beats"

    peak = max(abs(s) for s in buf)
    return [s * 0.85 / peak for s in buf]


def save(path, samples):
    data = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def build(out):
    """out(name, samples, save) writes the theme as assets/Sounds/<name>.wav."""
    out("MenuTheme", build_theme(), save)
