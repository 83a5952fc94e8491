"""The seventeen locations, each seen from its card table. The sights stand at the sides; the middle stays calm."""
from ink import WHITE

from .props import (SNOW, arch, balloon, bee, birch, birds, boulder, broad_leaves, bush, cactus, citadel, cloud,
                    columns, coral, cottage, crag, crystal, dome_house, dune, fence, fern, fir, fish, flamingo,
                    floating_isle, flowers, frog, geyser, giant_flower, grass, great_tree, hive, jellyfish, kelp,
                    lantern, lighthouse, lily, log, menhir, mountain, mushroom, oak, orchid, palm, pyramid, reeds,
                    sheep, ship, snag, sponge, starfish, stilt_hut, temple, tent, thorns, tower, volcano, waterfall,
                    willow, windmill)
from .sheet import kinds
from .vista import ACROSS, Skyline


def willow_glade(v):
    v.sky(["#48A4F8", "#8CD8FC", "#CCFCF0"], 560, "#C0F4E4", white="#ECFAFF")
    v.noon_sun(720, 250, 44)
    v.wisps(6, (120, 380))
    for seed, x, y, scale in ((0, 1180, 250, 1.15), (1, 920, 410, 0.7), (2, 1560, 370, 0.9)):
        v.put(cloud(seed=seed), x, y, scale, 0.12)
    v.ridge(540, 190, "#8FB4D4", 230)
    far = v.hill((520, 490, 530, 545, 500, 480), "#B4D89C", "#C6E0B0")
    v.put(tower(), 1180, 535, 0.34, 0.5)
    for xs in ((520, 760), (980, 1130), (1240, 1420)):
        v.scatter(kinds(oak), 7, xs, far, (0.11, 0.2), 0.58)
    v.treeline((540, 580, 615, 620, 585, 540), 36, "#74B08A")
    middle = v.hill((590, 610, 650, 655, 620, 590), "#B0D468", "#86BC54", dabs=20)
    v.scatter(kinds(oak) + kinds(birch), 7, (0, 600), middle, (0.6, 0.85), 0.25)
    v.scatter(kinds(oak) + kinds(birch), 6, (1380, 1920), middle, (0.6, 0.9), 0.25)
    v.hill((720, 705, 730, 735, 715, 700), "#A6D056", "#549A3C", 330, 50)
    v.trail([(1560, 762, 24), (1430, 800, 48), (1250, 850, 70), (1230, 930, 115), (1040, 1010, 170), (900, 1120, 240)],
            "#E2C488")
    v.put(oak(fruit="#E8503C"), 1800, 730, 1.45, 0.06)
    v.put(cottage(), 1610, 762, 1.3)
    v.put(willow(), 430, 770, 1.45, 0.06)
    v.dapple(330, 985, 520, 100, "#1C5438")
    v.pond(470, 872, 230, 50, ["#4CA4C4", "#A4E0EC"], "#6C6C34")
    v.put(boulder(cap="#7CB848", seed=2), 300, 850, 0.5)
    v.put(lily(), 470, 878, 0.9)
    v.put(reeds(), 660, 868, 0.7)
    v.put(frog(), 500, 886, 0.5)
    v.put(fence(), 1690, 850, 1.15)
    v.put(bush(berries="#F6A8C8"), 1820, 880, 1.3)
    v.put(lantern(), 1400, 782, 0.9)
    v.scatter(kinds(grass, "#7CB848"), 60, ACROSS, (750, 1080), (0.3, 1.1))
    v.flank([flowers(c, seed=i) for i, c in enumerate((WHITE, "#FFD84A", "#F6A8C8"))], 12, (900, 1050), (0.6, 1.2))
    v.rays(720, 250, (38, 54, 72, 92, 112))
    v.put(great_tree("#5FA43C"), 120, 1010, 1)
    v.put(mushroom(), 345, 1020, 0.42)
    v.put(mushroom(seed=1), 400, 1035, 0.28)
    v.put(boulder(cap="#7CB848"), 1740, 1030, 1.5)
    v.flank(kinds(fern) + kinds(bush, "#4E9440"), 3, (1090, 1120), (1.2, 1.5), -0.22)
    v.motes(26, "#FFF6B0", 3)
    v.vignette("#1F4A30", 0.3)


