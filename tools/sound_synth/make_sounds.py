#!/usr/bin/env python3
"""Writes the game's sound effects and music loop into assets/sounds/.

Run by hand after changing a recipe:  python3 tools/sound_synth/make_sounds.py [output folder]
The effects are 16-bit mono WAV; the music loop is also WAV and, when oggenc (Debian's vorbis-tools)
is installed, encoded to OGG, which is the file the game plays.
"""

import math
import os
import shutil
import subprocess
import sys
import wave

import synth
from synth import SAMPLE_RATE

# Peaks chosen so the effects sound equally loud: the sustained buzz has far more energy per peak
# than the ticks. The music sits well under them.
EFFECT_PEAKS_DB = {"click": -4.0, "piece_select": -3.0, "piece_drop": -3.0, "piece_incorrect": -9.0}
MUSIC_PEAK_DB = -12.0
LOOP_SECONDS = 12.0


def piece_drop():
    """A felted wooden piece set down on a wooden board: a low body thump, a few short wood modes and a
    soft contact noise, all gone within a fifth of a second."""
    length = 0.22
    body = synth.damped_mode(190.0, 0.030, length, 0.9, pitch_drop=0.10, drop_seconds=0.010)
    modes = [
        synth.damped_mode(610.0, 0.022, length, 0.55, pitch_drop=0.04),
        synth.damped_mode(1270.0, 0.012, length, 0.22),
        synth.damped_mode(2230.0, 0.006, length, 0.10),
    ]
    contact = synth.noise_burst(length, 0.0025, seed=11, lowpass_hz=2600.0, highpass_hz=200.0)
    sound = synth.mix(body, *modes, [s * 0.9 for s in contact])
    return synth.fade_edges(sound, attack_seconds=0.0008, release_seconds=0.03)


def piece_select():
    """Lifting a piece: a light, high wooden tick, shorter and quieter than the drop."""
    length = 0.09
    modes = [
        synth.damped_mode(1850.0, 0.010, length, 0.7),
        synth.damped_mode(3050.0, 0.005, length, 0.35),
        synth.damped_mode(900.0, 0.008, length, 0.25),
    ]
    contact = synth.noise_burst(length, 0.0012, seed=23, lowpass_hz=7000.0, highpass_hz=1500.0)
    sound = synth.mix(*modes, [s * 0.8 for s in contact])
    return synth.fade_edges(sound, attack_seconds=0.0005, release_seconds=0.02)


def click():
    """A button press: a short rounded pop that falls in pitch, with a faint tick on top."""
    length = 0.08
    pop = synth.damped_mode(900.0, 0.016, length, 1.0, pitch_drop=0.7, drop_seconds=0.006)
    tick = synth.damped_mode(2700.0, 0.004, length, 0.25)
    sound = synth.mix(pop, tick)
    return synth.fade_edges(sound, attack_seconds=0.0008, release_seconds=0.02)


