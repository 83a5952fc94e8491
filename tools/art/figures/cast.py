"""The templates of the people who speak in the story, and the clips they share."""
from . import archer, beduin, dark_mage, dwarf, knight, triton, wizard
from .templates import clip, element, emit, node, pair, particles, save, track

CLIPS = "game/characters/clips"
SIZE = (540, 640)
BUBBLE = (170, 520)
# Story dialogs force this scale on the wizard's outermost node, so it has it everywhere and the next one undoes it.
WIZARD_STORY_SCALE = 1.4

# Name: drawing, the side that holds the prop, where its magic bursts, and in what colour.
CAST = {
    "wizard": (wizard, "left", (-190, 560), "#FFE08A"),
    "knight": (knight, "right", (230, 560), "#FFFFFF"),
    "beduin": (beduin, "right", (170, 460), "#F2CB7A"),
    "archer": (archer, "right", (200, 390), "#B8F27A"),
    "dwarf": (dwarf, "left", (-190, 520), "#FFB04A"),
    "triton": (triton, "left", (-180, 620), "#8FEFFF"),
    "dark_mage": (dark_mage, "left", (-190, 590), "#8CF25A"),
}


def shared_clips():
    """Each layer moves its own joints, so that breathing, blinking, talking and gestures add up."""
    return element(
        "clips",
        clip("idle", 3.2,
             track("torso", zoom="0: 1 1; 1.6: 1.008 1.018; 3.2: 1 1", turn="0: -0.5; 1.6: 0.5; 3.2: -0.5"),
             track("head", move="0: 0 0; 0.4: 0 -1; 2: 0 2; 3.2: 0 0"),
             track("forearm_left", move="0: 0 0; 1.6: 0 -2; 3.2: 0 0"),
             track("cape", optional=1, turn="0: 0; 0.8: -2; 2.4: 2; 3.2: 0"),
             track("tress", optional=1, turn="0: 0; 0.8: 2; 2.4: -2; 3.2: 0"),
             track("charm", optional=1, move="0: 0 0; 0.8: 0 7; 1.6: 0 0; 2.4: 0 7; 3.2: 0 0",
                   turn="0: -4; 1.6: 4; 3.2: -4"),
             loop=1),
        clip("blink", 7, track("lids", active="0: 0; 2.2: 1; 2.32: 0; 5.8: 1; 5.9: 0; 6.08: 1; 6.18: 0"),
             loop=1, layer="eyes"),
        clip("talk", 0.9,
             track("lips", active="0: 0; 0.5: 1; 0.58: 0"), track("lips_open", active="0: 1; 0.5: 0; 0.58: 1"),
             track("mouth", zoom="0: 1 0.5; 0.12: 0.92 1.1; 0.24: 1.04 0.5; 0.36: 0.8 0.95; 0.5: 1 0.6; 0.58: 1 0.6; "
                                 "0.72: 0.95 1.15; 0.9: 1 0.5"),
             loop=1, layer="mouth"),
        clip("stay_from_talk", 0.1, track("lips", active="0: 1"), track("lips_open", active="0: 0"),
             track("mouth", zoom="0: 1 1"), layer="mouth"),
        clip("mimic", 2.4,
             track("head", turn="0: 0; 0.4: 3; 0.9: -2; 1.4: 2; 1.9: -1.5; 2.4: 0"),
             track("brow", move="0: 0 0; 0.3: 0 5; 0.9: 0 0; 1.4: 0 4; 1.8: 0 -1; 2.4: 0 0"),
             track("forearm_right", turn="0: 0; 0.45: 10; 1: -6; 1.5: 6; 2.4: 0"),
             loop=1, layer="gesture", blend=0.2),
        clip("stay_from_mimic", 0.3, track("head", turn="0: 0"), track("brow", move="0: 0 0"),
             track("forearm_right", turn="0: 0"), layer="gesture", blend=0.3))


def action(side):
    """A crouch, then the prop is thrust up with a burst of sparks."""
    def swing(degrees):
        lift = degrees if side == "right" else -degrees
        return f"0: 0; 0.25: {-lift * 0.25}; 0.5: {lift} out-back; 0.95: {lift}; 1.3: 0"

    return clip("action", 1.3,
                track("body", zoom="0: 1 1; 0.25: 1.03 0.95; 0.45: 0.98 1.04; 0.7: 1 1"),
                track(f"arm_{side}", turn=swing(36)), track(f"forearm_{side}", turn=swing(-38)),
                emit(0.45, "use_effect_dummy_pos"), layer="action")


def draw():
    save(CLIPS, shared_clips())
    for name, (drawing, side, magic, colour) in CAST.items():
        rig = drawing.RIG.export(f"characters/{name}")
        if name == "wizard":
            rig = node("story_scale", node("rig", rig, scale=f"{1 / WIZARD_STORY_SCALE:.4f}"), scale=WIZARD_STORY_SCALE)
        sparks = particles("sparks", "spark", auto=0, burst=18, life="0.5 0.9", speed="120 340", drag=3, width="26 54",
                           grow=0.3, spin="-200 200", color=colour)
        save(f"game/characters/{name}", element(
            "node", element("Animator", action(side), start="idle blink", clips=CLIPS), rig,
            node("use_effect_dummy_pos", sparks, pos=pair(*magic)), node("bubble_dummy_pos", pos=pair(*BUBBLE)),
            size=pair(*SIZE), pivot="0.5 0"))
