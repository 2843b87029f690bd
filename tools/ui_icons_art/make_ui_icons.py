#!/usr/bin/env python3
"""Draws the menu icons and frames: star upgrade badges, gift packs and gem pile, difficulty
buttons, armory cards, upgrade slots and video-gift tiles.

  make_ui_icons.py write <assets folder>   writes the SVGs
  make_ui_icons.py check <assets folder>   fails if a file differs from what this script draws,
                                           or if a stray SVG lies in a folder it owns alone

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import frames  # noqa: E402
import rewards  # noqa: E402
import upgrades  # noqa: E402

MODULES = [upgrades, rewards, frames]

# Folders whose every SVG comes from this script (sprites/ui is shared with hand-drawn art).
OWNED_FOLDERS = ["sprites/upgrades", "sprites/rewards"]


def drawn_files():
    """Every file this script draws: relative path under the assets folder -> text."""
    return {rel: svg.text() for module in MODULES for rel, svg in module.sprites()}


def stray_files(root, files):
    strays = []
    for owned in OWNED_FOLDERS:
        folder = os.path.join(root, owned)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            rel = f"{owned}/{name}"
            if name.endswith(".svg") and rel not in files:
                strays.append(rel)
    return strays


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    print(f"wrote {len(files)} files under {root}")
    return 0


def problems(root, files):
    found = []
    for rel, text in sorted(files.items()):
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            found.append(f"{rel}: missing")
        else:
            with open(path) as f:
                if f.read() != text:
                    found.append(f"{rel}: differs from the generator's drawing")
    found += [f"{rel}: not drawn by the generator" for rel in stray_files(root, files)]
    return found


def check(root, files):
    found = problems(root, files)
    for problem in found:
        print(problem)
    print(f"{len(files)} files compared, {len(found)} problems")
    return 1 if found else 0


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(__doc__)
        return 2
    files = drawn_files()
    return write(argv[2], files) if argv[1] == "write" else check(argv[2], files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
