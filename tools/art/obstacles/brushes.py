"""What the obstacles are built from: leaves, boulders, crystals, flames, puffs and faces.

An obstacle is drawn in its own coordinates, with (0, 0) at its centre. Each moving part is a picture of its own,
centred on the joint that it turns about, so a part drawn `at=(x, y)` goes to (x, -y) in the obstacle's template.
"""
import math
import random
from contextlib import contextmanager

from ink import (INK, MOSS, WHITE, Picture, blob, box, curve, darker, ellipse, lighter, mix, outline_of, polar, polygon,
                 star, taper)

CARD = box(-70, -100, 140, 200, 14)
BOLT = polygon([(8, -30), (-17, 5), (-2, 5), (-8, 30), (17, -7), (2, -7)], 1.5)
OVER_CARD = (184, 244)  # a card and what hangs over its edges
IRON = "#8E9BAC"
TIMBER = "#A9703A"
ICE = "#A5DDF5"


@contextmanager
def part(name, size, at=(0, 0)):
    """One picture below images/obstacles/, showing `size` units round the point `at`."""
    picture = Picture(*size)
    with picture.group(at=(size[0] / 2 - at[0], size[1] / 2 - at[1])):
        yield picture
    picture.save(f"obstacles/{name}")


def pairs(*numbers):
    """x, y, x, y... as a list of points."""
    return list(zip(numbers[::2], numbers[1::2]))


def stroke(*numbers):
    """A smooth open line through x, y, x, y..."""
    return curve(pairs(*numbers))


def zigzag(*numbers):
    """A straight-sided open line through x, y, x, y..."""
    return polygon(pairs(*numbers)).removesuffix("Z")


def puff(*circles):
    """Merged circles, given as x, y, radius, x, y, radius..."""
    return "".join(ellipse(*circles[i:i + 3]) for i in range(0, len(circles), 3))


def ring_of(cx, cy, rx, ry, count, seed, roughness=0.12):
    """Points round an ellipse, each a little out of true."""
    dice = random.Random(seed)
    units = (polar(0, 0, dice.uniform(1 - roughness, 1 + roughness / 2), (i + dice.uniform(-0.25, 0.25)) * 360 / count)
             for i in range(count))
    return [(cx + x * rx, cy + y * ry) for x, y in units]


def spiral(cx, cy, radius, turns, start=0, squash=1):
    """A line that winds inwards, clockwise."""
    steps = round(turns * 10)
    points = (polar(0, 0, radius * (1 - 0.92 * i / steps), start + i * 36) for i in range(steps + 1))
    return curve([(cx + x, cy + y * squash) for x, y in points])


def cord(p, path, colour, width, edge=None):
    """An outlined line: a stem, a rope or a handle."""
    p.line(path, edge or outline_of(colour), width + 4.5)
    p.line(path, colour, width)
    with p.group(at=(-width * 0.12, -width * 0.18)):
        p.line(path, lighter(colour, 0.4), width * 0.3, 0.8)


def neon(p, path, colour, width=3):
    """A line of light."""
    for spread, opacity in ((4.2, 0.14), (2.8, 0.28), (1.7, 0.9)):
        p.line(path, colour, width * spread, opacity)
    p.line(path, lighter(colour, 0.85), width * 0.8)


def gloss(p, *numbers, width=4, opacity=0.75):
    """The wet highlight along x, y, x, y..."""
    p.line(stroke(*numbers), WHITE, width, opacity)


def glint(p, x, y, radius, colour=WHITE):
    p.flat(star(x, y, radius, radius * 0.22, 4), colour)


def speckle(p, area, count, colour, seed, size=2, opacity=0.6):
    """Dots strewn over `area` (left, top, right, bottom)."""
    dice = random.Random(seed)
    dots = (ellipse(dice.uniform(area[0], area[2]), dice.uniform(area[1], area[3]), size * dice.uniform(0.5, 1.2))
            for _ in range(count))
    p.flat("".join(dots), colour, opacity)


