"""What appears over a companion's button when an ability is used, and what it sends across the table."""
import random

from ink import PARCHMENT, WHITE, ellipse, polygon

from . import props
from .rig import Cutout, Joint
from .sketch import Sketch
from .templates import clip, element, emit, event, image, node, particles, save, sound, track

FOLDER = "abilities"
BOLT_SIZE = (120, 600)
BOLT_SHAPES = 3


def held(name, draw, **placement):
    """A prop's picture, on a joint of this name at the origin of its drawing."""
    def placed(p):
        with p.group(**placement):
            draw(p)
    return Joint(name, (0, 0), Cutout(f"{name}_picture", placed)).export(FOLDER)


def halo(colour, **place):
    return image("halo", "particles/glow", color=colour, additive=1, size="300 300", alpha=0.7, **place)


def sparks(colour, **place):
    return particles("sparks", "spark", auto=0, burst=20, life="0.4 0.8", speed="200 520", drag=3, width="26 56",
                     grow=0.3, spin="-200 200", color=colour, **place)


def ability(key, clips, *children):
    save(f"effects/{key}_ab", element(
        "node", element("AnimAb", companion=key), element("SoundEvents"), element("Animator", *clips), *children,
        size="140 140", blocks_pointer=0))


def slash(p):
    p.flat("-150,-150! 0,-226 150,-160 216,0! 120,-120 0,-170",
           p.linear([(0, props.SPARK, 0), (1, WHITE, 1)], end=(1, 0)))


def guard():
    ability("guard", [clip(
        "action", 1.2, sound(0, "ability_guard"),
        track("sword", turn="0: 0; 0.45: 42; 0.62: -92 in-cubic; 0.8: -84", move="0: 0 0; 0.45: -14 30; 0.62: 20 0",
              alpha="0.7: 1; 0.9: 0"),
        track("arc", alpha="0: 0; 0.54: 1 step; 0.9: 0", turn="0.54: 30; 0.9: -10 out-cubic"),
        track("halo", alpha="0: 0.7; 0.45: 1; 1: 0"), sound(0.5, "sword_slash"), emit(0.62, "sparks"),
        event(0.65, "StartAction"))],
        halo("#8FC8FF", pos="0 140"),
        node("grip", node("arc", held("slash", slash), alpha=0),
             held("sword", props.sword, scale=0.8), pos="0 50"),
        sparks("#FFFFFF #BFE6FF", pos="200 50"))


def beduin():
    def card_orbit(i):
        """A quarter turn apart, and small while they pass behind the whirl."""
        quarters = ((-1, 0, 0.9), (0, -1, 1.15), (1, 0, 0.9), (0, 1, 0.6))
        steps = [(0.4 + n * 0.12, 150 + i * 55 + n * 5, quarters[(n + i) % 4]) for n in range(11)]
        return track(f"card_{i}", ease="linear", alpha="0.4: 0; 0.55: 1; 1.35: 1; 1.6: 0",
                     pos="; ".join(f"{t:.2f}: {55 + x * (80 + i * 22)} {y + z * 18}" for t, y, (x, z, _) in steps),
                     scale="; ".join(f"{t:.2f}: {size}" for t, _, (_, _, size) in steps), turn="0.4: 0; 1.6: 400")

    card = Sketch(52, 70)
    with card.group(at=(26, 35)):
        props.card(card)
    card.save(f"{FOLDER}/card")
    ability("beduin", [clip(
        "action", 1.7, sound(0, "ability_beduin"),
        track("lamp", turn="0: 0; 0.08: 9; 0.16: -9; 0.24: 9; 0.32: -6; 0.45: 0", alpha="1.4: 1; 1.7: 0"),
        track("whirl", zoom="0: 0.2; 0.3: 0.2; 0.65: 1 out-back; 1.3: 1.05; 1.65: 1.5 1.2", alpha="1.3: 1; 1.65: 0",
              turn="0.3: 0; 0.5: 6; 0.7: -6; 0.9: 6; 1.1: -6; 1.3: 6; 1.6: 0"),
        *map(card_orbit, range(3)), track("halo", alpha="1.2: 0.7; 1.7: 0"), emit(0.4, "sand"),
                            event(0.8, "StartAction"))],
        halo("#FFC860", pos="0 90"), node("spout", held("whirl", props.whirl, scale=1.9), pos="55 112"),
        node("stand", held("lamp", props.lamp, scale=1.1), pos="-24 44"),
        *(image(f"card_{i}", f"{FOLDER}/card", alpha=0) for i in range(3)),
        particles("sand", "dot", auto=0, rate=70, duration=0.9, pos="55 220", area="80 160", life="0.5 0.9",
                  direction="-20 200", speed="160 420", width="6 14", color="#F2CB7A #FFF3CF"))


