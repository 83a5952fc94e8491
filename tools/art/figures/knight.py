"""Sir Brannock the knight: big and earnest."""
from ink import GOLD, HEART, PARCHMENT, WHITE, WOOD, box, darker, ellipse, star

from . import faces, hair, props
from .body import Head, fist
from .props import STEEL
from .rig import Joint

MAIL = "#74829A"
FACE = faces.Face(faces.ROSY, "#8A4E26", "#3F84C4", "square", "straight", ear="none", eye_size=0.92, brow=11,
                  frown=(-4, -4))
HEAD = Head(FACE, (12, -438), 0.94)


def plate(p, outline, glint=""):
    p.solid(outline, STEEL, depth=11, shine=0.75, edge="#3C4860")
    if glint:
        p.brush(glint, WHITE, 7, 0.85)


def legs(p):
    p.shadow(0, -8, 170, 18)
    for side in (-1, 1):
        with p.group(at=(side * 50, 0), scale=(side, 1)):
            p.limb("-6,-180,66 2,-104,52", MAIL, 8)
            plate(p, "-24,-104! 30,-104! 30,-70 24,-34! -20,-34! -26,-70", "-8,-88 -9,-66 -6,-46")
            plate(p, "-24,-42! 20,-44 52,-30 68,-6! -26,-4!")
            p.line("20,-42 12,-24 14,-6|42,-34 34,-20 36,-6", "#54627C", 2.4)
            p.ball(4, -108, 29, STEEL, 23, edge="#3C4860", shine=0.8)
            p.ball(6, -108, 6, GOLD, outline=1.5)


def cloak(p):
    p.cloth("-80,-372! 80,-372! 118,-220 132,-70! 70,-56 0,-66 -80,-48 -166,-66! -130,-210", darker(HEART, 0.22),
            "-100,-260 -116,-160 -128,-62|-70,-200 -80,-120 -84,-54|100,-220 106,-140 108,-66|0,-200 0,-130 4,-66")
    p.trim("-164,-68 -80,-52 0,-68 70,-59 131,-72", width=7)


def chest(p):
    skirt = "-86,-224! 92,-224! 104,-150! 4,-136 -98,-150!"
    p.solid(skirt, MAIL, depth=8)
    with p.inside(skirt):
        for y in range(-206, -130, 12):
            p.line("|".join(f"{x},{y} {x + 6},{y + 6} {x + 12},{y}" for x in range(-104 + y % 8, 104, 13)), "#46526A",
                   1.8)
    plate(p, "-70,-378 10,-388 84,-376 118,-314 108,-250 86,-208! -80,-208! -104,-254 -110,-316",
          "-88,-320 -86,-282 -72,-246")
    tabard = "-48,-376! 70,-376! 78,-296 62,-214 70,-128! 14,-106! -44,-128! -38,-214 -56,-296"
    p.cloth(tabard, HEART, "-22,-256 -18,-220 -24,-136|44,-256 42,-220 50,-136|12,-196 14,-160 13,-122")
    p.trim("-48,-376 -56,-296 -38,-214 -44,-128! 14,-106! 70,-128! 62,-214 78,-296 70,-376", width=6)
    p.solid(star(14, -292, 42, 27, 10, 2), GOLD, depth=3)
    p.ball(14, -292, 20, "#FFE08A")
    p.trim("-84,-214 8,-202 90,-214", WOOD, 20, 8)
    p.solid(box(-6, -220, 40, 36, 8), GOLD, depth=4)
    p.solid(box(4, -211, 20, 18, 4), WOOD, 1.5, 0)
    plate(p, "-52,-384! 74,-384! 66,-352 12,-338 -44,-352")


def pauldron(p, x, side):
    with p.group(at=(x, -346), scale=(side, 1)):
        p.limb("6,10,58 34,84,52", MAIL, 8)
        plate(p, "-22,10! 52,-4 62,44! 26,48 -8,62!")
        plate(p, "-38,12! -26,-30 16,-42 54,-18 64,18! 14,18", "-16,-14 0,-28 24,-28")
        p.trim("-36,13 14,20 63,19", width=7, studs=5)


def shoulder_left(p):
    pauldron(p, -98, -1)


def shoulder_right(p):
    pauldron(p, 104, 1)


def shield(p):
    with p.group(at=(-136, -206), turn=8):
        outline = "-68,-72! 0,-90! 68,-72! 60,24 0,96! -60,24"
        p.solid(outline, "#2F5FB4", depth=12)
        with p.inside(outline):
            p.flat(box(0, -100, 80, 92) + box(-80, -8, 80, 110), PARCHMENT, 0.92)
            p.brush("-48,-56 -46,0 -24,46", WHITE, 10, 0.35)
        p.trim("-68,-72! 0,-90! 68,-72! 60,24 0,96! -60,24 -68,-72", width=11, studs=14)
        p.solid("0,-22! 16,-38 34,-24 26,4 0,30! -26,4 -34,-24 -16,-38", HEART, depth=6, shine=0.6)


def sword_hand(p):
    with p.group(at=(196, -268), turn=7):
        props.sword(p)
    p.limb("138,-258,48 168,-264,44", STEEL, 8, edge="#3C4860")
    p.trim("166,-288 162,-264 168,-240", width=7)
    p.ball(134, -256, 23, STEEL, edge="#3C4860", shine=0.8)
    fist(p, "#A8683A", (197, -268), 7, 1.12)


def plume(p):
    p.cloth("10,-104! 14,-150 -24,-186 -84,-182 -132,-140 -148,-80! -126,-96! -122,-48! -98,-84! -84,-60! -68,-108 "
            "-36,-122 -14,-100!", HEART,
            "-4,-120 -44,-150 -100,-128 -124,-94|-14,-116 -56,-132 -96,-88|0,-140 -40,-168 -96,-158",
            "-10,-164 -50,-178 -96,-166")


def helmet(p):
    shell = ("-44,74! -80,54 -88,-10 -70,-74 0,-104 66,-80 86,-20 82,44 68,66! 72,10 66,-42! 6,-48 -50,-38! -54,20")
    faces.hair_shadow(p, FACE, shell)
    p.solid(box(-14, -120, 26, 26, 6), GOLD, depth=3)
    plate(p, shell, "-74,10 -74,32 -62,52")
    p.trim("-46,72 -55,20 -50,-38", width=5)
    plate(p, "-72,-36! -52,-76 16,-96 78,-92 104,-64! 76,-42 6,-50", "-40,-68 -14,-80 14,-86")
    p.line("22,-78 24,-62|40,-80 42,-61|58,-79 60,-60|76,-75 77,-60", "#2E384E", 6)
    p.trim("-70,-36 6,-50 76,-43 103,-63", width=5)
    p.gem(-70, -34, 8, HEART)


def whiskers(p):
    hair.moustache(p, FACE.hair, 16)
    p.brush("17,76 18,81 17,86", FACE.crease, 2.6)
    p.flat(ellipse(6, 78, 7, 4), WHITE, 0.25)


RIG = Joint("body", (0, 0), Joint("cape", (0, -372), cloak), legs, Joint(
    "torso", (0, -200), chest,
    Joint("arm_right", (104, -346), shoulder_right, Joint("forearm_right", (136, -258), sword_hand)),
    Joint("arm_left", (-98, -346), shoulder_left, Joint("forearm_left", (-130, -260), shield)),
    HEAD.joint(helmet, [HEAD.hung("tress", (0, -104), plume)], whiskers=whiskers, mouth_drop=8)))
