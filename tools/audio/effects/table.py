"""Cards, combos and the end of a level."""

from foley import air, bell, bubbles, chimes, flick, glass, knock, riffle, twinkle
from synth import play

from .recipe import grand, modest, normal, quiet


def banner(phrase, shine):
    """The fewer cards are left, the longer and brighter the phrase."""
    melody = play("harp", phrase, 0.1, 0.7) + play("celesta", phrase, 0.1, 0.7) * (0.2 + shine)
    return (melody + twinkle(0.6).at(0.1 * phrase.count(" ")) * shine).room(0.25)


RECIPES = {
    "card_flip": quiet(lambda: flick(2700) + air((900, 2000), 0.1) * 0.3),
    "take_card_from_deck": quiet(lambda: flick(1900) + knock(262, 0.09).at(0.045) * 0.3),
    "click_on_right_card": quiet(lambda: flick() + knock("G5", 0.22).at(0.03) * 0.55),
    "click_on_right_card_combo": quiet(lambda: (flick() + chimes("C6 G6", 0.05, 0.45).at(0.03) * 0.6).room(0.15, 0.4)),
    "click_on_wrong_card": quiet(lambda: knock(220) + knock(185, 0.18).at(0.11)),
    "has_right_card": quiet(lambda: flick(1900) * 0.8 + play("marimba", "A4 F4", 0.15, 0.15).at(0.06)),
    "start_board": normal(lambda: riffle(1, 20) + play("harp", "C4 E4 G4 A4 C5 E5 G5", 0.09).room() * 0.7),
    "disappearing_cards": normal(lambda: riffle(0.7, 14) + air((2200, 500), 0.9, 0.3) * 0.6),
    "start_combo": modest(lambda: (play("celesta", "C5 E5 G5 C6 E6", 0.05) + air((600, 3500), 0.4, 0.7) * 0.3).room()),
    "end_combo": modest(lambda: (play("harp", "G5 E5 C5+G5+C6", 0.08) + twinkle(0.3, 5).at(0.16) * 0.3).room()),
    "wild_card_added": normal(lambda: (flick() * 0.6 + chimes("D5 A5 D6 E6 A6") + twinkle().at(0.2) * 0.3).room(0.3)),
    "wildcard_used": normal(lambda: (flick() + bell("A5", 0.3).reversed() * 0.4 + chimes("A5 E6 A6", 0.03).at(0.24)
                                     + air((700, 3000), 0.35, 0.7) * 0.4).room()),
    "generate_bonus_on_card": modest(lambda: (glass("G6") * 0.6 + bubbles(0.3, 6) * 0.7
                                              + chimes("E5 G5 D6").at(0.15)).room()),
    "zero_card_left": grand(lambda: banner("C4+C5 E5 G5 C6 . A5+F4 B5+G4 C4+G5+C6+E6", 0.5)),
    "one_card_left": normal(lambda: banner("C4+C5 E5 G5 A5 E5+G5+C6", 0.35)),
    "two_card_left": normal(lambda: banner("C5 D5 E5 C5+E5+G5", 0.25)),
    "three_card_left": normal(lambda: banner("G4 C5 G4+C5+E5", 0.15)),
    "four_card_left": normal(lambda: banner("G4 E4+C5", 0.05)),
}