def bowstring(p):
    p.line("0,0 0,102", "#6A5638", 4)
    p.line("0,0 0,102", PARCHMENT, 2.2)


def elven():
    def pull(times):
        """Moves the arrow and both halves of the string between rest (0) and full draw (1)."""
        def keys(rest, drawn):
            return "; ".join(f"{t}: {rest + (drawn - rest) * share:.3g}" for t, share in times)
        return (track("nock", x=keys(0, -48)),
                *(track(half, angle=keys(0, -25), scale_y=keys(1, 1.105)) for half in ("upper/string", "lower/string")))

    string = held("string", bowstring)
    ability("elven", [
        clip("charge", 0.6, sound(0, "ability_elve"), *pull([(0, 0), (0.6, 1)]), next="aim"),
        clip("aim", 1.2, track("bow", turn="0: 0; 0.3: 2; 0.9: -2; 1.2: 0"),
             track("halo", alpha="0: 0.7; 0.6: 1; 1.2: 0.7"),
             loop=1),
        clip("take_shot", 0.4, *pull([(0, 1), (0.08, 1.1), (0.13, -0.25), (0.2, 0.15), (0.28, -0.08), (0.36, 0)]),
             track("nock", active="0: 1; 0.12: 0"), track("bow", move="0.1: 0 0; 0.16: -14 0; 0.4: 0 0"),
             sound(0.1, "bow_shot"), emit(0.12, "sparks"), event(0.12, "StartAction"))],
        # The bow is thin, and would be lost among the portraits behind it.
        image("shade", "particles/glow", color="#0E2008", size="620 620", pos="110 0"),
        halo("#B8F27A", pos="100 0"),
        node("bow", node("upper", string, pos="-28 102"), node("lower", string, pos="-28 -102", scale="1 -1"),
             held("stave", props.bow_stave, scale=0.6), node("nock", held("arrow", props.arrow, at=(42, 0), scale=0.8)),
             pos="120 0"),
        sparks("#E6FFB0", pos="150 0", direction="-30 30"))
    save("effects/arrow", element(
        "node", particles("trail", "spark", rate=70, world=1, life="0.2 0.4", width="16 34", grow=0.2, area="10 14",
                          pos="-60 0", color="#E6FFB0 #FFFFFF"),
        node("shaft", held("arrow", props.arrow, at=(42, 0), scale=0.8), pos="-90 0"), blocks_pointer=0))


