"""Obstacles that grow: the fallen branch, brambles, biting flowers, coral and the puffball."""
from ink import MOSS, WHITE, blob, curve, darker, ellipse, lighter, polar, polygon, star, taper

from .brushes import blossom, cheeks, cord, eye, leaf, pairs, part, puff, speckle, spiral, stroke, thorns, zigzag


def branch():
    bark = "#8F5A30"
    with part("branch/bough", (380, 140)) as p:
        p.solid(taper(pairs(-156, 8, -90, -4, -10, 8, 70, -2, 164, 4), (48, 42, 38, 30, 15))
                + taper(pairs(-50, 0, -24, -26, 8, -40), (24, 16, 9))
                + taper(pairs(50, 2, 84, 24, 116, 32), (20, 13, 8)), bark, 3, 8)
        p.line(stroke(-136, 0, -104, -10, -72, -8) + stroke(-120, 16, -90, 8, -64, 10) + stroke(-6, 2, 24, 2, 56, -6)
               + stroke(0, 16, 24, 14, 44, 8) + stroke(84, -4, 110, -3, 132, 0), darker(bark, 0.45), 2.4)
        p.solid(ellipse(-36, 8, 12, 8), darker(bark, 0.3), 1.6, 0)
        p.solid(ellipse(-164, 9, 16, 24), "#EBC084", 2.6, 3, edge=darker(bark, 0.5))
        p.line(spiral(-164, 9, 10, 1.8, squash=1.6), "#B07C40", 1.8)
        p.solid(puff(-120, -19, 9, -106, -23, 11, -90, -23, 10, -77, -20, 7, -100, -14, 7), MOSS, 2, 3)
    with part("branch/leaves", (130, 130)) as p:
        for length, angle, colour in ((50, -66, "#4F9438"), (50, 58, "#4F9438"), (52, -28, "#6FB544"),
                                      (58, 14, "#8ACB4E")):
            leaf(p, 0, 0, length, angle, colour)
        blossom(p, 2, 0, 14, "#FFE3EE")


def bramble(p, stems, colour):
    """Thorny stems that grow from their first point and thin to a tip."""
    for stem in stems:
        points = pairs(*stem)
        thorns(p, points[:-1], "#F7E3B8", 15)
        widths = [27 - 23 * (i / (len(points) - 1)) ** 2 for i in range(len(points))]
        p.solid(taper(points, widths), colour, 2.8, 6, edge="#2A1424")


def rose(p, x, y, radius):
    for angle in (-20, -160, 100):
        leaf(p, x, y, radius * 1.9, angle, "#4F9445")
    blossom(p, x, y, radius, "#D92F4F", 6)
    p.solid(ellipse(x, y, radius * 0.58), "#F0506B", 1.6, 2)
    p.line(spiral(x, y, radius * 0.48, 1.6), "#8A1230", 2)


def spines():
    """Three tangles with a rose on each; every stroke of a sword cuts one away."""
    with part("spines/back", (300, 280)) as p:
        for angle in range(-190, 20, 25):
            leaf(p, *polar(0, 10, 36, angle), 78, angle, "#1F5C40" if angle % 2 else "#2C7448", 0.3)
        bramble(p, ((-20, 92, -80, 70, -108, 14, -90, -50, -40, -90, 8, -92, 24, -70),
                    (20, 92, 82, 68, 108, 10, 102, -48, 72, -84, 46, -84)), "#4C9C50")
        rose(p, -86, -52, 23)
    with part("spines/middle", (260, 240)) as p:
        bramble(p, ((-44, 90, -20, 50, 34, 20, 70, -20, 56, -58, 24, -58, 16, -38),
                    (44, 90, 14, 54, -44, 26, -72, -8, -56, -42, -32, -42)), "#C89858")
        rose(p, 72, -16, 23)
    with part("spines/front", (260, 250)) as p:
        bramble(p, ((-14, 96, 26, 70, 40, 28, 14, -8, -22, -6, -30, 22), (0, 98, -46, 88, -82, 62, -88, 30),
                    (0, 98, 50, 92, 86, 74, 94, 48)), "#9CD04C")
        p.solid(puff(-52, 104, 11, -28, 102, 15, 0, 100, 18, 28, 102, 15, 52, 104, 11), "#6B4630", 2.6, 5)
        rose(p, -8, 56, 25)


def snapper():
    """The flower that only a bee can sweeten."""
    green = "#4FA03F"
    with part("bee/flower_stem", (190, 150), (0, 50)) as p:
        stem = pairs(0, 100, 10, 66, -6, 30, 0, -10)
        for length, angle in ((84, -158), (84, -24), (64, 176), (64, 4)):
            leaf(p, 0, 98, length, angle, green if length > 70 else "#6FBF4A", 0.2)
        thorns(p, stem, "#F3DDB0", 11)
        cord(p, curve(stem), green, 13)
    with part("bee/flower_head", (190, 190), (0, -30)) as p:
        p.solid(star(0, -30, 88, 48, 11, turn=-74), "#3F8A3A", 2.4, 0)
        blossom(p, 0, -30, 76, "#F0503C", 11)
        p.solid(ellipse(0, -30, 42), "#FFC93A", 2.6, 7)
        for side in (-1, 1):
            eye(p, side * 15, -39, 9, (-side * 0.15, 0.2))
            p.line(zigzag(side * 27, -54, side * 6, -46), "#6E3510", 5)
        p.solid(blob([(-21, -12, 0), (0, -21), (21, -12, 0), (0, -2)]), "#7A1F24", 1.6, 0)
        for x in (-11, 0, 11):
            p.flat(polygon(pairs(x - 5, -20 + abs(x) / 4, x + 5, -20 + abs(x) / 4, x, -10)), WHITE)


