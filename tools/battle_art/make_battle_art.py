#!/usr/bin/env python3
"""Draws the battlefield sprites (backgrounds, defences, start target, effects). Run from tools/:

  python3 -B -m battle_art.make_battle_art write <assets folder>
      writes the SVGs and sprites.json under sprites/battle
  python3 -B -m battle_art.make_battle_art check <assets folder>
      fails if the files there differ from what this script draws, or if a stray SVG lies
      among them

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import os
import sys

from . import backgrounds
from . import defences
from . import effects
from . import start_target
from .svgdraw import UNITS_PER_WORLD
from artkit.svgkit import check_files, manifest_text, write_files

MODULES = [backgrounds, defences, start_target, effects]


def drawn_files():
    """Every file this script owns under sprites/battle: relative path -> text."""
    files, manifest = {}, {"units_per_world": UNITS_PER_WORLD, "sprites": {}}
    for module in MODULES:
        for rel, svg, pivot, *extra in module.sprites():
            files[rel] = svg.text()
            entry = {
                "size": [round(svg.width / UNITS_PER_WORLD, 3),
                         round(svg.height / UNITS_PER_WORLD, 3)],
                "pivot": [round(float(pivot[0]), 1), round(float(pivot[1]), 1)],
            }
            if extra:
                entry.update(extra[0])
            manifest["sprites"][rel[:-len(".svg")]] = entry
    files["sprites.json"] = manifest_text(manifest["sprites"])
    return files


def write(root, files):
    return write_files(root, files)


def check(root, files):
    # Only the folders this generator draws: other art lives beside them.
    own_folders = sorted({rel.split(os.sep)[0] for rel in files if os.sep in rel})
    return check_files(root, files, own_folders)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(__doc__)
        return 2
    root = os.path.join(argv[2], "sprites", "battle")
    return (write if argv[1] == "write" else check)(root, drawn_files())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
