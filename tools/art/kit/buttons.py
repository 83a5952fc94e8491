"""Glossy buttons in a gold rim, each with its pressed picture."""
from ink import WHITE, darker, ellipse, lighter, outline_of

from .icons import SIGNS, sign
from .ornament import GOLD_EDGE, drop_shadow, gold_paint, rounded, sprite

COLOURS = {"green": "#5DB82A", "gold": "#FA9F1B", "blue": "#2E96E4", "red": "#DF3B36", "grey": "#938C86"}
STATES = (("", 0), ("_pressed", 5))


def button(p, colour, sunk, radius, rim=7):
    """A button as large as the picture; `sunk` is how far its cap is pushed in."""
    width, height = p.width - 12, p.height - 14

    def shape(by, down=0, shorter=0):
        tall = height - 2 * by - shorter
        return rounded(6 + by, 4 + by + down, width - 2 * by, tall, min(radius - by, tall / 2))

    drop_shadow(p, shape(0), 5, 2)
    p.line(shape(0), GOLD_EDGE, 5)
    p.flat(shape(0), gold_paint(p))
    p.line(shape(rim), outline_of(colour), 4)
    p.flat(shape(rim), darker(colour, 0.42))
    face = darker(colour, 0.14) if sunk else colour
    cap = shape(rim, sunk * 1.4, 7)
    with p.group(clip=shape(rim)):
        p.flat(cap, p.linear([(0, lighter(face, 0.36)), (0.5, face), (0.85, darker(face, 0.1)), (1, face)]))
    p.line(shape(rim + 2.5, sunk * 1.4, 7), p.linear([(0, WHITE, 0.65), (0.4, WHITE, 0), (1, WHITE, 0.22)]), 2)
    gloss = p.linear([(0, WHITE, 0.25 if sunk else 0.55), (1, WHITE, 0.07)])
    if width > height * 1.3:
        p.flat(rounded(rim + 16, rim + 10 + sunk, width - 2 * rim - 20, height * 0.32, height * 0.16), gloss)
    else:
        p.flat(ellipse(p.width / 2, 4 + height * 0.31 + sunk, width * 0.29, height * 0.18), gloss)
    if not sunk:
        with p.group(at=(rim + 8 + radius * 0.42, rim + 7 + radius * 0.36), turn=-38):
            p.flat(ellipse(0, 0, height * 0.07, height * 0.033), WHITE, 0.9)


def draw():
    for state, sunk in STATES:
        for name, colour in COLOURS.items():
            with sprite(f"ui/button_{name}{state}", 240, 112, (56, 0, 56, 0)) as p:
                button(p, colour, sunk, 38)
        for name, colour, mark, size in (("close", "red", "cross", 100), ("plus", "green", "plus", 76),
                                         ("options", "blue", "gear", 100)):
            with sprite(f"ui/button_{name}{state}", size, size + 2) as p:
                button(p, COLOURS[colour], sunk, size / 2 - 6, size * 0.06)
                with p.group(at=(size / 2, size / 2 - 4 + sunk), scale=size / 122):
                    sign(p, *SIGNS[mark], edge=outline_of(COLOURS[colour]))
        with sprite(f"ui/round_blue{state}", 116, 118) as p:
            button(p, COLOURS["blue"], sunk, 52)
    for name in ("gold", "green", "grey"):  # plain discs, never pressed
        with sprite(f"ui/round_{name}", 116, 118) as p:
            button(p, COLOURS[name], 0, 52)
