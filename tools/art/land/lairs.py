"""The five golems' lairs: darker than the open country, each an arena with its light behind the golem."""
from ink import WHITE, ellipse, polar

from .props import (SNOW, arch, boulder, cloud, columns, crag, crystal, dune, fern, great_tree, menhir, mountain,
                    mushroom, pyramid, reeds, snag, thorns)
from .sheet import kinds
from .vista import ACROSS


def rune_ring(v, colour):
    """The circle on the ground that the golem is bound to."""
    v.glow(960, 890, 700, colour, 0.3, 170)
    rings = ellipse(960, 890, 600, 130) + ellipse(960, 888, 510, 104)
    marks = "".join(f"M{960 + polar(0, 0, 555, a)[0] - 12:.0f} {889 + polar(0, 0, 117, a)[1] + 4:.0f}"
                    + v.rng.choice(("l12 -9l12 9", "h24m-12 0v-9", "l8 -9l8 9l8 -9")) for a in range(0, 360, 10))
    v.line(rings + marks, colour, 11, 0.14)
    v.line(rings + marks, colour, 3, 0.6)


def swamp(v):
    v.sky(["#182C54", "#246478", "#68C0A4"], 680, "#489498", "#B4D8D8")
    v.moon(960, 300, 96, "#EEFAB4")
    v.wisps(8, (220, 480), "#94DCC4", 0.4)
    v.trunks(6, 690, 40, "#286078")
    v.scatter(kinds(snag, moss="#9CBC6C"), 9, ACROSS, (680, 700), (0.7, 1.1), 0.55)
    v.water(690, ["#68B8A0", "#2C7074", "#183C4C"], 960, "#E4F8A4")
    v.mist(690, 90)
    v.islet(960, 890, 720, 150, "#3C7460", "#283C38", v.haze)
    rune_ring(v, "#D0FF7C")
    for seed, x, y, scale in ((0, 480, 800, 0.9), (1, 1440, 800, 0.9), (2, 330, 900, 1.3), (4, 1590, 900, 1.3)):
        v.put(menhir("#748474", "#D0FF7C", seed=seed), x, y, scale)
    v.put(great_tree("#2C6848", "#4C4434", "#7CA850", seed=4), 70, 1040, 1.05)
    v.put(great_tree("#2C6848", "#4C4434", "#7CA850", seed=5), 1860, 1040, 1.05, flip=True)
    v.flank(kinds(reeds) + [mushroom("#8CB43C", "#E4FF8A")], 4, (1070, 1120), (0.7, 1.1), -0.15)
    v.motes(50, "#D0FF7C")
    v.vignette("#08241C", 0.5)


def stone(v):
    v.sky(["#34489C", "#8C84D0", "#FFB898"], 660, "#B4A8D8", "#F0ECF8")
    v.sun(960, 420, 60, "#FFE0B8", "#FFB8A0")
    v.scatter(kinds(cloud, "#B4ACE4", "#6460AC"), 7, ACROSS, (100, 250), (1.7, 1.3), 0.1)
    v.rays(960, 420, range(-170, 0, 23), opacity=0.16, length=800)
    v.ridge(690, 220, "#7C8CAC")
    for seed, x in ((4, 330), (5, 1600)):
        v.put(mountain("#7C8498", seed=seed), x, 720, 1.3, 0.35)
    v.mist(710, 80)
    v.hill((700, 725, 735, 725, 700), "#8CB488", "#406C64", 340, 40)
    v.cracks(740, "#444C54", 3, 0.5)
    rune_ring(v, "#9CECFF")
    for seed, x, y, scale in ((0, 660, 750, 0.55), (1, 1260, 750, 0.55), (2, 500, 790, 0.85), (4, 1420, 790, 0.85)):
        v.put(menhir("#94989C", "#9CECFF", seed=seed), x, y, scale, 0.15)
    for seed, x in ((0, 190), (1, 1730)):
        v.put(arch("#989CA0", "#5E9B3C", seed=seed), x, 930, 2.1)
    v.flank(kinds(boulder, "#787C88", "#5E9B3C") + [fern()], 3, (1060, 1110), (1.3, 1.9), -0.12)
    v.motes(24, "#FFF0C4", 3)
    v.vignette("#1C2438", 0.45)


