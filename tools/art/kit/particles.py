"""Particle pictures, all white so that effects can tint them."""
from ink import WHITE, box, ellipse, polygon, star

from .ornament import sprite

SHADE = "#CFCFCF"


def spark(p):
    p.glow(0, 0, 22, WHITE, 0.8)
    p.flat("M0 -31Q3 -3 31 0Q3 3 0 31Q-3 3 -31 0Q-3 -3 0 -31Z", WHITE)


def small_star(p):
    p.glow(0, 0, 31, WHITE, 0.45)
    p.flat(star(0, 1, 27, 13, 5, 3), WHITE)


def dust(p):
    for x, y, radius in ((-12, 5, 18), (12, 6, 18), (0, -9, 21), (0, 8, 20)):
        p.glow(x, y, radius, WHITE, 0.8)


def smoke(p):
    for x, y, radius in ((-3, -12, 14), (13, -4, 14), (-15, 3, 13), (11, 12, 13), (-5, 11, 15)):
        p.flat(ellipse(x, y, radius), p.radial([(0, WHITE), (0.6, WHITE), (0.88, SHADE, 0.9), (1, SHADE, 0.5)],
                                               (0.42, 0.38), 0.62))


def shard(p):
    p.flat(polygon([(-4, -28), (18, -4), (8, 26), (-17, 8)]), WHITE)
    p.flat(polygon([(-4, -28), (18, -4), (8, 26), (2, 0)]), SHADE)


def drop(p):
    p.flat("M0 -27C7 -12 18 0 18 11A18 17 0 0 1 -18 11C-18 0 -7 -12 0 -27Z",
           p.radial([WHITE, SHADE], (0.35, 0.55), 0.7))


def ring(p):
    p.flat(ellipse(0, 0, 31), p.radial([(0.55, WHITE, 0), (0.82, WHITE, 0.4), (0.9, WHITE, 1), (1, WHITE, 0)]))


PARTICLES = {
    "spark": (spark, 64), "star": (small_star, 64), "dust": (dust, 96), "smoke": (smoke, 96),
    "shard": (shard, 48), "drop": (drop, 48), "ring": (ring, 192),
    "glow": (lambda p: p.glow(0, 0, 31, WHITE, 1), 128),
    "streak": (lambda p: p.glow(0, 0, 31, WHITE, 1, 5), 128),
    "dot": (lambda p: p.flat(ellipse(0, 0, 28), WHITE), 24),
    "confetti": (lambda p: p.flat(box(-24, -13, 48, 26, 4), p.linear([WHITE, SHADE], (0, 0), (1, 0))), 32),
}


def draw():
    for name, (shape, size) in PARTICLES.items():
        with sprite(f"particles/{name}", size, size, centred=True) as p, p.group(scale=size / 64):
            shape(p)
