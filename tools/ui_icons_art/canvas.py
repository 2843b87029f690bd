"""The menu art's canvas: svgkit's Canvas with the menu palette, the two looks (bright and
greyed out) every colour passes through, and the menus' lights, bands and shines.
"""



# Handed on to the drawing modules.
from artkit.svgkit import OUTLINE, OUTLINE_WIDTH, Canvas, mix, points_d, star_points  # noqa: F401
from artkit.svgkit import number as fmt  # noqa: F401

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


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def bright(colour):
    return colour


def greyed(colour):
    """The 'not yet bought' look: no colour left, and a step darker."""
    if colour == OUTLINE:
        return colour
    r, g, b = _rgb(colour)
    luma = 0.299 * r + 0.587 * g + 0.114 * b
    return _hex([luma * 0.78] * 3)


class Svg(Canvas):
    """One sprite file of w × h units, drawn in the given tone (bright or greyed)."""

    def __init__(self, width, height, tone=bright):
        super().__init__(width, height, tone)

    def face(self, shades):
        """Light from the top: the look of every button face and rim."""
        return self.linear([(0, shades[0]), (0.5, shades[1]), (1, shades[2])])

    def ball(self, shades):
        """Light from the top-left: the look of round things (bombs, badges)."""
        return self.linear([(0, shades[0]), (0.55, shades[1]), (1, shades[2])], "0%", "0%",
                           "60%", "100%")

    def stroke(self, d, colour, width, opacity=None):
        """An open path drawn as a thick outlined band: a dark stroke under a coloured one."""
        self.path(d, None, OUTLINE, width + 6, opacity)
        self.path(d, None, colour, width, opacity)

    def shine(self, cx, cy, rx, ry, rotate=-25, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, WHITE, outline=False, opacity=opacity, rotate=rotate)
