"""Obstacles that bury a closed card until a tool, or another card, clears them away."""
from ink import GOLD, HEART, INK, WHITE, blob, box, darker, ellipse, lighter, polygon, star, taper

from .brushes import (BOLT, ICE, OVER_CARD, blossom, boulder, breakable, bubble, cloud, cord, eye, glint, gloss, leaf,
                      neon, pairs, part, puff, speckle, stroke, zigzag)


def paint_rocks(p):
    """A walled-up card: one dark-edged slab, so that each card of a heap can be counted."""
    slab = polygon(pairs(-62, -106, 10, -108, 66, -104, 77, -86, 75, 10, 78, 90, 60, 107, -58, 106, -77, 92, -75, -4,
                         -78, -88), 9)
    p.line(slab, "#24222E", 8)
    p.solid(slab, "#62626E", 0, 7, 0.5)
    stones = ((-32, -70, 36, 29, "#B4B8BE"), (36, -68, 32, 31, "#C8BCA8"), (-46, -12, 23, 31, "#9CA2AE"),
              (48, -4, 21, 33, "#A4AAB4"), (1, -12, 30, 34, "#D4D2CA"), (36, 62, 32, 35, "#B0B4BC"),
              (-31, 58, 38, 40, "#C0B8AC"))
    for seed, stone in enumerate(stones):
        boulder(p, *stone, seed)
    p.solid(puff(-62, -92, 12, -46, -100, 12, -28, -101, 9, -70, -74, 9, -50, -84, 8), "#74B844", 2, 3)
    p.solid(puff(54, 98, 10, 68, 88, 9, 40, 102, 7), "#74B844", 2, 3)
    blossom(p, -54, -94, 9, "#FFF4F4")


def rocks():
    breakable("stone/rocks", paint_rocks)
    with part("stone/sprout", (64, 64), (-58, 92)) as p:
        for length, angle in ((26, -140), (29, -92), (23, -44)):
            leaf(p, -58, 94, length, angle, "#7DBB45")


def snow():
    with part("snow/drift", OVER_CARD) as p:
        p.solid(box(-73, -100, 146, 200, 20), "#BFD9F2", 2.8, 8, edge="#4C6FA8")
        for x, length in ((-56, 34), (-32, 24), (-4, 30), (30, 38), (56, 24)):
            p.solid(polygon(pairs(x - 8, -72, x + 8, -72, x, -66 + length), 2), "#E3F6FF", 1.8, 0, edge="#5F8CC4")
        cloud(p, blob(pairs(-78, -84, -62, -106, -20, -110, 20, -114, 64, -105, 79, -82, 62, -64, 38, -70, 10, -62,
                            -20, -70, -52, -60)))
        cloud(p, blob(pairs(-78, 40, -50, 14, -10, 26, 40, 8, 76, 26, 78, 80, 0, 96, -76, 84)), "#E2EEFC")
        cloud(p, blob(pairs(-84, 84, -58, 58, -14, 62, 30, 54, 70, 62, 84, 90, 58, 108, 0, 110, -60, 108)))
        speckle(p, (-62, -36, 62, 4), 12, WHITE, 1, 3, 0.9)
        for x, y in pairs(-44, 82, 36, 84, -34, -90):
            glint(p, x, y, 7, "#9CCBF5")
    with part("snow/snowman", (110, 190), (0, 56)) as p:
        for side in (-1, 1):
            cord(p, zigzag(side * 24, 34, side * 46, 14) + zigzag(side * 38, 22, side * 49, 25), "#8A5A30", 2.5)
        cloud(p, ellipse(0, 42, 32, 26), depth=6)
        cloud(p, ellipse(0, -2, 27, 25), depth=5)
        p.solid(taper(pairs(-21, 19, 0, 24, 21, 19), (9, 11, 9)) + taper(pairs(13, 24, 17, 34, 16, 45), (9, 10, 11)),
                HEART, 2, 2.5)
        p.flat(puff(-10, -8, 3.6, 10, -8, 3.6, -3, 38, 3, -3, 50, 3, -9, 10, 1.6, -3, 13, 1.6, 4, 13, 1.6), INK)
        p.solid(polygon(pairs(-2, -3, 22, 4, -2, 6), 2), "#F58A2B", 1.5, 0)
        p.solid(taper(pairs(-21, -20, 0, -26, 21, -20), (7, 11, 7)), "#3F7FC4", 2, 2)


