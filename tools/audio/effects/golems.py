"""The five golems share their gestures; each has its own pitch of voice and the noise of what it is made of."""

from foley import air, crackle, flame, mud, puff, rubble, rumble, rustle, shards, thump, voice

from .recipe import grand, idle, modest

GOLEMS = {
    "swamp_boss": (82, mud),
    "stone_boss": (62, lambda seconds: rubble(seconds, 600)),
    "sand_golem_boss": (96, lambda seconds: air((2800, 1200), seconds, 0.2, 0.8) * 0.7 + rustle(seconds, 3600) * 0.4),
    "ice_golem_boss": (112, lambda seconds: shards(seconds, 1900) * 0.6 + crackle(seconds, 12) * 0.5),
    "vulkano_boss": (70, flame),
}


def golem_recipes(pitch, body):
    def groan(contour, seconds, vowel=(420, 720, 380)):
        return voice(tuple(pitch * step for step in contour), seconds, vowel)

    def show():
        roar = groan((0.9, 1.5, 1.4, 1), 1.2, (380, 850, 750, 400))
        return (rumble(1.8, 0.4) * 0.6 + body(1.4) * 0.6 + roar.at(0.6) + thump(80, 0.5).at(0.55) * 0.7).room(0.25)

    def defeat():
        fall = thump(75, 0.7) + rumble(1.2) * 0.6 + body(1.1) * 0.8
        return (groan((1.7, 1.4, 1, 0.6), 1.4, (850, 600, 300)) + body(0.8) * 0.4 + fall.at(1.1)).room(0.25)

    return {
        "damage_0000": modest(lambda: (thump() * 0.8 + groan((1.8, 1.5, 1), 0.5).at(0.04) + body(0.5) * 0.6).room()),
        "stay_0000": idle(lambda: (groan((1, 1.1, 0.85), 1) + body(0.8) * 0.3).room()),
        "stay_0001": idle(lambda: (groan((1.1, 0.95), 0.35) + groan((1, 0.8), 0.55).at(0.38)
                                   + body(0.7) * 0.3).room()),
        "stay_0002": idle(lambda: (groan((0.85, 0.9, 1.3), 0.9, (320, 600)) + body(0.6).at(0.4) * 0.35).room()),
        "show": grand(show),
        "defeat": grand(defeat),
    }


RECIPES = {
    "fire_ball": modest(lambda: flame(0.7) + air((500, 2000), 0.5, 0.5) * 0.5),
    "fire_ball_hit": modest(lambda: (thump(90, 0.45) + puff(1500, 0.6) * 0.9 + crackle(0.5, 14) * 0.4).room()),
} | {f"boss/{folder}/{gesture}": recipe
     for folder, golem in GOLEMS.items() for gesture, recipe in golem_recipes(*golem).items()}
