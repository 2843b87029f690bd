#!/usr/bin/env python3
"""Draws the level map: one page for each 15 levels, drawn for the themes of its levels (the city;
the graveyard and the farm; the base and the wasteland), the road's dot, the frame that marks
the chosen difficulty, the three-star results and the tutorial's pointing hand. Run from tools/:

  python3 -B -m map_art.make_map_art write <assets folder>
      writes the SVGs under sprites/map
  python3 -B -m map_art.make_map_art check <assets folder>
      fails if the files there differ from what this script draws, or if a stray SVG lies
      among them

Edit the drawing code and re-run `write`; do not hand-edit the SVGs.
"""

import math
import sys

from artkit.svgkit import Canvas, run_generator

from . import themes

# The themes of each page, left to right.
PAGES = [
    ["city_street"],
    ["graveyard", "farm"],
    ["military_base", "wasteland"],
]


def page(names):
    svg = Canvas(themes.WIDTH, themes.HEIGHT)
    span = themes.WIDTH / len(names)
    for i, name in enumerate(names):
        themes.draw_span(svg, themes.THEMES[name], span * i, span * (i + 1))
    for i in range(1, len(names)):
        themes.blend_seam(svg, themes.THEMES[names[i - 1]], themes.THEMES[names[i]], span * i)
    themes.vignette(svg)
    return svg


def road_dot():
    svg = Canvas(40, 40)
    svg.circle(20, 20, 13, svg.linear([(0, "#f6e2b0"), (1, "#c89a52")]), width=3)
    return svg


def choice_frame():
    """The frame around the chosen difficulty's button (360 × 120), a little larger than it."""
    svg = Canvas(400, 160)
    svg.rect(8, 8, 384, 144, None, "#1b1b24", 14, rx=34)
    svg.rect(8, 8, 384, 144, None, "#ffe27a", 8, rx=34)
    for x in (26, 374):
        svg.poly([(x, 80 - 16), (x + (14 if x < 200 else -14), 80), (x, 80 + 16)], "#ffe27a")
    return svg


def _star(svg, cx, cy, r, lit):
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = r if i % 2 == 0 else r * 0.45
        points.append((cx + math.cos(angle) * radius, cy - math.sin(angle) * radius))
    fill = svg.linear([(0, "#ffe27a"), (1, "#e0a020")]) if lit else "#2f3a45"
    svg.poly(points, fill)


def stars(lit):
    """Three stars in a row, `lit` of them gold: a level's result."""
    svg = Canvas(330, 110)
    for i in range(3):
        _star(svg, 55 + 110 * i, 58 if i != 1 else 52, 48 if i != 1 else 54, i < lit)
    return svg


def tutorial_hand():
    """The tutorial's pointing hand, 140 × 160: a white glove whose finger points up and left."""
    svg = Canvas(140, 160)
    glove = svg.linear([(0, "#ffffff"), (1, "#d8dde3")])
    svg.path("M30 18 Q30 6 42 6 Q54 6 54 18 L54 70 L60 70 Q60 58 72 58 Q84 58 84 70 L86 74"
             " Q88 64 99 64 Q110 64 110 76 L112 80 Q114 72 124 72 Q134 72 134 84 L134 118"
             " Q134 150 100 154 L66 154 Q40 152 30 126 L16 92 Q10 78 22 74 Q30 72 34 82 L30 90 Z",
             glove)
    svg.rect(52, 128, 70, 22, "#e0772a", rx=8)
    return svg


def drawn_files():
    files = {f"page_{i + 1}.svg": page(names).text() for i, names in enumerate(PAGES)}
    files["road_dot.svg"] = road_dot().text()
    files["choice_frame.svg"] = choice_frame().text()
    files["tutorial_hand.svg"] = tutorial_hand().text()
    for lit in range(4):
        files[f"stars_{lit}.svg"] = stars(lit).text()
    return files


def main(argv):
    return run_generator(argv, __doc__, "map", drawn_files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
