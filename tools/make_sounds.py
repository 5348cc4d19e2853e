#!/usr/bin/env python3
"""Writes the game's built-in sound clips as 16-bit PCM mono 44.1 kHz WAV files.

Every clip is synthesised here (tones, filtered noise, sweeps) from fixed seeds, so running the
tool again writes the same files. Loops ("walk", "glide", "weaponSkillLoop" and the two music
beds) join seamlessly end to start.

Usage: tools/make_sounds.py [output folder]   (default: data/Audio of this repository)
"""

import math
import random
import sys
from array import array
from pathlib import Path
import wave

RATE = 44100
TAU = 2.0 * math.pi


def count(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * count(seconds)


def add(target, signal, at=0.0, gain=1.0):
    start = count(at)
    for i, x in enumerate(signal):
        if start + i < len(target):
            target[start + i] += gain * x
    return target


def sweep(seconds, start_hz, end_hz, exponential=True, harmonics=((1, 1.0),)):
    """A tone gliding from start_hz to end_hz; harmonics are (multiple, amplitude) pairs."""
    n = count(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = i / max(1, n - 1)
        hz = start_hz * (end_hz / start_hz) ** f if exponential else start_hz + (end_hz - start_hz) * f
        phase += TAU * hz / RATE
        out.append(sum(a * math.sin(m * phase) for m, a in harmonics))
    return out


def tone(seconds, hz, harmonics=((1, 1.0),)):
    return sweep(seconds, hz, hz, harmonics=harmonics)


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count(seconds))]


def lowpass(signal, cutoff_hz):
    """One-pole low-pass; cutoff_hz may be a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        hz = cutoff_hz(i) if callable(cutoff_hz) else cutoff_hz
        y += (1.0 - math.exp(-TAU * hz / RATE)) * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff_hz):
    return [x - y for x, y in zip(signal, lowpass(signal, cutoff_hz))]


def decay(signal, seconds, attack=0.002, fade=0.005):
    """Quick attack, exponential decay, and a short fade to exact silence at the end."""
    n, a, fade_n = len(signal), count(attack), count(fade)
    out = []
    for i, x in enumerate(signal):
        gain = math.exp(-(i / RATE) / seconds)
        if i < a:
            gain *= i / a
        if i >= n - fade_n:
            gain *= (n - i) / fade_n
        out.append(x * gain)
    return out


def shape(signal, envelope):
    n = len(signal)
    return [x * envelope(i / max(1, n - 1)) for i, x in enumerate(signal)]


def periodic(seconds, partials):
    """A sum of sines, each with a whole number of cycles in `seconds`, so it loops seamlessly.
    partials: (hz, amplitude, phase) triples; hz is rounded to the loop's frequency grid."""
    n = count(seconds)
    out = [0.0] * n
    for hz, amplitude, phase in partials:
        cycles = max(1, round(hz * seconds))
        step = TAU * cycles / n
        for i in range(n):
            out[i] += amplitude * math.sin(step * i + phase)
    return out


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- the clips -------------------------------------------------------------------------------


def button_click():
    click = decay(tone(0.04, 1800.0), 0.006, attack=0.0005)
    return add(click, decay(noise(0.04, 1), 0.002, attack=0.0002), gain=0.3)


def coin_bump():
    out = silence(0.09)
    add(out, decay(tone(0.03, 1318.5, ((1, 1.0), (3, 0.2))), 0.05, attack=0.001), 0.0)
    add(out, decay(tone(0.06, 1760.0, ((1, 1.0), (3, 0.2))), 0.025, attack=0.001), 0.03)
    return out


def window_slide_in():
    n = count(0.25)
    cutoff = lambda i: 300.0 + 3700.0 * math.sin(math.pi * i / n) ** 2
    return shape(lowpass(noise(0.25, 2), cutoff), lambda f: math.sin(math.pi * f) ** 2)


def weapon_hit():
    out = decay(sweep(0.14, 160.0, 55.0), 0.04, attack=0.001)
    return add(out, decay(lowpass(noise(0.14, 3), 2500.0), 0.015, attack=0.0005), gain=0.8)


def land():
    out = decay(sweep(0.1, 110.0, 45.0), 0.03, attack=0.001)
    return add(out, decay(lowpass(noise(0.1, 4), 600.0), 0.02), gain=1.5)


def jump():
    rise = [math.tanh(3.0 * x) for x in sweep(0.16, 280.0, 760.0, exponential=False)]
    return shape(rise, lambda f: min(1.0, f / 0.03) * (1.0 - f))


def walk():
    out = silence(0.4)
    for step, seed in ((0.0, 5), (0.2, 6)):
        thud = add(lowpass(noise(0.2, seed), 900.0), tone(0.2, 80.0), gain=0.3)
        add(out, decay(thud, 0.02, attack=0.001), step)
    return out


