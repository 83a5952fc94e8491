"""Props, and the sheet they are placed on.

A prop is drawn once, standing on the origin (so y is negative above the ground), and placed many times. Distance
and the hour of the day are not filters, which are slow to bake: a `Light` repaints the prop's colours instead.
"""
import functools
import random
import re
from dataclasses import dataclass

from ink import WHITE, Picture, mix, num


def shining(colour):
    """Marks a colour as giving its own light, so that dusk and haze leave it alone."""
    return colour.lower()


@dataclass(frozen=True)
class Light:
    """The colour of the light that falls on a prop, and the share of haze between it and the eye."""
    ambient: str = WHITE
    haze: str = WHITE
    distance: float = 0

    def tint(self, colour):
        lit = "#" + "".join(f"{int(colour[i:i + 2], 16) * int(self.ambient[i:i + 2], 16) // 255:02X}"
                            for i in (1, 3, 5))
        return mix(lit, self.haze, self.distance)


DAYLIGHT = Light()


@dataclass(frozen=True, eq=False)
class Prop:
    """A finished drawing that reaches `reach` to either side of its foot and `height` above it."""
    definitions: str
    body: str
    reach: float
    height: float


class Sheet(Picture):
    """A picture that props can be placed on."""

    def __init__(self, width, height):
        super().__init__(width, height)
        self._props = {}

    def solid(self, path, colour, outline=2.2, depth=6, shine=0.5, edge=None):
        """Scenery has a finer line than the pieces that are played with in front of it."""
        super().solid(path, colour, outline, depth, shine, edge)

    def place(self, what, x, y, scale=1, flip=False, turn=0, light=DAYLIGHT):
        name = self._props.setdefault((what, light), f"p{len(self._props)}")
        spin = f"rotate({num(turn)})" if turn else ""
        size = f"{-scale:.2f} {scale:.2f}" if flip else f"{scale:.2f}"
        self.raw(f'<use href="#{name}" transform="translate({x:.0f} {y:.0f}){spin}scale({size})"/>')

    def fixed_linear(self, stops, start, end):
        """A paint that runs between two points of the sheet, whatever it fills."""
        where = (f'gradientUnits="userSpaceOnUse" x1="{num(start[0])}" y1="{num(start[1])}" '
                 f'x2="{num(end[0])}" y2="{num(end[1])}"')
        return f"url(#{self.define('linearGradient', where, self._stops(stops))})"

    def as_prop(self, reach, height):
        drawing = super().svg()
        definitions, body = drawing[drawing.index("<defs>") + 6:drawing.rindex("</svg>")].split("</defs>")
        return Prop(definitions.replace("\n", ""), body.replace("\n", ""), reach, height)

    def svg(self):
        props = "\n".join(_repainted(what, light, name) for (what, light), name in self._props.items())
        return super().svg().replace("</defs>", props + "\n</defs>", 1)


def _repainted(what, light, name):
    """The prop's markup in this light, with ids that are its own."""
    markup = f'{what.definitions}<g id="{name}">{what.body}</g>'
    markup = re.sub(r'(id="|href="#|url\(#)d(?=\d)', rf"\g<1>{name}_", markup)
    if light == DAYLIGHT:
        return markup
    return re.sub(r'(?<=")#[0-9A-F]{6}(?=")', lambda colour: light.tint(colour[0]), markup)


def prop(reach, height):
    """Turns `draw(sheet, rng, ...)` into a function that gives a `Prop`; each `seed` is another of its kind."""
    def wrap(draw):
        @functools.cache
        @functools.wraps(draw)
        def make(*args, seed=0, **options):
            sheet = Sheet(0, 0)
            draw(sheet, random.Random(f"{draw.__name__}{seed}"), *args, **options)
            return sheet.as_prop(reach, height)
        return make
    return wrap


def kinds(make, *args, count=3, **options):
    """Several props of one kind, each a little different."""
    return [make(*args, seed=seed, **options) for seed in range(count)]
