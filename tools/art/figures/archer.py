"""Fenna the elven archer: quick, with a dry wit."""
from ink import GOLD, WOOD, box, darker

from . import faces, hair, props
from .body import Head, fist
from .rig import Joint

HOOD, TUNIC, LEATHER, HOSE = "#3F9246", "#9CC45A", "#96592E", "#4A4A5E"
FACE = faces.Face(faces.FAIR, "#F2D272", "#35A060", "heart", mouth="smirk", ear="pointed", eye_size=1.08, awake=0.8,
                  brow=5.5, frown=(4, -5), lips="#DA6A66", freckles=True)
HEAD = Head(FACE, (4, -482), 0.9, -4)


def legs(p):
    p.shadow(0, -8, 130, 16)
    for hip, knee, ankle, side in ((-24, -36, -46, -1), (24, 46, 44, 1)):
        p.limb(f"{hip},-240,52 {knee},-140,36 {ankle},-60,26", HOSE, 7)
        with p.group(at=(ankle, 0), scale=(side, 1)):
            lean = (knee - ankle) * side * 0.8
            p.cloth(f"{lean - 21},-124! {lean + 21},-124! 17,-70 16,-40 40,-22 60,-14! 36,-4 -16,-4! -15,-46", LEATHER,
                    "-12,-44 0,-38 14,-42", f"{lean - 8},-96 -6,-76 -6,-56", 7)
            p.cloth(f"{lean - 25},-134! {lean + 26},-138! {lean + 29},-100! {lean + 2},-112! {lean - 25},-102!",
                    "#C4884A", depth=4)
            p.trim("-14,-58 16,-60", width=4)


def cloak(p):
    p.cloth("-44,-404! 44,-404! 70,-290 72,-170! 30,-184! -10,-140! -48,-166! -104,-124! -116,-160! "
            "-164,-152! -112,-270",
            darker(HOOD, 0.2), "-60,-340 -92,-250 -116,-164|-40,-280 -50,-220 -50,-170", "-84,-322 -116,-240 -144,-176")
    with p.group(at=(-62, -400), turn=-32):
        for x, turn in ((-10, -96), (10, -84), (0, -90)):
            with p.group(at=(x, -30), turn=turn + 180, scale=0.7):
                props.arrow(p)
        p.solid(box(-21, -34, 42, 130, 10), LEATHER)
        p.trim("-21,-28 21,-28", width=8)


def tunic(p):
    HEAD.neck(p, 19)
    p.cloth("-36,-296! 40,-296! 58,-250 72,-204! 42,-214! 26,-188! 0,-208! -26,-188! -40,-212! -68,-204! -54,-252",
            TUNIC,
            "-24,-276 -34,-244 -40,-214|2,-270 2,-240 0,-210|28,-276 36,-244 42,-216")
    p.cloth("-42,-394 46,-394 54,-346 38,-288! -34,-288! -46,-346", TUNIC)
    p.cloth("-46,-352! -16,-346 8,-334! 30,-348 53,-352! 38,-304 44,-272! 4,-262 -40,-272! -34,-304", LEATHER, depth=7)
    p.line("0,-330! 16,-320! 0,-310! 16,-300!|16,-330! 0,-320! 16,-310! 0,-300!", "#F6E2B0", 2.2)
    p.trim("-44,-280 4,-268 48,-262", darker(WOOD, 0.15), 11)
    p.gem(10, -267, 6, "#55D67A")
    p.solid(box(32, -264, 28, 32, 9), "#C4884A", depth=4)
    p.ball(46, -252, 3, GOLD, outline=1)


def cowl(p):
    p.cloth("-44,-414! 6,-398 50,-414! 72,-374! 46,-362 10,-378! -28,-356 -72,-370!", HOOD,
            "-40,-400 -22,-386 2,-384|50,-398 36,-386 18,-384", depth=6)
    p.trim("-71,-370 -28,-357 10,-378! 46,-363 71,-374", width=3.5)
    p.leaf(-2, -376, 30, -40, GOLD, 0.34)


def sleeve_left(p):
    p.limb("-48,-378,32 -78,-346,27 -100,-318,25", TUNIC)


def hand_left(p):
    p.limb("-100,-318,27 -70,-294,22", LEATHER)
    p.trim("-94,-300 -82,-316", width=3)
    fist(p, FACE.skin, (-52, -282), 30, 0.72)


def sleeve_right(p):
    p.limb("50,-378,31 74,-346,27 94,-320,25", TUNIC)


def bow_hand(p):
    with p.group(at=(166, -336), turn=4, scale=1.12):
        props.bow(p)
    p.limb("94,-320,27 142,-332,22", LEATHER)
    p.trim("108,-336 112,-312|128,-340 132,-318", width=3)
    fist(p, FACE.skin, (166, -336), 0, 0.78)


def hood_back(p):
    p.cloth("20,-118 78,-84 98,-10 84,62 30,96 -50,90 -98,40 -108,-30 -122,-70 -156,-76! -116,-116 -50,-130", HOOD,
            "-80,-100 -108,-92 -134,-84", "-30,-120 -72,-118 -110,-104")
    p.flat("10,-92 70,-60 86,0 72,60 20,88 -50,76 -80,10 -60,-60", darker(HOOD, 0.6))


def plait(p):
    p.leaf(-52, 172, 44, 84, FACE.hair, 0.3)
    p.braid("-68,52 -68,106 -52,160", FACE.hair, 34, 7)
    p.trim("-60,176 -44,174", "#D8483E", 6)


def fringe(p):
    hair.cut(p, FACE, "swept")
    p.cloth("-90,10! -94,-56 -52,-108 16,-122 76,-90 96,-14! 74,-56 26,-82! -44,-64", HOOD, "-80,-44 -46,-84 6,-104",
            depth=6)
    p.trim("-89,8 -44,-64 26,-82! 74,-56 95,-16", width=4)
    faces.ear(p, FACE)
    p.gem(-72, 36, 4, "#55D67A")


RIG = Joint("body", (0, 0), Joint("cape", (0, -400), cloak), legs, Joint(
    "torso", (0, -270),
    Joint("arm_right", (50, -378), sleeve_right, Joint("forearm_right", (94, -320), bow_hand)),
    tunic,
    Joint("arm_left", (-48, -378), sleeve_left, Joint("forearm_left", (-100, -318), hand_left)),
    cowl,
    HEAD.joint(fringe, [HEAD.cutout("hood", hood_back), HEAD.hung("tress", (-58, 40), plait)])))
