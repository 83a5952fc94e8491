"""Stone, ice, mountains and clouds."""
from ink import MOSS, WHITE, blob, curve, darker, ellipse, lighter, mix, outline_of, polygon, star, taper

from ..shapes import leaf, pebble, polyline, puff
from ..sheet import prop, shining

STONE = "#9A9A9E"
LAVA = "#FF7A22"


def _stone(p, rng, x, y, w, h, colour, cap):
    """One faceted stone, with moss or snow on it when `cap` is a colour."""
    def at(u, v):
        return x + (u + rng.uniform(-0.07, 0.07)) * w, y - (v + rng.uniform(-0.05, 0.05)) * h

    rim = [at(*uv) for uv in ((-1, 0.03), (-0.9, 0.55), (-0.42, 0.98), (0.3, 1), (0.82, 0.6), (1, 0.03), (0.2, -0.12))]
    knee, shape = at(0.2, 0.56), polygon(rim, w * 0.14)
    p.line(shape, outline_of(colour), 4.4)
    p.flat(shape, p.linear([colour, darker(colour, 0.16)]))
    p.flat(polygon([knee, *rim[3:]], w * 0.14), darker(colour, 0.3))
    p.flat(polygon([*rim[1:4], knee, at(-0.4, 0.5)], w * 0.12), lighter(colour, 0.3))
    p.line(polyline([at(-0.45, 0.42), at(-0.35, 0.26), at(-0.46, 0.12)]), darker(colour, 0.35), 1.8)
    if cap:
        p.solid(blob([at(-0.82, 0.66), at(-0.42, 1.02), at(0.3, 1.04), at(0.7, 0.74), at(0.36, 0.74), at(0.1, 0.6),
                      at(-0.2, 0.74), at(-0.52, 0.58)]), cap, 1.2, 4, edge=darker(cap, 0.4))


@prop(100, 90)
def boulder(p, rng, colour=STONE, cap=None):
    p.shadow(12, 3, 100, 22, 0.35)
    _stone(p, rng, -8, 0, 64, rng.uniform(66, 90), colour, cap)
    _stone(p, rng, 56, 10, 28, 32, colour, None)
    _stone(p, rng, -66, 12, 16, 17, colour, None)


@prop(70, 230)
def menhir(p, rng, colour="#8E9A98", rune="#8CF5D2", cap=MOSS):
    p.shadow(14, 3, 76, 18, 0.35)
    h = rng.uniform(170, 215)
    rim = [(-46, 2), (-50, -h * 0.45), (-40, -h * 0.86), (-16, -h * 0.9), (-8, -h * 0.97), (30, -h), (44, -h * 0.62),
           (38, -h * 0.52), (47, -h * 0.42), (50, 0), (20, 9)]
    p.solid(polygon(rim, 6), colour, depth=0)
    p.flat(polygon([(20, -h * 0.5), (16, -h * 0.93), *rim[5:]], 6), darker(colour, 0.3))
    p.flat(polygon([(-44, -h * 0.5), *rim[2:6], (14, -h * 0.9), (-32, -h * 0.8)], 5), lighter(colour, 0.3))
    p.line(polyline([rim[3], (-12, -h * 0.78), (-20, -h * 0.7)]), darker(colour, 0.4), 1.8)
    if cap:
        p.solid(puff(rng, -26, -6, 28, 13, 8) + puff(rng, 36, 0, 20, 9, 7) + puff(rng, -42, -26, 10, 15, 6), cap, 1.4, 4)
    sign = rng.choice(["M-6 -56v-62l18 16l-18 14l18 22", "M-4 -90q10 -4 6 8q-16 12 -20 -8q4 -24 26 -14q14 18 -4 40",
                       "M-2 -52v-64M-18 -112l16 22l16 -22M-12 -70h20"])
    p.glow(-2, -88, 52, shining(rune), 0.5)
    p.line(sign, shining(rune), 4.5)


