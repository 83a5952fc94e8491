"""The companions' tools, drawn for their hands, their buttons and their abilities alike."""
from ink import GOLD, HEART, PARCHMENT, WHITE, WOOD, box, darker, ellipse, lighter, polygon, star

STEEL = "#B4C2D2"
SAND = "#F2CB7A"
SPARK = "#8FEFFF"


def hourglass(p):
    """Centred; 100 high."""
    glass = "-24,-42! 24,-42! 22,-18 5,0 22,18 24,42! -24,42! -22,18 -5,0 -22,-18"
    p.solid(glass, "#BFEAF8", 2, 4, edge="#3E7FA8")
    with p.inside(glass):
        p.flat("-24,-20! 0,-17 24,-20! 0,4!", "#FFC23A")
        p.flat("-28,44! -14,28 0,20 14,28 28,44!", "#FFC23A")
        p.line("0,0 0,24", "#FFC23A", 3)
    p.brush("-16,-38 -17,-26 -11,-14|-12,14 -18,24 -18,34", WHITE, 4, 0.9)
    for side in (-1, 1):
        p.trim(f"{side * 29},-42 {side * 33},0 {side * 29},42", GOLD, 4)
    for y in (-52, 40):
        p.solid(box(-37, y, 74, 12, 6), GOLD, depth=3)


def sword(p):
    """Held at the origin, pointing up; 300 long."""
    p.solid(polygon([(-18, -40), (-22, -226), (0, -270), (22, -226), (18, -40)]), "#DCE8F2", depth=0, edge="#44546E")
    p.flat(polygon([(0, -40), (0, -270), (22, -226), (18, -40)]), "#8CA2BE", 0.7)
    p.flat(polygon([(-20, -150), (21, -180), (21, -160), (-20, -130)]), WHITE, 0.55)
    p.brush("0,-44 0,-120 0,-200", "#62789A", 6)
    p.limb("0,-30,16 0,32,15", WOOD, 3)
    p.limb("-46,-46,13 -26,-36,14 0,-36,19 26,-36,14 46,-46,13", GOLD, 4)
    p.gem(0, -37, 8, HEART)
    p.ball(0, 40, 12, GOLD)


def lamp(p):
    """Standing on the origin, with its spout at (72, -62)."""
    p.trim("-34,-44 -58,-56 -66,-36 -38,-22", GOLD, 6)
    p.solid("-22,0! -8,-14! 8,-14! 22,0!", darker(GOLD, 0.1), depth=3)
    p.solid("-44,-42! 0,-50 34,-42 54,-52 68,-66! 80,-62! 60,-32 28,-13 -10,-10 -36,-22", GOLD, depth=7, shine=0.7)
    p.solid("-22,-47! -12,-61 0,-64 12,-61 22,-47!", GOLD, depth=3)
    p.ball(0, -69, 6, GOLD)
    p.brush("-34,-34 -22,-24 -8,-21", WHITE, 5, 0.8)
    p.gem(6, -30, 6, "#2FB7A8", None)


def whirl(p):
    """A sand devil rising from the origin; 130 high."""
    for i in range(6):
        x, y, wide = (0, 5, 1, -6, -6, 2)[i], -8 - i * 20, 9 + i * 9
        p.solid(ellipse(x, y, wide, 9 + i * 1.5), SAND, 2, 6, edge="#B87A32")
        p.brush(f"{x - wide * 0.8},{y} {x},{y + 6} {x + wide * 0.7},{y + 1}", "#FFF3CF", 3)
    p.flat(ellipse(2, -112, 36, 6), "#C88F42")
    p.brush("-56,-70 -44,-56 -20,-52|54,-84 48,-66 30,-58|-34,-32 -24,-22 -10,-20", "#FFF3CF", 4)


