"""The landscapes of Mirevale: level backdrops, the world map, location medallions and adventure islands.

Run `python3 -m land` from tools/art to draw them all, or name some families, as in `python3 -m land map`.
`props` holds the trees, rocks, buildings and creatures that all of them share.
"""
