"""What stands on the map: chapter and level icons, their locks, the avatar's pin, the frame and the last signpost."""
from ink import GOLD, INK, WHITE, box, darker, ellipse, lighter, polar, polygon

from .icons import deck_cards, gold_star, padlock, place
from .ornament import (EMERALD, GOLD_LIGHT, RUBY, STEEL, WOOD_EDGE, blossom, both_sides, corner_piece, drop_shadow,
                       four_corners, gem, gilt, hollow, inset, laurel, leaf, plank, ribbon, rounded, spray, sprite,
                       stud, twinkle, vine, wire)
from .suits import SUITS


def chapter_seal(p, colour, metal=GOLD):
    """A round seal on a stone footing, with an enamel face."""
    p.shadow(0, 52, 74, 22, 0.6)
    p.solid("M-56 38A56 20 0 0 1 56 38V46A56 20 0 0 1 -56 46Z", "#A39A8C", 3, 6)
    p.solid(ellipse(0, -6, 56), metal, 3, 5, 0.75, darker(metal, 0.68))
    for angle in range(0, 360, 30):
        p.flat(ellipse(*polar(0, -6, 49.5, angle), 2), darker(metal, 0.42))
    p.line(ellipse(0, -6, 43), darker(metal, 0.6), 4)
    hollow(p, ellipse(0, -6, 43), p.radial([lighter(colour, 0.35), darker(colour, 0.25)], (0.45, 0.4), 0.6),
           darker(colour, 0.7), 8, 0.5)
    p.flat("M-35 -16A36 36 0 0 1 30 -28Q-4 -34 -35 -16Z", WHITE, 0.35)


def chapter_icons():
    with sprite("map_ui/chapter_passed", 160, 160, centred=True) as p:
        chapter_seal(p, "#2E86DC")
        place(p, deck_cards, 0, -6, 0.66)
    with sprite("map_ui/chapter_all_stars", 160, 160, centred=True) as p:
        with p.group(at=(0, -4)):
            laurel(p, 52, 110, 230, 30)
        chapter_seal(p, "#9448D4")
        place(p, gold_star, 0, -8, 0.72)
    with sprite("map_ui/chapter_current", 160, 160, centred=True) as p:
        for _ in both_sides(p):
            spray(p, 36, 30, 40, -12)
        chapter_seal(p, "#FFE9A0")
        place(p, deck_cards, 0, -6, 0.72)
        twinkle(p, -38, -46, 14)
    with sprite("map_ui/chapter_locked", 160, 160, centred=True) as p:
        chapter_seal(p, "#66707E", "#A5A8AE")
        with p.group(at=(0, -6), scale=0.52):
            p.flat(SUITS["spades"][0], "#3A4050", 0.7)
    with sprite("map_ui/chapter_ribbon", 190, 68) as p, p.group(at=(95, 0), scale=0.5):
        ribbon(p, 380, 94, "#C9303A", 6)
    with sprite("map_ui/padlock", 96, 104, centred=True) as p:
        place(p, padlock, 0, 0, 0.95)
    with sprite("map_ui/star_lock", 140, 160, centred=True) as p:
        wire(p, "M-27 -14V-42A27 28 0 0 1 27 -42V-14", 13, STEEL, "#2F3A4A")
        place(p, gold_star, 0, -2, 1.1)
        hollow(p, rounded(-52, 28, 104, 46, 20), "#4F2D18", "#140903", 10, 0.7)
        wire(p, rounded(-52, 28, 104, 46, 20), 5)
        p.flat(ellipse(0, -6, 8) + "M-3 -4H3L6 15H-6Z", "#4A2508")


def level_icons():
    for name, colour, metal in (("", "#2A9AA0", GOLD), ("_locked", "#6C717C", "#A5A8AE"), ("_golem", "#C8452E", GOLD)):
        with sprite(f"map_ui/level_icon{name}", 176, 176) as p:
            drop_shadow(p, ellipse(88, 88, 77), 5, 2)
            p.solid(ellipse(88, 88, 78), metal, 3, 4, 0.75, darker(metal, 0.68))
            face = ellipse(88, 88, 65)
            p.line(face, darker(metal, 0.6), 4)
            hollow(p, face, p.radial([lighter(colour, 0.25), darker(colour, 0.3)], (0.5, 0.38), 0.7), INK, 10, 0.5)
            with p.group(clip=face):
                p.line("".join(f"M{x} 0l150 200M{x + 150} 0l-150 200" for x in range(-147, 180, 20)), WHITE, 1, 0.12)
                p.flat("M0 0H176V44Q70 44 0 100Z", WHITE, 0.12)
            for _ in both_sides(p, 88):
                leaf(p, 6, 15, 34, 14, metal)
            gem(p, 88, 15, 9, RUBY if metal == GOLD else STEEL)


def avatar_pin():
    with sprite("map_ui/avatar_pin", 160, 196) as p:
        gilt(p, "M80 190C62 160 10 138 10 78A70 70 0 0 1 150 78C150 138 98 160 80 190Z", 3.5, 6)
        hollow(p, ellipse(80, 78, 58), p.radial(["#BFE8F0", "#4C9CC0"]), reach=8)
        gem(p, 80, 159, 9, RUBY, 4, setting=False)


def frame():
    with sprite("map_ui/frame", 400, 400, (150,) * 4, hollow=True) as p:
        hollow(p, inset(p, 14, 20), "none", "#140903", 34, 0.5)
        p.line(inset(p, 2, 20), "#74431F", 28)
        p.line(inset(p, 7, 18), WOOD_EDGE, 1.5, 0.35)
        wire(p, inset(p, 17, 18), 5)
        for _ in four_corners(p):
            with p.group(at=(26, 26)):
                corner_piece(p, EMERALD)


def signpost():
    with sprite("map_ui/coming_soon", 420, 360) as p:
        p.shadow(210, 336, 150, 22)
        for x in (104, 290):
            p.solid(box(x, 16, 28, 322, 8), "#6E4222", 3, 6, 0.3, WOOD_EDGE)
        for row, (left, right) in enumerate(((20, 396), (12, 408), (24, 400))):
            top = 50 + row * 58
            board = polygon([(left, top), (right, top + 2), (right - 8, top + 30), (right, top + 57),
                             (left + 3, top + 58), (left + 9, top + 24)], 5)
            plank(p, board, (0, top, 420, 58), "#A2662F", row)
            for x in (42, 378):
                stud(p, x, top + 29, 4)
        vine(p, [(116, 334), (100, 300), (130, 274), (108, 250)], 34)
        vine(p, [(26, 60), (58, 44), (92, 52), (126, 40)], 34)
        for x in (116, 304):
            spray(p, x, 338, 50, -90)
        blossom(p, 30, 54, 15)
        blossom(p, 326, 326, 12, GOLD_LIGHT)


def draw():
    chapter_icons()
    level_icons()
    avatar_pin()
    frame()
    signpost()