@prop(120, 220)
def crystal(p, rng, colour="#7FD8F2", glow=True):
    if glow:
        p.glow(0, -80, 120, shining(colour), 0.5, 130)
    p.shadow(6, 4, 84, 18, 0.3)
    for x, turn, height, w in ((-22, -24, 140, 20), (24, 22, 156, 21), (0, -3, 205, 27), (-36, -52, 84, 15),
                               (38, 50, 90, 15), (8, 12, 72, 15)):
        h = height * rng.uniform(0.82, 1.05)
        with p.group(at=(x, 4), turn=turn + rng.uniform(-5, 5)):
            shape = polygon([(-w * 0.7, 0), (-w, w * 1.4 - h), (0, -h), (w, w * 1.4 - h), (w * 0.7, 0)])
            p.line(shape, darker(colour, 0.55), 3.4)
            p.flat(shape, p.linear([lighter(colour, 0.3), colour, darker(colour, 0.3)]))
            p.flat(polygon([(w * 0.25, 0), (w * 0.36, w * 1.7 - h), (0, -h), (w, w * 1.4 - h), (w * 0.7, 0)]),
                   darker(colour, 0.5), 0.45)
            p.flat(polygon([(-w * 0.7, 0), (-w, w * 1.4 - h), (0, -h), (-w * 0.42, w * 1.7 - h), (-w * 0.35, 0)]), WHITE, 0.4)
            p.flat(polygon([(0, -h), (w * 0.36, w * 1.7 - h), (-w * 0.42, w * 1.7 - h)]), WHITE, 0.6)
    p.flat(star(-14, -150, 17, 2.5, 4), shining(WHITE))


def _slope(rng, start, end, steps, rough):
    """A ragged way down from a summit, steepest at the top."""
    return [(start[0] + (end[0] - start[0]) * (i / steps) ** 1.15 + rng.uniform(-rough, rough) * (0 < i < steps),
             start[1] + (end[1] - start[1]) * i / steps + rng.uniform(-rough, rough) * (0 < i < steps))
            for i in range(steps + 1)]


@prop(330, 380)
def mountain(p, rng, colour="#8493B0", snow="#F4FAFF", foot=None):
    """Three peaks, lit from the left; their foot fades into the colour `foot`."""
    for x, base, w, h in ((-130, -14, 190, rng.uniform(190, 260)), (140, -12, 180, rng.uniform(180, 270)), (0, 0, 235, 365)):
        top = (x + rng.uniform(-20, 20), base - h)
        left, right = _slope(rng, top, (x - w, base), 7, 11), _slope(rng, top, (x + w, base), 7, 11)
        spine = _slope(rng, top, (x + w * 0.16, base + 26), 7, 19)
        shape = polygon(left[::-1] + right[1:] + [(x + w * 0.55, base + 18), spine[-1], (x - w * 0.5, base + 20)], 5)
        p.line(polyline(left[:0:-1] + right), darker(colour, 0.42), 4)
        p.flat(shape, p.linear([(0, lighter(colour, 0.25)), (0.6, colour), (1, foot or colour)]))
        with p.group(clip=shape):
            if snow:
                hem = [(x + w * (i / 7 - 1), top[1] + h * (0.3 + i % 2 * 0.13 + rng.uniform(0, 0.08))) for i in range(15)]
                p.flat(polygon(hem + [(x + w, top[1] - 9), (x - w, top[1] - 9)], 6), snow)
            gullies = "".join(polygon([left[i], (left[i][0] + 16, left[i][1] + h * 0.14), (left[i][0] - 4, left[i][1] + h * 0.36),
                                       (left[i][0] + 1, left[i][1] + h * 0.15)]) for i in (2, 3, 4))
            shade = mix(darker(colour, 0.55), "#3A3F8A", 0.35)
            p.flat(polygon(spine + [(x + w + 20, base + 30), (x + w, top[1])]) + gullies,
                   p.linear([(0, shade, 0.42), (0.7, shade, 0.42), (1, shade, 0.08)]))


