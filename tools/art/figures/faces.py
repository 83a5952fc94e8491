"""Faces, seen three-quarters from the left. The origin is between the ears; a head is 145 wide and 165 high."""
from dataclasses import dataclass

from ink import WHITE, darker, ellipse, lighter, mix

FAIR, ROSY, TAN, OLIVE, BROWN, DEEP = "#FAD3B0", "#F5BF9C", "#E3A671", "#CE9560", "#A96C42", "#82502F"
LASH = "#38201C"
EYES = ((-19, 3, -1), (42, 3, 0.86))  # x, y, and width, which is negative for the eye that is mirrored

CRANIUM = "-68,12 -72,-28 -52,-68 -2,-84 48,-70 70,-28 "
JAWS = {
    "round": "71,4 73,31 56,64 16,81 -32,68 -59,41",
    "heart": "71,4 71,31 52,63 18,80 -28,67 -58,41",
    "square": "71,4 73,38 59,74 18,89 -34,77 -61,46",
    "long": "69,4 70,30 52,72 22,98 -20,80 -56,44",
    "plump": "72,2 78,35 60,69 14,83 -39,71 -65,43",
}
NOSES = {
    "button": "15,18 25,23 27,31 18,35 9,32",
    "straight": "16,2 24,17 33,30 21,38 8,34",
    "bulb": "14,8 30,15 38,30 23,42 4,38 1,28",
    "hook": "14,-4 32,8 45,32 34,46 21,39 7,35",
}


@dataclass(frozen=True)
class Face:
    skin: str
    hair: str
    iris: str = "#6B4226"
    jaw: str = "round"
    nose: str = "button"
    mouth: str = "smile"  # or "grin", "smirk"
    ear: str = "round"  # or "pointed", "none"
    eye_size: float = 1
    awake: float = 1  # 1 for wide eyes, 0.5 for heavy lids
    brow: float = 7  # thickness
    frown: tuple = (0, 0)  # how far each brow's inner end is lowered
    lips: str = ""  # a lip colour also brings long lashes
    old: bool = False
    freckles: bool = False
    blush: str = "#F0605A"

    @property
    def crease(self):
        return darker(mix(self.skin, "#A04030", 0.45), 0.3)

    @property
    def outline(self):
        return CRANIUM + JAWS[self.jaw]


def flesh(p, path, face, depth=6):
    p.solid(path, face.skin, 2.3, depth, 0.3, darker(face.crease, 0.25))


def neck(p, face, width=27):
    outline = f"{-width},40! {width},40! {width},96 {width + 14},116! 6,150! {-width - 16},114! {-width},94"
    flesh(p, outline, face, 3)
    with p.inside(outline):
        p.flat(ellipse(10, 66, 56, 35), face.crease, 0.4)


def ear(p, face):
    if face.ear == "pointed":
        flesh(p, "-60,-2! -88,-16 -122,-34! -104,8 -82,32 -60,34!", face, 4)
        p.brush("-106,-17 -86,4 -68,18", face.crease, 8, 0.55)
    elif face.ear == "round":
        flesh(p, "-60,2! -76,-5 -87,10 -79,31 -60,35!", face, 3)
        p.brush("-68,8 -77,6 -78,16 -70,25", face.crease, 4.5, 0.7)


def skull(p, face):
    flesh(p, face.outline, face, 7)
    with p.inside(face.outline):
        p.glow(0, -14, 66, lighter(face.skin, 0.4), 0.55)
        p.glow(-30, 35, 27, face.blush, 0.5, 19)
        p.glow(59, 34, 21, face.blush, 0.5, 17)
    if face.old:
        p.brush("-42,4 -49,2 -54,-2|-41,10 -48,12 -53,16|-32,22 -20,26 -8,22|32,22 43,25 54,21", face.crease, 2.2, 0.7)
        p.brush("-18,-44 10,-48 40,-43", face.crease, 2.4, 0.5)
    if face.freckles:
        for x, y in ((-36, 28), (-26, 33), (-18, 27), (-32, 38), (46, 28), (55, 32), (61, 26)):
            p.flat(ellipse(x, y, 1.8), face.crease, 0.7)


def _each_eye(p, face):
    for x, y, width in EYES:
        with p.group(at=(x, y), scale=(width * face.eye_size, face.eye_size)):
            yield 1 if width > 0 else -1


