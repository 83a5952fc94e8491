"""The sound effects, by topic. To add one, put a line in a topic's table:

    "coin": quiet(lambda: metal(2400) + metal(3000).at(0.06) * 0.7),

The key is the name that the game plays. quiet, normal, grand and loop choose how loud it is made.
"""

from . import companions, golems, interface, obstacles, table

RECIPES = interface.RECIPES | table.RECIPES | companions.RECIPES | obstacles.RECIPES | golems.RECIPES
