"""The five golems: their rigs and clips, and their faces on icons, portraits and wanted posters."""
from dataclasses import dataclass

from ink import GOLD, INK, PARCHMENT, WOOD, box, darker, ellipse, lighter, polygon, star

from ..medallions import plate
from ..rig import Joint
from ..sketch import Sketch
from ..templates import clip, element, emit, event, node, pair, particles, save, sound, track
from . import ice, sand, stone, swamp, volcano

CLIPS = "characters/golem_clips"
# The table puts a golem's root below the screen's edge; from there this lifts its feet into the backdrop's ring.
STAND = (0, 280)
STAND_SCALE = 1.15


@dataclass
class Golem:
    rig: Joint
    template: str
    voice: str  # its folder of sounds
    word: str  # what RandomSoundGolemStay knows it by
    debris: str  # particle
    colour: str  # of the debris
    backdrop: str
    face: tuple  # the height of the middle of its portrait, and how much of it the portrait spans


GOLEMS = {
    "swamp": Golem(swamp.RIG, "swamp_golem", "swamp_boss", "swamp", "drop", swamp.MUD, "#3E9A94", (-400, 400)),
    "stone": Golem(stone.RIG, "stone_golem", "stone_boss", "stone", "shard", stone.GREY, "#E8B060", (-462, 310)),
    "sand": Golem(sand.RIG, "sand_golem", "sand_golem_boss", "sand", "shard", sand.DUNE, "#C8587A", (-470, 320)),
    "ice": Golem(ice.RIG, "ice_golem", "ice_golem_boss", "ice", "shard", ice.ICE, "#5A4AA8", (-480, 310)),
    "volcano": Golem(volcano.RIG, "fire_golem", "vulkano_boss", "volkano", "shard", volcano.LAVA, "#D8583A",
                     (-370, 470)),
}


def both(limb, turns):
    """Mirrored tracks for a pair of limbs; a positive turn lifts them outwards."""
    return [track(f"{limb}_{name}", turn="; ".join(f"{t}: {degrees * side}" for t, degrees in turns))
            for name, side in (("left", -1), ("right", 1))]


def shared_clips():
    return element("clips", clip(
        "damage", 0.8,
        track("body", move="0: 0 0; 0.06: -16 0; 0.14: 13 0; 0.22: -8 0; 0.3: 4 0; 0.4: 0 0"),
        track("torso", zoom="0: 1 1; 0.1: 1.05 0.92; 0.4: 0.99 1.02; 0.8: 1 1", turn="0: 0; 0.12: 5; 0.45: -2; 0.8: 0"),
        track("head", move="0: 0 0; 0.12: 0 14; 0.8: 0 0"),
                                 track("jaw", move="0: 0 0; 0.1: 0 -22; 0.5: 0 -16; 0.8: 0 0"),
        track("gaze", zoom="0: 1 1; 0.08: 1 0.35; 0.5: 1 0.35; 0.7: 1 1"),
        *both("arm", [(0, 0), (0.14, 20), (0.8, 0)]), *both("forearm", [(0, 0), (0.2, 16), (0.8, 0)]),
        emit(0, "chest_target"), next="idle"))


def own_clips(golem):
    """The clips in which a golem is heard."""
    return [
        clip("idle", 8, track("torso", zoom="0: 1 1; 2: 1.015 1.03; 4: 1 1; 6: 1.015 1.03; 8: 1 1",
                              turn="0: 0; 2: 1; 6: -1; 8: 0"),
             track("head", move="0: 0 0; 2.3: 0 5; 4: 0 0; 6.3: 0 5; 8: 0 0"),
             track("jaw", move="0: 0 0; 2: 0 -4; 4: 0 0; 5: 0 0; 5.3: 0 -16; 5.6: 0 -6; 5.9: 0 -14; 6.6: 0 0"),
             track("gaze", zoom="0: 1 1; 3: 1 1; 3.1: 1 0.1; 3.25: 1 1"),
             track("fire", optional=1, zoom="; ".join(f"{i / 4}: {('1 1', '0.94 1.12')[i % 2]}" for i in range(33))),
             *both("arm", [(0, 0), (2, 4), (4, 0), (6, 5), (8, 0)]),
             *both("forearm", [(0, 0), (2.4, -5), (4, 0), (6.4, -6), (8, 0)]),
             event(5, "PlayRandoSound", golem.word), loop=1),
        clip("show", 2, sound(0, f"boss/{golem.voice}/show"), emit(0, "ground"),
             track("body", alpha="0: 0; 0.2: 1", zoom="0: 0.7 0.05; 0.8: 0.97 1.06 out-cubic; 1: 1 1",
                   move="1: 0 0; 1.1: -6 0; 1.2: 6 0; 1.3: -6 0; 1.4: 6 0; 1.5: 0 0"),
             track("gaze", alpha="0: 0; 0.7: 0; 0.9: 1"), track("jaw", move="0.8: 0 0; 1: 0 -26; 1.6: 0 -22; 2: 0 0"),
             *both("arm", [(0, -12), (0.7, -12), (1.05, 34), (1.55, 30), (2, 0)]),
             *both("forearm", [(0.7, 0), (1.1, 24), (1.55, 20), (2, 0)]), next="idle"),
        clip("hide", 2.5, sound(0, f"boss/{golem.voice}/defeat"), emit(0, "chest_target"), emit(1.4, "chest_target"),
             emit(1.3, "ground"), track("gaze", alpha="0.5: 1; 0.6: 0.2; 0.7: 1; 0.8: 0.2; 0.9: 0.8; 1.2: 0"),
             track("jaw", move="0: 0 0; 0.2: 0 -28"), track("torso", turn="0: 0; 0.3: 6; 0.7: -6; 1.1: 4; 1.6: -3"),
             track("head", move="1.1: 0 0; 1.7: 14 -130 in-cubic", turn="1.1: 0; 1.7: -24"),
             *both("arm", [(0, 0), (0.3, 32), (0.9, 20), (1.4, -10)]),
             *(track(f"arm_{name}", move=f"1.1: 0 0; 1.7: {x} -110 in-cubic") for name,
               x in (("left", -50), ("right", 50))),
             track("body", zoom="1.3: 1 1; 2.1: 1.15 0.1 in-cubic", alpha="1.8: 1; 2.3: 0")),
    ]