def croaking_fen(v):
    v.sky(["#3E8C8C", "#8CC4A0", "#F0EBA8"], 560, "#BCDCAC", "#E4F4DC")
    v.sun(1130, 330, 60, "#FBF8C4")
    v.wisps(9, (140, 440), "#EAF4C4", 0.45)
    v.treeline((500, 530, 555, 545, 500), 42, "#8CBCA0")
    v.scatter(kinds(snag, moss="#9CBC6C"), 9, ACROSS, (575, 590), (0.45, 0.7), 0.7)
    v.treeline((540, 585, 610, 605, 550), 26, "#6CA48C")
    v.water(605, ["#C4DEA4", "#5CA48C", "#27686A"], 1130, "#F4F8C8")
    v.mist(600, 70)
    v.islet(520, 650, 240, 18, "#7CAC74", "#56846A", v.haze)
    v.put(willow("#6C9C5A"), 400, 648, 1.05, 0.38, mirrored=True)
    v.put(stilt_hut(), 610, 668, 0.85, 0.22, mirrored=True)
    v.islet(1650, 745, 380, 62, "#6CA04C", "#4A5A38", v.haze)
    v.put(willow("#5C9450", seed=1), 1800, 715, 1.6, 0.2)
    for seed, x, y, scale in ((0, 1530, 712, 0.85), (1, 1410, 745, 0.7), (2, 1690, 735, 1.25), (4, 1545, 790, 1.05)):
        v.put(menhir(seed=seed), x, y, scale, 0.08)
    v.scatter(kinds(reeds), 9, (1290, 1920), (790, 820), (0.45, 0.75), 0.08)
    v.wisps(8, (640, 800), "#E4F4D4", 0.3)
    v.scatter(kinds(lily, count=4), 15, ACROSS, (760, 1040), (0.45, 1.4))
    v.islet(130, 990, 400, 120, "#5A9444", "#3F4A2C", v.haze)
    v.put(snag("#5E5040", "#8FB85C", seed=1), 190, 960, 3.1)
    v.put(lantern("#D8F57A"), 400, 950, 1.4)
    v.put(log(), 300, 1030, 1.3)
    v.put(frog(), 320, 955, 1.25)
    for xs in ((0, 170), (1560, 1920)):
        v.scatter(kinds(reeds), 3, xs, (1090, 1140), (1.3, 1.9), -0.25)
    v.motes(38, "#E4FF8A", 4, (380, 980))
    v.vignette("#123C3C", 0.45)


def thawbrook_pass(v):
    firs = kinds(fir, "#2F7468", True)
    v.sky(["#3C84F0", "#84C8FC", "#D0F4FF"], 560, "#C4E4FF", white="#E0F2FF")
    v.sun(900, 250, 42, "#E8FCFF", "#B8F0FF")
    v.wisps(8, (100, 380))
    v.ridge(580, 250, "#A0B8E0", 200, WHITE)
    v.put(mountain(seed=1), 370, 620, 1.5, 0.28)
    v.put(mountain(seed=2), 1530, 620, 1.38, 0.28)
    v.mist(610, 110, 0.9)
    v.treeline((540, 600, 650, 640, 590, 530), 30, "#86AAC4", True)
    middle = v.hill((560, 630, 690, 680, 630, 560), "#F4F9FF", "#C2D8F0", 200, 16)
    for xs in ((0, 680), (1280, 1920)):
        v.scatter(firs, 11, xs, middle, (0.36, 0.62), 0.35)
    v.hill((730, 740, 722, 715, 745, 720), "#FFFFFF", "#A6C4EA", 340, 44)
    v.trail([(1010, 716, 16), (900, 760, 52), (1060, 820, 84), (1000, 890, 130), (790, 970, 190), (860, 1120, 300)],
            ["#BDE8F8", "#62B8E4", "#3C8CCC"], "#86AEDC", WHITE)
    v.put(cottage("#8A5A44", "#D9B888", True), 1500, 790, 1.05, 0.05)
    v.put(fence(), 1560, 850, 0.8)
    for seed, x, y, scale in ((0, 1160, 860, 0.6), (1, 790, 850, 0.45), (2, 520, 1010, 1.1), (3, 1230, 1030, 0.9)):
        v.put(boulder("#8A96AE", SNOW, seed=seed), x, y, scale)
    for i, (x, y, scale) in enumerate(((380, 820, 1.15), (1720, 840, 1.4), (230, 900, 1.75), (1860, 1040, 2.5),
                                       (70, 1080, 2.9))):
        v.put(firs[i % 3], x, y, scale)
    v.flank([flowers("#B48CF0"), grass("#A8A868")], 6, (990, 1060), (0.7, 1.1))
    v.motes(110, WHITE, 4.5, glow=False)
    v.vignette("#2C4A8A", 0.3)


def ember_dunes(v):
    v.sky(["#2C48B0", "#6C68D8", "#E890C0", "#FFC888"], 600, "#F8B8A0", "#FFF0E4")
    v.stars(70, 260)
    v.sun(800, 520, 92, "#FFD468", "#FFB488")
    v.wisps(12, (150, 470), "#FFC8A0", 0.55)
    v.scatter(kinds(crag), 5, (0, 560), (590, 600), (0.35, 0.7), 0.68)
    v.put(pyramid(), 1170, 600, 0.55, 0.55)
    v.put(pyramid(), 1400, 615, 1.05, 0.42)
    v.hill((600, 580, 610, 595, 620, 590, 600), "#F6AC74", "#EE9A68")
    v.scatter(kinds(dune, "#F0A060"), 8, ACROSS, (650, 690), (0.7, 1.1), 0.25)
    v.hill((660, 720, 740, 690, 700, 740, 690), "#FFD080", "#B87898", 160, 12)
    v.put(palm("#6C9440"), 1330, 760, 0.85, 0.15)
    v.put(tent(), 1460, 785, 0.85, 0.08)
    v.hill((770, 790, 850, 870, 830, 800, 830), "#FFD484", "#D08868", 260, 40)
    v.put(arch("#D9A070"), 270, 860, 1.95)
    v.put(columns("#D9A070"), 530, 880, 0.95)
    v.put(crag("#B8603E", seed=1), 1920, 880, 1.8)
    v.put(cactus(), 1640, 980, 1.5)
    v.scatter(kinds(grass, "#B88A44") + [boulder("#C08058")], 16, ACROSS, (880, 1060), (0.25, 0.6))
    v.put(boulder("#A8603E"), 130, 1060, 2, -0.15)
    v.flank(kinds(thorns), 2, (1060, 1100), (1.4, 1.8), -0.15)
    v.put(birds("#6A3458"), 1200, 260, 0.9)
    v.motes(24, "#FFC468", 3)
    v.vignette("#4A1E48", 0.4)


