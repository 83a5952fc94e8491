"""What each location looks like from above: its colours, its lie, and what grows and stands in it.

Lists of props hold (prop, scale) pairs. A sight is a list of (prop, scale, x, y) about its own middle.
"""
from dataclasses import dataclass, field

from ink import WHITE

from .props import (SNOW, arch, balloon, bee, birch, birds, boulder, broad_leaves, bubbles, bush, cactus, cloud,
                    columns, coral, cottage, crag, crystal, dome_house, dune, fence, fern, field_of, fir, fish,
                    flamingo, floating_isle, flowers, frog, geyser, giant_flower, grass, hive, jellyfish, kelp, lantern,
                    lighthouse, lily, log, menhir, mountain, mushroom, oak, orchid, palm, pyramid, reeds, ribs, sheep,
                    ship, snag, sponge, starfish, stilt_hut, temple, tent, thorns, tower, volcano, waterfall, willow,
                    windmill)
from .sheet import kinds


@dataclass(eq=False)
class Region:
    last_turn: int
    ground: str
    patch: str  # the second colour of the ground
    cliff: str
    water: str
    road: str
    woods: list  # grow close together
    loners: list  # stand apart in the open
    litter: list  # small things, everywhere
    sights: list
    afloat: list = field(default_factory=list)
    peaks: list = field(default_factory=list)  # along the north edge
    shore: str = "#E8D49C"
    foam: str = WHITE
    spark: str = ""  # the colour of the motes in the air, if any
    dry: float = 0.6  # 1 has no lakes, 0 is half water, -1 is all water
    north_sea: float = -200  # how far the sea reaches in from either edge
    south_sea: float = -200
    beach: float = 0
    hilly: float = -0.1
    wooded: float = 0
    aloft: float = 0  # 1 where the land floats and the water is sky
    rivers: int = 1
    molten: bool = False  # its water is lava, and must not meet its neighbours'
    straits: bool = False  # the road hops from island to island


def some(scale, make, *args, count=2, **options):
    return [(what, scale) for what in kinds(make, *args, count=count, **options)]


def blooms(*colours):
    return [(flowers(colour, seed=i), 0.48) for i, colour in enumerate(colours)]


def alone(what, scale):
    return [(what, scale, 0, 0)]


def village(*houses, scale=0.58):
    spots = ((0, -38), (-118, 14), (116, 26), (0, 76))
    return [(house, scale, x, y) for house, (x, y) in zip(houses, spots)] + [(lantern(), 0.45, -44, 30)]


def farm(house, crop="#E8C24E"):
    return [(house, 0.66, 40, -30), (field_of(crop), 0.66, -80, 46), (field_of("#7CBC48"), 0.56, 100, 62),
            (sheep(), 0.5, -100, -22), (fence(), 0.45, -90, -4)]


def ring(make, *args, scale=0.42, **options):
    spots = ((-50, -44), (46, -46), (-108, 0), (106, -2), (-56, 50), (58, 50))
    return [(make(*args, seed=i % 3, **options), scale, x, y) for i, (x, y) in enumerate(spots)]


def between(what, scale, beside, beside_scale, gap=130):
    return [(what, scale, 0, 0), (beside, beside_scale, -gap, 26), (beside, beside_scale * 0.85, gap, 34)]


RED_HOUSE, BLUE_HOUSE, THATCHED = cottage(), cottage("#4C7CB8"), cottage("#D0A44C")
CABIN = cottage("#8A5A44", "#D9B888", True)
SNOW_FIRS = some(0.4, fir, "#2F7468", True)
SNOW_ROCKS = some(0.42, boulder, "#8A96AE", SNOW)
LILIES = some(0.5, lily, count=3)
CORALS = [(coral(), 0.5), (coral("#FFAC4A", seed=1), 0.45), (sponge(), 0.5), (coral("#C878E8", seed=2), 0.5)]
GLOWCAPS = [mushroom(*colours, seed=i) for i, colours in
            enumerate((("#30A8C8", "#8CFFEC"), ("#D850A4", "#FFB4EC"), ("#7C58E0", "#C8B4FF")))]
