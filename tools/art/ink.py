"""The brushes that every picture of Mirevale is drawn with.

A `Picture` collects SVG elements. `Picture.solid` paints a shape in the house style (base gradient, one
shade, one highlight, light from the upper left, an outline in the shape's own hue), so that pictures from
different scripts look like one hand. Coordinates are canvas units, y down, as in SVG.
"""
import colorsys
import math
from contextlib import contextmanager
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

PARCHMENT = "#F6EAD0"
INK = "#3A2618"
WOOD = "#7A4A28"
GOLD = "#F2B93B"
MOSS = "#5E9B3C"
TEAL = "#1F5F63"
DUSK = "#3B2F63"
HEART = "#D23B3B"
STAMINA = "#3FA9E8"
WHITE = "#FFFFFF"


# Colours

def _rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join(f"{round(max(0, min(1, c)) * 255):02X}" for c in rgb)


def mix(a, b, share):
    """`a` moved towards `b` by `share` (0 to 1)."""
    return _hex([x + (y - x) * share for x, y in zip(_rgb(a), _rgb(b))])


def _turn_hue(hue, target, step):
    gap = (target - hue + 0.5) % 1 - 0.5
    return (hue + max(-step, min(step, gap))) % 1


def lighter(colour, amount=0.3):
    """Brighter and a little warmer, as in sunlight."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb(_turn_hue(h, 0.14, amount * 0.06), l + (1 - l) * amount, s))


def darker(colour, amount=0.3):
    """Darker and a little cooler, as in shade."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    s *= 1 - 0.45 * amount * max(0, l - 0.5) * 2  # pale colours would turn garish
    return _hex(colorsys.hls_to_rgb(_turn_hue(h, 0.72, amount * 0.06), l * (1 - amount), s))


def vivid(colour, richer, brighter):
    """Fuller in hue and higher in key; 1 for either leaves that as it is."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(colour))
    return _hex(colorsys.hsv_to_rgb(h, s + (richer - 1) * s * (1 - s) ** 2, 1 - (1 - v) ** brighter))


def outline_of(colour):
    """The dark line that goes round a shape of this colour."""
    lightness = colorsys.rgb_to_hls(*_rgb(colour))[1]
    return darker(colour, max(0.45, 1 - 0.22 / max(lightness, 0.01)))


# Shapes: each gives SVG path data. Paths can be added together.

def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if abs(value) < 10 else f"{value:.1f}".removesuffix(".0")


def _xy(point):
    return f"{num(point[0])} {num(point[1])}"


def polar(cx, cy, radius, degrees):
    """The point `radius` away from the centre; 0 degrees is right, 90 is down."""
    return cx + radius * math.cos(math.radians(degrees)), cy + radius * math.sin(math.radians(degrees))


def ellipse(cx, cy, rx, ry=None):
    arc = f"A{_xy((rx, rx if ry is None else ry))} 0 1 1 "
    return f"M{_xy((cx - rx, cy))}{arc}{_xy((cx + rx, cy))}{arc}{_xy((cx - rx, cy))}Z"


def polygon(points, radius=0):
    """Straight sides, with the corners rounded over `radius`."""
    if not radius:
        return "M" + "L".join(map(_xy, points)) + "Z"

    def towards(corner, other):
        share = min(0.5, radius / max(math.dist(corner, other), 1e-6))
        return corner[0] + (other[0] - corner[0]) * share, corner[1] + (other[1] - corner[1]) * share

    corners = (f"{_xy(towards(p, points[i - 1]))}Q{_xy(p)} {_xy(towards(p, points[(i + 1) % len(points)]))}"
               for i, p in enumerate(points))
    return "M" + "L".join(corners) + "Z"


def box(x, y, width, height, radius=0):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def star(cx, cy, outer, inner, tips=5, radius=0, turn=-90):
    return polygon([polar(cx, cy, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(tips * 2)], radius)


def curve(points, closed=False):
    """A smooth line through the points. A point with a third value, as in (x, y, 0), is a sharp corner."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[max(0, min(count - 1, i))]

    def handle(i, sign):
        pull = sign * (at(i)[2] if len(at(i)) > 2 else 1) / 6
        return at(i)[0] + (at(i + 1)[0] - at(i - 1)[0]) * pull, at(i)[1] + (at(i + 1)[1] - at(i - 1)[1]) * pull

    spans = (f"C{_xy(handle(i, 1))} {_xy(handle(i + 1, -1))} {_xy(at(i + 1))}" for i in range(count - (not closed)))
    return f"M{_xy(points[0])}" + "".join(spans) + ("Z" if closed else "")


