"""The three walls in front of the soldier and the fires that grow on them as they weaken.

A wall is one sprite of 216 × 810 units (2.0 × 7.5 world units): it covers x −8.55 … −6.55 and
y −4.95 … 2.55, the full walking band plus a top piece. Zombies come from the right, so the
wall's striking face is its right side.
"""

import math

from .svgdraw import Svg, darken, lighten, mix, smooth_closed

WALL_W, WALL_H = 216, 810
WALL_CENTRE_WORLD = (-7.55, -1.2)


def _nail(svg, x, y):
    svg.circle(x, y, 3, "#4a4a52", True, 1.5)


def _plank(svg, x, y, w, h, colour, angle, rng):
    """A board with grain lines and a nail at each end, turned a little about its centre."""
    cx, cy = x + w / 2, y + h / 2
    svg.open_group(f"rotate({angle:.1f} {cx:.0f} {cy:.0f})")
    svg.rect(x, y, w, h, svg.shade(colour, 0.18, 0.2), rx=3)
    for i in range(2):
        gy = y + h * (0.35 + 0.3 * i)
        svg.path(f"M{x + 8:.0f} {gy:.0f} Q{cx:.0f} {gy + rng.uniform(-3, 3):.0f} {x + w - 10:.0f}"
                 f" {gy:.0f}", None, darken(colour, 0.3), 2)
    _nail(svg, x + 10, cy)
    _nail(svg, x + w - 10, cy)
    svg.close_group()


def _sandbag(svg, x, y, w, h, colour):
    svg.path(smooth_closed([(x, y + h * 0.5), (x + 4, y), (x + w * 0.5, y - 3), (x + w - 4, y),
                            (x + w, y + h * 0.5), (x + w - 4, y + h), (x + w * 0.5, y + h + 3),
                            (x + 4, y + h)]), svg.shade(colour, 0.25, 0.2))
    svg.path(f"M{x + w * 0.78:.0f} {y + 5:.0f} Q{x + w * 0.72:.0f} {y + h / 2:.0f}"
             f" {x + w * 0.78:.0f} {y + h - 5:.0f}", None, darken(colour, 0.35), 2)


def home_wall():
    svg = Svg(WALL_W, WALL_H, seed=101)
    rng = svg.rng
    wood = "#9c6a3c"
    # upright boards with broken tops, the barricade's back
    for i, x in enumerate(range(78, 206, 32)):
        top = 18 + rng.uniform(0, 34)
        svg.poly([(x, WALL_H - 6), (x, top + 10), (x + 10, top), (x + 18, top + 14),
                  (x + 30, top + 4), (x + 30, WALL_H - 6)],
                 svg.shade(mix(wood, "#7a5030", 0.3 * (i % 2)), 0.15, 0.25))
        svg.line(x + 15, top + 40, x + 15, WALL_H - 30, darken(wood, 0.35), 2, 0.6)
    # cross planks nailed over them, every segment of the wall
    for y in range(96, WALL_H - 40, 128):
        _plank(svg, 62, y, 150, 30, "#b98550", rng.uniform(-5, 5), rng)
    # sandbags stacked along the front, staggered like bricks
    row = 0
    for y in range(WALL_H - 44, 40, -38):
        offset = 0 if row % 2 == 0 else -26
        for x in range(6 + offset, 110, 52):
            if x + 52 > 6:
                tone = mix("#c8ad7c", "#a89062", rng.uniform(0, 0.6))
                _sandbag(svg, max(x, 4), y, 52 if x >= 4 else 52 + x - 4, 36, tone)
        row += 1
    return svg


def _rivets(svg, x, y1, y2, step=26):
    for y in range(int(y1), int(y2), step):
        svg.circle(x, y, 4, "#c9d1d8", "#2c3038", 1.5)