def blooming_flower():
    """Three buds on a thorny stock; each bloom that arrives opens one."""
    with part("bloom/stock", (260, 240), (0, 20)) as p:
        for length, angle in ((108, -165), (108, -15), (92, -135), (92, -45)):
            leaf(p, 0, 112, length, angle, "#2F7F55", 0.2)
        for stem in (pairs(0, 112, -20, 62, -64, 34, -76, -6), pairs(0, 112, 20, 62, 64, 34, 76, -6),
                     pairs(0, 112, 5, 50, -5, -6, 0, -66)):
            thorns(p, stem, "#FF9FCF", 10)
            cord(p, curve(stem), "#3F9A52", 12)
        for length, angle in ((66, 178), (66, 2), (48, -120), (48, -60)):
            leaf(p, 0, 116, length, angle, "#5FBE62", 0.22)
    with part("bloom/bud", (90, 110)) as p:
        p.solid(blob([(0, -48, 0), (26, -14), (22, 20), (0, 30), (-22, 20), (-26, -14)]), "#9A4FC9", 2.8, 7)
        p.line(stroke(0, -44, 9, -10, 2, 24) + stroke(-4, -38, -13, -10, -8, 20), "#5B2A85", 2.2)
        for angle in (-132, -48, -90):
            leaf(p, 0, 32, 30 if angle == -90 else 50, angle, "#4FAE5A", 0.22)
    with part("bloom/open", (130, 130)) as p:
        blossom(p, 0, 0, 58, "#E8479F", 5, turn=90)
        blossom(p, 0, 0, 36, "#FFD3EC", 5)


def coral():
    """Three growths on one rock; each shoal of fish eats one."""
    with part("coral/fan", (220, 270), (-40, 70)) as p:
        colour = "#A45FE0"
        tips = [polar(-40, 56, 92 + i % 2 * 10, angle) for i, angle in enumerate(range(-165, -50, 16))]
        p.solid("".join(ellipse(*tip, 15) for tip in tips[1:]) + polygon([(-40, 80)] + tips[1:]), colour, 2.8, 6)
        for tip in tips[1:]:
            p.line(zigzag(-40, 74, *tip), lighter(colour, 0.5), 3)
    with part("coral/tubes", (130, 250), (60, 76)) as p:
        for x, y in ((66, -26), (98, 8), (76, 34)):
            p.solid(taper(pairs(54, 80, (x + 62) / 2 + 4, (y + 76) / 2, x, y), (18, 24, 30)), "#FFB92E", 2.6, 6)
            p.solid(ellipse(x, y - 5, 10, 6), "#A8540F", 1.4, 0)
    with part("coral/antlers", (170, 370), (0, 80)) as p:
        arms = ((0, 80, 2, 10, -4, -50, 2, -88), (0, 50, -34, 20, -50, -16, -48, -46), (2, 30, 32, 0, 44, -36, 42, -64),
                (-3, -36, -20, -54, -26, -74), (-38, 14, -58, 12, -68, -4), (34, -6, 54, -12, 64, -28))
        p.solid("".join(taper(pairs(*arm), (24, 20, 18, 19)[-len(arm) // 2:]) for arm in arms), "#FF6B6B", 2.8, 5)
        p.flat("".join(ellipse(x - 2, y, 2.8) for arm in arms for x, y in pairs(*arm)[1:]), "#FFD9C9")
    with part("coral/reef", (240, 80), (0, 90)) as p:
        p.solid(puff(-76, 98, 19, -46, 90, 27, 0, 88, 30, 46, 90, 27, 80, 99, 18), "#4F8FA0", 2.8, 7)
        speckle(p, (-70, 82, 70, 106), 14, "#27566B", 3, 3.5)
        p.solid(star(-42, 94, 20, 9, 5, 3, -70), "#FF9F43", 2, 3)
        p.solid(puff(40, 100, 9, 54, 104, 7), "#F6EAD0", 1.8, 2)


def puffball():
    with part("spores/puffball", (150, 320), (0, 76)) as p:
        p.solid(blob(pairs(-28, 0, 28, 0, 40, 50, 28, 78, -28, 78, -40, 50)), "#F0E2DA", 2.8, 8, edge="#5B4263")
        for side in (-1, 1):
            eye(p, side * 15, 34, 8, (0.25, 0))
            p.line(zigzag(side * 25, 21, side * 7, 26), "#5B4263", 3.5)
        p.line(stroke(-13, 53, 2, 59, 17, 50), "#5B4263", 3)
        cheeks(p, 0, 48, 28)
        p.solid(blob(pairs(-67, -6, -52, -46, -18, -66, 18, -66, 52, -46, 67, -6, 40, 12, 0, 14, -40, 12)), "#A44FD8",
                3, 10)
        p.solid(taper(pairs(0, -58, 0, -64, 0, -68), (26, 20, 22)), "#8A3CC0", 2.4, 0)
        p.solid(ellipse(0, -73, 8, 4), "#35174F", 1, 0)
        for x, y, radius in ((-38, -22, 12), (-6, -38, 9), (32, -28, 13), (4, -6, 8), (52, -4, 5)):
            p.solid(ellipse(x, y, radius, radius * 0.8), "#A8FFE0", 1.4, 2, edge="#5B2A85")
    with part("spores/spore", (84, 84)) as p:
        p.glow(0, 0, 42, "#C98BFF")
        for angle in range(0, 360, 36):
            p.line(zigzag(0, 0, *polar(0, 0, 28, angle)), "#5B2A85", 3)
            p.solid(ellipse(*polar(0, 0, 29, angle), 4), "#A8FFE0", 1.4, 0)
        p.solid(ellipse(0, 0, 19), "#B455E0", 2.4, 4)


def draw():
    for plant in (branch, spines, snapper, blooming_flower, coral, puffball):
        plant()
