"""Icons. The coloured ones are drawn about the origin, about 100 across, so that larger pictures can reuse them."""
from ink import GOLD, INK, STAMINA, WHITE, box, darker, ellipse, lighter, polar, polygon, star

from .ornament import (AMETHYST, CREAM, GOLD_DEEP, GOLD_EDGE, GOLD_LIGHT, STEEL, WOOD_EDGE, gilt, hollow,
                       rounded, sprite, stud, twinkle, wire)

HEART_SHAPE = "M0 44C-18 30 -47 12 -47 -15C-47 -44 -12 -50 0 -24C12 -50 47 -44 47 -15C47 12 18 30 0 44Z"
FLASK = "M-11 -34H11V-19C28 -14 36 -1 36 14C36 36 20 48 0 48C-20 48 -36 36 -36 14C-36 -1 -28 -14 -11 -19Z"
BOLT = polygon([(7, -22), (-15, 4), (-2, 4), (-7, 22), (15, -5), (2, -5)], 1.5)
SPEAKER = polygon([(-28, -10), (-15, -10), (2, -25), (2, 25), (-15, 10), (-28, 10)], 3)

# Cream signs for buttons: (filled path, stroked path, stroke width).
SIGNS = {
    "cross": ("", "M-17 -17L17 17M17 -17L-17 17", 13),
    "plus": ("", "M-21 0H21M0 -21V21", 15),
    "gear": ("", ellipse(0, 0, 15.5) + "".join("M%.1f %.1fL%.1f %.1f" % (*polar(0, 0, 18, a), *polar(0, 0, 24, a))
                                               for a in range(0, 360, 45)), 11.5),
    "music": (ellipse(-17, 18, 11, 9) + ellipse(14, 13, 11, 9) + "M-10 -22L22 -28V-16L-10 -10Z",
              "M-9 17V-21L22 -27V12", 6),
    "sound": (SPEAKER, "M11 -10Q18 0 11 10M20 -20Q34 0 20 20", 6),
    "restart": (polygon([(29, -28), (29, -1), (3, -7)], 2), "M21 11A23 23 0 1 1 15 -17", 10),
    "map": (polygon([(-29, -19), (-13, -25), (-13, 19), (-29, 25)]) + polygon([(-8, -25), (8, -19), (8, 25), (-8, 19)])
            + polygon([(13, -19), (29, -25), (29, 19), (13, 25)]), "", 0),
    "play": (polygon([(-18, -28), (30, 0), (-18, 28)], 7), "", 0),
    "arrow": (polygon([(-28, -11), (0, -11), (0, -28), (31, 0), (0, 28), (0, 11), (-28, 11)], 4), "", 0),
    "check": ("", "M-22 2L-7 18L23 -17", 13),
    "info": (ellipse(0, -21, 7.5), "M-6 -4H1V22M-8 23H10", 10),
}


def sign(p, filled, stroked, width, edge=INK, colour=CREAM):
    for paint, grow, down in ((edge, 7, 2), (edge, 7, 0), (colour, 0, 0)):
        with p.group(at=(0, down)):
            if stroked:
                p.line(stroked, paint, width + grow)
            if filled:
                p.line(filled, paint, grow)
                p.flat(filled, paint)


def heart(p, colour="#E5303C"):
    p.solid(HEART_SHAPE, colour, 3.5, 8, 0.4)
    p.glow(8, 10, 24, lighter(colour, 0.4), 0.45)
    p.flat("M-38 -14C-39 -32 -20 -38 -11 -25C-22 -27 -31 -22 -38 -14Z", WHITE, 0.85)
    p.flat(ellipse(24, -27, 7, 4), WHITE, 0.5)


def coin(p):
    p.solid(ellipse(2, 3, 44), GOLD_DEEP, 3, 0, edge=GOLD_EDGE)
    gilt(p, ellipse(-1, -1, 43), 2, 4)
    hollow(p, ellipse(-1, -1, 32), p.linear(["#EFA21E", "#FFD95E"]), "#9A5608", 6, 0.7)
    p.solid("M-1 -25C6 -14 21 -8 20 5C19 15 8 17 2 12L5 22H-7L-4 12C-10 17 -21 15 -22 5C-23 -8 -8 -14 -1 -25Z",
            "#FFDB5C", 1.6, 3, 0.85, "#A8600C")
    twinkle(p, -25, -27, 11)