def water():
    with part("water/pool", OVER_CARD) as p:
        shape = blob(pairs(-74, -84, -48, -107, 0, -102, 50, -108, 76, -80, 73, -24, 79, 36, 77, 90, 44, 109, -4, 104,
                           -52, 109, -78, 82, -73, 24, -79, -34))
        with p.group(opacity=0.93):
            p.solid(shape, "#3FA9E8", 3, 9)
        with p.group(clip=shape):
            for y, colour in ((-30, "#2F92DC"), (22, "#2479C8"), (70, "#1D5FAE")):
                crests = f"M-96 {y}" + "q22 22 44 0" * 5
                p.flat(crests + "V120H-96Z", colour, 0.85)
                p.line(crests, "#C9F1FF", 3.5, 0.9)
        gloss(p, -62, -56, -60, -82, -40, -94, width=6)
        for x, y, radius in ((46, 52, 7), (56, 8, 5), (-46, 56, 5), (-20, 92, 4), (-52, 4, 4)):
            bubble(p, x, y, radius)
    with part("water/duckling", (110, 124), (4, -24)) as p:
        p.line(ellipse(4, -20, 42, 9), WHITE, 3, 0.8)
        p.solid(blob([(-26, -40), (4, -50), (24, -48), (39, -60, 0), (37, -32), (14, -18), (-16, -20)]), "#FFD84A", 2.4,
                5)
        p.solid(ellipse(-35, -58, 10, 5), "#F5832B", 2, 0)
        p.solid(ellipse(-13, -62, 19), "#FFD84A", 2.4, 4)
        p.solid(blob([(-2, -38), (24, -42, 0), (14, -27), (2, -28)]), "#F5BC2E", 1.6, 0)
        eye(p, -19, -65, 5, (-0.25, 0))


def sand():
    colour = "#EDC070"
    with part("sand/dune", OVER_CARD) as p:
        p.solid(blob(pairs(-72, -80, -40, -104, 10, -110, 58, -100, 75, -64, 76, 20, 74, 90, 0, 100, -74, 90, -76, 0)),
                darker(colour, 0.08), 3, 8)
        for y, side, tone in ((-48, 1, colour), (6, -1, lighter(colour, 0.14)), (58, 1, lighter(colour, 0.28))):
            with p.group(at=(0, y), scale=(side, 1)):
                reach = 78 + y / 20
                dune = blob([(-reach, 24), (-52, -4), (-18, -22, 0.3), (30, 2), (reach - 4, 14), (reach, 40), (0, 52),
                             (-reach + 4, 46)])
                p.solid(dune, tone, 2, 5, edge="#9A6526")
                p.flat(blob([(-18, -21, 0), (30, 3), (reach - 5, 15), (reach - 2, 38), (6, 50, 0), (12, 28), (-14, 4)]),
                       "#C98B3C", 0.45)
                p.line(stroke(-58, 20, -44, 12, -30, 16) + stroke(-50, 34, -34, 26, -16, 32), "#C98B3C", 2.2, 0.8)
        speckle(p, (-62, -92, 62, 96), 60, "#A8702C", 3, 1.4)
    with part("sand/cactus", (90, 200), (-26, 72)) as p:
        p.shadow(-20, 72, 24)
        p.solid(taper(pairs(-26, 62, -26, 30, -26, 2), (22, 25, 23))
                + taper(pairs(-30, 46, -50, 42, -54, 20), (13, 15, 14))
                + taper(pairs(-22, 36, -3, 32, 1, 12), (13, 15, 14)), "#4FA65A", 2.6, 5)
        p.line(zigzag(-31, 4, -31, 62) + zigzag(-22, 4, -22, 62), "#2A6B3F", 1.6, 0.7)
        blossom(p, -22, -9, 11, "#F5608F")
    with part("sand/scarab", (64, 64), (28, -70)) as p, p.group(at=(28, -70), turn=-25):
        for side in (-1, 1):
            for y in (-6, 3, 12):
                p.line(zigzag(0, y * 0.5, side * 19, y, side * 23, y * 1.5 + 3), "#173F4A", 3)
        p.solid(ellipse(0, -15, 9, 8), GOLD, 2, 2)
        p.solid(ellipse(0, 4, 15, 18), "#23B5AE", 2.2, 4)
        p.line(zigzag(0, -5, 0, 21) + stroke(-13, -4, 0, -6, 13, -4), "#12575C", 2)
        p.flat(puff(-4, -18, 1.8, 4, -18, 1.8), INK)


