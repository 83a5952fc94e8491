"""The goods in the stores, the offers' icons, and the covers of the studio's other games."""
from contextlib import contextmanager

from ink import GOLD, WHITE, blob, box, darker, ellipse, polygon, star

from .icons import bottle, clock, coin, deck_cards, gift, gold_star, heart, place, wild_card
from .lettering import letters
from .ornament import (CREAM, EMERALD, GOLD_LIGHT, RUBY, SAPPHIRE, WOOD_EDGE, blossom, both_sides, drop_shadow, gem,
                       gilt, hollow, inset, rays, spray, sprite, twinkle, wire)
from .treasure import coin_heap, coin_stack, crate, open_chest, sack


@contextmanager
def goods(name, reach=100):
    """A store picture whose origin is the middle of the shelf it stands on."""
    with sprite(f"store/{name}", 260, 240) as p, p.group(at=(130, 216)):
        p.glow(0, -96, 118, GOLD_LIGHT, 0.6)
        p.shadow(0, 0, reach, 18)
        yield p
        twinkle(p, -reach * 0.72, -reach * 1.3, 13)
        twinkle(p, reach * 0.8, -reach * 0.95, 9)


def hoard(p):
    coin_heap(p, 0, 0, 204, 72, 4)
    for x, y, colour in ((-50, -30, EMERALD), (12, -58, RUBY), (58, -24, SAPPHIRE)):
        gem(p, x, y, 16, colour, setting=False)


def coin_packs():
    with goods("coins_1", 84) as p:
        coin_stack(p, -26, -8, 4, 1.5)
        place(p, coin, 32, -42, 0.9, 10)
    with goods("coins_2") as p:
        for x, y, count in ((0, -26, 9), (-62, -10, 6), (62, -12, 5), (-22, 4, 2)):
            coin_stack(p, x, y, count, 1.3)
        place(p, coin, 36, -32, 0.78, 10)
    with goods("coins_3", 108) as p:
        with p.group(scale=1.12):
            sack(p, "#B8433A")
        coin_stack(p, -82, 6, 3)
        coin_stack(p, 80, 8, 2)
    with goods("coins_4", 116) as p:
        with p.group(scale=0.86):
            open_chest(p, lambda q: coin_heap(q, 0, 0, 196, 56))
        coin_stack(p, 92, 10, 3, 0.9)
    with goods("coins_5", 124) as p:
        with p.group(at=(0, -10), scale=0.94):
            open_chest(p, hoard, "#6A3CA8")
        coin_heap(p, -62, 8, 124, 44, 2)
        coin_stack(p, 100, 4, 6, 0.9)
        coin_stack(p, 62, 12, 3, 0.9)
        gem(p, 18, 0, 14, RUBY, setting=False)


def packs(name, icon, colour):
    """One, three, and a whole load of the same thing."""
    with goods(f"{name}_1", 80) as p:
        place(p, icon, 0, -76, 1.45, 6)
    with goods(f"{name}_2", 110) as p:
        for x, y, scale, turn in ((-60, -88, 1.05, -18), (60, -88, 1.05, 18), (0, -70, 1.35, 0)):
            place(p, icon, x, y, scale, turn)

    def load(q):
        for x, y, turn in ((-36, -62, -10), (36, -64, 12), (-68, -26, -20), (68, -26, 20), (0, -30, 0)):
            place(q, icon, x, y, 0.86, turn)

    with goods(f"{name}_3", 122) as p, p.group(scale=0.98):
        open_chest(p, load, colour)


def offer_seal(p, colour):
    """The round plate that the map's offers and events stand on."""
    drop_shadow(p, ellipse(0, 0, 74), 5)
    for _ in both_sides(p):
        spray(p, 42, 50, 44, 12)
    gilt(p, star(0, 0, 81, 70, 16, 6))
    hollow(p, ellipse(0, 0, 62), p.radial([(0.5, colour), (1, darker(colour, 0.2))]), reach=7)
    rays(p, 62, 10, WHITE, 0.6)
    wire(p, ellipse(0, 0, 63), 6)


def times_two(p, x, baseline, height):
    mark = letters("x2", x, baseline, height)
    p.line(mark, "#5A1014", height * 0.26)
    p.flat(mark, p.linear([WHITE, "#FFE070"]))


def offers():
    def kit_contents(q):
        place(q, wild_card, -62, -52, 1.05, -20)
        place(q, deck_cards, 56, -52, 1.05, 16)
        place(q, wild_card, -14, -66, 1.1, -4)
        coin_heap(q, 0, 0, 200, 30)

    with sprite("store/starter_kit", 460, 420) as p, p.group(at=(230, 386), scale=1.6):
        p.shadow(0, 0, 140, 20)
        open_chest(p, kit_contents, "#2C7C88")
        place(p, clock, -104, -28, 0.62, -14)
        place(p, bottle, 108, -32, 0.74, 10)
        for x, y, size in ((-118, -190, 12), (116, -204, 9), (30, -220, 8)):
            twinkle(p, x, y, size)
    with sprite("store/starter_kit_button", 180, 180, centred=True) as p:
        offer_seal(p, "#46C0C8")
        place(p, wild_card, 20, -28, 0.72, 18)
        place(p, gift, -4, 6, 0.98, -6)
    with sprite("store/double_coins_icon", 180, 180, centred=True) as p:
        offer_seal(p, "#B068E8")
        place(p, coin, -20, -18, 0.8, -10)
        place(p, coin, 18, -6, 0.8, 10)
        times_two(p, 0, 58, 48)
    with sprite("store/double_coins_badge", 110, 110, centred=True) as p:
        gilt(p, star(0, 0, 53, 43, 12, 4), 2.5, 3)
        p.solid(ellipse(0, 0, 38), RUBY, 2, 4)
        times_two(p, 0, 16, 33)


