#!/usr/bin/env python3
"""Draws the armory's level badges (one for each of an item's seven levels, a shield with as
many chevrons as the level, the seventh gold), the card of a list entry and the ring around
the selected star upgrade. Run from tools/:

  python3 -B -m armory_art.make_armory_art write <assets folder>
      writes the SVGs under sprites/armory
  python3 -B -m armory_art.make_armory_art check <assets folder>
      fails if the files there differ from what this script draws, or if a stray SVG lies
      among them

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import sys

from artkit.svgkit import Canvas, darken, lighten, run_generator

LEVELS = 7
STEEL = "#7f8b98"
GOLD = "#f2c230"


def badge(level):
    """A shield 160 × 180 with `level` chevrons stacked from the bottom up."""
    svg = Canvas(160, 180)
    colour = GOLD if level == LEVELS else STEEL
    shield = "M80 8 L150 30 L146 100 Q140 146 80 174 Q20 146 14 100 L10 30 Z"
    svg.path(shield, svg.linear([(0, lighten(colour, 0.25)), (1, darken(colour, 0.3))]))
    svg.path("M80 22 L136 40 L133 98 Q128 134 80 158 Q32 134 27 98 L24 40 Z",
             svg.linear([(0, "#2f3a45"), (1, "#1d242b")]), outline=False)
    step = 15
    bottom = 140 - (LEVELS - level) * step / 2
    for i in range(level):
        y = bottom - i * step
        svg.poly([(44, y - 8), (80, y - 22), (116, y - 8), (116, y), (80, y - 14), (44, y)],
                 svg.linear([(0, lighten(GOLD, 0.3)), (1, darken(GOLD, 0.2))]), width=2)
    return svg


def row():
    """One entry of an armory list, 340 × 120: a slate card with a light top edge."""
    svg = Canvas(340, 120)
    svg.rect(4, 4, 332, 112, svg.linear([(0, "#46525e"), (1, "#2a323b")]), rx=16)
    svg.rect(14, 10, 312, 10, "#ffffff", outline=False, opacity=0.12, rx=5)
    return svg


def ring():
    """The ring around the selected star upgrade, 200 × 200."""
    svg = Canvas(200, 200)
    svg.rect(10, 10, 180, 180, None, "#1b1b24", 14, rx=36)
    svg.rect(10, 10, 180, 180, None, GOLD, 8, rx=36)
    return svg


def drawn_files():
    files = {f"level_{level}.svg": badge(level).text() for level in range(1, LEVELS + 1)}
    files["row.svg"] = row().text()
    files["ring.svg"] = ring().text()
    return files


def main(argv):
    return run_generator(argv, __doc__, "armory", drawn_files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
