"""Shared pieces of the soldier, guns, projectiles and flyers/bosses art: the palette, limb
strokes, soft glows, rigs and the entries of the sprite manifest.

Drawing itself uses svgkit.Part from the zombie art generator, so every character of the game
is cut into parts the same way.
"""

import sys

# Part, darken and lighten are handed on to the drawing modules.
from artkit.svgkit import OUTLINE_WIDTH, Part, darken, fmt, lighten, to_json, world  # noqa: F401

# The gun icons' palette, so a gun in hand reads as the gun in its button.
METAL = "#5f6670"
DARK = "#2e333a"
WOOD = "#9c5a2b"
OLIVE = "#66763a"
RUST = "#d9692a"
BRASS = "#e0b44a"
GLASS = "#7fd6ee"
SKIN = "#e2b48c"
ZOMBIE_SKIN = "#9bbf73"
BONE = "#e9e2c8"
ROT_RED = "#7d1f26"


def limb(part, points, colour, width, outline=True):
    """A limb along a polyline (shoulder, elbow, hand): round joints, dark outline."""
    part.stroke(points, colour, width, outline)


def glow(part, gid, cx, cy, rx, ry, colour, opacity=0.8):
    """A soft round light fading out to its edge (flashes, sparks, fire)."""
    part.defs.append(f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
                     f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                     f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    part.ellipse(cx, cy, rx, ry, f"url(#{gid})", outline=False)


def vertical_shade(part, gid, top, mid, bottom):
    """A top-to-bottom metal shine, as on the gun icons."""
    part.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
                     f'<stop offset="0" stop-color="{top}"/><stop offset="0.5" stop-color="{mid}"/>'
                     f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return f"url(#{gid})"


def rect(part, x, y, w, h, fill, r=2, outline=True, width=OUTLINE_WIDTH, extra=""):
    """A rounded rectangle as a path (so the part's bounds see it)."""
    r = min(r, w / 2, h / 2)
    part.path(f"M{fmt(x + r)} {fmt(y)} L{fmt(x + w - r)} {fmt(y)} Q{fmt(x + w)} {fmt(y)} "
              f"{fmt(x + w)} {fmt(y + r)} L{fmt(x + w)} {fmt(y + h - r)} Q{fmt(x + w)} "
              f"{fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)} L{fmt(x + r)} {fmt(y + h)} Q{fmt(x)} "
              f"{fmt(y + h)} {fmt(x)} {fmt(y + h - r)} L{fmt(x)} {fmt(y + r)} Q{fmt(x)} {fmt(y)} "
              f"{fmt(x + r)} {fmt(y)} Z", fill, outline, width, extra)


def shine(part, x, y, w, h, opacity=0.3):
    rect(part, x, y, w, h, "#ffffff", r=h / 2, outline=False, extra=f'opacity="{opacity}"')


# Every character on the field stands on the zombies' soft shadow (140 x 40, pivot at its centre).
SHADOW_SPRITE = "sprites/zombies/shadow"
SHADOW_PIVOT = [70.0, 20.0]


# ---- rigs ----------------------------------------------------------------------------------------
def placed(part):
    """Where a part's pivot sits in the character frame: a held item drawn in a frame of its own
    says so in `at`; other parts are drawn in the character frame."""
    return getattr(part, "at", part.pivot)


class Rig:
    """A character in parts: parts (and slots) in drawing order, each part's parent by name."""

    def __init__(self, kind, folder, parts, parents, points, shadow=None):
        self.kind = kind
        self.folder = folder  # sprite folder under sprites/, e.g. "battle/soldier"
        self.parts = parts
        self.parents = parents
        self.points = points
        self.shadow = shadow  # (centre in the character frame, scale) or None

    def files(self):
        out = {}
        for part in self.parts:
            if isinstance(part, Part):
                out[f"{self.folder}/{part.name}.svg"] = part.svg()
        out[f"{self.folder}/rig.json"] = to_json(self.rig())
        return out

    def rig(self):
        entries = []
        if self.shadow:
            centre, scale = self.shadow
            entries.append({"name": "shadow", "sprite": SHADOW_SPRITE, "parent": None,
                            "position": world(centre), "pivot": SHADOW_PIVOT, "scale": scale})
        by_name = {p.name: p for p in self.parts if isinstance(p, Part)}
        for part in self.parts:
            if isinstance(part, tuple):
                _, slot, parent = part
                entries.append({"name": slot, "slot": slot, "parent": parent})
                continue
            parent = self.parents[part.name]
            origin = placed(by_name[parent]) if parent else (0, 0)
            at = placed(part)
            entry = {"name": part.name, "sprite": f"sprites/{self.folder}/{part.name}",
                     "parent": parent, "position": world((at[0] - origin[0], at[1] - origin[1])),
                     "pivot": part.local(part.pivot)}
            if part.anchors:
                entry["anchors"] = {k: part.local(v) for k, v in part.anchors.items()}
            entries.append(entry)
        return {"kind": self.kind, "units_per_world": 108,
                "points": {k: world(v) for k, v in self.points.items()}, "parts": entries}


# ---- single sprites and their manifest entries ---------------------------------------------------
class Sprite:
    """A single sprite for the manifest: its file, pivot and anchors (in its own SVG units)."""

    def __init__(self, rel, part, note=None):
        self.rel = rel  # path under sprites/battle without .svg, e.g. "guns/ak47"
        self.part = part
        self.note = note

    def entry(self):
        x0, y0, x1, y1 = self.part.box()
        entry = {"size": [round((x1 - x0) / 108, 3), round((y1 - y0) / 108, 3)],
                 "pivot": self.part.local(self.part.pivot)}
        if self.part.anchors:
            entry["anchors"] = {k: self.part.local(v) for k, v in self.part.anchors.items()}
        return entry
