"""Scores a lead sheet in ABC notation for a small band.

A sheet has a melody with chord symbols in parts I (introduction), A, B and E (ending), played in the order of its
first P: line. Bars are whole, without upbeats, and the chords of a bar share it equally. Comments name the band:

    % lead: flute oboe flute        who has the melody in each A or B; "cello-1" plays an octave down
    % second: clarinet              joins the last verse, a third or so under the melody
    % ripple: harp                  plays the broken chords
    % figure: 1 5 8 10 8 5          their degrees, one word to a quaver; "." waits, "3+5" sounds both
    % figure_b: 1 . 5+8 1 . 5+8     the same for part B
    % pad: strings                  holds the chords
    % bass: cello
    % drum: D . t d . t             see DRUMS; enters after the first verse (optional)
"""

import math
import random
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import midi
from midi import Note

QUAVER = 0.5  # times are in quarter notes until they are performed
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
                "sus4": (0, 5, 7), "dim": (0, 3, 6)}
# Letter: key and velocity. Low conga, muted conga, shaker, tambourine, wood block, low tom.
DRUMS = {"D": (64, 72), "d": (62, 50), "s": (82, 40), "t": (54, 38), "w": (77, 46), "T": (41, 70)}
PART_DYNAMICS = {"I": 0.88, "A": 0.96, "B": 1.04, "E": 0.88}
LOWEST_RIPPLE, LOWEST_PAD, LOWEST_BASS = 45, 53, 36
FINAL_HOLD = 1.2  # seconds


