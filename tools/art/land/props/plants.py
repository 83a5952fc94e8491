"""Small plants, flowers, fungi and what grows on the sea bed."""
from ink import GOLD, MOSS, WHITE, blob, curve, darker, ellipse, lighter, polar, star, taper

from ..shapes import arc_points, leaf, pebble, puff
from ..sheet import prop, shining
from .trees import frond


@prop(36, 50)
def grass(p, rng, colour=MOSS):
    for shade, count in ((darker(colour, 0.25), 5), (lighter(colour, 0.14), 4)):
        p.flat("".join(leaf((i - count / 2) * 5, 0, rng.uniform(26, 50), -90 + (i - count / 2 + 0.5) * 17, 0.11,
                            (count / 2 - i) * 0.06) for i in range(count)), shade)


@prop(45, 60)
def flowers(p, rng, colour=WHITE, green=MOSS):
    p.flat("".join(leaf(0, 0, 32, a, 0.25) for a in (-165, -130, -55, -15)), darker(green, 0.2))
    for x in (-24, 22, 0):
        y = rng.uniform(-50, -24)
        p.line(f"M{x / 4} 0Q{x} -10 {x} {y:.0f}", darker(green, 0.3), 2.4)
        petals = "".join(ellipse(*polar(x, y, 7, a), 5) for a in range(-90, 270, 72))
        p.line(petals, darker(colour, 0.4), 1.6)
        p.flat(petals, colour)
        p.flat(ellipse(x, y, 3.8), "#F2A62B")


@prop(130, 350)
def giant_flower(p, rng, colour=GOLD, heart="#8A4F25"):
    p.shadow(10, 0, 70, 16, 0.3)
    stem = arc_points(0, 0, 270, -100, 30, 4)
    p.solid(taper([s[:2] for s in stem], [15, 12, 11, 10, 9]), "#58A040", depth=4)
    for (x, y, _), heading, length in ((stem[0], -150, 100), (stem[1], -28, 108), (stem[2], -155, 84)):
        p.solid(leaf(x, y, length, heading, 0.42, 0.05), "#66B046", depth=5)
        p.line(curve([(x, y), polar(x, y, length * 0.8, heading + 2)]), "#3C7A30", 2)
    with p.group(at=stem[-1][:2], turn=rng.uniform(5, 25), scale=(1, 0.88)):
        for offset, shade, length in ((15, darker(colour, 0.16), 88), (0, colour, 82)):
            petals = "".join(leaf(*polar(0, 0, 12, a + offset), length - 12, a + offset, 0.36)
                             for a in range(0, 360, 30))
            p.line(petals, darker(colour, 0.48), 3)
            p.flat(petals, p.radial([darker(shade, 0.3), shade, lighter(shade, 0.4)]))
        p.solid(ellipse(0, 0, 28), heart, depth=6)
        p.flat("".join(ellipse(*polar(-1, -1, 3.8 * i ** 0.5, i * 137.5), 1.7) for i in range(34)),
               lighter(heart, 0.45))


@prop(150, 230)
def orchid(p, rng, colour="#F070C0"):
    """A spray of blooms on an arching stem."""
    p.solid("".join(leaf(0, 0, length, a, 0.2, 0.1) for a, length in ((-160, 90), (-125, 80), (-25, 96))), "#3C9454",
            1.4, 3)
    stem = arc_points(0, 0, 300, -108, 130, 10)
    p.line(curve([s[:2] for s in stem]), "#2C6838", 4)
    p.solid(ellipse(*stem[-1][:2], 7, 9), lighter(colour, 0.2), 1.2, 2)
    for (x, y, _), size in ((stem[8], 0.72), (stem[6], 0.9), (stem[4], 1.05)):
        with p.group(at=(x, y), turn=rng.uniform(-20, 20), scale=size):
            p.solid("".join(leaf(0, 0, 40, a, 0.36) for a in (-90, 48, 132)), colour, 1.1, 0)
            for side in (-1, 1):
                wing = blob([(0, 0, 0), (side * 16, -24), (side * 37, -18), (side * 37, 4), (side * 20, 11)])
                p.line(wing, darker(colour, 0.45), 2.2)
                p.flat(wing, p.radial([colour, lighter(colour, 0.75)], (0.5 - side / 2, 0.6), 1))
            p.solid(blob([(0, -4), (9, 4), (5, 12), (0, 22, 0), (-5, 12), (-9, 4)]), darker(colour, 0.3), 1, 0)
            p.flat(ellipse(0, 1, 4.5), "#FFE27A")


