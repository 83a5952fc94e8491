#!/usr/bin/env python3
"""Remakes the game's sound effects and music.

    python3 tools/audio/make.py                  everything
    python3 tools/audio/make.py coin theme_3     the named pieces; patterns such as 'boss/*' work too

Effects are recipes in effects/, built from synth.py and foley.py. Music is lead sheets in tunes/, which arranger.py
scores for a small band. Needs Debian's abcmidi, fluidsynth, musescore-general-soundfont-small, sox and vorbis-tools.
The Ogg files are committed, so building the game needs none of these.
"""

import fnmatch
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import mastering
from effects import RECIPES

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
TUNES = {path.stem: path for path in sorted((HERE / "tunes").glob("*.abc"))}


def make(name):
    """Writes one piece and returns a line with its measurements."""
    if name in TUNES:
        target = ASSETS / "music" / f"{name}.ogg"
        mastering.write_music(TUNES[name], target)
    else:
        target = ASSETS / "sounds" / f"{name}.ogg"
        mastering.write_effect(name, RECIPES[name], target)
    level = mastering.measure(target)
    return f"{name:36} {level.seconds:6.2f} s  peak {level.peak:5.1f}  mean {level.mean:5.1f}  loudest {level.top:5.1f}"


def main(patterns):
    known = [*TUNES, *RECIPES]
    for pattern in patterns:
        if not fnmatch.filter(known, pattern):
            sys.exit(f"No tune or effect is called {pattern}")
    names = [name for name in known if any(fnmatch.fnmatch(name, pattern) for pattern in patterns)]
    with ProcessPoolExecutor() as pool:
        for line in pool.map(make, names):
            print(line)


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
