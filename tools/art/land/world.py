"""The world map: its road and chapters, the strips it is cut into, and the templates that place them."""
import itertools
import math
import random

from ink import box, write_asset

from .country import Country
from .fields import rounded_course
from .painter import Painter
from .props import bush, citadel, cloud
from .regions import RED_HOUSE, REGIONS, alone, between
from .sheet import Sheet, kinds

PART_WIDTH, PART_HEIGHT = 640, 800
ZOOM = 1.4  # the game shows the parts this much larger than they are drawn
STRIP, HEIGHT = round(PART_WIDTH * ZOOM), round(PART_HEIGHT * ZOOM)
CHAPTERS = REGIONS[-1].last_turn
STRIDE = 252  # from one chapter to the next, as the crow flies
CLOUDS_AFTER = 400  # the game centres the cloud bank this far past the last chapter
HOME = (360, 670)  # the doorstep where the road begins


def wander(rng):
    """A road that swings between north and south, now gently, now doubling back."""
    corners, north = [HOME, (480, 790), (800, 820)], True
    while corners[-1][0] < CHAPTERS * STRIDE:
        x, y = corners[-1]
        goal = rng.uniform(290, 470) if north else rng.uniform(760, 950)
        doubles_back = abs(goal - y) > 520 and rng.random() < 0.55
        x += rng.uniform(-150, -40) if doubles_back else rng.uniform(120, 480)
        reach = rng.uniform(480, 760) if doubles_back else rng.uniform(300, 680)
        corners += [(x, goal), (x + reach, max(290, min(950, goal + rng.uniform(-110, 110))))]
        north = not north
    return rounded_course(corners)


def lay_road():
    """The first road whose chapters all keep their distance, and that ends in the south, under the citadel."""
    for attempt in itertools.count():
        road = wander(random.Random(attempt))
        stops = [road[26]]
        for point in road[26:]:
            if len(stops) < CHAPTERS and math.dist(point, stops[-1]) >= STRIDE:
                stops.append(point)
        roomy = all(math.dist(a, b) > 235 for i, a in enumerate(stops) for b in stops[i + 2:i + 7])
        if roomy and all(y > 780 for _, y in stops[-3:]):
            return road[:road.index(stops[-1]) + 1], stops


def survey():
    road, stops = lay_road()
    last_x, last_y = stops[-1]
    width = math.ceil((last_x + CLOUDS_AFTER + STRIP / 2) / STRIP) * STRIP
    borders = [(stops[region.last_turn - 1][0] + stops[region.last_turn][0]) / 2 for region in REGIONS[:-1]] + [width]
    sights = [(between(RED_HOUSE, 0.85, bush(berries="#F6A8C8"), 0.55, 140), HOME[0] + 44, HOME[1] - 16),
              (alone(citadel(), 0.86), last_x - 70, last_y - 120)]
    return Country("Mirevale", (width, HEIGHT), road, stops, list(zip(REGIONS, borders)), sights)


def draw_parts(country):
    painter = Painter(country)
    for number in range(country.size[0] // STRIP):
        sheet = Sheet(PART_WIDTH, PART_HEIGHT)
        sheet.raw(f'<g transform="translate({-number * PART_WIDTH})scale({1 / ZOOM:.9f})">')
        painter.paint(sheet, number * STRIP, (number + 1) * STRIP)
        sheet.raw("</g>")
        air = [(0, "#E4F0FF", 0.34), (0.24, "#E4F0FF", 0), (0.8, "#1C2450", 0), (1, "#1C2450", 0.22)]
        sheet.flat(box(0, 0, PART_WIDTH, PART_HEIGHT), sheet.linear(air))
        sheet.save(f"map/parts/back_part_{number}")
        write_asset(f"prefabs/map/MapBack/back_part_{number}.xml", f'<image sprite="map/parts/back_part_{number}"/>\n')


def write_chapters(country):
    width = country.size[0]
    icons = "".join(f'  <use template="map/turn_icon" name="turn_{turn}" tag="level_icon" '
                    f'pos="{x - width / 2:.0f} {HEIGHT / 2 - y:.0f}"/>\n'
                    for turn, (x, y) in enumerate(country.stops, 1))
    write_asset("prefabs/map/map_levels.xml",
                "<!-- Written by tools/art/land, together with the road that the chapters "
                f'stand on. -->\n<node size="{width} {HEIGHT}">\n{icons}</node>\n')


def draw_cloud_bank():
    """The clouds that close the map: clear on the left, where the last chapter stands, and solid on the right."""
    sheet, rng = Sheet(PART_WIDTH, PART_HEIGHT), random.Random("cloud bank")
    fog = [(0.16, "#B8A8E0", 0), (0.62, "#B8A8E0", 1), (1, "#D4C8F0", 1)]
    sheet.flat(box(0, 0, PART_WIDTH, PART_HEIGHT), sheet.linear(fog, (0, 0), (1, 0)))
    for colours, x, step, scale in ((("#D8CCF4", "#A494D4"), 350, 105, 0.75), (("#F4E8FC", "#B8A8E4"), 500, 130, 1.1),
                                    (("#FFF8F4", "#D0C0EC"), 690, 165, 1.4)):
        clouds = kinds(cloud, *colours, count=4)
        for y in range(50, PART_HEIGHT + 170, step):
            sheet.place(rng.choice(clouds), x + rng.uniform(-30, 50), y, scale * rng.uniform(0.88, 1.1))
    sheet.save("map/end/cloud_bank")
    write_asset("prefabs/map/clouds.xml", f'<image sprite="map/end/cloud_bank" size="{STRIP} {HEIGHT}"/>\n')


def draw_map():
    country = survey()
    draw_parts(country)
    write_chapters(country)
    draw_cloud_bank()
