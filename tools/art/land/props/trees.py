"""Trees and bushes."""
from ink import MOSS, WOOD, blob, curve, darker, ellipse, lighter, mix, polygon, taper

from ..shapes import arc_points, leaf, puff
from ..sheet import prop

SNOW = "#F4FAFF"


def crown(p, rng, clumps, colour, bumps=11):
    """Foliage from (x, y, radius) clumps, back to front: each has a shade, a lit side and loose leaves."""
    shapes = [puff(rng, x, y, r, r * 0.8, bumps) for x, y, r in clumps]
    p.line("".join(shapes), darker(colour, 0.56), 4.5)
    lit = p.linear([lighter(colour, 0.16), colour, darker(colour, 0.16)], (0.3, 0), (0.6, 1))
    sunny = p.linear([lighter(colour, 0.42), lighter(colour, 0.08)], (0.3, 0), (0.6, 1))
    for shape, (x, y, r) in zip(shapes, clumps):
        p.flat(shape, darker(colour, 0.3))
        p.flat(puff(rng, x - r * 0.08, y - r * 0.13, r * 0.85, r * 0.63, bumps), lit)
        p.flat(puff(rng, x - r * 0.24, y - r * 0.34, r * 0.48, r * 0.3, bumps - 2), sunny)
        p.flat("".join(leaf(x + rng.uniform(-0.7, 0.5) * r, y + rng.uniform(-0.3, 0.3) * r, min(15, r * 0.26),
                            rng.uniform(50, 130), 0.45) for _ in range(6)), lighter(colour, 0.3))


def trunk(p, rng, height, width, bark=WOOD):
    """A leaning trunk with roots and two boughs."""
    lean, w = rng.uniform(-10, 10), width / 2
    p.solid(blob([(-w * 2.1, 3, 0), (-w * 1.05, -height * 0.16), (lean - w * 0.8, -height * 0.55),
                  (lean - w * 2.8, -height, 0), (lean - w * 1.6, -height * 1.04, 0), (lean, -height * 0.76, 0),
                  (lean + w * 1.7, -height * 1.06, 0), (lean + w * 2.7, -height, 0), (lean + w * 0.85, -height * 0.52),
                  (w * 1.1, -height * 0.15), (w * 2.2, 4, 0), (w * 0.7, 2), (0, 9), (-w * 0.7, 2)]), bark,
            depth=w * 0.7)
    p.line(curve([(-w * 0.4, -6), (-w * 0.2, -height * 0.25), (lean - w * 0.2, -height * 0.5)]),
           darker(bark, 0.35), 2, 0.7)


@prop(150, 300)
def oak(p, rng, colour=MOSS, fruit=None):
    """A broad round tree, in any season's colour."""
    p.shadow(22, 2, 125, 30, 0.35)
    trunk(p, rng, 135, 34)
    clumps = [(-4, -238, 62), (-64, -200, 56), (62, -204, 58), (-90, -146, 46), (90, -146, 46), (32, -150, 56),
              (-30, -166, 54)]
    crown(p, rng, [(x + rng.uniform(-10, 10), y + rng.uniform(-10, 10), r) for x, y, r in clumps], colour)
    for _ in range(9 if fruit else 0):
        x, y = rng.uniform(-95, 95), rng.uniform(-225, -125)
        p.flat(ellipse(x, y, 7.5), p.radial([lighter(fruit, 0.5), fruit, darker(fruit)], (0.35, 0.3), 0.7))


@prop(90, 330)
def birch(p, rng, colour="#9CC34A"):
    p.shadow(12, 2, 70, 18, 0.3)
    p.solid(taper([(0, -4), (-5, -80), (4, -160), (0, -230)], [20, 15, 12, 8]), "#EFE8D6", depth=5, edge="#6B6152")
    p.line("".join(f"M{-8 + i % 2 * 6} {-18 - i * 17}h6" for i in range(7)), "#54493D", 3)
    clumps = [(2, -290, 36), (-26, -248, 40), (30, -236, 40), (-38, -186, 36), (40, -172, 34), (0, -204, 40)]
    crown(p, rng, [(x + rng.uniform(-7, 7), y + rng.uniform(-8, 8), r) for x, y, r in clumps], colour, 9)