def silver_falls(v):
    v.sky(["#48A8F4", "#98E0FC", "#D0FCF8"], 520, "#B8ECF8", white="#E4FAFF")
    v.noon_sun(820, 190, 36)
    v.scatter(kinds(cloud), 4, (500, 1500), (240, 380), (0.6, 0.9), 0.2)
    v.ridge(580, 260, "#94BCD4")
    v.scatter(kinds(crag, "#8E9CB0", "#6DB04C"), 9, (400, 1500), (640, 660), (0.6, 0.95), 0.66)
    v.put(waterfall(seed=2), 1040, 660, 0.8, 0.58)
    v.water(660, ["#C4EEF0", "#5CC0D8", "#2A82B0"], 820)
    v.mist(655, 90, 0.9, "#F0FAFA")
    v.rainbow(900, 760, 560)
    v.scatter(kinds(fir), 5, (1420, 1900), (480, 490), (0.9, 1.1), 0.4)
    v.put(waterfall(seed=1), 1660, 750, 1.5, 0.24, mirrored=True)
    v.put(waterfall("#8894A8"), 270, 820, 1.95, 0.04)
    for x, y, r in ((250, 820, 300), (1660, 745, 220)):
        v.glow(x, y, r, WHITE, 0.7, r * 0.4)
    for seed, x, y, scale in ((0, 1330, 850, 0.6), (1, 640, 940, 0.75), (2, 1450, 900, 0.4)):
        v.put(boulder("#8E98A6", "#6DB04C", seed=seed), x, y, scale, mirrored=True)
    v.islet(1780, 1020, 430, 110, "#74B84C", "#6A7080")
    v.islet(120, 1090, 430, 90, "#68AC48", "#6A7080")
    v.put(birch(), 1810, 1010, 2.1)
    v.put(boulder("#8E98A6", "#6DB04C", seed=4), 1620, 1020, 1.3)
    v.flank(kinds(fern) + [flowers("#A8C4FF")], 6, (1040, 1110), (1, 1.5), -0.08)
    v.put(birds(), 1150, 230)
    v.motes(30, WHITE, 3, (400, 900))
    v.vignette("#184468", 0.3)


def cinder_peak(v):
    v.sky(["#20204C", "#403468", "#84487C", "#FF9448"], 700, "#80587C", "#F4E0E0")
    v.scatter(kinds(cloud, "#54486C", "#B86858"), 8, ACROSS, (120, 330), (1.5, 1), 0.2)
    v.glow(1400, 190, 520, "#FF8A3A", 0.6, 330)
    v.ridge(680, 230, "#443860")
    v.put(volcano(), 1400, 700, 1.6, 0.12)
    v.mist(700, 80, 0.75, "#FF9A4A")
    v.scatter(kinds(crag, "#484054"), 5, (0, 640), (710, 730), (0.5, 0.9), 0.42)
    v.hill((690, 715, 730, 720, 705, 690), "#645070", "#302C48", 340, 40)
    v.cracks(730, "#FF8A32", 2.2, 0.55, True)
    v.glow(1300, 900, 640, "#FF7A22", 0.4, 220)
    v.trail([(1420, 708, 20), (1290, 750, 48), (1430, 810, 66), (1380, 890, 100), (1140, 980, 140), (1180, 1120, 240)],
            ["#FFA83A", "#FF6A22", "#F2401E"], "#B8301E", "#FFF0A0")
    v.put(crag("#605468", seed=1), 130, 900, 2.3)
    v.put(snag("#4A343A"), 500, 900, 1.45)
    v.put(crystal("#FF8A3A"), 290, 1000, 0.9)
    v.scatter(kinds(boulder, "#504860"), 7, (450, 1920), (790, 1000), (0.25, 0.6))
    v.put(crystal("#FF8A3A", seed=1), 1690, 960, 1.1)
    v.flank(kinds(boulder, "#403850"), 2, (1070, 1110), (1.6, 2.1), -0.15)
    v.motes(70, "#FFA23A", 3.6)
    v.vignette("#24101E", 0.45)