class Chord(NamedTuple):
    start: float
    length: float
    root: int
    shape: tuple

    def keys_from(self, lowest):
        """Its notes, root first, each in the octave above lowest."""
        return [lowest + (self.root + step - lowest) % 12 for step in self.shape]

    def degree(self, number):
        """The key of degree 1, 3, 5, 8, 10, 12 or 15 in the broken chord."""
        octave, step = divmod(number - 1, 7)
        return self.keys_from(LOWEST_RIPPLE)[0] + 12 * octave + self.shape[step // 2]


class Section(NamedTuple):
    part: str
    start: float
    end: float


class Stem(NamedTuple):
    instrument: str
    notes: list
    level: float  # decibels against the melody
    pan: float


class Sheet:
    """A lead sheet with its parts laid end to end."""

    def __init__(self, path):
        text = path.read_text()
        self.band = {role: words.split() for role, words in re.findall(r"^% (\w+): (.*)", text, re.M)}
        self.bar = QUAVER * 8 * self._ratio(r"^M:(\d+)/(\d+)", text)
        beat = 4 * self._ratio(r"^Q:(\d+)/(\d+)", text)
        self.seconds_per_quarter = 60 / beat / int(re.search(r"^Q:.*=(\d+)", text, re.M)[1])
        self.melody = self._read_melody(path)
        self.sections, self.chords, self.end = [], [], 0
        parts = dict(re.findall(r"^P:(\w)\n(.*?)(?=^P:|\Z)", text, re.M | re.S))
        for part in re.search(r"^P:(\w+)", text, re.M)[1]:
            start = self.end
            for bar in parts[part].split("|")[:-1]:
                self._add_bar(re.findall(r'"([A-G][#b]?)(\w*)"', bar))
            self.sections.append(Section(part, start, self.end))

    @staticmethod
    def _ratio(pattern, text):
        above, below = re.search(pattern, text, re.M).groups()
        return int(above) / int(below)

    @staticmethod
    def _read_melody(path):
        with tempfile.TemporaryDirectory() as folder:
            target = Path(folder) / "melody.mid"
            report = subprocess.run(["abc2midi", path, "-NGUI", "-o", target], capture_output=True, text=True).stdout
            if "Warning" in report or "Error" in report:
                raise ValueError(f"{path.name}: {report}")
            notes = midi.read_notes(target.read_bytes())
        # abc2midi starts every note a tick late.
        return [note._replace(start=round(note.start * 24) / 24, length=round(note.length * 24) / 24) for note in notes]

    def _add_bar(self, symbols):
        length = self.bar / len(symbols)
        for root, kind in symbols:
            self.chords.append(Chord(self.end, length, midi.key_of(root + "4") % 12, CHORD_SHAPES[kind]))
            self.end += length

    def chord_at(self, time):
        return next(chord for chord in reversed(self.chords) if chord.start <= time)

    def section_at(self, time):
        return next(section for section in reversed(self.sections) if section.start <= time)

    def quavers(self, start, end):
        """Each quaver's time and its place in the bar."""
        return [(i * QUAVER, i % round(self.bar / QUAVER)) for i in range(round(start / QUAVER), round(end / QUAVER))]


def _melody(sheet, start, end):
    """Higher and longer notes lean forward a little, as a player's would."""
    return [note._replace(length=note.length * 0.97, velocity=76 + (note.key - 72) * 0.6 + 3 * min(note.length, 2))
            for note in sheet.melody if start <= note.start < end]


def _second_voice(sheet, start):
    """Follows the melody's longer chord notes with the nearest chord note a third or more below."""
    notes = []
    for note in _melody(sheet, start, sheet.end):
        below = sheet.chord_at(note.start).keys_from(note.key - 14)
        if note.length > QUAVER and note.key - 12 in below:
            notes.append(note._replace(key=max(below), velocity=66))
    return notes


def _ripple(sheet):
    last = sheet.chords[-1]
    notes = []
    for time, place in sheet.quavers(0, last.start):
        word = sheet.band["figure_b" if sheet.section_at(time).part == "B" else "figure"][place]
        chord = sheet.chord_at(time)
        if word != ".":
            notes += [Note(time + 0.025 * i, chord.start + chord.length - time, chord.degree(int(number)),
                           74 if time == chord.start else 60) for i, number in enumerate(word.split("+"))]
    roll = [Note(last.start + 0.16 * i, last.length - 0.16 * i, last.degree(number), 66)
            for i, number in enumerate((1, 5, 8, 10, 12, 15))]
    return notes + roll


def _pad(sheet, start):
    """Close chords within one octave, so that voices move by step and common notes are held."""
    notes, held = [], {}
    for chord in (chord for chord in sheet.chords if chord.start >= start):
        before, held = held, {}
        for key in chord.keys_from(LOWEST_PAD)[-3:]:
            if key in before and notes[before[key]].length < 2 * sheet.bar:
                held[key] = before[key]
                notes[held[key]] = notes[held[key]]._replace(length=notes[held[key]].length + chord.length)
            else:
                held[key] = len(notes)
                notes.append(Note(chord.start, chord.length, key, 62))
    return notes


def _bass(sheet, start):
    return [Note(chord.start, chord.length * 0.95, chord.keys_from(LOWEST_BASS)[0], 68)
            for chord in sheet.chords if chord.start >= start]


def _drums(sheet, start, end):
    pattern = sheet.band["drum"]
    return [Note(time, QUAVER, *DRUMS[pattern[place]])
            for time, place in sheet.quavers(start, end) if pattern[place] != "."]


def _perform(sheet, notes, octaves=0):
    """Turns written notes into played ones: phrases swell, the ending slows, and no two notes are quite alike."""
    slowing_from = sheet.sections[-1].start - sheet.bar

    def seconds(time):
        late = max(0, time - slowing_from)
        return (time + 0.2 * late ** 2 / (sheet.end - slowing_from)) * sheet.seconds_per_quarter

    played = []
    for note in notes:
        section, end = sheet.section_at(note.start), note.start + note.length
        phrase = (note.start - section.start) / (4 * sheet.bar) % 1
        dynamics = PART_DYNAMICS[section.part] * (0.94 + 0.12 * math.sin(math.pi * phrase))
        hold = FINAL_HOLD if end > sheet.end - QUAVER else 0
        played.append(Note(seconds(note.start) + random.uniform(0, 0.014), seconds(end) - seconds(note.start) + hold,
                           note.key + 12 * octaves, note.velocity * dynamics + random.uniform(-3, 3)))
    return played


def arrange(path):
    """The stems of a piece. The band grows: ripple alone, then melody and bass, pad, drum and second voice."""
    random.seed(path.stem)
    sheet = Sheet(path)
    verses = [section for section in sheet.sections if section.part in "AB"]

    def stem(player, notes, level, pan):
        instrument, octaves = re.fullmatch(r"([a-z_]+)([+-]\d)?", player).groups("0")
        return Stem(instrument, _perform(sheet, notes, int(octaves)), level, pan)

    stems = [stem(player, _melody(sheet, verse.start, sheet.end if verse is verses[-1] else verse.end),
                  -1 if verse is verses[0] else 0, 0.08)
             for player, verse in zip(sheet.band["lead"], verses, strict=True)]
    stems += [
        stem(sheet.band["second"][0], _second_voice(sheet, verses[-1].start), -8, 0.35),
        stem(sheet.band["ripple"][0], _ripple(sheet), -4, -0.28),
        stem(sheet.band["pad"][0], _pad(sheet, (verses[0].start + verses[0].end) / 2), -10, 0.15),
        stem(sheet.band["bass"][0], _bass(sheet, verses[0].start), -10, 0),
    ]
    if "drum" in sheet.band:
        stems.append(stem("drums", _drums(sheet, verses[1].start, verses[-1].end), -16, -0.1))
    return stems