def paint_lava(p):
    melt = box(-75, -104, 150, 204, 26) + "".join(
        taper(pairs(x, 84, x, 96, x, y), (20, 12, 14)) for x, y in ((-44, 110), (6, 106), (46, 111)))
    p.line(melt, "#6E150C", 6)
    p.flat(melt, p.radial(["#FFF07A", "#FFA51F", "#F0491A"], radius=0.7))
    plates = ((-68, -94, -14, -98, -8, -66, -38, -46, -68, -56), (0, -97, 66, -96, 68, -52, 36, -40, 5, -64),
              (-68, -42, -38, -33, -28, 4, -68, 20), (-25, -38, -2, -53, 27, -31, 22, 6, -14, 2),
              (40, -27, 68, -38, 68, 28, 35, 11), (-68, 34, -24, 17, -4, 46, -26, 90, -66, 88),
              (-6, 17, 26, 21, 68, 42, 64, 56, 10, 46), (6, 59, 64, 70, 58, 90, -10, 90))
    for seed, plate in enumerate(plates):
        p.solid(polygon(pairs(*plate), 8), "#4F3B44", 2, 5, 0.3, edge="#A3260F")
        x, y = sum(plate[::2]) * 2 / len(plate), sum(plate[1::2]) * 2 / len(plate)
        speckle(p, (x - 13, y - 9, x + 13, y + 9), 4, "#261A22", seed, 2.4)


def salt_cube(p, x, y, size, lean, colour):
    half, side = size / 2, size * 0.87
    with p.group(at=(x, y), turn=lean):
        p.solid(polygon(pairs(0, -size, side, -half, side, half, 0, size, -side, half, -side, -half), 3), colour,
                2.2, 0, edge="#8A3F5E")
        p.flat(polygon(pairs(0, -size, side, -half, 0, 0, -side, -half), 3), WHITE, 0.8)
        p.flat(polygon(pairs(0, 0, side, -half, side, half, 0, size), 3), "#C9688F", 0.5)
        p.line(zigzag(-side * 0.7, -half * 0.2, -side * 0.7, half * 0.7), WHITE, 2.2, 0.9)


def paint_salt(p):
    """A slab of rock salt with a white crust round its edge, so that each card of a heap can be counted."""
    p.line(box(-74, -104, 148, 208, 22), "#5C2444", 8)
    p.solid(box(-74, -104, 148, 208, 22), "#FFF4F6", 0, 6)
    face = box(-60, -90, 120, 180, 14)
    p.solid(face, "#F488AC", 1.6, 0, edge="#C05C84")
    with p.group(clip=face):
        for y in (-62, -24, 20, 60):
            p.line(stroke(-64, y + 10, -24, y - 6, 20, y + 4, 64, y - 14), "#FFD0E0", 9 + y % 5, 0.55)
        speckle(p, (-58, -88, 58, 88), 46, WHITE, 5, 2, 0.9)
        p.glow(0, 4, 62, WHITE, 0.6)
    cubes = ((2, -18, 34, 4), (-26, 20, 25, -14), (26, 24, 27, 14), (-2, 42, 16, 0), (-58, -86, 17, 12),
             (-36, -95, 11, -10), (59, 86, 18, -14), (36, 96, 11, 10), (64, -62, 10, 20), (-65, 70, 11, -8))
    for i, cube in enumerate(cubes):
        salt_cube(p, *cube, ("#FFE4EC", "#FBC0D4", "#FFF4F6")[i % 3])


