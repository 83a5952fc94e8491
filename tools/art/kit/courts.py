"""The portraits on the court cards and the joker. Each is a bust with the middle of its face at the origin."""
from typing import NamedTuple

from ink import INK, WHITE, blob, box, darker, ellipse, lighter, mirrored, polygon, star

from .ornament import CREAM, STEEL, blossom, both_sides, gem, gilt, leaf, stud, wire


class House(NamedTuple):
    """What the three courtiers of one suit have in common."""
    robe: str
    trim: str
    jewel: str
    skin: str
    sky: str
    hair: tuple  # jack, queen, king


HOUSES = {
    "hearts": House("#D23040", "#8C1C3C", "#E0303F", "#FBCFA6", "#FAC9BC", ("#C9772E", "#F4C048", "#F1ECE4")),
    "diamonds": House("#EE7C22", "#B8322A", "#2FB6E6", "#E6AC7A", "#FCDC96", ("#59331E", "#C8461F", "#C9682A")),
    "spades": House("#3558B8", "#4B2E8C", "#9A52DC", "#F6D0B4", "#BDD3F2", ("#E8C060", "#3A3158", "#A9B0C2")),
    "clubs": House("#2F8F4E", "#1B5C55", "#27B86E", "#B97C52", "#C5E4AC", ("#35241F", "#4E2A1E", "#5E4030")),
}
SHOULDERS = "M-54 80Q-54 34 -14 28H14Q54 34 54 80Z"


def face(p, house, brow, lashes=False):
    skin = house.skin
    p.solid(ellipse(-21, 3, 4.5, 6) + ellipse(21, 3, 4.5, 6), skin, 1.3, 0, edge="#6A3420")
    p.solid("M-21 -6C-21 -30 21 -30 21 -6C22 14 11 25 0 25C-11 25 -22 14 -21 -6Z", skin, 1.4, 2.5, 0.3, "#6A3420")
    for side in (-1, 1):
        x = side * 9
        p.glow(side * 13, 10, 7.5, "#F0605A", 0.5)
        p.flat(ellipse(x, 0, 4.8, 4.6), WHITE)
        p.flat(ellipse(x - 0.8, 0.2, 3.3, 4), "#33201A")
        p.flat(ellipse(x - 2, -1.4, 1.3), WHITE)
        p.line(f"M{side * 4} -1Q{x} -7.5 {side * 14} -1.5" + (f"l{side * 2.5} -2" if lashes else ""), INK, 1.6)
        p.line(f"M{side * 5} -8.5Q{side * 10} -11.5 {side * 15} -8", darker(brow, 0.3), 1.4 if lashes else 2.6)
    p.line("M-2.5 8.5Q0 11 2.5 8.5", darker(skin, 0.42), 1.5)


def grin(p):
    p.flat("M-7.5 13.5Q0 16 8 12.5Q5 21 0 20.5Q-5 20.5 -7.5 13.5Z", "#7A2424")
    p.flat("M-6.3 14.2Q0 16.2 6.8 13.4L5.6 16.4Q0 18.4 -5.2 16.8Z", WHITE)


def sword(p):
    p.solid(polygon([(-5, 44), (-5, -22), (0, -34), (5, -22), (5, 44)]), lighter(STEEL, 0.4), 1.5, 3, edge="#39445A")
    p.line("M0 -22V40", STEEL, 1.4)
    gilt(p, box(-13, 40, 26, 7, 3) + box(-3, 44, 6, 24), 1.4, 1.5)


def sceptre(p, house):
    wire(p, "M0 -6V70", 4)
    gilt(p, star(0, -20, 7, 3, 4), 1.2, 0)
    gem(p, 0, -6, 7, house.jewel, 8)


def king(p, house):
    hair = house.hair[2]
    p.solid(SHOULDERS, house.robe, 1.6, 4)
    p.solid(blob(mirrored([(0, 26), (24, 22), (45, 36), (42, 49), (22, 50), (13, 82, 0), (0, 82, 0)], 0)),
            CREAM, 1.4, 3, edge="#6A5240")
    for x, y in ((-35, 40), (-23, 42), (35, 40), (23, 42), (-8, 60), (8, 60)):
        p.flat(f"M{x} {y - 3}l2 6h-4Z", INK)
    p.solid(blob(mirrored([(0, -24), (24, -17), (28, 4), (31, 20), (18, 27), (0, 20)], 0)), hair, 1.5, 3)
    face(p, house, hair)
    p.solid(blob(mirrored([(0, 13), (12, 13), (21, 3, 0), (22, 22), (14, 38), (0, 50, 0)], 0)), hair, 1.4, 3)
    p.line("M-11 26Q-10 34 -6 38M0 28V42M11 26Q10 34 6 38", darker(hair, 0.3), 1.2)
    p.flat("M-5 18H5Q0 26 -5 18Z", "#8A2C2C")
    for _ in both_sides(p):
        p.solid("M0 12Q7 8 12 14Q16 16 19 13Q17 22 8 20Q2 19 0 15Z", lighter(hair, 0.15), 1.1, 0)
    p.solid(ellipse(0, 8, 4.4, 3.8), house.skin, 1, 1.2, edge="#8A4A30")
    p.solid(ellipse(0, -27, 21, 15), house.trim, 1.4, 3)
    gilt(p, "M-23 -14L-29 -40L-13 -28L0 -46L13 -28L29 -40L23 -14Q0 -20 -23 -14Z", 1.5, 2.5)
    wire(p, "M-23 -15Q0 -20 23 -15", 4)
    for x, y in ((-29, -40), (0, -46), (29, -40)):
        stud(p, x, y, 2.6)
    gem(p, 0, -28, 5.5, house.jewel, setting=False)
    with p.group(at=(-47, 10), turn=-5):
        sceptre(p, house)


