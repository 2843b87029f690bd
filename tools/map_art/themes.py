"""The five battlefield themes as the level map shows them: a sky, a skyline on the horizon, a
ground and the small things lying about, each drawn inside a span of x so that a page can hold
two themes side by side.

The map is 1920 × 1080. Its nodes stand in three rows (y ≈ 370, 580, 790) between x 320 and
1600, joined by a road the game draws; the scenery keeps to the horizon, the screen's edges and
the gaps between the rows, so it never sits under a node.
"""

import random

from artkit.svgkit import darken, mix

WIDTH, HEIGHT = 1920, 1080
HORIZON = 300


class Theme:
    def __init__(self, sky, ground, skyline, things, seed):
        self.sky = sky          # top-to-horizon stops: (offset, colour)
        self.ground = ground    # (near the horizon, at the bottom)
        self.skyline = skyline  # draw(svg, x0, x1, rng)
        self.things = things    # draw(svg, x, y, rng): one small thing standing at (x, y)
        self.seed = seed


# ---- skylines ----------------------------------------------------------------------------------
def _city_skyline(svg, x0, x1, rng):
    x = x0
    while x < x1:
        w, h = rng.uniform(70, 150), rng.uniform(80, 200)
        svg.rect(x, HORIZON - h, w, h + 4, "#24223a", outline=False)
        for wy in range(int(HORIZON - h + 14), HORIZON - 14, 26):
            for wx in range(int(x + 10), int(x + w - 14), 22):
                if rng.random() < 0.22:
                    svg.rect(wx, wy, 9, 12, "#f6c36c", outline=False, opacity=0.8)
        x += w + rng.uniform(4, 18)
    for lx in range(int(x0) + 90, int(x1) - 40, 300):
        svg.rect(lx - 3, HORIZON - 90, 6, 92, "#1e1d2c", outline=False)
        svg.circle(lx + 18, HORIZON - 86, 24, svg.radial([(0, "#ffd98a", 0.7), (1, "#ffd98a", 0)]),
                   outline=False)


def _graveyard_skyline(svg, x0, x1, rng):
    svg.circle(x0 + (x1 - x0) * 0.7, 120, 44, "#e4ecf2", outline=False)
    svg.path(f"M{x0} {HORIZON - 40} Q{(x0 + x1) / 2} {HORIZON - 90} {x1} {HORIZON - 30}"
             f" L{x1} {HORIZON + 4} L{x0} {HORIZON + 4} Z", "#1c2a3a", outline=False)
    cx = x0 + (x1 - x0) * 0.35
    svg.poly([(cx, HORIZON), (cx, HORIZON - 80), (cx + 50, HORIZON - 120), (cx + 100, HORIZON - 80),
              (cx + 100, HORIZON)], "#121a28", outline=False)
    svg.poly([(cx + 30, HORIZON - 80), (cx + 30, HORIZON - 170), (cx + 50, HORIZON - 200),
              (cx + 70, HORIZON - 170), (cx + 70, HORIZON - 80)], "#121a28", outline=False)
    svg.rect(cx + 46, HORIZON - 60, 10, 20, "#e0b86a", outline=False, opacity=0.7)
    for tx in (x0 + 60, x1 - 120):
        _bare_tree(svg, tx, HORIZON, rng.uniform(120, 170), "#101826")