def gold_star(p):
    shape = star(0, 3, 54, 28, 5, 7)
    p.line(shape, GOLD_EDGE, 7)
    p.flat(shape, "#FFC629")
    facets = ("#FFD84A", "#FFE680", "#EE9A14", "#FBB620", "#DE820E", "#F5A81B", "#EE9A14", "#FFD040", "#FFEE9A",
              "#FFF3B0")
    with p.group(clip=shape):
        for i, colour in enumerate(facets):
            p.flat(polygon([(0, 3), polar(0, 3, 70, -90 + i * 36), polar(0, 3, 70, -54 + i * 36)]), colour)
        p.line(shape, GOLD_LIGHT, 4, 0.6)
    p.glow(-4, -4, 24, GOLD_LIGHT, 0.6)
    twinkle(p, -13, -14, 9)


def empty_star(p):
    shape = star(0, 3, 54, 28, 5, 7)
    p.line(shape, WOOD_EDGE, 7)
    hollow(p, shape, "#6A4A34", "#1C0E06", 13, 0.7)
    p.line(shape, "#B08654", 2.5)


def bottle(p, colour=STAMINA):
    p.solid(box(-9, -50, 18, 18, 4), "#B57A42", 2.5, 3)
    p.solid(FLASK, "#CFEFFA", 3, 0, edge=darker(colour, 0.62))
    with p.group(clip=ellipse(0, 14, 32, 30.5)):
        p.flat("M-36 -3Q-18 -11 0 -4T36 -5V50H-36Z", p.radial([lighter(colour, 0.6), colour, darker(colour, 0.4)],
                                                              (0.5, 0.5), 0.62))
    with p.group(at=(1, 19), scale=0.85):
        p.solid(BOLT, "#FFF2A0", 1.8, 0, edge=darker(colour, 0.45))
    for x, y, radius in ((20, 10, 3), (23, 22, 2), (-19, 28, 2.4)):
        p.flat(ellipse(x, y, radius), WHITE, 0.7)
    p.line("M-28 12Q-28 -4 -15 -11", WHITE, 4.5, 0.9)
    gilt(p, box(-16, -37, 32, 11, 5), 2.2, 2)


def wild_card(p):
    gilt(p, rounded(-32, -45, 64, 90, 9), 3, 3)
    hollow(p, rounded(-25, -38, 50, 76, 5), p.radial([lighter(AMETHYST, 0.3), darker(AMETHYST, 0.45)], radius=0.7),
           reach=5)
    with p.group(scale=0.43):
        gold_star(p)
    twinkle(p, 14, -27, 7)
    twinkle(p, -14, 28, 6)


def tilted_wild_card(p):
    with p.group(turn=10):
        wild_card(p)


def deck_card(p):
    p.solid(rounded(-32, -45, 64, 90, 8), CREAM, 2.5, 0, edge=GOLD_EDGE)
    hollow(p, rounded(-27, -40, 54, 80, 5), "#E02C44", reach=8)
    p.line(rounded(-22, -35, 44, 70, 4), GOLD, 1.6)
    gilt(p, star(0, 0, 22, 9, 4, 2), 1.5, 2)


def deck_cards(p):
    for x, turn in ((-14, -16), (0, 0), (14, 16)):
        with p.group(at=(x, 0), turn=turn, scale=0.85):
            deck_card(p)


def padlock(p):
    wire(p, "M-21 0V-20A21 23 0 0 1 21 -20V0", 11, STEEL, "#2F3A4A")
    gilt(p, "M-30 -10H30Q37 -10 37 -2V20Q36 44 0 48Q-36 44 -37 20V-2Q-37 -10 -30 -10Z", 3, 6)
    p.flat(ellipse(0, 12, 8.5) + "M-3 14H3L6 33H-6Z", "#4A2508")
    for x in (-26, 26):
        stud(p, x, 1, 2.6)


