"""Lays out a country round a road: where water, hills and woods lie, and where every prop stands.

Everything is settled for the whole country at once, so that any strip of it can be painted to match its neighbours.
Coordinates are canvas units from the top left corner.
"""
import bisect
import math
import random
from collections import defaultdict, namedtuple

from .fields import Field, Noise, rounded_course

Stand = namedtuple("Stand", "y x what scale")

BLEND = 230  # regions fade into each other over this distance on either side of their border
TERRACE = 36  # the height of a hill's cliff
UPPER_TERRACE = 76  # how far in from a hill's edge its second step begins
STOP_RADIUS = 84  # the ground that a chapter icon keeps for itself
ROAD_CLEARANCE = 36
TWIN_GAP = 330  # two of the same lone prop keep this far apart


class Country:
    """`spans` are the regions from west to east, each with the x where it ends; `stops` are points of `road`."""

    def __init__(self, seed, size, road, stops, spans, fixed_sights=(), coast=None):
        self.rng, self.seed = random.Random(seed), seed
        self.size, self.road, self.stops, self.spans = size, road, stops, spans
        self._ends = [end for _, end in spans]
        self._warp = Noise(f"{seed}warp", 300)
        self.stands, self._claims, self._views = [], defaultdict(list), []
        self._twins = defaultdict(list)
        self.to_road = Field.distance_to(size, [(x, y, 0) for x, y in road[::2]])
        self.to_stop = Field.distance_to(size, [(x, y, STOP_RADIUS) for x, y in stops], 140)
        self._coast = coast or (lambda x, y: 999)

        channels = list(self._channels())
        self._to_channel = Field.distance_to(size, channels, 130)
        self._clearings = []
        for sight, x, y in fixed_sights:
            self._build(sight, x, y)
        self._choose_sights()
        self._shape_ground()
        self._plant()

    # Regions

    def region_at(self, x):
        return self.spans[min(bisect.bisect(self._ends, x), len(self.spans) - 1)][0]

    def region_near(self, x, y):
        """The region whose props belong here: near a border they mingle."""
        return self.region_at(x + self._warp(x, y) * 130 + self.rng.uniform(-70, 70))

    def blended(self, name, x):
        west, east = self.region_at(x - BLEND), self.region_at(x + BLEND)
        if west is east:
            return getattr(west, name)
        share = (x + BLEND - self._ends[bisect.bisect(self._ends, x - BLEND)]) / (2 * BLEND)
        return getattr(west, name) + (getattr(east, name) - getattr(west, name)) * share

    def _bounds(self):
        return [(region, start, end) for (region, end), start in zip(self.spans, [0] + self._ends)]

    # Water and hills

    def _channels(self):
        """Rivers and straits as rows of discs. They cross the road between two stops."""
        places = [self.road.index(stop) for stop in self.stops]
        crossings = [(a + b) // 2 for a, b in zip(places, places[1:])]
        for region, start, end in self._bounds():
            inside = [i for i in crossings if start < self.road[i][0] < end]
            for i in inside[::2] if region.straits else ():
                (x, y), (x1, y1) = self.road[i], self.road[i + 1]
                yield from ((x + (y1 - y) * k, y - (x1 - x) * k, 34 + k * k * 0.13) for k in range(-22, 23))
            for share in range(region.rivers):
                width = (end - start - 2 * BLEND) / region.rivers
                near = [i for i in inside if 0 < self.road[i][0] - start - BLEND - share * width < width]
                courses = [self._river(*self.road[i]) for i in near for _ in range(8)]
                if courses:
                    yield from min(courses, key=lambda course: sum(self.to_road(x, y) < 110 for x, y, _ in course))

    def _river(self, x, y):
        def arm(way):
            bends, drift = [(x, y + way * 70)], self.rng.uniform(-60, 60)
            while -100 < bends[-1][1] < self.size[1] + 100:
                bends.append((x + drift * len(bends) + self.rng.uniform(40, 130) * (-1) ** len(bends),
                              bends[-1][1] + way * 130))
            return bends
        return [(px, py, 27 + max(0, py) / 70) for px, py in rounded_course(arm(-1)[::-1] + arm(1), 12)]

    def _shape_ground(self):
        lakes, ragged, hills, woods, patches = (Noise(f"{self.seed}{i}", size)
                                                for i, size in enumerate((430, 190, 470, 330, 210)))
        to_clearing = Field.distance_to(self.size, self._clearings, 160, 1.6)
        dams = [border for region, start, end in self._bounds() if region.molten for border in (start, end)]
        traits = {}

        def trait(name, x):
            if (name, x) not in traits:
                traits[name, x] = self.blended(name, x)
            return traits[name, x]

        def land(x, y):
            wobble = ragged(x, y)
            wide = lakes(x, y)
            sea = min(y - trait("north_sea", x), self.size[1] - trait("south_sea", x) - y) + wide * 130 + wobble * 30
            open_land = min((wide + trait("dry", x)) * 190 + wobble * 14, sea, self._coast(x, y) + wobble * 36)
            dam = 170 - min([abs(x + wobble * 60 - border) for border in dams] + [999])
            verge = 92 + trait("straits", x) * 36 + wobble * 36 - self.to_road(x, y)
            cut = min(max(open_land, dam, verge, 16 + wobble * 40 - to_clearing(x, y)),
                      self._to_channel(x, y) + wobble * 7)
            return max(cut, -self.to_stop(x, y), min(0, wobble * 30) - to_clearing(x, y))

        def high(x, y):
            room = min(self.to_road(x, y) - 84, self.to_road(x, y + TERRACE) - 84, self.land(x, y + TERRACE) - 34,
                       self.land(x, y) - 34, to_clearing(x, y) - 10, to_clearing(x, y + TERRACE) - 10)
            return min((hills(x, y) + trait("hilly", x)) * 200, room) + ragged(x + 900, y) * 18

        self.land = Field(self.size, land).smoothed(2)
        self.turf = Field(self.size, lambda x, y: self.land(x, y) - trait("beach", x) * (1 + ragged(x + 400, y) * 0.7))
        self.high = Field(self.size, high).smoothed(7)
        self.wood = Field(self.size, lambda x,
                          y: min((woods(x, y) + trait("wooded", x)) * 160 + abs(y - self.size[1] / 2) / 14 - 14,
                                                      self.to_road(x, y) - 62, self.turf(x, y) - 12, to_clearing(x, y)))
        self.patch = Field(self.size, lambda x, y: min(patches(x, y) * 70, self.turf(x, y) - 8))

    # Sights

    def _choose_sights(self):
        """Gives each sight the roomiest place in its own stretch of its region, shrinking it if it must."""
        for region, start, end in self._bounds():
            start, end = max(start + 130, 300), min(end - 130, self.stops[-1][0] - 400)
            for i, sight in enumerate(region.sights):
                width = (end - start) / len(region.sights)
                spots = [(x, y) for x in range(int(start + i * width), int(start + (i + 1) * width), 24)
                         for y in range(260, self.size[1] - 90, 24)]
                for share in (1, 0.88, 0.76, 0.64):
                    fitted = [(what, scale * share, x * share, y * share) for what, scale, x, y in sight]
                    room, x, y = max((self._room_for(fitted, x, y), x, y) for x, y in spots)
                    if room > 36:
                        self._build(fitted, x, y)
                        break

    @staticmethod
    def _extent(sight):
        return (max(abs(x) + what.reach * scale * 0.85 for what, scale, x, _ in sight),
                max(what.height * scale - y for what, scale, _, y in sight), max(y for *_, y in sight) + 20)

    def _room_for(self, sight, x, y):
        half, above, below = self._extent(sight)
        probes = [(x + u * half, y + below - (below + above * (1 - abs(u) * 0.7)) * v)
                  for u in (-1, -0.5, 0, 0.5, 1) for v in (0, 0.25, 0.5, 0.75, 1)]
        room = min(min(self.to_road(*p), self.to_stop(*p) + 40, self._to_channel(*p) + 45, self._coast(*p) + 70)
                   for p in probes)
        apart = min([math.dist((x, y), (cx, cy)) - radius - half for cx, cy, radius in self._clearings] + [999])
        return min(room, 90,
                   apart) - max(0, self.size[1] * 0.13 + above - y) * 0.3 - abs(y - self.size[1] * 0.55) * 0.02

    def _build(self, sight, x, y):
        half, above, below = self._extent(sight)
        self._clearings.append((x, y, half + 14))
        self._views.append((x - half, x + half, y - above * 0.45, y + below))
        self.stands += [Stand(y + dy, x + dx, what, scale) for what, scale, dx, dy in sight]

    # Planting

    def _plant(self):
        width, height = self.size
        for x in range(0, int(width), 120):
            self._try("peaks", x + self.rng.uniform(-40, 40), self.rng.uniform(110, 270), 0.5, self._is_dry)
        for _ in range(int(width * height / 900)):
            x, y = self.rng.uniform(0, width), self.rng.uniform(10, height + 70)
            if self.wood(x, y) > 0:
                self._try("woods", x, y, 0.44, self._is_level)
        for kind, area, spacing, suits in (("loners", 9000, 1.2, self._is_level), ("afloat", 17000, 1.5, self._is_wet),
                                           ("litter", 3600, 0.8, self._is_level)):
            for _ in range(int(width * height / area)):
                self._try(kind, self.rng.uniform(0, width), self.rng.uniform(10, height + 20), spacing, suits)
        self.stands.sort(key=lambda stand: stand[:2])

    def _is_dry(self, x, y, reach):
        return all(self.land(x + u * reach, y) > 10 for u in (-0.8, -0.4, 0, 0.4, 0.8))

    def _is_level(self, x, y, reach):
        """On land, and neither on a cliff nor on its brink."""
        steps = {(h > 0) + (h > UPPER_TERRACE) for h in (self.high(x + u * reach, y + v) for u, v in
                                                         ((-0.4, 0), (0.4, 0), (0, 10), (0, -TERRACE)))}
        return len(steps) == 1 and self._is_dry(x, y, reach * 0.6)

    def _is_wet(self, x, y, reach):
        aloft = self.blended("aloft", x)
        hanging = 30 + aloft * 90
        return not 0.1 < aloft < 0.7 and all(self.land(x + u * reach, y - v) < -12 for u in (-0.7, 0, 0.7)
                                             for v in (0, hanging / 2, hanging))

    def _try(self, kind, x, y, spacing, suits):
        """Stands one of the region's props of this kind here, if it suits the ground and hides nothing that matters."""
        choices = getattr(self.region_near(x, y) if kind != "afloat" else self.region_at(x), kind)
        if not choices:
            return
        what, scale = self.rng.choice(choices)
        scale *= self.rng.uniform(0.84, 1.16)
        reach, tall = what.reach * scale, what.height * scale
        probes = ((x, y), (x - reach * 0.7, y - tall * 0.3), (x + reach * 0.7, y - tall * 0.3), (x, y - tall * 0.55),
                  (x, y - tall * 0.9))
        if any(self.to_road(*p) < ROAD_CLEARANCE or self.to_stop(*p) < -6 for p in probes) or not suits(x, y, reach):
            return
        if any(left - reach * 0.4 < x < right + reach * 0.4 and top < y < bottom + tall * 0.75
               for left, right, top, bottom in self._views):
            return
        if kind in ("loners", "afloat") and any(math.dist((x, y), twin) < TWIN_GAP for twin in self._twins[what]):
            return
        radius, bucket = max(14, reach * spacing), int(x // 200)
        if any(math.hypot(x - cx, (y - cy) * 1.45) < radius + other for near in (-1, 0, 1)
               for cx, cy, other in self._claims[bucket + near]):
            return
        self._claims[bucket].append((x, y, min(radius, reach * 0.6)))
        self._twins[what] += [(x, y)] if kind != "woods" else []
        self.stands.append(Stand(y, x, what, scale))