@prop(150, 300)
def willow(p, rng, colour="#86B84A"):
    """A dome of long hanging fronds."""
    p.shadow(16, 2, 135, 30, 0.35)
    def hang(cx, cy, r, drop, shade):
        """One bough: a cap of leaves, with strands that spill over it and fall."""
        green, strands = darker(colour, shade), ""
        for i in range(9):
            side = i / 4 - 1
            length = drop * rng.uniform(0.7, 1.08)
            for step in range(int(length / 11)):
                x = cx + side * r * (1.08 - 0.3 * 0.6 ** step) + step * cx / 110
                y = cy - 8 + step * 11 + rng.uniform(-2, 2)
                strands += leaf(x, y, 19, 90 + (15 if step % 2 else -15), 0.24)
        cap = puff(rng, cx, cy - 8, r * 0.92, r * 0.56, 12)
        p.line(cap + strands, darker(colour, 0.5), 2.4)
        paint = p.fixed_linear([lighter(green, 0.36), green, darker(green, 0.16)], (cx - r / 2, cy - r * 0.6),
                               (cx, cy + drop))
        p.flat(strands, paint)
        p.flat(cap, paint)
        p.flat("".join(leaf(cx + dx, cy - r * 0.42 + abs(dx) * 0.3 + rng.uniform(0, 26), 20, 90 - dx * 0.9, 0.2)
                       for dx in range(-32, 33, 6)), lighter(green, 0.45), 0.85)

    for cx in (-48, 50):
        hang(cx, -190, 52, 140, 0.36)
    trunk(p, rng, 170, 36)
    for cx, cy, r, drop in ((-92, -184, 40, 140), (92, -188, 40, 136), (-50, -230, 46, 104), (54, -232, 46, 98),
                            (0, -260, 48, 92)):
        hang(cx + rng.uniform(-5, 5), cy + rng.uniform(-6, 6), r, drop, 0.08 if cx > 0 else 0)


@prop(105, 340)
def fir(p, rng, colour="#2F7A55", snow=False):
    p.shadow(18, 2, 90, 22, 0.3)
    p.solid(polygon([(-14, 4), (-9, -60), (9, -60), (14, 4)], 4), WOOD, depth=6)
    needles = p.linear([(0.15, lighter(colour, 0.24)), (0.5, colour), (0.8, darker(colour, 0.36))], (0, 0.3), (1, 0.6))
    for tier in range(5):
        w, y, x = 92 - tier * 15 + rng.uniform(-4, 4), -44 - tier * 54, rng.uniform(-4, 4)
        top = y - (92 if tier < 4 else 80)
        hem = [(x + w * (1 - i / 4), y + (-9 if i % 2 else 5) + 14 * (1 - abs(1 - i / 4)) + rng.uniform(-3, 3), 0)
               for i in range(9)]
        shape = blob([(x - w * 0.45, y - 38), (x, top, 0), (x + w * 0.45, y - 38)] + hem)
        p.line(shape, darker(colour, 0.58), 4.4)
        p.flat(shape, needles)
        if snow:
            p.flat(blob([(x, top - 1, 0), (x + w * 0.45, y - 39), (x + w * 0.8, y - 10, 0), (x + w * 0.42, y - 15),
                         (x + w * 0.2, y - 5), (x - w * 0.08, y - 17), (x - w * 0.36, y - 4), (x - w * 0.56, y - 13),
                         (x - w * 0.9, y - 3, 0), (x - w * 0.47, y - 39)]),
                   p.linear([(0.4, SNOW), (0.85, "#AFC8E8")], (0, 0.3), (1, 0.6)))
        else:
            p.flat("".join(leaf(x - w * s, y - 26 + s * 10, 26, 100 + s * 60, 0.16) for s in (-0.1, 0.2, 0.45)),
                   lighter(colour, 0.3))