AUTUMN = [oak(colour, seed=i) for i, colour in enumerate(("#E88A2C", "#D8542E", "#EDB534"))]
SUNKEN_HOUSE, SUNKEN_TOWER = dome_house("#C4E8E0", "#8878D8", "#A4FFE4"), tower("#C4E8E0", "#C868A4", "#A4FFE4")
BLOSSOM = oak("#EBA8C0")

REGIONS = (
    Region(10, "#94C850", "#B8DC64", "#9C7448", "#4CB4DC", "#ECD298",
           woods=some(0.43, oak, count=3) + some(0.42, oak, "#88B83C", count=1)
           + some(0.4, fir, "#3C8C58", count=1)
           + some(0.4, birch, count=1),
           loners=some(0.5, willow, count=1) + some(0.45, bush, berries="#F6A8C8") + some(0.4, boulder, cap="#7CB848")
           + [(oak(fruit="#E8503C"), 0.42), (log(), 0.36), (sheep(), 0.5)],
           litter=some(0.5, grass, "#74B044") * 2 + blooms(WHITE, "#FFD84A") + [(mushroom(), 0.11)],
           sights=[farm(THATCHED), between(willow(seed=1), 0.85, bush(), 0.5), village(RED_HOUSE, THATCHED, BLUE_HOUSE),
                   between(tower(), 0.7, birch(), 0.4, 90)],
           afloat=LILIES, dry=0.55, wooded=0.02),
    Region(20, "#7CB050", "#A4C860", "#6C603C", "#2C9498", "#DCC88C",
           woods=some(0.44, willow, "#5C9450") + some(0.42, oak, "#487C50", count=1),
           loners=some(0.45, snag, moss="#9CBC6C") + some(0.45, reeds) * 2
           + [(menhir(), 0.36), (log(), 0.36), (frog(), 0.6)],
           litter=some(0.3, reeds) + some(0.5, grass, "#548848"),
           sights=[village(stilt_hut(), stilt_hut("#94A04C"), stilt_hut()), ring(menhir),
                   between(snag(moss="#9CBC6C", seed=1), 0.9, mushroom("#8CB43C", "#E4FF8A"), 0.3, 90)],
           afloat=LILIES * 3 + some(0.4, reeds), shore="#7C8450", foam="#BCE4B4", spark="#E4FF8A", dry=-0.05, hilly=-1,
           wooded=-0.05, rivers=2),
    Region(30, "#E4EEFA", WHITE, "#8494B4", "#5CB0E4", "#C4B4A4", woods=SNOW_FIRS, loners=SNOW_FIRS + SNOW_ROCKS,
           litter=some(0.4, grass, "#A8B49C") + some(0.16, boulder, "#9CA8C0", SNOW) + blooms("#B48CF0"),
           sights=[village(CABIN, CABIN, CABIN), alone(mountain(seed=3, foot="#C8D6EC"), 0.8),
                   between(tower("#B4B8C8", "#B8503C"), 0.7, fir("#2F7468", True), 0.4, 90)],
           afloat=some(0.3, boulder, "#B4DCF4", SNOW), peaks=some(0.68, mountain, foot="#C8D6EC", count=3),
           shore="#C4DCF4",
           hilly=0.1, wooded=0.05),
    Region(45, "#F0BC6C", "#FAD48C", "#C47444", "#3CC0C4", "#FCE8B8", woods=some(0.55, dune, "#F0B464", count=3),
           loners=some(0.42, cactus) + some(0.42, crag) + some(0.4, boulder, "#C88C5C")
           + [(columns(), 0.42), (thorns(), 0.4), (palm("#6CA040"), 0.42)],
           litter=some(0.4, grass, "#C09848") + some(0.15, boulder, "#D09860"),
           sights=[village(tent(), tent("#3C8CB4"), tent("#E8962C")), between(pyramid(), 0.85, pyramid(), 0.36, 170),
                   alone(ribs(), 0.75), between(arch(), 0.66, columns(), 0.5),
                   village(dome_house(), dome_house(dome="#E8A43C"), dome_house(dome="#C8583C"), scale=0.66)],
           peaks=some(0.66, crag, count=3), shore="#9CBC54", beach=18, dry=0.5, hilly=-0.15, wooded=-0.25, rivers=0),
    Region(50, "#74B864", "#9CD074", "#8894A8", "#54C0E8", "#DCD4B8", woods=some(0.4, fir) + some(0.4, birch, count=1),
           loners=some(0.45, boulder, "#8E98A6", "#6DB04C") + some(0.45, crag, "#8E9CB0", "#6DB04C"),
           litter=some(0.5, grass) + blooms("#A8C4FF") + some(0.24, fern, count=1),
           sights=[alone(waterfall(), 0.85), alone(waterfall(seed=1), 0.62)], afloat=some(0.3, boulder, "#8E98A6"),
           peaks=some(0.7, crag, "#8E9CB0", "#6DB04C", count=3), dry=0.35, hilly=0.3, wooded=0.1),
    Region(55, "#6C5058", "#86605C", "#48323E", "#FF6420", "#B8947C",
           woods=some(0.4, snag, "#4A343A") + some(0.4, crag, "#5C424C"),
           loners=some(0.45, boulder, "#604650") + some(0.34, crystal, "#FF8A3A"),
           litter=some(0.17, boulder, "#58404A"),
           sights=[alone(volcano(), 0.85)], peaks=some(0.6, mountain, "#70505A", None), shore="#A8442C", foam="#FFE06A",
           spark="#FFA23A", dry=0.15, molten=True, beach=8, wooded=-0.25),
    Region(65, "#F8E0E8", "#FFF8F8", "#D094B4", "#64C4E8", "#E0C49C",
           woods=some(0.36, crystal, "#F8B4D0", False) + some(0.36, crystal, "#B4E4F8", False, count=1),
           loners=some(0.42, crag, "#8CD0F0", SNOW) + some(0.4, boulder, "#F0C4D8"),
           litter=some(0.1, crystal, "#FBD0E0", False, count=1) + some(0.12, boulder, "#FCF0F4"),
           sights=[between(crystal("#F8A8C8"), 1, crystal("#FBD0E0", seed=1), 0.5, 110),
                   village(*[dome_house("#FFF4F0", "#78B8E8")] * 3, scale=0.62), alone(ship("#F8E4EC", True), 0.8)],
           afloat=some(0.36, boulder, "#C4E8F8", SNOW), peaks=some(0.72, crag, "#8CD0F0", SNOW, count=3), shore=WHITE,
           dry=0.25,
           south_sea=190, beach=14, hilly=-0.6, wooded=-0.3),
    Region(75, "#A8D454", "#D4E46C", "#A87C48", "#54BCE4", "#F4DCA0",
           woods=[(giant_flower(colour, heart, seed=i), 0.4) for i, (colour, heart) in enumerate(
               (("#F2B93B", "#8A4F25"), ("#F2708F", "#F2C23B"), ("#FFF8F0", "#F2B02B"), ("#B48CF0", "#F2C23B")))],
           loners=[(hive(), 0.55), (log(), 0.42), (sheep(), 0.55), (bee(), 0.6), (BLOSSOM, 0.44), (bush(), 0.5),
                   (oak(), 0.44)],
           litter=blooms(WHITE, "#FFD84A", "#F690B8", "#B48CF0") + some(0.5, grass, "#84BC48"),
           sights=[farm(windmill()), village(THATCHED, hive(), RED_HOUSE, hive()),
                   farm(windmill("#4C7CB8"), "#A888E0")],
           afloat=LILIES, hilly=-0.2, wooded=-0.05),
    Region(85, "#9CC4D8", "#CCE8F0", "#64749C", "#3CB8C0", "#E0E4E4", woods=some(0.36, fir, "#28606C", True),
           loners=some(0.42, geyser, "#9CA4B8", False) + SNOW_ROCKS
           + [(geyser("#9CA4B8"), 0.45), (menhir("#7C88A8", cap=SNOW), 0.36)],
           litter=some(0.5, grass, "#B8946C") + some(0.15, boulder, "#7480A0", SNOW, count=1),
           sights=[between(geyser("#9CA4B8"), 0.9, geyser("#9CA4B8", False), 0.5, 140),
                   village(*[tent("#B8583C", "#E4D4B4")] * 3), ring(menhir, "#7C88A8", cap=SNOW)],
           afloat=some(0.36, boulder, "#C4E8F8", SNOW), shore="#E4F4FA", spark="#8CFFD0", dry=0.45, north_sea=210,
           beach=10,
           wooded=-0.6),
    Region(95, "#74B850", "#A4D464", "#7C6C44", "#34B0A4", "#ECDCA4",
           woods=some(0.46, oak, "#2F9058") + some(0.46, palm) + some(0.45, broad_leaves, count=1),
           loners=some(0.4, broad_leaves)
           + [(orchid(), 0.42), (orchid("#FFA04A"), 0.4), (columns("#A9AE8A", "#4E9A48"), 0.42)],
           litter=some(0.26, fern) + blooms("#F070C0", "#FFA04A"),
           sights=[between(arch("#A9AE8A", "#4E9A48"), 0.62, broad_leaves(), 0.5), alone(temple(), 0.85),
                   alone(waterfall("#8C8868", "#3C9C54"), 0.62)],
           afloat=LILIES, spark="#F8FFA8", hilly=0.05, wooded=0.35, rivers=2),
    Region(105, "#7C8CD0", "#A4BCEC", "#48489C", "#58D0F0", "#D4DCF8",
           woods=[(crystal(colour, False, seed=i), 0.46)
                  for i, colour in enumerate(("#72DCF6", "#A88CF8", "#72DCF6", "#F49CE0"))],
           loners=some(0.42, boulder, "#6068B4", SNOW) + some(0.42, crag, "#6068B4", SNOW) + some(0.4, crystal),
           litter=some(0.12, crystal, "#B4ECFC", False) + some(0.15, boulder, "#6870BC"),
           sights=[between(crystal(), 1.25, crystal("#A88CF8"), 0.6),
                   between(arch("#7880C4", None, "#72DCF6"), 0.66, lantern(), 0.6, 110),
                   ring(crystal, "#F49CE0")],
           peaks=some(0.66, mountain, "#6068B8", "#D4ECFC", "#7C8CD0", count=3), shore="#C4DCF8", spark="#C8F8FF",
           dry=0.4,
           hilly=0.1, wooded=-0.3),
    Region(115, "#A4D468", "#C8E47C", "#D0A870", "#30C0D8", "#FCF0CC", woods=some(0.42, palm, count=3),
           loners=some(0.42, palm) + some(0.34, broad_leaves, "#3CA45C") + [(flamingo(), 0.45)],
           litter=some(0.45, starfish) + some(0.45, grass, "#8CC054"),
           sights=[village(stilt_hut("#E0BC64"), palm(), stilt_hut("#E0BC64")),
                   between(lighthouse(), 0.75, boulder("#B8988A"), 0.45, 90),
                   between(ship(wrecked=True), 0.7, palm(), 0.42)],
           afloat=[(what, 0.3) for what, _ in CORALS] + [(flamingo(), 0.45)] * 3 + [(ship(), 0.5), (fish(), 0.45)],
           shore="#FCE8B4", dry=-0.4, beach=34, hilly=-1, wooded=0.1, rivers=0, straits=True),
    Region(127, "#90D064", "#B8E47C", "#A07C6C", "#9CC8F8", "#F8ECCC",
           woods=[(BLOSSOM, 0.38), (birch(), 0.34), (oak(), 0.36)],
           loners=[(columns("#F0E8DC", "#6CB44C"), 0.36), (bush(berries=WHITE), 0.42), (sheep(), 0.5)],
           litter=blooms(WHITE, "#F690B8") + some(0.45, grass, "#74B850"),
           sights=[between(tower(), 0.7, BLOSSOM, 0.36, 90), alone(windmill("#4C7CB8"), 0.62),
                   between(arch("#F0E8DC", "#6CB44C"), 0.58, bush(), 0.45, 110)],
           afloat=some(0.75, cloud, count=3) * 3 + some(0.36, floating_isle)
           + [(balloon(), 0.5), (balloon("#7C58E0"), 0.4), (birds(), 0.6)],
           shore="#90D064", dry=-1.6, hilly=-1, aloft=1, rivers=0, straits=True),
    Region(139, "#3C6498", "#448CA4", "#34306C", "#48C8D4", "#A4A4DC",
           woods=[(cap, 0.5) for cap in GLOWCAPS] + some(0.44, oak, "#34588C")
           + some(0.42, fir, "#2C5480", count=1),
           loners=[(cap, 0.3) for cap in GLOWCAPS] + some(0.36, fern, "#34A0A0") + [(lantern("#8CFFEC"), 0.5)],
           litter=[(cap, 0.1) for cap in GLOWCAPS] + some(0.5, grass, "#44A4AC") * 2,
           sights=[between(GLOWCAPS[0], 1.15, GLOWCAPS[1], 0.5),
                   between(arch("#8488B8", "#3CA490", "#C078FF"), 0.7, GLOWCAPS[2], 0.36),
                   village(*[cottage("#7C58E0", "#C8C4E8")] * 3), between(GLOWCAPS[1], 1.1, GLOWCAPS[2], 0.55)],
           afloat=LILIES, shore="#5478B0", foam="#B4FFF4", spark="#8CFFEC", dry=0.5, wooded=0.1),
    Region(151, "#D0B450", "#E8CC68", "#A86C40", "#3C9CB0", "#F8E4B4",
           woods=[(tree, 0.43) for tree in AUTUMN] + [(birch("#F2C43C"), 0.4)],
           loners=[(hive(), 0.5), (bush("#C8502C"), 0.45), (AUTUMN[1], 0.44), (boulder("#B89474"), 0.4), (log(), 0.36)],
           litter=some(0.5, grass, "#B88C38") * 2 + blooms("#E8603C") + [(mushroom(), 0.11)],
           sights=[farm(cottage("#4C8C94"), "#E88A2C"), ring(hive, scale=0.55), alone(windmill("#4C8C94"), 0.62),
                   village(cottage("#4C8C94"), RED_HOUSE, THATCHED)],
           afloat=some(0.3, boulder, "#B89474") + [(ship("#FBE4C0"), 0.55), (birds(), 0.5), (birds(seed=1), 0.4)],
           shore="#F8E0A8", south_sea=230,
           beach=20, wooded=0.12),
    Region(157, "#4CB4C4", "#78D4CC", "#2C74A8", "#2064AC", "#B8ECDC", woods=some(0.4, kelp) + CORALS,
           loners=[(SUNKEN_HOUSE, 0.45), (fish(), 0.6), (jellyfish(), 0.6), (columns("#A4D4D0", "#3FA078"), 0.42)],
           litter=some(0.45, starfish, count=1) + some(0.5, grass, "#34A090", count=1) + some(0.8, bubbles),
           sights=[alone(ship("#B4D8D0", True), 0.7), [(SUNKEN_HOUSE, 0.6, -44, -70), (SUNKEN_TOWER, 0.66, 50, -24),
                                                        (SUNKEN_HOUSE, 0.66, -26, 60)]],
           afloat=[(fish(), 0.6), (fish("#F87CA4"), 0.5), (jellyfish(), 0.6)], shore="#6CCCD0", foam="#58B4E0",
           spark="#D4FFFA",
           dry=0.3, wooded=-0.05, rivers=0),
    Region(169, "#6C6098", "#9C7CB4", "#443468", "#28949C", "#D4C4E0",
           woods=some(0.42, snag, "#463C64") + some(0.4, fir, "#2C5468") + some(0.38, oak, "#8C4484", count=1),
           loners=some(0.36, crystal, "#B480FF") + some(0.38, menhir, "#7870A4", cap=None) + some(0.42, crag, "#5C5090")
           + [(thorns("#3C3058"), 0.45)],
           litter=some(0.16, boulder, "#5C5090") + some(0.45, grass, "#544888"),
           sights=[between(arch("#7870A4", None, "#9CF5E0"), 0.66, crystal("#B480FF"), 0.42),
                   ring(menhir, "#7870A4", cap=None),
                   between(tower("#6E6496", "#43306E", "#9CF5E0"), 0.8, thorns("#3C3058"), 0.5, 90)],
           afloat=some(0.3, boulder, "#5C5090"), peaks=some(0.66, mountain, "#5C5094", "#B4A4E0", "#685C9C", count=3),
           shore="#54488C", foam="#9CFFE4", spark="#B4FFF0", dry=0.35, hilly=0.2, wooded=-0.12),
)
