"""The fourteen faces a player can choose from: busts on round plates, with the hats poking over the rim."""
from ink import GOLD, HEART, MOSS, PARCHMENT, WHITE, WOOD, box, darker, ellipse, lighter, polar, polygon

from . import faces, hair
from .faces import BROWN, DEEP, FAIR, OLIVE, ROSY, TAN, Face
from .sketch import Sketch, along

SIZE = 180
RADIUS = 83


def shoulders(p, face, colour, collar, style):
    faces.neck(p, face, 21 if face.lips else 27)
    p.cloth("-32,96! 6,128! 36,96! 84,116 108,180! -110,180! -86,116", colour,
            "-66,124 -62,144 -66,170|66,124 62,144 66,170", "-88,128 -72,114 -50,108")
    if style == "scarf":
        p.cloth("-42,84 4,96 44,84 50,106 8,128 -46,108", collar, "-36,98 2,112 42,100", depth=5)
        p.leaf(-26, 112, 46, 110, collar)
    elif style == "fur":
        p.fluff("-62,106 -30,114 6,128 38,114 64,106", collar, 17, 8)
    elif style == "lapels":
        p.solid("-32,90! 6,126! -20,138! -52,106!", collar, depth=3)
        p.solid("34,90! 54,106! 30,138! 6,126!", collar, depth=3)
        p.gem(6, 132, 5, HEART)
    else:
        for x, y, _ in along("-34,100 4,126 38,100", 8):
            p.ball(x, y, 6.5, collar, outline=1.5)


def feather_cap(p, face):
    hair.cut(p, face, "tousled")
    p.leaf(-44, -72, 84, -140, HEART, 0.2)
    p.cloth("-84,-44! -58,-100 -8,-122 44,-104 84,-62!", MOSS, "-20,-114 -2,-100 28,-96", "-60,-80 -46,-100 -24,-112")
    p.solid("-92,-34! -84,-76! -10,-74 104,-66! 60,-52 -20,-52", darker(MOSS, 0.2), depth=4)


def tight_curls(p, face):
    hair.cut(p, face, "crop")
    p.fluff("-66,-36 -56,-76 -4,-94 48,-82 66,-50", face.hair, 22, 9)
    p.fluff("-40,-60 4,-66 46,-60", face.hair, 16, 6)
    p.trim(ellipse(-75, 38, 7), GOLD, 2.5)


def scholar(p, face):
    p.fluff("-66,-8 -72,-28 -64,-46", face.hair, 15, 3)
    p.fluff("72,-22 70,-40", face.hair, 11, 2)
    faces.spectacles(p, GOLD)
    p.cloth("-62,-54! -54,-98 0,-112 52,-98 62,-54! 0,-64", "#8E2F4A", "", "-44,-76 -38,-94 -16,-102")
    p.trim("-60,-56 0,-66 60,-56", studs=7, width=10)
    p.trim("0,-110 -50,-106 -76,-84", width=2)
    p.leaf(-75, -86, 30, 105, GOLD)


def sailor(p, face):
    hair.cut(p, face, "crop")
    p.leaf(-74, -34, 50, 130, HEART)
    p.leaf(-74, -36, 48, 185, HEART)
    kerchief = "-77,-22! -76,-62 -44,-92 6,-99 56,-84 75,-38! 10,-50"
    p.cloth(kerchief, HEART, "-72,-32 -30,-60 30,-70|-70,-44 -44,-74 0,-88")
    for x, y in ((-48, -56), (-20, -80), (4, -62), (30, -82), (50, -58)):
        p.flat(ellipse(x, y, 5), PARCHMENT)
    p.ball(-77, -32, 10, HEART)
    p.trim(ellipse(-75, 40, 9), GOLD, 3)


def straw_hat(p, face, ribbon=HEART):
    straw = "#EBC56C"
    p.cloth("-120,-30 -84,-70 0,-84 86,-76 122,-46 80,-42 4,-54 -70,-34", straw,
            "-104,-38 -60,-56 4,-66|20,-66 70,-62 106,-52", width=2.5, depth=5)
    p.cloth("-60,-66! -50,-108 0,-122 48,-110 60,-72! 0,-72", straw, "-46,-98 0,-106 48,-100", width=2.5)
    p.trim("-57,-72 0,-80 57,-77", ribbon, 11)


def farm_boy(p, face):
    hair.cut(p, face, "tousled")
    straw_hat(p, face)
    p.line("34,52 66,52 92,36", "#B9952F", 3)
    p.leaf(86, 41, 28, -45, GOLD)


def fur_hat(p, face):
    hair.cut(p, face, "crop")
    p.cloth("-66,-64! -48,-106 4,-122 52,-104 68,-64!", "#3D6FB0", "0,-118 -8,-96 -8,-70")
    p.fluff("-68,-42 -40,-60 4,-66 44,-62 68,-48", "#EDE0CC", 19, 8)


