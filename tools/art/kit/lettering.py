"""Letters as paths, taken from the game's own fonts through rsvg-convert."""
import functools
import re
import subprocess

from ink import num

SLAB = "Roboto Slab"
SERIF = "PT Serif"


@functools.cache
def _outline(character, font):
    """The commands of one glyph, as (letter, points)."""
    source = ('<svg xmlns="http://www.w3.org/2000/svg" width="900" height="900"><text x="200" y="600" '
              f'font-family="{font}" font-weight="bold" font-size="400">{character}</text></svg>')
    drawn = subprocess.run(["rsvg-convert", "-f", "svg"], input=source, capture_output=True, text=True, check=True)
    data = max(re.findall(r' d="([^"]*)"', drawn.stdout), key=len)
    commands = []
    for command, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", data[:data.rindex("Z") + 1]):
        values = [float(value) for value in numbers.split()]
        commands.append((command, list(zip(values[::2], values[1::2]))))
    return commands


def _bounds(character, font):
    xs, ys = zip(*(point for _, points in _outline(character, font) for point in points))
    return min(xs), min(ys), max(xs), max(ys)


def letter_width(character, height, font=SLAB):
    left, _, right, _ = _bounds(character, font)
    _, top, _, bottom = _bounds("H", font)
    return (right - left) * height / (bottom - top)


def letters(text, x, baseline, height, font=SLAB, max_width=1e6, align=0.5, gap=0.05):
    """Path data for `text` with capitals `height` high, squeezed to `max_width`. `align` 0 starts at x, 0.5 centres."""
    _, top, _, bottom = _bounds("H", font)
    scale = height / (bottom - top)
    natural = sum(letter_width(c, height, font) for c in text) + gap * height * (len(text) - 1)
    squeeze = min(1, max_width / natural)
    pen, path = x - natural * squeeze * align, ""
    for character in text:
        left = _bounds(character, font)[0]
        for command, points in _outline(character, font):
            path += command + " ".join(f"{num(pen + (px - left) * scale * squeeze)} "
                                       f"{num(baseline + (py - bottom) * scale)}" for px, py in points)
        pen += (letter_width(character, height, font) + gap * height) * squeeze
    return path
