"""A small canvas for flat, outlined battlefield sprites.

Only the SVG the game's rasteriser draws is written: path, rect, circle, ellipse, line, polygon,
groups with transforms, and linear/radial gradients whose coordinates are percentages.
"""

import math
import random

OUTLINE = "#1b1b24"
OUTLINE_WIDTH = 3
UNITS_PER_WORLD = 108


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _mix(colour, target, amount):
    colour = colour.lstrip("#")
    rgb = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(c + (t - c) * amount):02x}" for c, t in zip(rgb, target))


def lighten(colour, amount):
    return _mix(colour, (255, 255, 255), amount)


def darken(colour, amount):
    return _mix(colour, (0, 0, 0), amount)


def mix(a, b, amount):
    b = b.lstrip("#")
    return _mix(a, [int(b[i:i + 2], 16) for i in (0, 2, 4)], amount)


def points_d(pts, closed=True):
    return "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in pts) + (
        " Z" if closed else "")


def blob(cx, cy, rx, ry, lobes, rng, wobble=0.25, start=0.0):
    """A closed, softly lobed outline (splats, clouds, flames' bases) as smooth quadratic path."""
    pts = []
    for i in range(lobes):
        a = start + 2 * math.pi * i / lobes
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_closed(pts)


def smooth_closed(pts):
    """Quadratic curves through the midpoints of a polygon: a rounded closed shape."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = f"M{fmt(mids[-1][0])} {fmt(mids[-1][1])}"
    for i in range(n):
        d += f" Q{fmt(pts[i][0])} {fmt(pts[i][1])} {fmt(mids[i][0])} {fmt(mids[i][1])}"
    return d + " Z"


def star_points(cx, cy, outer, inner, spikes, rng=None, jitter=0.0, start=-math.pi / 2):
    pts = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        if rng and jitter:
            r *= 1 + rng.uniform(-jitter, jitter)
        a = start + math.pi * i / spikes
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


class Svg:
    """One sprite file: a viewBox of w × h SVG units (108 per world unit)."""

    def __init__(self, width, height, seed=1):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.rng = random.Random(seed)
        self._next_id = 0

    # ---- paints -----------------------------------------------------------------------------
    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            alpha = f' stop-opacity="{fmt(float(stop[2]))}"' if len(stop) > 2 else ""
            out.append(f'<stop offset="{fmt(float(offset))}" stop-color="{colour}"{alpha}/>')
        return "".join(out)

    def _new_id(self):
        self._next_id += 1
        return f"g{self._next_id}"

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

    def shade(self, colour, light=0.22, dark=0.22):
        """The game's soft top-left light: lighter at the top-left corner, darker bottom-right."""
        return self.linear([(0, lighten(colour, light)), (1, darken(colour, dark))], "0%", "0%",
                           "100%", "100%")

    # ---- shapes -----------------------------------------------------------------------------
    @staticmethod
    def _paint(fill, outline, width, opacity):
        attrs = f'fill="{fill}"' if fill else 'fill="none"'
        if outline:
            colour = OUTLINE if outline is True else outline
            attrs += (f' stroke="{colour}" stroke-width="{fmt(float(width))}"'
                      ' stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            attrs += f' opacity="{fmt(round(float(opacity), 2))}"'
        return attrs

    def path(self, d, fill, outline=True, width=OUTLINE_WIDTH, opacity=None):
        self.body.append(f'<path d="{d}" {self._paint(fill, outline, width, opacity)}/>')

    def poly(self, pts, fill, outline=True, width=OUTLINE_WIDTH, opacity=None, closed=True):
        self.path(points_d(pts, closed), fill, outline, width, opacity)

    def rect(self, x, y, w, h, fill, outline=True, width=OUTLINE_WIDTH, opacity=None, rx=0):
        corner = f' rx="{fmt(float(rx))}"' if rx else ""
        self.body.append(f'<rect x="{fmt(float(x))}" y="{fmt(float(y))}" width="{fmt(float(w))}"'
                         f' height="{fmt(float(h))}"{corner}'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def circle(self, cx, cy, r, fill, outline=True, width=OUTLINE_WIDTH, opacity=None):
        self.body.append(f'<circle cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" r="{fmt(float(r))}"'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=OUTLINE_WIDTH, opacity=None):
        self.body.append(f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}"'
                         f' rx="{fmt(float(rx))}" ry="{fmt(float(ry))}"'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=OUTLINE_WIDTH, opacity=None):
        self.poly([(x1, y1), (x2, y2)], None, colour, width, opacity, closed=False)

    def open_group(self, transform=None, opacity=None):
        attrs = f' transform="{transform}"' if transform else ""
        if opacity is not None:
            attrs += f' opacity="{fmt(round(float(opacity), 2))}"'
        self.body.append(f"<g{attrs}>")

    def close_group(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}"'
                f' height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"
