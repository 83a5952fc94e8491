"""The screen between scenes: the mire by night, with the village on one shore and Morvane's citadel on the other.

It is cut into two sides and a thin middle that stretches to the screen, so whatever crosses a cut runs level.
"""
from ink import WHITE, blob, box, ellipse, star
from kit.ornament import wire

from .props import (boulder, citadel, cottage, crag, fern, fir, frog, great_tree, lantern, lily, log, menhir, mushroom,
                    oak, reeds, stilt_hut, willow)
from .shapes import leaf
from .sheet import kinds
from .vista import WIDTH, Vista

HEIGHT, SIDE, HORIZON = 1086, 640, 640
FIREFLY = "#FFE678"


def open_water(v):
    v.sky(["#12143C", "#202C68", "#2C5C88", "#58A8A8"], HORIZON, "#387C98", "#A8BCE8")
    v.flat(box(0, HORIZON, WIDTH, HEIGHT - HORIZON), v.linear(["#48949C", "#1F5F70", "#143C54", "#0E2840"]))
    v.mist(HORIZON, 70, 0.5, "#78C4BC")


def shore(v, edge, way):
    """Stars, hills and ripples from the screen's `edge`, dying away before the cut; `way` is 1 on the left."""
    def inwards(distance):
        return edge + way * distance

    for _ in range(60):
        size = v.rng.uniform(2, 8)
        v.flat(star(inwards(v.rng.uniform(0, SIDE - 12)), v.rng.uniform(60, 470), size, size * 0.3, 4), WHITE,
               v.rng.uniform(0.3, 0.9))
    for height, reach, colour in ((190, 630, "#3C7898"), (110, 560, "#2C6484")):
        v.flat(blob([(edge, HORIZON, 0), (edge, HORIZON - height, 0), (inwards(reach * 0.3), HORIZON - height * 0.9),
                     (inwards(reach * 0.62), HORIZON - height * 0.35), (inwards(reach), HORIZON, 0)]),
               v.linear([colour, "#4C98A4"]))
    for _ in range(46):
        near = v.rng.random() ** 1.5
        length = v.rng.uniform(40, 90) * (0.7 + near)
        v.flat(leaf(inwards(v.rng.uniform(80, SIDE - 80)) - length / 2, HORIZON + 12 + near * 380, length, 0, 0.03),
               "#A8ECE0", 0.3)


def fireflies(v, left):
    for _ in range(18):
        x, y = left + v.rng.uniform(30, SIDE - 30), v.rng.uniform(420, 980)
        v.glow(x, y, v.rng.uniform(12, 24), FIREFLY, 0.55)
        v.flat(ellipse(x, y, 2.6), "#FFF8D0")


def village(v):
    shore(v, 0, 1)
    v.moon(384, 330, 42)
    v.scatter(kinds(oak) + kinds(fir), 9, (60, 470), (636, 646), (0.25, 0.4), 0.6)
    v.islet(300, 716, 230, 24, "#3C7C70", "#284858", "#78C4BC")
    v.put(willow("#5C9C70"), 250, 706, 0.95, 0.25, mirrored=True)
    v.glow(420, 670, 170, FIREFLY, 0.35)
    v.put(cottage(), 410, 722, 0.72, 0.1, mirrored=True)
    v.scatter(kinds(lily), 5, (380, 540), (790, 890), (0.5, 1))
    v.islet(90, 1010, 340, 110, "#2C6C5C", "#1C3844", "#58A8A8")
    v.put(great_tree("#2C7C68", "#7A5A50", seed=1), -10, 1030, 0.92, -0.2)
    v.put(lantern(), 270, 930, 1.5)
    v.put(log(), 170, 1020, 1.1, -0.2)
    v.put(frog(), 182, 956, 1.05)
    v.put(reeds(), 400, 1070, 1, -0.5)
    v.put(fern("#2C8490"), 60, 1085, 1.4, -0.25)
    fireflies(v, 0)


def far_citadel(v):
    shore(v, WIDTH, -1)
    v.glow(1570, 360, 280, "#B478F0", 0.5)
    v.put(crag("#4C5488"), 1570, 650, 0.8, 0.45)
    v.put(citadel(), 1570, 600, 0.56, 0.3)
    v.scatter(kinds(fir), 12, (1420, 1860), (640, 656), (0.25, 0.45), 0.5)
    v.put(stilt_hut(), 1500, 790, 0.7, 0.15, mirrored=True)
    v.scatter(kinds(lily), 4, (1420, 1560), (860, 900), (0.6, 1))
    v.islet(1840, 1000, 340, 110, "#2C6C5C", "#1C3844", "#58A8A8")
    v.put(great_tree("#2C7C68", "#7A5A50", seed=2), 1930, 1030, 0.9, -0.2, flip=True)
    v.put(menhir(), 1730, 940, 1.1)
    v.put(mushroom("#30A8C8", "#8CFFEC"), 1820, 1030, 0.95)
    v.put(mushroom("#D850A4", "#FFB4EC", seed=1), 1640, 935, 0.4)
    v.put(boulder("#64709A", "#4C9C78"), 1540, 1070, 0.9, -0.5)
    fireflies(v, WIDTH - SIDE)


def rails(v):
    for y, rod in ((0, 40), (HEIGHT - 40, HEIGHT - 40)):
        v.flat(box(0, y, WIDTH, 40), v.linear(["#8A5129", "#5A3118"]))
        wire(v, f"M-10 {rod}H{WIDTH + 10}", 7)


def draw_tips_screen():
    for name, left, width, sights in (("left", 0, SIDE, village), ("middle", SIDE, 16, None),
                                      ("right", WIDTH - SIDE, SIDE, far_citadel)):
        v = Vista(name)
        v.width, v.height = width, HEIGHT
        with v.group(at=(-left, 0)):
            open_water(v)
            if sights:
                sights(v)
            rails(v)
        v.save(f"tips_screen/back_{name}")
