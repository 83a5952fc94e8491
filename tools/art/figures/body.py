"""What the people of the story share: hands, and a head that blinks and talks."""
from dataclasses import dataclass

from ink import darker, mix

from . import faces
from .rig import Cutout, Joint
from .sketch import band, shape


def _edge(colour):
    return darker(mix(colour, "#80403A", 0.35), 0.5)


def fist(p, colour, at, turn=0, size=1, flip=False):
    """Fingers closed round an upright shaft through `at`; the wrist is on the left unless flipped."""
    with p.group(at=at, turn=turn, scale=(-size if flip else size, size)):
        p.solid("-34,-12 -16,-24 8,-20 10,22 -14,24 -34,12", colour, 2.2, 5, edge=_edge(colour))
        for y, reach in ((19, 13), (8, 17), (-3, 19), (-14, 17)):
            p.limb(f"-4,{y + 1},11 {reach},{y},12", colour, 2.5, outline=1.8, edge=_edge(colour))
        p.limb("-22,-13,17 -10,-23,14 5,-22,11", colour, 2.5, outline=1.8, edge=_edge(colour))
        p.flat("-33,-8 -22,-17 -12,-8 -22,4", colour)


def open_hand(p, colour, at, turn=0, size=1, flip=False):
    """A palm with spread fingers, pointing up from the wrist at `at`; the thumb is on the left unless flipped."""
    fingers = ("-10,-32,12 -15,-50,11 -15,-65,9.5", "0,-34,12 0,-55,11 3,-71,9.5", "9,-32,12 14,-51,10.5 19,-64,9",
               "14,-24,11 25,-38,9.5 32,-47,8.5", "-8,-12,17 -24,-21,13 -35,-32,10.5")
    with p.group(at=at, turn=turn, scale=(-size if flip else size, size)):
        palm = shape("-12,6! -17,-16 -15,-36 2,-40 19,-30 19,-12 12,6!")
        p.solid(palm + "".join(map(band, fingers)), colour, 2.2, 3, edge=_edge(colour))
        p.brush("-13,-27 -4,-19 -3,-7|-6,-31 4,-29 13,-23", _edge(colour), 2, 0.5)


@dataclass
class Head:
    """A face placed on a figure."""
    face: faces.Face
    at: tuple
    size: float = 1
    tilt: float = 0

    def spot(self, x, y):
        return self.at[0] + x * self.size, self.at[1] + y * self.size

    def cutout(self, name, draw, hidden=False):
        def placed(p):
            with p.group(at=self.at, turn=self.tilt, scale=self.size):
                draw(p)
        return Cutout(name, placed, hidden)

    def hung(self, name, pivot, draw):
        """Hair, a plume or a beard that swings from `pivot`."""
        return Joint(name, self.spot(*pivot), self.cutout(draw.__name__, draw))

    def neck(self, p, width):
        with p.group(at=self.at, scale=self.size):
            faces.neck(p, self.face, width)

    def joint(self, headgear, behind=(), chin=(), whiskers=None, mouth_drop=0):
        face = self.face

        def skull(p):
            faces.skull(p, face)
            faces.eyes(p, face)

        def nose(p):
            if whiskers:
                whiskers(p)
            faces.nose(p, face)

        def lowered(draw):
            def mouth(p):
                with p.group(at=(0, mouth_drop)):
                    draw(p, face)
            return mouth

        return Joint(
            "head", self.spot(0, 76), *behind, self.cutout("face", skull),
            self.cutout("lids", lambda p: faces.lids(p, face), hidden=True), *chin,
            Joint("mouth", self.spot(14, 47 + mouth_drop), self.cutout("lips", lowered(faces.mouth)),
                  self.cutout("lips_open", lowered(faces.open_mouth), hidden=True)),
            self.cutout("nose", nose),
            Joint("brow", self.spot(10, -24), self.cutout("brows", lambda p: faces.brows(p, face))),
            self.cutout("headgear", headgear))
