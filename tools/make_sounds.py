#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop into assets/audio/*.wav.

Everything is made from sine, square and noise voices with simple envelopes,
so the sounds are ours and reproducible: the noise comes from seeded
generators, so running it again writes the same bytes. 22050 Hz, mono, 16-bit PCM keeps the files small.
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


def place_brick():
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


def place_wood():
    """A hollow knock: a low resonant body with a short bright tick."""
    rng = random.Random(11)
    def f(t):
        body = tone(210.0, t, "triangle") * env(t, 0.001, 0.06) + 0.5 * tone(420.0, t) * env(t, 0.001, 0.03)
        tick = (rng.random() * 2 - 1) * env(t, 0.0005, 0.006)
        return 0.6 * body + 0.3 * tick
    return render(0.25, f)


def place_glass():
    """A bright ping: inharmonic partials that ring out."""
    partials = [(2093.0, 0.5, 0.25), (3136.0, 0.3, 0.15), (4699.0, 0.2, 0.08)]
    def f(t):
        return sum(a * tone(fr, t) * env(t, 0.001, d) for fr, a, d in partials)
    return render(0.5, f)


def sweep(seconds, f0, f1):
    """A soft sine glide from f0 to f1 with a rounded envelope (panel open and close)."""
    def f(t):
        x = t / seconds
        freq = f0 + (f1 - f0) * x
        phase = 2.0 * math.pi * (f0 * t + 0.5 * (f1 - f0) * t * t / seconds)
        return 0.5 * math.sin(phase) * math.sin(math.pi * x) + 0.15 * tone(freq * 2, t, "triangle") * math.sin(math.pi * x)
    return render(seconds, f)


def panel_open():
    return sweep(0.16, 420.0, 880.0)


def panel_close():
    return sweep(0.14, 760.0, 360.0)


def bonus():
    """A landing bonus: a bell-like two-note chime over a soft thud."""
    def f(t):
        thud = tone(110.0 - 40.0 * t, t) * env(t, 0.002, 0.04)
        bell = 0.0
        for start, n in ((0.0, 1318.5), (0.09, 1760.0)):
            if t >= start:
                bell += 0.35 * (tone(n, t) + 0.3 * tone(n * 2.76, t)) * env(t - start, 0.002, 0.25)
        return 0.5 * thud + bell
    return render(0.7, f)


def wheel_tick():
    """The wheel's peg passing the pointer: a tiny woody click."""
    return render(0.035, lambda t: 0.7 * tone(2600.0 - 20000.0 * t, t, "triangle") * env(t, 0.0003, 0.005))


def wheel_win():
    """A short fanfare: an arpeggio up to a held major chord."""
    notes = [523.25, 659.25, 783.99]
    chord = [523.25, 659.25, 783.99, 1046.5]
    def f(t):
        s = 0.0
        for i, n in enumerate(notes):
            start = i * 0.1
            if start <= t < 0.3:
                s += 0.35 * tone(n, t, "square") * 0.4 * env(t - start, 0.003, 0.08)
        if t >= 0.3:
            for n in chord:
                s += 0.16 * tone(n, t, "triangle") * env(t - 0.3, 0.01, 0.5)
        return s
    return render(1.3, f)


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
        "coin": coin, "place-brick": place_brick, "place-wood": place_wood, "place-glass": place_glass,
        "upgrade": upgrade, "level-up": level_up, "panel-open": panel_open, "panel-close": panel_close,
        "bonus": bonus, "wheel-tick": wheel_tick, "wheel-win": wheel_win,
        "click": click, "whoosh": whoosh, "music": music,
    }
    for name, make in sounds.items():
        path = os.path.join(out, name + ".wav")
        write(path, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
