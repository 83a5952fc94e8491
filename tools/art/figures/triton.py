"""Nerina the mermaid: dreamy, and never far from her own wave."""
from ink import GOLD, WHITE, darker, ellipse, lighter, star

from . import faces, hair, props
from .body import Head, fist, open_hand
from .rig import Joint
from .sketch import along

SCALES, FIN, CORAL, SEA = "#5A6FD6", "#F08FB4", "#F27E8E", "#4FBCEB"
FACE = faces.Face("#F2C49E", "#22B2AA", "#8A5AD0", "heart", ear="none", eye_size=1.12, awake=0.8, brow=5,
                  frown=(-5, -5), lips="#E2607A")
HEAD = Head(FACE, (6, -470), 0.94, 6)


def fluke(p):
    p.cloth("112,-112! 84,-156 84,-220! 120,-196 140,-160! 172,-186 218,-186! 194,-134 136,-104!", FIN,
            "122,-116 102,-160 92,-200|126,-120 122,-156 112,-186|132,-114 164,-150 200,-176|"
            "136,-110 174,-132 196,-156", width=3)


def tail(p):
    outline = ("-34,-290! 40,-290! 56,-230 36,-160 40,-112 78,-98 114,-128! 140,-112! 106,-50 30,-30 "
               "-44,-74 -68,-160 -58,-236")
    p.solid(outline, SCALES, depth=16)
    with p.inside(outline):
        p.glow(-16, -200, 60, "#6FE6E0", 0.7, 120)
        for row, y in enumerate(range(-270, -30, 17)):
            scales = (f"{x},{y} {x + 11},{y + 11} {x + 22},{y}" for x in range(-80 + row % 2 * 11, 140, 22))
            p.line("|".join(scales), darker(SCALES, 0.3), 2, 0.55)
        p.brush("-44,-220 -50,-160 -30,-100", WHITE, 9, 0.45)


def wave(p):
    for side, size in ((-1, 1), (1, 0.72)):
        with p.group(at=(side * 60, -6), scale=(side * size, size)):
            p.cloth("-30,0! 0,-50 36,-98 84,-112 118,-84 108,-54 88,-60! 94,-76 74,-76 66,-44 100,-14 116,0!", SEA,
                    "20,-10 40,-60 74,-90|56,-10 52,-40 60,-66", "4,-30 26,-68 52,-92")
            p.fluff("44,-102 84,-114 116,-88 106,-60", "#EAFAFF", 11, 8)
    p.cloth("-170,-10 -110,-36 -50,-56! -10,-42 36,-58! 90,-40 156,-12 90,0 -90,0", SEA,
            "-120,-14 -70,-20 -48,-38|-20,-12 16,-20 38,-40|60,-12 96,-16 116,-20",
            "-110,-28 -76,-36 -56,-48|-10,-32 14,-38 30,-50")
    p.fluff("-164,-12 -140,-8 -112,-6", "#EAFAFF", 9, 5)
    p.fluff("90,-6 120,-8 150,-12", "#EAFAFF", 9, 5)
    for x, y, r in ((-196, -126, 7), (-172, -140, 4), (170, -92, 6)):
        p.ball(x, y, r, lighter(SEA))


def mane(p):
    p.cloth("0,-98 70,-74 96,0 92,70 112,130 92,186! 78,150! 40,190 -40,200 -84,246! -90,206! "
            "-140,216! -124,186 -136,130 "
            "-106,64 -100,-6 -72,-74", darker(FACE.hair, 0.12),
            "-84,20 -92,80 -114,136 -110,196|-62,80 -78,140 -72,210|78,30 78,90 94,140",
            "-96,70 -120,124 -120,164|88,80 100,116 100,150")


