"""Containers and heaps that the stores and the events share. Each stands on y = 0."""
import random

from ink import GOLD, blob, box, darker, ellipse, mirrored

from .icons import coin, place
from .ornament import (GOLD_DEEP, GOLD_EDGE, RUBY, WOOD_EDGE, both_sides, gem, gilt, hollow, plank, stud, wire)

CHEST_WOOD = "#9A5428"


def flat_coin(p):
    p.solid("M-26 0A26 11 0 0 1 26 0V8A26 11 0 0 1 -26 8Z", "#DE921C", 1.8, 0, edge=GOLD_EDGE)
    p.line("M-18 9v5M-9 11v6M0 12v6M9 11v6M18 9v5", "#9A5608", 1.2, 0.7)
    p.flat(ellipse(0, 0, 26, 11), p.linear(["#FFF0A0", "#FBC334"], (0, 0), (1, 1)))
    p.line(ellipse(0, 0, 18, 7), GOLD_DEEP, 1.6)


def coin_stack(p, x, y, count, scale=1):
    for i in range(count):
        place(p, flat_coin, x + (i * 7 % 5 - 2) * scale, y - (12 + i * 10) * scale, scale)


def coin_heap(p, x, y, width, height, seed=1):
    rng = random.Random(seed)
    gilt(p, f"M{x - width / 2} {y}Q{x} {y - height * 1.9} {x + width / 2} {y}Z", 2, 4)
    rows = int(height / 11)
    for row in range(rows):
        span = (width - 36) * ((row + 0.4) / rows) ** 0.6
        count = int(span / 27) + 1
        for i in rng.sample(range(count), count):
            place(p, flat_coin, x + span * ((i + 0.5) / count - 0.5) + rng.uniform(-4, 4),
                  y - height + 8 + row * 11 + rng.uniform(-3, 3), 0.7, rng.uniform(-28, 28))


def sack(p, colour):
    p.solid(blob(mirrored([(0, 0), (52, -6), (72, -44), (58, -90), (36, -112, 0), (58, -138, 0), (0, -146)], 0)),
            colour, 3.5, 12, 0.35)
    p.line("M-26 -106Q-42 -88 -44 -72M26 -106Q40 -92 44 -76", darker(colour, 0.35), 3)
    coin_heap(p, 0, -130, 108, 34)
    wire(p, "M-38 -111Q0 -100 38 -111M24 -106Q42 -98 50 -82", 6, "#E9C47C")
    place(p, coin, 0, -52, 0.66)


def chest_base(p, colour=CHEST_WOOD):
    """220 wide and 96 high."""
    plank(p, "M-108 -96H108L100 0H-100Z", (-110, -96, 220, 96), colour, 2, 9)
    p.line("M-105 -60H105M-102 -32H102", WOOD_EDGE, 2, 0.55)
    for _ in both_sides(p):
        gilt(p, "M84 -96H110L102 0H79Z", 2.5, 3)
        gilt(p, "M62 3Q66 -22 104 -28L106 3Z", 2.5, 3)
        for x, y in ((95, -64), (93, -42), (90, -9)):
            stud(p, x, y, 3)
    gilt(p, box(-114, -102, 228, 18, 6), 2.5, 3)


def chest_lid(p, colour=CHEST_WOOD):
    """Shut, with its lower edge on y = 0."""
    plank(p, "M-110 0C-114 -52 -94 -76 -68 -76H68C94 -76 114 -52 110 0Z", (-110, -76, 220, 76), colour, 5, 8)
    p.line("M-106 -34H106M-96 -58H96", WOOD_EDGE, 2, 0.5)
    for _ in both_sides(p):
        gilt(p, "M85 0C88 -44 76 -68 56 -79H74C100 -76 116 -50 111 0Z", 2.5, 3)
        for x, y in ((98, -28), (88, -55)):
            stud(p, x, y, 3)
    gilt(p, box(-115, -15, 230, 17, 6), 2.5, 3)
    gem(p, 0, -48, 12, RUBY)


def open_lid(p, colour=CHEST_WOOD):
    """Thrown back, showing its lining, with its hinge on y = 0."""
    p.solid("M-102 0L-114 -78Q-104 -112 -60 -114H60Q104 -112 114 -78L102 0Z", colour, 3, 5, edge=WOOD_EDGE)
    lining = "M-94 0L-103 -74Q-94 -98 -58 -100H58Q94 -98 103 -74L94 0Z"
    hollow(p, lining, "#8C1E34", "#24060E", 20, 0.8)
    wire(p, lining, 9)


def hasp(p):
    gilt(p, "M-22 -22H22Q28 10 0 28Q-28 10 -22 -22Z", 2.5, 3)
    p.flat(ellipse(0, -5, 6) + "M-2 -4H2L5 12H-5Z", "#4A2508")


def open_chest(p, contents, colour=CHEST_WOOD):
    """An open chest; `contents` draws what sticks out of it, with the rim on y = 0."""
    with p.group(at=(0, -96)):
        open_lid(p, colour)
        p.glow(0, -30, 120, GOLD, 0.8, 80)
        contents(p)
    chest_base(p, colour)
    with p.group(at=(0, -72)):
        hasp(p)


def shut_chest(p):
    chest_base(p)
    with p.group(at=(0, -100)):
        chest_lid(p)
    with p.group(at=(0, -90)):
        hasp(p)


def crate(p):
    """190 wide and 70 high."""
    for top in (-70, -35):
        plank(p, box(-95, top, 190, 34, 4), (-95, top, 190, 34), "#B87A3C", top, 4)
    for _ in both_sides(p):
        p.solid(box(74, -73, 24, 74, 4), "#8A5129", 2.5, 4, edge=WOOD_EDGE)
        stud(p, 86, -56, 3)
        stud(p, 86, -16, 3)
