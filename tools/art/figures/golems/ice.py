"""The ice golem: a tall splinter of glacier with a beard of icicles."""
from ..rig import Joint
from .masonry import arms, glare, rock, seam, sided

ICE, DEEP_ICE, SNOW, FROST = "#8CD2F0", "#4C92D6", "#F2FAFF", "#FFF6B0"


def block(p, text, colour=ICE):
    rock(p, text, colour, 5, 0, 0.45)


def legs(p):
    p.shadow(0, -12, 260, 30)
    for side in (-1, 1):
        block(p, sided("14,-246 76,-256 122,-160 92,-126 46,-150", side), DEEP_ICE)
        p.crystal(side * 100, -140, 74, -90 + side * 42, ICE)
        block(p, sided("58,-160 122,-166 132,-70 176,-12 48,-12 62,-76", side))
        p.fluff(sided("40,-14 110,-10 186,-14", side), SNOW, 16, 7)
    block(p, "-74,-280 74,-280 60,-224 0,-176 -60,-224", DEEP_ICE)


def chest(p):
    for side in (-1, 1):
        p.crystal(side * 90, -440, 170, -90 + side * 16, "#A8A6F2", 0.15)
    block(p, "-176,-450 -80,-484 80,-484 176,-450 130,-340 54,-254 -54,-254 -130,-340")
    seam(p, "-110,-400 -78,-366 -84,-340 -40,-310|116,-404 84,-372 88,-346 40,-310", "#D8F6FF", 2.5)
    p.glow(0, -306, 70, "#FFFFFF", 0.7)
    block(p, "0,-346 30,-306 0,-266 -30,-306", "#7A78E8")
    p.twinkle(-8, -316, 18)


def shoulder(p, side):
    block(p, sided("184,-410 240,-420 272,-310 232,-284 200,-320", side), DEEP_ICE)
    for x, length, lean in ((240, 116, 62), (180, 124, 12), (214, 166, 36)):
        p.crystal(side * x, -446, length, -90 + side * lean, ICE, 0.17)
    block(p, sided("140,-462 206,-490 268,-446 254,-388 184,-374", side))
    p.fluff(sided("150,-466 204,-486 252,-458", side), SNOW, 15, 6)


def hand(p, side):
    p.crystal(side * 270, -280, 96, -90 + side * 58, ICE)
    for x, length, lean in ((240, 76, -40), (314, 92, 12), (262, 104, -14), (288, 116, -2)):
        p.crystal(side * x, -164, length, 90 - side * lean, "#C8EEFC", 0.14)
    block(p, sided("222,-306 276,-322 326,-220 324,-156 236,-144 220,-210", side))
    p.twinkle(side * 262, -250, 16)


def skull(p):
    for x, length, lean in ((-50, 62, -30), (50, 62, 30), (-26, 80, -12), (26, 80, 12), (0, 100, 0)):
        p.crystal(x, -526, length, -90 + lean, "#C8EEFC", 0.2)
    block(p, "-72,-520 0,-548 72,-520 68,-440 40,-408 -40,-408 -68,-440")
    p.flat("-62,-504! 0,-486! 62,-504! 56,-462! -56,-462!", "#22407E")
    p.flat("-44,-440! 0,-448! 44,-440! 36,-404! -36,-404!", "#1A2E62")
    for x in (-26, -9, 9, 26):
        p.crystal(x, -445, 20, 90, SNOW, 0.3)


def eyes(p):
    glare(p, 33, -482, FROST, 0.92)


def brow(p):
    for side in (-1, 1):
        block(p, sided("2,-504 92,-540 72,-504 4,-484", side), SNOW)
    block(p, "0,-498 16,-456 0,-446 -16,-456")


def chin(p):
    for x, length in ((-50, 50), (50, 50), (-28, 68), (28, 68), (0, 84)):
        p.crystal(x, -416, length, 90 + x * 0.2, "#DDF4FF", 0.2)
    p.fluff("-56,-424 0,-410 56,-424", SNOW, 12, 8)


RIG = Joint("body", (0, 0), legs, Joint(
    "torso", (0, -256), chest, *arms((176, -436), (248, -300), shoulder, hand),
    Joint("head", (0, -420), skull, Joint("gaze", (0, -480), eyes), brow,
          Joint("jaw", (0, -430), chin))))
