"""Small helpers for drawing flat, outlined vector art, shared by every art generator.

A Part is drawn in a character frame: x to the right, y down, origin at the feet point. It is cut
out of that frame with a tight viewBox; its pivot and anchors are stored in the part's own SVG
units (origin at the viewBox's top-left corner).

A Canvas is a sprite of a fixed size drawn in its own frame (x to the right, y down, origin at the
top-left corner). It writes only the SVG the game's rasteriser draws: path, rect, circle, ellipse,
line, groups with transforms, and linear/radial gradients with percentage coordinates.

write_files and check_files keep a generator's drawn files on disk and tell when they drift.
"""

import json
import math
import os
import re

OUTLINE = "#1b1b24"
OUTLINE_WIDTH = 3
UNITS_PER_WORLD = 108.0
MARGIN = 4


def _mix(hex_colour, target, amount):
    hex_colour = hex_colour.lstrip("#")
    rgb = [int(hex_colour[i:i + 2], 16) for i in (0, 2, 4)]
    mixed = [round(c + (t - c) * amount) for c, t in zip(rgb, target)]
    return "#" + "".join(f"{c:02x}" for c in mixed)


def lighten(colour, amount):
    return _mix(colour, (255, 255, 255), amount)


def darken(colour, amount):
    return _mix(colour, (0, 0, 0), amount)


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Part:
    """One sprite: shapes in character coordinates, a pivot (joint) and named anchors."""

    def __init__(self, prefix, name, pivot, parent=None):
        self.id_prefix = prefix
        self.name = name
        self.pivot = pivot
        self.parent = parent
        self.anchors = {}
        self.defs = []
        self.elements = []
        self.points = []
        self._gradients = {}

    # ---- colour fills -------------------------------------------------------------------------
    def shade(self, colour, light=0.22, dark=0.2):
        """A soft top-left light: a diagonal gradient from a lighter to a darker tone."""
        key = (colour, light, dark)
        if key not in self._gradients:
            gid = f"{self.id_prefix}_{self.name}_g{len(self._gradients)}"
            self._gradients[key] = gid
            self.defs.append(
                f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="100%" y2="100%">'
                f'<stop offset="0" stop-color="{lighten(colour, light)}"/>'
                f'<stop offset="1" stop-color="{darken(colour, dark)}"/></linearGradient>')
        return f"url(#{self._gradients[key]})"

    def _paint(self, fill, outline, width, extra):
        attrs = f'fill="{fill}"' if fill else 'fill="none"'
        if outline:
            attrs += (f' stroke="{OUTLINE if outline is True else outline}"'
                      f' stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"')
        if extra:
            attrs += " " + extra
        return attrs

    # ---- shapes -------------------------------------------------------------------------------
    def path(self, d, fill, outline=True, width=OUTLINE_WIDTH, extra=""):
        nums = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
        self.points += list(zip(nums[0::2], nums[1::2]))
        self.elements.append(f'<path d="{d}" {self._paint(fill, outline, width, extra)}/>')

    def poly(self, pts, fill, outline=True, width=OUTLINE_WIDTH, extra="", closed=True):
        d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill, outline, width, extra)

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=OUTLINE_WIDTH, extra=""):
        self.points += [(cx - rx, cy - ry), (cx + rx, cy + ry)]
        self.elements.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" '
                             f'ry="{fmt(ry)}" {self._paint(fill, outline, width, extra)}/>')

    def circle(self, cx, cy, r, fill, outline=True, width=OUTLINE_WIDTH, extra=""):
        self.ellipse(cx, cy, r, r, fill, outline, width, extra)

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=2.0, opacity=None):
        self.points += [(x1, y1), (x2, y2)]
        op = f' opacity="{opacity}"' if opacity is not None else ""
        self.elements.append(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
                             f'stroke="{colour}" stroke-width="{fmt(width)}" '
                             f'stroke-linecap="round"{op}/>')

    def stroke(self, pts, colour, width, outline=True):
        """A thick outlined line (limbs of spiders, straps): dark line under a coloured one."""
        d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
        reach = width / 2 + OUTLINE_WIDTH
        self.points += [(x + dx, y + dy) for x, y in pts for dx in (-reach, reach)
                        for dy in (-reach, reach)]
        if outline:
            self.elements.append(f'<path d="{d}" fill="none" stroke="{OUTLINE}" '
                                 f'stroke-width="{fmt(width + 2 * OUTLINE_WIDTH)}" '
                                 f'stroke-linejoin="round" stroke-linecap="round"/>')
        self.elements.append(f'<path d="{d}" fill="none" stroke="{colour}" '
                             f'stroke-width="{fmt(width)}" stroke-linejoin="round" '
                             f'stroke-linecap="round"/>')

    def highlight(self, d, opacity=0.35, colour="#ffffff"):
        """A soft light patch on the top-left of a shape; no outline."""
        self.path(d, colour, outline=False, extra=f'opacity="{opacity}"')

    # ---- cutting ------------------------------------------------------------------------------
    def box(self):
        xs = [p[0] for p in self.points] + [self.pivot[0]]
        ys = [p[1] for p in self.points] + [self.pivot[1]]
        pad = MARGIN + OUTLINE_WIDTH
        return (math.floor(min(xs) - pad), math.floor(min(ys) - pad),
                math.ceil(max(xs) + pad), math.ceil(max(ys) + pad))

    def local(self, point):
        x0, y0, _, _ = self.box()
        return [round(point[0] - x0, 1), round(point[1] - y0, 1)]

    def svg(self):
        x0, y0, x1, y1 = self.box()
        w, h = x1 - x0, y1 - y0
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n  ".join(self.elements)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{defs}\n<g transform="translate({-x0} {-y0})">\n  '
                f'{body}\n</g>\n</svg>\n')


