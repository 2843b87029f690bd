"""Small helpers for drawing flat, outlined vector parts and cutting them into SVG sprites.

Shapes are drawn in a character frame: x to the right, y down, origin at the feet point. A part
is cut out of that frame with a tight viewBox; its pivot and anchors are stored in the part's own
SVG units (origin at the viewBox's top-left corner).
"""

import math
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
