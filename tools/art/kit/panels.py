"""Frames, insets, ribbons, bars and the other surfaces that dialogs and the top bar are built on."""
from ink import GOLD, INK, PARCHMENT, STAMINA, WHITE, darker, ellipse, lighter, polygon, star

from .ornament import (CREAM, EMERALD, GOLD_DEEP, GOLD_EDGE, RUBY, WOOD_EDGE, blossom, both_sides, corner_piece,
                       drop_shadow, flourish, four_corners, gem, gilt, gold_paint, hollow, inset, plank, rays,
                       ribbon, rounded, spray, sprite, stud, vine, wire)

RIBBONS = {"": "#C9303A", "_green": "#3F9440", "_blue": "#2C74C4", "_purple": "#7442B4"}
FILLS = {"gold": "#FFBE26", "blue": STAMINA}


def parchment(p, path, reach=26):
    hollow(p, path, p.linear(["#FCF3DC", PARCHMENT, "#F0DDB4"]), "#B9823C", reach, 0.42)


def wooden_rim(p, margin, thickness, radius):
    """Four mitred, carved rails round the picture."""
    outer = inset(p, margin, radius)
    drop_shadow(p, outer, 7, 4)
    p.solid(outer, "#8A5129", 4, 7, 0.4, WOOD_EDGE)
    for step, share in enumerate((0.2, 0.33, 0.46, 0.6, 0.72)):
        by = margin + thickness * share
        with_gaps = f'stroke-dasharray="{70 + step * 31} {14 + step * 5} {33 + step * 9} 21"'
        p.raw(f"<g {with_gaps}>")
        p.line(inset(p, by, radius * (1 - share * 0.6)), "#D99A58" if step % 2 else WOOD_EDGE, 1.8, 0.34)
        p.raw("</g>")


def dialog_frame(name, face):
    with sprite(name, 512, 512, (136, 136, 136, 136)) as p:
        wooden_rim(p, 18, 44, 42)
        page = inset(p, 58, 22)
        face(p, page)
        wire(p, page, 7)
        for _ in four_corners(p):
            with p.group(at=(44, 44)):
                corner_piece(p)


def ruled_page(p, page):
    parchment(p, page, 40)
    p.line(inset(p, 76, 14), "#C79C58", 2, 0.55)


def teal_page(p, page):
    hollow(p, page, p.linear(["#27727A", "#17454F"]), "#06181F", 40, 0.7)
    p.line(inset(p, 76, 14), GOLD, 2, 0.35)


def insets():
    with sprite("ui/panel_parchment", 160, 160, (48,) * 4) as p:
        p.line(inset(p, 5, 22), "#8C5E2C", 5)
        parchment(p, inset(p, 5, 22), 18)
    with sprite("ui/panel_inset", 128, 128, (40,) * 4) as p:
        p.flat(rounded(3, 6, 122, 121, 24), WHITE, 0.7)
        hollow(p, inset(p, 3, 24), "#E3C998", "#7A4A1C", 12, 0.5)
    with sprite("ui/panel_dark", 128, 128, (40,) * 4) as p:
        hollow(p, inset(p, 5, 22), "#4A2C1A", "#140903", 14, 0.8)
        wire(p, inset(p, 5, 22), 4, GOLD_DEEP, WOOD_EDGE)
    with sprite("ui/panel_wood", 256, 192, (48,) * 4) as p:
        plank(p, inset(p, 5, 26), (0, 0, 256, 192), "#86502A")
        wire(p, inset(p, 15, 18), 4)
        for _ in four_corners(p):
            stud(p, 30, 30, 5)
    for name, top, bottom in (("", "#FFF8E2", "#F0D49A"), ("_blue", "#58B7DC", "#225C9A"),
                              ("_purple", "#B276DE", "#55308F")):
        with sprite(f"ui/panel_item{name}", 200, 260, (56,) * 4) as p:
            drop_shadow(p, inset(p, 9, 26), 4, 2)
            p.solid(inset(p, 9, 26), "#94582C", 3, 4, 0.4, WOOD_EDGE)
            hollow(p, inset(p, 20, 17), p.linear([top, bottom]), darker(bottom, 0.5), 16, 0.35)
            wire(p, inset(p, 20, 17), 4)
            for _ in four_corners(p):
                gilt(p, "M8 46V30Q8 8 30 8H46Q42 22 30 24L31 31L24 30Q22 42 8 46Z", 2, 2)
                stud(p, 20, 20, 3)


