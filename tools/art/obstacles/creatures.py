"""The animals among the obstacles and tools, each in the parts that its template moves."""
from ink import GOLD, INK, WHITE, blob, darker, ellipse, lighter, polygon, star, taper

from .brushes import cheeks, cord, eye, eyelid, pairs, part, puff, shut_eye, spiral, stroke, zigzag


def bee():
    """Seen from above, head up, because a bee turns to face where it flies."""
    with part("bee/wing", (124, 84), (10, 0)) as p, p.group(opacity=0.9):
        p.solid(blob([(10, 4, 0), (42, 6), (54, 24), (34, 30)]), "#CFEBFF", 2, 3, edge="#4C7FB0")
        p.solid(blob([(10, 0, 0), (36, -26), (64, -24), (60, 0)]), "#E8F6FF", 2, 3, edge="#4C7FB0")
        p.line(stroke(14, -2, 34, -10, 54, -14), "#8FBCE0", 1.8)
    with part("bee/body", (96, 170)) as p:
        dark = "#4A2C18"
        for side in (-1, 1):
            p.line(stroke(side * 9, -48, side * 13, -66, side * 25, -72), dark, 3.5)
            p.solid(ellipse(side * 26, -72, 5), GOLD, 2, 0)
        p.solid(polygon(pairs(-7, 58, 7, 58, 0, 78)), dark, 1.5, 0)
        body = ellipse(0, 24, 32, 40)
        p.solid(body, "#FFC52E", 2.8, 7)
        with p.group(clip=body):
            for y in (14, 38):
                p.line(stroke(-36, y, 0, y + 9, 36, y), dark, 11)
        p.solid(puff(-18, -2, 9, -6, 3, 9, 7, 3, 9, 18, -2, 9), "#FFF6DC", 2, 2)
        p.solid(ellipse(0, -28, 31, 27), "#FFD24A", 2.8, 5)
        for x in (-12, 12):
            eye(p, x, -32, 8.5, (0, -0.05))
        p.line(stroke(-8, -15, 0, -10, 8, -15), dark, 2.6)
        cheeks(p, 0, -18, 21, 4.5)


def foot(p, x, y, colour):
    """A splayed foot with round toes."""
    p.solid("".join(taper(pairs(x, y, x + dx / 2, y + 6, x + dx, y + 11), (9, 7, 9)) for dx in (-13, 0, 12)), colour,
            2.2, 0)


def lizard():
    """A frilled lizard, facing left. It keeps its frill while it wants two snails."""
    green = "#4FC05A"
    with part("lizard/tail", (170, 230), (50, 34)) as p:
        p.solid(taper(pairs(40, 34, 84, 34, 112, 4, 112, -36, 88, -56, 68, -42, 76, -24), (44, 34, 26, 20, 15, 11, 8)),
                green, 2.8, 6)
        p.flat(puff(88, 26, 5, 108, 0, 4.5, 110, -30, 3.6, 90, -54, 3), "#FFE04A")
    with part("lizard/body", (190, 130), (0, 36)) as p:
        for x in (-48, 34):
            p.solid(taper(pairs(x + 8, 44, x, 58, x - 2, 68), (20, 15, 13)), darker(green, 0.25), 2.4, 0)
            foot(p, x - 2, 68, darker(green, 0.25))
        for x, y in pairs(-8, -4, 14, -4, 35, 1, 54, 12):
            p.solid(polygon(pairs(x - 11, y + 10, x + 4, y - 16, x + 11, y + 12), 3), "#FF8A2B", 2, 0)
        body = blob(pairs(-58, 0, 0, -2, 50, 10, 68, 38, 40, 60, -20, 62, -56, 40))
        p.solid(body, green, 2.8, 8)
        with p.group(clip=body):
            p.flat(ellipse(-10, 68, 66, 24), "#E6F29A")
        p.flat(puff(2, 14, 6, 22, 20, 4.5, 40, 20, 5.5), "#FFE04A")
        for x in (-20, 56):
            p.solid(taper(pairs(x - 6, 40, x + 5, 56, x, 74), (24, 18, 14)), green, 2.4, 4)
            foot(p, x, 74, green)
    with part("lizard/frill", (170, 170), (-52, -16)) as p:
        p.solid(star(-52, -16, 78, 60, 11, 4), "#F0503C", 2.8, 6)
        p.solid(star(-52, -16, 60, 46, 11, 4), "#FFB92E", 0, 0)
    with part("lizard/head", (170, 130), (-44, -4)) as p:
        p.solid(ellipse(-80, -44, 17) + blob(pairs(-116, -8, -96, -34, -56, -46, -22, -28, -20, 4, -56, 20, -100, 12)),
                green, 2.8, 7)
        p.flat(blob([(-110, 4, 0), (-74, 5), (-42, -4, 0), (-58, 17), (-92, 14)]), "#E6F29A")
        p.line(stroke(-112, 2, -76, 5, -44, -5), darker(green, 0.62), 3)
        p.flat(puff(-106, -13, 2.2, -97, -15, 2.2), darker(green, 0.62))
        eye(p, -83, -45, 10, (-0.3, 0.1))
        p.solid(ellipse(-52, -38, 21), green, 2.4, 4)
        eye(p, -54, -38, 14, (-0.3, 0.1))
        p.glow(-38, -8, 10, "#FF6F8B")
    with part("lizard/lids", (84, 50), (-66, -40)) as p:
        eyelid(p, -83, -45, 10, green)
        eyelid(p, -54, -38, 14, green)
    with part("lizard/tongue", (130, 30), (-100, 4)) as p:
        p.solid(taper(pairs(-100, 4, -126, 6, -150, 2), (8, 7, 15)), "#FF6F8B", 2, 2)


