"""The logo, the window icon, and the emblem that is shown between scenes."""
from ink import ellipse, taper

from . import cards
from .lettering import SERIF, letter_width, letters
from .ornament import (EMERALD, GOLD_LIGHT, RUBY, WOOD_EDGE, blossom, both_sides, drop_shadow, flourish, gem, hollow,
                       laurel, rays, rounded, sized, spray, sprite, twinkle, vine, wire)


def card(p, x, y, turn, scale, rank=None, suit=None):
    """One of the game's own cards, centred on (x, y); face down without a rank."""
    with p.group(at=(x, y), turn=turn, scale=scale), p.group(at=(-70, -100)):
        drop_shadow(p, rounded(0, 0, 140, 200, 13), 3, 4)
        with sized(p, cards.WIDTH, cards.HEIGHT):
            if rank:
                cards.face(p, rank, suit)
            else:
                cards.back(p)


def word_pieces():
    """The letters of the name as (path, place, turn), set on a gentle arch, with a large initial."""
    word = [("M", 218)] + [(c, 176) for c in "ırevale"]
    kerning = {"ı": 15, "r": 15, "e": 9, "v": 5, "a": 4, "l": 11}
    widths = [letter_width(c, height, SERIF) for c, height in word]
    pen, pieces = -(sum(widths) + sum(kerning.get(c, 0) for c, _ in word)) / 2, []
    for (character, height), width in zip(word, widths):
        pen += kerning.get(character, 0)
        x = pen + width / 2
        pieces.append((letters(character, 0, 0, height, SERIF), (x, x * x / 6500 + (height - 176) * 0.3), x / 70))
        pen += width
    return pieces


def lettering(p):
    pieces = word_pieces()
    swash = [(-520, 108), (-450, 112), (-350, 96), (-190, 62), (0, 46), (190, 56), (350, 82), (450, 98), (520, 92)]
    pieces.append((taper(swash, (3, 7, 11, 11, 9, 11, 11, 7, 3)), (0, 0), 0))

    def coat(paint, width, down=0):
        for path, (x, y), turn in pieces:
            with p.group(at=(x, y + down), turn=turn):
                p.line(path, paint, width)
                p.flat(path, paint)

    for paint, width, down in (("#0A2028", 58, 12), ("#0A2028", 58, 0), ("#2A8488", 50, 0), ("#17505A", 44, 3)):
        coat(paint, width, down)
    p.flat("M-500 -90Q0 -130 500 -60V96Q0 10 -500 100Z", "#17505A")  # closes the gaps between the letters
    for paint, width, down in (("#42200A", 21, 11), ("#42200A", 21, 0), ("#A85C10", 11, 9), ("#A85C10", 11, 4),
                               (GOLD_LIGHT, 11, 0)):
        coat(paint, width, down)
    shine = p.linear([(0, "#FFF6C4"), (0.42, "#FFD84E"), (0.55, "#F7B226"), (1, "#E88A16")])
    for path, at, turn in pieces:
        with p.group(at=at, turn=turn):
            p.line(path, shine, 6)
            p.flat(path, shine)
    dot_x, dot_y = pieces[1][1]
    gem(p, dot_x - 8, dot_y - 166, 19, RUBY)
    gem(p, 0, 46, 19, EMERALD)


def logo(p):
    with p.group(at=(550, 346), scale=0.86):
        for x, y, turn, rank, suit in ((-110, -216, -26, "ace", "spades"), (8, -254, -9, "king", "diamonds"),
                                       (130, -250, 9, "queen", "clubs"), (246, -208, 27, "jack", "hearts")):
            card(p, x, y, turn, 1.12, rank, suit)
        for _ in both_sides(p):
            spray(p, 530, -14, 100, -24, "#3F8A3C")
            spray(p, 520, 70, 104, 12)
            spray(p, 30, 80, 110, 40, "#3F8A3C")
        lettering(p)
        for _ in both_sides(p):
            vine(p, [(70, 84), (130, 100), (190, 96), (250, 118), (310, 120), (366, 142)], 56)
            blossom(p, 74, 86, 22)
            blossom(p, 226, 108, 16)
        for x, y, size in ((-530, -140, 28), (40, -118, 17), (392, -160, 22)):
            twinkle(p, x, y, size)


def emblem(p):
    """The Hearth Deck in a wreath."""
    p.glow(0, 0, 258, "#FFD873", 0.55)
    laurel(p, 172, 95, 245, 66)
    p.solid(ellipse(0, 0, 170), "#8A5129", 4, 7, 0.4, WOOD_EDGE)
    hollow(p, ellipse(0, 0, 148), p.radial(["#56BDB4", "#17454F"]), "#06181F", 24, 0.6)
    rays(p, 148, 14, GOLD_LIGHT, 0.6)
    wire(p, ellipse(0, 0, 148), 10)
    card(p, -60, 6, -20, 0.86)
    card(p, 60, 6, 20, 0.86)
    card(p, 0, -8, 0, 1, "ace", "hearts")
    for _ in both_sides(p):
        flourish(p, 16, 172, 1.3, -12)
    gem(p, 0, 166, 22, RUBY)
    gem(p, 0, -160, 15, EMERALD)


def window_icon(p):
    tile = rounded(-120, -120, 240, 240, 52)
    hollow(p, tile, p.radial(["#4CB8B0", "#17454F"], radius=0.65), "#06181F", 20, 0.5)
    wire(p, tile, 11)
    card(p, 32, 0, 16, 0.82)
    card(p, -24, 0, -12, 0.88, "ace", "hearts")
    spray(p, 60, 92, 56, -40)


def draw():
    with sprite("logo/logo", 1100, 540) as p:
        logo(p)
    with sprite("window_icon", 256, 256, centred=True) as p:
        window_icon(p)
    with sprite("logo/emblem", 520, 520, centred=True) as p:
        emblem(p)
