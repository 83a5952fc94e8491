"""Orrin the wizard: old, kindly and forgetful."""
from ink import GOLD, HEART, PARCHMENT, WOOD, box, darker, ellipse, star

from . import faces, hair, props
from .body import Head, fist, open_hand
from .rig import Joint

ROBE, MANTLE, SNOW = "#3C6FD0", "#2A4A9E", "#F2EFEA"
FACE = faces.Face(faces.ROSY, SNOW, "#3F94D0", nose="bulb", eye_size=0.9, awake=0.92, brow=15, frown=(-6, -6), old=True)
HEAD = Head(FACE, (10, -392), 1.02, -3)


def robe(p):
    p.shadow(0, -8, 160, 18)
    p.cloth("-64,-30! -20,-30! -18,-6! -70,-4 -98,-14 -102,-34! -86,-24", "#B8443E", depth=4)
    p.cloth("24,-30! 72,-28 98,-26 114,-42! 112,-14 80,-4 24,-6!", "#B8443E", depth=4)
    outline = "-74,-230! 80,-230! 100,-130 126,-36! 70,-26 10,-28 -60,-22 -130,-32! -96,-124"
    p.cloth(outline, ROBE, "-50,-200 -68,-110 -84,-30|-20,-170 -30,-100 -34,-30|72,-180 82,-110 96,-36",
            "-72,-190 -88,-120 -108,-56", 16)
    with p.inside(outline):
        p.cloth("8,-230! 36,-230! 64,-20! -4,-20!", "#EBDDB8", "24,-170 26,-100 32,-30")
        p.trim("-130,-42 -60,-32 -4,-37! 8,-230", width=11, studs=16)
        p.trim("126,-46 62,-36! 36,-230", width=11, studs=12)
    for x, y, r in ((-54, -74, 13), (-90, -66, 7), (-44, -128, 8), (88, -78, 9), (74, -128, 6)):
        p.flat(star(x, y, r, r * 0.45, 5, 1), "#FFE08A")


def chest(p):
    p.cloth("-50,-330 10,-340 62,-326 82,-260 86,-196! 6,-184 -80,-196! -76,-262", ROBE, "-56,-270 -52,-236 -44,-204")
    p.trim("-80,-200 4,-188 86,-200", WOOD, 15)
    with p.group(at=(-58, -164), turn=12):
        p.line("0,-30 0,-14", WOOD, 5)
        p.solid(box(-20, -18, 44, 54, 5), PARCHMENT, depth=3)
        p.solid(box(-24, -22, 42, 54, 5), "#A5383E", depth=4)
        p.gem(-3, 5, 5, "#55D6C2")


def mantle(p):
    p.cloth("-40,-340 10,-346 56,-336 88,-306 98,-274! 50,-262 0,-270 -46,-260 -96,-274! -80,-312", MANTLE,
            "-50,-324 -62,-296 -64,-268|62,-320 72,-296 72,-270")
    p.trim("-95,-275 -46,-262 0,-270 50,-264 97,-275", width=7)


def sleeve_left(p):
    p.limb("-58,-296,50 -90,-236,54", ROBE, 8)


def staff(p):
    p.limb("-172,-8,12 -176,-130,15 -169,-260,16 -176,-380,16 -172,-440,24", "#96592E", 4)
    p.brush("-174,-60 -178,-120 -174,-180|-172,-320 -177,-370 -174,-420", darker(WOOD), 3)
    p.glow(-172, -500, 84, "#FFE9A0", 0.7)
    with p.group(at=(-172, -496)):
        props.hourglass(p)
    p.gem(-172, -558, 7, "#55D6C2")
    p.trim("-184,-420 -164,-414", HEART, 6)
    p.leaf(-182, -418, 40, 115, HEART, 0.16)


def hand_left(p):
    p.cloth("-86,-262 -66,-236 -90,-198 -132,-168! -148,-226 -138,-282!", ROBE, "-84,-234 -106,-214 -126,-186")
    p.flat(ellipse(-139, -228, 9, 50), darker(MANTLE, 0.4))
    p.trim("-132,-280 -130,-228 -128,-172", width=8)
    fist(p, FACE.skin, (-170, -256), flip=True)


def sleeve_right(p):
    p.limb("62,-296,48 96,-238,52", darker(ROBE, 0.1), 8)


def hand_right(p):
    p.cloth("92,-262 138,-284! 154,-236 146,-176! 100,-202 74,-234", ROBE, "96,-234 118,-216 138,-192")
    p.flat(ellipse(146, -232, 9, 48), darker(MANTLE, 0.4))
    open_hand(p, FACE.skin, (146, -254), 52, 1.02)
    p.trim("134,-282 139,-232 141,-180", width=8)


def locks(p):
    p.cloth("-60,-40 60,-40 84,10 96,56! 76,50! 70,76! -70,84! -78,64! -104,66! -88,20", SNOW, "-76,10 -82,36 -92,58")


def beard(p):
    p.cloth("-62,12! -46,36 -18,44 16,38 50,42 72,18! 84,66 72,124! 66,116! 46,168 40,200 58,226! 16,214 -14,176! "
            "-20,184! -46,132! -56,136! -72,70", SNOW,
            "-48,60 -42,100 -24,146|0,90 4,150 26,204|56,70 52,110 34,156|26,92 26,120 22,150", depth=12, width=3.6)


def hat(p):
    faces.spectacles(p, GOLD, 7)
    p.cloth("-132,-20 -96,-62 0,-84 92,-76 128,-46 84,-44 6,-52 -76,-30", MANTLE, "-112,-28 -70,-48 -20,-60", depth=6)
    p.cloth("-70,-58! -52,-120 -36,-168! -62,-168 -88,-146! -76,-194 -30,-222 14,-196 44,-132 70,-66! 0,-68", ROBE,
            "-36,-168 -16,-168 4,-158|-50,-122 -24,-124 0,-116|-38,-170 -40,-186 -32,-204", "-56,-90 -48,-108 -42,-116",
            14)
    p.trim("-66,-66 0,-77 66,-73", width=14, studs=7)
    p.solid("24,-146! 2,-136 2,-110 22,-100 40,-112! 20,-114 15,-130", "#FFE08A", 1.5, 0)
    p.flat(star(-26, -102, 8, 3.6) + star(-14, -190, 7, 3), "#FFE08A")
    p.solid(star(-90, -132, 16, 8, 5, 2), GOLD, depth=3)


RIG = Joint("body", (0, 0), robe, Joint(
    "torso", (0, -200),
    Joint("arm_right", (62, -296), sleeve_right, Joint("forearm_right", (96, -238), hand_right)),
    chest,
    Joint("arm_left", (-58, -296), sleeve_left, Joint("forearm_left", (-90, -236), staff, hand_left)),
    mantle,
    HEAD.joint(hat, [HEAD.cutout("locks", locks)], [HEAD.hung("tress", (10, 40), beard)],
               lambda p: hair.moustache(p, SNOW, -8), 9)))
