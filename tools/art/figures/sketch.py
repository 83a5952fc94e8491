"""A picture made for figure drawing: outlines are written as lists of points, and it can crop itself.

Points are written as text, "10,20 30,-5! 60,0": the line runs smoothly through them, and "!" makes a corner.
The points of a limb carry its width as a third number.
"""
import math
import re
from contextlib import contextmanager

from ink import GOLD, WHITE, Picture, blob, curve, darker, ellipse, lighter, polar, polygon, star, taper

LINE = 2.6


def points(text):
    return [(*map(float, word.rstrip("!").split(",")), *((0,) if word.endswith("!") else ())) for word in text.split()]


def shape(text):
    """A closed outline; text that is path data already is passed through."""
    return text if text.startswith("M") else blob(points(text))


def band(text):
    spine = points(text)
    return taper([p[:2] for p in spine], [p[2] for p in spine])


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def trace(path, steps=6):
    """Points along absolute path data. An arc, always half an ellipse here, gives the corners of its box."""
    found = []
    for command, arguments in re.findall(r"([MLCQA])([^MLCQAZ]*)", path):
        values = [float(v) for v in re.findall(r"-?\d*\.?\d+", arguments)]
        if command == "A":
            cx, cy = (found[-1][0] + values[5]) / 2, (found[-1][1] + values[6]) / 2
            found += [(cx + i * values[0], cy + j * values[1]) for i in (-1, 1) for j in (-1, 1)] + [tuple(values[5:])]
        elif command in "CQ":
            controls = [found[-1], *zip(values[::2], values[1::2])]
            found += [_bezier(controls, (i + 1) / steps) for i in range(steps)]
        else:
            found += zip(values[::2], values[1::2])
    return found


