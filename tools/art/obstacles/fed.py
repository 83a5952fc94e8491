"""Obstacles on an open card. They keep to its foot and its edges, since the player must read the rank."""
from ink import GOLD, HEART, MOSS, blob, box, darker, ellipse, polar, polygon, star, taper

from .brushes import (CARD, OVER_CARD, blossom, bubble, cheeks, cloud, cord, eye, eyelid, flame, gloss, leaf, mushroom,
                      pairs, part, puff, speckle, spiral, stroke, zigzag)


def stain(p, colour, opacity=0.6):
    """Colour that soaks up the card from its foot, and a line round its edge."""
    p.flat(CARD, p.linear([(0.35, colour, 0), (1, colour, opacity)]))
    p.line(CARD, colour, 5, 0.9)


def swamp():
    mud, frog = "#5C7433", "#8BC83F"
    with part("swamp/stain", OVER_CARD) as p:
        stain(p, "#6E8F35")
        p.solid(blob(pairs(14, -102, 44, -107, 72, -102, 76, -70, 70, -54, 63, -72, 58, -86, 49, -76, 42, -90, 24,
                           -94)),
                mud, 2.4, 3)
    with part("swamp/reeds", (64, 250), (66, 84)) as p:
        for x, top in ((64, -4), (78, 22)):
            cord(p, stroke(66, 84, x - 2, 50, x + 3, top - 24), "#6FA23A", 2.5)
            p.solid(taper(pairs(x + 1, top + 12, x + 2, top, x + 3, top - 12), (10, 11, 10)), "#8A5128", 2, 3)
        leaf(p, 66, 88, 54, -112, "#6FA23A", 0.1)
        leaf(p, 68, 88, 44, -62, "#7FB545", 0.11)
    with part("swamp/frog", (84, 64), (-28, 66)) as p:
        p.solid(ellipse(-28, 74, 32, 19) + puff(-44, 55, 12, -12, 55, 12), frog, 2.4, 4)
        for x in (-44, -12):
            eye(p, x, 55, 7.5, (0.2, -0.2))
        p.line(stroke(-45, 71, -28, 77, -11, 71), darker(frog, 0.6), 2.4)
        cheeks(p, -28, 70, 23, 4)
    with part("swamp/frog_lids", (64, 28), (-28, 55)) as p:
        for x in (-44, -12):
            eyelid(p, x, 55, 7.5, frog)
    with part("swamp/mud", (184, 70), (0, 90)) as p:
        p.solid(blob(pairs(-80, 78, -64, 74, -36, 85, -4, 80, 26, 68, 60, 70, 81, 80, 77, 102, 52, 108, 40, 116, 28,
                           108, -20, 108, -44, 114, -56, 107, -78, 101)), mud, 2.8, 6)
        p.solid(blob([(34, 88, 0), (26, 78, 0), (46, 77), (60, 86), (44, 96), (18, 92), (16, 81, 0)]), "#7FC04A", 1.8,
                2)
        for x, y, radius in ((-60, 92, 5), (-8, 96, 6), (-30, 99, 3)):
            bubble(p, x, y, radius, "#CFE88A")


def fire():
    with part("fire/scorch", OVER_CARD) as p:
        p.glow(0, 66, 92, "#FF7A1F", 0.55, 56)
        stain(p, "#E8601C", 0.5)
    for name, height, width, lean in (("tall", 112, 40, 5), ("low", 58, 50, -4)):
        with part(f"fire/flame_{name}", (60, height * 2 + 8)) as p:
            flame(p, 0, 0, height, width, lean)
    with part("fire/logs", (184, 50), (0, 98)) as p:
        for side in (-1, 1):
            p.solid(taper(pairs(side * 66, 104, side * 20, 99, side * -22, 92), (19, 18, 16)), "#5A3524", 2.4, 4)
            p.solid(ellipse(side * 67, 104, 7, 9), "#E39A4E", 1.6, 0)
            p.line(zigzag(side * 48, 101, side * 34, 103, side * 22, 97, side * 8, 99), "#FF9F2F", 2.2)


def moss():
    with part("moss/cushion", OVER_CARD) as p:
        p.line(CARD, "#3F7A2C", 9)
        edges = puff(72, -92, 13, 54, -102, 12, 36, -103, 9, 20, -103, 6, 75, -70, 10, 73, -52, 8, 72, -36, 6,
                     -73, 4, 6, -74, 18, 8, -73, 36, 11, 73, 22, 8, 72, 40, 12)
        p.solid(edges, MOSS, 2.4, 4)
        p.solid(puff(-64, 62, 19, -42, 62, 19, -16, 62, 18, 8, 72, 16, 34, 70, 17, 62, 62, 21), darker(MOSS, 0.1), 2.6,
                6)
        p.solid(puff(-64, 94, 21, -34, 94, 22, -2, 98, 20, 30, 96, 21, 63, 93, 22), "#7DBE45", 2.6, 6)
        speckle(p, (-74, 58, 74, 108), 46, "#CDEB7A", 2, 2, 0.9)
        for x, y, radius in ((-50, 88, 12), (8, 100, 9), (62, -96, 10)):
            blossom(p, x, y, radius, "#FFF8EC")
    with part("moss/toadstool", (64, 104), (48, 92)) as p:
        mushroom(p, 48, 94, 36, 8, HEART)


