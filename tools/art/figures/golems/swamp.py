"""The swamp golem: a hill of mud with a stump for a crown and a frog for a lodger."""
from ink import HEART, MOSS, PARCHMENT, WHITE, darker, ellipse

from ..rig import Joint
from .masonry import EDGE, arms, glare, sided

MUD, BARK, WEED, WISP = "#66773A", "#7A5634", "#86BC3E", "#F2E84A"


def toadstool(p, x, y, size, turn):
    with p.group(at=(x, y), turn=turn, scale=size):
        p.limb("0,0,16 0,-28,12", PARCHMENT, 3)
        p.solid("-30,-24! -18,-48 4,-54 22,-44 30,-24! 0,-20", HEART, depth=5)
        p.flat(ellipse(-10, -38, 5) + ellipse(10, -42, 4) + ellipse(16, -30, 3), WHITE)


def mound(p):
    for x, top, lean in ((-150, -590, -36), (-124, -550, -10), (156, -570, 30)):
        p.leaf(x, -400, 130, -90 + lean, MOSS, 0.09)
        p.trim(f"{x},-400 {x + lean * 0.3},{top + 70} {x + lean},{top - 16}", MOSS, 4)
        p.limb(f"{x + lean * 0.4},{top + 56},20 {x + lean * 0.86},{top + 4},19", "#80482A")
    outline = "0,-490 130,-456 200,-350 216,-210 206,-100 250,-30! -250,-30! -206,-100 -216,-210 -200,-350 -130,-456"
    p.solid(outline, MUD, EDGE, 28, 0.25)
    p.solid("0,-270 110,-236 140,-130 100,-44 -100,-44 -140,-130 -110,-236", "#98A458", 0, 16)
    p.brush("-110,-190 0,-168 110,-190|-124,-136 0,-110 124,-136|-104,-82 0,-62 104,-82", darker(MUD, 0.2), 7, 0.7)
    for x, y, r in ((-166, -200, 14), (-176, -150, 8), (170, -130, 15), (156, -226, 9), (-160, -90, 11)):
        p.ball(x, y, r, "#7E9044", outline=2)


def pool(p):
    p.solid("-330,-26 -240,-58 -150,-48 -60,-62 50,-50 150,-64 250,-54 336,-24 220,2 0,8 -220,2", "#3F6A50", EDGE, 10)
    p.brush("-250,-28 -180,-20 -110,-28|-40,-22 40,-14 110,-24|170,-36 220,-30 270,-34", "#9CD0A0", 5, 0.7)
    for x, y in ((-130, -30), (150, -18)):
        p.solid(f"{x},{y}! {x + 44},{y + 4}! {x},{y + 15} {x - 46},{y} {x},{y - 14} {x + 40},{y - 8}!", WEED, depth=3)
    p.flower(-142, -42, 20, "#F9B0CC")


def shoulder(p, side):
    p.limb(sided("190,-366,130 256,-312,104 290,-250,86", side), MUD, 16, outline=EDGE)
    p.cloth(sided("130,-410 190,-440 260,-400 300,-330 288,-296 272,-334 254,-290 236,-344 210,-316 196,-366 160,-352",
                  side),
            WEED, sided("200,-416 236,-384 252,-330|176,-410 196,-390 208,-350", side))
    if side > 0:
        toadstool(p, 226, -420, 1.3, 18)
        toadstool(p, 268, -388, 0.85, 44)
        return
    p.solid(ellipse(-226, -446, 34, 25) + ellipse(-242, -470, 12) + ellipse(-210, -472, 12), "#F2A23A", depth=5)
    p.flat(ellipse(-242, -471, 7.5) + ellipse(-210, -473, 7.5), WHITE)
    p.flat(ellipse(-240, -471, 4) + ellipse(-208, -473, 4), "#2A2018")
    p.brush("-246,-452 -226,-444 -204,-454", "#7A3A14", 3.5)
    p.limb("-250,-432,12 -258,-420,10|-204,-434,12 -198,-426,10", "#F2A23A", 2)


def hand(p, side):
    for finger in ("270,-150,40 238,-112,28 240,-72,8", "298,-140,40 290,-84,30 276,-40,8",
                   "326,-140,40 338,-88,28 324,-46,8",
                   "342,-164,34 376,-122,24 376,-84,7"):
        p.limb(sided(finger, side), BARK, 7, outline=EDGE)
    p.solid(sided("254,-270 318,-280 356,-210 362,-150 344,-128 330,-146 312,-112 294,-144 270,-130 246,-166", side),
            MUD, EDGE, 14)
    p.trim(sided("250,-214 300,-196 354,-216", side), WEED, 7)
    p.leaf(side * 320, -202, 44, 90 - side * 50, WEED)


def skull(p):
    p.limb("50,-520,24 96,-552,16 104,-594,7|92,-548,12 128,-556,6", BARK, outline=EDGE)
    p.leaf(104, -588, 36, -30, WEED)
    p.cloth("-96,-450! -66,-490 -62,-570! -36,-552! -18,-586! 10,-556! 36,-576! 58,-556! 64,-490 96,-450!", BARK,
            "-38,-546 -40,-500 -54,-464|6,-550 2,-510 6,-470|40,-550 38,-506 52,-468", width=6)
    p.solid("0,-482 100,-460 146,-380 150,-316 0,-290 -150,-316 -146,-380 -100,-460", "#768A42", EDGE, 16)
    p.flat("-122,-336! 0,-358 122,-336! 80,-280 -80,-280", "#2A2416")
    for side in (-1, 1):
        p.flat(ellipse(side * 58, -402, 42, 30), "#2E3A1E")
        p.flat(ellipse(side * 12, -372, 5, 4), "#2E3A1E")
        p.solid(sided("18,-356! 46,-354! 34,-328!", side), "#E8DDAE", depth=3)


def eyes(p):
    glare(p, 58, -404, WISP, 1.4)


def brow(p):
    for side in (-1, 1):
        p.limb(sided("16,-412,20 60,-434,28 106,-442,18", side), darker(MUD, 0.12), 6)
    p.fluff("-96,-462 -40,-476 40,-478 96,-460", WEED, 17, 9)
    toadstool(p, -84, -472, 0.8, -24)


def chin(p):
    for side in (-1, 1):
        p.solid(sided("62,-310! 86,-362! 102,-318!", side), "#E8DDAE", depth=4)
    p.solid("-146,-340 -90,-322 0,-314 90,-322 146,-340 140,-290 96,-264 80,-226 62,-256 0,-250 "
            "-28,-206 -48,-252 -120,-272",
            "#768A42", EDGE, 12)
    p.brush("-110,-310 -60,-302 -10,-300", "#C4D484", 6, 0.8)


RIG = Joint("body", (0, 0), Joint(
    "torso", (0, -40), mound, *arms((186, -370), (288, -254), shoulder, hand),
    Joint("head", (0, -320), skull, Joint("gaze", (0, -400), eyes), brow,
          Joint("jaw", (0, -330), chin))), pool)
