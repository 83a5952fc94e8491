"""The furniture of the card table: bottom bar, slots, star panel, plaques, banners and the win dialog's pieces."""
from ink import GOLD, INK, STAMINA, WHITE, blob, box, darker, ellipse, lighter, mirrored, polygon, star

from .icons import bottle, empty_star, gold_star, place
from .ornament import (AMETHYST, EMERALD, RUBY, WOOD_EDGE, blossom, both_sides, drop_shadow,
                       flourish, four_corners, gem, gilt, hollow, inset, leaf, plank, ribbon, rounded, spray,
                       sprite, stud, twinkle, vine, wire)
from .suits import SUITS

BANNERS = ("#3F9440", "#1E9AA0", "#2C74C4", "#7442B4", "#D23434")


def bottom_bar():
    with sprite("table/bottom_bar", 1920, 190, (260, 0, 260, 0)) as p:
        p.flat(box(0, 0, 1920, 44), p.linear([(0, INK, 0), (1, "#140A04", 0.45)]))
        for row, colour in enumerate(("#74431F", "#683A1C", "#5A3118")):
            top = 46 + row * 49
            plank(p, box(-20, top, 1960, 48), (0, top, 1920, 48), colour, row, 4)
        p.flat(box(0, 52, 1920, 40), p.linear([(0, "#140A04", 0.5), (1, "#140A04", 0)]))
        plank(p, box(-20, 28, 1960, 28), (0, 28, 1920, 28), "#9A5E2E", 7, 5)
        wire(p, "M-10 28H1930", 6)
        for x in range(60, 1920, 150):
            stud(p, x, 44, 3.5)
        for _ in both_sides(p, 960):
            vine(p, [(-970, 44), (-930, 30), (-896, 40), (-862, 28), (-826, 38), (-792, 30), (-762, 36)], 34)
            blossom(p, -900, 36, 12)


def velvet(p, path, x, y):
    """A quilted cushion whose middle is at (x, y)."""
    hollow(p, path, p.radial(["#7448B8", "#38206C"], radius=0.7), "#120826", 16, 0.7)
    with p.group(clip=path):
        seams = "".join(f"M{x + dx - 120} {y + way * 120}l240 {-way * 240}"
                        for dx in range(-280, 281, 56) for way in (1, -1))
        p.line(seams, "#1C0C40", 7, 0.16)
        p.line(seams, "#1C0C40", 2, 0.3)
        with p.group(at=(0, 3)):
            p.line(seams, "#C8A0FF", 1.5, 0.18)
        p.flat("".join(ellipse(x + column * 56 + row % 2 * 28, y + row * 28, 2.4)
                       for row in range(-3, 4) for column in range(-3, 4)), GOLD, 0.45)


def slots():
    with sprite("table/slot_deck", 172, 232, (44,) * 4) as p:
        hollow(p, inset(p, 6, 20), "#3E2413", "#0E0602", 16, 0.8)
        wire(p, inset(p, 6, 20), 5, "#C98A2E", WOOD_EDGE)
    with sprite("table/slot_open", 212, 256) as p:
        frame = rounded(20, 12, 172, 232, 22)
        drop_shadow(p, frame, 3)
        p.solid(frame, "#8A5129", 3, 4, 0.4, WOOD_EDGE)
        cloth = rounded(31, 23, 150, 210, 14)
        hollow(p, cloth, "#1D5A60", "#06181F", 16, 0.8)
        wire(p, cloth, 5)
        for suit, (x, y) in zip(SUITS, ((106, 88), (70, 128), (106, 168), (142, 128))):
            with p.group(at=(x, y), scale=0.38):
                p.flat(SUITS[suit][0], GOLD, 0.3)
        for _ in four_corners(p):
            gilt(p, "M16 56V32Q16 8 40 8H64Q58 24 42 25Q33 26 33 34Q32 50 16 56Z", 2.2, 2.5)
            gem(p, 27, 19, 6, EMERALD)
    with sprite("table/wild_tray", 360, 200, (70, 60, 70, 60)) as p:
        drop_shadow(p, inset(p, 10, 28), 4)
        p.solid(inset(p, 10, 28), "#8A5129", 3, 4, 0.4, WOOD_EDGE)
        velvet(p, inset(p, 22, 18), 180, 100)
        p.line(inset(p, 33, 10), GOLD, 1.6, 0.5)
        wire(p, inset(p, 22, 18), 5)
        for _ in four_corners(p):
            for turn, length in ((12, 30), (78, 26), (45, 34)):
                leaf(p, 28, 28, length, turn, "#E9B03C")
            gem(p, 22, 22, 9, AMETHYST)


def frame():
    with sprite("table/vignette", 480, 270) as p:
        p.flat(box(0, 0, 480, 270), p.radial([(0.55, "#120A1C", 0), (0.8, "#120A1C", 0.18), (1, "#120A1C", 0.5)],
                                             radius=0.72))
    with sprite("table/frame_corner", 340, 300) as p:
        vine(p, [(-10, 30), (40, 40), (90, 22), (140, 28), (190, 12), (240, 18), (284, 10)], 52, "#3F7A38")
        vine(p, [(16, -10), (34, 50), (18, 100), (28, 150), (14, 200), (20, 246)], 50, "#3F7A38")
        spray(p, 0, 0, 112, 45, "#356E38")
        vine(p, [(-6, 4), (50, 12), (96, 36), (136, 40), (170, 56)], 44)
        vine(p, [(0, 0), (20, 56), (46, 92), (48, 132)], 44)
        for x, y, radius in ((44, 40, 19), (108, 26, 13), (26, 112, 12)):
            blossom(p, x, y, radius)


