#!/usr/bin/env python3
"""Draws the battlefield sprites (backgrounds, defences, start target, effects).

  make_battle_art.py write <assets folder>   writes the SVGs and sprites.json under sprites/battle
  make_battle_art.py check <assets folder>   fails if the files there differ from what this
                                             script draws, or if a stray SVG lies among them

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import defences  # noqa: E402
import effects  # noqa: E402
import start_target  # noqa: E402
from svgdraw import UNITS_PER_WORLD  # noqa: E402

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
    files["sprites.json"] = manifest_text(manifest)
    return files


def manifest_text(manifest):
    """One sprite per line, so a change to one sprite reads as a one-line diff."""
    lines = [f'{json.dumps(name)}: {json.dumps(entry, sort_keys=True)}'
             for name, entry in sorted(manifest["sprites"].items())]
    return ('{"units_per_world": %d, "sprites": {\n ' % manifest["units_per_world"]
            + ",\n ".join(lines) + "\n}}\n")


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    print(f"wrote {len(files)} files under {root}")
    return 0


def check(root, files):
    problems = []
    for rel, text in sorted(files.items()):
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            problems.append(f"{rel}: missing")
        elif open(path).read() != text:
            problems.append(f"{rel}: differs from the generator's drawing")
    # Only the folders this generator draws: other art lives beside them.
    own_folders = sorted({rel.split(os.sep)[0] for rel in files if os.sep in rel})
    for folder, _, names in (entry for own in own_folders
                             for entry in os.walk(os.path.join(root, own))):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), root)
            if name.endswith(".svg") and rel not in files:
                problems.append(f"{rel}: not drawn by the generator")
    for problem in problems:
        print(problem)
    print(f"{len(files)} files compared, {len(problems)} problems")
    return 1 if problems else 0


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(__doc__)
        return 2
    root = os.path.join(argv[2], "sprites", "battle")
    return (write if argv[1] == "write" else check)(root, drawn_files())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
