"""The prize wheel, the adventure's chest and chains, the advert panel, and the events' icons on the map."""
from ink import WHITE, box, darker, ellipse, lighter, num, polar, star

from .icons import advert, place
from .ornament import (EMERALD, GOLD_LIGHT, RUBY, STEEL, WOOD_EDGE, both_sides, drop_shadow, flourish, four_corners,
                       gem, gilt, hollow, inset, leaf, plank, sprite, stud, twinkle, wire)
from .store import offer_seal
from .treasure import chest_base, chest_lid, hasp, open_lid, shut_chest

SECTORS = ("#DE3E3E", "#F8E6B8", "#2F8FE0", "#F8E6B8", "#58B032", "#F8E6B8", "#9450D4", "#F8E6B8")
WHEEL_RADIUS = 300
CHEST_SCALE = 1.4


def wedge(radius, middle):
    (ax, ay), (bx, by) = polar(0, 0, radius, middle - 22.5), polar(0, 0, radius, middle + 22.5)
    return f"M0 0L{num(ax)} {num(ay)}A{radius} {radius} 0 0 1 {num(bx)} {num(by)}Z"


def wheel(p):
    """Sector 0 is at the top and the others follow clockwise."""
    for i, colour in enumerate(SECTORS):
        with p.group(turn=45 * i):
            hollow(p, wedge(WHEEL_RADIUS, -90), p.radial([lighter(colour, 0.3), darker(colour, 0.1)], (0.5, 0.3), 0.7),
                   darker(colour, 0.55), 18, 0.4)
    for i in range(8):
        wire(p, "M0 0L%.1f %.1f" % polar(0, 0, WHEEL_RADIUS - 4, 22.5 + 45 * i), 7)


def rim(p):
    p.line(ellipse(0, 4, 292), "#140903", 20, 0.25)
    p.line(ellipse(0, 0, 318), WOOD_EDGE, 58)
    p.line(ellipse(0, 0, 318), p.linear(["#A8652F", "#6A3A1A"]), 50)
    for radius in (308, 318, 329):
        p.line(ellipse(0, 0, radius), WOOD_EDGE, 1.5, 0.22)
    wire(p, ellipse(0, 0, 295), 9)
    wire(p, ellipse(0, 0, 342), 8)
    for i in range(24):
        x, y = polar(0, 0, 319, i * 15 + 7.5)
        if i % 3 == 1:
            gem(p, x, y, 13, RUBY if i % 2 else EMERALD)
        else:
            p.glow(x, y, 24, "#FFE070", 0.7)
            p.solid(ellipse(x, y, 8), GOLD_LIGHT, 2, 2, 0.9, "#9A5608")


def hub(p):
    gilt(p, star(0, 0, 64, 48, 12, 5))
    gem(p, 0, 0, 30, RUBY, 8)


def pointer(p):
    shape = "M0 64C-12 34 -36 8 -36 -20A36 36 0 0 1 36 -20C36 8 12 34 0 64Z"
    drop_shadow(p, shape, 5, 2)
    for _ in both_sides(p):
        leaf(p, 20, -22, 44, -14, "#F2B93B")
    gilt(p, shape, 3.5, 6)
    gem(p, 0, -18, 22, RUBY, 8, setting=False)


def roulette():
    for name, size, paint in (("wheel", 604, wheel), ("wheel_rim", 704, rim), ("wheel_hub", 140, hub),
                              ("wheel_pointer", 144, pointer)):
        with sprite(f"events/{name}", size, size, centred=True) as p:
            paint(p)
    with sprite("events/wheel_light", 240, 304) as p, p.group(at=(120, 302)):
        hollow(p, wedge(WHEEL_RADIUS - 4, -90), p.linear([(0, WHITE, 0.6), (1, WHITE, 0.15)]), WHITE, 22, 1)


def chain(p, links):
    """Links 36 apart, along x and centred on the origin."""
    left = -18 * (links - 1)
    for i in range(0, links, 2):
        wire(p, box(left + i * 36 - 24, -13, 48, 26, 13), 7, STEEL, "#2A3240")
    for i in range(1, links, 2):
        wire(p, f"M{left + i * 36 - 20} 0h40", 9, STEEL, "#2A3240")


def chest():
    with sprite("events/chest_base", 350, 180) as p, p.group(at=(175, 154), scale=CHEST_SCALE):
        p.shadow(0, 2, 124, 16)
        chest_base(p)
    for name, paint, height in (("chest_lid", chest_lid, 130), ("chest_lid_open", open_lid, 180)):
        with sprite(f"events/{name}", 350, height) as p, p.group(at=(175, height - 10), scale=CHEST_SCALE):
            paint(p)
    with sprite("events/chest_lock", 90, 90, centred=True) as p, p.group(at=(0, -3), scale=CHEST_SCALE):
        hasp(p)
    with sprite("events/chain", 424, 44, centred=True) as p:
        chain(p, 11)


def advert_panel():
    with sprite("events/advert_panel", 420, 220, (110, 80, 110, 80)) as p:
        drop_shadow(p, inset(p, 12, 30), 5)
        plank(p, inset(p, 12, 30), (0, 0, 420, 220), "#8A5129")
        hollow(p, inset(p, 28, 18), p.linear(["#7A4CC0", "#40266F"]), "#120826", 16, 0.6)
        wire(p, inset(p, 28, 18), 5)
        for _ in four_corners(p):
            flourish(p, 28, 22, 0.75)
            stud(p, 26, 26, 8)


def map_icons():
    with sprite("events/icon_roulette", 180, 180, centred=True) as p:
        offer_seal(p, "#46C0C8")
        place(p, wheel, 0, 0, 0.2)
        wire(p, ellipse(0, 0, 63), 7)
        for angle in range(0, 360, 45):
            stud(p, *polar(0, 0, 64, angle + 22.5), 4)
        place(p, hub, 0, 0, 0.28)
        place(p, pointer, 0, -64, 0.4)
    with sprite("events/icon_adventure", 180, 180, centred=True) as p:
        offer_seal(p, "#58C070")
        place(p, shut_chest, 3, 42, 0.5, -5)
        twinkle(p, 40, -44, 14)
    with sprite("events/icon_advert", 180, 180, centred=True) as p:
        offer_seal(p, "#F0A040")
        place(p, advert, 0, 0, 1, -6)


def draw():
    roulette()
    chest()
    advert_panel()
    map_icons()
