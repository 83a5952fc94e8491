"""Stone, ice, mountains and clouds."""
import math

from ink import MOSS, WHITE, blob, curve, darker, ellipse, lighter, mix, outline_of, polar, polygon, star, taper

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
        p.solid(puff(rng, -26, -6, 28, 13, 8) + puff(rng, 36, 0, 20, 9, 7) + puff(rng, -42, -26, 10, 15, 6), cap, 1.4,
                4)
    sign = rng.choice(["M-4 -118l15 24l-15 24l-15 -24ZM-4 -94h.1M-14 -56h20",
                       "M-4 -90q10 -4 6 8q-16 12 -20 -8q4 -24 26 -14q14 18 -4 40",
                       "M4 -120a17 17 0 1 0 0 32a22 22 0 0 1 0 -32M-20 -68q8 -9 16 0t16 0M12 -104h.1"])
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
            p.flat(polygon([(-w * 0.7, 0), (-w, w * 1.4 - h), (0, -h), (-w * 0.42, w * 1.7 - h), (-w * 0.35, 0)]),
                   WHITE, 0.4)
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
    for x, base, w, h in ((-130, -14, 190, rng.uniform(190, 260)), (140, -12, 180, rng.uniform(180, 270)),
                          (0, 0, 235, 365)):
        top = (x + rng.uniform(-20, 20), base - h)
        left, right = _slope(rng, top, (x - w, base), 7, 11), _slope(rng, top, (x + w, base), 7, 11)
        spine = _slope(rng, top, (x + w * 0.16, base + 26), 7, 19)
        shape = polygon(left[::-1] + right[1:] + [(x + w * 0.55, base + 18), spine[-1], (x - w * 0.5, base + 20)], 5)
        p.line(polyline(left[:0:-1] + right), darker(colour, 0.42), 4)
        p.flat(shape, p.linear([(0, lighter(colour, 0.25)), (0.6, colour), (1, foot or colour)]))
        with p.group(clip=shape):
            if snow:
                hem = [(x + w * (i / 7 - 1), top[1] + h * (0.3 + i % 2 * 0.13 + rng.uniform(0, 0.08)))
                       for i in range(15)]
                p.flat(polygon(hem + [(x + w, top[1] - 9), (x - w, top[1] - 9)], 6), snow)
            gullies = "".join(polygon([left[i], (left[i][0] + 16, left[i][1] + h * 0.14),
                                       (left[i][0] - 4, left[i][1] + h * 0.36),
                                       (left[i][0] + 1, left[i][1] + h * 0.15)]) for i in (2, 3, 4))
            shade = mix(darker(colour, 0.55), "#3A3F8A", 0.35)
            p.flat(polygon(spine + [(x + w + 20, base + 30), (x + w, top[1])]) + gullies,
                   p.linear([(0, shade, 0.42), (0.7, shade, 0.42), (1, shade, 0.08)]))