def template(golem):
    def debris(**spray):
        return particles("debris", golem.debris, auto=0, life="0.7 1.1", gravity=1500, width="24 56", spin="-300 300",
                         color=f"{golem.colour} {darker(golem.colour, 0.2)}", **spray)

    dust = particles("dust", "dust", auto=0, rate=44, duration=0.8, area="560 30", life="0.7 1.1", direction="30 150",
                     speed="40 160", width="130 210", grow=1.5, color=lighter(golem.colour, 0.4))
    stand = node("stand", golem.rig.export(f"characters/{golem.template}"),
                 node("ground", dust, debris(burst=22, area="460 20", direction="60 120", speed="400 900"), pos="0 20"),
                 node("chest_target", debris(burst=16, area="120 80", direction="20 160", speed="300 700"),
                      pos="0 320"),
                 pos=pair(*STAND), scale=STAND_SCALE, sorting="Background 50")
    save(f"characters/{golem.template}",
         element("node", element("SoundEvents"), element("RandomSoundGolemStay"),
                 element("Animator", *own_clips(golem), clips=CLIPS), stand, blocks_pointer=0))


def likeness(p, golem, window, span, zoom=1):
    """The golem's head and shoulders about the origin, seen through `window`."""
    height, extent = golem.face
    size = span / extent * zoom
    with p.inside(window):
        plate(p, span * 0.75, golem.backdrop)
        with p.group(at=(0, -height * size), scale=size):
            golem.rig.pose(p)


def icon(golem):
    p = Sketch(160, 160)
    with p.group(at=(80, 80)):
        p.solid(star(0, 0, 78, 64, 12, 3), "#70748A", depth=4)
        likeness(p, golem, ellipse(0, 0, 62), 124, 1.1)
        p.trim(ellipse(0, 0, 62), GOLD, 7)
    return p


def portrait(golem):
    p = Sketch(280, 280)
    with p.group(at=(140, 140)):
        likeness(p, golem, box(-137, -137, 274, 274, 18), 274, 0.9)
        p.line(box(-137, -137, 274, 274, 18), darker(WOOD), 5)
    return p


def poster(golem):
    """The band above the picture is left empty for a heading."""
    p = Sketch(340, 440)
    sheet = polygon([(14, 16), (120, 10), (130, 22), (142, 10), (326, 14), (322, 150), (310, 160), (326, 172),
                     (328, 396),
                     (298, 428), (110, 424), (98, 410), (88, 426), (12, 428), (18, 290), (30, 280), (14, 268)], 4)
    p.solid(sheet, "#EFD9A8", 3, 8, edge=WOOD)
    with p.inside(sheet):
        p.flat(box(0, 0, 340, 440), p.radial([(0.6, WOOD, 0), (1, WOOD, 0.4)], radius=0.72))
    p.solid("328,396! 298,428! 294,392!", PARCHMENT, depth=3, edge=WOOD)
    with p.group(at=(170, 224)):
        window = box(-126, -126, 252, 252, 10)
        likeness(p, golem, window, 252, 0.86)
        p.flat(window, "#C8964E", 0.2)
        p.line(window, INK, 4)
    p.line(box(36, 90, 268, 268, 14), WOOD, 2)
    p.brush("50,388 84,384 118,388|222,388 252,384 284,388", WOOD, 5)
    for x in (146, 194, 170):
        p.gem(x, 388, 12, lighter(GOLD, 0.2))
    for x in (36, 304):
        p.ball(x, 34, 8, "#70748A")
    return p


def draw():
    save(CLIPS, shared_clips())
    for kind, golem in GOLEMS.items():
        template(golem)
        for picture in (icon, portrait, poster):
            picture(golem).save(f"golems/{picture.__name__}s/{kind}")
