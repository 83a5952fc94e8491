"""Morvane the dark mage: tall, vain, and very pleased with the cards he has stolen."""
from ink import darker, ellipse, star

from . import faces, hair, props
from .body import Head, fist, open_hand
from .rig import Joint

ROBE, NIGHT, LINING, SILVER, VENOM = "#553690", "#2E2450", "#B02A56", "#C4C2DA", "#8CF25A"
FACE = faces.Face("#D6CCE2", "#2C2440", "#7AD62E", "long", "hook", "grin", "pointed", awake=0.6, brow=10,
                  frown=(12, 10), old=True, blush="#8A5AC0")
HEAD = Head(FACE, (12, -466), 0.86, 5)


def cloak(p):
    p.shadow(0, -8, 180, 18)
    p.cloth("-70,-390! 80,-390! 122,-210 176,-22! 130,-44! 104,-10! -90,-8! -124,-40! -190,-16! "
            "-158,-70! -184,-76! -118,-220",
            NIGHT, "-96,-250 -126,-130 -150,-50")
    p.cloth("-56,-370! 66,-370! 102,-200 140,-46! 100,-22! -84,-20! -128,-60! -92,-210", LINING,
            "-74,-230 -92,-130 -100,-44|84,-220 102,-130 112,-44")


def robe(p):
    outline = "-38,-270! 48,-270! 62,-140 96,-8! 56,-20! 24,-4! -10,-18! -44,-4! -84,-10! -52,-140"
    p.cloth(outline, ROBE, "-26,-230 -36,-120 -52,-16|42,-220 48,-120 66,-22", "-40,-190 -50,-110 -66,-44", 12)
    p.cloth("-10,-262! 28,-262! 38,-84! 12,-46! -16,-84!", NIGHT)
    p.trim("-10,-262! -16,-84! 12,-46! 38,-84! 28,-262!", SILVER, 4)
    for y in (-206, -156, -104):
        p.glow(11, y, 20, VENOM, 0.5)
        p.flat(star(11, y, 13, 6, 4), VENOM)


def chest(p):
    for side in (-1, 1):
        with p.group(at=(8, 0), scale=(side, 1)):
            collar = "0,-376! 50,-380! 84,-420 124,-440! 104,-464 126,-530! 70,-496 0,-470!"
            p.cloth(collar, LINING, "40,-390 76,-450 116,-518|50,-388 80,-426 114,-440")
            p.trim("50,-380! 84,-420 124,-440! 104,-464 126,-530! 70,-496", NIGHT, 6)
    p.cloth("-56,-386 8,-400 68,-386 62,-320 48,-254! -38,-254! -52,-320", ROBE,
            "-30,-340 -22,-300 -22,-266|44,-340 36,-300 36,-266")
    p.trim("-40,-262 8,-252 50,-262", NIGHT, 14)
    p.solid(star(9, -254, 20, 12, 4, 2), SILVER, depth=3)
    p.trim("-36,-380 8,-326! 52,-380", SILVER, 4)
    p.glow(8, -318, 36, VENOM, 0.6)
    p.gem(8, -318, 11, VENOM, SILVER)


def shoulder(p, x, side):
    with p.group(at=(x, -368), scale=(side, 1)):
        p.limb("0,4,40 36,72,38", ROBE, 7)
        p.solid("-24,-14! 14,-24 40,-24 62,-44! 54,-6 60,12! 28,14 -10,18!", NIGHT, depth=5)
        p.trim("-10,18 28,14 59,12", SILVER, 4)


def sleeve(p, x, side):
    with p.group(at=(x, -296), scale=(side, 1)):
        p.cloth("-4,-20 44,-36! 54,20 46,98! 30,62! 18,72! -18,10", ROBE, "4,4 22,30 34,62")
        p.flat(ellipse(48, 6, 6, 38), LINING)
        p.trim("41,-34 44,20 44,90", SILVER, 4)


def shoulder_left(p):
    shoulder(p, -54, -1)


def shoulder_right(p):
    shoulder(p, 66, 1)


def staff_hand(p):
    p.limb("-166,-8,9 -170,-160,13 -164,-310,14 -172,-420,13 -168,-480,20", "#46385A", 3)
    p.glow(-168, -530, 80, VENOM, 0.65)
    p.gem(-168, -528, 27, VENOM, None)
    p.brush("-168,-548 -167,-528 -168,-508", NIGHT, 10)
    p.limb("-168,-480,18 -200,-506,13 -204,-548,9 -182,-584,3|-168,-480,18 -138,-506,13 -134,-542,9 -150,-568,3",
           "#46385A", 3)
    sleeve(p, -90, -1)
    fist(p, FACE.skin, (-164, -312), 0, 0.88, flip=True)


def hand_right(p):
    sleeve(p, 102, 1)
    open_hand(p, FACE.skin, (152, -310), 56, 0.95)


def stolen_cards(p):
    p.glow(188, -410, 76, VENOM, 0.55)
    for x, y, turn in ((158, -408, -24), (188, -422, 0), (218, -408, 24)):
        with p.group(at=(x, y), turn=turn, scale=0.9):
            props.card(p, VENOM, ROBE)


def goatee(p):
    with p.group(at=(4, 12)):
        hair.goatee(p, FACE.hair, 136)


def whiskers(p):
    p.brush("16,46 -8,46 -24,62 -26,92|26,46 44,44 56,58 58,84", FACE.hair, 7)


def crown(p):
    p.cloth("-62,10! -78,-20 -72,-66 0,-96 62,-74 75,-22! 56,-52 34,-52 14,-32! -10,-52 -44,-46", FACE.hair, depth=5)
    faces.ear(p, FACE)
    p.limb("-52,-70,30 -84,-104,24 -84,-146,14 -62,-174,3", "#E4DCCB", 6)
    p.limb("50,-74,27 78,-106,22 78,-144,13 58,-170,3", "#E4DCCB", 6)
    p.line("-90,-94 -72,-106|-96,-120 -76,-122|-91,-144 -78,-140|84,-98 68,-108|88,-122 71,-122", "#8E8272", 2.4)
    p.solid("-74,-44! -66,-92! -40,-80! -26,-116! -6,-90! 12,-142! 30,-90! 46,-112! 54,-80! 70,-88! 73,-48! 12,-60",
            NIGHT, depth=6)
    p.trim("-74,-46 -30,-60 12,-56! 44,-60 73,-49", SILVER, 5)
    p.gem(12, -76, 8, VENOM, darker(SILVER, 0.1))


RIG = Joint("body", (0, 0), Joint("cape", (0, -390), cloak), robe, Joint(
    "torso", (0, -260), chest,
    Joint("arm_right", (66, -368), shoulder_right,
          Joint("forearm_right", (102, -296), hand_right, Joint("charm", (188, -370), stolen_cards))),
    Joint("arm_left", (-54, -368), shoulder_left, Joint("forearm_left", (-90, -296), staff_hand)),
    HEAD.joint(crown, chin=[HEAD.hung("tress", (18, 80), goatee)], whiskers=whiskers, mouth_drop=6)))