@prop(380, 560)
def volcano(p, rng, colour="#65474E"):
    for i in range(8, -1, -1):
        smoke, r = mix("#E08450", "#7C5C68", min(1, i / 5)), 36 + i * 5
        p.flat(puff(rng, i * i * 2.4 + (-1) ** i * 16, -340 - i * 19, r, r * 0.62, 9),
               p.linear([darker(smoke, 0.14), lighter(smoke, 0.14)]), 0.95)
    p.glow(0, -330, 200, shining(LAVA), 0.75)
    left, right = (_slope(rng, (way * 62, -318), (way * 365, 0), 11, 9) for way in (-1, 1))
    left, right = ([(x * (1 - 0.2 * math.sin(math.pi * i / 11)), y) for i, (x, y) in enumerate(side)]
                   for side in (left, right))
    cone = polygon(left[::-1] + [(-34, -304), (-12, -314), (22, -303)] + right + [(190, 26), (0, 34), (-170, 26)], 5)
    p.flat(ellipse(0, -316, 58, 13), shining("#FFD24A"))
    p.solid(cone, colour, 1.8, 0)
    with p.group(clip=cone):
        for x in range(-270, 300, 76):
            rib = _slope(rng, (x * 0.2, -312), (x * 1.1, 36), 7, 11)
            p.flat(polygon(rib + [(px + 8 + i * 7 + rng.uniform(-7, 7), py) for i, (px, py) in enumerate(rib)][::-1]),
                   darker(colour, 0.55), 0.36 + x / 1100)
            p.line(polyline(rib), lighter(colour, 0.25), 1.6, 0.5)
        p.glow(0, -320, 170, shining(LAVA), 0.6)
    for flow, widths in (([(-34, -304), (-48, -246), (-88, -186), (-96, -120), (-150, -64), (-176, -14)],
                          [22, 10, 15, 8, 10, 1]),
                         ([(20, -302), (24, -236), (2, -170), (30, -96), (12, -30), (20, 26)],
                          [26, 13, 18, 12, 19, 24]),
                         ([(24, -240), (66, -196), (84, -140), (132, -92)], [10, 10, 6, 1]),
                         ([(-88, -186), (-62, -130), (-70, -70)], [9, 6, 1])):
        p.line(curve(flow), shining(LAVA), 30, 0.14)
        p.flat(taper(flow, widths), shining(LAVA))
        p.flat(taper(flow, [width * 0.42 for width in widths]), shining("#FFE06A"))
    for _ in range(26):
        x, y = polar(0, -322, rng.uniform(16, 110), rng.uniform(-140, -40))
        p.flat(ellipse(x, y, rng.uniform(1.5, 5)), shining("#FFD24A"))


def rock_face(p, rng, x, y, w, h, colour, cap=None):
    """A weathered buttress, `w` to either side of (x, y): ledges, upright facets, cracks, and turf or snow on top."""
    def side(way):
        points, reach = [], w * 1.2
        for i in range(4):
            low, high = y - h * i / 4, y - h * (i + rng.uniform(0.8, 0.94)) / 4
            points += [(x + way * reach, low), (x + way * (reach + rng.uniform(-7, 2)), high)]
            reach -= w * rng.uniform(-0.03, 0.22)
        return points + [(x + way * reach * 0.9, y - h + rng.uniform(-7, 7))]

    left, right = side(-1), side(1)
    shape = polygon(left + [(x + rng.uniform(-9, 9), y - h - 8)] + right[::-1]
                    + [(x + w * 0.3, y + 11), (x - w * 0.5, y + 8)], 3)
    p.line(shape, outline_of(colour), 3)
    p.flat(shape, p.linear([lighter(colour, 0.14), colour, darker(colour, 0.2)]))
    with p.group(clip=shape):
        for share, paint, opacity in ((-0.5, lighter(colour, 0.5), 0.4), (0.05, darker(colour, 0.5), 0.2),
                                      (0.5, darker(colour, 0.6), 0.36)):
            seam = [(x + w * (share + rng.uniform(-0.17, 0.17)), py + rng.uniform(-6, 6)) for _, py in left]
            beyond = x + w * (1.4 if share > 0 else -1.4)
            p.flat(polygon([(seam[0][0], y + 14), *seam, (seam[-1][0], y - h - 14), (beyond, y - h - 14),
                            (beyond, y + 14)]), paint, opacity)
        for (lx, ly), (rx, ry) in zip(left[2:-1:2], right[2:-1:2]):
            end = rng.uniform(0.45, 1)
            ledge = [(lx + (rx - lx) * end * i / 4, ly + rng.uniform(0, 7) + 6 * (0 < i < 4)) for i in range(5)]
            p.flat(polygon(ledge + [(px - 4, py + rng.uniform(4, 11)) for px, py in ledge[-2::-1]]),
                   darker(colour, 0.55), 0.36)
            p.line(polyline((px, py - 1) for px, py in ledge), lighter(colour, 0.45), 1.6, 0.7)
            cx, cy = rng.choice(ledge[1:4])
            p.line(polyline([(cx, cy + 4), (cx + 4, cy + h * 0.07), (cx - 2, cy + h * 0.12), (cx + 2, cy + h * 0.19)]),
                   darker(colour, 0.5), 1.3, 0.6)
    x0, x1, top = left[-1][0] - 4, right[-1][0] + 4, y - h
    if cap:
        hem = [(x1 + (x0 - x1) * i / 12, top + (rng.uniform(13, 30) if i % 2 else rng.uniform(6, 12)), 0.5)
               for i in range(13)]
        p.solid(blob([(x0 + 4, top - 8), (x, top - 15), (x1 - 4, top - 8)] + hem), cap, 1.2, 5, edge=darker(cap, 0.45))
    else:
        p.flat(polygon([left[-1], (x, top - 7), right[-1], (x + w * 0.3, top + 12), (x - w * 0.4, top + 10)], 4),
               lighter(colour, 0.36))