def eyes(p, face):
    top = -16 * face.awake
    scowl = max(0, min(face.frown) - 4)
    arch = f"-11,{top * 0.7 + scowl} 1,{top + scowl * 0.4} 13,{top * 0.66 - scowl * 0.4}"
    lid = f"-16,4 {arch} 18,1"
    white = f"-16,4! {arch} 18,1! 12,12 0,15 -11,12"
    for side in _each_eye(p, face):
        p.flat(ellipse(1, -4, 19, 16), face.crease, 0.2)
        p.flat(white, "#FFFCF5")
        with p.inside(white):
            x = side * 2 - 0.5
            p.flat(ellipse(x, 1, 12, 13.4), darker(face.iris, 0.55))
            p.flat(ellipse(x, 1, 10.4, 11.8), p.linear([darker(face.iris, 0.4), face.iris, lighter(face.iris, 0.4)]))
            p.flat(ellipse(x, 0.5, 6.2, 7.2), "#21131A")
            p.line(lid, "#50385A", 9, 0.22)
            p.flat(ellipse(x - side * 4.5, top * 0.3, 3.8) + ellipse(x + side * 4.5, 6.5, 1.7), WHITE)
        p.line("-16,4 -11,12 0,15 12,12 18,1", face.crease, 1.3, 0.8)
        p.line(lid, LASH, 2.2)
        p.brush(lid, LASH, 6 if face.lips else 4.4)
        if face.lips:
            p.brush(f"9,{top * 0.8} 18,{top * 0.5} 25,{top * 0.5 - 7}|14,-2 20,0 26,-4", LASH, 4)


def lids(p, face):
    """Closed eyes, laid over the open ones for a blink."""
    for _ in _each_eye(p, face):
        p.flat(ellipse(1, -1, 20.5, 18.5), mix(face.skin, face.crease, 0.08))
        p.brush("-18,3 -8,10 7,10 21,0", LASH, 5)


def brows(p, face):
    for (x, _, width), frown in zip(EYES, face.frown):
        with p.group(at=(x, -24 * face.eye_size), scale=(width, 1)):
            arch = f"-17,{frown + 1} -4,{frown * 0.45 - 4} 10,-4 23,3"
            p.brush(arch, darker(face.hair, 0.5), face.brow + 1.5)
            p.brush(arch, darker(face.hair, 0.12), face.brow - 2)


def nose(p, face):
    outline = NOSES[face.nose]
    with p.group(at=(2, 4)):
        p.flat(outline, face.crease, 0.28)
    p.flat(outline, p.linear([face.skin, mix(face.skin, face.blush, 0.36)]))
    p.brush(outline, face.crease, 3.6)
    tip = [float(v) for v in outline.split()[2].split(",")]
    p.flat(ellipse(tip[0] - 11, tip[1] - 6, 4.5, 3), WHITE, 0.55)


def open_mouth(p, face, gape=22):
    outline = f"-8,47! 14,50 37,45! 30,{46 + gape * 0.75} 14,{49 + gape} -1,{47 + gape * 0.72}"
    p.solid(outline, "#6E2230", 2.4 if face.lips else 1.6, 0, edge=face.lips or darker(face.crease, 0.3))
    with p.inside(outline):
        p.flat(ellipse(13, 51 + gape, 14, 9), "#EE7B7B")
        p.line("-8,47 14,51 37,45", "#FFFCF5", 11)


def mouth(p, face):
    if face.mouth == "grin":
        open_mouth(p, face, 17)
        p.brush("-14,49 -11,45 -6,43|35,41 40,42 43,46", face.crease, 2.4)
        return
    left, right = (53, 43) if face.mouth == "smirk" else (48, 47)
    if face.lips:
        p.flat(f"-3,{left + 2}! 10,50 15,51 20,49 33,{right + 2}! 25,60 14,63 4,59", face.lips)
        p.flat(ellipse(12, 59, 4.5, 1.5), WHITE, 0.5)
    else:
        p.brush("5,63 14,65 24,62", face.crease, 3.4, 0.45)
    p.brush(f"-9,{left} 3,54.5 22,54 38,{right}", darker(face.crease, 0.4), 3.8)
    p.brush(f"34,{right - 4} 39,{right - 2} 42,{right + 3}", face.crease, 2.4)


def spectacles(p, colour, drop=0):
    with p.group(at=(0, drop)):
        lenses = ellipse(-19, 4, 24, 22) + ellipse(44, 4, 21, 22)
        p.flat(lenses, "#DFF4FF", 0.2)
        p.trim(lenses + "M5 2Q14 -5 23 2M-43 0L-66 -5", colour, 1.8)
        p.brush("-36,2 -32,-8 -23,-13|29,2 33,-8 40,-12", WHITE, 3, 0.7)


def hair_shadow(p, face, outline):
    """The shade that a fringe or a brim throws on the face."""
    with p.inside(face.outline), p.group(at=(3, 8)):
        p.flat(outline, face.crease, 0.3)