def blob(points):
    """A smooth closed shape through the points."""
    return curve(points, closed=True)


def mirrored(points, axis):
    """One half of an outline followed by its reflection in the vertical line x = `axis`."""
    return list(points) + [(2 * axis - p[0], *p[1:]) for p in reversed(points) if p[0] != axis]


def taper(points, widths):
    """A limb, branch or tail: a band along the points, as wide at each as `widths` says, with round ends."""
    left, right, headings = [], [], []
    for i, (point, width) in enumerate(zip(points, widths)):
        before, after = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        headings.append(math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])))
        left.append(polar(*point, width / 2, headings[-1] - 90))
        right.append(polar(*point, width / 2, headings[-1] + 90))

    def cap(point, width, heading):
        return f"A{_xy((width / 2, width / 2))} 0 0 1 {_xy(polar(*point, width / 2, heading + 90))}"

    way_back = curve(right[::-1])
    return (curve(left) + cap(points[-1], widths[-1], headings[-1]) + way_back[way_back.index("C"):]
            + cap(points[0], widths[0], headings[0] + 180) + "Z")


class Picture:
    """One SVG file. Its size is the sprite's native size in canvas units.

    `slices` (left, top, right, bottom) makes it a nine-slice picture: those borders keep their size when it stretches.
    Of a `hollow` one the game draws only the borders, which saves it filling a middle that is clear or always covered.
    """

    def __init__(self, width, height, slices=None, hollow=False):
        self.width, self.height = width, height
        self.slices = slices
        self.hollow = hollow
        self._defs = {}
        self._body = []

    def define(self, tag, attributes, content=""):
        """Adds a gradient, clip, filter or symbol once, and gives its id."""
        return self._defs.setdefault((tag, attributes, content), f"d{len(self._defs)}")

    def raw(self, svg):
        self._body.append(svg)

    @staticmethod
    def _stops(stops):
        """Stops are colours spread evenly, or (offset, colour) or (offset, colour, opacity)."""
        full = ((i / (len(stops) - 1), s) if isinstance(s, str) else s for i, s in enumerate(stops))
        return "".join(f'<stop offset="{num(s[0])}" stop-color="{s[1]}"'
                       + (f' stop-opacity="{num(s[2])}"' if len(s) > 2 else "") + "/>" for s in full)

    def linear(self, stops, start=(0, 0), end=(0, 1)):
        """A paint that runs across the bounding box of what it fills."""
        where = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
        return f"url(#{self.define('linearGradient', where, self._stops(stops))})"

    def radial(self, stops, centre=(0.5, 0.5), radius=0.5):
        where = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
        return f"url(#{self.define('radialGradient', where, self._stops(stops))})"

    @contextmanager
    def group(self, at=(0, 0), turn=0, scale=1, opacity=1, clip=None, blur=0):
        """Moves, turns, scales (one factor or two), fades, clips or blurs what is drawn inside it."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        moves = ((at != (0, 0), f"translate({_xy(at)})"), (turn, f"rotate({num(turn)})"),
                 ((sx, sy) != (1, 1), f"scale({sx:.4g} {sy:.4g})"))
        transform = " ".join(text for wanted, text in moves if wanted)
        attributes = f' transform="{transform}"' if transform else ""
        if opacity != 1:
            attributes += f' opacity="{num(opacity)}"'
        if clip:
            attributes += ' clip-path="url(#%s)"' % self.define("clipPath", "", f'<path d="{clip}"/>')
        if blur:
            region = 'x="-50%" y="-50%" width="200%" height="200%"'
            attributes += ' filter="url(#%s)"' % self.define("filter", region, f'<feGaussianBlur stdDeviation="{blur}"/>')
        self.raw(f"<g{attributes}>")
        yield self
        self.raw("</g>")

    def symbol(self, draw):
        """Records what `draw(picture)` paints, to be placed many times with `stamp`."""
        body, self._body = self._body, []
        draw(self)
        content, self._body = "".join(self._body), body
        return self.define("g", "", content)

    def stamp(self, symbol, **placement):
        with self.group(**placement):
            self.raw(f'<use href="#{symbol}"/>')

    def flat(self, path, paint, opacity=1):
        self.raw(f'<path d="{path}" fill="{paint}"' + (f' fill-opacity="{num(opacity)}"' if opacity != 1 else "") + "/>")

    def line(self, path, paint, width=3, opacity=1):
        self.raw(f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{num(width)}"'
                 + (f' stroke-opacity="{num(opacity)}"' if opacity != 1 else "") + "/>")

    def solid(self, path, colour, outline=3, depth=6, shine=0.55, edge=None):
        """A lit, outlined shape. `depth` is the width of its shade; overlapping paths added together merge."""
        shape = self.define("path", f'd="{path}"')
        use = f'<use href="#{shape}"'
        if outline:
            self.raw(f'{use} fill="none" stroke="{edge or outline_of(colour)}" stroke-width="{num(outline * 2)}"/>')
        base = self.linear([lighter(colour, 0.2), colour, darker(colour, 0.08)], (0.25, 0), (0.7, 1))
        if not depth:
            self.raw(f'{use} fill="{base}"/>')
            return
        rim = self.linear([(0.25, lighter(colour, shine)), (0.8, darker(colour, 0.08))], (0.2, 0), (0.8, 1))
        inside = self.define("clipPath", "", f"{use}/>")
        lit = self.define("clipPath", "", f'{use} x="{num(-depth * 0.7)}" y="{num(-depth)}"/>')
        self.raw(f'{use} fill="{darker(colour, 0.24)}"/><g clip-path="url(#{inside})"><g clip-path="url(#{lit})">'
                 f'{use} fill="{rim}"/>'
                 f'{use} x="{num(depth * 0.3)}" y="{num(depth * 0.45)}" fill="{base}"/></g></g>')

    def glow(self, cx, cy, rx, colour, opacity=0.8, ry=None):
        """Soft light with no edge; far cheaper to render than a blur."""
        paint = self.radial([(0, colour, 1), (0.35, colour, 0.6), (0.7, colour, 0.16), (1, colour, 0)])
        self.flat(ellipse(cx, cy, rx, ry), paint, opacity)

    def shadow(self, cx, cy, rx, ry=None, opacity=0.45):
        """The soft contact shadow under a thing."""
        paint = self.radial([(0, INK, 1), (0.55, INK, 0.7), (1, INK, 0)])
        self.flat(ellipse(cx, cy, rx, ry or rx * 0.28), paint, opacity)

    def svg(self):
        defs = "\n".join(f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
                         for (tag, attributes, content), name in self._defs.items())
        slices = ' data-slice="%d %d %d %d"' % tuple(self.slices) if self.slices else ""
        slices += ' data-hollow="1"' if self.hollow else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}"{slices} '
                f'viewBox="0 0 {self.width} {self.height}" stroke-linecap="round" stroke-linejoin="round">\n'
                f"<defs>\n{defs}\n</defs>\n" + "\n".join(self._body) + "\n</svg>\n")

    def save(self, name):
        """Writes the picture that the game knows as "images/" + `name`."""
        write_asset(f"images/{name}.svg", self.svg())


def write_asset(path, text):
    """Writes a file below assets/, leaving it alone when it is up to date, so that nothing is baked again."""
    target = ASSETS / path
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")