def star_panel():
    with sprite("table/star_panel", 140, 560, (0, 120, 0, 120)) as p:
        with p.group(at=(70, 0)):
            post = blob(mirrored([(0, 14, 0), (28, 36), (44, 66), (38, 104, 0), (38, 456, 0), (44, 494), (28, 524),
                                  (0, 548, 0)], 0))
            drop_shadow(p, post, 4)
            p.solid(post, "#8A5129", 3, 6, 0.4, WOOD_EDGE)
            for _ in both_sides(p):
                p.line("M30 120V260M32 290V440", WOOD_EDGE, 1.6, 0.3)
                spray(p, 8, 508, 48, -24)
                leaf(p, 8, 46, 46, 18, GOLD)
            tube = rounded(-22, 66, 44, 428, 22)
            hollow(p, tube, "#2E190C", "#0E0602", 12, 0.8)
            wire(p, tube, 6)
            gem(p, 0, 38, 12, RUBY)
            gem(p, 0, 520, 12, EMERALD)
    for name, colour in (("gold", "#FFB81E"), ("combo", "#8FE6FF"), ("health", "#E8392E")):
        with sprite(f"table/star_fill_{name}", 36, 420, (0, 18, 0, 18)) as p:
            p.flat(inset(p, 0, 18), p.linear([lighter(colour, 0.45), colour, darker(colour, 0.25)], (0, 0), (1, 0)))
            p.line("M11 16V404", WHITE, 5, 0.5)
    # The gold rim sets an empty socket off from a dark backdrop.
    with sprite("table/star_empty", 92, 92, centred=True) as p:
        place(p, empty_star, 0, 0, 0.8)
        wire(p, star(0, 2.4, 42, 22, 5, 5.5), 3.5)


def plaques():
    with sprite("table/combo_plaque", 280, 170, centred=True) as p:
        for _ in both_sides(p):
            spray(p, 82, 22, 52, -8)
        board = blob(mirrored([(0, -74, 0), (36, -62), (92, -62, 0), (106, -44, 0), (106, 44, 0), (92, 62, 0), (36, 62),
                               (0, 74, 0)], 0))
        drop_shadow(p, board, 5)
        velvet(p, board, 0, 0)
        wire(p, board, 8)
        gem(p, 0, -71, 8, RUBY, 4)
    with sprite("table/energy_bottle", 150, 170, centred=True) as p:
        p.glow(0, 10, 74, lighter(STAMINA, 0.4), 0.9)
        place(p, bottle, 0, 0, 1.35)
        twinkle(p, 46, -26, 12)
        twinkle(p, -52, 40, 8)
    for number, colour in enumerate(BANNERS, 1):
        with sprite(f"table/banner_{number}", 860, 250, (230, 0, 230, 0)) as p, p.group(at=(430, 0)):
            for _ in both_sides(p):
                spray(p, 290, 70, 76, -48, GOLD)
            ribbon(p, 860, 140, colour, 56)
            for _ in both_sides(p):
                place(p, gold_star, 322, 62, 0.46, 18)
                twinkle(p, 372, 44, 13)


def win_pieces():
    with sprite("table/win_wreath", 760, 330) as p, p.group(at=(380, 170)):
        for _ in both_sides(p):
            with p.group(at=(150, 0)):
                for angle, (x, y) in zip(range(-5, -110, -15), ((0, 120), (40, 114), (78, 100), (112, 78), (138, 48),
                                                                (156, 12), (164, -26), (162, -64))):
                    leaf(p, x, y, 70, angle - 42, "#E9A92C")
                    leaf(p, x, y, 62, angle + 18, "#FACB48")
            flourish(p, 14, 130, 1.5)
        gem(p, 0, 128, 19, RUBY)
    for name, icon in (("win_star", gold_star), ("win_star_empty", empty_star)):
        with sprite(f"table/{name}", 220, 220, centred=True) as p:
            drop_shadow(p, star(0, 5, 104, 56, 5, 14), 7, 4)
            place(p, icon, 0, 0, 1.9)


def golem_panel():
    with sprite("table/golem_panel", 720, 150) as p:
        slab = polygon([(90, 34), (300, 30), (480, 34), (676, 30), (712, 74), (678, 120), (420, 116), (90, 120)], 8)
        drop_shadow(p, slab, 5)
        p.solid(slab, "#7E8088", 4, 7, 0.4)
        p.line("M250 32l8 10l-5 8M520 118l6 -10l-6 -6M610 32l-6 12M350 117l-4 -12", "#3C3C4A", 2.5)
        tube = rounded(146, 53, 528, 44, 22)
        hollow(p, tube, "#2A1416", "#0E0602", 12, 0.8)
        wire(p, tube, 5)
        p.solid(star(76, 75, 71, 63, 9, 6), "#8B8D96", 4, 6, 0.4)
        hollow(p, ellipse(76, 75, 52), p.radial(["#8A3A34", "#34161C"]), "#0E0602", 12, 0.7)
        wire(p, ellipse(76, 75, 52), 6)
        vine(p, [(132, 116), (160, 122), (190, 114), (216, 122)], 26)


def draw():
    bottom_bar()
    slots()
    frame()
    star_panel()
    plaques()
    win_pieces()
    golem_panel()
