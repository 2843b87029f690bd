#!/usr/bin/env python3
"""Draws the walking zombies, their items and their shadow, and writes their rig files.

Run from tools/: python3 -B -m zombie_art.make_zombies [assets folder]
Writes assets/sprites/zombies/<kind>/<part>.svg, <kind>/rig.json, items/<item>.svg,
items/items.json and shadow.svg.
"""

import os
import sys

from . import beasts
from . import humanoid_kinds
from . import items
from artkit.svgkit import Part, to_json, world

SHADOW_W, SHADOW_H = 140, 40


def shadow_part():
    part = Part("zombie", "shadow", (SHADOW_W / 2, SHADOW_H / 2))
    part.defs.append('<radialGradient id="zombie_shadow_fade" cx="50%" cy="50%" r="50%">'
                     '<stop offset="0" stop-color="#10101a" stop-opacity="0.55"/>'
                     '<stop offset="0.6" stop-color="#10101a" stop-opacity="0.35"/>'
                     '<stop offset="1" stop-color="#10101a" stop-opacity="0"/></radialGradient>')
    part.ellipse(SHADOW_W / 2, SHADOW_H / 2, SHADOW_W / 2 - 6, SHADOW_H / 2 - 6,
                 "url(#zombie_shadow_fade)", outline=False)
    return part


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def rig_entries(kind, parts, parents):
    by_name = {p.name: p for p in parts if isinstance(p, Part)}
    entries = []
    for part in parts:
        if isinstance(part, tuple):
            _, slot, parent = part
            entries.append({"name": slot, "slot": slot, "parent": parent})
            continue
        parent = parents[part.name]
        origin = by_name[parent].pivot if parent else (0, 0)
        entry = {"name": part.name, "sprite": f"sprites/zombies/{kind}/{part.name}",
                 "parent": parent,
                 "position": world((part.pivot[0] - origin[0], part.pivot[1] - origin[1])),
                 "pivot": part.local(part.pivot)}
        if part.anchors:
            entry["anchors"] = {k: part.local(v) for k, v in part.anchors.items()}
        entries.append(entry)
    return entries


def write_kind(root, kind, parts, parents, points, shadow):
    folder = os.path.join(root, "sprites", "zombies", kind)
    for part in parts:
        if isinstance(part, Part):
            write(os.path.join(folder, part.name + ".svg"), part.svg())
    centre, scale = shadow
    shadow_entry = {"name": "shadow", "sprite": "sprites/zombies/shadow", "parent": None,
                    "position": world(centre), "pivot": [SHADOW_W / 2, SHADOW_H / 2],
                    "scale": scale}
    rig = {"kind": kind, "units_per_world": 108,
           "points": {k: world(v) for k, v in points.items()},
           "parts": [shadow_entry] + rig_entries(kind, parts, parents)}
    write(os.path.join(folder, "rig.json"), to_json(rig))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    write(os.path.join(root, "sprites", "zombies", "shadow.svg"), shadow_part().svg())
    for kind, parts, parents, points, shadow in humanoid_kinds.all_kinds() + beasts.all_kinds():
        write_kind(root, kind, parts, parents, points, shadow)
    table = {}
    for name, slot, part in items.all_items():
        write(os.path.join(root, "sprites", "zombies", "items", name + ".svg"), part.svg())
        table[name] = {"slot": slot, "sprite": f"sprites/zombies/items/{name}",
                       "pivot": part.local(part.pivot)}
    write(os.path.join(root, "sprites", "zombies", "items", "items.json"),
          to_json(table))


if __name__ == "__main__":
    main()