def snail():
    skin = "#F5D58F"
    with part("lizard/snail_body", (150, 140)) as p:
        for x, y in ((-52, -46), (-26, -50)):
            cord(p, stroke(-40, -6, (x - 40) / 2, -26, x, y), skin, 6)
        p.solid(blob([(-58, -4), (-40, -20), (-22, -6), (-14, 28), (30, 34), (68, 52, 0), (20, 56), (-36, 55),
                      (-56, 34)]),
                skin, 2.8, 6)
        for x, y in ((-52, -48), (-26, -52)):
            eye(p, x, y, 10.5, (-0.2, 0.1))
        p.line(stroke(-52, 6, -43, 13, -32, 7), INK, 2.6)
        p.glow(-28, 14, 8, "#FF6F8B")
    with part("lizard/snail_shell", (100, 100), (18, 4)) as p:
        p.solid(ellipse(18, 4, 43, 41), "#E8683C", 2.8, 8)
        p.line(spiral(18, 5, 38, 2.2, 110), "#7A2A16", 4)
        p.line(spiral(18, 5, 28, 1.6, 140), "#FFC98A", 3.5, 0.8)


def newt():
    """The wandering lizard: an orange newt, seen from above, that runs to its berries."""
    skin = "#FF8A2B"
    with part("newt/tail", (110, 150), (0, 36)) as p:
        p.solid(taper(pairs(0, 28, 2, 66, 20, 92, 42, 84, 40, 64), (34, 24, 16, 11, 7)), skin, 2.6, 5)
        p.flat(puff(1, 58, 5, 11, 82, 3.8, 30, 91, 2.8), "#3A4FA8")
    with part("newt/leg", (110, 80), (16, 0)) as p:
        toes = "".join(taper(pairs(44, -8, (44 + x) / 2, (y - 8) / 2, x, y), (9, 7, 10))
                       for x, y in ((42, -28), (58, -21), (62, -4)))
        p.solid(taper(pairs(14, 0, 34, 6, 44, -8), (19, 14, 11)) + toes, skin, 2.4, 3)
    with part("newt/body", (80, 110), (0, 4)) as p:
        p.solid(ellipse(0, 4, 27, 46), skin, 2.8, 7)
        p.flat(puff(-8, -8, 6, 9, 4, 7, -7, 20, 6, 5, 34, 4.5), "#3A4FA8")
    with part("newt/head", (110, 130), (0, -36)) as p:
        p.solid(ellipse(0, -54, 39, 28) + puff(-21, -76, 16, 21, -76, 16), skin, 2.8, 6)
        for x in (-21, 21):
            eye(p, x, -76, 11, (-x / 140, 0.1))
        p.solid(blob([(-18, -50, 0), (0, -47), (18, -50, 0), (0, -34)]), "#8A1F2F", 1.4, 0)
        p.flat(ellipse(0, -38, 7, 3.5), "#FF8FA0")
        cheeks(p, 0, -52, 28, 5)
    with part("newt/lids", (76, 34), (0, -76)) as p:
        for x in (-21, 21):
            eyelid(p, x, -76, 11, skin)


