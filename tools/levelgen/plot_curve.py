#!/usr/bin/env python3
"""Draws the difficulty curve from a sweep: playtest sweep --seeds 20 | plot_curve.py > docs/difficulty.svg"""

import sys
from collections import defaultdict
from statistics import mean

LEFT, TOP, TURN_WIDTH, HEIGHT = 50, 40, 5, 300
LINES = {"passed": "#1f7f86", "cleared": "#d0782c"}


def read_rates(lines):
    """For each turn, the rates of its levels by line name."""
    turns = defaultdict(lambda: defaultdict(list))
    for words in (line.split() for line in lines if not line.startswith("{")):
        rates = turns[int(words[0].split("-")[0])]
        rates["passed"].append(float(words[2]))
        rates["cleared"].append(float(words[4]))
    return turns


def x_of(turn):
    return LEFT + TURN_WIDTH * turn


def y_of(rate):
    return round(TOP + HEIGHT * (1 - rate))


def draw(turns):
    right = x_of(max(turns))
    yield (f'<svg xmlns="http://www.w3.org/2000/svg" width="{right + 20}" height="{y_of(0) + 50}" '
           'font-family="sans-serif" font-size="13">')
    yield '<rect width="100%" height="100%" fill="#fff"/>'
    for percent in range(0, 101, 25):
        y = y_of(percent / 100)
        yield f'<path d="M{LEFT} {y}H{right}" stroke="#ddd"/><text x="8" y="{y + 4}">{percent}%</text>'
    for turn in range(20, max(turns), 20):
        yield f'<text x="{x_of(turn)}" y="{y_of(0) + 20}" text-anchor="middle">{turn}</text>'
    yield f'<text x="{LEFT}" y="{y_of(0) + 20}">turn</text>'
    for index, (name, color) in enumerate(LINES.items()):
        points = " ".join(f"{x_of(turn)},{y_of(mean(rates[name]))}" for turn, rates in sorted(turns.items()))
        yield f'<polyline points="{points}" fill="none" stroke="{color}" stroke-width="2"/>'
        yield f'<text x="{LEFT + 80 * index}" y="22" fill="{color}">{name}</text>'
    yield "</svg>"


if __name__ == "__main__":
    print("\n".join(draw(read_rates(sys.stdin))))