def dwarf():
    ability("dwarf", [clip(
        "action", 1.3,
        track("hammer", turn="0: 0; 0.45: 40; 0.6: -90 in-cubic; 0.7: -78 out-quad; 0.8: -90 in-quad",
              move="0: 0 0; 0.45: -10 40; 0.6: 0 0 in-cubic", alpha="1: 1; 1.3: 0"),
        track("ring", alpha="0: 0; 0.6: 1 step; 1.1: 0", scale="0.6: 0.3 0.12; 1.1: 4 1.5 out-cubic"),
        track("halo", alpha="0.6: 0.7; 1.1: 0"), sound(0.58, "ability_dwarf"), emit(0.6, "impact"),
        event(0.6, "StartAction"))],
        halo("#FFB04A", pos="-60 200"), image("ring", "particles/ring", pos="100 10", color="#FFE0A0", alpha=0),
        node("grip", held("hammer", lambda p: props.hammer(p, 30), scale=0.8), pos="-52 80"),
        node("impact", sparks("#FFB04A #FFE55A", direction="10 170"),
             particles("dust", "dust", auto=0, burst=10, life="0.5 0.8", direction="0 180", speed="120 300", drag=3,
                       width="70 110", grow=1.6, color="#D8C4A0"),
             particles("chips", "shard", auto=0, burst=12, life=0.8, direction="40 140", speed="400 750", gravity=1800,
                       width="18 34", spin="-400 400", color="#9A8E84"), pos="100 10"))


def mermaid():
    ability("mermaid", [clip(
        "action", 1.5, sound(0, "ability_triton"),
        track("trident", move="0: 0 0; 0.3: 0 -20; 0.6: 0 50 out-back; 0.8: 0 0 in-cubic", alpha="1.2: 1; 1.5: 0",
              turn="0.4: 0; 0.48: 3; 0.56: -3; 0.64: 3; 0.72: -3; 0.8: 0"),
        track("halo", zoom="0: 0.7; 0.7: 1.1; 0.82: 2; 1.5: 0.8", alpha="0: 0.7; 0.8: 1; 1.5: 0"),
        track("ring", alpha="0: 0; 0.8: 1 step; 1.2: 0", scale="0.8: 0.3; 1.2: 2.6 out-cubic"),
        emit(0.1, "crackle"), emit(0.8, "sparks"), sound(0.78, "lightning"), event(0.8, "StartAction"))],
        halo("#6FD8FF", pos="0 60"), image("ring", "particles/ring", color=props.SPARK, alpha=0),
        node("grip", held("trident", lambda p: props.trident(p, -50), at=(0, 154), scale=1.2), pos="0 30"),
        element("particles", name="crackle", sprite=f"{FOLDER}/spark", auto=0, rate=22, duration=0.9, pos="0 130",
                radius=70, life="0.15 0.3", width="24 44", tilt="-50 50"),
        sparks("#8FEFFF #FFFFFF", pos="0 60"))
    spark = Sketch(68, 112)
    with spark.group(at=(32, 55)):
        props.bolt(spark)
    spark.save(f"{FOLDER}/spark")


def sword_track():
    def wake(p):
        fading = p.linear([(0, props.SPARK, 0), (1, WHITE, 0.9)], end=(1, 0))
        p.flat(polygon([(-420, 0), (-60, -26), (40, 0), (-60, 26)]), fading)
        for y in (-40, 40):
            p.flat(ellipse(-190, y, 110, 3), fading)

    save("effects/track_sword", element(
        "node", element("ObjectTrail", ghost_alpha=0.2),
        node("flight", held("wake", wake), held("blade", props.sword, at=(-170, 0), turn=90, scale=0.8),
             particles("trail", "spark", rate=50, world=1, pos="-160 0", area="40 60", life="0.3 0.6",
                       width="18 42", grow=0.2, color="#FFFFFF #BFE6FF"), pos="0 40"), blocks_pointer=0))