def _farm_skyline(svg, x0, x1, rng):
    sun = x0 + (x1 - x0) * 0.3
    svg.circle(sun, 200, 170, svg.radial([(0, "#ffd27a", 0.55), (1, "#ffd27a", 0)]),
               outline=False)
    svg.circle(sun, 200, 54, "#ffe0a0", outline=False)
    svg.path(f"M{x0} {HORIZON - 50} Q{(x0 + x1) / 2} {HORIZON - 110} {x1} {HORIZON - 40}"
             f" L{x1} {HORIZON + 4} L{x0} {HORIZON + 4} Z", "#8a7a44", outline=False)
    bx = x0 + (x1 - x0) * 0.55
    svg.poly([(bx, HORIZON), (bx, HORIZON - 90), (bx + 70, HORIZON - 150), (bx + 140, HORIZON - 90),
              (bx + 140, HORIZON)], "#8c2f24", outline=True)
    svg.rect(bx + 48, HORIZON - 60, 44, 60, "#5c1d17", outline=True)
    svg.rect(bx + 160, HORIZON - 170, 50, 170, "#a9a59a", outline=True)
    svg.path(f"M{bx + 160} {HORIZON - 170} Q{bx + 185} {HORIZON - 200} {bx + 210} {HORIZON - 170} Z",
             "#8c8a82", outline=True)
    mx = x0 + (x1 - x0) * 0.12
    svg.rect(mx - 4, HORIZON - 130, 8, 130, "#3b3226", outline=False)
    for angle in (0, 90, 180, 270):
        with svg.group(f"rotate({angle + 20} {mx} {HORIZON - 130})"):
            svg.rect(mx - 4, HORIZON - 200, 8, 70, "#4a3f30", outline=False)


def _base_skyline(svg, x0, x1, rng):
    svg.path(f"M{x0} {HORIZON - 30} L{x1} {HORIZON - 30} L{x1} {HORIZON + 4} L{x0} {HORIZON + 4} Z",
             "#3c4332", outline=False)
    tx = x0 + (x1 - x0) * 0.2
    for leg in (-40, 40):
        svg.line(tx + leg, HORIZON, tx + leg * 0.4, HORIZON - 150, "#1d2219", 8)
    svg.rect(tx - 45, HORIZON - 190, 90, 50, "#2a3024", outline=True)
    svg.poly([(tx - 55, HORIZON - 190), (tx, HORIZON - 225), (tx + 55, HORIZON - 190)], "#1d2219",
             outline=True)
    for i in range(3):
        cx = x0 + (x1 - x0) * (0.45 + 0.15 * i)
        svg.poly([(cx - 70, HORIZON), (cx, HORIZON - 70), (cx + 70, HORIZON)], "#56613f",
                 outline=True)
    rx = x1 - 120
    svg.rect(rx - 4, HORIZON - 120, 8, 120, "#1d2219", outline=False)
    svg.path(f"M{rx - 50} {HORIZON - 150} Q{rx} {HORIZON - 100} {rx + 50} {HORIZON - 150}",
             None, "#1d2219", 8)


def _wasteland_skyline(svg, x0, x1, rng):
    x = x0 + 30
    while x < x1 - 60:
        w, h = rng.uniform(60, 120), rng.uniform(70, 180)
        svg.poly([(x, HORIZON + 4), (x + w * 0.35, HORIZON - h), (x + w * 0.6, HORIZON - h * 0.8),
                  (x + w, HORIZON + 4)], "#5a2e22", outline=False)
        x += w + rng.uniform(60, 160)
    wx = x0 + (x1 - x0) * 0.6
    svg.rect(wx, HORIZON - 160, 26, 160, "#3a1e17", outline=False)
    svg.poly([(wx - 20, HORIZON - 160), (wx + 46, HORIZON - 175), (wx + 40, HORIZON - 150)],
             "#3a1e17", outline=False)


def _bare_tree(svg, x, base, height, colour):
    svg.path(f"M{x - 6} {base} L{x - 3} {base - height} L{x + 3} {base - height} L{x + 6} {base} Z",
             colour, outline=False)
    for side, at in ((-1, 0.45), (1, 0.6), (-1, 0.78), (1, 0.86)):
        y = base - height * at
        svg.line(x, y, x + side * height * 0.3, y - height * 0.22, colour, 5)


# ---- things lying about ------------------------------------------------------------------------
def _car_wreck(svg, x, y, rng):
    svg.path(f"M{x - 60} {y} L{x - 54} {y - 26} L{x - 30} {y - 44} L{x + 30} {y - 44}"
             f" L{x + 50} {y - 24} L{x + 62} {y - 20} L{x + 62} {y} Z", "#7a4b4b")
    svg.rect(x - 24, y - 38, 44, 16, "#2c3444", outline=True, width=2)
    for wx in (x - 34, x + 36):
        svg.circle(wx, y, 13, "#1b1b24", outline=False)


