"""A small canvas for the flat, outlined menu art.

It writes only the SVG the game's rasteriser draws: path, rect, circle, ellipse, line, groups
with transforms, and linear/radial gradients with percentage coordinates. Every colour passes
through the canvas's tone, so one drawing yields both the bright look and the greyed-out look.
"""

import math

OUTLINE = "#1b1b24"
OUTLINE_WIDTH = 3

# The menu palette: each colour as (light, mid, dark) for the soft top-left light.
GREEN = ("#c3f27e", "#8fd14f", "#4e8a26")
ORANGE = ("#f39a4c", "#d9692a", "#9c4217")
RED = ("#f0705e", "#c8372d", "#84201a")
DARK_RED = ("#b8454a", "#7d1f26", "#45101a")
GOLD = ("#ffe27a", "#f2c230", "#bd8d14")
OLIVE = ("#8e9f52", "#66763a", "#424d22")
TAN = ("#e2d39c", "#c4b27c", "#93825a")
GREY = ("#b4bac1", "#848b94", "#555b63")
SLATE = ("#3f4b57", "#2f3a45", "#222a32")
ICE = ("#e6fbff", "#8fdcf0", "#3f9fc4")
BRONZE = ("#f0b27a", "#c07a3e", "#7c4620")
SILVER = ("#f4f6f8", "#c6ccd3", "#7f8792")
SKIN = ("#b1cd92", "#93b56d", "#55693f")
WOOD = ("#c98248", "#9c5a2b", "#64361a")
GEM = ("#c8fbff", "#45d4e6", "#1a7f9e")
CREAM = "#f6f3ea"
WHITE = "#ffffff"


def fmt(v):
    if isinstance(v, float):
        text = f"{v:.1f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(v)


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, amount):
    return _hex([x + (y - x) * amount for x, y in zip(_rgb(a), _rgb(b))])


def bright(colour):
    return colour


def greyed(colour):
    """The 'not yet bought' look: no colour left, and a step darker."""
    if colour == OUTLINE:
        return colour
    r, g, b = _rgb(colour)
    luma = 0.299 * r + 0.587 * g + 0.114 * b
    return _hex([luma * 0.78] * 3)


def star_points(cx, cy, outer, inner, spikes, start=-math.pi / 2):
    pts = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = start + math.pi * i / spikes
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def points_d(pts, closed=True):
    return "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in pts) + (
        " Z" if closed else "")


class Svg:
    """One sprite file of w × h units, drawn in the given tone (bright or greyed)."""

    def __init__(self, width, height, tone=bright):
        self.width = width
        self.height = height
        self.tone = tone
        self.defs = []
        self.body = []

    # ---- paints -----------------------------------------------------------------------------
    def _stops(self, stops):
        """Stops as (offset, colour) or (offset, colour, opacity)."""
        out = []
        for offset, colour, *alpha in stops:
            fade = f' stop-opacity="{fmt(float(alpha[0]))}"' if alpha else ""
            out.append(f'<stop offset="{fmt(float(offset))}" stop-color="{self.tone(colour)}"'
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

    def face(self, shades):
        """Light from the top: the look of every button face and rim."""
        return self.linear([(0, shades[0]), (0.5, shades[1]), (1, shades[2])])

    def ball(self, shades):
        """Light from the top-left: the look of round things (bombs, badges)."""
        return self.linear([(0, shades[0]), (0.55, shades[1]), (1, shades[2])], "0%", "0%",
                           "60%", "100%")

    # ---- shapes -----------------------------------------------------------------------------
    def _paint(self, fill, outline, width, opacity):
        if fill and not fill.startswith("url("):
            fill = self.tone(fill)
        attrs = f'fill="{fill}"' if fill else 'fill="none"'
        if outline:
            colour = OUTLINE if outline is True else self.tone(outline)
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

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, width=OUTLINE_WIDTH, opacity=None,
                rotate=0):
        turn = f' transform="rotate({fmt(float(rotate))} {fmt(float(cx))} {fmt(float(cy))})"' \
            if rotate else ""
        self.body.append(f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}"'
                         f' rx="{fmt(float(rx))}" ry="{fmt(float(ry))}"{turn}'
                         f" {self._paint(fill, outline, width, opacity)}/>")

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=OUTLINE_WIDTH, opacity=None):
        self.poly([(x1, y1), (x2, y2)], None, colour, width, opacity, closed=False)

    def stroke(self, d, colour, width, opacity=None):
        """An open path drawn as a thick outlined band: a dark stroke under a coloured one."""
        self.path(d, None, OUTLINE, width + 6, opacity)
        self.path(d, None, colour, width, opacity)

    def shine(self, cx, cy, rx, ry, rotate=-25, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, WHITE, outline=False, opacity=opacity, rotate=rotate)

    def group(self, transform):
        """Use as `with svg.group("translate(..) scale(..)"):`."""
        return _Group(self, transform)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}"'
                f' height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"


class _Group:
    def __init__(self, svg, transform):
        self.svg = svg
        self.transform = transform

    def __enter__(self):
        self.svg.body.append(f'<g transform="{self.transform}">')
        return self.svg

    def __exit__(self, *_):
        self.svg.body.append("</g>")