def bow_stave(p):
    """Held at the origin, shooting to the right; its tips are at (-46, -170) and (-46, 170)."""
    for side in (-1, 1):
        with p.group(scale=(1, side)):
            p.limb("0,0,17 2,50,17 -16,112,13 -44,160,9 -44,180,8 -32,192,7", "#B67638", 3)
            p.trim("-9,76 3,80", GOLD, 5)
            p.leaf(2, 40, 34, 50, "#7CC24A")
    p.limb("0,-26,20 0,26,20", "#5A3620", 3)


def bow(p):
    p.line("-46,-170 -46,170", "#6A5638", 4)
    p.line("-46,-170 -46,170", PARCHMENT, 2)
    bow_stave(p)


def arrow(p):
    """Centred, flying to the right; 190 long."""
    p.trim("-88,0 66,0", "#D8A868", 4)
    for side in (-1, 1):
        p.solid(polygon([(-48, side * 2), (-64, side * 16), (-94, side * 16), (-82, side * 2)], 2), HEART, 2, 2)
    p.solid("96,0! 58,15! 64,0! 58,-15!", "#DCE8F2", 2.2, 3, edge="#44546E")


def target(p):
    """An arrow in the bull's eye, centred; 80 across."""
    for radius, colour in ((40, PARCHMENT), (28, HEART), (15, PARCHMENT)):
        p.solid(ellipse(0, 0, radius), colour, 1.5, 3)
    with p.group(turn=-45):
        p.trim("0,0 56,0", WOOD, 7)
        p.solid("30,0! 44,-15! 68,-15! 58,0! 68,15! 44,15!", "#7CC24A", depth=3)


def hammer(p, shaft=110):
    """Held at the origin, with the centre of its head at (0, -190)."""
    p.limb(f"0,-170,22 0,0,20 0,{shaft},22", "#96592E", 4)
    p.line("|".join(f"-9,{shaft - y} 9,{shaft - y + 8}" for y in (30, 42, 54, 66)), "#4E2E1A", 4)
    p.ball(0, shaft + 6, 16, GOLD)
    p.solid(box(-15, -254, 30, 120, 6), GOLD, depth=4)
    p.solid(box(-62, -232, 124, 84, 8), "#8C9AAE", depth=10)
    for x in (-88, 54):
        p.solid(box(x, -242, 34, 104, 12), STEEL, depth=7, shine=0.7)
    p.trim("-48,-232 -48,-148|48,-232 48,-148", GOLD, 7)
    p.solid(star(0, -190, 30, 20, 4, 2), GOLD, depth=3)
    p.gem(0, -190, 10, "#FF7A2E", None)
    p.brush("-78,-226 -79,-204 -78,-180", WHITE, 5, 0.8)


def trident(p, shaft=250):
    """Held at the origin, with its middle tip at (0, -270)."""
    p.limb(f"0,-160,13 0,{shaft},11", GOLD, 3)
    p.limb("-42,-222,9 -40,-180,12 0,-154,16 40,-180,12 42,-222,9|0,-150,13 0,-240,10", GOLD, 3)
    for x, y in ((-42, -218), (0, -238), (42, -218)):
        p.solid(f"{x},{y - 36}! {x + 14},{y + 4}! {x},{y - 2}! {x - 14},{y + 4}!", lighter(GOLD, 0.25), depth=3)
    p.gem(0, -154, 10, "#4FD8E8")
    p.trim("-9,-124 9,-124|-8,-112 8,-112", GOLD, 5)


def bolt(p):
    """A lightning sign, centred; 100 high."""
    p.solid(polygon([(-6, -50), (26, -50), (8, -12), (30, -12), (-18, 52), (-5, 6), (-26, 6)], 2), "#FFE55A", depth=4)


def card(p, colour=HEART, paper=PARCHMENT):
    """A small playing card, centred; 44 by 62."""
    p.solid(box(-22, -31, 44, 62, 7), paper, 2, 3)
    p.line(box(-17, -26, 34, 52, 4), colour, 1.3, 0.6)
    p.flat(star(0, 0, 16, 8.5, 4, 1), colour)
