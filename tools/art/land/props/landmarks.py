"""The great sights of the valley, and its ruins."""
from ink import GOLD, HEART, MOSS, WHITE, blob, box, curve, darker, ellipse, lighter, polar, polygon, star

from ..shapes import arc_points, doorway, leaf, pebble, puff
from ..sheet import prop, shining
from .buildings import LAMPLIGHT, door, masonry, turret, window
from .rocks import rock_face
from .trees import crown

SANDSTONE = "#E0B47C"
WITCHFIRE = "#9CF5E0"


def _pillar(p, x, height, colour, broken):
    top = [(x - 20, -height), (x - 6, -height - 16), (x + 4, -height + 2), (x + 20, -height + 14)] if broken else \
        [(x - 20, -height), (x + 20, -height)]
    p.solid(polygon([(x - 23, -14)] + top + [(x + 23, -14)], 3), colour, depth=11)
    p.line("".join(f"M{x + dx} -22V{18 - height}" for dx in (-11, 0, 11)) + f"M{x - 21} {-height // 2}q20 6 42 0",
           darker(colour, 0.3), 1.8, 0.7)
    p.solid(box(x - 33, -18, 66, 22, 4) + ("" if broken else box(x - 31, -height - 12, 62, 18, 5)), colour, depth=5)


def _creeper(p, rng, x, y, colour):
    p.flat("".join(leaf(x + dx, y + drop, 15, 90 + (40 if drop % 18 else -40), 0.4)
                   for dx in (-14, 8) for drop in range(0, rng.randint(40, 90), 9)), darker(colour, 0.12))
    crown(p, rng, [(x - 12, y, 20), (x + 14, y + 3, 16)], colour, 7)


@prop(90, 200)
def columns(p, rng, colour=SANDSTONE, ivy=None):
    p.shadow(14, 3, 100, 20, 0.35)
    height = rng.randint(150, 185)
    _pillar(p, -34, height, colour, False)
    _pillar(p, 44, rng.randint(60, 110), colour, True)
    if ivy:
        _creeper(p, rng, -38, -height - 10, ivy)


@prop(140, 300)
def arch(p, rng, colour=SANDSTONE, ivy=None, portal=None):
    """A stone gateway; with `portal` a whirl of that colour fills it."""
    p.shadow(14, 3, 150, 24, 0.35)
    if portal:
        p.glow(0, -120, 140, shining(portal), 0.7, 180)
        p.flat(doorway(0, -2, 130, 236),
               p.radial([shining(WHITE), shining(portal), shining(darker(portal, 0.5))], radius=0.65))
        for turn in range(0, 360, 72):
            p.line(curve([polar(0, -120, 6 + i * 9, turn + i * 42) for i in range(7)]), shining(WHITE), 3, 0.5)
    for x in (-82, 82):
        _pillar(p, x, 160, colour, False)
    for a in range(180, 360, 20):
        reach = 118 if a == 260 else rng.uniform(100, 108)
        p.solid(polygon([polar(0, -172, r, b) for r, b in ((60, a), (reach, a), (reach, a + 20), (60, a + 20))], 4),
                colour, 1.8, 5)
    if ivy:
        _creeper(p, rng, -74, -238, ivy)
        _creeper(p, rng, 88, -200, ivy)


@prop(240, 260)
def pyramid(p, rng, colour="#EDBE74"):
    p.shadow(50, 4, 190, 30, 0.3)
    shape = polygon([(-220, -8), (0, -250), (220, -16), (64, 20)], 4)
    p.solid(shape, colour, depth=0)
    with p.group(clip=shape):
        p.line("".join(f"M-230 {-8 - i * 24}L{64 - i * 6.4:.0f} {20 - i * 27}L230 {-16 - i * 23}" for i in range(10)),
               darker(colour, 0.28), 1.8, 0.7)
        masonry(p, rng, -120, 30, -110, -10, colour, 14)
        p.flat(polygon([(-40, -206), (0, -252), (40, -208), (12, -200)]), shining("#FFE58A"))
        p.flat(polygon([(0, -250), (224, -16), (64, 22)]), "#6B3A52", 0.42)
    p.solid(polygon([(-84, 6), (-78, -56), (-38, -54), (-32, 11)], 3), lighter(colour, 0.2), depth=4)
    p.flat(polygon([(-72, 7), (-69, -42), (-47, -41), (-44, 10)]), "#54302A")