def lightning():
    """Drawn from its foot upwards; the game stretches it to the distance it must span."""
    width, height = BOLT_SIZE
    for shape in range(BOLT_SHAPES):
        dice = random.Random(shape)
        bends = [(width / 2 + (-1) ** (i + shape) * dice.uniform(4, 26) * (0 < i < 14), 14 + i * (height - 28) / 14)
                 for i in range(15)]
        forks = "".join(polygon([(x, y), (x + (x - width / 2) * 0.8, y + 22), (x + (x - width / 2) * 0.4, y + 34),
                                 (x + (x - width / 2), y + 62)])[:-1] for x, y in bends[2 + shape:12:3])
        p = Sketch(width, height)
        for colour, thickness, opacity in (("#3F7BFF", 26, 0.18), ("#3F9BFF", 17, 0.5), (props.SPARK, 10, 1),
                                           (WHITE, 5, 1)):
            p.line(polygon(bends)[:-1], colour, thickness, opacity)
            p.line(forks, colour, thickness * 0.4, opacity)
        p.save(f"{FOLDER}/lightning_{shape}")
    flicker = "; ".join(f"{shape * 0.06:.2f}: {FOLDER}/lightning_{shape}" for shape in range(BOLT_SHAPES))
    save("effects/lightning", image(
        None, f"{FOLDER}/lightning_0",
        element("Animator", clip("flicker", 0.18, track(None, sprite=flicker), loop=1), start="flicker"),
        pivot="0.5 0", blocks_pointer=0))


def sight():
    """The archer's mark on a card that she can hit."""
    p = Sketch(124, 124)
    with p.group(at=(62, 62)):
        for colour, thickness in (("#14401E", 14), (WHITE, 10), ("#3DBE4A", 6)):
            p.line(ellipse(0, 0, 40), colour, thickness)
            for turn in range(0, 360, 90):
                with p.group(turn=turn):
                    p.line("M0 -53L0 -26", colour, thickness)
    p.save(f"{FOLDER}/sight")


def rewind():
    """The two pictures of the wizard's undo: his hourglass, and a ring of arrows that run counterclockwise."""
    glass = Sketch(90, 120)
    with glass.group(at=(45, 60)):
        props.hourglass(glass)
    glass.save(f"{FOLDER}/rewind_hourglass")

    ring = Sketch(230, 230)
    for turn in (0, 180):
        with ring.group(at=(115, 115), turn=turn):
            ring.solid("0,-110! -40,-80! 0,-52! 0,-68! 36,-60 62,-34 74,8! 94,6! 82,-46 48,-80 0,-92!", "#A878F0", depth=4)
    ring.save(f"{FOLDER}/rewind_arrow")


def flame_ball(p):
    p.glow(0, 0, 96, "#FF7A1E", 0.8)
    tongues = "0,-78! 14,-50 40,-62! 40,-32 56,-6 44,36 0,54 -44,36 -56,-4 -52,-48! -30,-36 -20,-56"
    p.solid(tongues, "#FF6A1E", edge="#B42A14")
    with p.group(at=(0, 8), scale=0.68):
        p.flat(tongues, "#FFC23A")
    p.flat(ellipse(0, 16, 22), "#FFF8D0")


def fire_ball():
    """The game flies it to the golem; it bursts as its clip ends."""
    save("effects/fire_ball", element(
        "node", element("SoundEvents"), element("Animator", clip(
            "unlock", 0.7, sound(0, "fire_ball"),
            track("ball", zoom="0: 0.2; 0.2: 1.15 out-back; 0.35: 0.95 1.1; 0.5: 1.1 0.95; 0.68: 1.3",
                  active="0: 1; 0.68: 0"),
            emit(0.66, "trail", stop=1), emit(0.68, "burst"), sound(0.68, "fire_ball_hit"))),
        particles("trail", "smoke", rate=70, world=1, life="0.3 0.5", radius=16, speed="10 60", width="60 90", grow=0.2,
                  color="#FFC23A", end_color="#E8401E"),
        held("ball", flame_ball),
        node("burst", sparks("#FFE55A #FF9A3A"),
             particles("flames", "smoke", auto=0, burst=18, life="0.4 0.7", speed="200 480", drag=4, width="90 150",
                       color="#FFD84A", end_color="#E8401E"),
             particles("ring", "ring", auto=0, burst=1, life=0.4, width=90, grow=6, color="#FFD890")),
        blocks_pointer=0))


def draw():
    for make in (guard, beduin, elven, dwarf, mermaid, sword_track, lightning, sight, rewind, fire_ball):
        make()