@prop(60, 160)
def reeds(p, rng, colour="#6E9C48"):
    for shade in (darker(colour, 0.35), colour):
        p.flat("".join(leaf(x, 0, rng.uniform(70, 135), -90 + x * 1.1, 0.055, -x * 0.006) for x in range(-20, 21, 7)),
               p.linear([lighter(shade, 0.3), darker(shade, 0.2)]))
    for x in (-22, 3, 24):
        y = rng.uniform(-135, -95)
        p.line(f"M{x / 3:.0f} 0L{x} {y - 26:.0f}", darker(colour, 0.25), 2.4)
        p.solid(taper([(x * 0.9, y + 14), (x * 0.96, y - 12)], [9, 9]), "#8A5630", 1.4, 3)


@prop(120, 120)
def fern(p, rng, colour="#4E9A48"):
    for heading, curl, shade in ((-100, -40, 0.25), (-76, 46, 0.25), (-128, -66, 0.05), (-52, 66, 0.1)):
        frond(p, 0, 0, rng.uniform(100, 125), heading, curl, darker(colour, shade), 0.17)


@prop(130, 170)
def broad_leaves(p, rng, colour="#2F9460"):
    for heading, shade in ((-104, 0.3), (-68, 0.3), (-138, 0.12), (-38, 0.16), (-88, 0), (-166, 0), (-12, 0.05)):
        length, green = rng.uniform(105, 150), darker(colour, shade)
        p.solid(leaf(0, 0, length, heading, 0.36), green, 1.6, 0)
        ribs = curve([(0, 0), polar(0, 0, length * 0.92, heading)])
        for share in (0.3, 0.45, 0.6):
            root = polar(0, 0, length * share, heading)
            ribs += "".join(curve([root, polar(*root, length * 0.19, heading + side)]) for side in (-42, 42))
        p.line(ribs, lighter(green, 0.35), 1.4, 0.8)


@prop(60, 30)
def lily(p, rng, bloom="#F7A8C8"):
    for x, y, r in ((-24, 2, 32), (30, 9, 22)):
        p.solid(f"M{x} {y}l{r * 0.9:.0f} {r * 0.17:.0f}a{r} {r * 0.38:.0f} 0 1 1 2 {-r * 0.26:.0f}Z", "#62AC58", 1.4, 2)
    if rng.random() < 0.7:
        p.solid("".join(leaf(-26, 0, 24, a, 0.42) for a in (-165, -15, -130, -50, -90)), bloom, 1, 0)


@prop(130, 240)
def mushroom(p, rng, colour="#D8483C", glow=None):
    """A spotted cap on a bowed stalk; with `glow` its gills give light."""
    lean, w, dome = rng.uniform(-20, 20), rng.uniform(84, 104), rng.uniform(66, 92)
    if glow:
        p.glow(lean, -135, 130, shining(glow), 0.5, 120)
        p.glow(0, 0, 110, shining(glow), 0.4, 28)
    p.shadow(8, 2, 56, 13, 0.3)
    p.solid(ellipse(lean, -148, w * 0.94, 20), glow or "#E8CFA6", 1.6, 0, edge=darker(colour, 0.5))
    p.line("".join(f"M{lean:.0f} -154L{lean + polar(0, 0, w * 0.9, a)[0]:.0f} {-148 + polar(0, 0, 18, a)[1]:.0f}"
                   for a in range(0, 181, 12)), darker(glow or "#E8CFA6", 0.3), 1.2)
    p.solid(blob([(-26, 0), (-18, -50), (lean - 14, -110), (lean - 12, -152, 0), (lean + 12, -152, 0),
                  (lean + 13, -108),
                  (19, -48), (27, 0), (0, 7)]), "#EFE2CC", 1.6, 9)
    p.solid(blob([(lean - 13, -118, 0), (lean + 13, -118, 0), (lean + 24, -96, 0), (lean + 8, -98), (lean - 2, -92),
                  (lean - 12, -98), (lean - 25, -97, 0)]), "#F6EAD8", 1.2, 3)
    p.solid(blob([(lean - w, -152), (lean - w * 0.68, -152 - dome * 0.62), (lean, -152 - dome),
                  (lean + w * 0.68, -152 - dome * 0.62), (lean + w, -150), (lean + w * 0.5, -153), (lean, -156),
                  (lean - w * 0.5, -153)]), colour, 1.8, 9)
    for x, y, r in ((-0.6, 0.32, 11), (-0.24, 0.68, 13), (0.06, 0.3, 10), (0.34, 0.64, 9), (0.62, 0.28, 9),
                    (-0.27, 0.24, 5)):
        p.flat(pebble(rng, lean + x * w, -152 - y * dome, r, r * 0.7, 6, 0.1), lighter(glow or "#FFEFD4", 0.5), 0.92)