def ornaments():
    for name, colour in RIBBONS.items():
        with sprite(f"ui/ribbon{name}", 640, 140, (150, 0, 150, 0)) as p, p.group(at=(320, 0)):
            ribbon(p, 640, 100, colour)
    with sprite("ui/corner_vine", 240, 240) as p, p.group(at=(16, 16), scale=0.96):
        vine(p, [(44, 44), (74, 30), (102, 40), (130, 30), (158, 38), (188, 32)], 38)
        vine(p, [(44, 44), (30, 76), (40, 104), (30, 134), (38, 160), (33, 188)], 38)
        spray(p, 46, 46, 44, -135)
        spray(p, 42, 42, 46, 45)
        for x, y, radius in ((44, 44, 17), (104, 38, 11), (34, 120, 10)):
            blossom(p, x, y, radius)
    with sprite("ui/crest", 320, 96, centred=True) as p:
        for _ in both_sides(p):
            spray(p, 18, 4, 56, -18)
            flourish(p, 18, 12, 1.45)
        gem(p, 0, 2, 26, EMERALD)
    with sprite("ui/divider", 560, 44, centred=True) as p:
        for _ in both_sides(p):
            p.flat("M70 0L276 3L70 6Z", "#B07A30")
            flourish(p, 10, 1, 0.8)
        gem(p, 0, 0, 11, RUBY, 4)
    with sprite("ui/rays", 512, 512, centred=True) as p:
        rays(p, 254, 16)
    with sprite("ui/white", 16, 16, (4,) * 4) as p:
        p.flat("M0 0H16V16H0Z", WHITE)
    with sprite("fade", 64, 64) as p:
        p.flat("M0 0H64V64H0Z", "#120D1E")


def bar_fill(p, colour):
    """A glossy liquid that fills the whole picture."""
    radius = p.height / 2 - 1
    p.flat(inset(p, 1, radius), p.linear([lighter(colour, 0.45), colour, darker(colour, 0.22)]))
    p.flat(rounded(9, 4, p.width - 18, p.height * 0.28, p.height * 0.14), WHITE, 0.45)


def trough(p):
    path = inset(p, 5, p.height / 2 - 5)
    hollow(p, path, "#38200F", "#0E0602", 12, 0.8)
    wire(p, path, 5)


def bars():
    with sprite("ui/progress_back", 240, 52, (28, 0, 28, 0)) as p:
        trough(p)
    for name, colour in FILLS.items():
        with sprite(f"ui/progress_{name}", 222, 34, (18, 0, 18, 0)) as p:
            bar_fill(p, colour)
    with sprite("ui/checkbox", 84, 84) as p:
        hollow(p, inset(p, 8, 16), CREAM, "#7A4A1C", 14, 0.5)
        wire(p, inset(p, 8, 16), 7)


def tags():
    with sprite("ui/price_tag", 200, 72, (40, 0, 40, 0)) as p:
        shape = polygon([(5, 36), (26, 6), (174, 6), (195, 36), (174, 66), (26, 66)], 8)
        hollow(p, shape, "#4F2D18", "#140903", 12, 0.7)
        wire(p, shape, 5)
    with sprite("ui/badge_burst", 150, 150, centred=True) as p:
        gilt(p, star(0, 0, 73, 59, 14, 5))
        p.solid(ellipse(0, 0, 52), RUBY, 2.5, 6)
        p.line(ellipse(0, 0, 45), GOLD, 1.5, 0.7)


def top_bar():
    with sprite("ui/hud_plate", 240, 72, (40, 0, 40, 0)) as p:
        p.solid(inset(p, 3, 33), "#94582C", 2.5, 4, 0.45, WOOD_EDGE)
        hollow(p, inset(p, 11, 25), "#3A2010", "#0E0602", 10, 0.8)
        p.line(inset(p, 11, 25), GOLD_EDGE, 5)
        p.line(inset(p, 11, 25), gold_paint(p), 3)
    with sprite("ui/hud_timer", 150, 48, (26, 0, 26, 0)) as p:
        p.flat(inset(p, 3, 21), INK, 0.92)
        p.line(inset(p, 3, 21), GOLD_DEEP, 3)


def draw():
    dialog_frame("ui/panel_dialog", ruled_page)
    dialog_frame("ui/panel_dialog_teal", teal_page)
    insets()
    ornaments()
    bars()
    tags()
    top_bar()
