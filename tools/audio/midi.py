"""Notes, MIDI files, and playing them on the sound font."""

import struct
import subprocess
from typing import NamedTuple

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
TICKS_PER_SECOND = 960
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1}

# General MIDI programs; the drum kit has a channel instead.
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "tubular_bells": 14,
    "dulcimer": 15, "organ": 19, "accordion": 21, "guitar": 24, "upright_bass": 32, "violin": 40, "viola": 41,
    "cello": 42, "contrabass": 43, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 49,
    "choir": 52, "voices": 53, "trumpet": 56, "horn": 60, "oboe": 68, "english_horn": 69, "bassoon": 70,
    "clarinet": 71, "flute": 73, "recorder": 74, "pan_flute": 75, "ocarina": 79, "warm_pad": 89, "koto": 107,
    "kalimba": 108, "steel_drum": 114, "drums": 0,
}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: float = 80


def key_of(name):
    """The MIDI key of a note name such as "C4" or "F#5"."""
    return 12 * (int(name[-1]) + 1) + sum(SEMITONES[letter] for letter in name[:-1])


def _variable_length(value):
    digits = [value & 0x7F]
    while value := value >> 7:
        digits.append(value & 0x7F | 0x80)
    return bytes(reversed(digits))


def _file_bytes(instrument, notes):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = [(0.0, bytes([0xC0 | channel, PROGRAMS[instrument]]))]
    next_start = {}
    for note in sorted(notes, reverse=True):
        # A note must end before its key is struck again, or its release would silence the new one.
        end = min(note.start + note.length, next_start.get(note.key, float("inf")))
        next_start[note.key] = note.start
        if end > note.start:
            events.append((note.start, bytes([0x90 | channel, note.key, max(1, min(127, round(note.velocity)))])))
            events.append((end, bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: (event[0], event[1][0] < 0xC0, event[1]))
    ring_out = events[-1][0] + 2
    events += [(ring_out, bytes([0xB0 | channel, 123, 0])), (ring_out, b"\xff\x2f\x00")]
    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH4sI", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def render(instrument, notes, target):
    """Plays notes, timed in seconds, into a dry stereo file of floats (.wav or .raw)."""
    score = target.with_suffix(".mid")
    score.write_bytes(_file_bytes(instrument, notes))
    subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{RATE}", "-Ofloat", "-T", target.suffix[1:],
                    "-o", "synth.dynamic-sample-loading=1", "-F", target, SOUND_FONT, score],
                   check=True, capture_output=True)


def read_notes(data):
    """The notes of a one-track file from abc2midi (which uses no running status), timed in quarter notes."""
    ticks_per_quarter = int.from_bytes(data[12:14], "big")
    stream = iter(data[22:])

    def number():
        value = 0
        for byte in stream:
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value
        return None

    notes, sounding, now = [], {}, 0.0
    while (delta := number()) is not None:
        now += delta / ticks_per_quarter
        status = next(stream)
        if status == 0xFF:
            next(stream)
            size = number()
        else:
            size = 1 if status >> 4 in (0xC, 0xD) else 2
        body = [next(stream) for _ in range(size)]
        if status >> 4 == 0x9:
            sounding[body[0]] = now
        elif status >> 4 == 0x8:
            start = sounding.pop(body[0])
            notes.append(Note(start, now - start, body[0]))
    return notes