@prop(130, 80)
def log(p, rng, moss="#76B043"):
    p.shadow(6, 2, 135, 20, 0.35)
    p.solid(blob([(-112, -4), (-120, -34), (-106, -60), (-30, -60, 0), (-20, -84, 0), (0, -80, 0), (2, -62, 0),
                  (96, -64, 0), (96, 2, 0)]), "#82552F", depth=10)
    p.line("M-100 -18q60 5 110 -1M-30 -32q50 3 100 -2M10 -10h60", "#54341C", 2)
    p.solid(ellipse(96, -31, 22, 33), "#DDB47A", depth=3)
    p.flat(ellipse(97, -31, 13, 22), "#4A2E1A")
    p.solid(puff(rng, -66, -56, 46, 12, 11) + puff(rng, 40, -62, 32, 9, 9), moss, 1.6, 4)


@prop(60, 320)
def kelp(p, rng, colour="#3FA078"):
    for x, shade in ((-18, 0.3), (20, 0.15), (0, 0)):
        steps = rng.randint(5, 8)
        spine = [(x * (0.4 + i / 4) + (9 if i % 2 else -9), -i * 42) for i in range(steps)]
        p.solid(taper(spine, [7] + [21] * (steps - 3) + [15, 2]), darker(colour, shade), 1.5, 0)
        p.line(curve(spine), lighter(colour, 0.35 - shade), 1.5, 0.7)


@prop(90, 150)
def coral(p, rng, colour="#F2707C"):
    p.shadow(6, 0, 55, 12, 0.25)
    limbs = []

    def grow(x, y, length, heading, width, forks):
        stem = arc_points(x, y, length, heading, (-90 - heading) * 0.7, 2)
        limbs.append(taper([s[:2] for s in stem], [width, width * 0.9, width * 0.85]))
        for side in (-1, 1) if forks else ():
            grow(*stem[-1][:2], length * rng.uniform(0.65, 0.95), heading + side * rng.uniform(28, 48), width * 0.8,
                 forks - 1)

    for heading in (-135, -48, -90):
        grow(0, -6, rng.uniform(42, 56), heading, 17, 2)
    p.solid("".join(limbs), colour, 1.8, 4)


@prop(60, 120)
def sponge(p, rng, colour="#A67AE0"):
    p.shadow(6, 0, 55, 12, 0.25)
    for x, height in ((-8, 108), (22, 82), (-36, 64), (42, 44), (2, 46)):
        y = -height * rng.uniform(0.9, 1.1)
        p.solid(blob([(x * 0.5 - 9, 0), (x - 13, y * 0.55), (x - 15, y), (x + 15, y), (x + 13, y * 0.55),
                      (x * 0.5 + 9, 0)]),
                colour, 1.8, 6)
        p.flat(ellipse(x, y + 2, 10, 4.5), darker(colour, 0.55))


@prop(30, 20)
def starfish(p, rng, colour="#F28A4A"):
    with p.group(scale=(1, 0.65)):
        p.solid(star(0, 0, 32, 12, radius=7, turn=rng.uniform(0, 70)), colour, 1.8, 4)
        p.flat("".join(ellipse(*polar(0, 0, 7, a), 1.8) for a in range(0, 360, 72)), lighter(colour, 0.7))


@prop(100, 100)
def thorns(p, rng, colour="#6B3F3A"):
    for heading, curl in ((-150, 170), (-40, -160), (-110, 150), (-70, -190)):
        stem = arc_points(rng.uniform(-30, 30), 0, rng.uniform(130, 180), heading, curl, 8)
        spikes = "".join(leaf(x, y, 15, way + (70 if i % 2 else -70), 0.25) for i, (x, y, way) in enumerate(stem[1:]))
        p.solid(taper([s[:2] for s in stem], [9 - i * 0.8 for i in range(9)]) + spikes, colour, 1.3, 0)
