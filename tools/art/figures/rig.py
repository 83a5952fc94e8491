"""Cut-out rigs. A figure is drawn in one piece, feet at the origin, and cut into pictures hung on joints."""
from dataclasses import dataclass
from typing import Callable

from .sketch import Sketch
from .templates import element, pair


@dataclass
class Cutout:
    """One picture of a rig. A hidden one waits for a clip to show it."""
    name: str
    draw: Callable
    hidden: bool = False


class Joint:
    """A pivot, and what turns with it from back to front: joints, cut-outs, or functions that draw one."""

    def __init__(self, name, at, *items):
        self.name, self.at = name, at
        self.items = [Cutout(item.__name__, item) if callable(item) else item for item in items]

    def export(self, folder, origin=(0, 0)):
        """Saves the pictures into `folder`, and gives the template nodes that put them together again."""
        def offset(point, start):
            return pair(point[0] - start[0], start[1] - point[1])

        nodes = []
        for item in self.items:
            if isinstance(item, Joint):
                nodes.append(item.export(folder, self.at))
            else:
                sprite = f"{folder}/{item.name}"
                nodes.append(element("image", name=item.name, sprite=sprite, active=0 if item.hidden else None,
                                     pos=offset(cut_out(item.draw, sprite), self.at)))
        return element("node", *nodes, name=self.name, pos=offset(self.at, origin))

    def pose(self, p, without=()):
        """Draws the whole figure at rest, as portraits need it."""
        for item in self.items:
            if item.name in without:
                continue
            if isinstance(item, Joint):
                item.pose(p, without)
            elif not item.hidden:
                item.draw(p)


def cut_out(draw, name):
    """Saves a drawing cropped to its paint, and gives the drawing position of its centre."""
    p = Sketch()
    draw(p)
    centre = p.crop()
    p.save(name)
    return centre
