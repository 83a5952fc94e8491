"""Draws every obstacle, tool and card effect: `cd tools/art && python3 -m obstacles`."""
from . import common, covers, creatures, effects, fed, implements, landforms, magic, plants

for subject in (common, covers, creatures, effects, fed, implements, landforms, magic, plants):
    subject.draw()