def appetite():
    """Thought bubbles that count what a lizard still wants to eat."""
    for name in ("lizard", "newt"):
        with part(f"{name}/wish", (60, 60)) as p:
            p.solid(ellipse(0, 0, 25), "#FFFBF0", 2.4, 3, edge="#7A4A28")
            if name == "lizard":
                p.solid(taper(pairs(-14, -6, -10, 11, 15, 12), (9, 9, 5)), "#F5D58F", 1.6, 0)
                p.solid(ellipse(4, -2, 13), "#E8683C", 1.8, 2)
                p.line(spiral(4, -2, 10, 1.5, 110), "#7A2A16", 2)
            else:
                p.solid(blob(pairs(0, -12, 13, -9, 13, 4, 0, 18, -13, 4, -13, -9)), "#EB3B4B", 1.8, 3)
                p.solid(polygon(pairs(-11, -12, -3, -13, 0, -19, 3, -13, 11, -12, 0, -6)), "#6FBF4A", 1.4, 0)
                p.flat(puff(-6, 0, 1.3, 6, 0, 1.3, 0, 7, 1.3), "#FFE9A0")


def flamingo():
    pink = "#FFB4CC"
    with part("flamingo/legs", (90, 110), (6, 72)) as p:
        cord(p, zigzag(20, 40, 36, 68, 6, 76, 0, 88), "#FFA870", 4)
        cord(p, zigzag(6, 40, 9, 78, 6, 110), "#FFC080", 4.5)
        p.solid(polygon(pairs(8, 106, 13, 115, -14, 115), 2) + ellipse(9, 78, 4.5), "#FFC080", 2, 0)
    with part("flamingo/body", (140, 90), (14, 18)) as p:
        p.solid(blob([(-36, 16), (-16, -10), (26, -12), (56, 0), (78, -6, 0), (68, 10, 0), (76, 14, 0), (52, 34),
                      (14, 48), (-22, 40)]), pink, 2.8, 8)
    with part("flamingo/wing", (150, 70), (-4, 10)) as p:
        p.solid(blob([(-10, 10), (10, -4), (40, 0), (66, 8, 0), (52, 15, 0), (60, 23, 0), (43, 25, 0), (46, 34, 0),
                      (12, 31)]),
                "#FF84AC", 2.4, 5)
        p.line(stroke(18, 10, 34, 12, 50, 15) + stroke(14, 20, 28, 23, 41, 25), "#B8346A", 2)
    with part("flamingo/neck", (90, 200), (-22, 12)) as p:
        p.solid(taper(pairs(-20, 16, -36, -8, -24, -36, -10, -58, -16, -76), (28, 20, 17, 16, 17)), pink, 2.6, 4)
        p.flat(ellipse(-14, 18, 17, 15), lighter(pink, 0.08))
    for mood in ("awake", "asleep"):
        with part(f"flamingo/head_{mood}", (124, 84), (-18, -76)) as p:
            p.solid(taper(pairs(-18, -96, -10, -106, 0, -108), (8, 6, 3))
                    + taper(pairs(-14, -92, -4, -98, 5, -96), (8, 6, 3)), "#F5608F", 2, 0)
            beak = blob([(-40, -92, 0), (-62, -84), (-70, -66), (-64, -52, 0), (-55, -68), (-38, -72, 0)])
            p.solid(beak, "#FFF0DC", 2.4, 3, edge="#6E2442")
            with p.group(clip=beak):
                p.flat(ellipse(-68, -58, 17), "#3A2440")
            p.solid(ellipse(-26, -82, 21, 19), pink, 2.6, 4)
            p.glow(-20, -72, 9, "#F0306F")
            if mood == "awake":
                eye(p, -30, -85, 8.5, (-0.2, 0))
            else:
                shut_eye(p, -30, -85, 8, "#6E2442")
    with part("flamingo/snore", (36, 36)) as p:
        cord(p, zigzag(-9, -9, 9, -9, -9, 9, 9, 9), "#E8F6FF", 4.5, "#3F5FA8")


