"""Morvane's own work: portals, bubbles, energy balls and runes."""
from ink import GOLD, WHITE, blob, box, curve, darker, ellipse, polar, polygon, star, taper

from .brushes import boulder, gloss, neon, pairs, part, zigzag


def portal():
    """The pool and the whirl are grey, because the table tints them in the colour of their pair."""
    with part("portal/pool", (170, 220)) as p:
        p.glow(0, 0, 85, WHITE, 1, 110)
        p.flat(ellipse(0, 0, 56, 82), p.radial(["#303030", "#8C8C8C", "#D8D8D8"]))
    with part("portal/whirl", (120, 120)) as p:
        for arm in range(0, 360, 90):
            p.flat(taper([polar(0, 0, 6 + i * 9, arm + i * 36) for i in range(6)], (2, 5, 8, 10, 8, 2)), WHITE)
    with part("portal/sheen", (120, 120)) as p:
        p.glow(0, 0, 26, WHITE, 0.9)
        for arm in range(20, 380, 90):
            p.flat(taper([polar(0, 0, 8 + i * 8.5, arm + i * 36) for i in range(6)], (1, 3, 4, 4, 3, 1)), WHITE, 0.6)
    with part("portal/arch", (170, 220)) as p:
        for i in range(12):
            x, y = polar(0, 0, 1, i * 30)
            boulder(p, x * 59, y * 85, 15 + abs(y) * 4, 16 + abs(x) * 8, ("#8F8AA8", "#A5A0BC")[i % 2], i)
        for y in (-85, 85):
            p.solid(star(0, y, 17, 11, 4, 2), GOLD, 2, 3)


def little_card(p, x, y, turn):
    with p.group(at=(x, y), turn=turn):
        p.solid(box(-25, -36, 50, 72, 7), "#F6EAD0", 2, 0)
        p.solid(box(-20, -31, 40, 62, 4), "#E02C44", 0, 0)
        p.solid(star(0, 0, 15, 7, 4), GOLD, 1.2, 0)


def bubbles():
    with part("bubble/cards", (140, 110)) as p:
        for x, y, turn in ((-28, 4, -22), (28, 4, 22), (0, -4, 0)):
            little_card(p, x, y, turn)
    with part("bubble/skin", (210, 210)) as p:
        ball = ellipse(0, 0, 96)
        p.flat(ball, p.radial([(0, "#9FE4FF", 0.4), (0.7, "#7FD0FF", 0.6), (0.9, "#C9A8FF", 0.85), (1, "#E8FBFF", 1)]))
        p.line(ellipse(0, 0, 98), "#2F6FB0", 3)
        p.line(ball, WHITE, 2.5, 0.9)
        p.flat(taper([polar(0, 0, 78, angle) for angle in (195, 215, 235, 252)], (6, 14, 14, 7)), WHITE, 0.9)
        p.flat(ellipse(*polar(0, 0, 79, 266), 5), WHITE)
        p.line(curve([polar(0, 0, 82, angle) for angle in (10, 35, 60, 85)]), "#FFC9F0", 6, 0.9)


def energy_ball():
    with part("energy/ball", (150, 150)) as p:
        p.glow(0, 0, 75, "#7F6BFF")
        p.line(ellipse(0, 0, 45), "#2A1F7A", 5)
        p.flat(ellipse(0, 0, 45), p.radial([WHITE, "#8FF0FF", "#4F8FFF", "#6A3FE0"], (0.45, 0.42), 0.6))
        gloss(p, -34, -10, -26, -26, -10, -35)
    with part("energy/ball_arcs", (160, 160)) as p:
        for angle in (0, 70, 150, 215, 290):
            with p.group(turn=angle):
                neon(p, zigzag(8, 0, 24, -8, 32, 7, 48, -7, 54, 6, 68, -2), "#6FE8FF", 2.2)
    with part("energy/ball_ring", (150, 70)) as p:
        arc = "M-40 -15C-96 6 -40 20 0 20C40 20 96 6 40 -15"
        p.line(arc, darker(GOLD, 0.55), 10)
        p.line(arc, GOLD, 6)
        p.solid(star(0, 20, 11, 7, 4), "#6FE8FF", 2, 0)


GLYPHS = {
    "yellow": ("#FFC92E", ellipse(0, 0, 17) + "".join(zigzag(*polar(0, 0, 27, a), *polar(0, 0, 38, a))
                                                    for a in range(0, 360, 45))),
    "blue": ("#3FB4FF", blob([(14, -36, 0), (-20, -26), (-30, 4), (-12, 32), (24, 28, 0), (-2, 14), (-6, -12)])
             + star(20, -4, 9, 3, 4)),
}


def runes():
    """The sun rune is yellow and the moon rune blue, so shape tells them apart as well as colour."""
    for name, (colour, glyph) in GLYPHS.items():
        tablet = (polygon(pairs(-36, -84, 36, -84, 60, -46, 60, 50, 38, 84, -38, 84, -60, 50, -60, -46), 12)
                  if name == "yellow" else blob([(0, -90, 0.3), (48, -56), (61, 10), (44, 82, 0.3), (-44, 82, 0.3),
                                                 (-61, 10), (-48, -56)]))
        with part(f"rune/stone_{name}", (140, 196)) as p:
            p.solid(tablet, "#9A8F80" if name == "yellow" else "#737FA8", 3, 10)
            p.line(zigzag(-44, 62, -32, 56, -28, 68) + zigzag(46, -48, 34, -50, 32, -60), "#45405A", 2, 0.7)
            p.solid(ellipse(0, 0, 48), "#37324F", 2.5, 0, edge=colour)
            p.line(glyph, darker(colour, 0.12), 5)
            for y in (-66, 66):
                p.solid(star(0, y, 11, 7, 4), colour, 1.8, 2)
        with part(f"rune/light_{name}", (170, 170)) as p:
            p.glow(0, 0, 85, colour, 0.75)
            neon(p, glyph, colour, 4.5)


def draw():
    for spell in (portal, bubbles, energy_ball, runes):
        spell()
