"""The cards: 52 faces, the wild faces, the joker, the back and the shadow."""
from ink import WHITE, curve, darker, ellipse, lighter, star

from .courts import COURTS, HOUSES, jester
from .icons import gold_star, place
from .lettering import letters
from .ornament import (AMETHYST, CREAM, GOLD_DEEP, GOLD_EDGE, RUBY, both_sides, curl, four_corners, gem,
                       gilt, gold_paint, hollow, inset, laurel, leaf, rays, sprite, twinkle, wire)
from .suits import SUITS, suit_mark

WIDTH, HEIGHT = 140, 200
RANKS = [str(number) for number in range(2, 11)] + ["jack", "queen", "king", "ace"]
TRIM = "#D6B06A"
BACK_GOLD, BACK_EDGE = "#FFD24A", "#700C24"


def index_of(rank):
    return rank if rank.isdigit() else rank[0].upper()


def blank(p):
    p.flat(inset(p, 0.5, 13), "#6B4A2C")
    p.flat(inset(p, 2, 11.5), "#DCC69A")
    with p.group(clip=inset(p, 2, 11.5)), p.group(at=(-1, -2.5)):
        p.flat(inset(p, 2, 11.5), p.linear([WHITE, "#FFFBF0", "#F8ECD0"], (0.2, 0), (0.7, 1)))


def corner_index(p, rank, suit):
    height = 56 if rank in COURTS else 66
    rank_path = letters(index_of(rank), 11, 13 + height, height, max_width=77 if rank == "10" else 66, align=0)
    p.line(rank_path, CREAM, 6)
    p.line(rank_path, SUITS[suit][1], 1.6)
    p.flat(rank_path, SUITS[suit][1])
    suit_mark(p, suit, 111, 35, 40)


def number_face(p, rank, suit):
    p.glow(70, 140, 62, HOUSES[suit].sky, 0.9, 54)
    p.line("M8 92V182Q8 191 17 191H122Q131 191 131 182V66", TRIM, 1.4)
    for _ in both_sides(p, 69.5):
        for turn in (-98, -172, -135):
            leaf(p, 58, 187, 17 if turn == -135 else 22, turn, "#E9C878")
    if rank == "ace":
        with p.group(at=(70, 134)):
            laurel(p, 44, 95, 215, 19)
        suit_mark(p, suit, 70, 134, 72)
    else:
        suit_mark(p, suit, 70, 136, 86)


def court_face(p, rank, suit):
    house = HOUSES[suit]
    window = "M7 184V112Q12 66 70 64Q128 66 132 112V184Q132 192 124 192H15Q7 192 7 184Z"
    p.flat(window, p.radial([lighter(house.sky, 0.6), house.sky], radius=0.55))
    p.line(window, TRIM, 1.8)
    with p.group(clip="M7 20H132V184Q132 192 124 192H15Q7 192 7 184Z"), p.group(at=(76, 124), scale=1.1):
        COURTS[rank](p, house)
    p.line("M7 160V184Q7 192 15 192H124Q132 192 132 184V160", GOLD_DEEP, 1.8)


def face(p, rank, suit):
    blank(p)
    (court_face if rank in COURTS else number_face)(p, rank, suit)
    corner_index(p, rank, suit)


def gold_blank(p, middle, rim):
    p.flat(inset(p, 0.5, 13), GOLD_EDGE)
    p.flat(inset(p, 2, 11.5), gold_paint(p))
    hollow(p, inset(p, 9, 7), p.radial([middle, rim], (0.5, 0.42), 0.72), darker(rim, 0.4), 7, 0.5)
    with p.group(clip=inset(p, 9, 7)), p.group(at=(70, 84)):
        rays(p, 130, 14, WHITE, 0.45)
    p.line(inset(p, 9, 7), "#8E5210", 1.6)
    for _ in four_corners(p):
        gilt(p, "M4 28V14Q4 4 14 4H28Q25 13 17 14L18 18L14 17Q13 25 4 28Z", 1.1, 1.4)