def bubble(p, x, y, radius, colour=WHITE):
    p.flat(ellipse(x, y, radius), colour, 0.3)
    p.line(ellipse(x, y, radius), colour, 1.6, 0.85)
    p.flat(ellipse(x - radius * 0.35, y - radius * 0.35, radius * 0.26), WHITE)


def leaf(p, x, y, length, angle, colour=MOSS, breadth=0.27):
    half = length * breadth
    with p.group(at=(x, y), turn=angle):
        p.solid(blob([(0, 0, 0), (length * 0.42, -half), (length, 0, 0), (length * 0.42, half)]), colour, 2, 0)
        p.flat(blob([(1, 0, 0), (length - 1, 0, 0), (length * 0.42, half - 0.5)]), darker(colour, 0.2))
        p.line(zigzag(2, 0, length * 0.75, 0), lighter(colour, 0.4), 1.5)


def blossom(p, x, y, radius, colour, petals=5, heart="#FFD23F", turn=-90):
    for i in range(petals):
        with p.group(at=(x, y), turn=turn + i * 360 / petals):
            half = radius * min(0.42, 2.1 / petals)
            p.solid(blob([(0, 0, 0), (radius * 0.66, -half), (radius, 0), (radius * 0.66, half)]), colour, 2, 0)
            p.flat(ellipse(radius * 0.4, 0, radius * 0.3, half * 0.4), lighter(colour, 0.55), 0.8)
    p.solid(ellipse(x, y, radius * 0.27), heart, 1.8, radius * 0.07)


def boulder(p, x, y, rx, ry, colour, seed):
    """A rough stone with a lit top face."""
    rim = ring_of(x, y, rx, ry, 8, seed)
    shape = polygon(rim, min(rx, ry) * 0.2)
    face = [(x - rx * 0.12 + (a - x) * 0.62, y - ry * 0.2 + (b - y) * 0.58) for a, b in rim]
    p.solid(shape, colour, 2.8, min(rx, ry) * 0.24)
    p.flat(polygon(face, 4), lighter(colour, 0.3), 0.75)
    for i in (0, 2, 3):
        p.line(zigzag(*face[i], (rim[i][0] * 3 + face[i][0]) / 4, (rim[i][1] * 3 + face[i][1]) / 4),
               darker(colour, 0.4), 1.8, 0.55)
    speckle(p, (x - rx / 2, y - ry / 2, x + rx / 2, y + ry / 3), round(rx / 7), darker(colour, 0.35), seed, 1.8, 0.5)


def prism(p, x, y, length, width, lean, colour):
    """A crystal that stands on (x, y)."""
    half, shoulder = width / 2, -length + width * 0.65
    with p.group(at=(x, y), turn=lean):
        p.solid(polygon(pairs(-half * 0.7, 0, -half, shoulder, 0, -length, half, shoulder, half * 0.7, 0), 2),
                colour, 2.6, 0)
        ridge = half * 0.4
        p.flat(polygon(pairs(-half * 0.7, 0, -half, shoulder, 0, -length, -ridge, shoulder + 5, -ridge * 0.7, 0)),
               lighter(colour, 0.55))
        p.flat(polygon(pairs(half * 0.7, 0, half, shoulder, 0, -length, ridge, shoulder + 5, ridge * 0.7, 0)),
               darker(colour, 0.24))
        p.flat(polygon(pairs(0, -length, ridge, shoulder + 5, -ridge, shoulder + 5)), lighter(colour, 0.75))


