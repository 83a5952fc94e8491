"""Homes, farms and boats."""
from ink import GOLD, HEART, PARCHMENT, WHITE, WOOD, blob, box, darker, ellipse, lighter, polygon, taper

from ..shapes import doorway, leaf, puff
from ..sheet import prop, shining
from .trees import SNOW

LAMPLIGHT = "#FFD968"
TIMBER = "#5E3A20"


def window(p, x, y, width=20, height=28, glow=LAMPLIGHT):
    p.glow(x, y - height / 2, height * 1.2, shining(glow), 0.4)
    p.line(doorway(x, y, width, height), "#43301F", 4.5)
    p.flat(doorway(x, y, width, height), p.linear([shining(lighter(glow, 0.55)), shining(glow)]))
    if width >= 18:
        p.line(f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45}h{width}", TIMBER, 2)


def door(p, x, y, width=30, height=50):
    p.solid(doorway(x, y, width, height), "#8A5028", 2, 4)
    p.line(f"M{x - width / 6:.0f} {y}v{6 - height}M{x + width / 6:.0f} {y}v{6 - height}", TIMBER, 1.4)
    p.flat(ellipse(x + width * 0.3, y - height * 0.42, 2.4), GOLD)


def masonry(p, rng, left, right, top, bottom, colour, count=10):
    """A few stones picked out in a wall."""
    for shade in (darker(colour, 0.22), lighter(colour, 0.2)):
        p.flat("".join(box(round(rng.uniform(left, right - 16)), round(rng.uniform(top, bottom - 8)), 16, 8, 3)
                       for _ in range(count // 2)), shade, 0.75)


@prop(150, 250)
def cottage(p, rng, roof="#C8553A", wall=PARCHMENT, snow=False):
    """A half-timbered house under a sagging roof, with smoke from its chimney."""
    p.shadow(18, 2, 150, 28, 0.4)
    p.solid(polygon([(-8, 8), (-8, -96), (104, -96), (108, -6)], 3), darker(wall, 0.17), depth=0, edge=TIMBER)
    p.solid(blob([(-104, 0, 0), (-108, -84, 0), (-56, -166, 0), (-2, -84, 0), (-4, 8, 0)]), wall, depth=5, edge=TIMBER)
    p.line("M-106 -78L-4 -74M-104 -2L-107 -80M-4 6V-76M-84 -78l-8 -24M-26 -76l8 -24M52 0V-76M106 -8V-80", TIMBER, 5)
    p.solid("".join(box(x, -11 + min((x + 104) * 0.08, 8 - x * 0.125), 18, 12, 4) for x in range(-107, 100, 20)),
            "#B4A898", 1, 0)
    door(p, -55, 4, 34, 58)
    for x, y in ((-55, -96), (24, -28), (79, -32)):
        window(p, x, y)
    for x, y in ((24, -24), (79, -28)):
        p.solid(box(x - 14, y - 2, 28, 7, 2), WOOD, 1, 0)
        p.flat(puff(rng, x, y - 4, 15, 4, 8), SNOW if snow else "#5E9B3C")
        if not snow:
            p.flat("".join(ellipse(x + dx, y - 5 + dx % 3, 2.4) for dx in (-10, -3, 4, 11)), "#F2708F")
    p.solid(blob([(-58, -178, 0), (10, -164), (80, -172, 0), (100, -118), (130, -74, 0), (66, -68), (4, -62, 0),
                  (-26, -112)]),
            roof, depth=8)
    for row in range(4):
        p.line(f"M{-36 + row * 11} {-150 + row * 21}" + "q9 11 19 -.6" * 6, darker(roof, 0.32), 1.8, 0.8)
    p.solid(taper([(-122, -72), (-88, -116), (-58, -176)], [11, 12, 12])
            + taper([(-58, -176), (-27, -112), (4, -66)], [12, 12, 11]),
            darker(roof, 0.18), depth=3)
    if snow:
        p.solid(blob([(-60, -186), (10, -172), (82, -178), (104, -120), (116, -92), (84, -98), (60, -84), (34, -96),
                      (6, -84),
                      (-24, -124)]), SNOW, 1.5, 7, edge="#7F9CC4")
    p.solid(polygon([(34, -146), (36, -198), (60, -198), (60, -140)], 3) + box(31, -206, 34, 11, 3), "#A8998C", depth=5)
    for i in range(4):
        p.flat(puff(rng, 50 + i * i * 4, -218 - i * 15, 8 + i * 3, 6 + i * 2, 6), WHITE, 0.6 - i * 0.13)


@prop(130, 260)
def stilt_hut(p, rng, thatch="#B79A52"):
    p.shadow(10, 2, 110, 20, 0.3)
    p.solid("".join(taper([(x * 1.1, 0), (x, -70)], [10, 9]) for x in (-66, -22, 26, 68)), TIMBER, depth=0)
    p.line("M-70 -12L-22 -56M28 -56L72 -12M-34 10l10 -70M-8 10l6 -70M-32 -4h25M-30 -20h24M-27 -36h23", WOOD, 4)
    p.solid(box(-64, -150, 128, 86, 6), "#96693E", depth=14)
    p.line("".join(f"M{x} -140v74" for x in range(-48, 60, 16)), TIMBER, 1.5, 0.7)
    p.solid(box(-92, -70, 184, 12, 4), "#A87A48", depth=3)
    door(p, -16, -70, 28, 50)
    window(p, 32, -88)
    hem = [(108 - i * 18, -128 + i % 2 * -9 + 10 * (1 - abs(i / 6 - 1)), 0) for i in range(13)]
    p.solid(blob([(-58, -180), (-6, -236, 0), (-12, -256, 0), (14, -254, 0), (8, -234, 0), (60, -180)] + hem), thatch,
            depth=10)
    p.line("".join(f"M{x * 0.3:.0f} -208L{x} -140" for x in range(-72, 80, 24)), darker(thatch, 0.3), 1.8, 0.7)


@prop(170, 390)
def windmill(p, rng, roof="#B8503C"):
    p.shadow(18, 2, 110, 24, 0.4)
    p.solid(blob([(-68, 0, 0), (-42, -200, 0), (42, -200, 0), (68, 0, 0), (0, 10)]), PARCHMENT, depth=22, edge=TIMBER)
    masonry(p, rng, -52, 52, -110, 0, "#CDBB9A", 16)
    door(p, -6, 8)
    window(p, -4, -92)
    p.solid(blob([(-56, -192, 0), (-38, -240), (0, -272, 0), (38, -240), (56, -192, 0), (0, -184)]), roof, depth=10)
    for turn in range(28, 360, 90):
        with p.group(at=(-4, -216), turn=turn):
            p.solid(polygon([(36, 2), (166, 2), (170, 44), (40, 32)], 3), "#FFF6E0", 1.8, 0, edge=TIMBER)
            p.line("M38 18L168 23" + "".join(f"M{x} 2v{28 + x // 11}" for x in range(62, 160, 26)), "#A87A48", 1.8)
            p.line("M0 0H174", TIMBER, 6)
    p.solid(ellipse(-4, -216, 11), GOLD, depth=3)


def turret(p, rng, x, y, half, height, wall, roof, glow=LAMPLIGHT):
    """A round tower with a corbelled top and a pointed roof."""
    top = y - height
    p.solid(blob([(x - half * 1.12, y, 0), (x - half * 0.9, top, 0), (x + half * 0.9, top, 0), (x + half * 1.12, y, 0),
                  (x, y + half * 0.2)]), wall, depth=half * 0.6, shine=0.3)
    masonry(p, rng, x - half * 0.85, x + half * 0.85, top + 20, y, wall, int(height / 16))
    p.solid(polygon([(x - half * 0.92, top + 20), (x - half * 1.16, top + 4), (x - half * 1.16, top - 14),
                     (x + half * 1.16, top - 14), (x + half * 1.16, top + 4), (x + half * 0.92, top + 20)], 3), wall,
            depth=7)
    p.solid(blob([(x - half * 1.42, top - 10, 0), (x - half * 0.56, top - half * 1.5), (x + 3, top - half * 3.4, 0),
                  (x + half * 0.56, top - half * 1.5), (x + half * 1.42, top - 10, 0), (x, top - 3)]), roof,
            depth=half * 0.35)
    for drop in range(62, int(height) - 40, 84):
        window(p, x - 3, top + drop, 13, 26, glow)


@prop(80, 350)
def tower(p, rng, wall="#C9C0B0", roof="#4A6CC0", glow=LAMPLIGHT):
    p.shadow(16, 2, 84, 20, 0.4)
    p.line("M3 -320v-30", TIMBER, 3)
    p.solid(leaf(4, -342, 44, 6, 0.3, 0.1), HEART, 1.4, 0)
    turret(p, rng, 0, 0, 40, 195, wall, roof, glow)
    door(p, -4, 7, 26, 44)


@prop(100, 220)
def dome_house(p, rng, wall="#E8D2A8", dome="#3FA9A8", glow=LAMPLIGHT):
    p.shadow(14, 2, 110, 22, 0.35)
    p.solid(box(30, -72, 62, 72, 6), darker(wall, 0.1), depth=12)
    p.solid(blob([(-52, -108, 0), (-62, -144), (-30, -184), (-10, -212, 0), (10, -184), (42, -144), (32, -108, 0)]),
            dome, depth=13)
    p.line("M-10 -206Q-46 -150 -30 -112M-10 -206Q22 -150 10 -112", darker(dome, 0.3), 1.8, 0.7)
    p.solid(box(-72, -106, 122, 110, 5), wall, depth=14)
    p.solid(box(-78, -114, 134, 14, 4) + ellipse(-10, -215, 5), lighter(wall, 0.2), depth=3)
    masonry(p, rng, -68, 44, -96, 0, wall)
    p.flat(doorway(-14, 4, 34, 60), darker(wall, 0.7))
    for x, y in ((-50, -52), (22, -52), (70, -24)):
        window(p, x, y, 12, 24, glow)


@prop(120, 170)
def tent(p, rng, colour=HEART, stripe=PARCHMENT):
    p.shadow(14, 2, 120, 22, 0.35)
    p.line("M0 -130v-36M-84 -56L-116 4M84 -56L116 4", TIMBER, 2.5)
    p.flat(leaf(0, -160, 34, 5, 0.3), GOLD)
    p.solid(blob([(-88, 0, 0), (-80, -62, 0), (80, -62, 0), (88, 0, 0), (0, 10)]), stripe, depth=14)
    p.flat(blob([(-30, 8, 0), (-12, -24), (-4, -58, 0), (6, -24), (24, 9, 0)]),
           p.linear(["#4A2A22", shining("#f2a23b")]))
    p.solid(blob([(-94, -56, 0), (-40, -94), (0, -138, 0), (40, -94), (94, -56, 0), (0, -46)]), colour, depth=8)
    p.flat("".join(f"M0 -134Q{x * 0.3:.0f} -84 {x - 9} -51h20Q{x * 0.45:.0f} -88 0 -134Z" for x in (-56, -4, 50)),
           stripe, 0.9)


@prop(100, 55)
def fence(p, rng):
    p.solid("".join(taper([(-92, y), (0, y + rng.uniform(0, 6)), (92, y - 2)], [7, 8, 7]) for y in (-38, -18)),
            "#A87A48", 1.6, 0)
    p.solid("".join(taper([(x, 0), (x + rng.uniform(-4, 4), -48)], [10, 9]) for x in (-78, -26, 26, 78)), "#B98A54",
            1.6, 3)


@prop(50, 150)
def lantern(p, rng, glow=LAMPLIGHT):
    p.glow(26, 0, 60, shining(glow), 0.35, 18)
    p.solid(taper([(0, 0), (-3, -70), (0, -126), (16, -140), (32, -132)], [10, 8, 7, 6, 4]), TIMBER, 1.4, 0)
    p.glow(30, -106, 56, shining(glow), 0.7)
    p.flat(polygon([(20, -118), (40, -118), (37, -94), (23, -94)], 2), shining(lighter(glow, 0.5)))
    p.flat(polygon([(16, -117), (30, -132), (44, -117)]) + box(21, -95, 18, 4), "#43301F")


@prop(60, 110)
def hive(p, rng, colour="#E8AE42"):
    """A straw skep on a stool; without the door it would be a haystack."""
    p.shadow(8, 2, 60, 13, 0.35)
    p.solid(box(-34, -20, 9, 22, 2) + box(25, -20, 9, 22, 2) + box(-48, -26, 96, 10, 3), WOOD, 1.8, 0)
    for y, half in ((-36, 42), (-52, 42), (-68, 37), (-82, 29), (-94, 17)):
        p.solid(box(-half, y - 10, half * 2, 20, 12), colour, 1.5, 5)
    p.flat(doorway(-2, -27, 18, 20), "#4A2A14")
    p.flat(taper([(22, -62), (23, -40)], [4, 8]), "#FFD84A")


@prop(150, 60)
def field_of(p, rng, crop="#E8C24E"):
    """A plot of crops in rows, seen from above."""
    p.solid(polygon([(-112, -56), (140, -62), (116, 40), (-146, 46)], 16), "#96683C", 1.6, 4)
    for row in range(5):
        y, x = -42 + row * 19, -104 - row * 7
        plants = "".join(leaf(x + i * 14, y - i * 0.35 + 3, 21, a, 0.3) for i in range(17) for a in (-115, -70))
        p.line(plants, darker(crop, 0.42), 2)
        p.flat(plants, p.linear([lighter(crop, 0.3), crop]))


@prop(130, 240)
def ship(p, rng, sail=PARCHMENT, wrecked=False):
    if not wrecked:
        p.line("M-120 4q60 14 120 6t110 -6M-70 20h60", WHITE, 3, 0.7)
    with p.group(turn=-14 if wrecked else 0):
        p.line("M0 -40V-226M90 -56L128 -76", TIMBER, 6)
        p.line("M0 -214L124 -74M0 -214L-96 -72", TIMBER, 1.4)
        foot = [(56, -120, 0), (34, -146, 0), (16, -104, 0), (-8, -138, 0),
                (-46, -96, 0)] if wrecked else [(64, -82, 0), (10, -92), (-50, -80, 0)]
        p.solid(blob([(-50, -196, 0), (52, -200, 0), (70, -150)] + foot + [(-38, -140)]), sail, 1.8, 10)
        p.flat(leaf(0, -222, 40, 4, 0.25), HEART)
        p.solid(blob([(-106, -76, 0), (-58, -72, 0), (-54, -52, 0), (30, -48), (104, -66, 0), (84, -22), (54, 4, 0),
                      (-70, 4, 0),
                      (-98, -30)]), "#8E5A30", depth=10)
        p.line("M-96 -38Q0 -22 92 -42", GOLD, 3.5)
        p.line("M-86 -18Q0 -6 76 -20", TIMBER, 1.6)
        if wrecked:
            p.flat(polygon([(-10, -6), (-20, -26), (0, -22), (8, -42), (22, -24), (40, -28), (30, -4)]), "#2A1A14")


@prop(80, 230)
def balloon(p, rng, colour=HEART):
    p.line("M-26 -66L-14 -22M26 -66L14 -22", TIMBER, 2)
    p.solid(polygon([(-19, -26), (19, -26), (15, 0), (-15, 0)], 4), "#B98A54", depth=4)
    p.solid(blob([(-24, -62, 0), (-72, -140), (-54, -204), (0, -226), (54, -204), (72, -140), (24, -62, 0)]), colour,
            depth=14)
    p.flat("M0 -225C-66 -206 -56 -120 -16 -63h8C-28 -120 -32 -200 0 -225"
           "C32 -200 28 -120 8 -63h8C56 -120 66 -206 0 -225Z",
           PARCHMENT, 0.92)
