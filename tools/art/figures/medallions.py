"""The companions' buttons, one for each ability level, their portraits, and what covers a resting button."""
from ink import DUSK, GOLD, HEART, WHITE, darker, ellipse, lighter, polar, polygon, star

from . import archer, beduin, dwarf, knight, props, triton, wizard
from .sketch import Sketch
from .templates import element, save

SIZE = 140
RADIUS = 58
EMBLEM = (42, 42)
METALS = ("#C57C45", "#C6D0DE", GOLD)
# Key: drawing, backdrop, and the emblem's picture, offset, turn and scale.
COMPANIONS = {
    "wizard": (wizard, "#9A7BE0", (props.hourglass, (0, 0), 14, 0.36)),
    "guard": (knight, "#5AA6E8", (props.sword, (-13, 13), 45, 0.17)),
    "beduin": (beduin, "#3DB8B0", (props.whirl, (0, 18), 0, 0.3)),
    "elven": (archer, "#F2C45A", (props.target, (-2, 2), 0, 0.42)),
    "dwarf": (dwarf, "#7FBE5A", (lambda p: props.hammer(p, -10), (-15, 21), 35, 0.19)),
    "mermaid": (triton, "#F29AB4", (props.bolt, (0, 0), 0, 0.42)),
}


def plate(p, radius, colour):
    """A disc of rays about the origin."""
    p.flat(ellipse(0, 0, radius), p.radial([lighter(colour, 0.6), colour, darker(colour, 0.25)], (0.45, 0.4), 0.65))
    with p.inside(ellipse(0, 0, radius)):
        for angle in range(0, 360, 30):
            p.flat(polygon([(0, 0), *(polar(0, 0, radius * 1.2, angle + a) for a in (0, 14))]), WHITE, 0.12)


def bust(p, drawing, backdrop, zoom):
    plate(p, RADIUS, backdrop)
    size = zoom / drawing.HEAD.size
    x, y = drawing.HEAD.spot(0, -8)
    with p.inside(ellipse(0, 0, RADIUS)), p.group(at=(-x * size, -y * size), scale=size):
        drawing.RIG.pose(p, without=("forearm_left", "forearm_right"))


def button(drawing, backdrop, emblem, level):
    metal = METALS[level - 1]
    p = Sketch(SIZE, SIZE)
    with p.group(at=(SIZE / 2, SIZE / 2)):
        if level > 1:
            p.solid(star(0, 0, 69, 60, 8 * (level - 1), 3), metal, 1.6, 3)
        bust(p, drawing, backdrop, 0.44)
        p.trim(ellipse(0, 0, RADIUS), metal, 8)
        p.brush("-55,-18 -41,-41 -18,-55", WHITE, 3.5, 0.8)
        for i in range(level):
            p.solid(star(*polar(0, 0, RADIUS - 1, 112 + (i - (level - 1) / 2) * 19), 11, 5.6, 5, 1),
                    lighter(metal, 0.35), 1.8, 0, edge=darker(metal, 0.65))
        draw_emblem, offset, turn, scale = emblem
        with p.group(at=EMBLEM):
            p.ball(0, 0, 23, DUSK)
            p.trim(ellipse(0, 0, 23), metal, 3)
            with p.group(at=offset, turn=turn, scale=scale):
                draw_emblem(p)
    return p


def portrait(drawing, backdrop):
    p = Sketch(320, 320)
    with p.group(at=(160, 160), scale=2.5):
        bust(p, drawing, backdrop, 0.36)
        p.trim(ellipse(0, 0, RADIUS), GOLD, 5)
    return p


def round_the_emblem():
    """A clip that spares the emblem: its outline runs against that of the button, and so makes a hole."""
    return ellipse(0, 0, RADIUS) + polygon([polar(*EMBLEM, 26, -angle) for angle in range(0, 360, 10)])


def curtain():
    """Velvet drawn across the button, calm in the middle for the count of turns."""
    p = Sketch(SIZE, SIZE)
    with p.group(at=(SIZE / 2, SIZE / 2)), p.inside(round_the_emblem()):
        with p.inside(ellipse(0, 0, RADIUS - 3)):
            for side in (-1, 1):
                with p.group(scale=(side, 1)):
                    p.cloth("0,-64! 64,-64! 64,64! 3,64! 1,0", darker(HEART, 0.38),
                            "14,-60 17,0 16,62|30,-56 36,0 33,56|46,-40 51,0 48,40", "22,-44 26,0 24,48", 3, 3)
            p.glow(0, 4, 46, "#2A0E1E", 0.6)
            for x in (-36, 36, 0):
                p.ball(x, -54, 23, darker(HEART, 0.15), 18, edge=GOLD, outline=2)
        p.line(ellipse(0, 0, RADIUS - 4), "#2A0E1E", 3, 0.7)
    return p


def cover():
    """The shade that drains from a button as stamina gathers."""
    p = Sketch(2 * RADIUS - 4, 2 * RADIUS - 4)
    with p.group(at=(RADIUS - 2, RADIUS - 2)), p.inside(round_the_emblem()):
        p.flat(ellipse(0, 0, RADIUS - 3), "#171334", 0.66)
    return p


def draw():
    for key, (drawing, backdrop, emblem) in COMPANIONS.items():
        for level in (1, 2, 3):
            button(drawing, backdrop, emblem, level).save(f"companions/{key}_{level}")
        portrait(drawing, backdrop).save(f"portraits/{key}")
    curtain().save("companions/curtain")
    cover().save("companions/cover")
    label = element("text", name="cooldown_label", pos="0 -4", size="90 70", font="slab", font_size=54,
                    color="#FFF3CF", outline="4 #3A1020")
    save("game/companion_curtain", element("image", label, sprite="companions/curtain", active=0))
