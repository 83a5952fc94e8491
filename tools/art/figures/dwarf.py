"""Durga the dwarf: a loud miner, half as tall as her hammer is heavy."""
from ink import GOLD, WHITE, box, darker

from . import faces, hair, props
from .body import Head, fist
from .props import STEEL
from .rig import Joint

SHIRT, APRON, FUR, COPPER = "#2F8496", "#8E5430", "#EFE0C6", "#D08A3E"
FACE = faces.Face(faces.ROSY, "#E2661F", "#3F9A8A", "plump", "button", "grin", eye_size=1.02, brow=8, frown=(5, 5),
                  lips="#D2564E", freckles=True)
HEAD = Head(FACE, (14, -350), 1.08, 3)


def boots(p):
    p.shadow(0, -8, 180, 18)
    for side in (-1, 1):
        with p.group(at=(side * 56 + 6, 0), scale=(side, 1)):
            p.limb("-8,-120,66 0,-70,56", "#5A4660")
            p.cloth("-30,-66! 28,-66! 34,-48 62,-38 70,-10! -32,-10!", "#6E4226", "-20,-40 0,-34 22,-40")
            p.solid("36,-47! 62,-40 72,-10! 30,-10!", STEEL, depth=5)
            p.solid(box(-35, -14, 110, 11, 4), "#4A3428", depth=2)
            p.fluff("-26,-68 0,-64 26,-68", FUR, 14, 4)


def apron(p):
    p.cloth("-60,-282 14,-292 84,-280 108,-220 106,-160 118,-104! 10,-88 -104,-104! -92,-162 -90,-224", SHIRT,
            "-70,-150 -78,-126 -80,-102|88,-150 96,-126 96,-102", depth=12)
    p.trim("-102,-106 10,-91 117,-106", width=8, studs=14)
    p.cloth("-30,-246! 64,-246! 72,-180 82,-84! 16,-72 -54,-84! -42,-180", APRON,
            "-24,-140 -30,-112 -32,-84|56,-140 60,-112 62,-84")
    p.trim("-24,-240 -38,-282|58,-240 68,-280", darker(APRON, 0.1), 11)
    p.ball(-23, -236, 6, GOLD)
    p.ball(57, -236, 6, GOLD)
    p.crystal(8, -112, 34, -104, "#C77BF0", 0.26)
    p.crystal(26, -112, 28, -70, "#6FE0E8", 0.26)
    p.solid("-14,-122! 46,-122! 42,-94 16,-86 -10,-94", "#B0703E", depth=4)
    p.trim("-92,-172 10,-162 106,-172", "#4E3020", 22)
    p.solid(box(-10, -184, 52, 42, 10), GOLD, depth=5)
    p.gem(16, -163, 10, "#E0443E", None)
    p.fluff("-54,-276 14,-256 80,-274", FUR, 18, 8)


def sleeve(p, shoulder, elbow):
    p.limb(f"{shoulder},-250,56 {elbow},-204,50", FACE.skin, 7)
    p.limb(f"{shoulder},-252,64 {(shoulder + elbow) / 2},-230,62", SHIRT, 9)


def sleeve_left(p):
    sleeve(p, -74, -116)


def sleeve_right(p):
    sleeve(p, 92, 142)


def hammer_hand(p):
    with p.group(at=(-169, -274), turn=3):
        props.hammer(p, 150)
    p.limb("-116,-204,48 -140,-212,44", FACE.skin)
    p.trim("-134,-236 -130,-212 -138,-188", APRON, 14, 3)
    fist(p, FACE.skin, (-172, -218), 3, 1.15, flip=True)


def raised_fist(p):
    p.limb("142,-204,50 172,-250,42", FACE.skin)
    p.trim("150,-256 170,-240 192,-232", APRON, 16, 3)
    fist(p, FACE.skin, (186, -282), -66, 1.15)


def braids(p):
    for line, (x, y) in (("-76,40 -84,90 -68,140", (-64, 156)), ("82,34 90,86 76,136", (72, 152))):
        p.leaf(x, y, 42, 92, FACE.hair, 0.36)
        p.braid(line, FACE.hair, 46, 5)
        p.trim(f"{x - 11},{y} {x + 11},{y}", width=11)


def helmet(p):
    hair.cut(p, FACE, "parted")
    faces.ear(p, FACE)
    p.brush("50,16 58,20 68,17", "#5A4A50", 7, 0.3)
    p.solid("-80,-46! -66,-96 0,-122 64,-100 82,-52!", COPPER, depth=12, shine=0.7)
    p.brush("-60,-70 -48,-94 -24,-106", WHITE, 7, 0.6)
    p.trim("-4,-120 14,-96 20,-60", STEEL, 12)
    p.trim("-88,-40 -30,-56 30,-60 92,-48", STEEL, 14, 9)
    p.glow(26, -90, 56, "#FFF2A8", 0.8)
    p.gem(26, -88, 17, "#FFF2A0", darker(GOLD, 0.1))


RIG = Joint("body", (0, 0), boots, Joint(
    "torso", (0, -130),
    Joint("arm_right", (92, -252), sleeve_right, Joint("forearm_right", (142, -204), raised_fist)),
    Joint("arm_left", (-74, -252), sleeve_left, Joint("forearm_left", (-116, -204), hammer_hand)),
    apron,
    HEAD.joint(helmet, [HEAD.hung("tress", (0, 20), braids)])))