def flame(p, x, y, height, width, lean=0):
    """Three tongues, one inside the other, that stand on (x, y)."""
    for share, top, foot in ((1, "#E8401C", "#FF7A1F"), (0.72, "#FF9F1F", "#FFC93A"), (0.42, "#FFE97A", "#FFFBE0")):
        h, w = height * share, width * share / 2
        tongue = blob([(x, y), (x - w, y - h * 0.24), (x - w * 0.7, y - h * 0.6, 0), (x - w * 0.35, y - h * 0.5, 0.4),
                       (x + lean * share, y - h, 0), (x + w * 0.5 + lean * share * 0.3, y - h * 0.62),
                       (x + w, y - h * 0.26)])
        if share == 1:
            p.line(tongue, "#8F1D12", 4)
        p.flat(tongue, p.linear([top, foot]))


def mushroom(p, x, y, size, lean, colour):
    with p.group(at=(x, y), turn=lean, scale=size / 40):
        p.solid(taper(pairs(0, -4, -1, -16, 0, -30), (14, 10, 10)), "#F3E6D8", 2.4, 3, edge="#5B4263")
        p.solid(blob([(-24, -26, 0.4), (-15, -43), (0, -49), (15, -43), (24, -26, 0.4), (0, -23)]), colour, 2.4, 4)
        p.flat(puff(-11, -36, 4, 3, -42, 3.2, 12, -32, 3.6, -1, -30, 2.2), "#C9FFF0")


def cloud(p, shape, colour="#F4F8FF", depth=8):
    p.solid(shape, colour, 2.8, depth, edge=mix(outline_of(colour), "#6C7FB8", 0.6))


def eye(p, x, y, radius, look=(0.2, 0.1), edge=INK):
    px, py = x + look[0] * radius, y + look[1] * radius
    p.solid(ellipse(x, y, radius, radius * 1.1), WHITE, 1.6, 0, edge=edge)
    p.flat(ellipse(px, py, radius * 0.6, radius * 0.7), "#2A1A2E")
    p.flat(ellipse(px - radius * 0.2, py - radius * 0.28, radius * 0.23), WHITE)


def shut_eye(p, x, y, radius, colour=INK):
    p.line(stroke(x - radius, y, x, y + radius * 0.55, x + radius, y), colour, max(2, radius * 0.36))


def eyelid(p, x, y, radius, skin):
    """Covers an `eye` of the same radius."""
    p.solid(ellipse(x, y, radius + 0.8, radius * 1.1 + 0.8), skin, 1.4, 0)
    shut_eye(p, x, y + radius * 0.1, radius * 0.85, outline_of(skin))


def cheeks(p, x, y, gap, radius=6):
    for side in (-1, 1):
        p.glow(x + side * gap, y, radius * 1.5, "#FF6F8B", 0.75, radius)


def thorns(p, points, colour, size=13):
    """Spikes on alternate sides of a stem through the points; paint the stem over them."""
    for i, (a, b) in enumerate(zip(points, points[1:])):
        heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        for share, side in ((0.2, 1), (0.75, -1)):
            with p.group(at=(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share), turn=heading,
                         scale=(1, side)):
                p.solid(polygon(pairs(-size * 0.45, 0, size * 0.35, -size * 1.7 - i % 2 * 3, size * 0.5, 0)),
                        colour, 1.8, 0, edge="#3A1C2C")


SHARD_CENTRES = pairs(-36, -52, 36, -52, -36, 52, 36, 52)


def breakable(name, paint):
    """A card-sized picture, whole and as the four shards that it bursts into."""
    with part(name, OVER_CARD) as p:
        paint(p)
    middle = [(4, -4)]
    up, right = pairs(-10, -34, 10, -66, -4, -125), pairs(30, 12, 56, -10, 95, 6)
    down, left = pairs(-8, 30, 12, 62, -2, 125), pairs(-24, 10, -50, -12, -95, 4)
    for i, (first, second) in enumerate(((left, up), (up, right), (down, left), (right, down))):
        x, y = SHARD_CENTRES[i]
        outline = polygon(middle + first + [(x * 2.7, y * 2.4)] + second[::-1])
        with part(f"{name}_shard_{i + 1}", (112, 140), (x, y)) as p, p.group(clip=outline):
            paint(p)
