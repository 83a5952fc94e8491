"""Obstacles: their beds of ambience, their tools and creatures, and how each family breaks."""

from random import uniform

from foley import (air, bubbles, chimes, crackle, drop, glass, knock, metal, mud, puff, rubble, rumble, rustle,
                   shards, splash, tap, thump, twinkle, voice, zap)
from synth import layers, noise, play, scatter, tone

from .recipe import idle, loop, modest, normal, quiet


def buzz(pitch, seconds):
    return tone(pitch, seconds, 14, 0.02).band((900, 1400, 800), 1.2).flutter(9, 0.25).swell()


def wings(beats):
    return layers(puff(uniform(900, 1400), 0.2).at(i * 0.13) * (1 - i / beats) for i in range(beats))


def honk():
    return voice((520, 640, 560), 0.16, (1200, 1500), 60) + voice((560, 700, 520), 0.22, (1500, 1100), 60).at(0.19)


def scurry(seconds):
    return scatter(lambda: knock(uniform(900, 1400), 0.035), int(seconds * 22), seconds, 0.5) + rustle(seconds) * 0.3


def gulp():
    return tone((420, 150), 0.13, 3).swell(0.3) + drop(200, 0.2).at(0.11)


BEDS = {
    "fire_card_looped": loop(lambda: (noise(6.5).band(260, 0.7).low(900).flutter(1.5, 0.3) * 0.6
                                      + crackle(6.5, 55, 0) + crackle(6.5, 170, 0) * 0.25).looped(6)),
    "waterfall": loop(lambda: (noise(6.5).band(800, 0.5).low(3000).flutter(0.5, 0.12)
                               + bubbles(6.5, 190, 800, 0) * 0.5).looped(6)),
    "steam_on_cards": loop(lambda: (noise(6.5).band(2600, 1).low(4500).flutter(1 / 3, 0.45)
                                    + bubbles(6.5, 45, 240, 0) * 0.6).looped(6)),
}

ACTIONS = {
    "start_stone_cards": normal(lambda: (rumble(0.9, 0.5) * 0.6 + thump(110).at(0.1) * 0.6 + thump(130).at(0.4) * 0.5
                                         + rubble(0.7, 700).at(0.15) * 0.6).room(0.15)),
    "start_froze_cards": normal(lambda: (air((900, 3400), 0.9, 0.6, 2) * 0.7 + twinkle(0.7, 7).at(0.2) * 0.4).room(0.3)),
    "sand_to_cards": normal(lambda: air((2800, 1200), 1, 0.3, 1) * 0.8 + rustle(0.9, 2600) * 0.6),
    "start_delete_snow": normal(lambda: air((1900, 600), 0.75, 0.2, 0.9) + rustle(0.6, 1400) * 0.7
                                + twinkle(0.4, 4).at(0.15) * 0.15),
    "start_spines_cards": normal(lambda: air((700, 3600), 0.35, 0.7, 3) + metal(1650, 0.45).at(0.22) * 0.4
                                 + rustle(0.3).at(0.28) * 0.5),
    "scoop_start_to_sand": normal(lambda: air((500, 1500), 0.3) + air((2000, 3200), 0.22, 0.5, 1).at(0.25) * 0.7
                                  + air((3000, 1800), 0.26, 0.4, 1).at(0.45) * 0.6),
    "swamp_card_action": normal(lambda: gulp() + mud().at(0.1) * 0.7),
    "fly_to_moss_card": normal(lambda: rustle(0.4, 1700) + puff(700, 0.3) * 0.7 + knock(330).at(0.03) * 0.3),
    "cloud_card": normal(lambda: (air((600, 1500), 0.5, 0.25) + chimes("A5 D6", 0.1).at(0.08) * 0.3).room(0.3)),
    "start_knocks_drop": normal(lambda: (drop(520) + drop(660).at(0.12) + drop(790).at(0.22)
                                         + chimes("G6").at(0.26) * 0.25).room()),
    "flamingo_fly": normal(lambda: (wings(9) + wings(7).at(0.19) * 0.6 + honk().at(0.1) * 0.4).room()),
    "flamingo_call": quiet(lambda: honk().room()),
    "fishes": normal(lambda: bubbles(0.9, 16, 560) + air((400, 900, 500), 0.9).flutter(7) * 0.5),
    "part_fly": modest(lambda: air((1400, 250), 1, 0.6, 3) + rubble(0.5) * 0.6 + rumble(1.1, 0.6) * 0.5),
    "spore_bag": modest(lambda: drop(210, 0.15) + puff(1900, 0.55).at(0.03) * 0.8 + rustle(0.4, 4200).at(0.1) * 0.2),
    "medusa_start_fly": quiet(lambda: scurry(0.7)),
    "card_portal": normal(lambda: (air((300, 2200, 400), 1.3, 0.55, 7).flutter(8, 0.5)
                                   + play("vibraphone", "C5 D5 E5 F#5 G#5 C6", 0.12) * 0.6).room(0.35)),
    "crystall_drop_down": normal(lambda: (chimes("E7 C7 A6 G6 E6 C6", 0.06) + shards(0.4) * 0.3).room(0.3)),
    "bee_idle_0": idle(lambda: buzz((195, 235, 205), 0.7) + air(1800, 0.7) * 0.05),
    "bee_idle_1": idle(lambda: buzz((240, 205), 0.35) + buzz((210, 260, 220), 0.5).at(0.28)),
    "hit_stone": modest(lambda: thump(140, 0.22) + metal(760, 0.2) * 0.5 + rubble(0.25, 1100) * 0.5),
    "hit_crystal": modest(lambda: (glass("A6", 0.5) + crackle(0.15, 9) * 0.7 + knock(420) * 0.5).room()),
    "hit_plant": modest(lambda: knock(480, 0.08) * 0.7 + rustle(0.3) + puff(1200, 0.2) * 0.5),
    "lizard_eat": normal(lambda: air((900, 2800), 0.12, 0.7, 4) * 0.6 + tap(1300).at(0.11) + gulp().at(0.17)),
    "lizard_leave": normal(lambda: voice((650, 980, 800), 0.2, (1300, 2000), 45) + scurry(0.55).at(0.18) * 0.7),
    "energy_zap": normal(lambda: (zap() + glass("E6", 0.3) * 0.2).room(0.15)),
    "rune_glow": quiet(lambda: (play("vibraphone", "D4+A4+E5") + air((800, 2400), 0.8, 0.5, 8) * 0.3).room(0.4)),
    "bubble_grow": quiet(lambda: tone((220, 620), 0.45, 2, 0.06).swell(0.7) * 0.6 + bubbles(0.4, 6)),
}

