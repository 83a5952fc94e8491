"""The tools that the player digs out. Each fits under one card."""
from ink import GOLD, HEART, STAMINA, WHITE, blob, box, darker, ellipse, lighter, mirrored, polygon, star, taper

from .brushes import IRON, TIMBER, boulder, cord, glint, gloss, leaf, pairs, part, puff, spiral, stroke, zigzag

TOOL = (150, 210)
STEEL = "#C9D6E4"


def haft(p, top, bottom, grip=HEART, width=16):
    """An upright wooden handle with a wrapped grip."""
    p.solid(box(-width / 2, top, width, bottom - top, 5), TIMBER, 2.6, 4)
    for y in range(bottom - 44, bottom - 8, 9):
        p.solid(taper(pairs(-width / 2 + 2, y + 2, 0, y + 1, width / 2 - 2, y - 2), (9, 9, 9)), grip, 1.6, 2)
    p.solid(ellipse(0, bottom - 2, width * 0.75, 8), GOLD, 2.2, 3)


def hammer():
    with part("stone/hammer", (150, 290), (0, 50)) as p:
        haft(p, -88, 88, width=19)
        p.solid(polygon(mirrored(pairs(0, -76, 34, -76, 46, -84, 64, -80, 64, -16, 46, -12, 34, -20, 0, -20), 0), 5),
                IRON, 3, 8)
        for side in (-1, 1):
            p.solid(box(side * 35 - 6, -82, 12, 68, 4), GOLD, 2, 3)
        p.solid(star(0, -48, 21, 14, 4, 2), GOLD, 2, 3)
        p.solid(star(0, -48, 11, 8, 4), STAMINA, 1.4, 2)
        gloss(p, -56, -50, -56, -62, -55, -73)


def scoop():
    with part("water/ladle", TOOL) as p, p.group(at=(0, 4), turn=16):
        p.solid(taper(pairs(0, 30, -2, -30, 0, -82), (15, 15, 24)), TIMBER, 2.8, 4)
        p.solid(ellipse(0, -82, 4.5), "#4A2A16", 0, 0)
        for y in (-50, -42):
            p.solid(box(-11, y, 21, 7, 3), STAMINA, 1.6, 0)
        p.solid(blob([(-50, 28, 0), (0, 24), (50, 28, 0), (40, 68), (0, 85), (-40, 68)]), "#D98445", 3, 9)
        p.solid(ellipse(0, 28, 51, 19), "#F2B26E", 2.6, 3)
        p.solid(ellipse(0, 29, 42, 12.5), "#8F4A22", 1.2, 0)
        p.flat(ellipse(0, 33, 34, 8), STAMINA)
        gloss(p, -38, 52, -30, 65, -16, 73)
        p.line(stroke(-4, 62, 5, 66, 13, 59, 22, 62, 30, 54), "#8F4A22", 2.4, 0.7)


def lava_scoop():
    with part("lava/frost_jug", TOOL) as p:
        cord(p, stroke(22, -44, 52, -44, 60, -10, 38, 30), GOLD, 8)
        p.solid(blob([(-52, -72, 0), (-14, -66), (26, -70, 0), (17, -36), (42, 6), (42, 48), (18, 76, 0), (26, 88, 0),
                      (-36, 88, 0), (-28, 76, 0), (-52, 48), (-52, 6), (-28, -36)]), "#3F86D6", 3, 10)
        p.solid(puff(-36, -72, 11, -20, -80, 14, 0, -79, 14, 16, -72, 11, -26, -62, 8, -2, -64, 7), "#E8F8FF", 2.2, 3,
                edge="#2F76AC")
        p.solid(box(-31, -41, 52, 10, 4), GOLD, 2, 2)
        p.solid(box(-38, 80, 66, 11, 4), GOLD, 2, 2)
        p.solid(star(-5, 26, 33, 12, 6, 2), "#E8F8FF", 2, 3, edge="#1F4F8F")
        p.solid(ellipse(-5, 26, 7), "#7FD8FA", 1.4, 0)
        gloss(p, -44, 22, -41, 4, -30, -14)


def bucket():
    with part("salt/bucket", TOOL) as p:
        cord(p, stroke(-54, -16, -44, -62, 0, -84, 44, -62, 54, -16), "#E2C48A", 6)
        p.solid(blob([(-56, -24, 0), (56, -24, 0), (42, 70, 0), (0, 80), (-42, 70, 0)]), TIMBER, 3, 9)
        for x in (-32, -11, 11, 32):
            p.line(zigzag(x, -10, x * 0.76, 75), darker(TIMBER, 0.45), 2)
        for y, half in ((8, 51), (50, 44)):
            p.solid(taper(pairs(-half + 2, y, 0, y + 11, half - 2, y), (10, 11, 10)), IRON, 2, 3)
            p.flat(puff(-24, y + 8, 2, 0, y + 11, 2, 24, y + 8, 2), "#414C5E")
        p.solid(ellipse(0, -24, 57, 19), lighter(TIMBER, 0.25), 2.6, 3)
        p.solid(ellipse(0, -24, 48, 13), STAMINA, 1.6, 3)
        p.line(ellipse(-6, -24, 22, 5), WHITE, 2, 0.8)
        p.solid(taper(pairs(26, -14, 28, -2, 27, 10), (16, 8, 10)), STAMINA, 1.6, 2)