def minstrel(p, face):
    hair.cut(p, face, "swept")
    p.cloth("-76,-44! -106,-66 -72,-104 0,-118 62,-104 84,-78 68,-58! 0,-64", "#7A45A8",
            "-66,-58 -72,-78 -60,-98|-20,-68 -22,-90 -10,-110|30,-68 36,-88 32,-106", "-94,-70 -80,-92 -56,-104")
    p.trim("-74,-46 -4,-64 68,-58", studs=7)
    p.leaf(48, -66, 66, -50, WHITE, 0.22)
    p.gem(48, -64, 7, "#35B8A0")


def flower_crown(p, face):
    hair.cut(p, face, "parted")
    for i, (x, y, heading) in enumerate(along("-72,-44 -40,-72 10,-82 50,-72 72,-50", 6)):
        p.leaf(x, y, 30, heading - 50, MOSS)
        p.flower(x, y, 13 + i % 2 * 3, (WHITE, "#F58FB0")[i % 2])


def head_wrap(p, face):
    orange = "#F08A2C"
    p.cloth("-40,-84 -48,-112 -8,-124 36,-122 62,-102 40,-78", "#D8456B",
            "-24,-112 0,-100 8,-84|40,-112 22,-100 14,-84")
    p.cloth("-68,2! -84,-40 -62,-86 0,-102 60,-88 82,-46 72,-8! 54,-40 16,-58! -38,-38", orange,
            "16,-58 40,-74 58,-88|-76,-24 -30,-60 36,-88|-76,-50 -36,-80 10,-98|34,-64 62,-52 76,-30")
    p.trim("-66,-2 -38,-38 16,-58! 54,-40 71,-10", "#2FA79A", 6, 9)
    p.trim(ellipse(-75, 47, 14), GOLD, 3.5)


def granny(p, face):
    p.trim("-56,-118 34,-96", WOOD, 4)
    p.cloth(ellipse(-10, -98, 34, 26), face.hair, "-34,-98 -14,-114 10,-110|-20,-94 0,-104 18,-98", width=3)
    hair.cut(p, face, "parted")
    faces.spectacles(p, "#B0623A", 2)
    p.gem(-75, 36, 5, WHITE, None)


def plaits(p, face):
    for line, bow in (("-72,46 -76,80 -66,116", (-66, 122)), ("78,30 80,72 68,112", (68, 118))):
        p.braid(line, face.hair, 32, 5)
        p.ball(*bow, 9, "#3F8FD8")
    hair.cut(p, face, "swept")
    p.flower(-56, -52, 17, WHITE)


def young_witch(p, face):
    hair.cut(p, face, "bob")
    plum = "#5A3E9B"
    p.cloth("-118,-34! -70,-72 0,-82 80,-76 120,-52! 70,-46 0,-52 -60,-42", plum, depth=5)
    p.cloth("-54,-68! -40,-98 -56,-104 -88,-94! -62,-124 -10,-128 34,-106 56,-72! 0,-68", plum,
            "-40,-98 -20,-104 4,-100")
    p.trim("-50,-72 0,-75 52,-76", width=10)
    p.gem(22, -76, 7, "#55D6C2")


def tinker(p, face):
    hair.cut(p, face, "parted")
    p.trim("-76,-44 -10,-72 72,-56", WOOD, 12)
    for x, y in ((-12, -72), (40, -70)):
        p.gem(x, y, 16, "#7FD8EE", "#D59A45")


def puffs(p, face):
    for x in (-66, 64):
        p.fluff(f"{x - 14},-70 {x},-92 {x + 16},-76 {x},-58 {x - 8},-68", face.hair, 22, 6)


def circlet(p, face):
    hair.cut(p, face, "swept")
    p.trim("-74,-40 -20,-58 24,-58 74,-46", "#DCE4EE", 5)
    p.solid(polygon([(-8, -60), (-12, -84), (4, -72), (16, -98), (28, -72), (42, -82), (38, -58)], 2), "#DCE4EE",
            depth=3)
    p.gem(15, -64, 7, "#3FA9E8", None)
    p.gem(-72, 42, 6, "#3FA9E8")


def loose_hair(p, face):
    hair.long_hair(p, darker(face.hair, 0.12))


