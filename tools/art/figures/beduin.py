"""Samir the beduin: a sly trader with a sandstorm in his lamp."""
from ink import GOLD, WHITE, WOOD, darker

from . import faces, hair, props
from .body import Head, fist, open_hand
from .rig import Joint

SAFFRON, LINEN, PLUM, JADE = "#F5A623", "#F6EBD4", "#8E2F62", "#239A90"
FACE = faces.Face(faces.OLIVE, "#33262A", "#8A5A20", "plump", "hook", "grin", awake=0.66, brow=10, frown=(6, -7))
HEAD = Head(FACE, (6, -402), 0.98, 4)


def trousers(p):
    p.shadow(0, -8, 160, 18)
    for side in (-1, 1):
        with p.group(at=(side * 44, 0), scale=(side, 1)):
            p.limb("0,-60,26 0,-26,24", FACE.skin)
            p.cloth("-18,-30! 12,-24 48,-24 66,-38 58,-52! 80,-42 70,-12 30,-3 -20,-5!", "#C8403A", depth=5)
            p.ball(57, -53, 6, GOLD)
            p.cloth("-48,-190! 46,-190! 68,-122 54,-76 20,-54! -18,-54! -42,-86", JADE,
                    "30,-160 38,-108 14,-60|-6,-140 -2,-100 -2,-60|-34,-120 -26,-86 -12,-60", "50,-150 57,-120 48,-90")
            p.trim("-18,-53 20,-53", width=10, studs=3)


def veil(p):
    p.cloth("-50,-440! -10,-400 -70,-310 -122,-216 -168,-176! -160,-230! -184,-232! -130,-320 -98,-400",
            darker(SAFFRON, 0.1), "-76,-400 -108,-316 -158,-232|-60,-370 -104,-280 -150,-204")


def belly(p):
    HEAD.neck(p, 28)
    p.cloth("-44,-324! 8,-296! 54,-324! 86,-286 106,-220 92,-168! 6,-152 -86,-168! -98,-222 -78,-290", LINEN,
            "-10,-280 -16,-246 -10,-214|44,-274 54,-244 52,-214", depth=14)
    for y in (-282, -260, -238):
        p.ball(16 + (y + 282) * 0.1, y, 4.5, GOLD, outline=1.5)
    p.cloth("-98,-216! 6,-204 106,-216! 98,-166! 6,-148 -90,-166!", "#D8483E",
            "-90,-196 0,-182 98,-198|-70,-172 10,-164 80,-176")
    p.cloth("52,-184! 78,-184! 98,-110! 78,-118! 64,-98!", "#D8483E", "66,-176 72,-146 76,-122", depth=4)
    p.ball(64, -184, 16, "#D8483E")
    p.cloth("-42,-328! -22,-280 -32,-216 -62,-136! -108,-150! -100,-230 -80,-300", PLUM, "-70,-270 -76,-210 -88,-152")
    p.cloth("52,-328! 86,-296 108,-230 114,-186! 90,-196! 72,-260", PLUM)
    p.trim("-42,-328 -22,-280 -32,-216 -62,-136! -108,-150", width=9, studs=12)
    p.trim("52,-328 72,-260 90,-196! 113,-187", width=8, studs=7)
    p.cloth("-28,-168! -6,-168! 6,-134 -16,-118 -40,-134", WOOD, "-20,-160 -26,-144 -24,-128", depth=5)
    p.trim("-27,-159 -6,-159", width=3)


def sleeve_left(p):
    p.cloth("-62,-312 -62,-270 -114,-222 -152,-228 -146,-268 -104,-306", LINEN, "-84,-284 -110,-262 -132,-236")


def hand_left(p):
    p.limb("-136,-240,36 -116,-206,29", FACE.skin)
    p.trim("-131,-204 -107,-221", width=10)
    fist(p, FACE.skin, (-98, -188), 40, 0.95)


def sleeve_right(p):
    p.cloth("66,-310 104,-300 142,-256 136,-220 100,-226 66,-268", LINEN, "92,-284 112,-260 120,-232")


def lamp_hand(p):
    p.limb("122,-238,34 158,-254,27", FACE.skin)
    open_hand(p, FACE.skin, (156, -254), 72, 0.95)
    p.trim("146,-264 155,-239", width=10)
    with p.group(at=(194, -276), scale=(-0.86, 0.86)):
        props.lamp(p)


def sand(p):
    with p.group(at=(132, -332), turn=20, scale=0.95):
        props.whirl(p)
    p.twinkle(214, -398, 10, "#FFF3CF")
    p.twinkle(112, -452, 7, "#FFF3CF")


def beard(p):
    p.cloth("-62,10! -54,10! -40,50 -10,72 16,74 46,68 68,40 76,20! 76,56 54,92 34,112 40,136! 8,116 -36,88 -62,50",
            FACE.hair, "10,84 16,102 28,120", "-48,56 -30,78 -6,92", 5)


def whiskers(p):
    with p.group(at=(4, 16), scale=(1.05, 0.62)):
        hair.moustache(p, FACE.hair, 40)


def turban(p):
    faces.ear(p, FACE)
    p.trim("M-87 46A11 11 0 1 1 -65 46A11 11 0 1 1 -87 46", width=3.5)
    p.cloth("-62,-110 -34,-156 20,-164 66,-130 60,-90 -40,-80", darker(SAFFRON, 0.06), "-40,-134 6,-144 52,-124")
    p.cloth("10,-54! -30,-110 20,-136 82,-124 108,-80 94,-36 72,-16! 56,-42", SAFFRON,
            "24,-62 66,-56 92,-40|30,-80 70,-84 102,-70|30,-102 60,-112 90,-104", depth=12)
    wrap = "-68,0! -100,-30 -108,-82 -74,-126 -10,-138 34,-112 22,-54! -38,-36"
    p.cloth(wrap, SAFFRON, "16,-64 -40,-54 -88,-22|16,-80 -46,-80 -100,-52|18,-98 -40,-106 -96,-90",
            "-10,-70 -50,-66 -84,-46|-4,-118 -44,-122 -78,-108", 12)
    p.leaf(22, -90, 92, -78, WHITE, 0.2)
    p.leaf(22, -90, 62, -52, JADE, 0.2)
    p.gem(22, -78, 14, "#E0344E")


RIG = Joint("body", (0, 0), trousers, Joint(
    "torso", (0, -170), Joint("cape", (-50, -420), veil),
    Joint("arm_right", (76, -292), sleeve_right,
          Joint("forearm_right", (122, -238), lamp_hand, Joint("charm", (132, -332), sand))),
    belly,
    Joint("arm_left", (-76, -292), Joint("forearm_left", (-136, -240), hand_left), sleeve_left),
    HEAD.joint(turban, chin=[HEAD.cutout("beard", beard)], whiskers=whiskers, mouth_drop=5)))