def _hazard_band(svg, x, y, w, h, vertical=True):
    svg.rect(x, y, w, h, "#f2c230")
    stripe, gap = 22, 44
    span = h if vertical else w
    for s in range(-gap, int(span) + gap, gap):
        if vertical:
            pts = [(x, y + s), (x + w, y + s - w * 0.8), (x + w, y + s - w * 0.8 + stripe),
                   (x, y + s + stripe)]
            pts = [(px, min(max(py, y), y + h)) for px, py in pts]
        else:
            pts = [(x + s, y + h), (x + s + h * 0.8, y), (x + s + h * 0.8 + stripe, y),
                   (x + s + stripe, y + h)]
            pts = [(min(max(px, x), x + w), py) for px, py in pts]
        svg.poly(pts, "#23232b", outline=False)
    svg.rect(x, y, w, h, None)


def metal_wall():
    svg = Svg(WALL_W, WALL_H, seed=202)
    rng = svg.rng
    steel = "#8d99a6"
    # braces behind the plates
    for y in range(60, WALL_H - 60, 135):
        svg.poly([(14, y + 120), (44, y)], None, "#4d5560", 12)
        svg.poly([(14, y + 120), (44, y)], None, "#6d7783", 6)
    # stacked plates, each with rivets along its edges
    plate_h = 126
    for i, y in enumerate(range(44, WALL_H - 20, plate_h + 4)):
        h = min(plate_h, WALL_H - 10 - y)
        tone = mix(steel, "#6f7b88", 0.35 * (i % 2))
        svg.rect(34, y, 150, h, svg.shade(tone, 0.3, 0.25), rx=4)
        svg.rect(40, y + 6, 138, 6, lighten(tone, 0.35), outline=False, opacity=0.6)
        _rivets(svg, 46, y + 18, y + h - 6)
        _rivets(svg, 172, y + 18, y + h - 6)
        if rng.random() < 0.6:  # a scuff from earlier fights
            sx, sy = rng.uniform(70, 130), y + rng.uniform(30, h - 30)
            svg.line(sx, sy, sx + rng.uniform(18, 34), sy + rng.uniform(-10, 10),
                     darken(tone, 0.35), 2)
    # hazard stripes down the striking face and across the top
    _hazard_band(svg, 184, 44, 26, WALL_H - 54)
    svg.rect(26, 20, 190, 28, "#5b6470", rx=4)
    _hazard_band(svg, 34, 26, 174, 16, vertical=False)
    return svg


def _stake(svg, x1, y1, x2, y2, width, wood):
    """A sharpened log from (x1, y1) to its point at (x2, y2), with a pale cut near the tip."""
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
    length = math.hypot(x2 - x1, y2 - y1)
    bx, by = x2 - math.cos(a) * width * 1.4, y2 - math.sin(a) * width * 1.4
    svg.poly([(x1 + nx, y1 + ny), (bx + nx, by + ny), (x2, y2), (bx - nx, by - ny),
              (x1 - nx, y1 - ny)], svg.shade(wood, 0.2, 0.25))
    svg.poly([(bx + nx * 0.8, by + ny * 0.8), (x2, y2), (bx - nx * 0.8, by - ny * 0.8)],
             "#e2c08a", True, 2)
    if length > 60:
        mx, my = (x1 + bx) / 2, (y1 + by) / 2
        svg.line(mx - nx * 0.4, my - ny * 0.4, mx + math.cos(a) * 24 - nx * 0.4,
                 my + math.sin(a) * 24 - ny * 0.4, darken(wood, 0.35), 2)


def _barbed_wire(svg, x, y1, y2, rng):
    pts = []
    for i, y in enumerate(range(int(y1), int(y2), 24)):
        pts.append((x + (7 if i % 2 else -7) + rng.uniform(-2, 2), y))
    svg.poly(pts, None, "#3a3e46", 3, closed=False)
    svg.poly(pts, None, "#9aa2ac", 1.2, closed=False)
    for px, py in pts[1::2]:
        svg.line(px - 6, py - 6, px + 6, py + 6, "#3a3e46", 2.5)
        svg.line(px - 6, py + 6, px + 6, py - 6, "#3a3e46", 2.5)


