"""A contact sheet of the arms art: the soldier with every gun (at rest and aiming), the flyers
and bosses, and every single sprite with its pivot (red) and anchors (blue) marked."""

import os

from rig_preview.rig_preview import document, inner_svg, load_json

UNITS = 108.0
GUN_NAMES = ["colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134",
             "firegun", "bazoka", "stun_gun"]


def part_chain(rig, name, turns):
    """SVG transform from the character's feet to the part's pivot, turns applied."""
    parts = {p["name"]: p for p in rig["parts"]}
    part = parts[name]
    base = part_chain(rig, part["parent"], turns) if part.get("parent") else ""
    if part.get("slot"):
        parent = parts[part["parent"]]
        ax, ay = parent["anchors"][part["slot"]]
        return f"{base} translate({ax - parent['pivot'][0]} {ay - parent['pivot'][1]})"
    x, y = part["position"]
    return f"{base} translate({x * UNITS:.1f} {-y * UNITS:.1f}) rotate({turns.get(name, 0)})"


def compose(assets, rig, worn=None, turns=None):
    worn, turns = worn or {}, turns or {}
    out = []
    for part in rig["parts"]:
        if part.get("slot"):
            if part["slot"] not in worn:
                continue
            sprite, pivot = worn[part["slot"]]
            scale = [1, 1]
        else:
            sprite, pivot, scale = part["sprite"], part["pivot"], part.get("scale", [1, 1])
        out.append(f'<g transform="{part_chain(rig, part["name"], turns)} '
                   f'scale({scale[0]} {scale[1]}) translate({-pivot[0]} {-pivot[1]})">'
                   f'{inner_svg(os.path.join(assets, sprite + ".svg"))}</g>')
    return "".join(out)


def marks(pivot, anchors):
    dots = [f'<circle cx="{pivot[0]}" cy="{pivot[1]}" r="2.5" fill="#ff2050"/>']
    dots += [f'<circle cx="{x}" cy="{y}" r="2.5" fill="#20a0ff"/>' for x, y in anchors.values()]
    return "".join(dots)


def sheet(assets):
    battle = os.path.join(assets, "sprites", "battle")
    manifest = load_json(os.path.join(battle, "arms.json"))["sprites"]
    soldier = load_json(os.path.join(battle, "soldier", "rig.json"))
    cell = 260
    groups = []
    for col, name in enumerate(GUN_NAMES):
        gun = ("sprites/battle/guns/" + name, manifest["guns/" + name]["pivot"])
        for row, turn in enumerate((0, -30, 25)):
            body = compose(assets, soldier, {"gun": gun}, {"arm_front": turn})
            groups.append(f'<g transform="translate({col * cell + 110} {row * cell + 235})">'
                          f'{body}</g>')
    top = 3 * cell
    kinds = [("flying", "ruoi"), ("flying", "muoi"), ("bosses", "boss_mug"),
             ("bosses", "boss_soldier"), ("bosses", "boss_frog")]
    x = 60
    for folder, kind in kinds:
        path = os.path.join(battle, folder, kind, "rig.json")
        if not os.path.exists(path):
            continue
        rig = load_json(path)
        big = folder == "bosses"
        width = 480 if big else 220
        groups.append(f'<g transform="translate({x + width / 2} {top + 470})">'
                      f'{compose(assets, rig)}</g>')
        x += width
    top += 520
    x, y, row_h = 20, top, 0
    for rel, entry in sorted(manifest.items()):
        path = os.path.join(battle, rel + ".svg")
        w, h = (float(v) for v in open(path).read().split('viewBox="0 0 ')[1].split('"')[0].split())
        scale = min(1.0, 2400 / w)
        if x + w * scale > 2560:
            x, y, row_h = 20, y + row_h + 20, 0
        groups.append(f'<g transform="translate({x} {y}) scale({scale})">{inner_svg(path)}'
                      f'{marks(entry["pivot"], entry.get("anchors", {}))}</g>')
        x += w * scale + 20
        row_h = max(row_h, h * scale)
    return document(2600, int(y + row_h + 20), "".join(groups))
