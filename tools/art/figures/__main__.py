"""Redraws every figure and rewrites its template: `cd tools/art && python3 -m figures`."""
from . import abilities, avatars, cast, golems, medallions

for family in (avatars, cast, medallions, abilities, golems):
    family.draw()
