"""The six companions' abilities."""

from foley import air, chimes, knock, metal, puff, rubble, rumble, rustle, splash, tap, thump, twinkle, zap
from synth import play, tone

from .recipe import grand, normal, quiet


def slash():
    return air((900, 4200, 1500), 0.22, 0.55, 2.5) + metal(1900, 0.55).at(0.11) * 0.45


def beduin():
    whirl = air((400, 1500, 800, 2200, 600), 1.3, 0.45, 2.5).flutter(6, 0.4) + rustle(1, 4000).at(0.2) * 0.25
    return (whirl + play("dulcimer", "D4 Eb4 F#4 G4 A4", 0.09) * 0.6).room()


def elve():
    draw = tone((50, 95), 0.4, 28).band((800, 1500), 6).swell(0.7)
    return (draw * 0.6 + play("flute", "A5 D6 E6", 0.09, 0.2).at(0.1) * 0.7).room()


RECIPES = {
    "use_undo": normal(lambda: (chimes("C5 E5 G5 C6", 0.05, 0.3).reversed() + air((2500, 600), 0.45) * 0.35
                                + chimes("G5").at(0.44) * 0.6).room()),
    "ability_guard": normal(lambda: (play("horn", "G3 C4 G4", 0.13, 0.35) + slash().at(0.3) * 0.7).room()),
    "ability_beduin": normal(beduin),
    "ability_elve": normal(elve),
    "ability_dwarf": grand(lambda: (thump(85, 0.7) + metal(420, 0.6) * 0.6 + rumble(1.2) * 0.5
                                    + rubble(0.9).at(0.1) * 0.4).room()),
    "ability_triton": normal(lambda: (air((300, 1500), 0.7, 0.7, 0.8) * 0.6 + splash().at(0.45) * 0.5
                                      + play("harp", "D4 A4 D5 E5 A5 D6", 0.08)).room(0.3)),
    "sword_slash": normal(lambda: slash().room(0.1)),
    "bow_shot": normal(lambda: tone((230, 190), 0.3, 9).low((3000, 400)).struck() + air((3200, 1400), 0.25, 0.2) * 0.5),
    "bow_stuck_on_target": normal(lambda: knock(310) + tap(1800) * 0.6 + tone(150, 0.45, 7).flutter(28).struck() * 0.5),
    "lightning": grand(lambda: (zap(0.45) + puff(3000, 0.35) * 0.8 + rumble(1.1).at(0.06) * 0.6).room(0.25)),
    "companion_ready": quiet(lambda: (play("kalimba", "G5 D6", 0.1, 0.3) + twinkle(0.2, 3).at(0.1) * 0.2).room()),
    "stamina_fly": quiet(lambda: (air((700, 2600), 0.45, 0.6, 7) + chimes("D6 A6", 0.2, 0.4).at(0.1) * 0.4).room()),
}
