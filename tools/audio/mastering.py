"""Measures, balances and encodes, so that the game can play every file at the same volume."""

import random
import re
import subprocess
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

import arranger
import midi
from synth import Sound

PEAK_CEILING = -3
MUSIC_LOUDNESS = -23
# Roughly how the ear weighs frequencies, as in broadcast loudness meters.
EAR = ["highpass", 80, "treble", 4, 1500]
MOMENT = 0.1
LEAD_IN = 0.006  # the encoder smears an attack backwards, which would click at the very start of a file
FINAL_FADE = 5.5  # the last chord dies away instead of stopping


class Level(NamedTuple):
    """In decibels below full scale; mean and top (the loudest moment) are weighted for the ear."""
    seconds: float
    peak: float
    mean: float
    top: float


def _run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True)


def _gain(decibels):
    return 10 ** (decibels / 20)


def measure(path, moment=MOMENT):
    def figure(label, report):
        return float(re.search(rf"{label}\s+(\S+)", report)[1])

    plain = _run("sox", path, "-n", "stats").stderr
    weighted = _run("sox", path, "-n", "gain", -6, *EAR, "pad", moment * 5, moment, "stats", "-w", moment).stderr
    return Level(figure("Length s", plain), figure("Pk lev dB", plain),
                 figure("RMS lev dB", weighted) + 6, figure("RMS Pk dB", weighted) + 6)


def _encode(source, decibels, quality, target):
    levelled = source.with_name("levelled.wav")
    _run("sox", "-R", source, "-b", 24, levelled, "gain", decibels)
    target.parent.mkdir(parents=True, exist_ok=True)
    _run("oggenc", "--quiet", "--serial", 1, "--quality", quality, "--output", target, levelled)


def _trimmed(sound):
    """Drops the silence at both ends and softens the edges."""
    audible = [i for i, sample in enumerate(sound.samples) if abs(sample) > 0.002]
    kept = Sound(sound.samples[audible[0]:audible[-1]])
    return kept.shaped(lambda t: min(1, t / 0.001)).cut(kept.seconds, fade=kept.seconds / 8).at(LEAD_IN)


def write_effect(name, recipe, target):
    random.seed(name)
    sound = recipe.build().normalised()
    if not recipe.loops:
        sound = _trimmed(sound)
    with tempfile.TemporaryDirectory() as folder:
        raw, wave = Path(folder) / "effect.f32", Path(folder) / "effect.wav"
        raw.write_bytes(array("f", (sound * 0.5).samples).tobytes())
        _run("sox", "-r", midi.RATE, "-c", 1, raw, wave)
        level = measure(wave)
        _encode(wave, min(recipe.loudness - level.top, PEAK_CEILING - level.peak), 4, target)


def _render_stem(stem, path):
    """Plays one stem and sets its level by measurement, as the sound font's instruments differ widely."""
    dry = path.with_name("dry.wav")
    midi.render(stem.instrument, stem.notes, dry)
    gain = _gain(MUSIC_LOUDNESS + stem.level - measure(dry, moment=1).top)
    left, right = gain * (1 - stem.pan), gain * (1 + stem.pan)
    _run("sox", dry, path, "remix", f"1v{left}", f"2v{right}")


def write_music(source, target):
    stems = arranger.arrange(source)
    seconds = max(note.start + note.length for stem in stems for note in stem.notes) + 1.5
    with tempfile.TemporaryDirectory() as folder:
        inputs = []
        for number, stem in enumerate(stems):
            path = Path(folder) / f"stem_{number}.wav"
            _render_stem(stem, path)
            inputs += ["-v", 1, path]
        mix = Path(folder) / "mix.wav"
        _run("sox", "-m", *inputs, mix, "highpass", 40, "treble", -2, 6000, "pad", 0.1, 1,
             "reverb", 62, 55, 90, 100, 18, -3, "fade", "h", 0.05, seconds, FINAL_FADE)
        level = measure(mix)
        _encode(mix, min(MUSIC_LOUDNESS - level.mean, PEAK_CEILING - level.peak), 3, target)
