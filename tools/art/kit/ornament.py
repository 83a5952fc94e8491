"""The materials and ornaments that the interface is made of: gold, wood, gems, leaves and scrolls."""
import math
import random
from contextlib import contextmanager

from ink import (GOLD, INK, MOSS, WHITE, WOOD, Picture, blob, box, curve, darker, ellipse, lighter, mix, outline_of,
                 polar, polygon, star)

GOLD_EDGE = "#63350C"
GOLD_LIGHT = "#FFF3B8"
GOLD_DEEP = "#C47A16"
WOOD_EDGE = "#2E180C"
CREAM = "#FFF8E4"
RUBY = "#E0303F"
EMERALD = "#27B86E"
SAPPHIRE = "#2F8FE6"
AMETHYST = "#9A52DC"
STEEL = "#A9B6C4"


@contextmanager
def sprite(name, width, height, slices=None, centred=False, hollow=False):
    """A picture that is saved when its block ends; `centred` puts the origin in its middle."""
    picture = Picture(width, height, slices, hollow)
    with picture.group(at=(width / 2, height / 2) if centred else (0, 0)):
        yield picture
    picture.save(name)


@contextmanager
def sized(p, width, height):
    """Lets something that fills a whole picture be drawn as one part of a larger picture."""
    whole = p.width, p.height
    p.width, p.height = width, height
    yield
    p.width, p.height = whole


def rounded(x, y, width, height, radius):
    """A box with truly circular corners, so that boxes inside each other keep an even gap."""
    arc = f"a{radius} {radius} 0 0 1 "
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc}{radius} {radius}v{down}{arc}{-radius} {radius}h{-across}"
            f"{arc}{-radius} {-radius}v{-down}{arc}{radius} {-radius}Z")


def inset(p, by, radius):
    """The picture's own rectangle, `by` smaller on every side."""
    return rounded(by, by, p.width - 2 * by, p.height - 2 * by, radius)


def both_sides(p, axis=0):
    """Runs a loop's body twice, the second time mirrored in x = `axis`."""
    for side in (1, -1):
        with p.group(at=(axis, 0), scale=(side, 1)):
            yield side


def four_corners(p):
    """Runs a loop's body in each corner of the picture, mirrored so that it always draws the upper left one."""
    for x, y in ((0, 0), (1, 0), (0, 1), (1, 1)):
        with p.group(at=(x * p.width, y * p.height), scale=(1 - 2 * x, 1 - 2 * y)):
            yield x, y


def gold_paint(p):
    return p.linear([(0, GOLD_LIGHT), (0.3, "#FFD558"), (0.62, "#EBA62A"), (0.85, GOLD_DEEP), (1, "#E9AE3C")],
                    (0.3, 0), (0.6, 1))


def gilt(p, path, outline=3, depth=4):
    """A shape cast in gold."""
    p.solid(path, "#F7BC32", outline, depth, 0.8, GOLD_EDGE)


def wire(p, path, width=6, colour=GOLD, edge=GOLD_EDGE):
    """A rounded metal rod bent along the path."""
    p.line(path, edge, width + min(5, width * 0.7))
    p.line(path, darker(colour, 0.24), width)
    with p.group(at=(-width * 0.08, -width * 0.13)):
        p.line(path, colour, width * 0.66)
    with p.group(at=(-width * 0.14, -width * 0.22)):
        p.line(path, lighter(colour, 0.75), width * 0.22)


def drop_shadow(p, path, down=6, blur=3, opacity=0.45):
    with p.group(at=(0, down), blur=blur):
        p.flat(path, "#1A0D06", opacity)


def hollow(p, path, paint, shade=INK, reach=12, opacity=0.4):
    """A recess: the shape filled with `paint`, with a soft shadow inside its rim."""
    p.flat(path, paint)
    with p.group(clip=path), p.group(at=(0, reach * 0.2)):
        if reach >= 16:  # a wide shadow built from strokes would show its steps
            with p.group(blur=reach * 0.3):
                p.line(path, shade, reach, opacity * 0.85)
            return
        for step in range(1, 7):
            p.line(path, shade, reach * step / 3, opacity / 5)