def bloom():
    with part("bloom/vine", OVER_CARD) as p:
        stain(p, "#E77FC0", 0.35)
        cord(p, stroke(0, 98, -44, 100, -70, 84, -68, 50, -73, 14) + stroke(0, 98, 46, 101, 71, 80, 67, 30, 73, -20, 68,
                                                                            -70,
                                                                           62, -98, 30, -101), "#3F9A52", 4)
        for x, y, angle in ((-70, 60, -130), (-70, 84, 140), (-73, 18, -95), (70, 50, -50), (70, -4, -60),
                            (69, -56, -55), (34, -101, 190), (66, 90, 30)):
            leaf(p, x, y, 24, angle, "#55B55E")
        blossom(p, 62, -94, 15, "#F58BCB")
    with part("bloom/orchid", (112, 100), (0, 84)) as p:
        for angle in (-172, -8, 160, 20):
            leaf(p, 0, 86, 52, angle, "#3F9A52", 0.2)
        blossom(p, 0, 84, 37, "#E8479F", 5, turn=90)
        blossom(p, 0, 84, 22, "#FFD3EC", 5)


def cloud_card():
    with part("clouds/card_mist", OVER_CARD) as p:
        stain(p, "#8DBBF2", 0.55)
        cloud(p, puff(40, -100, 11, 56, -103, 14, 72, -94, 13, 58, -90, 10), depth=4)
        cloud(p, puff(-70, 78, 16, -58, 96, 18, -20, 100, 14, 20, 100, 14, 58, 96, 18, 71, 76, 15), "#DCE8FC", 5)
    with part("clouds/mini", (124, 80)) as p:
        cloud(p, puff(-36, 8, 19, -16, -8, 22, 14, -10, 23, 37, 7, 19, 16, 15, 18, -13, 15, 18), depth=6)
        for x in (-13, 13):
            eye(p, x, 0, 6, (0, -0.1), "#4A5A94")
        p.line(stroke(-6, 13, 0, 17, 6, 13), "#4A5A94", 2.4)
        cheeks(p, 0, 11, 25, 5)


def spores():
    with part("spores/mould", OVER_CARD) as p:
        stain(p, "#9A5BD0", 0.55)
        p.solid(puff(-66, 94, 15, -42, 99, 14, -16, 101, 12, 10, 101, 12, 36, 99, 14, 64, 94, 17, 72, 70, 9, -72, 72, 8,
                     70, -94, 11, 54, -101, 8, 73, -76, 6), "#6F43A8", 2.4, 4)
        speckle(p, (-70, 92, 70, 106), 22, "#9CFFE0", 4, 2, 0.9)
        mushroom(p, 69, -72, 19, 30, "#C86BE8")
    with part("spores/caps_left", (96, 124), (-48, 98)) as p:
        mushroom(p, -24, 100, 28, 14, "#4FC9C0")
        mushroom(p, -54, 100, 43, -12, "#B455E0")
    with part("spores/caps_right", (96, 124), (48, 98)) as p:
        mushroom(p, 58, 98, 42, 12, "#D95FC0")
        mushroom(p, 28, 102, 30, -10, "#B455E0")


def honeycomb(p, cells, colour):
    for x, y in cells:
        p.solid(polygon([polar(x, y, 15, 30 + i * 60) for i in range(6)], 2), "#FFE08A", 2, 0, edge="#8A5210")
        p.solid(polygon([polar(x, y, 10.5, 30 + i * 60) for i in range(6)], 2), colour, 0, 3)


def scroll():
    with part("honey/wax", OVER_CARD) as p:
        stain(p, "#C99A4E", 0.4)
        honeycomb(p, pairs(42, -98, 68, -98, 72, -74), "#B98A4A")
    with part("honey/scroll", (184, 84), (0, 82)) as p:
        cord(p, zigzag(-78, 78, 78, 78), "#8A5128", 8)
        p.solid(puff(-80, 78, 8, 80, 78, 8), GOLD, 2, 3)
        p.solid(box(-68, 59, 136, 38, 9), "#F2DDAE", 2.6, 8, edge="#7A4A28")
        p.line(stroke(-58, 61, -61, 78, -58, 95) + stroke(58, 61, 55, 78, 58, 95), "#B58E54", 2)
        p.solid(box(-9, 57, 18, 42, 3) + polygon(pairs(-4, 88, -8, 118, -14, 110, -24, 113, -14, 86))
                + polygon(pairs(14, 86, 24, 113, 14, 110, 8, 118, 4, 88)), "#23A5A0", 2, 0)
        p.solid(star(0, 79, 21, 18, 9, 3), HEART, 2, 3)
        p.line(spiral(0, 79, 11, 1.7), "#FFC9A8", 2.4)


def honey():
    amber = "#F7A91E"
    with part("honey/glaze", OVER_CARD) as p:
        stain(p, amber, 0.6)
        p.solid(box(6, -107, 70, 16, 8) + taper(pairs(70, -96, 71, -60, 71, -26), (14, 8, 13))
                + taper(pairs(52, -98, 53, -86, 53, -74), (14, 8, 11)), amber, 2.4, 3)
        gloss(p, 16, -102, 36, -103, 58, -102, width=3)
    with part("honey/pool", (184, 84), (0, 86)) as p:
        p.solid(blob(pairs(-78, 66, -54, 62, -20, 72, 20, 72, 56, 60, 79, 68, 77, 100, 58, 106, 50, 122, 40, 107, 4,
                           107, -6, 116, -16, 107, -42, 107, -52, 120, -60, 106, -78, 98)), amber, 2.8, 6)
        honeycomb(p, pairs(2, 90, 28, 90, 54, 90, 41, 67, 67, 67), "#E8860F")
        gloss(p, -68, 82, -58, 72, -36, 77)


def draw():
    for obstacle in (swamp, fire, moss, bloom, cloud_card, spores, scroll, honey):
        obstacle()