# Name: face, backdrop, (coat, collar, collar style), what is drawn behind, whiskers, what is drawn on top.
AVATARS = {
    "male_1": (Face(FAIR, "#8A5028", "#3F8A4A", mouth="grin"), "#7CC4E8", (MOSS, HEART, "scarf"), None, "",
               feather_cap),
    "male_2": (Face(DEEP, "#33231F", jaw="square", nose="bulb", mouth="grin", eye_size=0.92), "#F4BE58",
               ("#2C8C8A", PARCHMENT, "lapels"), None, "", tight_curls),
    "male_3": (Face(ROSY, "#ECE8E2", "#4A86B8", nose="bulb", eye_size=0.82, brow=11, frown=(-4, -4), old=True),
               "#8CBE72",
               ("#8E2F4A", GOLD, "lapels"), None, "beard", scholar),
    "male_4": (Face(OLIVE, "#3A2A28", jaw="square", nose="straight", mouth="smirk", awake=0.72, brow=10, frown=(5, -3)),
               "#58BFC0", ("#2D4C86", WHITE, "lapels"), None, "goatee", sailor),
    "male_5": (Face(FAIR, "#DD6E2A", "#3D8FC4", "plump", eye_size=1.08, freckles=True), "#9A8AD8",
               ("#4B83C4", GOLD, "scarf"), None, "", farm_boy),
    "male_6": (Face(ROSY, "#C98B3A", "#4A86B8", "square", "bulb", "grin", eye_size=0.85, brow=10), "#E58A6A",
               ("#3D6FB0", "#EDE0CC", "fur"), None, "beard", fur_hat),
    "male_7": (Face(TAN, "#2E2A3C", jaw="heart", nose="straight", awake=0.7, frown=(-3, -3)), "#F0A8B8",
               ("#7A45A8", PARCHMENT, "lapels"), None, "moustache", minstrel),
    "female_1": (Face(FAIR, "#EDBB4E", "#3D8FC4", "heart", eye_size=1.08, brow=4.5, lips="#E0666E"), "#7FC48A",
                 ("#E86F92", WHITE, "beads"), loose_hair, "", flower_crown),
    "female_2": (Face(DEEP, "#33231F", jaw="heart", mouth="grin", brow=4.5, lips="#A83248"), "#6CC6C8",
                 ("#D8456B", GOLD, "beads"), None, "", head_wrap),
    "female_3": (Face(ROSY, "#DAD6E0", "#5A9A6A", "plump", eye_size=0.86, brow=5, frown=(-3, -3), lips="#CF6A72",
                      old=True),
                 "#F2C062", ("#6A58A8", "#F3D9E4", "scarf"), None, "", granny),
    "female_4": (Face(FAIR, "#CF5526", "#3F8A4A", mouth="grin", eye_size=1.08, brow=4.5, lips="#D9605E", freckles=True),
                 "#8CC8F0", ("#3E8A52", WHITE, "lapels"), None, "", plaits),
    "female_5": (Face("#F3CFA4", "#2C2838", "#7A4A30", "heart", mouth="smirk", ear="none", awake=0.78, brow=4.5,
                      lips="#D2485A"), "#F3A36A", ("#5A3E9B", "#55D6C2", "scarf"), None, "", young_witch),
    "female_6": (Face(BROWN, "#43281E", "#8A5A20", mouth="grin", eye_size=1.1, brow=5, lips="#B24A4A"), "#C2A2E6",
                 ("#E2A52E", "#2C8C8A", "scarf"), puffs, "", tinker),
    "female_7": (Face(TAN, "#5E3222", "#2F8F86", "heart", awake=0.82, brow=5, lips="#BE3E50"), "#EE9AA2",
                 ("#2F62AE", "#F4F0EA", "fur"), loose_hair, "", circlet),
}


def head(p, face, whiskers):
    faces.skull(p, face)
    faces.eyes(p, face)
    if whiskers == "beard":
        hair.beard(p, face.hair)
    elif whiskers == "goatee":
        hair.goatee(p, face.hair, 104)
    with p.group(at=(0, 8 if whiskers == "beard" else 2 if whiskers else 0)):
        faces.mouth(p, face)
    if whiskers in ("beard", "moustache"):
        with p.group(at=(0, 0 if whiskers == "beard" else 14), scale=(1, 1 if whiskers == "beard" else 0.62)):
            hair.moustache(p, face.hair, 4 if whiskers == "beard" else 24)
    faces.nose(p, face)
    faces.brows(p, face)
    faces.ear(p, face)


def avatar(face, backdrop, costume, behind, whiskers, on_top):
    p = Sketch(SIZE, SIZE)
    middle = SIZE / 2
    plate = ellipse(middle, middle, RADIUS)
    p.flat(plate, p.radial([lighter(backdrop, 0.6), backdrop, darker(backdrop, 0.15)], (0.45, 0.4), 0.65))
    with p.inside(plate):
        for angle in range(0, 360, 30):
            p.flat(polygon([(middle, middle), *(polar(middle, middle, 100, angle + a) for a in (0, 14))]), WHITE, 0.12)
    p.trim(plate, GOLD, 6)
    with p.inside(ellipse(middle, middle, RADIUS - 4) + box(0, 0, SIZE, middle)), p.group(at=(90, 85), scale=0.62):
        if behind:
            behind(p, face)
        shoulders(p, face, *costume)
        head(p, face, whiskers)
        on_top(p, face)
    return p


def draw():
    for name, recipe in AVATARS.items():
        avatar(*recipe).save(f"avatars/{name}")