def grain(p, path, x, y, width, height, seed=1, spacing=8):
    """Wood grain running across the given box, kept inside `path`."""
    rng = random.Random(seed)
    with p.group(clip=path):
        for row in range(int(height / spacing)):
            level, start = y + (row + rng.random()) * spacing, x + rng.uniform(-0.3, 0.4) * width
            steps = max(4, int(width / 110))
            length = width * rng.uniform(0.5, 1.1)
            streak = curve([(start + length * i / steps, level + rng.uniform(-2, 2)) for i in range(steps + 1)])
            p.line(streak, WOOD_EDGE if row % 3 else "#E3A867", rng.uniform(1, 2.4), rng.uniform(0.14, 0.3))


def plank(p, path, bounds, colour=WOOD, seed=1, depth=6):
    p.solid(path, colour, 3, depth, 0.35, WOOD_EDGE)
    grain(p, path, *bounds, seed)


def stud(p, x, y, radius=6):
    p.flat(ellipse(x, y + 0.6, radius + 1.5), GOLD_EDGE)
    p.flat(ellipse(x, y, radius), p.radial([WHITE, "#FFD558", GOLD_DEEP], (0.35, 0.3), 0.7))


def twinkle(p, x, y, size=12, colour=WHITE):
    p.glow(x, y, size, GOLD_LIGHT, 0.7)
    p.flat(star(x, y, size, size * 0.2, 4), colour)


def gem(p, x, y, radius, colour=RUBY, sides=6, setting=True):
    """A cut stone, by default in a gold setting."""
    def ring(reach):
        return [polar(x, y, reach, -90 + i * 360 / sides) for i in range(sides)]

    outer, inner = ring(radius), ring(radius * 0.55)
    if setting:
        gilt(p, polygon(ring(radius * 1.4 + 1), radius * 0.3), min(2.5, radius * 0.2), radius * 0.16)
    p.line(polygon(outer), outline_of(colour), min(4, radius * 0.25))
    p.flat(polygon(outer), colour)
    for i in range(sides):
        light = math.cos(math.radians(-90 + (i + 0.5) * 360 / sides - 235))
        after = (i + 1) % sides
        p.flat(polygon([outer[i], outer[after], inner[after], inner[i]]),
               lighter(colour, light * 0.6) if light > 0 else darker(colour, -light * 0.42))
    p.flat(polygon(inner), p.linear([colour, lighter(colour, 0.4)], (0, 0), (1, 1)))
    p.flat(star(x - radius * 0.3, y - radius * 0.35, radius * 0.42, radius * 0.1, 4), WHITE)


def leaf(p, x, y, length, turn, colour=MOSS):
    """A leaf whose stalk is at (x, y) and which points along `turn` degrees."""
    shape = "M0 0C4 -15 24 -17 40 -2C28 13 8 14 0 0Z"
    with p.group(at=(x, y), turn=turn, scale=length / 40):
        p.line(shape, outline_of(colour), min(4, 200 / length))
        p.flat(shape, p.linear([colour, lighter(colour, 0.38)], (0, 1), (1, 0)))
        p.flat("M0 0Q20 1 40 -2C28 13 8 14 0 0Z", darker(colour, 0.3), 0.55)
        p.line("M1 0Q20 1 34 -1M11 0l7 -7M20 0l6 -6M13 0l6 6", darker(colour, 0.42), 1.2, 0.8)


def blossom(p, x, y, radius=9, colour="#FFF1F3"):
    p.solid("".join(ellipse(*polar(x, y, radius * 0.62, a), radius * 0.48) for a in range(-90, 270, 72)),
            colour, 1.3, 0, edge="#8A4458")
    p.flat(ellipse(x, y, radius * 0.32), "#F5A823")


def vine(p, points, size=30, colour=MOSS):
    """A creeper through the points, with a leaf at each."""
    wire(p, curve(points), size * 0.13, darker(colour, 0.1), outline_of(colour))
    for i in range(len(points) - 1, 0, -1):
        (ax, ay), (x, y) = points[i - 1], points[i]
        swing = 0 if i == len(points) - 1 else 52 * (-1) ** i
        leaf(p, x, y, size * (1.1 - 0.35 * i / len(points)), math.degrees(math.atan2(y - ay, x - ax)) + swing,
             mix(colour, "#9CCB3E", 0.5 * (i % 2)))


