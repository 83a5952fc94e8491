"""The brushes of a level backdrop: sky, light, ground, water and air, painted from the back to the front."""
import math
import random
import re

from ink import WHITE, blob, box, curve, darker, ellipse, lighter, mix, polar, polygon, star, taper, vivid

from .shapes import leaf, pebble, polyline, puff
from .sheet import Light, Sheet

WIDTH, HEIGHT = 1920, 1080
LEFT, RIGHT, ACROSS = (0, 430), (1490, WIDTH), (0, WIDTH)
RICHER, BRIGHTER = 2.1, 1.55


class Skyline:
    """A smooth line across the view, through heights spread evenly from edge to edge."""

    def __init__(self, *heights):
        self.heights = heights

    def __call__(self, x):
        last = len(self.heights) - 1
        index, t = divmod(max(0, min(1, x / WIDTH)) * last, 1)
        a, b, c, d = (self.heights[max(0, min(last, int(index) + i))] for i in (-1, 0, 1, 2))
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    def edge(self, drop=0):
        return curve([(x, self(x) + drop) for x in range(-60, WIDTH + 61, 60)])

    def below(self, drop=0):
        return self.edge(drop) + f"V{HEIGHT + 9}H-60Z"


class Vista(Sheet):
    """One view. `far`, wherever it appears, is the share of `haze` between a thing and the eye."""

    def __init__(self, name):
        super().__init__(WIDTH, HEIGHT)
        self.rng = random.Random(name)
        self.haze = self.ambient = self.white = WHITE
        self._bare = []  # ovals of path and water, where nothing is scattered

    # The sky

    def sky(self, colours, horizon, haze, ambient=WHITE, white=WHITE):
        """`white` is what a `Backdrop`'s whitest things, such as clouds and snow, are painted with."""
        self.haze, self.ambient, self.white = haze, ambient, white
        self.flat(box(0, 0, WIDTH, HEIGHT), self.fixed_linear(colours, (0, 0), (0, horizon)))

    def sun(self, x, y, radius, colour="#FFF6CE", halo=None):
        self.glow(x, y, radius * 11, halo or colour, 0.6, radius * 8)
        self.glow(x, y, radius * 3, colour, 0.9)
        self.flat(ellipse(x, y, radius), self.linear([lighter(colour, 0.8), lighter(colour, 0.3)]))

    def noon_sun(self, x, y, radius):
        """The sun in a blue sky, where a wide yellow halo would mix to grey."""
        self.glow(x, y, radius * 10, "#C8FAFF", 0.7, radius * 8)
        for reach, turn, opacity in ((2.5, 15, 0.35), (1.75, 0, 0.8)):
            self.flat(star(x, y, radius * reach, radius * 1.05, 12, 6, turn), "#FFF0A0", opacity)
        self.flat(ellipse(x, y, radius * 1.08), "#FFC850")
        self.flat(ellipse(x, y, radius), self.radial(["#FFF8C8", "#FFE070"], (0.4, 0.38), 0.65))

    def moon(self, x, y, radius, colour="#EAF4FF"):
        self.glow(x, y, radius * 6, colour, 0.4)
        self.flat(ellipse(x, y, radius), self.radial([WHITE, colour], (0.35, 0.35), 0.7))
        for u, v, r in ((-0.35, -0.2, 0.2), (0.3, 0.35, 0.26), (0.35, -0.4, 0.12), (-0.3, 0.5, 0.1)):
            self.flat(ellipse(x + u * radius, y + v * radius, r * radius), darker(colour, 0.3), 0.25)

    def stars(self, count, bottom):
        spots = [(self.rng.uniform(0, WIDTH), self.rng.uniform(0, bottom)) for _ in range(count)]
        self.flat("".join(ellipse(x, y, self.rng.uniform(0.8, 2.2)) for x, y in spots[count // 10:]), WHITE, 0.7)
        self.flat("".join(star(x, y, self.rng.uniform(5, 11), 1.6, 4) for x, y in spots[:count // 10]), WHITE, 0.9)

    def wisps(self, count, ys, colour=WHITE, opacity=0.5):
        """Long thin clouds, or banks of fog when they lie low."""
        for _ in range(count):
            x, y, length = self.rng.uniform(0, WIDTH), self.rng.uniform(*ys), self.rng.uniform(140, 340)
            shape = "".join(leaf(x - length + i * length * 0.3, y + i * 9, length * (2 - i * 0.3), 0, 0.035, -0.02)
                            for i in range(3))
            self.flat(shape, self.linear([(0, colour, 0), (0.45, colour, 1), (1, colour, 0)], (0, 0), (1, 0)), opacity)

    def aurora(self, line, colour, fringe, height=260):
        paint = self.linear([(0, fringe, 0), (0.45, fringe, 0.3), (0.86, colour, 0.85), (1, colour, 0)])
        for x in range(-20, WIDTH + 20, 7):
            tall = height * (0.75 + 0.25 * math.sin(x / 83) + self.rng.uniform(-0.1, 0.1))
            y = line(x)
            self.flat(polygon([(x, y), (x + 24, line(x + 24)), (x + 54, y - tall), (x + 30, y - tall)]), paint,
                      0.27 + 0.13 * math.sin(x / 190 + height))

    def rays(self, x, y, headings, colour="#FFF6CE", opacity=0.2, length=1300):
        for heading in headings:
            end, spread = polar(x, y, length, heading), self.rng.uniform(1.6, 3.6)
            paint = self.fixed_linear([(0, colour, 0), (0.12, colour, 1), (1, colour, 0)], (x, y), end)
            for share in (1, 0.7, 0.4):
                self.flat(polygon([(x, y)]
                                  + [polar(x, y, length, heading + side * spread * share) for side in (-1, 1)]),
                          paint, opacity / 2.5)

    def rainbow(self, x, y, radius):
        for i, colour in enumerate(("#FF7A7A", "#FFC46A", "#FFF48A", "#8CE89C", "#7CB8FF", "#B48CF0")):
            r = radius - i * 11
            self.line(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", self.linear([(0, colour, 1), (0.8, colour, 0)]), 13, 0.3)

    def lightning(self, x, y, bottom, colour="#E8D4FF"):
        bolt = [(x, y)]
        while bolt[-1][1] < bottom:
            bolt.append((bolt[-1][0] + self.rng.uniform(8, 46) * (-1) ** len(bolt),
                         bolt[-1][1] + self.rng.uniform(22, 60)))
        fx, fy = bolt[len(bolt) // 3]
        path = polyline(bolt) + polyline([(fx, fy), (fx + 50, fy + 26), (fx + 58, fy + 70), (fx + 104, fy + 104)])
        self.glow(x, (y + bottom) / 2, 240, colour, 0.4, bottom - y)
        for paint, width, opacity in ((colour, 20, 0.15), (colour, 9, 0.4), (WHITE, 3.5, 1)):
            self.line(path, paint, width, opacity)

    # The land

    def ridge(self, base, height, colour, span=170, snow=None):
        """A far range as one silhouette, each peak with a lit face."""
        peaks = [(x + self.rng.uniform(-50, 50), base - height * self.rng.uniform(0.45, 1))
                 for x in range(-60, WIDTH + span, span)]
        self.rng.shuffle(peaks)
        shade = self.fixed_linear([colour, mix(colour, self.haze, 0.85)], (0, base - height), (0, base))
        lit = self.fixed_linear([snow or mix(colour, self.haze, 0.45), mix(colour, self.haze, 0.9)], (0, base - height),
                                (0, base))
        for x, y in peaks:
            def flank(lean):
                """Steep at the summit, and broken by shoulders."""
                drops = [(i + self.rng.uniform(-0.45, 0.3)) / 10 for i in range(1, 11)]
                return [(x + lean * (base - y) * (i / 10) ** 1.1 + self.rng.uniform(-11, 11),
                         y + (base + 70 - y) * drop)
                        for i, drop in enumerate(drops, 1)]
            left = flank(-1.9)[::-1]
            self.flat(polygon(left + [(x, y)] + flank(1.9), 4), shade)
            self.flat(polygon(left + [(x, y)] + flank(0.2), 4), lit)

    def hill(self, heights, top, bottom=None, depth=260, dabs=0):
        """Ground from a skyline down, lit along its brow; `dabs` mottle it. Gives the skyline."""
        line, bottom = Skyline(*heights), bottom or darker(top, 0.2)
        self.flat(line.below(), self.fixed_linear([top, bottom], (0, min(heights)), (0, max(heights) + depth)))
        self.line(line.edge(2), lighter(top, 0.35), 4, 0.6)
        if dabs:
            with self.group(clip=line.below(4)):
                self._mottle(line, dabs, lighter(top, 0.3), darker(bottom, 0.2), depth)
        return line

    def _mottle(self, line, count, light, dark, depth):
        for i in range(count):
            x, near = self.rng.uniform(0, WIDTH), self.rng.random()
            y, size = line(x) + near * (depth + 80), self.rng.uniform(50, 150) * (0.6 + near)
            self.flat(pebble(self.rng, x, y, size, size * 0.11, 10, 0.35), light if i % 2 else dark, 0.17)

    def treeline(self, heights, size, colour, pointed=False):
        """A wood too far off to show its trees apart."""
        line, crowns, x = Skyline(*heights), "", -20
        while x < WIDTH + 20:
            r, y = size * self.rng.uniform(0.6, 1.2), line(x)
            if pointed:
                crowns += "".join(polygon([(x - r * w, y - r * h), (x, y - r * (h + 1.2)), (x + r * w, y - r * h)])
                                  for w, h in ((0.62, -0.3), (0.48, 0.3), (0.32, 0.9)))
            else:
                crowns += puff(self.rng, x, y - r * 0.3, r, r * 0.85, 10)
            x += r * (0.55 if pointed else 1.1)
        paint = self.fixed_linear([colour, mix(colour, self.haze, 0.55)], (0, min(heights) - size),
                                  (0, max(heights) + size * 2))
        self.flat(crowns, paint)
        self.flat(line.below(), paint)

    def trunks(self, count, foot, width, colour):
        """The pillars of a deep forest, rising out of sight."""
        paint = self.fixed_linear([colour, mix(colour, self.haze, 0.6)], (0, 0), (0, foot))
        for i in range(count):
            x, lean = (i + self.rng.random()) * WIDTH / count, self.rng.uniform(-50, 50)
            w = width * self.rng.uniform(0.6, 1.2)
            self.flat(taper([(x, foot + w), (x + 4, foot - 70), (x + lean * 0.3, foot / 2), (x + lean, -30)],
                            [w * 1.9, w * 1.1, w * 0.9, w * 0.7]), paint)
            self.flat(taper([(x + lean * 0.3, foot * 0.5), (x - lean * 1.4, foot * 0.28), (x - lean * 2.2, -20)],
                            [w * 0.5, w * 0.4, w * 0.3]), paint)
            self.flat(puff(self.rng, x + lean, self.rng.uniform(-10, 50), 200, 110, 18), paint)

    def cave_mouth(self, drop, colour, teeth=34, walls=520):
        """A vault of rock hung with stalactites, `drop` deep in the middle and `walls` lower at the sides."""
        def roof(x):
            return drop + (abs(x - WIDTH / 2) / (WIDTH / 2)) ** 4 * walls

        paint = self.fixed_linear([darker(colour, 0.25), lighter(colour, 0.12)], (0, 0), (0, drop + 600))
        self.flat(polygon([(x, roof(x) + self.rng.uniform(-16, 16)) for x in range(-60, WIDTH + 61, 60)]
                          + [(WIDTH + 60, -40), (-60, -40)], 12), paint)
        for _ in range(teeth):
            x = self.rng.uniform(0, WIDTH)
            w, y, h = self.rng.uniform(18, 44), roof(x) - 70, self.rng.uniform(120, 200) + abs(x - WIDTH / 2) / 7
            left = [(x - w, y), (x - w * 0.55, y + h * 0.5), (x, y + h)]
            self.flat(polygon(left + [(x + w * 0.45, y + h * 0.55), (x + w, y)], 8), paint)
            self.flat(polygon(left + [(x - w * 0.1, y + h * 0.4)], 8),
                      self.linear([(0, self.haze, 0), (1, self.haze, 0.45)]))

    def trail(self, bends, colour, edge=None, ripples=None):
        """A path or stream through (x, y, half width) bends from far to near."""
        def band(grow):
            return blob([(x - w * grow, y) for x, y, w in bends] + [(x + w * grow, y) for x, y, w in bends[::-1]])

        colours = [lighter(colour, 0.4), colour] if isinstance(colour, str) else colour
        self.flat(band(1.16), edge or darker(colours[-1], 0.25), 0.75)
        self.flat(band(1), self.linear(colours))
        with self.group(clip=band(1)):
            for (x0, y0, w0), (x1, y1, w1) in zip(bends, bends[1:]):
                for t in (self.rng.random() for _ in range(14)):
                    w = w0 + (w1 - w0) * t
                    self._bare.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, w * 1.15, 24))
                    x, y = x0 + (x1 - x0) * t + self.rng.uniform(-w, w), y0 + (y1 - y0) * t
                    if ripples:
                        self.flat(leaf(x - w * 0.2, y, w * self.rng.uniform(0.25, 0.7), 0, 0.035), ripples, 0.6)
                    else:
                        self.flat(pebble(self.rng, x, y, w * 0.09 + 2, w * 0.03 + 1, 6), darker(colours[-1], 0.2), 0.4)

    def water(self, top, colours, glint=None, ripple=WHITE):
        """Open water from `top` down; `glint` is the x under the sun."""
        self.flat(box(0, top, WIDTH, HEIGHT - top), self.linear(colours))
        self.line(f"M0 {top}H{WIDTH}", ripple, 2, 0.5)
        if glint:
            self.glow(glint, top + 110, 190, ripple, 0.45, 110)
        for i in range(190):
            near = self.rng.random() ** 1.7
            sunlit = glint and i % 3 == 0
            x = self.rng.gauss(glint, 35 + near * 110) if sunlit else self.rng.uniform(0, WIDTH)
            length = self.rng.uniform(30, 110) * (0.6 + near * 1.8)
            self.flat(leaf(x - length / 2, top + 6 + near * (HEIGHT - top), length, 0, 0.03),
                      ripple if sunlit or i % 2 else darker(colours[-1], 0.2), 0.6 if sunlit else 0.2)

    def islet(self, x, y, rx, ry, top, side, foam=WHITE):
        """A low bank of land in water."""
        rim = [polar(0, 0, self.rng.uniform(0.86, 1.1), a) for a in range(0, 360, 24)]

        def ring(grow, drop):
            return blob([(x + u * (rx + grow), y + drop + v * (ry + grow * 0.3)) for u, v in rim])

        thick = 6 + ry * 0.16
        self.flat(ring(44, thick + 4), foam, 0.16)
        self.flat(ring(14, thick + 2), foam, 0.5)
        self.flat(ring(2, thick), side)
        self.flat(ring(0, 0), self.linear([lighter(top, 0.2), top, darker(top, 0.16)]))

    def pond(self, x, y, rx, ry, colours, bank):
        shape = pebble(self.rng, x, y, rx, ry, 11, 0.14)
        self._bare.append((x, y, rx * 1.08, ry * 1.3))
        self.line(shape, lighter(self.haze, 0.2), 22, 0.2)
        self.flat(shape, bank)
        with self.group(clip=shape):
            with self.group(at=(0, 10)):
                self.flat(shape, self.linear(colours))
            for _ in range(14):
                self.flat(leaf(x + self.rng.uniform(-rx, rx), y + self.rng.uniform(-ry / 2, ry),
                               self.rng.uniform(40, 110), 0, 0.03),
                          WHITE, 0.5)

    def dapple(self, x, y, rx, ry, colour):
        """The broken shade of a tree."""
        spots = (polar(0, 0, self.rng.random() ** 0.7, self.rng.uniform(0, 360)) for _ in range(46))
        self.flat("".join(puff(self.rng, x + u * rx, y + v * ry, self.rng.uniform(30, 90), self.rng.uniform(6, 15), 8)
                          for u, v in spots), colour, 0.2)

    def cracks(self, top, colour, width=2.5, opacity=0.6, glow=False):
        """A crust of plates in perspective: dried salt, paving, ice or cooling lava."""
        rows = [[(WIDTH / 2 + (col + row % 2 * 0.5 + self.rng.uniform(-0.22, 0.22)) * (90 + row * 30),
                  top + (HEIGHT + 60 - top) * ((row + col % 2 * 0.3 + self.rng.uniform(0, 0.35)) / 9) ** 1.7)
                 for col in range(-12, 13)] for row in range(10)]
        path = "".join(polyline(row) for row in rows[1:])
        path += "".join(polyline([a, b]) for i in range(9) for a, b in list(zip(rows[i], rows[i + 1]))[i % 2::2])
        paint = self.fixed_linear([(0, colour, 0), (0.6, colour, 1)], (0, top), (0, HEIGHT))
        if glow:
            self.line(path, paint, width * 5, opacity * 0.25)
        self.line(path, paint, width, opacity)

    # Props

    def put(self, what, x, y, scale=1, far=0, flip=False, turn=0, mirrored=False):
        """Places a prop; `mirrored` gives it a reflection in water. A negative `far` is near shade."""
        light = Light(self.ambient, self.haze, far) if far >= 0 else Light(self.ambient, darker(self.haze, 0.88), -far)
        if mirrored:
            with self.group(at=(x, y + 8), scale=(1, -0.75), opacity=0.24):
                self.place(what, 0, 0, scale, flip, light=light)
        self.place(what, x, y, scale, flip, turn, light)

    def scatter(self, props, count, xs, ys, scales, far=0):
        """Props over an area, growing from the first scale at its back to the second at its front."""
        spots = [(self.rng.random(), (i + self.rng.random()) / count) for i in range(count)]
        for near, across in sorted(spots):
            x = xs[0] + (xs[1] - xs[0]) * across
            y = ys(x) + 6 + near * 26 if callable(ys) else ys[0] + (ys[1] - ys[0]) * near
            scale = (scales[0] + (scales[1] - scales[0]) * near) * self.rng.uniform(0.88, 1.12)
            if all(math.hypot((x - cx) / rx, (y - cy) / ry) > 1 for cx, cy, rx, ry in self._bare):
                self.put(self.rng.choice(props), x, y, scale, far)

    def flank(self, props, count, ys, scales, far=0):
        """Scatters props at both sides and leaves the middle to the cards."""
        for xs in (LEFT, RIGHT):
            self.scatter(props, count, xs, ys, scales, far)

    # The air

    def mist(self, y, height, opacity=0.7, colour=None):
        colour = colour or self.haze
        self.flat(box(0, y - height, WIDTH, height * 2),
                  self.linear([(0, colour, 0), (0.5, colour, 1), (1, colour, 0)]), opacity)

    def motes(self, count, colour, size=4, ys=(80, 1000), glow=True):
        """Fireflies, pollen, embers or snow, thickest at the sides."""
        for _ in range(count):
            x = WIDTH * self.rng.betavariate(0.7, 0.7)
            y, r = self.rng.uniform(*ys), size * self.rng.uniform(0.4, 1.1)
            if glow:
                self.glow(x, y, r * 5, colour, 0.55)
            self.flat(ellipse(x, y, r), lighter(colour, 0.6), 0.85)

    def falling_leaves(self, count, colours):
        for _ in range(count):
            x, y = WIDTH * self.rng.betavariate(0.5, 0.5), self.rng.uniform(120, 900)
            self.flat(leaf(x, y, self.rng.uniform(16, 30), self.rng.uniform(0, 180), 0.4, 0.1),
                      self.rng.choice(colours))

    def bubbles(self, count):
        skin = self.radial([(0.6, WHITE, 0.03), (0.92, WHITE, 0.3), (1, WHITE, 0.7)])
        for _ in range(count):
            x, y, r = WIDTH * self.rng.betavariate(0.5, 0.5), self.rng.uniform(60, 950), 5 + 26 * self.rng.random() ** 3
            self.flat(ellipse(x, y, r), skin)
            self.flat(ellipse(x - r * 0.35, y - r * 0.42, r * 0.22, r * 0.15), WHITE, 0.85)

    def vignette(self, colour, opacity=0.4):
        self.flat(box(0, 0, WIDTH, HEIGHT), self.radial([(0.62, colour, 0), (1, colour, opacity)], (0.5, 0.44), 0.76))


class Backdrop(Vista):
    """The table dims its backdrop by a third, which turns pale colours grey, so it is painted fuller and lighter."""

    def svg(self):
        def graded(match):
            return vivid(Light(self.white).tint(match[0]), RICHER, BRIGHTER)

        return re.sub(r'(?<=")#[0-9A-Fa-f]{6}(?=")', graded, super().svg())
