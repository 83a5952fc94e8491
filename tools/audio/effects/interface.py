"""Buttons, dialogs, the map and rewards."""

from random import uniform

from foley import air, bell, chimes, drop, flick, knock, metal, rustle, tap, thump, twinkle
from synth import play, scatter, tone

from .recipe import grand, normal, quiet


def coins(seconds=0.45, count=10):
    return scatter(lambda: metal(uniform(2100, 3100), 0.25), count, seconds, 0.6)


def level_up():
    call = play("horn", "G3 C4 E4 G4+E4 . E4+C4 A4+F4 . B4+G4 . C5+G4+E4", 0.12, 0.9)
    harp = play("harp", "C4 E4 G4 C5 E5 G5 C6 E6", 0.04, 1).at(1)
    return (call + harp * 0.6 + play("timpani", "C3").at(1.2) * 0.5 + twinkle(0.8).at(1.3) * 0.25).room(0.3)


def win():
    harp = play("harp", "C4 G4 C5 E5 F4 A4 C5 F5 G4 C4+G4+C5+E5", 0.08, 1)
    return (harp + play("flute", "E5 G5 A5 G5 . . C6", 0.12, 0.6) * 0.6 + twinkle(0.6).at(0.75) * 0.25).room(0.3)


def chest_open():
    creak = tone((45, 80, 62), 0.45, 30, 0.08).band((700, 1300), 6).swell()
    shine = play("harp", "G4 C5 E5 G5 C6", 0.05) + twinkle(0.7).at(0.15) * 0.4
    return (metal(900, 0.12) * 0.5 + creak.at(0.05) * 0.5 + knock(170, 0.25).at(0.48) * 0.7 + shine.at(0.45)).room()


RECIPES = {
    "button_click": quiet(lambda: knock(620, 0.1) + knock(930, 0.07).at(0.03) * 0.35),
    "dialog_open": quiet(lambda: air((500, 1900), 0.24, 0.6) + knock(392).at(0.17) * 0.5),
    "dialog_close": quiet(lambda: air((1700, 450), 0.22, 0.3) + knock(294).at(0.13) * 0.4),
    "page_turn": quiet(lambda: air((1200, 3000), 0.2, 0.6, 1) + rustle(0.18) * 0.3 + flick(1500).at(0.13) * 0.5),
    "pop": quiet(lambda: drop(420) + knock(840, 0.06) * 0.3),
    "whoosh": quiet(lambda: air((400, 1700, 700), 0.38) + air(250, 0.3) * 0.3),
    "sparkle": quiet(lambda: (twinkle(0.35) + air((3000, 5000), 0.4) * 0.12).room()),
    "locked": quiet(lambda: knock(240) + scatter(lambda: metal(uniform(750, 1100), 0.12), 4, 0.25) * 0.8),
    "unlock_chapter": normal(lambda: (metal(800, 0.1) + metal(1250).at(0.1) + chimes("G5 C6 E6 G6").at(0.2)).room()),
    "heart": normal(lambda: (thump(130) * 0.7 + thump(150).at(0.15) * 0.6 + chimes("E5 A5", 0.15) * 0.7).room()),
    "coin": quiet(lambda: metal(2350, 0.15) * 0.7 + metal(2640, 0.35).at(0.055)),
    "coins": normal(lambda: (coins() + tap(300, 0.1) * 0.4).room(0.1)),
    "purchase": normal(lambda: (coins() * 0.7 + play("celesta", "G5 C6+E6+G6", 0.13).at(0.15)).room()),
    "star_move": quiet(lambda: (chimes("G5 A5 C6 E6 G6", 0.05, 0.4) + air((1200, 4000), 0.4) * 0.3).room()),
    "star_start_fly": normal(lambda: (drop(390) * 0.6 + chimes("C6 G6", 0.06) + twinkle(0.3, 5).at(0.1) * 0.3).room()),
    "star_land": quiet(lambda: (bell("E6", 0.6) + bell("C6", 0.6) * 0.6 + thump(190, 0.12) * 0.5).room()),
    "level_up": grand(level_up),
    "win": grand(win),
    "stats_worth": normal(lambda: (play("clarinet", "G4 F4 Eb4 D4", 0.22) + play("harp", "C3+G3 G2+B3", 0.66)).room()),
    "reward": grand(lambda: (play("harp", "F4 A4 C5 F5 G5 C5+E5+C6", 0.06) + twinkle(0.7).at(0.3) * 0.5).room(0.3)),
    "chest_open": grand(chest_open),
    "chains_break": normal(lambda: (metal(620, 0.5) + scatter(lambda: metal(uniform(900, 1900), 0.14), 20, 0.7)
                                    + thump().at(0.6) * 0.5).room()),
    "roulette_tick": quiet(lambda: knock(1150, 0.045) + tap(500, 0.03) * 0.5),
    "roulette_win": grand(lambda: (play("marimba", "C5 E5 G5 E5 G5 C6+E5", 0.09) + twinkle().at(0.45) * 0.5).room()),
}
