#!/usr/bin/env python3
"""Assembles zombie rigs into whole-character SVGs for a look, and checks the rig files.

  rig_preview.py compose ASSETS KIND [--hat H] [--weapon W] [--shield S] -o OUT.svg
  rig_preview.py sheet ASSETS -o OUT.svg       every kind side by side, in a few item sets
  rig_preview.py check ASSETS                  validate rigs, items and the SVG subset (the
                                               zombies and the battle's soldier, flyers, bosses)

ASSETS is the assets folder (the one holding sprites/). Python 3 standard library only.
"""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
UNITS = 108.0
KINDS = ["zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6", "dog",
         "spdier_blue", "spider_yellow"]
HUMANOIDS = KINDS[:6]
SLOTS = ("hat", "weapon", "shield")
# Characters drawn for the battle itself, by the folder of their rig under sprites/.
BATTLE_RIGS = {"soldier": "battle/soldier", "ruoi": "battle/flying/ruoi",
               "muoi": "battle/flying/muoi", "boss_mug": "battle/bosses/boss_mug",
               "boss_soldier": "battle/bosses/boss_soldier", "boss_frog": "battle/bosses/boss_frog"}
ZOMBIE_POINTS = ("center", "freeze", "hp_bar")
# What each battle character must offer the game: its slots, its points, the anchors it shoots from.
BATTLE_NEEDS = {"soldier": {"slots": ("gun",), "points": ("center", "throw"), "anchors": ()}}
SHOOTER_NEEDS = {"slots": (), "points": ZOMBIE_POINTS, "anchors": ("muzzle",)}


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def sprite_file(assets, sprite):
    return os.path.join(assets, sprite + ".svg")


def inner_svg(path):
    root = ET.parse(path).getroot()
    return "".join(ET.tostring(child, encoding="unicode") for child in root)


def pivot_positions(rig):
    """World position of every part's pivot, in SVG units with y down (feet at 0, 0)."""
    parts = {p["name"]: p for p in rig["parts"]}
    placed = {}

    def place(name):
        if name not in placed:
            part = parts[name]
            base = place(part["parent"]) if part.get("parent") else (0.0, 0.0)
            if part.get("slot"):
                parent = parts[part["parent"]]
                anchor = parent["anchors"][part["slot"]]
                placed[name] = (base[0] + anchor[0] - parent["pivot"][0],
                                base[1] + anchor[1] - parent["pivot"][1])
            else:
                x, y = part["position"]
                placed[name] = (base[0] + x * UNITS, base[1] - y * UNITS)
        return placed[name]

    for name in parts:
        place(name)
    return placed


def compose_group(assets, rig, worn):
    placed = pivot_positions(rig)
    out = []
    for part in rig["parts"]:
        if part.get("slot"):
            item = worn.get(part["slot"])
            if not item:
                continue
            sprite, pivot = item["sprite"], item["pivot"]
            scale = [1, 1]
        else:
            sprite, pivot = part["sprite"], part["pivot"]
            scale = part.get("scale", [1, 1])
        x, y = placed[part["name"]]
        out.append(f'<g transform="translate({x:.1f} {y:.1f}) scale({scale[0]} {scale[1]}) '
                   f'translate({-pivot[0]} {-pivot[1]})">{inner_svg(sprite_file(assets, sprite))}'
                   f"</g>")
    return "".join(out)


def worn_items(assets, names):
    table = load_json(os.path.join(assets, "sprites", "zombies", "items", "items.json"))
    return {table[n]["slot"]: table[n] for n in names if n}


def document(width, height, body, background="#6b7a5a"):
    return (f'<svg xmlns="{SVG_NS}" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><rect x="0" y="0" width="{width}" '
            f'height="{height}" fill="{background}"/>{body}</svg>\n')


def rig_of(assets, kind):
    folder = BATTLE_RIGS.get(kind, "zombies/" + kind)
    return load_json(os.path.join(assets, "sprites", *folder.split("/"), "rig.json"))


def needs_of(kind):
    if kind in BATTLE_RIGS:
        return BATTLE_NEEDS.get(kind, SHOOTER_NEEDS)
    return {"slots": SLOTS if kind in HUMANOIDS else (), "points": ZOMBIE_POINTS, "anchors": ()}


def cmd_compose(args):
    rig = rig_of(args.assets, args.kind)
    body = compose_group(args.assets, rig, worn_items(args.assets, [args.hat, args.weapon,
                                                                    args.shield]))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(document(320, 260, f'<g transform="translate(160 235)">{body}</g>'))


SHEET_ROWS = [
    [],
    ["Hat_Ong", "weapon_GayGo"],
    ["Hat_MuBaoHiem", "Weapon_ChuyThep", "shield_wood"],
    ["Hat_MuThep", "Weapon_ChuyGo"],
    ["Hat_MuPhot", "Weapon_Cole", "shield_steel"],
    ["Hat_MatNaGo", "shield_wood"],
    ["Hat_Viking", "Weapon_ChuyThep", "shield_steel"],
]


def cmd_sheet(args):
    cell_w, cell_h = 250, 250
    groups = []
    for col, kind in enumerate(KINDS):
        rig = rig_of(args.assets, kind)
        rows = SHEET_ROWS if kind in HUMANOIDS else SHEET_ROWS[:1]
        for row, names in enumerate(rows):
            body = compose_group(args.assets, rig, worn_items(args.assets, names))
            groups.append(f'<g transform="translate({col * cell_w + cell_w / 2} '
                          f'{row * cell_h + cell_h - 25})">{body}</g>')
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(document(cell_w * len(KINDS), cell_h * len(SHEET_ROWS), "".join(groups)))