def _traffic_cone(svg, x, y, rng):
    svg.poly([(x - 14, y), (x, y - 40), (x + 14, y)], "#e0772a")
    svg.rect(x - 9, y - 24, 18, 6, "#f4f1e6", outline=False)


def _barrel(svg, x, y, rng):
    svg.rect(x - 18, y - 46, 36, 46, svg.linear([(0, "#5b7a4a"), (1, "#33462a")], "0%", "0%",
                                                 "100%", "0%"), rx=6)
    svg.rect(x - 18, y - 34, 36, 5, "#22301c", outline=False)


def _headstone(svg, x, y, rng):
    h = rng.uniform(38, 56)
    svg.path(f"M{x - 20} {y} L{x - 20} {y - h + 18} Q{x} {y - h - 6} {x + 20} {y - h + 18}"
             f" L{x + 20} {y} Z", "#75808e")
    svg.line(x - 8, y - h + 20, x + 8, y - h + 20, "#4f5a66", 3)


def _cross(svg, x, y, rng):
    svg.rect(x - 5, y - 60, 10, 60, "#5b4a36", outline=True, width=2)
    svg.rect(x - 20, y - 48, 40, 9, "#5b4a36", outline=True, width=2)


def _hay_bale(svg, x, y, rng):
    svg.ellipse(x, y - 22, 34, 24, svg.linear([(0, "#f0d27a"), (1, "#c29a3c")]))
    svg.ellipse(x + 22, y - 22, 12, 20, "#d9b457", outline=True, width=2)


def _fence(svg, x, y, rng):
    for px in (x - 40, x, x + 40):
        svg.rect(px - 4, y - 40, 8, 40, "#8a6a42", outline=True, width=2)
    svg.rect(x - 48, y - 32, 96, 7, "#a07c4e", outline=True, width=2)


def _sandbags(svg, x, y, rng):
    for i, (dx, dy) in enumerate(((-34, 0), (0, 0), (34, 0), (-17, -20), (17, -20))):
        svg.ellipse(x + dx, y + dy - 10, 22, 12, "#b59d6a" if i % 2 else "#a48c5c", width=2)


def _crate(svg, x, y, rng):
    svg.rect(x - 24, y - 46, 48, 46, svg.linear([(0, "#a8834f"), (1, "#755530")]))
    svg.line(x - 24, y - 46, x + 24, y, "#5c4124", 3)
    svg.line(x + 24, y - 46, x - 24, y, "#5c4124", 3)


def _tank_trap(svg, x, y, rng):
    svg.line(x - 26, y, x + 22, y - 44, "#3c3f44", 9)
    svg.line(x + 26, y, x - 22, y - 44, "#3c3f44", 9)
    svg.line(x, y + 4, x, y - 50, "#2c2f33", 9)


def _rock(svg, x, y, rng):
    w = rng.uniform(30, 50)
    svg.path(f"M{x - w} {y} Q{x - w * 0.8} {y - w * 0.9} {x} {y - w} Q{x + w * 0.9} {y - w * 0.8}"
             f" {x + w} {y} Z", svg.linear([(0, "#a0674a"), (1, "#6a3c2a")]))


def _tyre(svg, x, y, rng):
    svg.ellipse(x, y - 16, 28, 18, "#24242c")
    svg.ellipse(x, y - 16, 12, 7, "#5a4034", outline=False)


def _bones(svg, x, y, rng):
    svg.line(x - 24, y - 6, x + 24, y - 14, "#e8e0c8", 7)
    svg.circle(x - 26, y - 6, 6, "#e8e0c8", width=2)
    svg.circle(x + 26, y - 14, 6, "#e8e0c8", width=2)


def _many(*draws):
    def draw(svg, x, y, rng):
        rng.choice(draws)(svg, x, y, rng)
    return draw


