"""What ice, water, fire and energy cards wear over their face. All of it is see-through or keeps to the edges."""
import math

from ink import WHITE, blob, polar, polygon

from .brushes import BOLT, CARD, ICE, OVER_CARD, bubble, gloss, neon, pairs, part, prism, speckle, zigzag

CAUSTIC_FRAMES = 24


def snowflake(p, x, y, radius):
    arms = ""
    for angle in range(30, 390, 60):
        fork = polar(x, y, radius * 0.55, angle)
        arms += zigzag(x, y, *polar(x, y, radius, angle))
        arms += zigzag(*polar(*fork, radius * 0.35, angle - 50), *fork, *polar(*fork, radius * 0.35, angle + 50))
    p.line(arms, "#24608F", radius * 0.14 + 4)
    p.line(arms, WHITE, radius * 0.14)


def rim(p, colour, edge, depth=0.7):
    """A tint that is faint over the rank and deepens away from it, and a coloured edge."""
    p.flat(CARD, p.radial([(0.2, colour, 0.08), (1, colour, depth)], (0.25, 0.2), 0.9))
    p.line(CARD, edge, 9)
    p.line(CARD, colour, 5)


def ice():
    with part("snow/card_frost", OVER_CARD) as p:
        rim(p, "#8FD8FA", "#2F76AC")
        with p.group(clip=CARD):
            p.flat(polygon(pairs(-70, 44, 70, -46, 70, -22, -70, 68))
                   + polygon(pairs(-70, 76, 70, -14, 70, -7, -70, 83)), WHITE, 0.4)
        for x, length in ((22, 16), (38, 26), (55, 34)):
            p.solid(polygon(pairs(x - 7, -100, x + 7, -100, x, -100 + length)), "#D5F3FF", 1.8, 0, edge="#2F76AC")
        for x, length, lean in ((-66, 54, -10), (-50, 38, 14), (-34, 24, 30), (66, 58, 10), (50, 40, -14),
                                (34, 24, -30)):
            prism(p, x, 103, length, 19, lean, ICE)
    with part("snow/flake", (64, 64)) as p:
        snowflake(p, 0, 0, 24)


def caustic(frame):
    """A net of light, every knot of which goes once round a small circle in the course of the frames."""
    def knot(column, row):
        phase = 2 * math.pi * frame / CAUSTIC_FRAMES + column * 2.1 + row * 1.3 + column * row * 0.7
        return column * 40 + row % 2 * 20 - 100 + 7 * math.cos(phase), row * 36 - 126 + 7 * math.sin(phase)

    with part(f"caustic/caustic_{frame:02}", (140, 200)) as p, p.group(clip=CARD):
        cells = "".join(
            polygon([knot(c, r), knot(c + 1, r), knot(c + 1, r + 1), knot(c, r + 1)], 16)
            for c in range(5) for r in range(7))
        p.flat(cells, p.linear([(0.3, "#3FB4F0", 0.08), (0.8, "#1F8FE0", 0.42)]))
        p.line(cells, p.linear([(0.38, WHITE, 0), (0.6, WHITE, 0.6)]), 2.4)


def water():
    for frame in range(CAUSTIC_FRAMES):
        caustic(frame)
    with part("waterfall/card_rim", OVER_CARD) as p:
        rim(p, "#4FBDF5", "#1B5C9E", 0.3)
        p.solid(blob([(-74, 76, 0), (-56, 84), (-38, 72, 0), (-18, 85), (2, 74, 0), (22, 85), (40, 72, 0), (58, 82),
                      (74, 70, 0), (72, 98), (56, 104, 0), (-56, 104, 0), (-72, 98)]), "#35A5EC", 2.4, 4)
        for x, y, radius in ((-44, 94, 4), (10, 94, 3), (50, 93, 4)):
            bubble(p, x, y, radius)
    with part("waterfall/drop", (48, 60)) as p:
        p.solid(blob([(0, -25, 0), (16, 4), (11, 20), (-11, 20), (-16, 4)]), "#4FC3F7", 2.6, 4)
        gloss(p, -8, 2, -9, 9, -5, 15, width=3)


def fire():
    with part("fire/card_embers", OVER_CARD) as p:
        p.flat(CARD, p.linear([(0.5, "#FF9F2F", 0), (1, "#C2410F", 0.5)]))
        neon(p, CARD, "#FF7A1F", 2.6)
        speckle(p, (-62, 76, 62, 96), 16, "#FFB43A", 1, 2, 0.9)


def energy():
    with part("energy/card_rim", OVER_CARD) as p:
        rim(p, "#A88BFF", "#3B2F8F")
        with p.group(at=(0, 88)):
            p.solid(polygon([polar(0, 0, 27, 30 + i * 60) for i in range(6)], 4), "#4A3AA8", 2.6, 4)
            with p.group(scale=0.7):
                p.solid(BOLT, "#FFE85A", 2.4, 0)
    with part("energy/card_arcs", OVER_CARD) as p:
        neon(p, zigzag(10, -102, 28, -95, 38, -108, 56, -96, 74, -100, 66, -76, 78, -60, 66, -40, 73, -22), "#46D9FF",
             2.6)
        neon(p, zigzag(-72, 8, -65, 28, -78, 44, -65, 62, -75, 84, -58, 104, -44, 95, -30, 103), "#46D9FF", 2.6)


def draw():
    for effect in (ice, water, fire, energy):
        effect()
