"""The volcano golem: a bad-tempered mountain that has got up on its feet."""
from ..rig import Joint
from .masonry import EDGE, arms, glare, rock, seam, sided

BASALT, CINDER, LAVA, EMBER = "#62505E", "#463A4C", "#FF7A1E", "#FFD23A"


def legs(p):
    p.shadow(0, -12, 330, 34)
    p.glow(0, -20, 260, LAVA, 0.5, 40)
    for side in (-1, 1):
        rock(p, sided("60,-130 170,-130 196,-60 216,-6 56,-6", side), CINDER)
        seam(p, sided("112,-12 114,-42|162,-12 156,-44", side), LAVA, 4)


def flames(p):
    p.glow(0, -520, 130, LAVA, 0.7)
    fire = "-70,0! -84,-50 -68,-92! -48,-60 -30,-104 4,-150! 18,-96 36,-76 60,-112! 80,-54 70,0!"
    for size, colour in ((1, "#F04A1E"), (0.74, "#FF9A2A"), (0.46, "#FFE870")):
        with p.group(at=(0, -474), scale=size):
            p.solid(fire, colour, EDGE if size == 1 else 0, 0)


def mountain(p):
    rock(p, "-86,-480 86,-480 130,-370 200,-220 214,-140 130,-84 -130,-84 -214,-140 -200,-220 -130,-370", BASALT, 22,
         18)
    seam(p, "-186,-170 -140,-186 -110,-150 -60,-140 -44,-100|-110,-150 -130,-104|"
            "190,-176 146,-196 116,-150 50,-136 30,-96|"
            "116,-150 140,-108|-140,-186 -146,-246|146,-196 150,-250|-60,-140 50,-136", LAVA)
    p.solid("-92,-486 0,-496 92,-486 104,-444 92,-410 76,-448 54,-436 34,-458 8,-420 -14,-456 "
            "-44,-444 -66,-456 -90,-396 -106,-430",
            LAVA, EDGE, 7, 0.7, "#A82A14")
    p.brush("-76,-478 0,-472 76,-478", EMBER, 12)


def maw(p):
    mouth = "-98,-262! -50,-286 50,-286 98,-262! 84,-196 0,-180 -84,-196"
    p.solid(mouth, "#E8401E", EDGE, 0, edge="#2A1C28")
    with p.inside(mouth):
        p.glow(0, -226, 100, "#FFF0A0", 1, 56)
        for x in (-56, -19, 19, 56):
            p.solid(f"{x - 19},-294! {x + 19},-294! {x},-254!", CINDER, depth=4)
    for side in (-1, 1):
        p.flat(sided("12,-346! 96,-382! 90,-332 54,-314 24,-322", side), "#261A26")


def eyes(p):
    glare(p, 54, -346, EMBER, 1.45)


def brow(p):
    for side in (-1, 1):
        rock(p, sided("2,-372 106,-412 118,-378 8,-342", side), CINDER, 8, 1)
    rock(p, "-12,-346 12,-346 26,-302 -26,-302", BASALT, 8, 0)


def chin(p):
    for x, top in ((-78, -262), (78, -262), (-36, -238), (36, -238), (0, -232)):
        p.solid(f"{x - 18},-204! {x},{top}! {x + 18},-204!", BASALT, depth=4)
    rock(p, "-116,-232 -60,-212 60,-212 116,-232 100,-172 0,-152 -100,-172", CINDER, 12)


def shoulder(p, side):
    p.limb(sided("170,-336,60 240,-300,56 284,-250,56", side), LAVA, 10, shine=0.8, edge="#A82A14")
    rock(p, sided("236,-330 284,-312 296,-270 252,-252 222,-284", side), CINDER, 10, 2)
    for x, lean in ((176, 10), (212, 40)):
        p.crystal(side * x, -380, 72, -90 + side * lean, CINDER, 0.28)
    rock(p, sided("136,-384 196,-406 246,-364 232,-304 166,-290", side), BASALT)
    seam(p, sided("170,-370 194,-348 186,-318|194,-348 226,-350", side), LAVA, 4)


def hand(p, side):
    p.glow(side * 306, -130, 104, LAVA, 0.6)
    p.ball(side * 306, -128, 58, LAVA, shine=0.8)
    rock(p, sided("260,-252 318,-266 366,-200 362,-152 256,-144 246,-196", side), BASALT)
    seam(p, sided("300,-244 312,-208 292,-184 300,-152|312,-208 350,-196", side), LAVA, 4)
    for x, y in ((340, -144), (300, -132), (260, -136)):
        rock(p, sided(f"{x},{y} {x + 34},{y} {x + 36},{y + 48} {x + 16},{y + 72} {x - 2},{y + 52}", side), CINDER, 9, 1)
    rock(p, sided("246,-176 254,-136 236,-100 214,-116 220,-156", side), CINDER, 9, 0)


RIG = Joint("body", (0, 0), legs, Joint(
    "torso", (0, -100), Joint("fire", (0, -476), flames), mountain, *arms((160, -346), (284, -252), shoulder, hand),
    Joint("head", (0, -280), maw, Joint("gaze", (0, -342), eyes), brow,
          Joint("jaw", (0, -220), chin))))