def along(text, count):
    """`count` evenly spaced (x, y, heading) on the smooth line through the points."""
    line = trace(curve(points(text)), 24)
    reach = [0]
    for a, b in zip(line, line[1:]):
        reach.append(reach[-1] + math.dist(a, b))
    spots = []
    for n in range(count):
        goal = reach[-1] * n / max(count - 1, 1)
        i = min(range(len(line)), key=lambda k: abs(reach[k] - goal))
        a, b = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        spots.append((*line[i], math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    return spots


class Sketch(Picture):
    """Keeps track of how far its paint reaches, so that a part of a rig takes no more room than it needs."""

    def __init__(self, width=0, height=0):
        super().__init__(width, height)
        self._frames = []
        self._reach = []

    @contextmanager
    def group(self, at=(0, 0), turn=0, scale=1, opacity=1, clip=None, blur=0):
        self._frames.append((at, turn, scale if isinstance(scale, tuple) else (scale, scale), False))
        if clip:
            self._cover(clip, 0)
            self._frames[-1] = (*self._frames[-1][:3], True)
        with super().group(at, turn, scale, opacity, clip, blur):
            yield self
        self._frames.pop()

    def _cover(self, path, margin):
        if any(clipped for *_, clipped in self._frames):
            return
        for x, y in trace(path):
            room = margin
            for at, turn, (sx, sy), _ in reversed(self._frames):
                cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
                x, y = at[0] + x * sx * cos - y * sy * sin, at[1] + x * sx * sin + y * sy * cos
                room *= max(abs(sx), abs(sy))
            self._reach += [(x - room, y - room), (x + room, y + room)]

    def crop(self):
        """Shrinks the picture to its paint, and gives the drawing position of its centre."""
        xs, ys = zip(*self._reach)
        left, top = math.floor(min(xs)) - 2, math.floor(min(ys)) - 2
        self.width, self.height = math.ceil(max(xs)) + 2 - left, math.ceil(max(ys)) + 2 - top
        self._body = [f'<g transform="translate({-left} {-top})">', *self._body, "</g>"]
        return left + self.width / 2, top + self.height / 2

    def flat(self, path, paint, opacity=1):
        self._cover(shape(path), 0)
        super().flat(shape(path), paint, opacity)

    def line(self, path, paint, width=3, opacity=1):
        path = path if path.startswith("M") else "".join(curve(points(part)) for part in path.split("|"))
        self._cover(path, width / 2)
        super().line(path, paint, width, opacity)

    def solid(self, path, colour, outline=LINE, depth=7, shine=0.4, edge=None):
        self._cover(shape(path), outline)
        super().solid(shape(path), colour, outline, depth, shine, edge)

    def inside(self, path):
        return self.group(clip=shape(path))

    def limb(self, text, colour, depth=5, **style):
        """One or more limbs, parted by "|", merged into one shape."""
        self.solid("".join(map(band, text.split("|"))), colour, depth=depth, **style)

    def ball(self, x, y, radius, colour, ry=None, **style):
        self.solid(ellipse(x, y, radius, ry), colour, depth=min(radius, ry or radius) * 0.28, **style)

    def brush(self, text, paint, width=4, opacity=1):
        """Strokes, parted by "|", that swell in the middle and end in points."""
        path = ""
        for part in text.split("|"):
            spots = along(part, max(5, 2 * len(part.split()) - 1))
            swell = [width / 2 * math.sin(math.pi * i / (len(spots) - 1)) ** 0.7 for i in range(1, len(spots) - 1)]
            left, right = ([polar(x, y, w, heading + side) for (x, y, heading), w in zip(spots[1:-1], swell)]
                           for side in (-90, 90))
            path += blob([(*spots[0][:2], 0), *left, (*spots[-1][:2], 0), *right[::-1]])
        self.flat(path, paint, opacity)

    def cloth(self, outline, colour, folds="", lights="", depth=10, width=5):
        """Fabric or hair: a lit shape with dark folds and bright ridges."""
        self.solid(outline, colour, depth=depth, shine=0.3)
        with self.inside(outline):
            if folds:
                self.brush(folds, darker(colour, 0.3), width * 2.6, 0.3)
                self.brush(folds, darker(colour, 0.45), width * 0.7, 0.85)
            if lights:
                self.brush(lights, lighter(colour, 0.42), width * 1.2, 0.75)

    def trim(self, text, colour=GOLD, width=8, studs=0):
        """A ribbon or strap along a line."""
        self.line(text, darker(colour, 0.6), width + 4)
        self.line(text, darker(colour, 0.14), width)
        with self.group(at=(-width * 0.1, -width * 0.16)):
            self.line(text, lighter(colour, 0.12), width * 0.58)
        for x, y, _ in along(text, studs + 2)[1:-1] if studs else ():
            self.flat(star(x, y, width * 0.34, width * 0.2, 4), darker(colour, 0.5))

    def fluff(self, text, colour, radius, count):
        """Curls, fur or moss: a row of merged puffs."""
        puffs = [(x, y + radius * 0.16 * (-1) ** i, radius * (1 + 0.14 * math.sin(i * 2.4)))
                 for i, (x, y, _) in enumerate(along(text, count))]
        self.solid("".join(ellipse(*puff) for puff in puffs), colour, depth=radius * 0.35, shine=0.3)
        for x, y, r in puffs:
            self.line(curve([polar(x, y, r * 0.5, a) for a in (170, 230, 290)]), lighter(colour, 0.3), r * 0.14, 0.7)
            self.line(curve([polar(x, y, r * 0.6, a) for a in (0, 50, 100)]), darker(colour, 0.35), r * 0.12, 0.6)

    def braid(self, text, colour, width, count):
        for i, (x, y, heading) in reversed(list(enumerate(along(text, count)))):
            with self.group(at=(x, y), turn=heading - 90, scale=width / 30 * (1 - 0.25 * i / count)):
                self.solid("16,-12 13,8 -4,20! -4,0", darker(colour, 0.08), 2, 3)
                self.solid("-16,-18 2,-8 5,13! -13,2", colour, 2, 3)

    def gem(self, x, y, radius, colour, setting=GOLD):
        if setting:
            self.ball(x, y, radius * 1.4, setting, outline=2)
        self.ball(x, y, radius, colour, outline=1.5)
        self.flat(ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.3, radius * 0.24), WHITE, 0.9)

    def leaf(self, x, y, length, heading, colour, girth=0.26):
        """A leaf or feather, growing from (x, y)."""
        with self.group(at=(x, y), turn=heading):
            wide = length * girth
            self.solid(blob([(0, 0, 0), (length * 0.45, -wide), (length, -wide * 0.3, 0), (length * 0.5, wide * 0.8)]),
                       colour, 2, wide * 0.4)
            self.brush(f"0,0 {length * 0.5},{-wide * 0.1} {length * 0.9},{-wide * 0.25}", darker(colour, 0.4), 2.6)

    def flower(self, x, y, radius, colour):
        petals = (ellipse(*polar(x, y, radius * 0.6, a), radius * 0.48) for a in range(-90, 270, 72))
        self.solid("".join(petals), colour, 1.8, radius * 0.18)
        self.ball(x, y, radius * 0.32, GOLD, outline=1.2)

    def twinkle(self, x, y, radius, colour=WHITE):
        self.flat(star(x, y, radius, radius * 0.26, 4), colour)

    def crystal(self, x, y, length, heading, colour, girth=0.2):
        """A faceted spike, growing from (x, y)."""
        wide, shoulder = length * girth, length * 0.68
        with self.group(at=(x, y), turn=heading):
            self.solid(polygon([(0, -wide * 0.7), (shoulder, -wide), (length, 0), (shoulder, wide), (0, wide * 0.7)]),
                       colour, depth=0)
            self.flat(polygon([(0, -wide * 0.7), (shoulder, -wide), (length, 0), (shoulder, -wide * 0.25),
                               (0, -wide * 0.2)]), WHITE, 0.5)
            self.flat(polygon([(0, wide * 0.7), (shoulder, wide), (length, 0), (shoulder, wide * 0.4),
                               (0, wide * 0.3)]), darker(colour, 0.3), 0.7)
