"""A small synthesiser. Sources make a Sound, its methods shape it, `+` layers and `*` sets a layer's level.

Times are in seconds. A pitch is a number of hertz, a note name, or a tuple of those to glide through. Sources and
filters give a peak of 1, so the factors in a recipe are the true balance of its layers.
"""

import math
import random
import tempfile
from array import array
from itertools import zip_longest
from pathlib import Path

import midi
from midi import RATE

SIXTY_DECIBELS = math.log(1000)


def hertz(pitch):
    return 440 * 2 ** ((midi.key_of(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def _glide(pitch, count):
    """The frequency at each of count samples."""
    if not isinstance(pitch, tuple):
        return [hertz(pitch)] * count
    stops = [hertz(stop) for stop in pitch]
    places = (divmod(i * (len(stops) - 1) / count, 1) for i in range(count))
    return [stops[int(leg)] * (stops[int(leg) + 1] / stops[int(leg)]) ** part for leg, part in places]


class Sound:
    """Mono samples. Every method returns a new Sound."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0.0))

    def __mul__(self, gain):
        return Sound(sample * gain for sample in self.samples)

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples))

    def normalised(self):
        return self * (1 / self.peak)

    def at(self, seconds):
        return Sound([0.0] * int(seconds * RATE) + self.samples)

    def reversed(self):
        return Sound(self.samples[::-1])

    def shaped(self, gain_at):
        return Sound(sample * gain_at(i / RATE) for i, sample in enumerate(self.samples))

    def struck(self, attack=0.002):
        """Starts at once and dies away over its whole length."""
        rate = SIXTY_DECIBELS / self.seconds
        return self.shaped(lambda t: min(1, t / attack) * math.exp(-rate * t)).normalised()

    def swell(self, crest=0.4):
        """Rises smoothly until the given share of its length, then falls."""
        top, end = crest * self.seconds, self.seconds
        return self.shaped(lambda t: math.sin(math.pi / 2 * min(t / top, (end - t) / (end - top))) ** 2)

    def cut(self, seconds, fade=0.2):
        """Ends by the given time, fading out."""
        kept = Sound(self.samples[:int(seconds * RATE)])
        end = kept.seconds
        return kept.shaped(lambda t: min(1, (end - t) / fade))

    def flutter(self, rate, depth=0.7):
        return self.shaped(lambda t: 1 - depth * (0.5 + 0.5 * math.cos(math.tau * rate * t)))

    def _filtered(self, pitch, resonance):
        """The low and band outputs of a state-variable filter."""
        lows, bands, first, second = [], [], 0.0, 0.0
        for sample, frequency in zip(self.samples, _glide(pitch, len(self.samples))):
            g = math.tan(math.pi * frequency / RATE)
            band = (first + g * (sample - second)) / (1 + g * (g + 1 / resonance))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            lows.append(low)
            bands.append(band)
        return Sound(lows), Sound(bands)

    def low(self, pitch):
        return self._filtered(pitch, 0.7)[0].normalised()

    def band(self, pitch, resonance=1.5):
        return self._filtered(pitch, resonance)[1].normalised()

    def room(self, wet=0.2, seconds=0.8):
        """Adds a soft reverberation that lasts the given time."""
        dry = self.samples + [0.0] * int(seconds * RATE)
        echoes = Sound()
        for delay in (1009, 1201, 1429, 1613, 1867, 2111):
            feedback = math.exp(-SIXTY_DECIBELS * delay / RATE / seconds)
            line = [0.0] * delay + dry
            for i in range(delay + 1, len(dry)):
                line[i] += feedback * (0.7 * line[i - delay] + 0.3 * line[i - delay - 1])
            echoes += Sound(line[:len(dry)])
        for delay in (347, 113):
            source, smeared = list(echoes.samples), echoes.samples
            for i in range(delay, len(source)):
                smeared[i] = source[i - delay] + 0.6 * (smeared[i - delay] - source[i])
        return self + echoes * (wet / 2.5)

    def looped(self, seconds, overlap=0.5):
        """A seamless loop: what follows its end is blended into its start."""
        length, blend = int(seconds * RATE), int(overlap * RATE)
        samples = self.samples[:length]
        for i in range(blend):
            angle = math.pi / 2 * i / blend
            samples[i] = samples[i] * math.sin(angle) + self.samples[length + i] * math.cos(angle)
        return Sound(samples)


def layers(sounds):
    return sum(sounds, Sound())


def noise(seconds):
    return Sound(random.uniform(-1, 1) for _ in range(int(seconds * RATE)))


def tone(pitch, seconds, harmonics=1, vibrato=0.0):
    """A sine, or with more harmonics a reedy tone. Vibrato is a share of the pitch."""
    samples, phase = [], 0.0
    for i, frequency in enumerate(_glide(pitch, int(seconds * RATE))):
        phase += math.tau * frequency / RATE * (1 + vibrato * math.sin(math.tau * 7 * i / RATE))
        samples.append(sum(math.sin(phase * n) / n for n in range(1, harmonics + 1)))
    return Sound(samples).normalised()


def ring(pitch, seconds, partials):
    """A struck body. Partials map frequency ratios to levels; the higher ones die sooner."""
    base = hertz(pitch)
    return layers(tone(base * ratio, seconds / ratio ** 0.6).struck() * level
                  for ratio, level in partials.items() if base * ratio < 12000).normalised()


def scatter(grain, count, seconds, fade=0.8):
    """Calls grain() count times and strews the results over a time, the later ones quieter by fade."""
    samples = []
    for i in range(count):
        share = (i + random.random()) / count if i else 0
        start, gain = int(share * seconds * RATE), (1 - fade * share) * random.uniform(0.4, 1)
        piece = grain().samples
        samples += [0.0] * (start + len(piece) - len(samples))
        for place, sample in enumerate(piece, start):
            samples[place] += sample * gain
    return Sound(samples).normalised()


def play(instrument, phrase, step=0.08, hold=0.5):
    """A phrase on the sound font, one word to a step: "C5 E5+G5 . C6" has a chord and a rest. The last is held."""
    words = phrase.split()
    notes = [midi.Note(i * step, hold if i == len(words) - 1 else step * 1.1, midi.key_of(name), 88)
             for i, word in enumerate(words) if word != "." for name in word.split("+")]
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / "phrase.raw"
        midi.render(instrument, notes, target)
        stereo = array("f", target.read_bytes())
    mono = Sound(left + right for left, right in zip(stereo[::2], stereo[1::2]))
    return mono.cut((len(words) - 1) * step + hold + 0.4, fade=0.4).normalised()