# ---- checks ----------------------------------------------------------------------------------
ALLOWED_TAGS = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline",
                "polygon", "linearGradient", "radialGradient", "stop"}


def svg_problems(path):
    """What SDL_image's small SVG reader would not draw: unknown elements, CSS, filters."""
    problems = []
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        return [f"{path}: {e}"]
    if root.get("viewBox") is None:
        problems.append(f"{path}: no viewBox")
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED_TAGS:
            problems.append(f"{path}: element <{tag}> is not drawn by the game's renderer")
        for attr in ("style", "class", "filter", "clip-path", "mask"):
            if el.get(attr) is not None:
                problems.append(f"{path}: attribute {attr} on <{tag}>")
    return problems


def view_box(path):
    return [float(v) for v in ET.parse(path).getroot().get("viewBox").split()]


def inside(point, box):
    return box[0] <= point[0] <= box[0] + box[2] and box[1] <= point[1] <= box[1] + box[3]


def rig_problems(assets, kind):
    where = f"{kind}/rig.json"
    try:
        rig = rig_of(assets, kind)
    except (OSError, json.JSONDecodeError) as e:
        return [f"{where}: {e}"]
    problems = []
    needs = needs_of(kind)
    parts = rig.get("parts", [])
    names = [p.get("name") for p in parts]
    by_name = {p.get("name"): p for p in parts}
    if len(set(names)) != len(names):
        problems.append(f"{where}: part names repeat")
    for part in parts:
        name, parent = part.get("name"), part.get("parent")
        if parent is not None and parent not in by_name:
            problems.append(f"{where}: {name} has unknown parent {parent}")
            continue
        if part.get("slot"):
            if part["slot"] not in SLOTS + needs["slots"]:
                problems.append(f"{where}: {name} has unknown slot {part['slot']}")
            elif part["slot"] not in by_name.get(parent, {}).get("anchors", {}):
                problems.append(f"{where}: slot {name} has no anchor on {parent}")
            continue
        path = sprite_file(assets, part.get("sprite", ""))
        if not os.path.isfile(path):
            problems.append(f"{where}: {name} sprite {part.get('sprite')} is missing")
            continue
        box = view_box(path)
        if not inside(part.get("pivot", [-1, -1]), box):
            problems.append(f"{where}: {name} pivot lies outside its sprite")
        for anchor, point in part.get("anchors", {}).items():
            if not inside(point, box):
                problems.append(f"{where}: {name} anchor {anchor} lies outside its sprite")
    for name in names:  # parent chains end at a root, never loop
        chain, current = set(), name
        while current is not None and current in by_name and current not in chain:
            chain.add(current)
            current = by_name[current].get("parent")
        if current in chain:
            problems.append(f"{where}: {name} is its own ancestor")
    slots = {p["slot"] for p in parts if p.get("slot")}
    if slots != set(needs["slots"]):
        problems.append(f"{where}: needs slots {', '.join(needs['slots']) or 'none'}")
    for point in needs["points"]:
        if point not in rig.get("points", {}):
            problems.append(f"{where}: point {point} is missing")
    anchors = {a for p in parts for a in p.get("anchors", {})}
    for anchor in needs["anchors"]:
        if anchor not in anchors:
            problems.append(f"{where}: no part has the anchor {anchor}")
    return problems


def item_problems(assets):
    path = os.path.join(assets, "sprites", "zombies", "items", "items.json")
    try:
        table = load_json(path)
    except (OSError, json.JSONDecodeError) as e:
        return [f"items.json: {e}"]
    problems = []
    for name, item in table.items():
        svg = sprite_file(assets, item["sprite"])
        if item.get("slot") not in SLOTS:
            problems.append(f"items.json: {name} has unknown slot")
        if not os.path.isfile(svg):
            problems.append(f"items.json: {name} sprite is missing")
        elif not inside(item.get("pivot", [-1, -1]), view_box(svg)):
            problems.append(f"items.json: {name} pivot lies outside its sprite")
    return problems


def all_problems(assets):
    problems = item_problems(assets)
    for kind in KINDS + list(BATTLE_RIGS):
        problems += rig_problems(assets, kind)
    folders = ["zombies"] + list(BATTLE_RIGS.values())
    for top in folders:
        for folder, _, files in os.walk(os.path.join(assets, "sprites", *top.split("/"))):
            for name in sorted(files):
                if name.endswith(".svg"):
                    problems += svg_problems(os.path.join(folder, name))
    return problems


def cmd_check(args):
    problems = all_problems(args.assets)
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)" if problems else "character art is consistent")
    return 1 if problems else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    compose = sub.add_parser("compose")
    compose.add_argument("assets")
    compose.add_argument("kind")
    for slot in SLOTS:
        compose.add_argument(f"--{slot}")
    compose.add_argument("-o", dest="out", required=True)
    sheet = sub.add_parser("sheet")
    sheet.add_argument("assets")
    sheet.add_argument("-o", dest="out", required=True)
    check = sub.add_parser("check")
    check.add_argument("assets")
    args = parser.parse_args(argv)
    return {"compose": cmd_compose, "sheet": cmd_sheet, "check": cmd_check}[args.command](args) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
