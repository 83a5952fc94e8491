"""The four suit marks, about 100 across and centred on the origin."""
from ink import WHITE, ellipse

from .icons import HEART_SHAPE

RED = "#D9222E"
BLACK = "#262A40"
STEM = "M-4 8H4Q5 34 19 46H-19Q-5 34 -4 8Z"

# Shape, colour, and the streak of light on it.
SUITS = {
    "hearts": (HEART_SHAPE, RED, "M-37 -15Q-37 -31 -22 -32"),
    "diamonds": ("M0 -50Q18 -22 41 0Q18 22 0 50Q-18 22 -41 0Q-18 -22 0 -50Z", RED, "M-26 -3Q-13 -16 -4 -29"),
    "spades": ("M0 -50C14 -28 45 -15 45 10C45 35 12 39 0 17C-12 39 -45 35 -45 10C-45 -15 -14 -28 0 -50Z" + STEM,
               BLACK, "M-35 9Q-34 -6 -15 -20"),
    "clubs": (ellipse(0, -25, 23) + ellipse(-25, 11, 23) + ellipse(25, 11, 23) + ellipse(0, 2, 12) + STEM, BLACK,
              "M-14 -26Q-13 -38 -2 -39M-39 10Q-38 -1 -28 -3"),
}


def suit_mark(p, suit, x, y, size):
    shape, colour, streak = SUITS[suit]
    with p.group(at=(x, y), scale=size / 100):
        if size < 60:
            p.flat(shape, colour)
            return
        p.solid(shape, "#30364F" if colour == BLACK else "#E22A34", 2, 7, 0.3,
                "#14162A" if colour == BLACK else "#8A1020")
        p.line(streak, WHITE, 4.5, 0.6)