def saltglass_shore(v):
    v.sky(["#6890F8", "#B8A8FC", "#F8B8EC", "#FFD0D8"], 600, "#F0CCF8", white="#F8ECFF")
    v.sun(520, 400, 56, "#FFE0C8", "#FFC8E0")
    v.wisps(10, (120, 460), "#FFEAF0", 0.7)
    v.put(cloud("#FFF4F4", "#E4C4E4"), 330, 250, 1.1)
    v.ridge(600, 130, "#BCB4E4", 190, WHITE)
    v.put(mountain("#9CBCE8"), 1560, 590, 1.25, 0.35)
    v.water(598, ["#F4D0F4", "#98D0FC", "#58B0F0"], 520, "#FFE4F4")
    ice = kinds(crag, "#8CD0F0", SNOW, count=4)
    for i, (x, y, scale, far) in enumerate(((1120, 615, 0.35, 0.5), (1270, 630, 0.6, 0.5), (1450, 655, 0.95, 0.25),
                                            (1660, 700, 1.35, 0.25), (1880, 780, 1.95, 0.05))):
        v.put(ice[i % 4], x, y, scale, far, mirrored=True)
    for x, y, rx in ((300, 660, 260), (820, 690, 130), (1290, 770, 120), (520, 760, 190)):
        v.islet(x, y, rx, rx * 0.09, "#FFF6F6", "#E4B4CC")
    v.scatter(kinds(crystal, "#FBC4D8", False), 6, (120, 500), (650, 668), (0.2, 0.42), 0.25)
    v.hill((790, 830, 880, 890, 870, 850), "#FFF8F6", "#EEBCD4", 240, 20)
    v.cracks(870, "#D890B8", 3, 0.6)
    v.put(crystal("#F8A8C8"), 190, 930, 2.2)
    v.put(crystal("#FBD0E0", seed=1), 420, 980, 1)
    v.put(crystal("#9CDCF6", seed=2), 1730, 1010, 1.35)
    v.put(boulder("#B4DCF4", SNOW), 1540, 1030, 1)
    v.flank(kinds(boulder, "#F4D0E0"), 2, (1080, 1110), (1.2, 1.6))
    v.put(birds(), 980, 260)
    v.motes(30, WHITE, 3)
    v.vignette("#6A4A9A", 0.28)


def bumble_meadow(v):
    v.sky(["#40A0F8", "#88D8FC", "#D0FCF0"], 560, "#CCF8D8", white="#F0FAFF")
    v.noon_sun(600, 210, 46)
    for seed, x, y, scale in ((3, 880, 290, 1.3), (1, 1500, 210, 1), (2, 1220, 450, 0.7), (0, 420, 460, 0.8)):
        v.put(cloud(seed=seed), x, y, scale, 0.1)
    v.put(balloon("#F28A3A"), 1180, 300, 0.45, 0.25)
    v.hill((530, 490, 520, 560, 510, 530), "#A8D0B4", "#CCE4BC")
    far = v.hill((560, 600, 570, 560, 600, 580), "#E4DC7C", "#C8DC84", 90)
    v.scatter(kinds(oak), 16, ACROSS, far, (0.14, 0.22), 0.42)
    v.hill((640, 620, 660, 680, 650, 640), "#C4AEE4", "#B4C890", 50, 16)
    v.hill((700, 720, 715, 690, 625, 600, 630), "#B8DC60", "#88C04C", 160, 20)
    v.put(windmill(), 1470, 645, 1.15, 0.1)
    v.put(fence(), 1320, 690, 0.55, 0.1)
    for x, y in ((1210, 722), (1290, 738)):
        v.put(sheep(), x, y, 0.6, 0.1, x > 1250)
    v.hill((760, 775, 800, 795, 770, 750), "#B0D854", "#58A03C", 300, 44)
    v.scatter(kinds(grass, "#84BC48") + [flowers(c) for c in (WHITE, "#FFD84A", "#F690B8")], 120, ACROSS, (800, 1080),
              (0.22, 0.9))
    v.put(giant_flower("#B48CF0", "#F2C23B", seed=2), 400, 900, 1.25, 0.06)
    v.put(giant_flower(), 170, 1020, 2.35)
    v.put(giant_flower("#FFF8F0", "#F2B02B", seed=1), 1680, 1010, 1.05, flip=True)
    v.put(giant_flower("#F2708F", "#F2C23B", seed=3), 1840, 1060, 2.1, flip=True)
    v.put(log(), 400, 1030, 1.45)
    v.put(hive(), 1530, 980, 1.3)
    for x, y, scale in ((440, 330, 1.3), (1600, 740, 0.9), (1440, 820, 0.7), (330, 700, 0.8)):
        v.put(bee(), x, y, scale, flip=x < 960, turn=-12)
    v.flank(kinds(grass, "#4E9438"), 8, (1080, 1110), (2, 3), -0.15)
    v.motes(30, "#FFF0A0", 3.4)
    v.vignette("#2A5A28", 0.25)