def clock(p):
    gilt(p, box(-10, -50, 20, 14, 4), 2.5, 2)
    gilt(p, ellipse(0, 5, 42))
    hollow(p, ellipse(0, 5, 32), CREAM, GOLD_EDGE, 7, 0.6)
    for angle in range(0, 360, 30):
        p.flat(ellipse(*polar(0, 5, 25, angle), 1.4 if angle % 90 else 2.6), INK)
    p.line("M0 -14V5L13 13", INK, 5)
    stud(p, 0, 5, 3)


def advert(p):
    p.solid(box(-46, -36, 92, 72, 14), "#7A48C0", 3, 5)
    hollow(p, box(-29, -28, 58, 56, 7), p.linear(["#8FE0FF", "#2E86D8"]), reach=6)
    for x in (-42, 33):
        for y in range(-26, 26, 15):
            p.flat(box(x, y, 9, 8, 2), CREAM)
    with p.group(scale=0.6):
        sign(p, *SIGNS["play"], edge="#1B4478")


def shield(p):
    gilt(p, "M0 -49Q18 -38 43 -40Q50 26 0 50Q-50 26 -43 -40Q-18 -38 0 -49Z")
    field = "M0 -40Q16 -31 35 -32Q39 21 0 41Q-39 21 -35 -32Q-16 -31 0 -40Z"
    hollow(p, field, p.linear(["#4A9BE8", "#1F4A9C"]), "#10204A", 8, 0.6)
    p.flat("M0 -40V41Q-39 21 -35 -32Q-16 -31 0 -40Z", WHITE, 0.13)


def tick(p):
    p.solid(polygon([(-44, 2), (-28, -14), (-12, 5), (30, -42), (46, -27), (-11, 40)], 6), "#62C22E", 3.5, 6)


def gift(p):
    p.solid(box(-36, -8, 72, 54, 6), "#D8393F", 3, 6)
    p.solid(box(-42, -22, 84, 22, 5), "#E8504C", 3, 4)
    gilt(p, box(-8, -22, 16, 68), 2, 2)
    wire(p, "M0 -24C-14 -54 -42 -38 -22 -26ZM0 -24C14 -54 42 -38 22 -26Z", 7)


ICONS = {"heart": heart, "heart_empty": lambda p: heart(p, "#7A6860"), "coin": coin, "star": gold_star,
         "star_empty": empty_star, "stamina": bottle, "wild": tilted_wild_card, "cards": deck_cards, "clock": clock,
         "advert": advert, "shield": shield, "tick": tick, "gift": gift}


def place(p, icon, x, y, scale=1, turn=0):
    """Puts an icon into a larger picture."""
    p.stamp(p.symbol(icon), at=(x, y), scale=scale, turn=turn)


def hand(p):
    """A gloved hand whose fingertip is in the upper left corner of a 48 x 48 square."""
    with p.group(at=(5.5, 2), turn=-28):
        p.solid("M-4 5Q-4 0 0 0Q4 0 4 5V15Q9 12 11 17Q16 15 17 20Q22 19 22 25Q22 34 17 39H0Q-6 34 -12 25"
                "Q-13 19 -8 21L-4 25Z", "#FFF3DC", 1.4, 2.4, 0.9, "#5A3418")
        p.line("M4 15V21M11 17V22M17 20V24", "#B08A5C", 1.1)
        p.solid(box(-2, 37, 21, 6, 2), GOLD, 1.2, 1.2, edge=GOLD_EDGE)


def draw():
    for name, icon in ICONS.items():
        with sprite(f"ui/icon_{name}", 112, 112, centred=True) as p:
            icon(p)
    for name in ("heart", "coin", "star", "stamina", "wild", "shield"):
        with sprite(f"ui/big_{name}", 246, 246, centred=True) as p:
            place(p, ICONS[name], 0, 0, 2.2)
    for name in ("music", "sound", "restart", "map", "arrow", "check", "info"):
        with sprite(f"ui/sign_{name}", 76, 76, centred=True) as p:
            sign(p, *SIGNS[name])
    with sprite("ui/sign_off", 76, 76, centred=True) as p:
        sign(p, "", "M-27 27L27 -27", 8, "#5A1014", "#F0453C")
    with sprite("cursors/hand", 48, 48) as p:
        hand(p)
