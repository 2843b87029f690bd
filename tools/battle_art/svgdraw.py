"""The battlefield sprites' canvas: svgkit's Canvas with a seeded random source per sprite, and
the lobed and rounded outlines of splats, clouds and flames."""

import math
import random


# Handed on to the drawing modules.
from artkit.svgkit import (OUTLINE, OUTLINE_WIDTH, Canvas, darken, lighten, mix, number,  # noqa: F401
                    points_d, star_points)

UNITS_PER_WORLD = 108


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
    d = f"M{number(mids[-1][0])} {number(mids[-1][1])}"
    for (x, y), (mx, my) in zip(pts, mids):
        d += f" Q{number(x)} {number(y)} {number(mx)} {number(my)}"
    return d + " Z"


class Svg(Canvas):
    """One sprite file: a viewBox of w × h SVG units (108 per world unit)."""

    def __init__(self, width, height, seed=1):
        super().__init__(width, height)
        self.rng = random.Random(seed)

    def shade(self, colour, light=0.22, dark=0.22):
        """The game's soft top-left light: lighter at the top-left corner, darker bottom-right."""
        return self.linear([(0, lighten(colour, light)), (1, darken(colour, dark))], "0%", "0%",
                           "100%", "100%")