def glide():
    rng = random.Random(7)
    partials = [(hz, 1.0 / math.sqrt(hz), rng.uniform(0.0, TAU)) for hz in range(200, 1500, 10)]
    wind = periodic(0.4, partials)
    n = len(wind)
    return [x * (0.8 + 0.2 * math.sin(TAU * i / n)) for i, x in enumerate(wind)]


def weapon_skill():
    rise = sweep(0.3, 400.0, 1400.0, harmonics=((1, 1.0), (2, 0.3)))
    wobble = [x * (1.0 + 0.15 * math.sin(TAU * 30.0 * i / RATE)) for i, x in enumerate(rise)]
    return shape(wobble, lambda f: min(1.0, f / 0.03) * min(1.0, (1.0 - f) / 0.4))


def weapon_skill_loop():
    seconds = 0.4
    hum = periodic(seconds, [(220.0, 1.0, 0.0), (330.0, 0.6, 0.0), (440.0, 0.4, 0.0)])
    shimmer = periodic(seconds, [(1320.0, 0.15, 0.0)])
    n = len(hum)
    return [
        h * (0.75 + 0.25 * math.sin(TAU * 2 * i / n)) + s * (0.5 + 0.5 * math.sin(TAU * 3 * i / n))
        for i, (h, s) in enumerate(zip(hum, shimmer))
    ]


def weapon_skill_end():
    return decay(sweep(0.25, 1200.0, 300.0, harmonics=((1, 1.0), (2, 0.25))), 0.08, attack=0.003)


def hurry_up():
    out = silence(0.45)
    for at, hz in ((0.0, 880.0), (0.22, 1174.7)):
        beep = tone(0.15, hz, ((1, 1.0), (3, 0.25)))
        add(out, shape(beep, lambda f: min(1.0, f / 0.04, (1.0 - f) / 0.04)), at)
    return out


def arena_theme():
    """Two seconds at 120 beats a minute in A minor: kick, plucked bass, arpeggio, hats."""
    out = silence(2.0)
    for beat in range(4):
        add(out, decay(sweep(0.25, 120.0, 45.0), 0.08, attack=0.001), beat * 0.5, 1.0)
    for i, note in enumerate((45, 45, 48, 45, 43, 43, 40, 43)):
        bass = tone(0.25, midi(note), ((1, 1.0), (2, 0.5), (3, 0.25)))
        add(out, decay(bass, 0.09), i * 0.25, 0.6)
    for i, note in enumerate((69, 72, 76, 81, 67, 71, 74, 79) * 2):
        add(out, decay(tone(0.125, midi(note)), 0.05), i * 0.125, 0.25)
    for i in range(4):
        add(out, decay(highpass(noise(0.05, 10 + i), 5000.0), 0.01), i * 0.5 + 0.25, 0.5)
    return out


def menu_music():
    """Two seconds of a calm A minor pad with a bell line on the beats."""
    seconds = 2.0
    pad = periodic(seconds, [(midi(note), 1.0, 0.0) for note in (57, 60, 64)])
    n = len(pad)
    out = [x * (0.7 + 0.3 * math.sin(TAU * i / n)) * 0.35 for i, x in enumerate(pad)]
    for i, note in enumerate((76, 74, 72, 74)):
        bell = tone(0.5, midi(note), ((1, 1.0), (2.76, 0.3), (5.4, 0.1)))
        add(out, decay(bell, 0.18, attack=0.003, fade=0.02), i * 0.5, 0.8)
    return out


CLIPS = {
    "buttonClick": (button_click, 0.7),
    "coin_bump": (coin_bump, 0.6),
    "window_slide_in": (window_slide_in, 0.6),
    "weaponHit": (weapon_hit, 0.8),
    "land": (land, 0.7),
    "jump": (jump, 0.5),
    "walk": (walk, 0.5),
    "glide": (glide, 0.4),
    "weaponSkill": (weapon_skill, 0.6),
    "weaponSkillLoop": (weapon_skill_loop, 0.4),
    "weaponSkillEnd": (weapon_skill_end, 0.6),
    "hurryUp": (hurry_up, 0.6),
    "arenaTheme": (arena_theme, 0.5),
    "MenuMusic": (menu_music, 0.5),
}


def write(path, signal, peak):
    top = max(abs(x) for x in signal) or 1.0
    pcm = array("h", (int(round(max(-1.0, min(1.0, x * peak / top)) * 32767)) for x in signal))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "Audio"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in CLIPS.items():
        signal = make()
        write(folder / (name + ".wav"), signal, peak)
        print(f"{name}.wav  {len(signal) / RATE:.3f} s")


if __name__ == "__main__":
    main()