def eyes(p, gap, y, radius):
    for side in (-1, 1):
        p.solid(ellipse(side * gap, y, radius), WHITE, 2, 0, edge="#33302A")
        p.flat(ellipse(side * gap + 1, y + 1, radius * 0.58), "#2A1C18")
        p.flat(ellipse(side * gap - 2, y - 3, radius * 0.22), WHITE)


def frog_cover(p):
    p.flat(box(-150, 30, 300, 130), p.linear(["#3FB0C0", "#1B6484"]))
    p.line("M-120 60h40M70 52h46M-100 118h30", WHITE, 3, 0.5)
    p.solid(ellipse(0, 86, 104, 32), "#3C9444", 3, 6)
    p.solid(ellipse(-52, 62, 28, 24) + ellipse(52, 62, 28, 24) + ellipse(0, 42, 52, 46), "#74C23A", 3, 7)
    p.flat(ellipse(0, 54, 30, 30), "#EEF2B4")
    p.solid(ellipse(0, -12, 66, 42) + ellipse(-36, -50, 24) + ellipse(36, -50, 24), "#84D040", 3, 7)
    eyes(p, 36, -50, 16)
    p.line("M-40 -10Q0 22 40 -10", "#25501A", 4)
    gilt(p, "M-18 -62L-24 -98L-9 -84L0 -104L9 -84L24 -98L18 -62Z", 2.5, 3)
    blossom(p, 92, 84, 24, "#FFB8D4")


def balloon_cover(p):
    for x, y, size in ((-84, 70, 1.2), (90, -20, 0.8), (70, 110, 1.4), (-100, -70, 0.6)):
        with p.group(at=(x, y), scale=size):
            p.solid(ellipse(-28, 6, 24, 16) + ellipse(0, -4, 28, 24) + ellipse(30, 7, 24, 15), "#FFF4F0", 0, 5)
    p.line("M-26 40L-18 80M26 40L18 80", WOOD_EDGE, 3)
    for width, colour in ((1, "#E5443C"), (0.66, CREAM), (0.26, "#E5443C")):
        with p.group(scale=(width, 1)):
            p.solid("M-26 44C-110 -30 -74 -116 0 -116C74 -116 110 -30 26 44Z", colour, 3 if width == 1 else 0, 8)
    wire(p, "M-28 43H28", 7)
    with p.group(at=(0, 76), scale=0.3), p.group(at=(0, 100), scale=(1, 1.6)):
        crate(p)


def owl_cover(p):
    p.solid(ellipse(78, -82, 32), "#FFF0B0", 0, 5)
    for x, y in ((-96, -90), (-108, 10), (108, 20), (-20, -116)):
        twinkle(p, x, y, 9)
    wire(p, "M-150 98Q0 78 150 96", 18, "#7A4A28", WOOD_EDGE)
    p.solid(blob([(-56, -84, 0), (0, -66), (56, -84, 0), (66, -10), (54, 62), (0, 86), (-54, 62), (-66, -10)]),
            "#A86C3C", 3, 9)
    p.flat(ellipse(0, 44, 38, 38) + ellipse(-27, -26, 32) + ellipse(27, -26, 32), "#F4DCAC")
    eyes(p, 27, -26, 21)
    gilt(p, polygon([(-9, -10), (9, -10), (0, 12)], 3), 2, 2)
    gem(p, 0, 52, 22, SAPPHIRE)
    spray(p, 88, 90, 44, -50)
    place(p, gold_star, -92, 60, 0.4, -14)


def covers():
    scenes = ((frog_cover, "#FFF0B0", "#8CD8C0"), (balloon_cover, "#58B0F0", "#FFD0B0"),
              (owl_cover, "#2A2468", "#7A4CB0"))
    for number, (scene, top, bottom) in enumerate(scenes, 1):
        with sprite(f"store/game_cover_{number}", 280, 280) as p:
            tile = inset(p, 9, 40)
            p.flat(tile, p.linear([top, bottom]))
            with p.group(clip=tile), p.group(at=(140, 140)):
                scene(p)
            wire(p, tile, 10, GOLD)


def draw():
    coin_packs()
    packs("hearts", heart, "#A8502A")
    packs("stamina", bottle, "#35649C")
    packs("wild", wild_card, "#6A3CA8")
    offers()
    covers()
