"""Outlines that nature uses again and again: puffs, leaves, blades and pebbles."""
import math

from ink import blob, polar


def puff(rng, cx, cy, rx, ry, bumps=10):
    """A scalloped oval, for foliage, clouds and wool."""
    start = rng.uniform(0, 360)
    points = []
    for i in range(bumps):
        x, y = polar(0, 0, rng.uniform(0.88, 1.04), start + (i + rng.uniform(-0.22, 0.22)) * 360 / bumps)
        points.append((round(cx + x * rx), round(cy + y * ry)))
    arcs = ""
    for before, (x, y) in zip(points, points[1:] + points[:1]):
        radius = math.ceil(math.dist(before, (x, y)) * 0.58)
        arcs += f"A{radius} {radius} 0 0 1 {x} {y}"
    return f"M{points[0][0]} {points[0][1]}{arcs}Z"


def pebble(rng, cx, cy, rx, ry, corners=8, rough=0.2):
    """An uneven oval."""
    rim = (polar(0, 0, 1 + rng.uniform(-rough, rough), i * 360 / corners) for i in range(corners))
    return blob([(round(cx + x * rx), round(cy + y * ry)) for x, y in rim])


def leaf(x, y, length, heading, width=0.3, bend=0.0):
    """A pointed leaf or blade that grows from (x, y); `bend` bows it to one side."""
    middle = polar(x, y, length * 0.5, heading)
    tip = polar(x, y, length, heading)
    left = polar(*middle, length * (bend - width), heading + 90)
    right = polar(*middle, length * (bend + width), heading + 90)
    return (f"M{x:.0f} {y:.0f}Q{left[0]:.0f} {left[1]:.0f} {tip[0]:.0f} {tip[1]:.0f}"
            f"Q{right[0]:.0f} {right[1]:.0f} {x:.0f} {y:.0f}Z")


def arc_points(x, y, length, heading, curl, steps=8):
    """Points along a stem that sets out towards `heading` and turns by `curl` degrees, each with its heading."""
    points = []
    for i in range(steps + 1):
        points.append((x, y, heading + curl * i / steps))
        x, y = polar(x, y, length / steps, points[-1][2])
    return points


def doorway(x, y, width, height):
    """A round-headed opening that stands on (x, y)."""
    half = width / 2
    return f"M{x - half:g} {y:g}v{half - height:g}a{half:g} {half:g} 0 0 1 {width:g} 0v{height - half:g}Z"


def polyline(points):
    return "M" + "L".join(f"{p[0]:.0f} {p[1]:.0f}" for p in points)