def whistling_tundra(v):
    v.sky(["#18245E", "#28508C", "#5CB0BC"], 640, "#62A8C4", "#C4DCF8")
    v.stars(170, 520)
    v.aurora(Skyline(420, 300, 380, 250, 170, 290, 210), "#6CFFC0", "#B070F0", 300)
    v.aurora(Skyline(230, 450, 490, 440, 480, 380, 440), "#8CF8E8", "#5C9CF0", 180)
    v.ridge(660, 190, "#3C64A0", 210, "#B4E8EC")
    v.put(mountain("#5A74B0", seed=3), 1560, 680, 0.95, 0.3)
    v.mist(670, 60)
    far = v.hill((670, 685, 675, 690, 660, 650), "#A4DCE4", "#6C9CCC", 120, 14)
    v.scatter(kinds(fir, "#28606C", True), 12, (1200, 1920), far, (0.22, 0.45), 0.4)
    v.put(geyser("#8C9CB4", seed=1), 700, 715, 0.45, 0.3)
    v.hill((740, 760, 775, 765, 750, 730), "#BCE8F0", "#5478BC", 320, 44)
    v.glow(960, 830, 640, "#8CFFD0", 0.28, 90)
    v.put(tent("#B8583C", "#E4D4B4"), 1570, 830, 1.3)
    v.put(lantern(), 1380, 840, 0.9)
    v.put(geyser("#9CA4B8"), 290, 900, 1.85)
    v.put(geyser("#9CA4B8", False, seed=2), 1480, 1000, 1.25)
    v.put(menhir("#7C88A8", cap=SNOW), 1800, 940, 1.7)
    v.scatter(kinds(grass, "#B8946C") + [boulder("#7480A0", SNOW)], 14, (560, 1280), (800, 1060), (0.25, 0.65))
    v.flank(kinds(boulder, "#64709A", SNOW), 2, (1080, 1110), (1.4, 1.9), -0.12)
    v.wisps(9, (700, 980), WHITE, 0.25)
    v.motes(60, WHITE, 3, glow=False)
    v.vignette("#101A4A", 0.4)


def orchid_jungle(v):
    v.sky(["#30A49C", "#78DCB8", "#D0F8C4"], 620, "#8CDCBC")
    v.sun(900, 130, 46, "#FFFBD0")
    v.trunks(11, 660, 34, "#50B09C")
    v.treeline((560, 600, 620, 610, 560), 52, "#48A88C")
    v.scatter(kinds(palm), 9, ACROSS, (660, 680), (0.7, 1), 0.62)
    v.mist(660, 90)
    v.hill((680, 690, 700, 695, 680), "#90C870", "#5CA458", dabs=16)
    v.put(palm(seed=1), 1180, 720, 1.15, 0.35)
    v.put(temple(), 1480, 745, 1.45, 0.14)
    v.scatter(kinds(broad_leaves) + kinds(bush, "#3C9458"), 9, (0, 700), (710, 750), (0.6, 1), 0.3)
    v.hill((770, 785, 790, 780, 760), "#86C058", "#2F7C48", 300, 44)
    v.trail([(1470, 768, 76), (1330, 830, 110), (1060, 900, 160), (930, 990, 230), (960, 1120, 330)], "#B8B484")
    for x in (380, 1560):
        v.dapple(x, 970, 480, 110, "#0E3C30")
    v.put(columns("#A9AE8A", "#4E9A48"), 450, 850, 1.3, 0.05)
    v.scatter(kinds(grass, "#5CA448") + [fern()], 30, ACROSS, (800, 1060), (0.3, 0.7))
    v.rays(900, 60, (58, 74, 88, 104, 120), opacity=0.26)
    v.put(great_tree("#2F9058", "#6A5234", "#58B04C", seed=1), 110, 1020, 1.02)
    v.put(great_tree("#288458", "#5E4A30", "#58B04C", seed=2), 1890, 1000, 1, flip=True)
    for colour, x, y, scale in (("#F070C0", 270, 1040, 1.7), ("#FFA04A", 1560, 1070, 1.1),
                                ("#C88CF8", 1750, 1030, 1.6)):
        v.put(orchid(colour), x, y, scale, flip=x > 960)
    v.flank(kinds(broad_leaves), 3, (1080, 1120), (1.3, 1.7), -0.15)
    v.motes(34, "#F8FFA8", 3.4)
    v.vignette("#0E3C30", 0.4)