BREAKS = {
    "wood": lambda: crackle(0.12, 10) + knock(230).at(0.05) + knock(340).at(0.17) * 0.5 + rustle(0.45).at(0.08) * 0.4,
    "swamp": lambda: mud(0.65) + thump(100) * 0.5 + puff(1300) * 0.3,
    "stone": lambda: thump(95, 0.4) + tap(1600, 0.07) * 0.7 + rubble(0.75),
    "snow": lambda: puff(1300, 0.55) + rustle(0.35, 1200) * 0.8 + thump(120, 0.2) * 0.3,
    "ice": lambda: crackle(0.1, 9) + shards(0.45, 2700).at(0.04) * 0.8 + knock(380) * 0.5,
    "water": splash,
    "fire": lambda: puff(700) + air((4200, 2400), 0.75, 0.12, 1) * 0.7 + crackle(0.5, 9) * 0.4,
    "sand": lambda: air((3200, 1300), 0.8, 0.15, 0.8) + rustle(0.7, 4000) * 0.5 + puff(500) * 0.5,
    "thorns": lambda: crackle(0.3, 14) + knock(520, 0.08) * 0.6 + rustle(0.55, 2000).at(0.06) * 0.7,
    "lava": lambda: mud(0.4) * 0.8 + air((3600, 1800), 0.9, 0.2, 1) * 0.5 + rubble(0.5, 500).at(0.2) * 0.7,
    "salt": lambda: rubble(0.3, 1900) + rustle(0.6, 4300) * 0.6 + shards(0.2, 3200) * 0.2 + thump(170, 0.15) * 0.4,
    "flower": lambda: drop(480) * 0.6 + rustle(0.4, 3000) * 0.5 + play("harp", "E5 G5 A5 D6", 0.05, 0.2),
    "moss": lambda: rustle(0.5, 1100) + puff(600) * 0.8 + bubbles(0.25, 3, 260) * 0.4,
    "wind": lambda: air((400, 1300, 600), 1, 0.35, 4) + air((900, 2300, 1200), 0.9, 0.45, 6) * 0.4,
    "geyser": lambda: thump(90) + air((3500, 900), 0.9, 0.1, 1) * 0.7 + bubbles(0.7, 10, 280).at(0.15) * 0.6,
    "crystal": lambda: shards(0.55, 2000) + chimes("A5 E6 A6", 0.03) * 0.7 + tap(1500) * 0.7,
    "coral": lambda: rubble(0.4, 1400) + bubbles(0.6, 10).at(0.08) * 0.7 + knock(560) * 0.5,
    "spore": lambda: puff(1500, 0.5) + bubbles(0.25, 5, 380) * 0.7,
    "honey": lambda: air((280, 1200), 0.35, 0.7, 8) + drop(260, 0.22).at(0.28) + bubbles(0.25, 3, 330).at(0.38) * 0.4,
    "bubble": lambda: drop(560, 0.1) + tap(2200, 0.02) * 0.6 + bubbles(0.25, 5, 1200).at(0.05) * 0.3,
    "energy": lambda: zap(0.5) + tone((900, 140), 0.55, 3, 0.05).struck() * 0.5 + shards(0.3) * 0.3,
    "rune": lambda: rubble(0.35, 1000) * 0.6 + chimes("D5 A5 E6", 0.04, 1.1) + air((700, 3000), 0.6) * 0.3,
}

RECIPES = BEDS | ACTIONS | {f"break_{family}": normal(lambda build=build: build().room(0.14, 0.5))
                            for family, build in BREAKS.items()}
