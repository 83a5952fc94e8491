"""Paints a country, or any strip of it, seen from above at a slant."""
import math
import random

from ink import WHITE, box, darker, ellipse, lighter, mix

from .country import BLEND, TERRACE, UPPER_TERRACE
from .fields import Noise, outline_path
from .props import cloud
from .shapes import leaf, pebble, polyline
from .sheet import Light

OVERHANG = 90  # how far past a strip's edges the ground is still drawn
BANK = 17  # the height of the land above the water
ROAD_WIDTH = 44


class Painter:
    """Works out once what all strips share, so that neighbours match exactly."""

    def __init__(self, country):
        self.country = country
        self._rng = random.Random(country.seed)
        self._ragged = Noise(country.seed, 260)
        self._shallows = [country.land.outlines(level) for level in (-64, -30, -9)]
        self._land, self._turf = country.land.outlines(), country.turf.outlines()
        self._wood = country.wood.outlines(-14)
        self._patches = [country.patch.outlines(level) for level in (6, 32)]
        self._terraces = [country.high.outlines(level) for level in (0, UPPER_TERRACE)]
        self._banks = self._facets(self._land, BANK)
        self._cliffs = [self._facets(loops, TERRACE) for loops in self._terraces]
        self._waves = [(x, y) for x, y in self._spots(5200) if country.land(x, y) < -16 > country.land(x, y - 30)]
        self._specks = [(x, y, self._rng.uniform(3, 8)) for x, y in self._spots(1500) if country.land(x, y) > 12]
        self._sparks = [(x, y, country.region_near(x, y).spark) for x, y in self._spots(30000)]
        self._sunspots = [(x, y, country.region_near(x, y)) for x, y in self._spots(52000)]
        self._cobbles = [(x + self._rng.uniform(-13, 13), y + self._rng.uniform(-13, 13), self._rng.uniform(3, 7))
                         for x, y in country.road[::2] if country.land(x, y) > 24]
        self._cloud_sea = sorted(((x, y + 60, 0.6 + y / 1400) for x, y in self._spots(42000)
                                  if country.blended("aloft", x) > 0.55), key=lambda heap: heap[1])
        self._deeps = [country.land.outlines(level) for level in (-150, -105)]
        self._glints = [(x, y, self._rng.uniform(16, 46)) for x, y in self._spots(1900)
                        if max(country.land(x + u, y + v) for u, v in ((-20, 0), (20, 0), (0, -26))) < -4]
        self._crusts = [(x, y, pebble(self._rng, x, y, size * 0.7, size * 0.34, 7, 0.3)) for x, y, size in self._glints
                        if country.region_at(x).molten]
        self._tufts = [[(x, y, self._rng.uniform(6, 11)) for _, (a, b, *_) in facets
                        for x, y in (a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))] for facets in self._cliffs]
        self._kerb = list(self._kerbstones())
        self._bridges = list(self._find_bridges())
        self._sheet, self._left, self._right = None, 0, 0

    def _spots(self, area_each):
        width, height = self.country.size
        return [(self._rng.uniform(0, width), self._rng.uniform(0, height))
                for _ in range(int(width * height / area_each))]

    def _facets(self, loops, height):
        """The rock faces under every south edge, as (shade 0 to 2, corners). Floating land tapers to a keel."""
        facets = []
        for loop in loops:
            first = max(range(len(loop)), key=lambda i: -loop[i][0])
            loop, runs = loop[first:] + loop[:first + 1], [[]]
            for a, b in zip(loop, loop[1:]):
                if b[0] < a[0]:
                    runs[-1] += [b] if runs[-1] else [a, b]
                elif runs[-1]:
                    runs.append([])
            for run in filter(None, runs):
                feet = []
                for x, y in run:
                    keel = min(130, min(run[0][0] - x, x - run[-1][0]) * 1.1) * self.country.blended("aloft", x) ** 2
                    feet.append((x, y + height * self._rng.uniform(0.88, 1.12) + keel * self._rng.uniform(0.62, 1.1)))
                for a, b, foot_a, foot_b in zip(run, run[1:], feet, feet[1:]):
                    facing = (b[1] - a[1]) / math.dist(a, b) + self._rng.uniform(-0.55, 0.55)
                    facets.append(((facing > -0.3) + (facing > 0.3),
                                   [(a[0], a[1] - 4), (b[0], b[1] - 4), foot_b, foot_a]))
        return facets

    def _kerbstones(self):
        """Stones in broken rows along both verges of the road, as (x, y, radius)."""
        road = self.country.road
        for (x, y), (x1, y1) in zip(road, road[1:]):
            across = (ROAD_WIDTH / 2 + 2) / max(math.hypot(x1 - x, y1 - y), 1)
            for way in (across, -across):
                spot = x + (y1 - y) * way, y - (x1 - x) * way
                if self.country.land(*spot) > 20 and self.country.to_stop(*spot) > -16 and self._rng.random() < 0.42:
                    yield *spot, self._rng.uniform(4, 7.5)

    def _find_bridges(self):
        road, span = self.country.road, []
        for i, point in enumerate(road):
            if any(self.country.land(*near) < 2 for near in road[max(0, i - 2):i + 3]):
                span.append(point)
            elif span:
                yield span
                span = []

    def paint(self, sheet, left, right):
        """Paints what lies between x = `left` and `right`, in the country's own coordinates."""
        self._sheet, self._left, self._right = sheet, left, right
        self._paint_water()
        self._paint_ground()
        self._paint_road()
        for span in self._bridges:
            if any(self._reaches(x) for x, _ in span):
                self._paint_bridge(span)
        for stand in self.country.stands:
            if self._reaches(stand.x, stand.what.reach * stand.scale * 1.25 + 10):
                sheet.place(stand.what, stand.x, stand.y, stand.scale)
        for x, y, colour in self._sparks:
            if colour and self._reaches(x):
                sheet.glow(x, y, 15, colour, 0.6)
                sheet.flat(ellipse(x, y, 2.6), lighter(colour, 0.6))

    def _reaches(self, x, reach=OVERHANG):
        return self._left - reach < x < self._right + reach

    def _path(self, loops):
        return outline_path(loops, (int(self._left) - OVERHANG) // 2 * 2, (int(self._right) + OVERHANG) // 2 * 2)

    def _paint_of(self, colour_of, opacity_of=lambda region: 1):
        """A paint that takes each region's own colour, and blends at the borders."""
        spans, stops = self.country.spans, []
        for (west, border), (east, _) in zip(spans, spans[1:]):
            stops += [(border - BLEND * 0.75, west), (border + BLEND * 0.75, east)]
        before = [stop for stop in stops if stop[0] < self._left - OVERHANG][-1:] or [(-1000, spans[0][0])]
        after = [stop for stop in stops if stop[0] > self._right + OVERHANG][:1] or [(self._right + 1000, spans[-1][0])]
        stops = before + [stop for stop in stops if before[0][0] < stop[0] < after[0][0]] + after
        start, end = stops[0][0], stops[-1][0]
        content = "".join(f'<stop offset="{(x - start) / (end - start):.5f}" stop-color="{colour_of(region)}" '
                          f'stop-opacity="{opacity_of(region):g}"/>' for x, region in stops)
        where = f'gradientUnits="userSpaceOnUse" x1="{start:.1f}" y1="0" x2="{end:.1f}" y2="0"'
        return f"url(#{self._sheet.define('linearGradient', where, content)})"

    def _paint_water(self):
        sheet = self._sheet
        whole = box(self._left - 9, -9, self._right - self._left + 18, self.country.size[1] + 18)
        sheet.flat(whole, self._paint_of(lambda r: r.water))
        deep = self._paint_of(lambda r: darker(r.water, 0.4), lambda r: 1 - r.aloft)
        for loops in self._deeps:
            sheet.raw(f'<path d="{whole}{self._path(loops)}" fill="{deep}" fill-rule="evenodd" fill-opacity="0.16"/>')
        for x, y, scale in self._cloud_sea:
            if self._reaches(x, 260 * scale):
                sheet.place(cloud(seed=int(x) % 3), x, y, scale, light=Light(haze="#B4D4FA", distance=0.62))
        foam = self._paint_of(lambda r: r.foam, lambda r: 1 - r.aloft)
        with sheet.group(at=(0, BANK * 0.8)):
            for loops, opacity in zip(self._shallows, (0.08, 0.13, 0.6)):
                sheet.flat(self._path(loops), foam, opacity)
            sheet.line(self._path(self._shallows[1]), foam, 2.5, 0.35)
        with sheet.group(at=(5, BANK + 9)):
            sheet.flat(self._path(self._land), deep, 0.3)
        for share, (paint, opacity) in enumerate(((foam, 0.55), (deep, 0.25))):
            sheet.flat("".join(leaf(round(x - size / 2), round(y), round(size), 0, 0.08)
                               for x, y, size in self._glints[share::2] if self._reaches(x)), paint, opacity)
        sheet.line("".join(f"M{x:.0f} {y:.0f}q7 5 14 0q7 5 14 0" for x, y in self._waves if self._reaches(x)), foam,
                   2.4, 0.5)
        for x, y, crust in self._crusts:
            if self._reaches(x):
                sheet.line(crust, "#FFD858", 7, 0.7)
                sheet.flat(crust, "#8C3428")

    def _paint_cliffs(self, facets):
        near = [(shade, corners) for shade, corners in facets if self._reaches(corners[0][0])]
        self._sheet.line("".join(polyline(corners) + "Z" for _, corners in near),
                         self._paint_of(lambda r: darker(r.cliff, 0.5)), 4.5)
        for shade, amount in enumerate((0.26, 0.04, -0.2)):
            paint = self._paint_of(lambda r: darker(r.cliff, amount) if amount > 0 else lighter(r.cliff, -amount))
            faces = "".join(polyline(corners) + "Z" for kind, corners in near if kind == shade)
            self._sheet.raw(f'<path d="{faces}" fill="{paint}" stroke="{paint}"/>')
        ledges = "".join(polyline([(top[0], top[1] + (foot[1] - top[1]) * (0.45 + kind * 0.13))
                                   for top, foot in ((a, d), (b, c))])
                         for kind, (a, b, c, d) in near)
        self._sheet.line(ledges, self._paint_of(lambda r: darker(r.cliff, 0.45)), 1.8, 0.45)

    def _paint_ground(self):
        sheet, land = self._sheet, self._path(self._land)
        shade = self._paint_of(lambda r: mix(darker(r.ground, 0.42), r.cliff, 0.2))
        self._paint_cliffs(self._banks)
        sheet.line(land, self._paint_of(lambda r: darker(r.cliff, 0.3)), 4)
        sheet.flat(land, self._paint_of(lambda r: r.shore))
        sheet.flat(self._path(self._turf), self._paint_of(lambda r: r.ground))
        with sheet.group(clip=self._path(self._turf)):
            self._paint_borders()
            for x, y, region in self._sunspots:
                if self._reaches(x, 240):
                    sheet.glow(x, y, 230, region.patch if int(x) % 2 else darker(region.ground, 0.14), 0.6, 140)
        for loops in self._patches:
            sheet.flat(self._path(loops), self._paint_of(lambda r: r.patch), 0.36)
        for step, (loops, facets) in enumerate(zip(self._terraces, self._cliffs), 1):
            top = self._path(loops)
            with sheet.group(at=(12, TERRACE + 10)):
                sheet.flat(top, shade, 0.4)
            for width in (44, 26, 12):  # the ground darkens round a hill, so that its far side stands clear too
                sheet.line(top, shade, width, 0.12)
            self._paint_cliffs(facets)
            lip = "".join(ellipse(round(x), round(y + 4), round(r), round(r * 0.8))
                          for x, y, r in self._tufts[step - 1] if self._reaches(x))
            sheet.line(top + lip, shade, 5)
            turf = self._paint_of(lambda r: lighter(mix(r.ground, r.patch, 0.35 + 0.3 * step), 0.05 * step))
            sheet.flat(lip, turf)
            sheet.flat(top, turf)
            with sheet.group(clip=top), sheet.group(at=(3, 6)):
                sheet.line(top, self._paint_of(lambda r: lighter(r.patch, 0.4)), 7, 0.6)
        sheet.flat(self._path(self._wood), shade, 0.17)
        sheet.line("".join(f"M{x:.0f} {y:.0f}h{size:.0f}" for x, y, size in self._specks if self._reaches(x)), shade, 3,
                   0.2)

    def _paint_borders(self):
        """Tongues of each region's ground reach into the blend, so that no border runs straight."""
        spans, rows = self.country.spans, range(-40, self.country.size[1] + 41, 10)
        for (west, border), (east, _) in zip(spans, spans[1:]):
            for region, way in ((west, -1), (east, 1)) if self._reaches(border, 400) else ():
                for step in range(3):
                    edge = [(border + way * (8 + step * 52) + self._ragged(border, y) * 150
                             + self._ragged(border + 500 * way * (step + 1), y * 2) * 40, y) for y in rows]
                    back = border + way * 340
                    self._sheet.flat(polyline(edge + [(back, rows[-1]), (back, rows[0])]) + "Z", region.ground, 0.5)

    def _paint_road(self):
        sheet, road = self._sheet, ""
        drawing = False
        for x, y in self.country.road[::2]:
            wanted = self._reaches(x) and self.country.land(x, y) > 8
            road += f"{'L' if drawing else 'M'}{x:.0f} {y:.0f}" if wanted else ""
            drawing = wanted
        stops = [(x, y) for x, y in self.country.stops if self._reaches(x, 120)]
        for grow, paint, opacity in ((11, self._paint_of(lambda r: darker(r.ground, 0.3)), 0.28),
                                     (3, self._paint_of(lambda r: darker(r.road, 0.42)), 1),
                                     (0, self._paint_of(lambda r: darker(r.road, 0.08)), 1),
                                     (-7, self._paint_of(lambda r: r.road), 1)):
            sheet.line(road, paint, ROAD_WIDTH + grow * 2, opacity)
            sheet.flat("".join(ellipse(x, y + 8, 62 + grow, 48 + grow) for x, y in stops), paint, opacity)
        for share, paint in enumerate((self._paint_of(lambda r: darker(r.road, 0.24)), WHITE)):
            sheet.flat("".join(ellipse(round(x), round(y), round(r), round(r * 0.6))
                               for x, y, r in self._cobbles[share::2]
                               if self._reaches(x)), paint, 0.42)
        kerb = "".join(ellipse(round(x), round(y), round(r), round(r * 0.7))
                       for x, y, r in self._kerb if self._reaches(x))
        with sheet.group(at=(0.5, 1.5)):
            sheet.line(kerb, self._paint_of(lambda r: darker(r.road, 0.55)), 3.5)
        sheet.flat(kerb, self._paint_of(lambda r: mix(r.road, "#C8C4C8", 0.6)))

    def _paint_bridge(self, span):
        sheet, last = self._sheet, len(span) - 1
        deck = [(x, y - 10 * math.sin(math.pi * i / last)) for i, (x, y) in enumerate(span)]
        sides = [[], []]
        for i, (x, y) in enumerate(deck):
            (x0, y0), (x1, y1) = span[max(0, i - 1)], span[min(last, i + 1)]
            across = 27 / math.hypot(x1 - x0, y1 - y0)
            for side, way in zip(sides, (across, -across)):
                side.append((x + (y1 - y0) * way, y - (x1 - x0) * way))
        boards = polyline(sides[0] + sides[1][::-1]) + "Z"
        with sheet.group(at=(3, 15)):
            sheet.flat(boards, "#20203C", 0.25)
        sheet.line(boards, "#54341C", 6)
        sheet.flat(boards, "#C8945A")
        sheet.line("".join(polyline(pair) for pair in zip(*sides)), "#84552C", 2)
        for side in sides:
            rail = polyline((x, y - 17) for x, y in side)
            rail += "".join(f"M{x:.0f} {y + 3:.0f}v-25" for x, y in side[:-2:3] + side[-1:])
            sheet.line(rail, "#54341C", 8)
            sheet.line(rail, "#B47C44", 4)
