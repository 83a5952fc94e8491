"""The sand golem: the statue of a forgotten king, riding a sandstorm."""
from ink import GOLD, darker

from ..rig import Joint
from ..sketch import along
from .masonry import EDGE, arms, glare, rock, seam, sided

SANDSTONE, DUNE, LAPIS, GLEAM = "#DDA862", "#EFC880", "#2C6FAE", "#5FF2D0"


def storm(p):
    p.shadow(0, -12, 220, 26)
    p.cloth("-170,-8! -90,-36 -10,-52 80,-34 176,-8! 0,2", DUNE, "-10,-46 20,-24 80,-10")
    for x, y, wide in ((4, -52, 34), (22, -84, 54), (20, -122, 76), (2, -164, 98), (-6, -208, 120)):
        p.cloth(f"{x - wide},{y - 14} {x},{y - 30} {x + wide},{y - 22} "
                f"{x + wide * 0.7},{y + 16} {x - wide * 0.5},{y + 24}", DUNE,
                f"{x - wide * 0.8},{y} {x},{y + 10} {x + wide * 0.9},{y - 10}",
                f"{x - wide * 0.8},{y - 8} {x - 10},{y - 2} {x + 30},{y - 6}")
    p.brush("-150,-170 -120,-124 -60,-104|160,-190 146,-140 100,-108|-90,-90 -60,-64 -24,-58", "#FFF0C4", 8)
    for x, y in ((-150, -110), (140, -76), (172, -150)):
        rock(p, f"{x - 14},{y - 8} {x + 6},{y - 16} {x + 16},{y + 6} {x - 6},{y + 14}", SANDSTONE, 4, 0)


def chest(p):
    rock(p, "-160,-420 160,-420 150,-330 96,-230 -96,-230 -150,-330", SANDSTONE, 20, 12)
    p.line("-120,-290! 120,-290!|-40,-290! -40,-244!|44,-290! 44,-244!", darker(SANDSTONE, 0.4), 3)
    p.trim("-102,-232 0,-220 102,-232", GOLD, 24, 9)
    p.gem(0, -222, 16, GLEAM)
    p.solid("-136,-420! 136,-420! 100,-336 0,-300 -100,-336", GOLD, EDGE, 6)
    p.trim("-112,-410 -80,-350 0,-324 80,-350 112,-410", LAPIS, 18)
    for x, y, _ in along("-104,-388 -76,-348 0,-324 76,-348 104,-388", 9):
        p.ball(x, y, 5.5, "#E8583E", outline=1.5)


def shoulder(p, side):
    p.limb(sided("200,-380,70 244,-316,56 282,-286,60", side), DUNE, 10)
    p.brush(sided("200,-330 226,-334 252,-356|226,-296 252,-304 272,-326", side), darker(DUNE, 0.3), 5)
    rock(p, sided("150,-440 232,-446 262,-400 240,-346 166,-344", side), SANDSTONE)
    p.trim(sided("152,-440 232,-446! 262,-402", side), GOLD, 12)
    seam(p, sided("186,-392 204,-408 222,-392 204,-376 186,-392", side), GLEAM, 4)


def hand(p, side):
    rock(p, sided("252,-290 290,-254 330,-274 362,-384 284,-400", side), SANDSTONE)
    p.trim(sided("280,-376 358,-360", side), GOLD, 20, 3)
    p.trim(sided("274,-352 350,-336", side), LAPIS, 10)
    rock(p, sided("272,-470 382,-456 380,-400 354,-378 282,-390", side), SANDSTONE, 12, 2)
    for i in range(4):
        x, y = 274 + i * 28, -496 + (6, 0, 4, 16)[i]
        rock(p, sided(f"{x},{y} {x + 28},{y + 2} {x + 26},{y + 66} {x - 2},{y + 62}", side), DUNE, 9, 0)
    rock(p, sided("256,-440 322,-428 320,-402 266,-398", side), DUNE, 10, 0)


def skull(p):
    headdress = ("0,-596 78,-578 124,-500 146,-430! 96,-404! 90,-350! 56,-350! 0,-420 -56,-350! "
                 "-90,-350! -96,-404! -146,-430! -124,-500 -78,-578")
    p.solid(headdress, GOLD, EDGE, 12)
    with p.inside(headdress):
        for y in range(-590, -350, 34):
            p.line(f"-150,{y + 10} 0,{y + 18} 150,{y + 10}", LAPIS, 16)
        p.flat("60,-600! 160,-600! 160,-340! 76,-340! 96,-470", "#3A2040", 0.22)
        p.glow(0, -450, 116, "#3A2040", 0.7)
    rock(p, "-70,-530 70,-530 74,-450 56,-400 -56,-400 -74,-450", SANDSTONE, 14, 3)
    for side in (-1, 1):
        p.flat(sided("8,-480! 70,-504! 74,-480! 44,-458 16,-462", side), "#27324E")
    p.flat("-44,-430! 0,-436 44,-430! 40,-396! -40,-396!", "#4A2A1A")
    p.line("56,-456! 46,-444! 54,-432!", darker(SANDSTONE, 0.5), 2.5)


def eyes(p):
    glare(p, 36, -480, GLEAM, 0.95)


def brow(p):
    rock(p, "-9,-490 9,-490 20,-444 -20,-444", DUNE, 5, 0)
    p.trim("-74,-524 0,-514! 74,-524", GOLD, 20)
    p.solid("0,-520! -20,-560 -14,-596 0,-608 14,-596 20,-560", GOLD, depth=5)
    p.gem(0, -570, 9, "#E8583E", None)


def chin(p):
    rock(p, "-14,-390 14,-390 20,-330 -20,-330", LAPIS, 6, 0)
    p.trim("-14,-362 14,-362|-16,-344 16,-344", GOLD, 4)
    rock(p, "-60,-424 -30,-418 30,-418 60,-424 44,-380 -44,-380", SANDSTONE, 10, 1)


RIG = Joint("body", (0, 0), storm, Joint(
    "torso", (0, -220), chest, *arms((180, -396), (286, -286), shoulder, hand),
    Joint("head", (0, -400), skull, Joint("gaze", (0, -478), eyes), brow,
          Joint("jaw", (0, -420), chin))))