def arm_band(shoulder, hand, w_shoulder, w_elbow, w_wrist, bend=0.0):
    """Outline of a tapered limb from shoulder to hand; bend pushes the elbow sideways."""
    (sx, sy), (hx, hy) = shoulder, hand
    dx, dy = hx - sx, hy - sy
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    px, py = -uy, ux
    ex, ey = sx + dx * 0.5 + px * bend, sy + dy * 0.5 + py * bend
    return [(sx + px * w_shoulder / 2, sy + py * w_shoulder / 2),
            (ex + px * w_elbow / 2, ey + py * w_elbow / 2),
            (hx + px * w_wrist / 2, hy + py * w_wrist / 2),
            (hx - px * w_wrist / 2, hy - py * w_wrist / 2),
            (ex - px * w_elbow / 2, ey - py * w_elbow / 2),
            (sx - px * w_shoulder / 2, sy - py * w_shoulder / 2)]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def world(offset):
    """Character-frame offset (y down, SVG units) to world units (y up)."""
    return [round(offset[0] / UNITS_PER_WORLD, 4), round(-offset[1] / UNITS_PER_WORLD, 4)]


# ---- fixed-size sprites --------------------------------------------------------------------------
def number(v):
    """A canvas coordinate: a float with one decimal at most (never "-0"), anything else as is."""
    if isinstance(v, float):
        text = f"{v:.1f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(v)


def points_d(pts, closed=True):
    return "M" + " L".join(f"{number(float(x))} {number(float(y))}" for x, y in pts) + (
        " Z" if closed else "")


def mix(a, b, amount):
    b = b.lstrip("#")
    return _mix(a, [int(b[i:i + 2], 16) for i in (0, 2, 4)], amount)


def star_points(cx, cy, outer, inner, spikes, start=-math.pi / 2, rng=None, jitter=0.0):
    """A star's corners, outer first; with `rng`, each radius is off by up to `jitter` of itself."""
    pts = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        if rng and jitter:
            r *= 1 + rng.uniform(-jitter, jitter)
        a = start + math.pi * i / spikes
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def _unchanged(colour):
    return colour


