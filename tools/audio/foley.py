"""The everyday noises that effects are layered from: knocks, paper, air, water, rubble and chimes."""

from random import choice, uniform

from synth import hertz, layers, noise, ring, scatter, tone

# Pitched effects share C major pentatonic, so that any two sound well together.
HIGH_NOTES = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]


def tap(pitch, seconds=0.04):
    return noise(seconds).band(pitch, 2).low(pitch * 2).struck(0.001)


def knock(pitch, seconds=0.14):
    """Hollow wood."""
    return ring(pitch, seconds, {1: 1, 2.3: 0.45, 3.9: 0.2}) + tap(hertz(pitch) * 3, 0.025) * 0.35


def thump(pitch=110, seconds=0.3):
    """A soft blow, with enough overtones to be heard on a small speaker."""
    body = tone((pitch * 1.6, pitch * 0.8, pitch * 0.6), seconds, 3).struck(0.004)
    return body + noise(seconds / 2).low(pitch * 6).struck() * 0.5


def bell(pitch, seconds=0.8):
    return ring(pitch, seconds, {1: 1, 2: 0.3, 3.01: 0.14, 4.2: 0.07})


def glass(pitch, seconds=0.4):
    return ring(pitch, seconds, {1: 1, 1.006: 0.5, 2.32: 0.4, 4.25: 0.15})


def metal(pitch, seconds=0.3):
    return ring(pitch, seconds, {1: 1, 1.47: 0.7, 2.09: 0.5, 2.56: 0.35, 3.4: 0.2}) + tap(3500, 0.015) * 0.3


def chimes(names, step=0.07, seconds=0.8):
    return layers(bell(name, seconds).at(i * step) for i, name in enumerate(names.split())).normalised()


def twinkle(seconds=0.5, count=8):
    return scatter(lambda: bell(choice(HIGH_NOTES), 0.4), count, seconds)


def air(pitch, seconds, crest=0.4, resonance=1.8):
    """A rush of wind; a gliding pitch makes it pass by."""
    return noise(seconds).band(pitch, resonance).low(5000).swell(crest).normalised()


def puff(pitch, seconds=0.4):
    return noise(seconds).band((pitch, pitch / 3), 0.9).low(pitch * 2.5).struck(0.02)


def flick(pitch=2400):
    """A card slides and snaps."""
    slide = air((pitch * 0.6, pitch * 1.3), 0.07, 0.6, 1)
    return slide * 0.5 + tap(pitch, 0.05).at(0.04) + tap(400, 0.06).at(0.045) * 0.4


def riffle(seconds, count):
    return scatter(lambda: flick(uniform(1700, 2900)), count, seconds, 0.3)


def rustle(seconds, pitch=2500):
    """Leaves, snow or grains, by pitch."""
    return scatter(lambda: tap(pitch * uniform(0.5, 1.5), 0.04), int(seconds * 110), seconds, 0.92)


def crackle(seconds, count, fade=0.8):
    return scatter(lambda: tap(uniform(1000, 4000), uniform(0.008, 0.03)), count, seconds, fade)


def drop(pitch, seconds=0.12):
    """One bubble or drop of water."""
    return tone((pitch, pitch * 2.2), seconds).struck(0.004) + tap(pitch * 2, 0.015) * 0.12


def bubbles(seconds, count, pitch=600, fade=0.7):
    return scatter(lambda: drop(pitch * uniform(0.6, 1.6), uniform(0.07, 0.16)), count, seconds, fade)


def splash(seconds=0.7):
    return puff(2600, seconds) + bubbles(seconds * 0.8, 14, 750).at(0.04) * 0.6 + drop(220, 0.2) * 0.6


def mud(seconds=0.5):
    return bubbles(seconds, int(seconds * 14), 230) + air((300, 1100, 350), seconds, 0.2, 5) * 0.5


def rubble(seconds, pitch=700):
    def pebble():
        size = pitch * uniform(0.45, 1.9)
        return tap(size, 0.09) + ring(size, 0.05, {1: 1, 1.7: 0.6}) * 0.3
    return scatter(pebble, int(seconds * 32), seconds, 0.9)


def shards(seconds, pitch=2300):
    return scatter(lambda: glass(pitch * uniform(0.6, 1.6), 0.22), int(seconds * 30), seconds, 0.9)


def rumble(seconds, crest=0.15):
    return noise(seconds).band((210, 110), 1).low(500).swell(crest).flutter(11, 0.4).normalised()


def flame(seconds, crest=0.25):
    return air((250, 900, 400), seconds, crest, 0.9).flutter(19, 0.3) + crackle(seconds, int(seconds * 22)) * 0.35


def zap(seconds=0.3):
    arc = tone((140, 95), seconds, 24, 0.1).band((3200, 900), 2).flutter(43).struck()
    return arc + crackle(seconds * 0.7, 16) * 0.6


def voice(pitch, seconds, vowel=(500, 750, 400), rasp=27):
    """A creature's throat: a rough tone through a moving vowel."""
    cords = tone(pitch, seconds, 16, 0.025).flutter(rasp, 0.55) + noise(seconds) * 0.2
    return (cords.band(vowel, 3.5) + cords.low(300) * 0.5).low(2600).swell(0.25).normalised()