def broom():
    with part("sand/broom", TOOL) as p, p.group(turn=14):
        p.solid(taper(pairs(0, 10, 2, -40, -1, -90), (13, 12, 14)), TIMBER, 2.6, 4)
        straw = [(-16, 2, 0), (16, 2, 0), (34, 44), (50, 80, 0), (33, 76, 0), (28, 90, 0), (14, 80, 0), (2, 94, 0),
                 (-9, 81, 0), (-22, 90, 0), (-28, 76, 0), (-43, 80, 0), (-32, 44)]
        p.solid(blob(straw), "#F2C44E", 2.8, 7)
        for x in (-20, -8, 5, 18, 30):
            p.line(stroke(x * 0.4, 22, x * 0.8, 48, x * 1.1, 73), "#B57A1E", 2)
        for y, half in ((4, 15), (24, 23)):
            p.solid(taper(pairs(-half, y, 0, y + 3, half, y), (10, 11, 10)), HEART, 2, 2.5)


def sword():
    with part("spines/sword", TOOL) as p:
        p.solid(polygon(pairs(0, -99, 19, -70, 14, 36, -14, 36, -19, -70), 2), STEEL, 2.8, 0)
        p.flat(polygon(pairs(0, -98, -18, -70, -13, 36, 0, 36)), WHITE, 0.75)
        p.flat(polygon(pairs(0, -98, 18, -70, 13, 36, 0, 36)), "#6F87AC", 0.4)
        p.line(zigzag(0, -58, 0, 28), "#6F87AC", 3.5)
        haft(p, 38, 92, "#2F6FB8", 15)
        p.solid(taper(pairs(-40, 28, -24, 38, 0, 38, 24, 38, 40, 28), (14, 11, 17, 11, 14)), GOLD, 2.6, 4)
        p.solid(star(0, 38, 12, 8.5, 4), HEART, 1.8, 2)
        glint(p, -14, -68, 14)


def ice_axe():
    with part("frozen/ice_axe", TOOL) as p, p.group(at=(2, 2), turn=6):
        haft(p, -84, 88, "#23A5A0")
        p.solid(blob([(-68, -26, 0), (-46, -64), (-6, -80), (26, -74, 0), (54, -86, 0), (59, -62), (54, -38, 0),
                      (26, -52, 0), (-6, -50, 0), (-24, -49, 0), (-28, -42, 0), (-36, -45, 0), (-41, -36, 0),
                      (-49, -39, 0)]),
                STEEL, 2.8, 6)
        p.solid(box(-13, -83, 26, 40, 6), "#2F6FB8", 2.2, 4)
        p.flat(puff(0, -72, 3, 0, -55, 3), GOLD)
        gloss(p, -56, -44, -42, -61, -22, -71, width=3)


def geyser_stone():
    with part("geyser/stone", (140, 130)) as p:
        boulder(p, 0, 0, 60, 53, "#C9834F", 4)
        p.line(spiral(-5, -8, 24, 2), "#6E3517", 7)
        p.line(spiral(-5, -8, 24, 2), "#7FF0E0", 3.5)


def berries():
    with part("newt/berries", (130, 150)) as p:
        for length, angle in ((56, -150), (58, -30), (44, -92)):
            leaf(p, 0, -26, length, angle, "#5FAE45")
        for x, y, size in ((-27, 2, 0.8), (28, 0, 0.8), (0, 24, 1.1)):
            with p.group(at=(x, y), turn=-x * 0.7, scale=size):
                p.solid(blob(pairs(0, -28, 26, -22, 28, 6, 0, 36, -28, 6, -26, -22)), "#EB3B4B", 2.6, 6)
                p.flat("".join(ellipse(a, b, 1.6, 2.5) for a, b in pairs(-15, -6, 0, -8, 15, -6, -8, 7, 8, 7, 0, 20)),
                       "#FFE9A0")
                with p.group(at=(0, -25), scale=(1, 0.55)):
                    p.solid(star(0, 0, 22, 9, 6), "#6FBF4A", 2, 0)


def draw():
    for tool in (hammer, scoop, lava_scoop, bucket, broom, sword, ice_axe, geyser_stone, berries):
        tool()
