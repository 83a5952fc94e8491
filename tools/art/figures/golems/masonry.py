"""What golems are built of. They face the player, so most pieces are drawn once for each side (-1 or 1)."""
import random
from functools import partial

from ink import WHITE, darker, ellipse, lighter, polygon

from ..rig import Cutout, Joint
from ..sketch import points

EDGE = 3.6


def sided(text, side):
    """The points moved to one side of the body. Unlike a mirrored drawing, they keep the light on the left."""
    def move(word):
        x, rest = word.split(",", 1)
        return f"{float(x) * side:g},{rest}"
    return "|".join(" ".join(map(move, part.split())) for part in text.split("|"))


def rock(p, text, colour, rounding=16, pits=5, gloss=0.16):
    """A chiselled block: a raised face, with bevels that are lit or shaded by the way they look."""
    corners = [point[:2] for point in points(text)]
    cx, cy = (sum(values) / len(corners) for values in zip(*corners))
    face = [(cx + (x - cx) * 0.7 - 4, cy + (y - cy) * 0.68 - 6) for x, y in corners]
    outline = polygon(corners, rounding)
    p.solid(outline, colour, EDGE, 0)
    dice = random.Random(text)
    with p.inside(outline):
        for i, corner in enumerate(corners):
            x, y = (corner[0] + corners[i - 1][0]) / 2 - cx, (corner[1] + corners[i - 1][1]) / 2 - cy
            light = -(x * 0.55 + y * 0.83) / max((x * x + y * y) ** 0.5, 1)
            tone = lighter(colour, light * (0.26 + gloss)) if light > 0 else darker(colour, -light * 0.36)
            p.flat(polygon([corners[i - 1], corner, face[i], face[i - 1]]), tone)
        p.line(polygon(face, 4), lighter(colour, 0.4), 1.6, 0.45)
        for _ in range(pits):
            (x, y), share, size = dice.choice(face), dice.uniform(0.3, 0.9), dice.uniform(2, 5.5)
            p.flat(ellipse(cx + (x - cx) * share, cy + (y - cy) * share, size, size * 0.7), darker(colour, 0.3), 0.6)


def seam(p, text, colour, width=5):
    """A crack or rune with light behind it."""
    text = "|".join(" ".join(word + "!" for word in part.split()) for part in text.split("|"))
    p.line(text, colour, width * 3.4, 0.25)
    p.line(text, colour, width)
    p.line(text, lighter(colour, 0.75), width * 0.4)


def glare(p, x, y, colour, size=1):
    """Two scowling, glowing eyes, `x` to either side of the middle."""
    for side in (-1, 1):
        with p.group(at=(side * x, y), scale=(side * size, size)):
            p.glow(0, 0, 44, colour, 0.6)
            p.solid("-19,4! 22,-12! 19,8 2,16 -12,13", lighter(colour, 0.25), 2.4, 0, edge=darker(colour, 0.7))
            p.flat(ellipse(0, 5, 6, 7.5), darker(colour, 0.8))
            p.flat(ellipse(-2 * side, 2, 2.2), WHITE)


def arms(shoulder, elbow, upper, lower):
    """Both arms, from the joints of the right one and functions of (picture, side)."""
    return [Joint(f"arm_{name}", (shoulder[0] * side, shoulder[1]),
                  Joint(f"forearm_{name}", (elbow[0] * side, elbow[1]),
                        Cutout(f"hand_{name}", partial(lower, side=side))),
                  Cutout(f"shoulder_{name}", partial(upper, side=side)))
            for name, side in (("left", -1), ("right", 1))]