def frond(p, x, y, length, heading, curl, colour, width=0.2):
    """A palm or fern leaf: a bowed rib with a toothed blade on either side."""
    rib = arc_points(x, y, length, heading, curl, 10)
    blades = "".join(leaf(px, py, length * width * (1.35 - abs(i - 3.5) / 7), way + side * 48, 0.26)
                     for i, (px, py, way) in enumerate(rib[1:]) for side in (-1, 1))
    p.line(blades, darker(colour, 0.5), 3)
    p.flat(blades, p.linear([lighter(colour, 0.25), darker(colour, 0.12)]))
    p.line(curve([point[:2] for point in rib[::2]]), lighter(colour, 0.35), 2.4)


@prop(170, 340)
def palm(p, rng, colour="#4FA544"):
    p.shadow(30, 2, 90, 20, 0.3)
    stem = arc_points(0, -6, 255, -62 - rng.uniform(0, 12), -36, 10)
    p.solid(taper([s[:2] for s in stem[::2]], [30, 22, 19, 17, 15, 14]), "#B0804C", depth=7)
    p.line("".join(f"M{x - 8:.0f} {y - 2:.0f}q8 7 16 3" for x, y, _ in stem[1:]), "#6E4626", 2)
    x, y, _ = stem[-1]
    for heading, curl, shade in ((165, -65, 0.3), (15, 65, 0.3), (-112, -60, 0.15), (-68, 65, 0.15), (-150, -75, 0),
                                 (-28, 80, 0.05)):
        frond(p, x, y, rng.uniform(110, 132), heading, curl, darker(colour, shade))
    for dx, dy in ((-10, 8), (9, 10), (0, 18)):
        p.solid(ellipse(x + dx, y + dy, 9), "#7A4A28", depth=3)


@prop(150, 300)
def snag(p, rng, bark="#6A5546", moss=None):
    """A bare crooked tree, hung with moss in the fen."""
    p.shadow(14, 2, 80, 18, 0.3)
    limbs, tips = [], []

    def grow(x, y, length, heading, width, forks):
        bend = rng.choice((-1, 1)) * rng.uniform(30, 60)
        points = [s[:2] for s in arc_points(x, y, length, heading - bend * 0.4, bend, 3)]
        limbs.append(taper(points, [width, width * 0.78, width * 0.68, width * (0.62 if forks else 0.12)]))
        if forks < 3:
            tips.append(points[2])
        for side in (-1, 1) if forks else ():
            grow(*points[-1], length * rng.uniform(0.58, 0.78), heading + side * rng.uniform(22, 44), width * 0.58,
                 forks - 1)

    grow(0, -16, 104, -90, 36, 4)
    limbs += [taper([(x, y), (x * 0.4, y - 12), (0, -44)], [2, 15, 22]) for x, y in ((-46, 2), (46, 3), (8, 12))]
    wood = "".join(limbs)
    p.line(wood, darker(bark, 0.55), 2.6)
    p.flat(wood, p.linear([lighter(bark, 0.2), darker(bark, 0.12)], (0.3, 0), (0.6, 1)))
    with p.group(clip=wood):
        for shade, start in ((darker(bark, 0.45), -14), (lighter(bark, 0.25), -17)):
            p.line("".join(f"M{x * 1.7:.0f} 4C{x * 0.3:.0f} -30 {x + 8} -60 {x} {-rng.randint(80, 125)}"
                           for x in range(start, 20, 9)),
                   shade, 1.3, 0.6)
    if moss:
        p.flat("".join(leaf(x + dx, y, rng.uniform(18, 60), 90, 0.08) for x, y in tips[::2] for dx in (-3, 0, 3)),
               p.linear([lighter(moss, 0.2), darker(moss, 0.15)]))
        p.solid(puff(rng, -20, -4, 20, 8, 9), moss, 1, 3)