def spray(p, x, y, length, turn, colour=MOSS):
    """Three leaves fanned about `turn`."""
    for swing, share, tint in ((-40, 0.8, darker(colour, 0.12)), (40, 0.8, colour), (0, 1, lighter(colour, 0.12))):
        leaf(p, x, y, length * share, turn + swing, tint)


def laurel(p, radius, start, end, size, colour=GOLD):
    """Two branches that climb a circle about the origin, from `start` to `end` degrees on the left side."""
    for _ in both_sides(p):
        for angle in range(end, start, -15):
            for swing in (48, 100):
                leaf(p, *polar(0, 0, radius, angle), size, angle + swing, colour if swing < 90 else darker(colour, 0.1))


def curl(x, y, radius, start, turns=1.2, way=1):
    """Points of a spiral that winds in to (x, y), beginning at `start` degrees."""
    count = int(turns * 8)
    return [polar(x, y, radius * (1 - 0.8 * i / count), start + way * i * 45) for i in range(count + 1)]


def flourish(p, x, y, scale=1, turn=0):
    """A gold scroll about 90 long that runs right from (x, y)."""
    with p.group(at=(x, y), scale=scale, turn=turn):
        leaf(p, 48, 5, 42, 2, GOLD)
        wire(p, curve([(0, 0), (20, 7)] + curl(48, -7, 15, 90, 1.2, -1)), 5.5)


def corner_piece(p, colour=EMERALD):
    """The gold mount of a frame's upper left corner, with its stone at the origin."""
    for turn, flip in ((0, 1), (90, -1)):
        with p.group(turn=turn, scale=(1, flip)):
            flourish(p, 8, 2, 0.85)
    gilt(p, blob([(-27, -27, 0), (0, -23), (24, -15), (28, 6), (25, 25, 0), (6, 28), (-15, 24), (-23, 0)]))
    gem(p, 0, 0, 15, colour, 8, setting=False)


def rays(p, radius, count=14, colour=WHITE, opacity=0.9):
    """Shafts of light about the origin."""
    step = 360 / count
    shafts = "".join(polygon([(0, 0), polar(0, 0, radius, i * step - step * (0.18 + 0.1 * (i % 2))),
                              polar(0, 0, radius, i * step + step * (0.18 + 0.1 * (i % 2)))]) for i in range(count))
    with p.group(clip=shafts):
        p.flat(ellipse(0, 0, radius), p.radial([(0, colour, 1), (0.45, colour, 0.55), (1, colour, 0)]), opacity)
    p.glow(0, 0, radius * 0.55, colour, opacity)


def ribbon(p, width, height, colour, top=8):
    """A banner with folded, swallow-tailed ends, centred on x = 0."""
    half, drop = width / 2, height * 0.26
    edge = half - height * 0.72
    for _ in both_sides(p):
        tail = [(edge - 34, top + drop), (half - 6, top + drop), (half - height * 0.34, top + drop + height / 2),
                (half - 6, top + drop + height), (edge - 34, top + drop + height)]
        p.solid(polygon(tail, 4), darker(colour, 0.2), 3.5, 5, 0.25)
        for y in (top + drop + 9, top + drop + height - 9):
            p.line(f"M{edge} {y}H{half - 24}", GOLD_DEEP, 3)
        p.solid(polygon([(edge - 34, top + height), (edge, top + height - 3), (edge - 34, top + height + drop)]),
                darker(colour, 0.6), 2, 0)
    band = box(-edge, top, edge * 2, height, 10)
    p.line(band, outline_of(colour), 7)
    p.flat(band, p.linear([(0, lighter(colour, 0.3)), (0.3, lighter(colour, 0.08)), (1, darker(colour, 0.25))]))
    p.flat(band, p.linear([(0, INK, 0.4), (0.05, WHITE, 0.14), (0.14, WHITE, 0), (0.86, WHITE, 0),
                           (0.95, WHITE, 0.1), (1, INK, 0.4)], (0, 0), (1, 0)))
    for y in (top + 9, top + height - 9):
        wire(p, f"M{3 - edge} {y}H{edge - 3}", 4, edge=darker(colour, 0.45))