def fish():
    """Facing right."""
    for name, colour, stripe in (("orange", "#FF8A2B", WHITE), ("blue", "#3F8FF0", "#FFE04A"),
                                 ("yellow", "#FFD23F", "#23B5AE")):
        with part(f"coral/fish_{name}_tail", (64, 52), (-22, 0)) as p:
            p.solid(blob([(-18, 0, 0), (-46, -19, 0.4), (-42, 0), (-46, 19, 0.4)]), darker(colour, 0.1), 2.2, 3)
        with part(f"coral/fish_{name}", (80, 72)) as p:
            p.solid(blob([(-16, -12, 0), (-10, -31), (14, -19, 0)]), darker(colour, 0.1), 2.2, 0)
            body = blob(pairs(-27, 0, -8, -20, 18, -19, 33, 2, 18, 20, -8, 19))
            p.solid(body, colour, 2.6, 5)
            with p.group(clip=body):
                p.line(stroke(-13, -22, -17, 0, -13, 22) + stroke(4, -22, -1, 0, 4, 22), stripe, 6)
            eye(p, 17, -5, 7.5, (0.25, 0))
            p.line(stroke(21, 9, 26, 10, 31, 7), INK, 2)


def sea_horse():
    gold = "#FFB92E"
    with part("honey/sea_horse_fin", (84, 70), (22, 6)) as p:
        p.solid(blob([(18, -4, 0), (48, -22), (52, -6, 0.3), (57, 6), (50, 14, 0.3), (46, 30), (18, 16, 0)]), "#4FD6C9",
                2.2, 3)
        p.line(zigzag(44, -12, 24, 6, 50, 5) + zigzag(24, 6, 42, 22), "#1F8F8A", 1.8)
    with part("honey/sea_horse", (140, 204)) as p:
        for x, y, turn in ((-6, -80, -16), (11, -76, 24), (23, -62, 60), (26, -42, 84)):
            with p.group(at=(x, y), turn=turn):
                p.solid(polygon(pairs(-9, 6, 0, -17, 9, 6), 3), "#F0603C", 2.2, 0)
        trunk = taper(pairs(6, -48, 6, -22, -2, 10, 8, 44, 14, 70, 0, 88, -20, 80, -16, 64),
                      (36, 34, 58, 34, 20, 15, 11, 8))
        p.solid(trunk + ellipse(-2, -56, 28, 25) + taper(pairs(-18, -50, -38, -45, -52, -43), (22, 14, 19)), gold, 2.8,
                6)
        p.flat(blob([(-10, -22, 0), (-28, 4), (-20, 30), (-2, 46, 0), (-6, 12)]), "#FFF0B8")
        for y in (-6, 6, 18, 30):
            p.line(stroke(-26 + abs(y - 6) * 0.4, y, -15, y + 3, -6, y + 1), "#D98A1E", 2)
        p.flat(ellipse(-56, -43, 2.6, 5), "#8A4510")
        eye(p, -8, -60, 11, (-0.25, 0.05))
        p.glow(4, -43, 10, "#FF5F6B")
        p.flat(puff(12, -8, 3, 14, 22, 3, 12, 44, 2.4), "#F0603C")


def urchin():
    """The bubble maker: the one thing that bubbles fear."""
    with part("bubble/urchin_spines", (150, 150)) as p:
        p.solid(star(0, 0, 70, 32, 13), "#5B3AA0", 2.2, 0)
        p.solid(star(0, 0, 62, 34, 13, turn=-76), "#E08BEA", 2.2, 0)
    with part("bubble/urchin", (96, 96)) as p:
        p.solid(ellipse(0, 0, 39, 37), "#9A55D8", 2.6, 7)
        for x in (-14, 14):
            eye(p, x, -6, 10.5, (-x / 90, 0.05))
        p.solid(blob([(-11, 13, 0), (0, 15), (11, 13, 0), (0, 25)]), "#4A1545", 1.2, 0)
        cheeks(p, 0, 11, 25, 5)


def draw():
    for creature in (bee, lizard, snail, newt, appetite, flamingo, fish, sea_horse, urchin):
        creature()