@prop(380, 560)
def volcano(p, rng, colour="#65474E"):
    for i in range(7):
        smoke, r = mix("#B8644A", "#54424E", i / 6), 40 + i * 7
        p.flat(puff(rng, i * i * 4, -345 - i * 28, r, r * 0.62, 9), p.linear([darker(smoke, 0.15), lighter(smoke, 0.12)]), 0.92)
    p.glow(0, -330, 200, shining(LAVA), 0.75)
    cone = blob([(-370, 0, 0), (-240, -76), (-190, -130, 0), (-130, -190), (-66, -318, 0), (-26, -308, 0), (16, -316, 0),
                 (64, -322, 0), (124, -200), (176, -150, 0), (240, -76), (370, 0, 0), (170, 26), (-150, 26)])
    p.solid(cone, colour, 2.2, 0)
    p.flat(polygon([(24, -312), (64, -322), (124, -198), (176, -150), (240, -74), (370, 0), (150, 27), (110, -80), (62, -160)])
           + "".join(leaf(x * 0.3, -250, 250, 90 - x * 0.22, 0.06) for x in (-170, -90, -10)), darker(colour, 0.5), 0.5)
    p.flat(ellipse(0, -318, 60, 11), shining("#FFD24A"))
    for flow in ([(-26, -312), (-44, -240), (-92, -170), (-96, -100), (-170, -20)],
                 [(12, -314), (20, -230), (-4, -150), (34, -70), (14, 18)], [(44, -314), (74, -236), (88, -180), (140, -120)]):
        p.line(curve(flow), shining(LAVA), 34, 0.18)
        p.flat(taper(flow, [24, 13, 15, 11, 16]), shining(LAVA))
        p.flat(taper(flow, [13, 5, 6, 3, 6]), shining("#FFE06A"))
    p.flat("".join(leaf(rng.uniform(-30, 30), -322, rng.uniform(40, 95), a, 0.09) for a in range(-135, -40, 15)), shining("#FFC23A"))


@prop(170, 300)
def crag(p, rng, colour="#C9774A", cap=None):
    """A stack of flat-topped rock pillars with strata: a butte, a sea stack or an ice wall."""
    p.shadow(20, 4, 175, 30, 0.3)
    for x, w, h, y in ((-14, 70, 280, -8), (84, 48, rng.uniform(150, 220), 0), (-96, 46, rng.uniform(110, 190), 2),
                       (14, 50, rng.uniform(60, 110), 12)):
        sides = [[(x + side * (w * (1.16 - i * 0.06) + rng.uniform(-5, 5)), y - h * i / 5) for i in range(6)] for side in (-1, 1)]
        shape = polygon(sides[0] + sides[1][::-1] + [(x, y + 10)], 7)
        p.line(shape, outline_of(colour), 3.6)
        p.flat(shape, p.linear([lighter(colour, 0.2), colour, darker(colour, 0.2)]))
        p.flat(polygon([(px - w * rng.uniform(0.5, 0.8), py) for px, py in sides[1]] + sides[1][::-1], 6), darker(colour, 0.55), 0.4)
        p.line("".join(f"M{lx + 3:.0f} {ly:.0f}q{w * 0.6:.0f} 12 {w * rng.uniform(0.8, 1.7):.0f} 5" for lx, ly in sides[0][1:5]),
               darker(colour, 0.35), 2, 0.6)
        if cap:
            drips = [(x + w * (0.9 - i * 0.3), y - h + (24 if i % 2 else 11) + rng.uniform(-4, 6)) for i in range(7)]
            p.solid(blob([(x - w * 0.88, y - h - 6), (x, y - h - 14), (x + w * 0.88, y - h - 6)] + drips), cap, 1.5, 5,
                    edge=darker(cap, 0.45))
        else:
            p.flat(pebble(rng, x, y - h + 2, w * 0.84, 9, 7, 0.06), lighter(colour, 0.42))


@prop(220, 100)
def dune(p, rng, colour="#EDB868"):
    crest = rng.uniform(-30, 40)
    p.flat(blob([(-215, 6, 0), (-90, -44), (crest, -88, 0), (110, -40), (215, 8, 0), (0, 22)]),
           p.linear([(0, lighter(colour, 0.42), 1), (0.6, lighter(colour, 0.15), 1), (1, colour, 0)]))
    p.flat(blob([(crest, -88, 0), (110, -40), (215, 8, 0), (10, 22, 0), (crest + 30, -16), (crest - 2, -52)]),
           p.linear([(0, darker(colour, 0.3), 1), (0.6, darker(colour, 0.18), 0.9), (1, colour, 0)]))


