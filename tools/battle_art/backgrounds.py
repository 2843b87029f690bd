"""The five battlefield themes, 1920 × 1080 (17.78 × 10 world units), seen side-on.

Every theme keeps the same layout so the battle reads the same everywhere: a calm, darkish sky
under the HUD strip (y < 120), distant scenery above the horizon (y ≈ 290), the walking band
below it (y 290 … 1048) kept low in contrast, and plain ground under the walls (x < 200).
"""

import math

from .svgdraw import Svg, darken, mix, smooth_closed

WIDTH, HEIGHT = 1920, 1080
HORIZON = 288
GROUND_BOTTOM = 1048
WALL_STRIP = 210  # plain ground under the walls


def _sky(svg, stops):
    svg.rect(0, 0, WIDTH, HORIZON + 4, svg.linear(stops), outline=False)


def _glow(svg, cx, cy, r, colour, strength=0.55):
    svg.circle(cx, cy, r, svg.radial([(0, colour, strength), (1, colour, 0)]), outline=False)


def _ground(svg, near_horizon, far_bottom):
    """The walking band: hazier near the horizon, deeper towards the player, plus a footing."""
    svg.rect(0, HORIZON, WIDTH, HEIGHT - HORIZON,
             svg.linear([(0, near_horizon), (0.55, mix(near_horizon, far_bottom, 0.6)),
                         (1, far_bottom)]), outline=False)
    svg.rect(0, GROUND_BOTTOM, WIDTH, HEIGHT - GROUND_BOTTOM, darken(far_bottom, 0.25),
             outline=False, opacity=0.6)


def _patches(svg, colour, count, opacity, top=HORIZON + 40, bottom=GROUND_BOTTOM - 20,
             size=(90, 220)):
    """Broad, low-contrast ground patches: texture without clutter."""
    rng = svg.rng
    for _ in range(count):
        y = rng.uniform(top, bottom)
        depth = (y - HORIZON) / (GROUND_BOTTOM - HORIZON)  # nearer patches are larger
        rx = rng.uniform(*size) * (0.6 + 0.7 * depth)
        x = rng.uniform(WALL_STRIP + rx * 0.6, WIDTH + 40)
        svg.path(smooth_closed([(x + math.cos(a) * rx * rng.uniform(0.75, 1.15),
                                 y + math.sin(a) * rx * 0.22 * rng.uniform(0.75, 1.2))
                                for a in [i * math.pi / 4 for i in range(8)]]),
                 colour, outline=False, opacity=opacity)


def _tufts(svg, colour, count, top=HORIZON + 30, bottom=GROUND_BOTTOM - 10):
    rng = svg.rng
    for _ in range(count):
        x, y = rng.uniform(WALL_STRIP + 40, WIDTH - 20), rng.uniform(top, bottom)
        s = 0.6 + 0.8 * (y - HORIZON) / (GROUND_BOTTOM - HORIZON)
        blades = [(x - 10 * s, y), (x - 7 * s, y - 14 * s), (x - 3 * s, y), (x + 1 * s, y - 20 * s),
                  (x + 4 * s, y), (x + 9 * s, y - 13 * s), (x + 11 * s, y)]
        svg.poly(blades, colour, outline=False, opacity=0.55)


