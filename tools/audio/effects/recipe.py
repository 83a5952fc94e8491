"""How an effect is made and how loud it should be. The more often it is heard, the quieter."""

from typing import Callable, NamedTuple


class Recipe(NamedTuple):
    build: Callable
    loudness: float  # of its loudest moment, in decibels
    loops: bool = False


def idle(build):
    """What a creature mutters by itself, again and again: it must stay under the player's own moves."""
    return Recipe(build, -28)


def quiet(build):
    return Recipe(build, -25)


def modest(build):
    """Heard many times in a level, though not with every card."""
    return Recipe(build, -23)


def normal(build):
    return Recipe(build, -20)


def grand(build):
    return Recipe(build, -17)


def loop(build):
    """A bed that lies under the music. build must end with Sound.looped."""
    return Recipe(build, -31, loops=True)