def thorn_wall():
    svg = Svg(WALL_W, WALL_H, seed=303)
    rng = svg.rng
    wood = "#8a6238"
    # a row of sharpened stakes pointing at the zombies, crossed over a log spine
    for y in range(70, WALL_H - 30, 92):
        up = rng.uniform(-8, 8)
        _stake(svg, 18, y + 40, 206, y - 24 + up, 22, mix(wood, "#6e4c2a", rng.uniform(0, 0.5)))
        _stake(svg, 18, y - 30, 200, y + 30 + up, 20, mix(wood, "#a0774a", rng.uniform(0, 0.5)))
    svg.rect(64, 14, 40, WALL_H - 22, svg.shade("#6b4a2a", 0.2, 0.25), rx=12)
    svg.poly([(64, 24), (84, 0), (104, 24)], "#e2c08a", True, 2)
    for y in range(60, WALL_H - 40, 110):
        svg.path(f"M70 {y} Q84 {y + 8} 98 {y}", None, "#4a321c", 2)
        svg.rect(60, y + 40, 48, 10, "#4a4d55", True, 2)  # iron bands holding the stakes
    _barbed_wire(svg, 140, 30, WALL_H - 10, rng)
    _barbed_wire(svg, 178, 44, WALL_H - 20, rng)
    return svg


# ---- fires ----------------------------------------------------------------------------------

FLAME_LAYERS = (("#d8401c", 1.0), ("#f58a1f", 0.72), ("#ffd34d", 0.45), ("#fff3b0", 0.22))


def _tongue(cx, base, w, h, lean):
    return (f"M{cx - w / 2:.1f} {base:.1f} Q{cx - w / 2:.1f} {base - h * 0.55:.1f}"
            f" {cx + lean:.1f} {base - h:.1f} Q{cx + w / 2 + lean * 0.2:.1f} {base - h * 0.45:.1f}"
            f" {cx + w / 2:.1f} {base:.1f} Q{cx:.1f} {base + w * 0.35:.1f}"
            f" {cx - w / 2:.1f} {base:.1f} Z")


def flame_cluster(svg, cx, base, width, height, tongues, rng, char=True):
    """Layered flame tongues, outer red to inner white, with embers rising above them."""
    if char:
        svg.ellipse(cx, base, width * 0.55, width * 0.16, "#1b1b24", outline=False, opacity=0.45)
    shapes = []
    for i in range(tongues):
        t = (i + 0.5) / tongues - 0.5
        w = width / tongues * 1.9 * rng.uniform(0.85, 1.1)
        h = height * (1 - abs(t) * 1.1) * rng.uniform(0.75, 1.0)
        shapes.append((cx + t * width * 0.75, w, h, rng.uniform(-0.18, 0.18) * w))
    for colour, scale in FLAME_LAYERS:
        for x, w, h, lean in shapes:
            svg.path(_tongue(x, base, w * (0.4 + 0.6 * scale), h * scale, lean * scale), colour,
                     outline=False)
    for _ in range(max(2, tongues)):
        svg.circle(cx + rng.uniform(-width / 2, width / 2), base - height * rng.uniform(0.85, 1.15),
                   rng.uniform(2, 4.5), "#ffb43a", outline=False, opacity=0.85)


FIRES = {  # name: (width, height, tongues, suggested world position of the base centre)
    "fire_small": (76, 96, 3, (-7.25, 1.0)),
    "fire_medium": (120, 156, 4, (-7.85, -2.6)),
    "fire_large": (176, 236, 5, (-7.5, -0.6)),
}


def fire(name, frame):
    w, h, tongues, _ = FIRES[name]
    svg = Svg(w + 16, h + 26, seed=w * 131 + frame * 7919)
    flame_cluster(svg, (w + 16) / 2, h + 14, w, h, tongues, svg.rng)
    return svg


def sprites():
    walls = [(f"defences/wall_{name}.svg", make(), (WALL_W / 2, WALL_H / 2),
              {"position": list(WALL_CENTRE_WORLD)})
             for name, make in (("home", home_wall), ("metal", metal_wall),
                                ("thorn", thorn_wall))]
    fires = []
    for name, (w, h, _, place) in FIRES.items():
        for frame in (1, 2, 3):
            fires.append((f"defences/{name}_{frame}.svg", fire(name, frame), ((w + 16) / 2, h + 14),
                          {"position": list(place)}))
    return walls + fires