def _cracks(svg, colour, count, opacity=0.35, width=3):
    rng = svg.rng
    for _ in range(count):
        x = rng.uniform(WALL_STRIP + 80, WIDTH - 60)
        y = rng.uniform(HORIZON + 60, GROUND_BOTTOM - 40)
        pts = [(x, y)]
        for _ in range(rng.randint(3, 5)):
            x += rng.uniform(20, 55) * rng.choice((-1, 1))
            y += rng.uniform(-14, 14)
            pts.append((x, y))
        svg.poly(pts, None, colour, width, opacity, closed=False)
        bx, by = pts[len(pts) // 2]
        svg.poly([(bx, by), (bx + rng.uniform(-30, 30), by + rng.uniform(10, 26))], None, colour,
                 width * 0.7, opacity, closed=False)


def _rows_of_buildings(svg, base, colour, count, heights, widths, windows=None, windows_lit=0.2):
    rng = svg.rng
    x = rng.uniform(-60, 0)
    while x < WIDTH:
        w = rng.uniform(*widths)
        h = rng.uniform(*heights)
        top = base - h
        if rng.random() < 0.35:  # a stepped roof
            svg.poly([(x, base), (x, top + 18), (x + w * 0.3, top + 18), (x + w * 0.3, top),
                      (x + w * 0.75, top), (x + w * 0.75, top + 12), (x + w, top + 12),
                      (x + w, base)], colour, outline=False)
        else:
            svg.rect(x, top, w, h + 2, colour, outline=False)
        if rng.random() < 0.3:
            svg.rect(x + w * 0.6, top - 22, 4, 22, colour, outline=False)  # antenna
        if windows:
            for wy in range(int(top + 14), int(base - 16), 22):
                for wx in range(int(x + 10), int(x + w - 14), 20):
                    if rng.random() < windows_lit:
                        svg.rect(wx, wy, 8, 11, windows, outline=False, opacity=0.8)
        x += w + rng.uniform(4, 26)


def _bare_tree(svg, x, base, height, colour, rng):
    """A dead tree: trunk and a few forking branches as filled tapered strokes."""
    svg.poly([(x - 9, base), (x - 4, base - height * 0.55), (x + 4, base - height * 0.55),
              (x + 10, base)], colour, outline=False)

    def branch(bx, by, angle, length, width, depth):
        ex = bx + math.cos(angle) * length
        ey = by - math.sin(angle) * length
        svg.poly([(bx, by), (ex, ey)], None, colour, width, closed=False)
        if depth:
            for turn in (-0.5, 0.45):
                branch(ex, ey, angle + turn + rng.uniform(-0.15, 0.15), length * 0.68,
                       width * 0.62, depth - 1)

    branch(x, base - height * 0.5, math.pi / 2 + rng.uniform(-0.2, 0.2), height * 0.3, 9, 3)


def _fence_posts(svg, y, spacing, height, colour, start=WALL_STRIP, rail=True, tips=False):
    for x in range(start, WIDTH + spacing, spacing):
        svg.rect(x - 4, y - height, 8, height, colour, outline=False)
        if tips:
            svg.poly([(x - 6, y - height), (x, y - height - 12), (x + 6, y - height)], colour,
                     outline=False)
    if rail:
        svg.rect(start - 10, y - height * 0.8, WIDTH, 5, colour, outline=False)
        svg.rect(start - 10, y - height * 0.35, WIDTH, 5, colour, outline=False)


# ---- themes ---------------------------------------------------------------------------------


def city_street():
    svg = Svg(WIDTH, HEIGHT, seed=11)
    _sky(svg, [(0, "#14162a"), (0.4, "#2c2947"), (0.78, "#7a4a5e"), (1, "#d0805a")])
    _glow(svg, 1380, 300, 220, "#f0a060", 0.35)
    _rows_of_buildings(svg, 262, "#3a3553", 0, (70, 170), (70, 150), "#f3cf86", 0.12)
    _rows_of_buildings(svg, 266, "#24223a", 0, (40, 120), (90, 190), "#f6c36c", 0.08)
    # the far pavement with its kerb, street lamps and a parked car
    svg.rect(0, 258, WIDTH, 30, "#5a566c", outline=False)
    svg.rect(0, 284, WIDTH, 8, "#3a3848", outline=False)
    for x in range(330, WIDTH, 380):
        svg.rect(x - 3, 168, 6, 92, "#1e1d2c", outline=False)
        svg.path(f"M{x} 170 Q{x} 158 {x + 22} 160", None, "#1e1d2c", 5)
        _glow(svg, x + 24, 166, 34, "#ffd98a", 0.6)
        svg.circle(x + 24, 164, 5, "#ffe7a8", outline=False)
    svg.path("M1500 262 L1506 240 L1530 228 L1600 226 L1624 242 L1640 246 L1642 262 Z",
             "#2a2940", outline=False)
    svg.circle(1524, 263, 10, "#17161f", outline=False)
    svg.circle(1616, 263, 10, "#17161f", outline=False)
    _ground(svg, "#5d5b6e", "#2c2b3a")
    _patches(svg, "#22212e", 10, 0.18)
    _patches(svg, "#77748a", 6, 0.1)
    # lane markings: dashes that grow towards the player
    for y, length, thick in ((470, 70, 7), (760, 110, 11)):
        for x in range(WALL_STRIP + 120, WIDTH, length * 2 + 40):
            svg.rect(x, y, length, thick, "#d8c27a", outline=False, opacity=0.28)
    svg.ellipse(1180, 620, 44, 12, "#242331", outline=False, opacity=0.55)
    svg.ellipse(1180, 618, 36, 8, "#3d3b4c", outline=False, opacity=0.5)
    svg.ellipse(640, 930, 58, 15, "#242331", outline=False, opacity=0.5)
    _cracks(svg, "#1f1e2a", 8)
    return svg


def graveyard():
    svg = Svg(WIDTH, HEIGHT, seed=22)
    _sky(svg, [(0, "#0b1020"), (0.45, "#17233d"), (1, "#3c556a")])
    _glow(svg, 1560, 170, 150, "#cfe3ff", 0.3)
    svg.circle(1560, 170, 46, "#e4ecf2", outline=False)
    svg.circle(1576, 160, 10, "#c9d4dc", outline=False)
    svg.circle(1548, 188, 7, "#c9d4dc", outline=False)
    svg.path("M0 250 Q260 190 520 236 T1040 224 T1500 236 T1920 216 L1920 292 L0 292 Z",
             "#1c2a3a", outline=False)
    # the chapel
    svg.poly([(1010, 270), (1010, 190), (1060, 150), (1110, 190), (1110, 270)], "#121a28",
             outline=False)
    svg.poly([(1040, 190), (1040, 110), (1060, 70), (1080, 110), (1080, 190)], "#121a28",
             outline=False)
    svg.rect(1057, 46, 6, 28, "#121a28", outline=False)
    svg.rect(1049, 54, 22, 5, "#121a28", outline=False)
    svg.rect(1052, 210, 16, 26, "#e0b86a", outline=False, opacity=0.7)
    for x, h in ((360, 150), (1760, 190), (700, 110)):
        _bare_tree(svg, x, 276, h, "#101826", svg.rng)
    # headstones in the far row, then the iron fence in front of them
    for x in range(260, WIDTH, 130):
        x += svg.rng.uniform(-30, 30)
        h = svg.rng.uniform(26, 40)
        svg.path(f"M{x:.0f} 282 L{x:.0f} {282 - h + 12:.0f} Q{x + 14:.0f} {282 - h - 6:.0f}"
                 f" {x + 28:.0f} {282 - h + 12:.0f} L{x + 28:.0f} 282 Z", "#4f5a6a", True, 2)
    svg.rect(0, 256, WIDTH, 4, "#0e1420", outline=False)
    svg.rect(0, 280, WIDTH, 4, "#0e1420", outline=False)
    for x in range(WALL_STRIP, WIDTH, 26):
        svg.rect(x - 2, 246, 4, 44, "#0e1420", outline=False)
        svg.poly([(x - 5, 248), (x, 238), (x + 5, 248)], "#0e1420", outline=False)
    _ground(svg, "#3b5346", "#18261f")
    _patches(svg, "#2d2a22", 9, 0.35)  # muddy earth
    _patches(svg, "#567561", 6, 0.14)
    _tufts(svg, "#5f8366", 26)
    # sunken graves: low mounds, quiet enough to walk over
    for x, y in ((760, 520), (1320, 690), (1020, 900), (1620, 430)):
        svg.ellipse(x, y, 80, 16, "#243529", outline=False, opacity=0.6)
        svg.ellipse(x, y - 4, 64, 10, "#4a6251", outline=False, opacity=0.35)
    svg.rect(0, 0, WIDTH, HEIGHT, svg.radial([(0.55, "#000000", 0), (1, "#02040a", 0.45)],
                                             "50%", "55%", "75%"), outline=False)
    return svg


def farm():
    svg = Svg(WIDTH, HEIGHT, seed=33)
    _sky(svg, [(0, "#232a45"), (0.38, "#5b4a62"), (0.75, "#d88a52"), (1, "#f0c27c")])
    _glow(svg, 560, 240, 170, "#ffd27a", 0.5)
    svg.circle(560, 236, 54, "#ffe0a0", outline=False)
    svg.path("M0 226 Q300 168 640 214 T1300 196 T1920 204 L1920 292 L0 292 Z", "#8a8a4a",
             outline=False, opacity=0.85)
    svg.path("M0 258 Q420 214 900 250 T1920 236 L1920 292 L0 292 Z", "#6b7438", outline=False)
    # the barn, the silo and the windmill
    svg.poly([(1180, 270), (1180, 190), (1240, 150), (1300, 190), (1300, 270)], "#9a3a2c", True, 2)
    svg.poly([(1172, 194), (1240, 144), (1308, 194)], None, "#efe3cf", 5, closed=False)
    svg.rect(1222, 212, 36, 58, "#6b241b", True, 2)
    svg.poly([(1222, 212), (1258, 270)], None, "#efe3cf", 3, closed=False)
    svg.poly([(1258, 212), (1222, 270)], None, "#efe3cf", 3, closed=False)
    svg.rect(1320, 160, 44, 110, "#b8b2a2", True, 2)
    svg.path("M1320 162 Q1342 130 1364 162 Z", "#8e8878", True, 2)
    svg.poly([(1660, 270), (1672, 150), (1684, 150), (1696, 270)], "#5a4a3e", True, 2)
    for a in range(4):
        ang = math.radians(20 + 90 * a)
        ex, ey = 1678 + math.cos(ang) * 70, 150 - math.sin(ang) * 70
        svg.poly([(1678, 150), (ex, ey)], None, "#4a3d33", 6, closed=False)
    svg.circle(1678, 150, 7, "#3a2e26", outline=False)
    for x, r in ((880, 34), (935, 26), (1500, 30), (420, 28)):
        svg.path(smooth_closed([(x - r, 268), (x - r, 268 - r), (x, 268 - r * 1.9),
                                (x + r, 268 - r), (x + r, 268)]), "#4d5a2a", outline=False)
        svg.rect(x - 4, 262, 8, 14, "#4a3623", outline=False)
    # hay bales and the paddock fence at the field's edge
    for x in (470, 760, 1460, 1580):
        svg.ellipse(x, 272, 26, 17, "#d8b35a", True, 2)
        svg.ellipse(x - 12, 272, 8, 14, "#c29a45", False)
    _fence_posts(svg, 290, 110, 40, "#5a3f28")
    _ground(svg, "#a7804c", "#5a3c22")
    # furrows: stripes that open out towards the player give the field its depth
    y, gap = HORIZON + 30, 26
    while y < GROUND_BOTTOM:
        svg.path(f"M0 {y:.0f} Q960 {y + gap * 0.25:.0f} {WIDTH} {y - gap * 0.1:.0f}",
                 None, "#5e4126", max(3, gap * 0.22), opacity=0.3)
        y += gap
        gap *= 1.12
    _patches(svg, "#7d8e3e", 6, 0.22)
    _tufts(svg, "#6c7f33", 18)
    return svg


def military_base():
    svg = Svg(WIDTH, HEIGHT, seed=44)
    _sky(svg, [(0, "#1b1f20"), (0.5, "#3e4640"), (1, "#8a8f78")])
    for x, y, w in ((300, 150, 260), (900, 110, 340), (1500, 170, 300)):  # low cloud banks
        svg.ellipse(x, y, w, 26, "#59604f", outline=False, opacity=0.35)
    # hangar, watchtower, radar and tents
    svg.path("M980 272 L980 200 Q1120 110 1260 200 L1260 272 Z", "#4c5443", True, 2)
    for x in range(1010, 1260, 40):
        svg.poly([(x, 272), (x, 170 + abs(x - 1120) * 0.3)], None, "#3e4537", 3, closed=False)
    svg.rect(1080, 220, 80, 52, "#2c3128", True, 2)
    svg.poly([(460, 272), (476, 150), (524, 150), (540, 272)], None, "#2f3430", 5)
    svg.poly([(470, 240), (530, 190), (470, 190), (530, 240)], None, "#2f3430", 3, closed=False)
    svg.rect(452, 118, 96, 34, "#3b4138", True, 2)
    svg.poly([(444, 120), (500, 96), (556, 120)], "#2f3430", True, 2)
    _glow(svg, 520, 134, 30, "#ffe6a0", 0.5)
    svg.path("M1610 200 Q1640 150 1690 168 Z", "#6b7366", True, 2)
    svg.poly([(1650, 180), (1642, 272), (1660, 272)], "#3b4138", True, 2)
    for x in (700, 1400):
        svg.poly([(x - 70, 274), (x, 222), (x + 70, 274)], "#5f6a45", True, 2)
        svg.poly([(x - 10, 274), (x, 244), (x + 10, 274)], "#2c3121", False)
    svg.rect(820, 120, 3, 152, "#2f3430", outline=False)
    svg.rect(1790, 90, 3, 182, "#2f3430", outline=False)
    # the perimeter fence: mesh, posts and the barbed top wire
    svg.rect(WALL_STRIP, 236, WIDTH, 50, "#9aa08a", outline=False, opacity=0.16)
    for x in range(WALL_STRIP, WIDTH, 18):
        svg.poly([(x, 236), (x + 18, 286)], None, "#2a2f2b", 1.5, 0.35, closed=False)
        svg.poly([(x + 18, 236), (x, 286)], None, "#2a2f2b", 1.5, 0.35, closed=False)
    _fence_posts(svg, 288, 120, 56, "#2a2f2b", rail=False)
    zig = [(x, 228 + (6 if (x // 14) % 2 else -6)) for x in range(WALL_STRIP, WIDTH + 14, 14)]
    svg.poly(zig, None, "#2a2f2b", 2, closed=False)
    _ground(svg, "#948a64", "#4d4632")
    _patches(svg, "#6f6748", 10, 0.3)
    _patches(svg, "#a59b74", 5, 0.15)
    # tyre tracks crossing the yard
    for y, spread in ((520, 22), (850, 34)):
        for off in (0, spread * 3):
            svg.path(f"M0 {y + off} Q1000 {y + off - 30} {WIDTH} {y + off + 10}",
                     None, "#5a533a", spread * 0.7, 0.3)
    _cracks(svg, "#4a442f", 4, 0.3)
    return svg


def wasteland():
    svg = Svg(WIDTH, HEIGHT, seed=55)
    _sky(svg, [(0, "#1c1110"), (0.45, "#4a2418"), (0.82, "#a24f26"), (1, "#cf7a3a")])
    _glow(svg, 1320, 210, 150, "#ffb060", 0.35)
    svg.circle(1320, 200, 40, "#f2b070", outline=False, opacity=0.75)
    svg.path("M0 236 Q320 206 700 240 T1400 226 T1920 238 L1920 292 L0 292 Z", "#5a2c1c",
             outline=False)
    # ruins with broken tops and empty windows
    rng = svg.rng
    for x, w, h in ((260, 120, 150), (520, 90, 110), (860, 150, 190), (1560, 130, 160),
                    (1760, 100, 120)):
        top = 282 - h
        jag = [(x + i * w / 6, top + rng.uniform(0, 40)) for i in range(7)]
        svg.poly([(x, 282)] + jag + [(x + w, 282)], "#331a14", outline=False)
        for wy in range(int(top + 50), 262, 34):
            for wx in range(int(x + 14), int(x + w - 20), 30):
                if rng.random() < 0.6:
                    svg.rect(wx, wy, 12, 16, "#7a3a20", outline=False, opacity=0.8)
    # a leaning pylon, a dead tree and a wrecked car
    svg.poly([(1180, 282), (1210, 120), (1222, 120), (1250, 282)], None, "#2a1510", 5)
    svg.poly([(1190, 230), (1242, 180), (1196, 180), (1246, 230)], None, "#2a1510", 3,
             closed=False)
    svg.poly([(1170, 140), (1262, 120)], None, "#2a1510", 6, closed=False)
    _bare_tree(svg, 700, 280, 130, "#2a1510", rng)
    svg.path("M1380 282 L1388 258 L1420 246 L1470 252 L1500 268 L1506 282 Z", "#3a2016",
             outline=False)
    _ground(svg, "#8a5a3a", "#43281a")
    _patches(svg, "#5e3a25", 9, 0.3)
    _patches(svg, "#a8744c", 5, 0.15)
    _cracks(svg, "#3a2215", 14, 0.4, 3.5)
    svg.ellipse(1650, 820, 120, 22, "#7e9a3a", outline=False, opacity=0.22)  # a toxic puddle
    svg.ellipse(1640, 816, 80, 12, "#b5d050", outline=False, opacity=0.18)
    for x, y, r in ((980, 470, 14), (1410, 960, 18), (560, 700, 12)):
        svg.path(f"M{x - r} {y} Q{x - r} {y - r} {x} {y - r} Q{x + r * 1.2} {y - r * 0.8}"
                 f" {x + r * 1.2} {y} Z", "#5e3a25", True, 2)
    return svg


THEMES = {
    "city_street": city_street,
    "graveyard": graveyard,
    "farm": farm,
    "military_base": military_base,
    "wasteland": wasteland,
}


def sprites():
    """(relative path, Svg, pivot) for every background; the pivot is the picture's centre."""
    return [(f"backgrounds/{name}.svg", make(), (WIDTH / 2, HEIGHT / 2))
            for name, make in THEMES.items()]

