#!/usr/bin/env python3
"""Draws the soldier, the guns in hand, projectiles, thrown supports, flying zombies and bosses.
Run from tools/:

  python3 -B -m battle_arms_art.make_arms_art write <assets>
      writes the SVGs, the rigs and sprites/battle/arms.json
  python3 -B -m battle_arms_art.make_arms_art check <assets>
      fails if those files differ from what this script draws, or if a stray SVG lies in the
      folders it owns
  python3 -B -m battle_arms_art.make_arms_art preview <assets> <out.svg>
      one picture of the soldier with every gun, the flyers, the bosses and the single
      sprites, for a look

Edit the drawing code and re-run `write`; do not hand-edit the SVGs. Python 3 standard library.
"""

import os
import sys

from . import bosses
from . import flying
from . import guns
from . import projectiles
from . import soldier
from . import supports
from artkit.svgkit import check_files, manifest_text, write_files

# The folders under sprites/battle that this script owns, and nothing else.
FOLDERS = ["soldier", "guns", "projectiles", "supports", "flying", "bosses"]
MANIFEST = "arms.json"


def rigs():
    return [soldier.rig()] + flying.rigs() + bosses.rigs()


def single_sprites():
    return guns.sprites() + projectiles.sprites() + supports.sprites()


def drawn_files():
    """Every file this script owns, relative to sprites/battle: path -> text."""
    files = {}
    for rig in rigs():
        for rel, text in rig.files().items():
            files[os.path.relpath(rel, "battle")] = text
    sprites = single_sprites()
    for sprite in sprites:
        files[sprite.rel + ".svg"] = sprite.part.svg()
    files[MANIFEST] = manifest_text({s.rel: s.entry() for s in sprites})
    return files


def write(root, files):
    return write_files(root, files)


def check(root, files):
    return check_files(root, files, FOLDERS, endings=(".svg", ".json"))


def preview(assets, out):
    from . import preview_sheet  # (only the preview needs the rig composer)
    with open(out, "w", encoding="utf-8") as f:
        f.write(preview_sheet.sheet(assets))
    print(f"wrote {out}")
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "preview":
        return preview(argv[2], argv[3])
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(__doc__)
        return 2
    root = os.path.join(argv[2], "sprites", "battle")
    return (write if argv[1] == "write" else check)(root, drawn_files())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