class Canvas:
    """One sprite file of width × height SVG units. Every colour passes through `tone`, so one
    drawing can yield more than one look (the menus' greyed-out one)."""

    def __init__(self, width, height, tone=_unchanged):
        self.width = width
        self.height = height
        self.tone = tone
        self.defs = []
        self.body = []

    # ---- paints ---------------------------------------------------------------------------------
    def _stops(self, stops):
        """Stops as (offset, colour) or (offset, colour, opacity)."""
        out = []
        for offset, colour, *alpha in stops:
            fade = f' stop-opacity="{number(float(alpha[0]))}"' if alpha else ""
            out.append(f'<stop offset="{number(float(offset))}" stop-color="{self.tone(colour)}"'
                       f"{fade}/>")
        return "".join(out)

    def _new_id(self):
        return f"g{len(self.defs) + 1}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        gid = self._new_id()
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
                         f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        gid = self._new_id()
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
                         f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    # ---- shapes ---------------------------------------------------------------------------------
    def _paint(self, fill, outline, width, opacity):
        if fill and not fill.startswith("url("):
            fill = self.tone(fill)
        attrs = f'fill="{fill}"' if fill else 'fill="none"'
        if outline:
            colour = OUTLINE if outline is True else self.tone(outline)
            attrs += (f' stroke="{colour}" stroke-width="{number(float(width))}"'
                      ' stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            attrs += f' opacity="{number(round(float(opacity), 2))}"'
        return attrs

    def path(self, d, fill, outline=True, width=OUTLINE_WIDTH, opacity=None):
        self.body.append(f'<path d="{d}" {self._paint(fill, outline, width, opacity)}/>')

    def poly(self, pts, fill, outline=True, width=OUTLINE_WIDTH, opacity=None, closed=True):
        self.path(points_d(pts, closed), fill, outline, width, opacity)

    def rect(self, x, y, w, h, fill, outline=True, width=OUTLINE_WIDTH, opacity=None, rx=0):
        corner = f' rx="{number(float(rx))}"' if rx else ""
        self.body.append(f'<rect x="{number(float(x))}" y="{number(float(y))}"'
                         f' width="{number(float(w))}" height="{number(float(h))}"{corner}'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def circle(self, cx, cy, r, fill, outline=True, width=OUTLINE_WIDTH, opacity=None):
        self.body.append(f'<circle cx="{number(float(cx))}" cy="{number(float(cy))}"'
                         f' r="{number(float(r))}" {self._paint(fill, outline, width, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=OUTLINE_WIDTH, opacity=None,
                rotate=0):
        turn = (f' transform="rotate({number(float(rotate))} {number(float(cx))}'
                f' {number(float(cy))})"' if rotate else "")
        self.body.append(f'<ellipse cx="{number(float(cx))}" cy="{number(float(cy))}"'
                         f' rx="{number(float(rx))}" ry="{number(float(ry))}"{turn}'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=OUTLINE_WIDTH, opacity=None):
        self.poly([(x1, y1), (x2, y2)], None, colour, width, opacity, closed=False)

    def open_group(self, transform=None, opacity=None):
        attrs = f' transform="{transform}"' if transform else ""
        if opacity is not None:
            attrs += f' opacity="{number(round(float(opacity), 2))}"'
        self.body.append(f"<g{attrs}>")

    def close_group(self):
        self.body.append("</g>")

    def group(self, transform=None, opacity=None):
        """Use as `with svg.group("translate(..) scale(..)"):`."""
        return _Group(self, transform, opacity)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}"'
                f' height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"


class _Group:
    def __init__(self, svg, transform, opacity):
        self.svg = svg
        self.transform = transform
        self.opacity = opacity

    def __enter__(self):
        self.svg.open_group(self.transform, self.opacity)
        return self.svg

    def __exit__(self, *_):
        self.svg.close_group()


# ---- the drawn files on disk ---------------------------------------------------------------------
def to_json(data):
    """Indented JSON with short number lists kept on one line (rigs and item tables)."""
    text = json.dumps(data, indent=2)
    return re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text) + "\n"


def manifest_text(entries):
    """A sprite manifest (sprite name -> entry), one sprite per line, so a change to one sprite
    reads as a one-line diff."""
    lines = [f"{json.dumps(name)}: {json.dumps(entry, sort_keys=True)}"
             for name, entry in sorted(entries.items())]
    return ('{"units_per_world": %d, "sprites": {\n ' % UNITS_PER_WORLD + ",\n ".join(lines)
            + "\n}}\n")


def write_files(root, files):
    """Writes every drawn file (relative path -> text) under root."""
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} files under {root}")
    return 0


def check_files(root, files, owned_folders, endings=(".svg",)):
    """Fails (1) when a drawn file under root is missing or differs from its drawing, or when a
    file with one of `endings` lies in an owned folder (or below it) without being drawn."""
    problems = []
    for rel, text in sorted(files.items()):
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            problems.append(f"{rel}: missing")
        else:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    problems.append(f"{rel}: differs from the generator's drawing")
    for folder in owned_folders:
        for where, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                rel = os.path.relpath(os.path.join(where, name), root)
                if name.endswith(endings) and rel not in files:
                    problems.append(f"{rel}: not drawn by the generator")
    for problem in problems:
        print(problem)
    print(f"{len(files)} files compared, {len(problems)} problems")
    return 1 if problems else 0


def run_generator(argv, doc, folder, drawn_files):
    """The command line of a generator that owns one folder under sprites/: `write <assets>` or
    `check <assets>`; anything else prints `doc` and returns 2."""
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        print(doc)
        return 2
    root = os.path.join(argv[2], "sprites", folder)
    files = drawn_files()
    if argv[1] == "write":
        return write_files(root, files)
    return check_files(root, files, ["."])