@prop(80, 90)
def bush(p, rng, colour=MOSS, berries=None):
    p.shadow(10, 0, 80, 18, 0.3)
    crown(p, rng, [(0, -52, 38), (-38, -26, 32), (38, -26, 32), (0, -20, 32)], colour, 9)
    if berries:
        spots = [(rng.uniform(-52, 52), rng.uniform(-58, -12)) for _ in range(9)]
        p.flat("".join(ellipse(x, y, 5) for x, y in spots), berries)
        p.flat("".join(ellipse(x - 1, y - 1, 2) for x, y in spots), lighter(berries, 0.7))


@prop(70, 200)
def cactus(p, rng, colour="#5C9A58"):
    p.shadow(14, 2, 60, 14, 0.3)
    left, right = rng.uniform(-90, -60), rng.uniform(-110, -70)
    p.solid(taper([(0, left), (-34, left - 4), (-46, left - 26), (-46, left - 60)], [22, 24, 25, 24])
            + taper([(0, right), (34, right - 4), (45, right - 24), (45, right - 52)], [22, 23, 24, 22])
            + taper([(0, -12), (0, -90), (0, -172)], [34, 40, 36]), colour, depth=8)
    p.line(f"M-8 -8V-172M5 -6V-176M-47 {left - 22:.0f}v-38M44 {right - 22:.0f}v-30", darker(colour, 0.3), 2)
    p.flat("".join(leaf(4, -188, 18, a, 0.4) for a in (-160, -125, -90, -55, -20)), "#F2678A")


@prop(620, 1150)
def great_tree(p, rng, colour=MOSS, bark="#74492B", vines=None):
    """A near tree whose trunk frames the left of a view and whose boughs hang over it."""
    crown(p, rng, [(x, -1010 + x * 0.08 + rng.uniform(-25, 25), 105) for x in range(-80, 600, 110)],
          darker(colour, 0.3), 16)
    p.shadow(70, 5, 300, 55, 0.45)
    p.solid(blob([(-190, 10, 0), (-96, -90), (-70, -330), (-92, -600), (-170, -900), (-150, -1080, 0), (-60, -1080, 0),
                  (-30, -820, 0), (60, -1080, 0), (130, -1080, 0), (62, -790, 0), (210, -850), (420, -985, 0),
                  (240, -812), (84, -690), (50, -520), (66, -240), (120, -80), (250, 16, 0), (140, 6), (66, -22),
                  (70, 44, 0), (-8, 0), (-70, -8)]), bark, 3.5, 34, 0.35)
    for x in range(-66, 50, 19):
        top = rng.uniform(-760, -420)
        p.flat(taper([(x * 1.7, -40), (x * 0.85, -190), (x * 0.75 - 6, (top - 190) / 2), (x - 16, top)], [1, 6, 4, 1]),
               darker(bark, 0.42) if x % 2 else lighter(bark, 0.16), 0.6)
    p.solid(ellipse(-4, -440, 25, 40), lighter(bark, 0.1), depth=5)
    p.flat(ellipse(-3, -438, 15, 28), darker(bark, 0.7))
    for x in range(130, 560, 62) if vines else ():
        drop = rng.uniform(150, 400) * (1.25 - x / 700)
        p.line(f"M{x} -920q12 {drop / 2:.0f} 0 {drop:.0f}", darker(vines, 0.35), 3)
        p.flat("".join(leaf(x + 4, -920 + d, 30, 90 + (38 if d % 32 else -38), 0.3) for d in range(0, int(drop), 16)),
               p.linear([darker(vines, 0.2), lighter(vines, 0.3)]))
    for row, (y, end) in enumerate(((-1030, 560), (-950, 440), (-880, 150))):
        crown(p, rng, [(x + rng.uniform(-20, 20), y + rng.uniform(-30, 30), rng.uniform(62, 88))
                       for x in range(-150, end, 96)], mix(colour, lighter(colour), row * 0.25), 15)