def crystal_hollow(v):
    blue, violet, pink = (kinds(crystal, c) for c in ("#72DCF6", "#A88CF8", "#F49CE0"))
    v.sky(["#3C4CA4", "#64A4DC", "#B4F0F8"], 640, "#8CD0F0", "#D4DCFF")
    v.glow(1000, 480, 620, "#E4FCFF", 0.8, 420)
    v.cave_mouth(250, "#78A8E0", 40)
    v.ridge(680, 170, "#6C9CDC", 110, "#C8F0FC")
    v.scatter(blue + violet, 14, ACROSS, (665, 680), (0.35, 0.8), 0.62)
    v.water(680, ["#BCF0FA", "#6CACE4", "#4458B4"], 1000)
    v.mist(680, 60)
    v.cave_mouth(130, "#5068BC")
    v.rays(880, -60, (68, 78, 88), "#E4FCFF", 0.26, 1000)
    v.islet(330, 770, 380, 44, "#B4D0F4", "#5868B4")
    v.islet(1640, 790, 380, 50, "#B4D0F4", "#5868B4")
    for what, x, y, scale in ((violet[1], 520, 780, 0.9), (pink[0], 1400, 800, 0.75), (blue[2], 1560, 790, 1.3)):
        v.put(what, x, y, scale, 0.2, mirrored=True)
    v.cave_mouth(10, "#38388A", 26)
    v.hill((840, 900, 965, 975, 930, 850), "#C4DCFA", "#6474C4", 160, 26)
    for what, x, y, scale in ((blue[0], 190, 950, 2.6), (pink[1], 420, 1010, 1), (violet[0], 1760, 970, 2.3),
                              (blue[1], 1540, 1030, 0.85)):
        v.put(what, x, y, scale)
    v.put(violet[2], 420, 60, 0.9, turn=165)
    v.put(blue[1], 1560, 70, 1.05, turn=200)
    v.flank(kinds(boulder, "#5058A4", SNOW), 2, (1090, 1120), (1.4, 1.8), -0.15)
    v.motes(60, "#C8F8FF", 3.2)
    v.vignette("#181850", 0.4)


def flamingo_reef(v):
    v.sky(["#309CF8", "#80DCFC", "#C8FCFC"], 520, "#B8F4FC", white="#F0FAFF")
    v.noon_sun(760, 210, 44)
    v.scatter(kinds(cloud, WHITE, "#D4DCF4", count=4), 7, ACROSS, (470, 520), (0.6, 1), 0.25)
    v.put(cloud(seed=2), 1180, 230, 0.9)
    v.water(520, ["#2C9CD4", "#40CCD4", "#86ECD8", "#B8F4DC"], 760)
    v.islet(560, 535, 130, 8, "#F4E8C4", "#D0D4B4")
    v.scatter(kinds(palm), 4, (480, 640), (530, 536), (0.2, 0.28), 0.4)
    v.put(ship(), 1080, 565, 0.42, 0.25)
    v.islet(1640, 660, 320, 40, "#F8E4B0", "#D4AC78")
    v.put(crag("#C8A088", "#74C058"), 1810, 650, 0.9, 0.12)
    v.put(lighthouse(), 1570, 660, 1.25, 0.06, mirrored=True)
    v.put(boulder("#B8988A"), 1430, 682, 0.6, 0.1)
    v.scatter(kinds(coral) + kinds(sponge) + [fish()], 16, ACROSS, (780, 940), (0.3, 0.6), 0.62)
    for x, y, scale in ((600, 790, 0.8), (1380, 850, 0.85), (1500, 930, 1.2), (480, 890, 1.2)):
        v.put(flamingo(), x, y, scale, flip=x > 960, mirrored=True)
    shore = Skyline(850, 940, 1000, 1010, 985, 930)
    v.flat(shore.below(-34), WHITE, 0.3)
    v.flat(shore.below(-12), WHITE, 0.85)
    v.hill(shore.heights, "#FCE8B8", "#ECC488", 120, 22)
    v.put(palm(seed=1), 250, 960, 1.7)
    v.put(palm(), 40, 1020, 2.7)
    for what, x, y, scale in ((coral(), 1790, 1020, 1.9), (sponge(), 1640, 1040, 1.3),
                              (coral("#FFAC4A", seed=1), 1530, 1060, 0.9),
                              (starfish(), 470, 1020, 1.3), (broad_leaves("#3CA45C"), 200, 1080, 1.4)):
        v.put(what, x, y, scale)
    v.put(birds(), 1330, 300)
    v.vignette("#14649A", 0.22)


def drifting_isles(v):
    clouds = kinds(cloud, "#FFECF8", "#B4ACF8", count=4)
    v.sky(["#4080F8", "#84C0FF", "#D4C4FF", "#FCB8E4"], 900, "#C8D0FF", white="#F0ECFF")
    v.noon_sun(1120, 380, 48)
    v.wisps(10, (100, 560))
    v.rays(1120, 380, range(10, 360, 34), opacity=0.12, length=900)
    for seed, x, y, scale in ((0, 760, 330, 0.3), (1, 1330, 560, 0.4), (2, 620, 590, 0.45), (1, 930, 640, 0.2)):
        v.put(floating_isle(seed=seed), x, y, scale, 0.6)
        v.put(oak(seed=seed), x, y, scale * 0.55, 0.6)
    v.scatter(clouds, 12, ACROSS, (770, 800), (0.7, 1), 0.5)
    v.mist(840, 110, 1, "#F8E4EC")
    v.scatter(clouds, 9, ACROSS, (900, 940), (1.2, 1.5), 0.25)
    v.put(floating_isle(falls=True, seed=1), 1630, 500, 1.3, 0.1)
    v.put(birch(), 1760, 500, 0.7, 0.1)
    v.put(tower(), 1620, 495, 1, 0.1)
    v.put(bush(), 1510, 510, 0.65, 0.1)
    v.put(floating_isle(falls=True), 250, 650, 1.8)
    v.put(oak("#F4A4C4"), 170, 640, 1.5)
    v.put(columns("#F0E8DC", "#6CB44C"), 440, 655, 0.8)
    v.scatter([flowers(), grass("#6CB44C")], 8, (40, 320), (650, 690), (0.6, 0.8))
    v.put(balloon(), 560, 300, 0.65, 0.1)
    for x, y, scale in ((1440, 740, 0.22), (1800, 820, 0.34), (590, 830, 0.2)):
        v.put(floating_isle(seed=2), x, y, scale, 0.1)
    v.scatter(clouds, 6, ACROSS, (1090, 1130), (1.7, 2.1))
    v.put(birds(), 1300, 220)
    v.falling_leaves(18, ("#F8C4D8", "#FFE4EE"))
    v.vignette("#4448A4", 0.25)