@prop(175, 300)
def crag(p, rng, colour="#C9774A", cap=None):
    """A stack of buttresses: a butte, a sea stack or an ice wall."""
    p.shadow(20, 4, 175, 30, 0.3)
    for x, w, h, y in ((rng.uniform(-30, 20), 76, rng.uniform(235, 280), -8), (88, 50, rng.uniform(120, 210), 0),
                       (-96, 48, rng.uniform(90, 190), 2), (rng.uniform(-30, 40), 46, rng.uniform(50, 100), 10)):
        rock_face(p, rng, x, y, w, h, colour, cap)
    _stone(p, rng, -62, 20, 20, 20, colour, None)
    _stone(p, rng, 92, 18, 24, 22, colour, None)


@prop(220, 80)
def dune(p, rng, colour="#EDB868"):
    crest = rng.uniform(-10, 50)
    lee = [(crest, -66, 0), (crest + 50, -54), (150, -16), (215, 8, 0)]
    p.flat(blob([(-215, 6, 0), (-120, -22), (crest - 70, -56)] + lee + [(0, 22)]),
           p.linear([(0, lighter(colour, 0.45), 1), (0.55, lighter(colour, 0.2), 0.9), (1, colour, 0)]))
    shade = mix(darker(colour, 0.2), "#A8586C", 0.3)
    p.flat(blob(lee + [(-20, 24, 0), (crest + 10, -2), (crest + 30, -28), (crest + 8, -48)]),
           p.linear([(0, shade, 0.95), (0.5, shade, 0.6), (1, shade, 0)]))
    p.line("".join(f"M{crest - 40 - i * 26:.0f} {-46 + i * 11}q22 -2 30 6t26 5" for i in range(4)), shade, 1.6, 0.3)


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
    p.flat("".join(leaf(x, 20, rng.uniform(40, 100), 90, 0.07) for x in (-130, -118, -60, 20, 30, 112)),
           darker(green, 0.3))
    hem = [(165 - i * 27.5, 14 + 26 * (1 - (i / 6 - 1) ** 2) + i % 2 * 11) for i in range(13)]
    p.solid(blob([(-172, -4), (-100, -28), (0, -35), (100, -28), (172, -4)] + hem), green, 2, 13)
    if falls:
        p.flat(blob([(20, -6), (70, -8), (88, 36), (96, 300, 0), (54, 300, 0), (54, 40), (40, 12)]),
               p.linear([(0, "#7FD4F2", 1), (0.3, "#E4F8FF", 0.95), (1, WHITE, 0)]))


@prop(240, 150)
def cloud(p, rng, colour=WHITE, shade="#C5D8F2"):
    heaps = [(rng.uniform(-50, 30), -84, 66), (-96, -52, 54), (78, -58, 58), (-160, -24, 40), (152, -26, 44),
             (-34, -34, 62),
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
        p.flat("".join(leaf(0, -24, length, -90 + a, 0.075)
                       for a, length in ((0, 260), (-7, 200), (7, 210), (-20, 90), (22, 100))),
               p.linear([shining(WHITE), shining("#A6ECF2")]), 0.9)
        for x, y, r in ((-30, -232, 26), (32, -240, 28), (0, -268, 34)):
            p.flat(puff(rng, x, y, r, r * 0.7, 8), p.linear([shining(WHITE), shining("#BFE6F2")]), 0.92)
