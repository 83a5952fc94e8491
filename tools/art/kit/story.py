"""Orrin's note, the tutorials' arrow and the speech bubble."""
from ink import GOLD, INK, WHITE, curve, ellipse, polygon

from .ornament import RUBY, WOOD_EDGE, drop_shadow, four_corners, gem, hollow, inset, rounded, sprite, stud, wire
from .panels import parchment

BUBBLE_PAPER = "#FFFBEE"
BUBBLE_LINE = "#6B4020"


def note():
    with sprite("story/note", 200, 200, (70,) * 4) as p:
        drop_shadow(p, inset(p, 9, 34), 5, 3, 0.55)
        p.solid(inset(p, 9, 34), "#8A5129", 3, 4, 0.4, WOOD_EDGE)
        parchment(p, inset(p, 21, 23), 18)
        wire(p, inset(p, 21, 23), 4)
        for _ in four_corners(p):
            stud(p, 23, 23, 6)
    with sprite("story/note_button_back", 206, 140) as p:
        plate = rounded(9, 8, 188, 120, 46)
        drop_shadow(p, plate, 5, 3, 0.55)
        p.solid(plate, "#8A5129", 3, 4, 0.4, WOOD_EDGE)
        wire(p, rounded(14, 13, 178, 110, 42), 3)


def arrow():
    with sprite("story/arrow", 170, 150, centred=True) as p:
        shape = polygon([(-60, -27), (-2, -19), (-8, -54), (66, 0), (-8, 54), (-2, 19), (-60, 27), (-46, 0)], 8)
        p.glow(0, 0, 84, "#FFF3B0", 0.55, 74)
        p.line(shape, WHITE, 17)
        p.solid(shape, "#FFB81F", 4.5, 6, 0.7, "#7A2E0C")
        p.line(curve([(-36, 0), (0, 0)]), "#D9780F", 4, 0.7)
        gem(p, 16, 0, 10, RUBY)


def bubble():
    with sprite("story/bubble", 240, 200, (84,) * 4) as p:
        body = inset(p, 10, 66)
        drop_shadow(p, body, 5, 3)
        p.line(body, BUBBLE_LINE, 10)
        hollow(p, body, BUBBLE_PAPER, "#D9B06A", 10, 0.3)
        p.line(inset(p, 21, 55), GOLD, 2.5, 0.7)
    # The tail's tip is at its lower left, and its mouth opens the bubble's outline.
    with sprite("story/bubble_tail", 110, 90) as p:
        sides = "M104 28Q68 82 8 82Q44 62 44 24"
        with p.group(clip=polygon([(0, 22), (110, 26), (110, 90), (0, 90)])):
            p.line(sides, INK, 16, 0.12)
            p.line(sides, BUBBLE_LINE, 10)
        p.flat(sides + "L46 14H106Z", BUBBLE_PAPER)
        p.flat(ellipse(76, 16, 30, 8), BUBBLE_PAPER)


def draw():
    note()
    arrow()
    bubble()