def glowcap_wood(v):
    teal, pink, violet = (kinds(mushroom, *c)
                          for c in (("#30A8C8", "#8CFFEC"), ("#D850A4", "#FFB4EC"), ("#7C58E0", "#C8B4FF")))
    v.sky(["#242064", "#40449C", "#58A4C4"], 680, "#5484C0", "#CCC8F8")
    v.stars(90, 420)
    v.moon(1010, 250, 62)
    v.trunks(8, 700, 36, "#4254A4")
    v.scatter(teal + violet, 13, ACROSS, (690, 710), (0.5, 1.05), 0.72)
    v.mist(700, 110, 0.8, "#6CC0D8")
    v.hill((690, 710, 725, 720, 690), "#4C94B0", "#34609C", dabs=16)
    v.put(pink[1], 520, 750, 1.2, 0.35)
    v.put(teal[2], 1340, 740, 0.9, 0.35)
    v.hill((770, 790, 800, 790, 760), "#3C9C9C", "#28307C", 300, 44)
    v.trail([(1465, 812, 60), (1300, 860, 90), (1040, 910, 130), (860, 1000, 200), (900, 1120, 290)],
            ["#8CC4DC", "#6468B8"])
    v.put(arch("#8488B8", "#3CA490", "#C078FF"), 1470, 815, 1.15)
    v.scatter(kinds(grass, "#3CA4A4"), 40, ACROSS, (810, 1070), (0.35, 1))
    v.put(teal[0], 200, 980, 3.3)
    v.put(violet[1], 420, 990, 1.2)
    v.put(pink[0], 1850, 1010, 2.5)
    v.flank(teal + pink + violet, 5, (990, 1060), (0.3, 0.6))
    v.flank(kinds(fern, "#2C8490"), 3, (1090, 1120), (1.2, 1.6), -0.25)
    v.motes(46, "#8CFFEC", 3.8)
    v.motes(22, "#FFB4EC", 3.8)
    v.vignette("#100C3C", 0.42)


def amber_cove(v):
    autumn = [oak(c, seed=i) for i, c in enumerate(("#E88A2C", "#D8542E", "#EDB534"))] + [birch("#F2C43C")]
    v.sky(["#8C78E0", "#F898A8", "#FFB468"], 560, "#FFB890", "#FFF2E8")
    v.sun(760, 430, 66, "#FFF2BC", "#FFD484")
    v.wisps(10, (120, 420), "#FFD4B8", 0.65)
    v.put(cloud("#FFDCC8", "#F090A0"), 420, 270, 1.1)
    v.water(550, ["#FFB890", "#B490D0", "#4890D8", "#2C7CB8", "#2C7CB8"], 760, "#FFF2C4")
    for seed, x, y, scale, far in ((0, 1130, 560, 0.35, 0.6), (1, 1290, 575, 0.6, 0.5), (2, 230, 600, 0.6, 0.45)):
        v.put(crag("#B8845C", "#D8A03C", seed=seed), x, y, scale, far, mirrored=True)
    v.put(ship("#FBE4C0"), 470, 660, 0.75, 0.15)
    v.islet(1740, 660, 440, 66, "#D8B050", "#A06C44")
    v.scatter(autumn, 9, (1400, 1920), (625, 660), (0.6, 0.95), 0.22)
    v.put(cottage("#4C8C94"), 1490, 700, 0.85, 0.1)
    shore = Skyline(830, 860, 890, 860, 800, 760)
    v.flat(shore.below(-30), WHITE, 0.25)
    v.flat(shore.below(-10), "#FFF8E8", 0.85)
    v.hill(shore.heights, "#F8DCA0", "#E4B474", 120, 14)
    v.hill((880, 925, 965, 950, 890, 840), "#D8B448", "#A06C2C", 200, 36)
    v.scatter(kinds(grass, "#C8943C"), 36, ACROSS, (970, 1080), (0.5, 1.1))
    v.dapple(1600, 1000, 420, 70, "#6C3018")
    v.put(great_tree("#E47C2A", seed=3), 1830, 1010, 1, flip=True)
    v.put(hive(), 1500, 980, 1.15)
    v.put(hive(), 1620, 1030, 1.45)
    v.put(bee(), 1470, 810, 0.7)
    v.put(autumn[3], 130, 980, 2)
    v.put(fence(), 330, 990, 1.2)
    v.flank(kinds(bush, "#C8502C"), 2, (1080, 1110), (1.4, 1.8), -0.1)
    v.falling_leaves(36, ("#E88A2C", "#D8542E", "#F2C43C"))
    v.vignette("#5A2C1C", 0.32)