def bodice(p):
    faces.flesh(p, "-20,-392! 28,-392! 56,-372 48,-330 36,-296 44,-262! -40,-262! -30,-298 -42,-334 -50,-372", FACE)
    HEAD.neck(p, 18)
    p.flat("-34,-378 6,-384 40,-378 36,-340 6,-322 -36,-340", FACE.skin)
    p.cloth("-44,-346! -20,-358 6,-344! 30,-358 51,-346! 38,-298 44,-266! -40,-266! -32,-298", CORAL,
            "4,-290 -14,-320 -30,-346|6,-290 -4,-320 -10,-350|8,-290 16,-320 22,-350|10,-290 28,-318 42,-344", width=3)
    for heading, x in ((128, -30), (54, 36), (106, -14), (76, 20), (90, 3)):
        p.leaf(x, -276, 56, heading, FIN, 0.3)
    for line, count, radius in (("-40,-278 4,-268 44,-278", 9, 5.5), ("-16,-384 6,-368 28,-384", 7, 4)):
        for x, y, _ in along(line, count):
            p.ball(x, y, radius, "#FFF6F0", outline=1.3)


def upper_left(p):
    p.limb("-42,-366,28 -62,-332,25 -80,-302,22", FACE.skin, 4, edge=darker(FACE.crease, 0.25))
    p.trim("-72,-338 -52,-326", width=5)


def trident_hand(p):
    with p.group(at=(-148, -334), turn=-3):
        props.trident(p, 270)
    p.limb("-80,-302,22 -104,-316,21 -126,-330,17", FACE.skin, 4, edge=darker(FACE.crease, 0.25))
    p.trim("-112,-332 -120,-316", width=6)
    fist(p, FACE.skin, (-148, -336), 8, 0.74, flip=True)


def upper_right(p):
    p.limb("46,-366,27 64,-332,24 82,-304,22", FACE.skin, 4, edge=darker(FACE.crease, 0.25))


def hand_right(p):
    p.limb("82,-304,22 106,-314,20 130,-326,17", FACE.skin, 4, edge=darker(FACE.crease, 0.25))
    open_hand(p, FACE.skin, (130, -326), 64, 0.76)
    p.trim("120,-332 127,-315", width=6)


def bubble(p):
    p.flat(ellipse(166, -410, 36), p.radial([(0.5, "#CFF6FF", 0.25), (1, "#8FE0FF", 0.8)]))
    p.solid("158,-410! 142,-422! 144,-398!", "#FF9A3A", 1.5, 0)
    p.ball(170, -410, 15, "#FF9A3A", 11, outline=1.5)
    p.flat(ellipse(177, -413, 2.3), faces.LASH)
    p.line(ellipse(166, -410, 36) + ellipse(196, -462, 8) + ellipse(180, -482, 4), "#E4FAFF", 2.2)
    p.brush("140,-418 148,-432 162,-439", WHITE, 5)


def tiara(p):
    p.cloth("-54,-10! -46,50 -54,100 -38,146! -76,118 -80,60 -80,0", FACE.hair, "-64,20 -62,70 -62,116", depth=5,
            width=3)
    hair.cut(p, FACE, "parted")
    for heading in (170, 200, 230):
        p.leaf(-66, 14, 46, heading, FIN, 0.24)
    for x, length, heading in ((-22, 34, -116), (46, 32, -66), (-4, 44, -100), (30, 42, -78), (13, 56, -88)):
        p.crystal(x, -78, length, heading, GOLD, 0.17)
    for x, y, _ in along("-44,-68 12,-80 60,-68", 9):
        p.ball(x, y, 6.5, "#FFF6F0", outline=1.4)
    p.solid(star(-58, -54, 24, 11, 5, 5, -70), "#FF8A4A", depth=4)


RIG = Joint("body", (0, 0), Joint("cape", (124, -116), fluke), Joint(
    "torso", (0, -150), HEAD.hung("tress", (0, -20), mane), tail,
    Joint("arm_right", (46, -366), upper_right, Joint("forearm_right", (82, -304), hand_right,
                                                      Joint("charm", (166, -380), bubble))),
    Joint("arm_left", (-42, -366), upper_left, Joint("forearm_left", (-80, -302), trident_hand)),
    bodice, HEAD.joint(tiara)), wave)
