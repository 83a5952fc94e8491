"""Draws the families of landscapes named on the command line, or all of them."""
import sys

from .adventures import draw_adventures
from .backdrops import LOCATIONS
from .lairs import LAIRS
from .medallions import draw_medallions
from .tips import draw_tips_screen
from .vista import Backdrop
from .world import draw_map


def draw_backdrops():
    painters = {f"back_{number}": paint for number, paint in enumerate(LOCATIONS, 1)}
    painters.update({f"back_golem_{kind}": paint for kind, paint in LAIRS.items()})
    for name, paint in painters.items():
        vista = Backdrop(name)
        paint(vista)
        vista.save(f"game/back/{name}")


FAMILIES = {"backdrops": draw_backdrops, "map": draw_map, "medallions": draw_medallions, "adventures": draw_adventures,
            "tips": draw_tips_screen}

for family in sys.argv[1:] or FAMILIES:
    FAMILIES[family]()
