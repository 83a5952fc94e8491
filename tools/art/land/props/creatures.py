"""The small life that makes a landscape lived in."""
from ink import GOLD, INK, WHITE, blob, curve, ellipse, lighter, taper

from ..shapes import leaf, puff
from ..sheet import prop, shining


@prop(60, 170)
def flamingo(p, rng):
    p.line(ellipse(0, 0, 24, 5), WHITE, 1.6, 0.7)
    p.line("M0 0V-70M6 -70L24 -44L0 -38", "#D9607A", 3)
    p.solid(blob([(-50, -74, 0), (-22, -102), (14, -104), (28, -84), (4, -66), (-24, -70)])
            + taper([(18, -88), (34, -106), (22, -134), (24, -156), (38, -158)], [15, 10, 8, 10, 14]), "#F995AC", 1.6,
            5)
    p.solid(leaf(12, -90, 54, 168, 0.3), "#F2708F", 1, 0)
    p.solid(taper([(44, -158), (53, -152), (53, -141)], [8, 7, 2]), "#FFEBD8", 1, 0, edge=INK)
    p.flat(ellipse(38, -160, 1.8) + ellipse(53, -143, 2.4, 4), INK)


@prop(50, 60)
def sheep(p, rng):
    p.shadow(4, 0, 44, 10, 0.3)
    p.line("M-20 0v-16M-10 2v-16M12 2v-16M21 0v-16", "#4A3C38", 5)
    p.solid(puff(rng, 0, -32, 33, 20, 10), "#FBF4E4", 1.8, 6)
    p.solid(ellipse(35, -36, 11, 13) + leaf(30, -44, 18, 160, 0.4), "#5A4A46", 1.4, 0)
    p.flat(ellipse(38, -39, 2.2) + puff(rng, 33, -49, 8, 4, 6), WHITE)


@prop(40, 30)
def bee(p, rng):
    p.solid(leaf(0, -8, 32, -120, 0.5) + leaf(2, -8, 28, -72, 0.5), "#E4F6FF", 1, 0)
    p.solid(ellipse(0, 0, 22, 15) + leaf(-18, 1, 14, 175, 0.3), GOLD, 1.6, 4)
    p.line("M-10 -11q-4 11 0 22M2 -12q-4 12 0 24", INK, 5)
    p.flat(ellipse(14, -3, 2.4), INK)


@prop(50, 40)
def frog(p, rng):
    p.solid(ellipse(-22, -8, 13, 9) + ellipse(22, -8, 13, 9), "#5FA83E", 1.6, 3)
    p.solid(ellipse(0, -18, 23, 18) + ellipse(-12, -35, 8) + ellipse(12, -35, 8), "#7CC44A", 1.6, 4)
    p.flat(ellipse(0, -9, 13, 8) + ellipse(-12, -36, 5) + ellipse(12, -36, 5), "#F6F2C4")
    p.flat(ellipse(-11, -36, 2.6) + ellipse(13, -36, 2.6), INK)
    p.line("M-12 -24q12 8 24 0", "#2F5A22", 1.8)


@prop(45, 25)
def fish(p, rng, colour="#FFB13A"):
    p.solid(leaf(-18, 0, 26, 150, 0.35) + leaf(-18, 0, 26, 210, 0.35) + leaf(8, -10, 24, 215, 0.4),
            lighter(colour, 0.2), 1.2, 0)
    p.solid(blob([(-24, 0, 0), (0, -15), (22, -10), (32, 1, 0), (20, 12), (0, 14)]), colour, 1.4, 4)
    p.line("M8 -12q-5 12 0 24M-7 -11q-4 11 0 21", WHITE, 3.5, 0.85)
    p.flat(ellipse(20, -3, 2.4), INK)


@prop(60, 50)
def jellyfish(p, rng, colour="#F5B0F0"):
    p.glow(0, 0, 60, shining(colour), 0.5)
    for x in range(-18, 19, 9):
        p.line(curve([(x + (4 if i % 2 else -4), i * rng.uniform(15, 19)) for i in range(5)]), shining(colour), 2.4,
               0.7)
    p.flat("M-30 0a30 32 0 0 1 60 0" + "q-7.5 9 -15 0" * 4 + "Z", p.linear([shining(WHITE), shining(colour)]), 0.85)


@prop(100, 50)
def birds(p, rng, colour=WHITE):
    for x, y, size in ((0, 0, 26), (-56, 24, 19), (50, -26, 17), (74, 20, 13)):
        p.flat(leaf(x, y, size, rng.uniform(195, 215), 0.13, 0.25)
               + leaf(x, y, size, rng.uniform(-35, -15), 0.13, -0.25), colour)


@prop(30, 90)
def bubbles(p, rng):
    skin = p.radial([(0.55, WHITE, 0.08), (0.9, WHITE, 0.4), (1, WHITE, 0.85)])
    for i in range(3):
        x, y, r = rng.uniform(-14, 14), -8 - i * 30, 5 + i * rng.uniform(2, 6)
        p.flat(ellipse(x, y, r), skin)
        p.flat(ellipse(x - r * 0.35, y - r * 0.4, r * 0.22), WHITE)