THEMES = {
    "city_street": Theme([(0, "#14162a"), (0.45, "#2c2947"), (0.8, "#7a4a5e"), (1, "#d0805a")],
                         ("#6a6779", "#34323f"), _city_skyline,
                         _many(_car_wreck, _traffic_cone, _barrel, _traffic_cone), 101),
    "graveyard": Theme([(0, "#0b1020"), (0.5, "#17233d"), (1, "#3c556a")], ("#3f5a4b", "#1c2b23"),
                       _graveyard_skyline, _many(_headstone, _headstone, _cross), 102),
    "farm": Theme([(0, "#232a45"), (0.4, "#5b4a62"), (0.78, "#d88a52"), (1, "#f0c27c")],
                  ("#8c8646", "#4d4a25"), _farm_skyline, _many(_hay_bale, _fence, _hay_bale), 103),
    "military_base": Theme([(0, "#1b2128"), (0.55, "#3d4a4a"), (1, "#8b8a6a")],
                           ("#7a7650", "#3f3d29"), _base_skyline,
                           _many(_sandbags, _crate, _tank_trap), 104),
    "wasteland": Theme([(0, "#2a1410"), (0.5, "#6e2f1e"), (1, "#d8774a")], ("#9a6a48", "#4e3021"),
                       _wasteland_skyline, _many(_rock, _tyre, _bones, _barrel), 105),
}

# Where small things may stand: the screen's sides and the open ground between the rows (the
# road runs along each row and turns at its ends, right after the first row, left after the
# second).
THING_SPOTS = [
    (110, 420), (150, 700), (1810, 450), (1770, 760),
    (470, 480), (800, 470), (1130, 485), (1390, 475),
    (620, 690), (930, 680), (1250, 695), (1560, 690),
    (520, 975), (1400, 985),
]


def _fill(svg, x0, x1, paint):
    svg.rect(x0, 0, x1 - x0, HEIGHT, paint, outline=False)


def draw_span(svg, theme, x0, x1):
    """One theme's sky, skyline and ground over x0..x1, and its things on the spots inside."""
    rng = random.Random(theme.seed)
    svg.rect(x0, 0, x1 - x0, HORIZON + 4, svg.linear(theme.sky), outline=False)
    theme.skyline(svg, x0, x1, rng)
    near, far = theme.ground
    svg.rect(x0, HORIZON, x1 - x0, HEIGHT - HORIZON,
             svg.linear([(0, near), (0.6, mix(near, far, 0.6)), (1, far)]), outline=False)
    for _ in range(8):
        x, y = rng.uniform(x0, x1), rng.uniform(HORIZON + 60, HEIGHT - 40)
        svg.ellipse(x, y, rng.uniform(80, 200), rng.uniform(18, 40), darken(near, 0.25),
                    outline=False, opacity=0.25)
    for x, y in THING_SPOTS:
        if x0 + 40 <= x <= x1 - 40:
            theme.things(svg, x, y, rng)


def blend_seam(svg, left, right, at, width=320):
    """Softens the line between two themes: strips of the right theme's sky and ground laid over
    the left one, stronger towards the seam, where they reach full strength."""
    steps = 12
    near, far = right.ground
    for i in range(steps):
        x = at - width + width * i / steps
        strength = (i + 1) / steps
        svg.rect(x, 0, width / steps + 1, HORIZON + 4, svg.linear(right.sky), outline=False,
                 opacity=strength)
        svg.rect(x, HORIZON, width / steps + 1, HEIGHT - HORIZON,
                 svg.linear([(0, near), (0.6, mix(near, far, 0.6)), (1, far)]), outline=False,
                 opacity=strength)


def vignette(svg):
    svg.rect(0, 0, WIDTH, HEIGHT, svg.radial([(0.6, "#000000", 0), (1, "#05040a", 0.55)],
                                             "50%", "50%", "75%"), outline=False)
    svg.rect(0, 0, WIDTH, 150, svg.linear([(0, "#05040a", 0.6), (1, "#05040a", 0)]),
             outline=False)
    svg.rect(0, HEIGHT - 170, WIDTH, 170, svg.linear([(0, "#05040a", 0), (1, "#05040a", 0.6)]),
             outline=False)