def queen(p, house):
    hair = house.hair[1]
    p.solid(blob(mirrored([(0, -31), (23, -24), (31, 0), (32, 17), (40, 34), (31, 50), (0, 44)], 0)),
            hair, 1.5, 4, 0.35)
    for _ in both_sides(p):
        p.line("M26 4Q25 20 33 32", lighter(hair, 0.35), 1.5)
    p.solid("M-7 18H7V30L30 38V62H-30V38L-7 30Z", house.skin, 1.3, 0, edge="#6A3420")
    p.flat("M-7 22H7V27Q0 32 -7 27Z", darker(house.skin, 0.2))
    p.solid("M-46 80Q-52 38 -24 35Q-18 52 0 55Q18 52 24 35Q52 38 46 80Z", house.robe, 1.5, 4)
    wire(p, "M-24 36Q-18 52 0 55Q18 52 24 36", 3)
    p.line("M-10 32Q0 45 10 32", "#D99A1E", 2)
    gem(p, 0, 41, 3.6, house.jewel, 4)
    face(p, house, hair, lashes=True)
    p.flat("M-6.5 15Q-2 13 0 14.5Q2 13 6.5 15Q0 23.5 -6.5 15Z", "#CC2A42")
    p.line("M-6 15.2Q0 18 6 15.2", "#7C1428", 0.9)
    p.solid("M-24 8C-32 -38 32 -38 24 8Q21 -12 4 -19Q-4 -10 -19 -9Q-22 -2 -24 8Z", hair, 1.3, 2, 0.35)
    for side in (-1, 1):
        stud(p, side * 22.5, 13, 2.2)
    gilt(p, "M-18 -23L-23 -37L-10 -31L0 -46L10 -31L23 -37L18 -23Q0 -29 -18 -23Z", 1.4, 2)
    gem(p, 0, -33, 4.4, house.jewel, 4, setting=False)
    for x, y in ((-23, -38), (0, -46), (23, -38)):
        p.solid(ellipse(x, y, 2.7), WHITE, 1, 0, edge="#8A6A50")
    p.line("M-46 26Q-47 50 -38 70", "#2E6A2C", 2.6)
    leaf(p, -45, 48, 17, -40)
    blossom(p, -46, 24, 12, lighter(house.jewel, 0.6))


def jack(p, house):
    hair = house.hair[0]
    p.solid(SHOULDERS, house.robe, 1.6, 4)
    p.flat("M-13 32H13V80H-13Z", house.trim)
    for _ in both_sides(p):
        wire(p, "M13 36V80M33 38Q29 56 33 80", 2.4)
    p.solid(blob(mirrored([(0, -24), (24, -16), (28, 6), (27, 20, 0), (0, 18)], 0)), hair, 1.5, 3)
    p.solid(blob(mirrored([(0, 20), (15, 22, 0), (24, 34, 0), (10, 42, 0), (0, 33, 0)], 0)),
            CREAM, 1.3, 2, edge="#6A5240")
    stud(p, 0, 46, 2.5)
    face(p, house, hair)
    grin(p)
    p.solid("M-23 2Q-27 -22 0 -24Q27 -22 23 2Q19 -6 18 -13Q11 -10 6 -16Q-4 -9 -17 -13Q-19 -6 -23 2Z", hair, 1.2, 0)
    p.solid("M10 -28C14 -48 36 -50 50 -40Q42 -39 44 -33Q36 -34 36 -27Q24 -30 10 -24Z", CREAM, 1.3, 2.5, edge="#6A5240")
    p.line("M14 -27Q26 -43 44 -41", "#B8A484", 1.2)
    p.solid("M-24 -15C-46 -24 -26 -44 2 -41C24 -40 32 -28 24 -18Q0 -24 -24 -15Z", house.robe, 1.5, 4)
    wire(p, "M-23 -16Q0 -24 23 -18", 4)
    gem(p, 15, -23, 4, house.jewel)
    with p.group(at=(-46, 4), turn=-4):
        sword(p)


def jester(p):
    house = HOUSES["hearts"]
    p.solid(SHOULDERS, "#7A40B8", 1.6, 4)
    for i, x in enumerate((-38, 38, -20, 20, 0)):
        tip = 62 - abs(x) * 0.45
        p.solid(polygon([(x * 0.4 - 13, 24), (x * 0.4 + 13, 24), (x * 1.1, tip)], 2),
                "#2FB0A0" if i in (2, 3) else "#E23C48", 1.4, 2)
        stud(p, x * 1.1, tip, 3.4)
    p.solid(ellipse(0, -2, 27, 22), "#E07A28", 1.4, 3)
    face(p, house, "#B85A1C")
    with p.group(at=(0, -4), scale=1.25):
        grin(p)
    p.solid(ellipse(0, 7.5, 4), "#EE4A44", 1, 1)
    p.solid("M-13 -18C-18 -44 -4 -62 16 -62Q6 -46 14 -18Z", "#E23C48", 1.5, 3)
    for side in both_sides(p):
        p.solid("M0 -20C8 -52 48 -52 47 -16Q36 -34 24 -11Z", "#2FB0A0" if side > 0 else "#8A4CCB", 1.5, 3)
        stud(p, 47, -13, 4.4)
    stud(p, 17, -61, 4.4)
    wire(p, "M-23 -13Q0 -23 23 -13", 5)


COURTS = {"jack": jack, "queen": queen, "king": king}