@prop(190, 60)
def floating_isle(p, rng, green="#7CC455", colour="#A07C66", falls=False):
    """An island in the air; the origin is the middle of its lawn."""
    for x, w, h, shade in ((-104, 62, 110, 0.1), (104, 62, 126, 0.3), (46, 76, 186, 0.22), (-26, 92, 230, 0)):
        h *= rng.uniform(0.85, 1.05)
        tip, knee = (x * 0.72, h), (x + w * 0.3, h * 0.45)
        p.solid(polygon([(x - w, 4), (x + w, 4), (x + w * 0.72, h * 0.42), (x + w * 0.3, h * 0.68), tip,
                         (x - w * 0.4, h * 0.62), (x - w * 0.84, h * 0.34)], 7), darker(colour, shade), 2, 0)
        p.flat(polygon([(x + w * 0.2, 4), (x + w, 4), (x + w * 0.72, h * 0.42), (x + w * 0.3, h * 0.68), tip,
                        (knee[0] - w * 0.3, knee[1])], 7), darker(colour, 0.6), 0.35)
        p.line(f"M{x - w * 0.76:.0f} {h * 0.34:.0f}q{w * 0.5:.0f} 12 {w:.0f} 6", darker(colour, 0.45), 2, 0.6)
    p.flat("".join(leaf(x, 20, rng.uniform(40, 100), 90, 0.07) for x in (-130, -118, -60, 20, 30, 112)), darker(green, 0.3))
    hem = [(165 - i * 27.5, 14 + 26 * (1 - (i / 6 - 1) ** 2) + i % 2 * 11) for i in range(13)]
    p.solid(blob([(-172, -4), (-100, -28), (0, -35), (100, -28), (172, -4)] + hem), green, 2, 13)
    if falls:
        p.flat(blob([(20, -6), (70, -8), (88, 36), (96, 300, 0), (54, 300, 0), (54, 40), (40, 12)]),
               p.linear([(0, "#7FD4F2", 1), (0.3, "#E4F8FF", 0.95), (1, WHITE, 0)]))


@prop(240, 150)
def cloud(p, rng, colour=WHITE, shade="#C5D8F2"):
    heaps = [(rng.uniform(-50, 30), -84, 66), (-96, -52, 54), (78, -58, 58), (-160, -24, 40), (152, -26, 44), (-34, -34, 62),
             (52, -24, 52)]
    p.flat(pebble(rng, 0, -6, 232, 17, 10, 0.06), shade)
    for x, y, r in heaps:
        r *= rng.uniform(0.88, 1.15)
        p.flat(puff(rng, x, y, r * 1.12, r * 0.72, 9), p.linear([(0.2, mix(colour, shade, 0.3)), (0.8, shade)]))
        p.flat(puff(rng, x - r * 0.1, y - r * 0.16, r * 0.96, r * 0.58, 8),
               p.linear([(0.35, colour, 1), (1, colour, 0.1)], (0.35, 0), (0.6, 1)))


@prop(130, 330)
def geyser(p, rng, colour="#C9B79A", spout=True):
    """A hot spring in terraces of sinter."""
    for y, w in ((0, 120), (-18, 84)):
        p.solid(pebble(rng, 0, y, w, w * 0.28, 11, 0.07), colour, 1.8, 9)
        p.flat(pebble(rng, -2, y - 6, w * 0.82, w * 0.17, 9, 0.06), p.radial([shining("#D5FFF4"), shining("#4FD2D0")]))
    for i in range(7 if spout else 4):
        p.glow(rng.uniform(-30, 40), -56 - i * 36, 46 + i * 7, shining("#EAF8FF"), 0.4)
    if spout:
        p.flat("".join(leaf(0, -24, length, -90 + a, 0.075) for a, length in ((0, 260), (-7, 200), (7, 210), (-20, 90), (22, 100))),
               p.linear([shining(WHITE), shining("#A6ECF2")]), 0.9)
        for x, y, r in ((-30, -232, 26), (32, -240, 28), (0, -268, 34)):
            p.flat(puff(rng, x, y, r, r * 0.7, 8), p.linear([shining(WHITE), shining("#BFE6F2")]), 0.92)