def sand(v):
    v.sky(["#142460", "#2C58A0", "#58B4C8"], 660, "#5C90B8", "#E0DCF0")
    v.stars(130, 480)
    v.moon(960, 280, 84, "#FFF4C4")
    v.wisps(10, (240, 600), "#A8D4E8", 0.4)
    for x, scale, far in ((960, 0.8, 0.72), (480, 1.35, 0.5), (1450, 1.35, 0.5)):
        v.put(pyramid(), x, 690, scale, far)
    v.mist(690, 90)
    v.scatter(kinds(dune), 8, ACROSS, (725, 745), (0.9, 1.3), 0.25)
    v.hill((720, 745, 755, 745, 720), "#C8A48C", "#785C7C", 340, 46)
    v.cracks(770, "#584468", 2.5, 0.3)
    rune_ring(v, "#FFF4B4")
    for seed, x, y, scale in ((0, 470, 800, 1.15), (1, 1460, 800, 1.15), (2, 200, 970, 3), (3, 1730, 970, 3)):
        v.put(columns("#DCA468", seed=seed), x, y, scale, 0.2 if scale < 2 else 0, x > 960)
    v.flank(kinds(boulder, "#B87848") + kinds(thorns), 2, (1080, 1110), (1.3, 1.8), -0.12)
    v.wisps(12, (640, 1020), "#FFE8B4", 0.2)
    v.motes(70, "#FFE09C", 2.6, glow=False)
    v.vignette("#141848", 0.45)


def ice(v):
    v.sky(["#201C60", "#4C3C9C", "#A888DC"], 680, "#8C88DC", "#DCECFF")
    v.stars(110, 420)
    v.moon(960, 270, 88)
    v.ridge(700, 300, "#5458B4", 150, "#E4F8FF")
    v.mist(700, 90)
    v.water(705, ["#D4F4FC", "#7CBCE8", "#3C6CBC"], 960)
    v.cracks(720, WHITE, 2.5, 0.5)
    rune_ring(v, "#E4FFFF")
    for seed, (x, y, scale, far) in enumerate(((540, 725, 0.7, 0.5), (330, 770, 1.4, 0.25), (70, 880, 2.5, 0))):
        v.put(crag("#6CB8EC", SNOW, seed=seed), x, y, scale, far, mirrored=True)
        v.put(crag("#6CB8EC", SNOW, seed=seed + 3), 1920 - x, y, scale, far, mirrored=True)
    v.cave_mouth(-30, "#7CB4E8", 44, 160)
    for seed, x, y, scale in ((0, 280, 1020, 1.6), (1, 1650, 1020, 1.7)):
        v.put(crystal("#94E4FC", seed=seed), x, y, scale)
    v.flank(kinds(boulder, "#6494D0", SNOW), 2, (1090, 1120), (1.3, 1.8))
    v.motes(120, WHITE, 4, glow=False)
    v.vignette("#0C1C54", 0.45)


def volcano_heart(v):
    v.sky(["#241C44", "#48386C", "#A8587C"], 700, "#745080", "#F0DCE0")
    v.glow(960, 540, 560, "#FF9C3C", 0.95, 460)
    v.cave_mouth(200, "#443864", 36)
    v.ridge(710, 220, "#40345C", 120)
    v.water(700, ["#FFE47C", "#FF8C28", "#D8401C"], 960, "#FFF4B0")
    v.mist(700, 80, 0.8, "#FFC45C")
    for seed, x, y, scale, far in ((0, 520, 730, 0.8, 0.45), (1, 1420, 730, 0.9, 0.45), (2, 110, 850, 2.2, 0),
                                   (3, 1820, 850, 2.2, 0)):
        v.put(crag("#484058", seed=seed), x, y, scale, far, mirrored=True)
    v.cave_mouth(30, "#2C2644", 28, 200)
    v.islet(960, 900, 760, 155, "#484058", "#241C30", "#FFE47C")
    rune_ring(v, "#FFA43C")
    for seed, x in ((0, 330), (1, 1590)):
        v.put(crystal("#FF7C34", seed=seed), x, 930, 1.25)
    v.flank(kinds(boulder, "#383048"), 2, (1080, 1120), (1.6, 2.1), -0.1)
    v.motes(90, "#FFB44A", 3.8)
    v.vignette("#200818", 0.5)


LAIRS = {"swamp": swamp, "stone": stone, "sand": sand, "ice": ice, "volcano": volcano_heart}
