"""The round picture of each location that the level selection dialog shows."""
import random

from ink import GOLD, blob, box, darker, ellipse, lighter, mix, polar, star, write_asset

from .props import (SNOW, balloon, birch, cactus, citadel, cloud, columns, coral, crag, crystal, dome_house, fern, fir,
                    flamingo, floating_isle, geyser, giant_flower, hive, kelp, lighthouse, menhir, oak, orchid, palm,
                    pyramid, reeds, snag, stilt_hut, temple, tower, volcano, waterfall, willow, windmill)
from .regions import AUTUMN, BLOSSOM, CABIN, GLOWCAPS, RED_HOUSE, REGIONS
from .shapes import leaf, pebble
from .sheet import Light, Sheet

SIZE = 360  # the square they are drawn on
CENTRE = SIZE / 2
WINDOW = 158
NATIVE_SIZE = 230  # the dialog enlarges it by 1.4
SKYLESS = (11, 16)  # the cavern and the sea bed

# The sky's top and bottom, the sight and its scale, and the props to its left and right.
VIEWS = (
    ("#58B2E8", "#F4F4CC", RED_HOUSE, 0.78, willow(), oak()),
    ("#3E8C8C", "#E4EBA8", stilt_hut(), 0.8, menhir(), reeds()),
    ("#4E96DC", "#FDEDE0", CABIN, 0.72, fir("#2F7468", True), fir("#2F7468", True, seed=1)),
    ("#B84C80", "#FFD484", pyramid(), 0.68, columns(), cactus()),
    ("#62B4E4", "#E4F8EA", waterfall(), 0.6, fern(), birch()),
    ("#6A2C44", "#FFA04C", volcano(), 0.5, snag("#4A343A"), crystal("#FF8A3A")),
    ("#88A4E4", "#FFE4DC", crystal("#F490BC"), 1, crag("#8CD0F0", SNOW), crystal("#9CDCF6")),
    ("#48A8EC", "#FFF8D4", windmill(), 0.58, giant_flower(), giant_flower("#F2708F", "#F2C23B")),
    ("#1C2C6C", "#5CE0B8", geyser("#9CA4B8"), 0.72, fir("#28606C", True), menhir("#7C88A8", cap=SNOW)),
    ("#58B490", "#F4F8BC", temple(), 0.62, orchid(), palm()),
    ("#38388A", "#8CD8F4", crystal(), 1.05, crystal("#A88CF8"), crystal("#F49CE0")),
    ("#38A8EC", "#FFF0DC", lighthouse(), 0.58, palm(), flamingo()),
    ("#4C8CE4", "#FFE0DC", tower(), 0.46, BLOSSOM, balloon()),
    ("#242064", "#58A4C4", GLOWCAPS[0], 0.9, GLOWCAPS[1], GLOWCAPS[2]),
    ("#E89C64", "#FFE8A8", AUTUMN[0], 0.72, birch("#F2C43C"), hive()),
    ("#7CE8E4", "#2478B4", dome_house("#C4E4DC", "#8878D8", "#A4FFE4"), 0.9, kelp(), coral()),
    ("#282058", "#E494B0", citadel(), 0.38, snag("#463C64"), crystal("#B480FF")),
)


def _ground(sheet, rng, region, horizon):
    for drop, colour in ((-44, mix(region.ground, horizon, 0.6)), (0, region.ground)):
        brow = [(x, 236 + drop + rng.uniform(-14, 14)) for x in range(-20, SIZE + 61, 100)]
        sheet.flat(blob(brow + [(SIZE + 20, SIZE, 0), (-20, SIZE, 0)]),
                   sheet.linear([lighter(colour, 0.15), darker(colour, 0.15)]))
    if region.dry < 0.4:
        sheet.solid(pebble(rng, CENTRE, 330, 150, 38, 9, 0.1), region.water, 2, 0, edge=region.foam)
    else:
        sheet.flat(blob([(168, 262), (200, 262), (206, 296), (246, 350), (120, 350), (156, 298)]), region.road)


def _ring(sheet):
    sheet.line(ellipse(CENTRE, CENTRE, WINDOW - 3), "#3A2618", 10, 0.25)
    for paint, width in (("#5E3A14", 22), (sheet.linear(["#FFE9A0", GOLD, "#B8741C"], (0.2, 0), (0.8, 1)), 16)):
        sheet.line(ellipse(CENTRE, CENTRE, WINDOW + 6), paint, width)
    sheet.line(ellipse(CENTRE, CENTRE, WINDOW + 4), "#A8681C", 1.5, 0.7)
    for angle in range(45, 360, 90):
        x, y = polar(CENTRE, CENTRE, WINDOW + 6, angle)
        sheet.solid(leaf(x, y, 44, angle + 99, 0.32) + leaf(x, y, 44, angle - 99, 0.32), GOLD, 1.6, 3)
        sheet.solid(star(x, y, 16, 11, 4, 3, angle), "#3FA9A8", 1.8, 4)


def draw_medallions():
    for number, (region, (zenith, horizon, sight, scale, left, right)) in enumerate(zip(REGIONS, VIEWS), 1):
        sheet, rng = Sheet(NATIVE_SIZE, NATIVE_SIZE), random.Random(number)
        sheet.raw(f'<g transform="scale({NATIVE_SIZE / SIZE:.4f})">')
        with sheet.group(clip=ellipse(CENTRE, CENTRE, WINDOW)):
            sheet.flat(box(0, 0, SIZE, SIZE), sheet.linear([(0.05, zenith), (0.62, horizon)]))
            sheet.glow(150, 130, 150, lighter(horizon, 0.5), 0.6)
            for x, y in () if number in SKYLESS else ((80, 130), (285, 105)):
                sheet.place(cloud(seed=x), x, y, 0.32, light=Light(haze=mix(zenith, horizon, 0.5), distance=0.6))
            if region.aloft:
                sheet.place(cloud(), CENTRE, 345, 0.9)
                sheet.place(floating_isle(falls=True), CENTRE - 15, 205, 0.66)
                for what, x, y, size in ((left, 105, 200, 0.34), (right, 292, 205, 0.36), (sight, CENTRE, 205, scale)):
                    sheet.place(what, x, y, size)
            else:
                _ground(sheet, rng, region, horizon)
                sheet.place(sight, CENTRE, 268, scale)
                for what, x in ((left, 62), (right, 292)):
                    sheet.place(what, x, 280, min(0.7, 125 / what.height))
                for x, y in ((112, 304), (250, 306), (138, 286)):
                    what, size = rng.choice(region.litter)
                    sheet.place(what, x, y, size * 1.2)
        _ring(sheet)
        sheet.raw("</g>")
        sheet.save(f"loc_icons/back_{number}")
        write_asset(f"prefabs/loc_icons/back_{number}.xml", f'<image sprite="loc_icons/back_{number}"/>\n')