def wild_face(p, rank):
    """The rank stands in the strip at the left that shows when the cards are fanned out."""
    gold_blank(p, "#FFEC9C", "#F2A722")
    for _ in both_sides(p, 70):
        for turn, length in ((-52, 46), (-16, 52), (24, 46)):
            leaf(p, 8, 146, length, turn, AMETHYST)
    place(p, gold_star, 70, 136, 0.8)
    rank_path = letters(index_of(rank), 6, 78, 52, max_width=30, align=0)
    p.line(rank_path, CREAM, 7)
    p.solid(rank_path, "#63289E", 1.6, 2, 0.3)
    twinkle(p, 104, 52, 15)
    twinkle(p, 82, 30, 7)
    twinkle(p, 120, 84, 6)


def joker(p):
    gold_blank(p, "#FFF0B0", "#F2A722")
    with p.group(clip=inset(p, 9, 7)), p.group(at=(70, 112), scale=1.14):
        jester(p)
    for x, y, size in ((30, 36, 0.26), (114, 34, 0.2)):
        place(p, gold_star, x, y, size)


def back(p):
    """Most backs on the table are dimmed: a full red still stands out from sky and grass, and the rim parts a pile."""
    p.flat(inset(p, 0.5, 13), "#4A2410")
    p.flat(inset(p, 2, 11.5), p.linear([WHITE, "#FFF0C8"], (0.2, 0), (0.7, 1)))
    field = inset(p, 8.5, 7)
    p.line(field, BACK_EDGE, 2.4)
    hollow(p, field, p.radial(["#FF5C58", "#F02C48", "#CC1844"], radius=0.72), "#7C0830", 7, 0.45)
    with p.group(clip=inset(p, 10, 6)):
        p.flat("".join(star(x + row % 2 * 10, row * 14 + 2, 4.4, 1.7, 4)
                       for row in range(15) for x in range(10, 140, 20)), "#FFD8C0", 0.36)
    for _ in four_corners(p):
        wire(p, curve([(70, 46), (58, 31)] + curl(37, 35, 13, -70, 1.2, -1)), 3.6, BACK_GOLD, BACK_EDGE)
        gilt(p, "M8 26V14Q8 8 14 8H26Q18 18 8 26Z", 1, 0)
    lozenge = "M70 36Q88 78 126 100Q88 122 70 164Q52 122 14 100Q52 78 70 36Z"
    p.flat(lozenge, p.radial(["#38D0C8", "#14788C"]))
    wire(p, lozenge, 4, BACK_GOLD, BACK_EDGE)
    p.solid(star(70, 100, 37, 25, 12, 2), BACK_GOLD, 1.4, 2, 0.8, GOLD_EDGE)
    p.flat(ellipse(70, 100, 23), GOLD_EDGE)
    p.flat(ellipse(70, 100, 21.5), p.radial(["#FF6A54", "#E42C3C"]))
    hearth_flame(p, 70, 101)
    for y in (20, 180):
        gem(p, 70, y, 4.5, RUBY, 4)


def hearth_flame(p, x, y):
    """The sign of the Hearth Deck."""
    flame = ("M1 -19C3 -10 13 -6 13 4C13 12 7 16 0 16C-7 16 -13 12 -13 4"
             "C-13 -1 -10 -5 -8 -8Q-7 -4 -4 -3C-5 -9 -3 -15 1 -19Z")
    with p.group(at=(x, y)):
        p.line(flame, "#9C1424", 2.4)
        p.flat(flame, p.linear(["#FFE880", "#FFB02C"]))
        p.flat("M0 -2C2 3 6 5 6 9C6 16 -6 16 -6 9C-6 5 -2 3 0 -2Z", WHITE)


def draw():
    for rank in RANKS:
        for suit in SUITS:
            with sprite(f"cards/{rank}_{suit}", WIDTH, HEIGHT) as p:
                face(p, rank, suit)
        with sprite(f"cards/{rank}_wild", WIDTH, HEIGHT) as p:
            wild_face(p, rank)
    for name, paint in (("joker", joker), ("card_closed_1", back)):
        with sprite(f"cards/{name}", WIDTH, HEIGHT) as p:
            paint(p)
    # Its middle stays under the card even when it swells in a throw.
    with sprite("cards/card_shadow", WIDTH + 32, HEIGHT + 32, (33, 33, 33, 43), hollow=True) as p, p.group(blur=5):
        p.flat(inset(p, 15, 14), "#140A04", 0.55)
    with sprite("cards/card_glow", WIDTH + 60, HEIGHT + 60) as p, p.group(blur=8):
        p.flat(inset(p, 20, 22), WHITE)
