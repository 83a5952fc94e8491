"""The four treasure islands of the adventures, each inked on an old chart.

The game picks a chart and a layout of level buttons independently, so all four share one trail.
"""
import dataclasses
import math
import random

from ink import GOLD, HEART, PARCHMENT, box, curve, darker, ellipse, mix, polar, polygon, star

from .country import Country
from .fields import evenly_spaced
from .painter import Painter
from .props import (SNOW, arch, boulder, cactus, cottage, lighthouse, mountain, palm, pyramid, ship, stilt_hut, temple,
                    tent, tower)
from .regions import CABIN, GLOWCAPS, REGIONS, alone, some
from .sheet import Sheet

WIDTH, HEIGHT = 1400, 760
STOPS = ((200, 540), (205, 330), (385, 205), (555, 320), (520, 525), (735, 575), (830, 385), (830, 195), (1040, 195),
         (1190, 325))
CHEST = (1130, 545)
BAYS = ((362, 480), (705, 325), (1005, 430))
HARBOUR = (1300, 690)
MARGIN = 30


def _island(location, sights, **changes):
    """One of the map's regions in miniature, with a sight for each of the trail's three bays."""
    region = dataclasses.replace(REGIONS[location - 1], sights=[], peaks=[], dry=0.9, north_sea=-400, south_sea=-400,
                                 rivers=0,
                                 straits=False, afloat=some(0.3, boulder), beach=18, hilly=-1, wooded=0.6)
    region = dataclasses.replace(region, **changes)
    region.woods, region.loners = ([(what, scale * 0.66) for what, scale in props]
                                   for props in (region.woods, region.loners))
    return region, [(alone(what, scale), *bay) for (what, scale), bay in zip(sights, BAYS)]


ISLANDS = (
    _island(12, ((stilt_hut("#E0BC64"), 0.52), (temple(), 0.38), (lighthouse(), 0.44))),
    _island(4, ((tent(), 0.62), (pyramid(), 0.38), (arch(), 0.46)), shore="#FCE8B8", water="#38A8C4",
            woods=some(0.42, palm) + some(0.42, cactus, count=1), wooded=0.2),
    _island(3, ((CABIN, 0.56), (mountain(foot="#C8D6EC"), 0.28), (tower(), 0.48)), water="#4C94D0",
            afloat=some(0.34, boulder, "#B4DCF4", SNOW)),
    _island(14, ((cottage("#7C58E0", "#C8C4E8"), 0.56), (GLOWCAPS[0], 0.7),
                 (arch("#8488B8", "#3CA490", "#C078FF"), 0.46)),
            water="#3C8CB8", shore="#7C9CD0"),
)


def _trail():
    """A smooth road through the stops to the chest, and the stops as points of it."""
    knots = [STOPS[0], *STOPS, CHEST, CHEST]
    line = [tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                  for a, b, c, d in zip(*knots[i:i + 4])) for i in range(len(knots) - 3)
            for t in (k / 20 for k in range(21))]
    road = evenly_spaced(line)
    return road, [min(road, key=lambda point: math.dist(point, stop)) for stop in (*STOPS, CHEST)]


def _coast(x, y):
    return (1 - (abs(x / WIDTH * 2 - 1) ** 3.2 + abs(y / HEIGHT * 2 - 1) ** 3.2) ** (1 / 3.2)) * 440 - 82


def _on_chart(stand):
    """Whole within the frame, and clear of the ship."""
    reach, top = stand.what.reach * stand.scale, stand.y - stand.what.height * stand.scale
    return (MARGIN + reach < stand.x < WIDTH - MARGIN - reach and MARGIN < top and stand.y < HEIGHT - MARGIN - 10
            and math.dist((stand.x, stand.y), HARBOUR) > 110)


def _torn_edge(rng, inset):
    corners = ((inset, inset), (WIDTH - inset, inset), (WIDTH - inset, HEIGHT - inset), (inset, HEIGHT - inset))
    edge = [point for i in range(4) for point in evenly_spaced([corners[i - 1], corners[i]], 34)]
    nicks = [rng.uniform(0.012, 0.022) if rng.random() < 0.1 else rng.uniform(0, 0.005) for _ in edge]
    return polygon([(x + (WIDTH / 2 - x) * nick, y + (HEIGHT / 2 - y) * nick * 1.5)
                    for (x, y), nick in zip(edge, nicks)], 5)


def _compass(sheet, x, y):
    sheet.solid(ellipse(x, y, 36), PARCHMENT, depth=4, edge="#7A4A28")
    sheet.solid(star(x, y, 36, 10, 4, turn=45), "#B98A54", 1.2, 0)
    sheet.solid(star(x, y, 54, 13, 4), GOLD, 1.8, 0)
    sheet.flat("".join(polygon([(x, y), polar(x, y, 54, a), polar(x, y, 13, a + 45)]) for a in (0, 90, 180, 270)),
               darker(GOLD, 0.3))
    sheet.flat(polygon([(x, y), polar(x, y, 13, -135), (x, y - 54), polar(x, y, 13, -45)]), HEART)


def draw_adventures():
    road, stops = _trail()
    for number, (region, sights) in enumerate(ISLANDS, 1):
        sheet, rng = Sheet(WIDTH, HEIGHT), random.Random(number)
        country = Country(f"island {number}", (WIDTH, HEIGHT), road, stops, [(region, WIDTH)], sights, _coast)
        country.stands = [stand for stand in country.stands if _on_chart(stand)]
        sheet.solid(_torn_edge(rng, 5), "#EDD6A4", 3, 8, edge="#7A4A28")
        chart = box(MARGIN, MARGIN, WIDTH - 2 * MARGIN, HEIGHT - 2 * MARGIN, 18)
        with sheet.group(clip=chart):
            Painter(country).paint(sheet, 0, WIDTH)
            sheet.raw(f'<path d="{curve(road[:-4:3])}" fill="none" stroke="{mix(HEART, region.road, 0.2)}" '
                      'stroke-width="6" stroke-dasharray="12 18"/>')
            x, y = CHEST
            sheet.line(f"M{x - 26} {y - 14}l52 42m0 -42l-52 42", HEART, 13)
            sheet.place(ship(), *HARBOUR, 0.46, flip=True)
            for width in range(8, 72, 8):
                sheet.line(chart, "#EDD6A4", width, 0.07)
        sheet.line(chart, "#7A4A28", 4)
        _compass(sheet, 88, 92)
        sheet.save(f"adventure/back/adventure_{number}")
