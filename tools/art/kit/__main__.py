"""Draws the whole interface, or only the families named on the command line."""
import importlib
import sys

FAMILIES = ("panels", "buttons", "icons", "particles", "cards", "table", "logo", "map_ui", "store", "events",
            "story")

for family in sys.argv[1:] or FAMILIES:
    importlib.import_module(f"kit.{family}").draw()
