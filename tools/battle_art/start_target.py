"""The battle's start target: an explosive barrel with a bullseye, and its small hp bar.

The barrel is 1.2 world units tall. Its pivot is the bullseye's centre, the point a shot must
land near; the bar's pivot is its left end so that scaling x empties it towards the left.
"""

from .svgdraw import Svg, darken, lighten

BARREL_W, BARREL_H = 112, 142  # includes the shadow under the barrel
BULLSEYE = (56, 70)
BAR_W, BAR_H = 116, 20
FILL_W, FILL_H = 110, 14


def _hazard_rim(svg, y, h):
    svg.rect(14, y, 84, h, "#f2c230")
    for x in range(6, 100, 16):
        svg.poly([(max(14, x), y + h), (min(98, x + 8), y + h) if x + 8 < 98 else (98, y + h),
                  (min(98, x + 14), y), (min(98, max(14, x + 6)), y)], "#23232b", outline=False)
    svg.rect(14, y, 84, h, None)


def barrel():
    svg = Svg(BARREL_W, BARREL_H, seed=700)
    svg.ellipse(56, 132, 50, 8, "#1b1b24", outline=False, opacity=0.35)
    body = "#c23a2a"
    svg.path("M14 22 Q10 74 14 126 Q56 136 98 126 Q102 74 98 22 Q56 12 14 22 Z",
             svg.linear([(0, darken(body, 0.25)), (0.3, lighten(body, 0.2)),
                         (1, darken(body, 0.35))], "0%", "0%", "100%", "0%"))
    svg.ellipse(56, 20, 42, 9, darken(body, 0.15))
    svg.ellipse(68, 18, 7, 3, "#6a6f78", True, 2)  # the filler cap
    _hazard_rim(svg, 30, 10)
    _hazard_rim(svg, 108, 10)
    cx, cy = BULLSEYE
    for r, colour in ((30, "#f4f1ea"), (23, "#d7262b"), (16, "#f4f1ea"), (9, "#d7262b")):
        svg.circle(cx, cy, r, colour, True, 2.5 if r == 30 else 2)
    svg.circle(cx - 9, cy - 10, 4, "#ffffff", outline=False, opacity=0.8)
    svg.path("M22 40 Q19 74 22 104", None, lighten(body, 0.45), 4, 0.6)
    return svg


def bar_frame():
    svg = Svg(BAR_W, BAR_H)
    svg.rect(1.5, 1.5, BAR_W - 3, BAR_H - 3, "#2a2c36", rx=6)
    return svg


def bar_fill():
    svg = Svg(FILL_W, FILL_H)
    svg.rect(0, 0, FILL_W, FILL_H, svg.linear([(0, "#ff9a6a"), (0.5, "#e8462e"),
                                               (1, "#a82418")]), outline=False, rx=5)
    svg.rect(4, 2, FILL_W - 8, 3, "#ffd0b0", outline=False, opacity=0.6)
    return svg


def sprites():
    return [("start_target/start_target.svg", barrel(), BULLSEYE),
            ("start_target/start_target_bar_frame.svg", bar_frame(), (0, BAR_H / 2)),
            ("start_target/start_target_bar_fill.svg", bar_fill(), (0, FILL_H / 2))]
