"""The stone golem: a walking ring of standing stones, all shoulders and knuckles."""
from ink import MOSS, WHITE

from ..rig import Joint
from .masonry import arms, glare, rock, seam, sided

GREY, SLATE, RUNE = "#9A9CA4", "#70748A", "#5FE0F2"


def legs(p):
    p.shadow(0, -14, 360, 40)
    for side in (-1, 1):
        rock(p, sided("24,-190 120,-190 140,-110 116,-60 40,-66", side), SLATE)
        rock(p, sided("36,-92 130,-100 168,-50 166,-6 26,-6", side), GREY)
        p.line(sided("84,-10 86,-36|126,-10 124,-38", side), "#464A5C", 4)
    rock(p, "-104,-240 104,-240 92,-160 0,-124 -92,-160", SLATE)


def chest(p):
    rock(p, "-150,-440 -146,-570 -96,-604 -60,-560 -56,-440", SLATE)
    rock(p, "70,-440 84,-548 128,-570 158,-520 150,-440", SLATE)
    p.fluff("-140,-574 -100,-600 -72,-576", MOSS, 15, 5)
    rock(p, "-190,-440 -90,-496 90,-496 190,-440 170,-300 96,-200 -96,-200 -170,-300", GREY, 26, 16)
    p.glow(0, -292, 96, RUNE, 0.5)
    seam(p, "0,-344 46,-294 0,-240 -46,-294 0,-344|0,-312 16,-294 0,-274 -16,-294 0,-312|"
            "-70,-294 -104,-320|70,-294 104,-320", RUNE, 7)
    p.line("-150,-330! -122,-290! -130,-268!|120,-250! 96,-256! 84,-232!", "#464A5C", 3)


def shoulder(p, side):
    rock(p, sided("204,-400 290,-400 314,-290 276,-250 216,-280", side), SLATE)
    rock(p, sided("146,-460 200,-520 290,-506 334,-430 310,-366 200,-352 152,-392", side), GREY, 22, 8)
    p.fluff(sided("176,-490 214,-514 280,-504 306,-474", side), MOSS, 19, 7)
    p.flower(side * 236, -530, 15, WHITE if side < 0 else "#F58FB0")
    seam(p, sided("246,-424 232,-424 232,-446 270,-446 270,-402 212,-402 212,-440", side), RUNE)


def hand(p, side):
    rock(p, sided("222,-296 312,-306 366,-200 356,-110 208,-104 196,-200", side), GREY, 22, 9)
    seam(p, sided("250,-226 280,-204 310,-226|250,-190 280,-168 310,-190", side), RUNE)
    for x, drop in ((316, 0), (268, 12), (220, 6)):
        rock(p, sided(f"{x},-128 {x + 50},-128 {x + 54},{-60 + drop} {x + 36},{-32 + drop} {x},{-40 + drop}", side),
             GREY, 12, 1)
    rock(p, sided("206,-160 226,-116 204,-70 170,-80 172,-126", side), SLATE, 12, 1)


def skull(p):
    rock(p, "-82,-490 -50,-544 50,-544 82,-490 80,-400 -80,-400", GREY)
    p.flat("-68,-484! 68,-484! 66,-444! -66,-444!", "#33364A")
    p.flat("-62,-424! 62,-424! 60,-386! -60,-386!", "#20222F")
    p.fluff("-46,-540 0,-550 40,-540", MOSS, 16, 5)
    for heading in (-120, -70):
        p.leaf(4, -560, 40, heading, "#8CCB4A")


def eyes(p):
    glare(p, 38, -466, RUNE)


def brow(p):
    for side in (-1, 1):
        rock(p, sided("0,-494 84,-522 94,-492 4,-468", side), SLATE, 7, 0)
    rock(p, "-12,-478 12,-478 24,-428 -24,-428", GREY, 7, 0)


def chin(p):
    for side in (-1, 1):
        rock(p, sided("36,-400 44,-432 62,-430 68,-400", side), "#E4E0D4", 5, 0)
    rock(p, "-96,-416 -40,-404 40,-404 96,-416 84,-362 0,-346 -84,-362", GREY, 12)


RIG = Joint("body", (0, 0), legs, Joint(
    "torso", (0, -190), chest, *arms((190, -430), (264, -284), shoulder, hand),
    Joint("head", (0, -400), skull, Joint("gaze", (0, -464), eyes), brow,
          Joint("jaw", (0, -410), chin))))