@prop(240, 340)
def temple(p, rng, colour="#A9AE8A", ivy=MOSS):
    p.shadow(20, 4, 240, 34, 0.4)
    for tier in range(4):
        half, y = 210 - tier * 38, -tier * 54
        p.solid(polygon([(-half, y), (10 - half, y - 50), (half - 10, y - 50), (half, y)], 5), colour, depth=12)
        p.solid(box(4 - half, y - 58, half * 2 - 8, 13, 4), lighter(colour, 0.15), 1.8, 3)
        p.line("".join(f"M{x} {y - 14}v-20h16v12h-8" for x in range(24 - half, half - 30, 30)), darker(colour, 0.35), 2,
               0.7)
    p.solid(box(-62, -296, 124, 78, 5), colour, depth=12)
    p.solid(polygon([(-76, -288), (-66, -314), (-30, -314), (-22, -336), (22, -336), (30, -314), (66, -314),
                     (76, -288)], 4),
            lighter(colour, 0.1), depth=6)
    p.solid(star(0, -312, 17, 11, 8), GOLD, 1.4, 2)
    window(p, 0, -220, 16, 54)
    p.solid(polygon([(-56, 10), (-30, -220), (30, -220), (56, 10)], 3), lighter(colour, 0.28), depth=0)
    p.line("".join(f"M{-46 + i * 1.4:.0f} {-i * 14}H{46 - i * 1.4:.0f}" for i in range(16)), darker(colour, 0.3), 3,
           0.8)
    for x, y in ((-170, -58), (-104, -166), (126, -112), (62, -290), (180, -54)):
        _creeper(p, rng, x, y, ivy)


@prop(120, 390)
def lighthouse(p, rng):
    p.shadow(16, 4, 110, 22, 0.4)
    body = blob([(-56, 0, 0), (-32, -262, 0), (32, -262, 0), (56, 0, 0), (0, 10)])
    p.solid(body, "#FFF6E6", depth=0, edge="#7A4038")
    with p.group(clip=body):
        p.flat("".join(f"M-60 {y}q60 6 120 -24v-42q-60 30 -120 24Z" for y in (-16, -104, -192)), "#E0504A")
        p.flat(polygon([(12, -264), (60, -264), (60, 12), (22, 12)]), "#4A3A6A", 0.25)
    door(p, -6, 8, 26, 44)
    window(p, -4, -112, 12, 22)
    window(p, -3, -196, 12, 22)
    p.glow(0, -300, 115, shining(LAMPLIGHT), 0.8)
    p.solid(box(-24, -322, 48, 54, 4), shining("#FFF0A8"), depth=0, edge="#54382A")
    p.line("M-8 -320v50M8 -320v50M-44 -288h88" + "".join(f"M{x} -288v20" for x in range(-44, 45, 22)), "#54382A", 2.5)
    p.solid(polygon([(-48, -272), (48, -272), (36, -256), (-36, -256)], 3), "#5A6478", depth=3)
    p.solid(blob([(-36, -320, 0), (-20, -346), (0, -366, 0), (20, -346), (36, -320, 0)]) + ellipse(0, -370, 5), HEART,
            depth=6)


