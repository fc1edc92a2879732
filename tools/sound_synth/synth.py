"""Small building blocks for the game's sounds: damped modes, filtered noise, envelopes, a mixer.

Everything is plain floats in lists so the output is the same on every machine (no wall clock, a fixed
random seed per sound).
"""

import math
import random

SAMPLE_RATE = 44100


def silence(seconds):
    return [0.0] * int(round(seconds * SAMPLE_RATE))


def add_into(buffer, sound, start_seconds=0.0, gain=1.0, wrap=False):
    """Mixes sound into buffer; with wrap the tail continues at the buffer's start (seamless loops)."""
    start = int(round(start_seconds * SAMPLE_RATE))
    length = len(buffer)
    for i, sample in enumerate(sound):
        index = start + i
        if wrap:
            index %= length
        elif index >= length:
            break
        buffer[index] += sample * gain


def damped_mode(frequency, decay_seconds, seconds, amplitude=1.0, pitch_drop=0.0, drop_seconds=0.02):
    """A struck resonance: a sine that dies away exponentially, optionally sliding down in pitch at the
    strike, as a body does when its contact stiffness relaxes."""
    samples = []
    phase = 0.0
    for i in range(int(seconds * SAMPLE_RATE)):
        t = i / SAMPLE_RATE
        current = frequency * (1.0 + pitch_drop * math.exp(-t / drop_seconds))
        phase += 2.0 * math.pi * current / SAMPLE_RATE
        samples.append(amplitude * math.exp(-t / decay_seconds) * math.sin(phase))
    return samples


def noise_burst(seconds, decay_seconds, seed, lowpass_hz, highpass_hz=0.0):
    """The contact transient of a strike: white noise shaped by a fast decay and a band."""
    rng = random.Random(seed)
    raw = []
    for i in range(int(seconds * SAMPLE_RATE)):
        t = i / SAMPLE_RATE
        raw.append(rng.uniform(-1.0, 1.0) * math.exp(-t / decay_seconds))
    shaped = lowpass(raw, lowpass_hz)
    return highpass(shaped, highpass_hz) if highpass_hz > 0.0 else shaped


def lowpass(samples, cutoff_hz, passes=2, circular=False):
    """One-pole low-pass, run `passes` times. Circular filtering starts from the state the filter has
    at the buffer's end, as a loop played over and over would."""
    alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff_hz / SAMPLE_RATE)
    for _ in range(passes):
        state = 0.0
        if circular:
            for sample in samples:
                state += alpha * (sample - state)
        out = []
        for sample in samples:
            state += alpha * (sample - state)
            out.append(state)
        samples = out
    return samples


def highpass(samples, cutoff_hz):
    low = lowpass(samples, cutoff_hz, passes=1)
    return [s - l for s, l in zip(samples, low)]


def fade_edges(samples, attack_seconds=0.001, release_seconds=0.01):
    """Ramps the first and last few milliseconds so no sound starts or stops with a click."""
    attack = max(1, int(attack_seconds * SAMPLE_RATE))
    release = max(1, int(release_seconds * SAMPLE_RATE))
    count = len(samples)
    out = list(samples)
    for i in range(min(attack, count)):
        out[i] *= i / attack
    for i in range(min(release, count)):
        out[count - 1 - i] *= i / release
    return out


def mix(*parts):
    length = max(len(part) for part in parts)
    out = [0.0] * length
    for part in parts:
        for i, sample in enumerate(part):
            out[i] += sample
    return out


def normalise(samples, peak):
    """Scales to the given peak (linear, below 1.0 so nothing clips after 16-bit rounding)."""
    loudest = max(abs(s) for s in samples) or 1.0
    return [s * peak / loudest for s in samples]


def db_to_linear(db):
    return 10.0 ** (db / 20.0)