def piece_incorrect():
    """A wrong move: a short, low buzz with its top cut away so it reads as 'no' without being harsh."""
    length = 0.28
    count = int(length * SAMPLE_RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / SAMPLE_RATE
        frequency = 118.0 + 14.0 * math.exp(-t / 0.05)
        phase += 2.0 * math.pi * frequency / SAMPLE_RATE
        tone = sum(math.sin(k * phase) / k for k in range(1, 14))
        attack = min(1.0, t / 0.008)
        release = min(1.0, (length - t) / 0.12)
        samples.append(tone * attack * max(0.0, release) ** 1.5)
    muted = synth.lowpass(samples, 650.0)
    return synth.fade_edges(muted, attack_seconds=0.002, release_seconds=0.02)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def pad_note(frequency, seconds, seed):
    """One voice of the pad: two slightly detuned sines with a soft octave, under a raised-cosine swell,
    so neighbouring chords cross-fade without edges."""
    count = int(seconds * SAMPLE_RATE)
    detune = 0.12 + 0.05 * (seed % 3)
    out = []
    for i in range(count):
        t = i / SAMPLE_RATE
        swell = 0.5 - 0.5 * math.cos(2.0 * math.pi * i / count)
        w = 2.0 * math.pi * t
        tone = (math.sin(w * frequency) + math.sin(w * (frequency + detune) + seed)
                + 0.25 * math.sin(w * 2.0 * frequency + 0.5 * seed))
        out.append(tone * swell ** 1.5)
    return out


def bell_note(frequency, seconds=2.4):
    """A soft mallet note: a fundamental and two quiet overtones with slow decays."""
    partials = [(1.0, 1.0, 1.1), (2.0, 0.18, 0.5), (3.01, 0.06, 0.3)]
    count = int(seconds * SAMPLE_RATE)
    out = []
    for i in range(count):
        t = i / SAMPLE_RATE
        value = 0.0
        for ratio, amplitude, decay in partials:
            value += amplitude * math.exp(-t / decay) * math.sin(2.0 * math.pi * frequency * ratio * t)
        out.append(value * min(1.0, t / 0.006))
    return out


def music_loop():
    """A calm 12 s loop: four soft seventh chords and a sparse pentatonic mallet line with echoes.
    Every event is mixed into a circular buffer, so tails that run past the end continue at the start
    and the loop has no seam."""
    loop = synth.silence(LOOP_SECONDS)
    chord_seconds = LOOP_SECONDS / 4.0
    chords = [
        [50, 57, 61, 66],  # D maj7
        [47, 54, 57, 62],  # B min7
        [43, 50, 54, 59],  # G maj7
        [45, 52, 57, 64],  # A sus-ish
    ]
    pad_seconds = chord_seconds * 2.0
    for index, chord in enumerate(chords):
        start = index * chord_seconds - chord_seconds / 2.0
        for voice, note in enumerate(chord):
            gain = 0.16 if voice == 0 else 0.11
            synth.add_into(loop, pad_note(midi_hz(note), pad_seconds, voice + 3 * index),
                           start % LOOP_SECONDS, gain, wrap=True)

    beat = LOOP_SECONDS / 32.0
    melody = [(0, 74), (3, 78), (6, 81), (10, 78), (12, 83), (15, 81), (19, 76), (22, 79),
              (24, 81), (27, 76), (30, 73)]
    echoes = [(0.0, 1.0), (3 * beat, 0.35), (6 * beat, 0.14), (9 * beat, 0.05)]
    for step, note in melody:
        note_sound = bell_note(midi_hz(note))
        for delay, gain in echoes:
            synth.add_into(loop, note_sound, (step * beat + delay) % LOOP_SECONDS, 0.22 * gain, wrap=True)
    return synth.lowpass(loop, 5000.0, passes=1, circular=True)


def write_wav(path, samples, peak_db):
    scaled = synth.normalise(samples, synth.db_to_linear(peak_db))
    frames = bytearray()
    for sample in scaled:
        value = max(-32767, min(32767, int(round(sample * 32767.0))))
        frames += value.to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(bytes(frames))


def encode_ogg(wav_path, ogg_path):
    """Quality 6: at lower settings the coding noise differs across the loop point enough to tick there;
    the fixed serial keeps reruns byte-identical."""
    if shutil.which("oggenc") is None:
        print("oggenc not found (apt-get install vorbis-tools): kept the WAV only")
        return False
    subprocess.run(["oggenc", "--quiet", "-q", "6", "--serial", "1", "-o", ogg_path, wav_path], check=True)
    return True


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_folder = os.path.join(here, "..", "..", "assets", "sounds")
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default_folder)
    os.makedirs(folder, exist_ok=True)
    effects = {"click": click, "piece_select": piece_select, "piece_drop": piece_drop,
               "piece_incorrect": piece_incorrect}
    for name, recipe in effects.items():
        write_wav(os.path.join(folder, name + ".wav"), recipe(), EFFECT_PEAKS_DB[name])
    music_wav = os.path.join(folder, "music_loop.wav")
    write_wav(music_wav, music_loop(), MUSIC_PEAK_DB)
    if encode_ogg(music_wav, os.path.join(folder, "music_loop.ogg")):
        os.remove(music_wav)
    print("wrote", ", ".join(sorted(os.listdir(folder))), "to", folder)


if __name__ == "__main__":
    main()
