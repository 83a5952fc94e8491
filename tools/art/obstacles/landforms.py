"""Obstacles of rock, water and weather that stand on the table by themselves."""
from ink import MOSS, WHITE, blob, box, ellipse, lighter, polygon, taper

from .brushes import (BOLT, boulder, cheeks, cloud, eye, gloss, leaf, neon, pairs, part, prism, puff, shut_eye, spiral,
                      stroke, zigzag)

FALL_FRAMES = 6
FALL_PERIOD = 96  # the streaks repeat after this many units, so the frames loop


def falling_water(p, shape, frame, columns, top, bottom):
    """Fills `shape` with water whose streaks are `frame` steps along; a negative frame runs them upwards."""
    p.line(shape, "#1B5C9E", 5.5)
    p.flat(shape, p.linear(["#9BE2FF", "#4FBDF5", "#2F92DC"], end=(1, 0)))
    with p.group(clip=shape):
        for i, x in enumerate(columns):
            first = top - FALL_PERIOD + (frame * FALL_PERIOD // FALL_FRAMES + i * 37) % FALL_PERIOD
            streaks = "".join(zigzag(x, y, x, y + 30 + i % 3 * 12) for y in range(first, bottom, FALL_PERIOD))
            p.line(streaks, WHITE if i % 3 else "#1F7FD0", 4 + i % 2 * 2.5, 0.7)


def waterfall():
    with part("waterfall/cliff", (264, 330)) as p:
        for side in (-1, 1):
            for seed, (x, y, rx, ry) in enumerate(((78, -30, 34, 50), (80, 44, 36, 48), (72, -102, 42, 44),
                                                   (86, 112, 32, 34))):
                boulder(p, side * x, y, rx, ry, ("#7F8CA0", "#919CAE")[seed % 2], seed + side * 3 + 9)
        boulder(p, 0, -126, 56, 30, "#6F7C92", 2)
        p.solid(puff(-98, -126, 13, -80, -138, 15, -60, -138, 12, 66, -139, 12, 84, -135, 14, 100, -122, 11), MOSS, 2.4,
                4)
        for x, y, angle in ((-96, 4, -160), (-96, 4, -115), (98, 80, -25), (98, 80, -68)):
            leaf(p, x, y, 27, angle, "#6FBF4A")
    for frame in range(FALL_FRAMES):
        with part(f"waterfall/fall_{frame}", (150, 280)) as p:
            sheet = blob([(-50, -124, 0.5), (0, -132), (50, -124, 0.5), (60, -60), (66, 128, 0), (-66, 128, 0),
                          (-60, -60)])
            falling_water(p, sheet, frame, range(-52, 60, 15), -132, 130)
            gloss(p, -42, -114, 0, -121, 42, -114, width=7)
    with part("waterfall/foam", (220, 90)) as p:
        cloud(p, puff(-80, 12, 20, -52, -4, 25, -16, -8, 26, 20, -6, 27, 54, -2, 24, 82, 12, 19, 36, 18, 20, 0, 18, 21,
                      -38, 18, 20), "#EAF8FF", 7)


def geyser():
    for frame in range(FALL_FRAMES):
        with part(f"geyser/jet_{frame}", (110, 290)) as p:
            column = blob([(-46, -138, 0), (46, -138, 0), (32, -20), (24, 138, 0), (-24, 138, 0), (-32, -20)])
            falling_water(p, column, -frame, range(-36, 40, 12), -140, 140)
    with part("geyser/plume", (196, 124)) as p:
        for side in (-1, 1):
            with p.group(scale=(side, 1)):
                p.solid(blob([(10, 40, 0), (34, -14), (70, -20), (90, 12), (84, 42), (72, 34), (68, 12), (48, 14)]),
                        "#6FCBF7", 2.6, 4, edge="#1B5C9E")
                p.solid(ellipse(60, 46, 5, 7), "#9BE2FF", 1.8, 0, edge="#1B5C9E")
        cloud(p, puff(-42, -8, 22, -22, -26, 25, 12, -29, 26, 40, -9, 24, 20, 12, 22, -18, 12, 22, 0, -6, 20),
              "#EAF8FF", 7)
        p.line(stroke(-40, 2, -24, -8, -6, -2) + stroke(0, -8, 18, -16, 36, -4), "#9CCBF0", 2.6)
    with part("geyser/mound", (230, 130)) as p:
        for y, half, colour in ((30, 104, "#B9744A"), (8, 88, "#DB9F62"), (-14, 72, "#F0CB8F")):
            p.solid(blob(pairs(-half, y + 8, -half * 0.8, y - 16, 0, y - 24, half * 0.8, y - 16, half, y + 8,
                               half * 0.6, y + 22,
                               half * 0.3, y + 20, 0, y + 27, -half * 0.35, y + 20, -half * 0.65, y + 23)), colour, 2.6,
                    7)
        p.solid(ellipse(0, -20, 54, 14), "#35C4D0", 2.2, 3)
    with part("geyser/froth", (100, 44)) as p:
        cloud(p, puff(-32, 4, 10, -16, 0, 14, 4, 2, 14, 20, 0, 12, 34, 5, 9), "#EAF8FF", 3)
    with part("geyser/plug", (60, 54)) as p:
        boulder(p, 0, 0, 25, 22, "#C9834F", 4)
        p.line(spiral(-2, -3, 10, 1.5), "#7FF0E0", 2.4)


CRYSTALS = ((-34, 78, 118, 42, -24, "#8F6BF0"), (36, 78, 128, 44, 21, "#B45FE8"), (0, 80, 186, 60, -2, "#A47BFF"),
            (-24, 88, 66, 32, -34, "#5FD0F5"), (26, 90, 74, 34, 24, "#E88BF0"))


def crystal():
    with part("crystal/cluster", (210, 240)) as p:
        for shard in CRYSTALS:
            prism(p, *shard)
        for seed, (x, rx) in enumerate(((-48, 26), (48, 27), (0, 32))):
            boulder(p, x, 92, rx, 17, "#5F5A85", seed)
    with part("crystal/cracks", (210, 240)) as p:
        neon(p, zigzag(-6, -100, 8, -62, -14, -34, 10, -2, -6, 30, 4, 66) + zigzag(-14, -34, -30, -44)
             + zigzag(10, -2, 26, -18) + zigzag(72, -22, 54, 2, 62, 18, 44, 34) + zigzag(-72, -12, -56, 10, -62, 24),
             "#FFE97A", 4)
    with part("crystal/lightning", (60, 520)) as p:
        neon(p, zigzag(0, 0, -14, -44, 12, -76, -12, -128, 14, -160, -8, -210, 0, -250), "#C9A0FF", 4)


def flying_rocks():
    with part("rocks/island", (190, 210)) as p:
        body = polygon(pairs(-76, -40, 76, -42, 68, 6, 44, 30, 34, 62, 14, 56, -2, 94, -24, 50, -42, 52, -52, 18, -70,
                             2), 6)
        p.solid(body, "#A07F68", 3, 11)
        with p.group(clip=body):
            p.line(stroke(-74, -4, -20, 6, 30, -2, 74, 2) + stroke(-50, 32, -6, 38, 46, 26), "#6E4F45", 3, 0.7)
        boulder(p, 22, -62, 28, 26, "#A9AEB8", 1)
        boulder(p, -18, -54, 18, 15, "#9AA0A8", 3)
        p.solid(blob(pairs(-80, -40, -50, -52, 0, -50, 54, -53, 80, -40, 68, -22, 52, -28, 34, -16, 14, -27, -10, -18,
                           -30, -27, -52, -15, -66, -26)), "#74BE48", 2.6, 5)
        neon(p, zigzag(-16, 4, -2, 18, 12, 4) + zigzag(-14, 26, -2, 38, 10, 26), "#5FE8FF", 3)
    with part("rocks/pebble", (48, 48)) as p:
        boulder(p, 0, 0, 17, 16, "#A07F68", 6)


def storm_cloud():
    colour = "#8088BE"
    with part("clouds/storm", (270, 180)) as p:
        p.solid(puff(-90, 14, 36, -54, -22, 42, 4, -36, 48, 58, -16, 42, 92, 16, 34, 50, 36, 36, 0, 38, 38, -50, 36,
                     36),
                colour, 3, 12)
        p.line(spiral(-70, -14, 18, 1.1, 130) + spiral(74, -6, 16, 1.1, 160), lighter(colour, 0.5), 3, 0.8)
    ink = "#2A2A5A"
    with part("clouds/face_dozing", (130, 70)) as p:
        for x in (-25, 25):
            shut_eye(p, x, -8, 13, ink)
        p.solid(ellipse(0, 14, 6, 7), ink, 0, 0)
        cheeks(p, 0, 8, 44, 9)
    with part("clouds/face_angry", (130, 80)) as p:
        for side in (-1, 1):
            eye(p, side * 25, -8, 13, (-side * 0.15, 0.2), ink)
            p.line(zigzag(side * 42, -29, side * 11, -18), ink, 7)
        p.solid(box(-20, 13, 40, 15, 7), WHITE, 2.4, 0, edge=ink)
        p.line(zigzag(-7, 13, -7, 28) + zigzag(7, 13, 7, 28), ink, 2)
    with part("clouds/wish", (70, 56)) as p:
        cloud(p, puff(-17, 5, 12, -5, -6, 14, 10, -5, 13, 19, 6, 11, 1, 9, 12), WHITE, 4)
    with part("clouds/bolt", (80, 110)) as p:
        p.glow(0, 0, 40, "#FFE85A", 0.7, 54)
        with p.group(scale=1.4):
            p.solid(BOLT, "#FFDD3A", 1.8, 2)


def wind():
    """A whirlwind in four coils that sway apart."""
    for i, (half, height) in enumerate(((62, 27), (50, 23), (35, 19), (20, 15))):
        with part(f"wind/coil_{i + 1}", (half * 2 + 20, height * 2 + 20)) as p:
            top, foot = -height * 0.6, (half * 0.74 if i < 3 else 3)
            funnel = blob([(-half, top, 0.5), (0, -height - 4), (half, top, 0.5), (foot, height * 0.75, 0.5),
                           (0, height + 5), (-foot, height * 0.75, 0.5)])
            p.solid(funnel, "#A8E8F4", 2.6, 8, edge="#1F6088")
            with p.group(clip=funnel):
                for row, (colour, width) in enumerate(((WHITE, 6), ("#58B4DC", 4), (WHITE, 4))):
                    y = top + 6 + row * height * 0.45
                    p.flat(taper(pairs(-half, y, -half * 0.2, y + 12, half * 0.5, y + 8, half, y - 4),
                                 (1, width, width, 1)), colour, 0.9)
            for side, y in ((-1, 2), (1, -8)):
                flick = pairs(side * half * 0.5, y + 12, side * (half + 1), y + 4, side * (half + 5), y - 7)
                p.solid(taper(flick, (1, 6, 1)), WHITE, 1.2, 0, edge="#3C8CB4")
            if i == 0:
                p.solid(ellipse(0, -17, 52, 11), "#3C94C4", 1.4, 0, edge=WHITE)
                p.line(spiral(0, -17, 44, 1.8, squash=0.2), WHITE, 2.6)
    with part("wind/face", (80, 60)) as p:
        for x in (-15, 15):
            eye(p, x, -8, 9.5, (0.2, 0), "#2A7590")
        p.solid(ellipse(2, 13, 5.5, 6.5), "#1F4F6B", 0, 0)
        cheeks(p, 0, 7, 28, 5)
    with part("wind/gust", (320, 110)) as p:
        for path in (stroke(-150, 10, -60, -4, 40, 6, 104, -6, 112, -34, 84, -38, 82, -20),
                     stroke(-110, 34, -20, 24, 80, 34, 146, 26)):
            p.line(path, "#BFEFF0", 10, 0.4)
            p.line(path, WHITE, 4.5)


def draw():
    for landform in (waterfall, geyser, crystal, flying_rocks, storm_cloud, wind):
        landform()
