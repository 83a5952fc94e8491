"""What all obstacles share: the shade behind them, and bits that fly off, pale so that the emitter can tint them."""
from ink import blob, ellipse, polygon

from .brushes import bubble, pairs, part, ring_of

PALE = "#F2F2F2"
EDGE = "#7C7C84"


def draw():
    with part("common/chip", (40, 40)) as p:
        p.solid(polygon(ring_of(0, 0, 16, 13, 6, 3, 0.3), 2), PALE, 2, 4, edge=EDGE)
    with part("common/splinter", (40, 40)) as p:
        p.solid(polygon(pairs(0, -17, 9, 2, 1, 17, -8, -3)), PALE, 1.8, 3, edge=EDGE)
    with part("common/drop", (40, 40)) as p:
        p.solid(ellipse(0, 0, 12, 14), PALE, 1.8, 4, edge="#A8A8B0")
    with part("common/leaf", (40, 40)) as p:
        p.solid(blob([(-17, 0, 0), (-2, -9), (17, 0, 0), (-2, 9)]), PALE, 1.8, 4, edge=EDGE)
    with part("common/bubble", (40, 40)) as p:
        bubble(p, 0, 0, 17)
    with part("common/shade", (96, 96)) as p:
        p.glow(0, 0, 48, "#14306B", 0.42)
