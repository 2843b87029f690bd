#!/usr/bin/env python3
"""Draws the menu icons and frames: star upgrade badges, gift packs and gem pile, difficulty
buttons, armory cards, upgrade slots and video-gift tiles. Run from tools/:

  python3 -B -m ui_icons_art.make_ui_icons write <assets folder>
      writes the SVGs
  python3 -B -m ui_icons_art.make_ui_icons check <assets folder>
      fails if a file differs from what this script draws, or if a stray SVG lies in a folder
      it owns alone

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import sys

from . import frames
from . import rewards
from . import upgrades
from artkit.svgkit import check_files, write_files

MODULES = [upgrades, rewards, frames]

# Folders whose every SVG comes from this script (sprites/ui is shared with hand-drawn art).
OWNED_FOLDERS = ["sprites/upgrades", "sprites/rewards"]


def drawn_files():
    """Every file this script draws: relative path under the assets folder -> text."""
    return {rel: svg.text() for module in MODULES for rel, svg in module.sprites()}


def write(root, files):
    return write_files(root, files)


def check(root, files):
    return check_files(root, files, OWNED_FOLDERS)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(__doc__)
        return 2
    files = drawn_files()
    return write(argv[2], files) if argv[1] == "write" else check(argv[2], files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
