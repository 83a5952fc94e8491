"""Draws every obstacle, tool and card effect: `cd tools/art && python3 -m obstacles`."""
from . import covers, creatures, debris, effects, fed, implements, landforms, magic, plants

for subject in (covers, creatures, debris, effects, fed, implements, landforms, magic, plants):
    subject.draw()