@prop(280, 640)
def citadel(p, rng, wall="#8478A8", roof="#5C2C74", glow=WITCHFIRE):
    """Morvane's towers, under the orb that stirs the storm."""
    p.shadow(20, 6, 290, 40, 0.45)
    p.glow(3, -590, 150, shining("#C9A0FF"), 0.8)
    for x, half, height in ((-150, 26, 250), (146, 28, 280), (-80, 30, 340), (78, 28, 370), (0, 44, 420)):
        turret(p, rng, x, -20, half, height, darker(wall, 0.16 if x else 0), roof, glow)
    p.flat(ellipse(3, -606, 17), p.radial([shining(WHITE), shining("#D9B4FF")]))
    p.line(ellipse(3, -606, 36, 9), shining("#E8D4FF"), 2.5)
    p.solid(box(-200, -122, 400, 124, 4) + "".join(box(x, -140, 20, 24, 2) for x in range(-170, 170, 32)), wall,
            depth=10)
    masonry(p, rng, -190, 190, -112, -4, wall, 40)
    for x, half, height in ((-212, 34, 170), (212, 34, 170), (-70, 23, 150), (70, 23, 150)):
        turret(p, rng, x, 8, half, height, wall, roof, glow)
    p.glow(0, -30, 100, shining(glow), 0.55)
    p.line(doorway(0, 2, 64, 98), darker(wall, 0.55), 10)
    p.flat(doorway(0, 2, 64, 98), p.linear([shining(darker(glow, 0.5)), shining(glow)]))
    p.line("M-20 -86v60M0 -96v74M20 -86v60M-30 -66h60M-32 -44h64", darker(wall, 0.6), 3.5)
    for x in (-138, 138):
        p.solid(polygon([(x - 15, -112), (x + 15, -112), (x + 15, -40), (x, -54), (x - 15, -40)]), "#A8306A", 1.6, 3)
        p.flat(star(x, -86, 11, 4, 4), GOLD)


@prop(270, 345)
def waterfall(p, rng, colour="#8E98A6", cap="#6DB04C"):
    """A fall between two shoulders of rock, with its pool."""
    p.flat(pebble(rng, 0, 10, 210, 50, 10, 0.08),
           p.radial([(0, "#E4F8FF", 1), (0.7, "#7CD0EC", 1), (1, "#7CD0EC", 0.2)]))
    rock_face(p, rng, 0, -6, 130, 280, darker(colour, 0.25), cap)
    for x, y, r in ((-96, -312, 40), (104, -304, 36), (-140, -296, 30)):
        crown(p, rng, [(x, y, r)], darker(cap, 0.15))
    for half, top, foot in ((40, -298, -170), (60, -184, 4)):
        p.flat(blob([(-half + 8, top, 0), (0, top + 3), (half - 8, top, 0), (half, top + 26), (half + 9, foot, 0),
                     (-half - 9, foot, 0), (-half, top + 26)]),
               p.linear([(0, "#4CACDC"), (0.14, "#D4F4FC"), (0.4, "#84D0F0"), (1, "#F0FCFF")]))
        for paint, opacity in (("#4CA4DC", 0.4), (WHITE, 0.85)):
            p.flat("".join(leaf(x, top + rng.uniform(8, 60), (foot - top) * rng.uniform(0.4, 0.72), 90 - x * 0.07,
                                rng.uniform(0.012, 0.035))
                           for x in range(-half + 5, half, 7)), paint, opacity)
        for x in range(-half, half + 1, 15):
            p.flat(puff(rng, x, foot - rng.uniform(4, 14), 15, 11, 7), p.linear([WHITE, "#CDEEFA"]))
    for x, w, h, y in ((-112, 56, 262, -4), (116, 56, 236, -4), (-194, 52, 176, 2), (198, 50, 150, 2),
                       (-128, 42, 84, 14),
                       (138, 40, 62, 16)):
        rock_face(p, rng, x, y, w, h, colour, cap)
    for x, y, r in ((-204, -186, 24), (128, -250, 22), (-150, -92, 17)):
        crown(p, rng, [(x, y, r)], darker(cap, 0.1), 8)
    for x in range(-84, 85, 21):
        p.flat(puff(rng, x, rng.uniform(2, 14), 20, 12, 8), p.linear([(0.3, WHITE, 1), (1, "#CDEEFA", 0.7)]))
    p.glow(0, -10, 130, WHITE, 0.55, 60)


@prop(170, 190)
def ribs(p, rng, colour="#F2E6CC"):
    """What is left of some great beast."""
    p.shadow(0, 0, 170, 24, 0.3)
    for i, x in enumerate(range(-110, 130, 46)):
        for shade, side, y in ((darker(colour, 0.25), 1, -14), (colour, -1, 4)):
            bone = [s[:2] for s in arc_points(x + side * 22, y, 175 - abs(i - 2) * 24, -90 + side * 22, side * -70, 4)]
            p.line(curve(bone), darker(colour, 0.62), 14)
            p.line(curve(bone), shade, 10)