def paint_frozen(p):
    rim = pairs(-62, -108, 58, -108, 79, -86, 79, 80, 62, 98, -60, 98, -79, 80, -79, -88)
    face = [(x * 0.76, y * 0.82 - 2) for x, y in rim]
    for x, length in ((-50, 116), (-26, 110), (4, 118), (30, 109), (52, 115)):
        p.solid(polygon(pairs(x - 10, 92, x + 10, 92, x, length)), ICE, 2.2, 0, edge="#24608F")
    with p.group(opacity=0.88):
        p.solid(polygon(rim, 5), "#7CCBF0", 3, 0, edge="#24608F")
    tones = (("#FFFFFF", 0.75), ("#FFFFFF", 0.4), ("#2C7FC0", 0.35), ("#1F63A8", 0.55), ("#2C7FC0", 0.45),
             ("#2C7FC0", 0.15), ("#FFFFFF", 0.45), ("#FFFFFF", 0.9))
    for i, tone in enumerate(tones):
        p.flat(polygon([rim[i], rim[(i + 1) % 8], face[(i + 1) % 8], face[i]]), *tone)
    p.line(polygon(face), WHITE, 2, 0.8)
    with p.group(clip=polygon(face)):
        p.flat(polygon(pairs(-70, -10, 20, -100, 50, -100, -70, 20))
               + polygon(pairs(-70, 34, 64, -100, 74, -100, -70, 44)), WHITE, 0.4)
    p.line(zigzag(60, 10, 34, 28, 28, 52, 8, 62) + zigzag(34, 28, 14, 22) + zigzag(28, 52, 40, 70), WHITE, 2.4, 0.9)
    for x, y, radius in ((-34, 54, 6), (-20, 38, 3.5), (36, -34, 5)):
        bubble(p, x, y, radius)


def paint_energy_slab(p):
    p.solid(polygon(pairs(-54, -107, 54, -107, 77, -82, 77, 84, 56, 107, -56, 107, -77, 84, -77, -82), 8), "#57508A", 3,
            9)
    p.solid(polygon(pairs(-44, -88, 44, -88, 60, -70, 60, 72, 44, 88, -44, 88, -60, 72, -60, -70), 6), "#37305F", 2, 0)
    for side in (-1, 1):
        for i in range(-5, 6):
            with p.group(at=(i * 13, side * i * 17), turn=side * 52.6):
                cord(p, ellipse(0, 0, 12, 6) if i % 2 else zigzag(-10, 0, 10, 0), "#A7AEC4", 3.6)
    p.solid(star(0, 0, 48, 41, 10, 3), GOLD, 2.6, 4)
    p.solid(ellipse(0, 0, 35), "#241C4A", 2, 0)
    p.flat(BOLT, "#5FC9E8")


def glows():
    with part("lava/heat", OVER_CARD) as p:
        for x, y, radius in ((-30, -40, 40), (30, 14, 50), (-8, 52, 42), (-4, -64, 34), (-22, 10, 36)):
            p.glow(x, y, radius, "#FF8A1F", 0.6)
    with part("energy/seal_light", (130, 130)) as p:
        p.glow(0, 0, 64, "#46D9FF", 0.6)
        neon(p, BOLT, "#46D9FF", 2.5)
        p.flat(BOLT, "#EFFFFF")
    for family in ("salt", "frozen"):
        with part(f"{family}/glints", OVER_CARD) as p:
            for x, y, radius in ((-50, -88, 17), (56, -30, 12), (-14, -6, 14), (44, 62, 15), (-52, 48, 10)):
                p.glow(x, y, radius, WHITE, 0.7)
                glint(p, x, y, radius)


def draw():
    rocks()
    snow()
    water()
    sand()
    breakable("lava/crust", paint_lava)
    breakable("salt/crust", paint_salt)
    breakable("frozen/block", paint_frozen)
    breakable("energy/slab", paint_energy_slab)
    glows()
