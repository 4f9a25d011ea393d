#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop into assets/audio/*.wav.

Everything is made from sine, square and noise voices with simple envelopes,
so the sounds are ours and reproducible: run it again and the same bytes come
out. 22050 Hz, mono, 16-bit PCM keeps the files small.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def env(t, attack, decay):
    """Linear attack, exponential decay."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def tone(freq, t, kind="sine"):
    phase = (freq * t) % 1.0
    if kind == "square":
        return 1.0 if phase < 0.5 else -1.0
    if kind == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    return math.sin(2.0 * math.pi * phase)


def render(seconds, fn):
    return [fn(i / RATE) for i in range(int(seconds * RATE))]


def coin():
    def f(t):
        freq = 988.0 if t < 0.07 else 1319.0
        return 0.5 * tone(freq, t, "square") * 0.35 * env(t, 0.002, 0.09) + 0.3 * tone(freq * 2, t) * env(t, 0.002, 0.05)
    return render(0.35, f)


def place():
    rng = random.Random(7)
    def f(t):
        thump = tone(140.0 - 60.0 * t, t) * env(t, 0.002, 0.05)
        click = (rng.random() * 2 - 1) * env(t, 0.001, 0.012)
        return 0.7 * thump + 0.35 * click
    return render(0.22, f)


def upgrade():
    notes = [523.25, 659.25, 783.99, 1046.5]
    def f(t):
        i = min(int(t / 0.07), len(notes) - 1)
        local = t - i * 0.07
        return 0.45 * tone(notes[i], t, "triangle") * env(local, 0.004, 0.12) * (1.0 if t < 0.5 else 0.0)
    return render(0.55, f)


def level_up():
    notes = [392.0, 523.25, 659.25, 783.99, 1046.5, 1318.5]
    def f(t):
        s = 0.0
        for i, n in enumerate(notes):
            start = i * 0.09
            if t >= start:
                s += 0.22 * tone(n, t, "triangle") * env(t - start, 0.005, 0.35)
        return s
    return render(1.2, f)


def click():
    return render(0.06, lambda t: 0.6 * tone(1800.0, t) * env(t, 0.0005, 0.008))


def whoosh():
    rng = random.Random(3)
    state = [0.0]
    def f(t):
        # Low-passed noise whose cut-off sweeps up and down.
        cut = 0.05 + 0.25 * math.sin(math.pi * t / 0.45)
        state[0] += cut * ((rng.random() * 2 - 1) - state[0])
        return 1.6 * state[0] * math.sin(math.pi * min(t / 0.45, 1.0))
    return render(0.45, f)


def music():
    """A cheerful two-bar chord loop with a bass line and a plucked melody."""
    bpm = 140.0
    beat = 60.0 / bpm
    beats = 16
    chords = [[261.63, 329.63, 392.0], [220.0, 261.63, 329.63], [174.61, 220.0, 261.63], [196.0, 246.94, 293.66]]
    melody = [0, 2, 4, 2, 5, 4, 2, 0, 1, 2, 4, 5, 4, 2, 1, 2]
    scale = [523.25, 587.33, 659.25, 698.46, 783.99, 880.0]
    length = beats * beat
    def f(t):
        b = int(t / beat) % beats
        local = t - int(t / beat) * beat
        chord = chords[(b // 4) % 4]
        pad = sum(tone(n, t, "triangle") for n in chord) * 0.05
        bass = tone(chord[0] / 2, t, "sine") * 0.22 * env(local, 0.01, 0.25)
        lead = tone(scale[melody[b]], t, "square") * 0.06 * env(local, 0.003, 0.12)
        # Fade the first and last few milliseconds so the loop joins without a click.
        edge = min(1.0, t / 0.01, (length - t) / 0.01)
        return (pad + bass + lead) * edge
    return render(length, f)


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        gain = min(1.0, 0.9 / peak)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "audio")
    os.makedirs(out, exist_ok=True)
    sounds = {
        "coin": coin, "place": place, "upgrade": upgrade, "level-up": level_up,
        "click": click, "whoosh": whoosh, "music": music,
    }
    for name, make in sounds.items():
        path = os.path.join(out, name + ".wav")
        write(path, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