def bubble_deep(v):
    v.sky(["#7CE8E4", "#34ACCC", "#2478B4"], 720, "#3CA0CC", "#C4F0F8")
    v.glow(860, -20, 700, "#E4FFF4", 0.8, 380)
    v.wisps(16, (20, 150), "#E4FFF8", 0.4)
    v.ridge(700, 240, "#2880B8", 220)
    v.scatter([dome_house(), tower(), dome_house(seed=1), arch()], 12, ACROSS, (690, 710), (0.45, 0.8), 0.8)
    v.mist(700, 80)
    v.hill((690, 710, 720, 705, 690), "#58B8CC", "#3C98C0", dabs=14)
    v.put(tower("#C4D4C8", "#C868A4", "#A4FFE4"), 1690, 770, 1.6, 0.3)
    v.put(dome_house(glow="#A4FFE4"), 1500, 780, 1.45, 0.26)
    v.put(ship("#C4D4C0", True), 400, 770, 1.5, 0.32)
    v.hill((770, 785, 800, 795, 770), "#94DCD0", "#3884B4", 300, 50)
    v.rays(860, -200, (60, 70, 81, 92, 103, 115), "#E4FFF4", 0.26)
    v.put(columns("#C4D4C8", "#3FA078"), 210, 920, 1.8, 0.08)
    v.scatter([starfish(), boulder("#6C94B0"), grass("#3FA078")], 18, ACROSS, (830, 1060), (0.25, 0.7), 0.15)
    v.scatter([fish()], 7, (1180, 1500), (220, 380), (0.5, 0.8), 0.3)
    v.scatter([fish("#F87CA4")], 4, (400, 620), (300, 420), (0.6, 0.9), 0.2)
    v.put(jellyfish(), 300, 240, 1.5)
    v.put(jellyfish(seed=1), 1560, 330, 0.9)
    for xs in ((-40, 90), (1840, 1960)):
        v.scatter(kinds(kelp), 3, xs, (1040, 1090), (2, 2.8), -0.1)
    v.flank([coral(), coral("#FFAC4A", seed=1), sponge(), sponge("#F4D04C", seed=1), coral("#C878E8", seed=2)], 6,
            (990, 1090), (0.9, 1.5))
    v.bubbles(64)
    v.vignette("#0C2C6C", 0.45)


def storm_citadel(v):
    storm = kinds(cloud, "#7C68B4", "#443880", count=4)
    v.sky(["#282058", "#5C449C", "#C878B4", "#F8B4A0"], 720, "#9C74BC", "#E4D8FF")
    v.glow(1460, 170, 620, "#D8B4FF", 0.6, 420)
    v.scatter(storm, 8, ACROSS, (330, 430), (1, 1.3), 0.55)
    v.lightning(520, 150, 600)
    v.scatter(storm, 8, ACROSS, (90, 200), (1.6, 1.9), 0.1)
    v.ridge(730, 220, "#5C489C", 140)
    for x, y, scale in ((760, 470, 0.25), (1090, 540, 0.18), (1800, 330, 0.4)):
        v.put(floating_isle("#6C64A4", "#5C5084"), x, y, scale, 0.35)
    v.mist(730, 90, 0.8, "#E49CB8")
    v.hill((740, 760, 770, 750, 715, 700, 720), "#7860A8", "#504084", dabs=14)
    v.put(citadel(), 1500, 740, 1.05, 0.06)
    v.hill((790, 810, 820, 810, 790), "#786CAC", "#342C68", 280, 36)
    v.cracks(820, "#B49CFF", 2, 0.4, True)
    v.put(snag("#463C64", seed=2), 130, 900, 2.2)
    for seed, x, y, scale in ((0, 470, 860, 0.8), (2, 300, 970, 1.5), (1, 1790, 990, 1.5)):
        v.put(menhir("#7870A4", cap=None, seed=seed), x, y, scale)
    v.put(crystal("#B480FF"), 1610, 1020, 0.95)
    v.put(crystal("#B480FF", seed=1), 470, 1040, 0.6)
    v.flank(kinds(boulder, "#504880") + kinds(thorns, "#3C3058"), 3, (1080, 1110), (1.3, 1.8), -0.15)
    v.put(birds("#282048"), 1080, 290)
    v.motes(36, "#B4FFF0", 3)
    v.vignette("#140C34", 0.42)


LOCATIONS = (willow_glade, croaking_fen, thawbrook_pass, ember_dunes, silver_falls, cinder_peak, saltglass_shore,
             bumble_meadow, whistling_tundra, orchid_jungle, crystal_hollow, flamingo_reef, drifting_isles,
             glowcap_wood, amber_cove, bubble_deep, storm_citadel)
