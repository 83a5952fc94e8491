"""Bits that fly off a breaking obstacle. They are pale, and take their colour from the emitter."""
from ink import blob, ellipse, polygon

from .brushes import bubble, pairs, part, ring_of

PALE = "#F2F2F2"
EDGE = "#7C7C84"


def draw():
    with part("debris/chip", (40, 40)) as p:
        p.solid(polygon(ring_of(0, 0, 16, 13, 6, 3, 0.3), 2), PALE, 2, 4, edge=EDGE)
    with part("debris/splinter", (40, 40)) as p:
        p.solid(polygon(pairs(0, -17, 9, 2, 1, 17, -8, -3)), PALE, 1.8, 3, edge=EDGE)
    with part("debris/drop", (40, 40)) as p:
        p.solid(ellipse(0, 0, 12, 14), PALE, 1.8, 4, edge="#A8A8B0")
    with part("debris/leaf", (40, 40)) as p:
        p.solid(blob([(-17, 0, 0), (-2, -9), (17, 0, 0), (-2, 9)]), PALE, 1.8, 4, edge=EDGE)
    with part("debris/bubble", (40, 40)) as p:
        bubble(p, 0, 0, 17)
