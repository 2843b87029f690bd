"""Impacts, explosions, blood, fire, ice, smoke, poison and the big bomb's flash.

Soft effects (smoke, flashes, fireballs, clouds) have no dark outline; solid things (ice,
debris, blood drops on the ground) keep the game's outline. Every sprite's pivot is the point
the game places: the effect's centre, or the base for things that stand on the ground.
"""

import math
import random

from .defences import flame_cluster
from .svgdraw import OUTLINE, Svg, blob, darken, lighten, smooth_closed, star_points

U = 108  # SVG units per world unit

BLOOD = "#a3161c"
BLOOD_DARK = "#66090f"
BLOOD_LIGHT = "#d8363a"


def _centred(size_w, size_h=None, seed=1):
    size_h = size_h or size_w
    svg = Svg(round(size_w), round(size_h), seed)
    return svg, svg.width / 2, svg.height / 2


# ---- blood ----------------------------------------------------------------------------------


def blood_splash(variant):
    """A splat lying on the ground, flattened by the side-on view."""
    svg, cx, cy = _centred(0.9 * U, 0.42 * U, seed=400 + variant)
    rng = svg.rng
    rx, ry = svg.width * 0.3, svg.height * 0.26
    svg.path(blob(cx, cy, rx, ry, 9, rng, 0.3), BLOOD_DARK, True, 2.5)
    svg.path(blob(cx - 3, cy - 2, rx * 0.7, ry * 0.6, 7, rng, 0.25), BLOOD, outline=False)
    for _ in range(4 + variant):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(1.15, 1.45)
        svg.ellipse(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, rng.uniform(3, 6),
                    rng.uniform(2, 3.5), BLOOD_DARK, True, 2)
    svg.ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.22, ry * 0.16, BLOOD_LIGHT, outline=False,
                opacity=0.7)
    return svg


def _drop(svg, x, y, r, angle, colour):
    """A drop flying outwards: round at the back, pointed along its flight."""
    tip = (x + math.cos(angle) * r * 2.2, y + math.sin(angle) * r * 2.2)
    side = angle + math.pi / 2
    pts = [(x + math.cos(side) * r, y + math.sin(side) * r), tip,
           (x - math.cos(side) * r, y - math.sin(side) * r),
           (x - math.cos(angle) * r, y - math.sin(angle) * r)]
    svg.path(smooth_closed(pts), colour, True, 2)


def blood_burst_into(svg, cx, cy, radius, frame, frames, rng, drops=12):
    """One frame of a spray: a core that shrinks while the drops fly out and get smaller."""
    t = frame / frames
    if t < 0.75:
        core = radius * (0.45 - 0.35 * t)
        svg.path(blob(cx, cy, core, core, 8, rng, 0.3), BLOOD, True, 2.5)
        svg.circle(cx - core * 0.3, cy - core * 0.3, core * 0.3, BLOOD_LIGHT, outline=False)
    for i in range(drops):
        a = 2 * math.pi * i / drops + rng.uniform(-0.25, 0.25)
        d = radius * (0.35 + 0.6 * t) * rng.uniform(0.7, 1.0)
        r = radius * 0.09 * (1.2 - 0.6 * t) * rng.uniform(0.7, 1.2)
        _drop(svg, cx + math.cos(a) * d, cy + math.sin(a) * d + radius * 0.25 * t * t, r, a,
              BLOOD if i % 3 else BLOOD_DARK)


def blood_burst(frame):
    svg, cx, cy = _centred(0.9 * U, seed=410)  # same seed per frame: drops keep their paths
    blood_burst_into(svg, cx, cy, svg.width * 0.46, frame, 3, svg.rng)
    return svg


def big_blood():
    """The large splat a boss leaves: a pool with long streaks and scattered drops."""
    svg, cx, cy = _centred(2.2 * U, 1.1 * U, seed=420)
    rng = svg.rng
    for i in range(7):
        a = math.pi * 2 * i / 7 + rng.uniform(-0.2, 0.2)
        length = rng.uniform(0.32, 0.46) * svg.width
        ex, ey = cx + math.cos(a) * length, cy + math.sin(a) * length * 0.45
        svg.poly([(cx, cy), (ex, ey)], None, OUTLINE, 16, closed=False)
        svg.poly([(cx, cy), (ex, ey)], None, BLOOD_DARK, 10, closed=False)
        svg.circle(ex, ey, rng.uniform(7, 11), BLOOD_DARK, True, 2.5)
    svg.path(blob(cx, cy, svg.width * 0.28, svg.height * 0.3, 12, rng, 0.25), BLOOD_DARK, True)
    svg.path(blob(cx - 6, cy - 4, svg.width * 0.2, svg.height * 0.2, 9, rng, 0.2), BLOOD, False)
    svg.ellipse(cx - svg.width * 0.08, cy - svg.height * 0.1, 22, 9, BLOOD_LIGHT, False,
                opacity=0.7)
    for _ in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.36, 0.48)
        svg.circle(cx + math.cos(a) * svg.width * d, cy + math.sin(a) * svg.height * d,
                   rng.uniform(3, 6), BLOOD_DARK, True, 2)
    return svg


def boss_blood(frame):
    svg, cx, cy = _centred(3.4 * U, seed=430)
    blood_burst_into(svg, cx, cy, svg.width * 0.46, frame, 4, svg.rng, drops=18)
    return svg


# ---- impacts and explosions -----------------------------------------------------------------


def impact(frame):
    """A bullet's hit: a spark star, then a widening ring and a puff of dust."""
    svg, cx, cy = _centred(0.55 * U, seed=440)
    r = svg.width / 2
    if frame == 1:
        svg.poly(star_points(cx, cy, r * 0.9, r * 0.3, 6, rng=svg.rng, jitter=0.25), "#ffe27a",
                 False)
        svg.poly(star_points(cx, cy, r * 0.5, r * 0.18, 6, 0.3, rng=svg.rng, jitter=0.2),
                 "#ffffff", False)
    elif frame == 2:
        svg.circle(cx, cy, r * 0.62, None, "#ffd45a", 5, 0.9)
        svg.circle(cx, cy, r * 0.32, "#fff2b8", outline=False, opacity=0.9)
        for i in range(5):
            a = 2 * math.pi * i / 5 + 0.4
            svg.line(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7,
                     cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95, "#ffe27a", 3)
    else:
        for i in range(5):
            a = 2 * math.pi * i / 5
            svg.circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55 - r * 0.1,
                       r * 0.17, "#c9bfae", outline=False, opacity=0.4)
        svg.circle(cx, cy, r * 0.88, None, "#ffe9a0", 1.5, 0.4)
    return svg


FIRE_RIM = "#c2321a"


def _puff(svg, x, y, r, colour, opacity=1.0, highlight=None):
    svg.circle(x, y, r, colour, outline=False, opacity=opacity)
    if highlight:
        svg.circle(x - r * 0.25, y - r * 0.28, r * 0.55, highlight, outline=False,
                   opacity=opacity)


def explosion_into(svg, cx, cy, radius, frame, seed):
    """Four frames: a white flash, a fireball, a breaking fireball with smoke, a fading smoke."""
    rng = random.Random(seed)
    puffs = [(2 * math.pi * i / 8 + rng.uniform(-0.3, 0.3), rng.uniform(0.8, 1.1))
             for i in range(8)]
    if frame == 1:
        svg.circle(cx, cy, radius * 0.75,
                   svg.radial([(0, "#ffffff"), (0.5, "#fff4b0", 0.9), (1, "#ffc040", 0)]), False)
        svg.poly(star_points(cx, cy, radius * 0.7, radius * 0.3, 8, rng=rng, jitter=0.2),
                 "#fff6c8", False)
        svg.circle(cx, cy, radius * 0.28, "#ffffff", outline=False)
        return
    spread = {2: 0.42, 3: 0.58, 4: 0.7}[frame]
    size = {2: 0.36, 3: 0.34, 4: 0.3}[frame]
    if frame >= 3:  # smoke behind the fire
        smoke = "#5a5250" if frame == 3 else "#7a7370"
        for a, k in puffs:
            _puff(svg, cx + math.cos(a) * radius * spread * k,
                  cy + math.sin(a) * radius * spread * k * 0.9 - radius * 0.08 * frame,
                  radius * size * k, smoke, 0.85 if frame == 3 else 0.55, lighten(smoke, 0.2))
    if frame <= 3:
        layers = ((FIRE_RIM, 1.0), ("#f5821f", 0.8), ("#ffc93c", 0.55), ("#fff2a8", 0.3))
        shrink = 1.0 if frame == 2 else 0.7
        for colour, k_layer in layers:
            for a, k in puffs:
                d = radius * spread * 0.55 * k * shrink
                _puff(svg, cx + math.cos(a) * d, cy + math.sin(a) * d,
                      radius * size * k * k_layer * shrink * 1.2, colour)
            svg.circle(cx, cy, radius * 0.4 * k_layer * shrink, colour, outline=False)
    if frame == 4:
        for a, k in puffs[::3]:
            svg.circle(cx + math.cos(a) * radius * 0.85, cy + math.sin(a) * radius * 0.85,
                       radius * 0.04, "#ff9a3a", outline=False)


def explosion(width_units, seed):
    def frame_svg(frame):
        svg, cx, cy = _centred(width_units * U, seed=seed)
        explosion_into(svg, cx, cy, svg.width * 0.48, frame, seed)
        return svg
    return frame_svg


def smoke_puff():
    svg, cx, cy = _centred(0.55 * U, seed=450)
    r = svg.width / 2
    for dx, dy, k in ((-0.3, 0.15, 0.55), (0.28, 0.12, 0.5), (0, -0.2, 0.62)):
        svg.circle(cx + dx * r, cy + dy * r, r * k,
                   svg.radial([(0, "#d8d4d0", 0.9), (0.7, "#a9a49f", 0.7), (1, "#8e8984", 0)]),
                   outline=False)
    return svg


# ---- fire, ice, freeze, poison --------------------------------------------------------------

ZOMBIE_FLAME_W, ZOMBIE_FLAME_H = 1.0 * U, 1.45 * U


def zombie_flames(frame):
    """Flames wrapping a burning zombie; the pivot (its body centre) sits low in the sprite."""
    svg = Svg(round(ZOMBIE_FLAME_W + 16), round(ZOMBIE_FLAME_H + 20), seed=460 + frame * 31)
    flame_cluster(svg, svg.width / 2, svg.height - 16, ZOMBIE_FLAME_W, ZOMBIE_FLAME_H, 4,
                  svg.rng, char=False)
    return svg


def ice_block():
    """A clear ice block over a frozen zombie, see-through so the zombie stays readable."""
    svg = Svg(round(1.15 * U), round(1.75 * U), seed=470)
    w, h = svg.width, svg.height
    outline = [(8, 26), (34, 6), (w - 22, 4), (w - 6, 30), (w - 4, h - 30), (w - 26, h - 6),
               (20, h - 4), (4, h - 34)]
    svg.poly(outline, svg.linear([(0, "#e6f8ff", 0.78), (0.5, "#9edcf5", 0.55),
                                  (1, "#5fb3de", 0.7)], "0%", "0%", "100%", "100%"))
    svg.poly([(34, 6), (w - 22, 4), (w - 6, 30), (w - 30, 40), (24, 38), (8, 26)], "#f2fcff",
             outline=False, opacity=0.55)  # the lit top face
    svg.poly([(w - 30, 40), (w - 6, 30), (w - 4, h - 30), (w - 26, h - 6), (w - 30, h - 36)],
             "#4a9ccb", outline=False, opacity=0.35)  # the shaded side
    for x1, y1, x2, y2 in ((22, 60, 40, 110), (40, 110, 30, 150), (w - 46, h - 60, w - 30, h - 30),
                           (w * 0.55, 70, w * 0.62, 100)):
        svg.line(x1, y1, x2, y2, "#ffffff", 2.5, 0.8)
    svg.poly([(18, 48), (26, 44), (22, h * 0.55), (14, h * 0.5)], "#ffffff", outline=False,
             opacity=0.7)
    return svg


def freeze_area():
    """A frosty ring on the ground where a freeze bomb lands (3 world units across)."""
    svg, cx, cy = _centred(3.0 * U, seed=480)
    r = svg.width / 2 - 6
    rng = svg.rng
    svg.circle(cx, cy, r, svg.radial([(0, "#dff6ff", 0.15), (0.7, "#b5e6fa", 0.35),
                                      (0.92, "#e8faff", 0.75), (1, "#9fd8f2", 0.3)]), False)
    svg.circle(cx, cy, r * 0.93, None, "#ffffff", 4, 0.75)
    for i in range(16):  # ice crystals standing on the rim
        a = 2 * math.pi * i / 16 + rng.uniform(-0.08, 0.08)
        length = rng.uniform(18, 30)
        bx, by = cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9
        side = a + math.pi / 2
        svg.poly([(bx + math.cos(side) * 6, by + math.sin(side) * 6),
                  (bx + math.cos(a) * length, by + math.sin(a) * length),
                  (bx - math.cos(side) * 6, by - math.sin(side) * 6)], "#e6f8ff", "#5fb3de", 2)
    for _ in range(7):  # snowflake sparkles
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0.15, 0.7) * r
        x, y, s = cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(7, 12)
        for k in range(3):
            ang = math.pi * k / 3
            svg.line(x - math.cos(ang) * s, y - math.sin(ang) * s, x + math.cos(ang) * s,
                     y + math.sin(ang) * s, "#ffffff", 2.5, 0.85)
    return svg


POISON = "#7fcf3a"


def poison_cloud(frame):
    """A green cloud with bubbles that rise and pop from frame to frame."""
    svg, cx, cy = _centred(2.0 * U, 1.6 * U, seed=490)
    rng = random.Random(491)
    w, h = svg.width, svg.height
    for i in range(7):
        a = 2 * math.pi * i / 7
        k = rng.uniform(0.8, 1.1) * (1 + 0.05 * frame)
        svg.circle(cx + math.cos(a) * w * 0.22 * k, cy + math.sin(a) * h * 0.16 * k,
                   w * 0.18 * k, svg.radial([(0, "#a6e35a", 0.7), (0.75, POISON, 0.5),
                                            (1, "#4e8f22", 0)]), outline=False)
    for i in range(9):
        bx = cx + rng.uniform(-0.38, 0.38) * w
        base_y = cy + rng.uniform(-0.1, 0.35) * h
        rise = ((i + frame) % 3) * h * 0.14
        r = rng.uniform(6, 13) * (1 + 0.15 * ((i + frame) % 3))
        if (i + frame) % 4 == 0:  # popping: a broken ring
            svg.path(f"M{bx - r:.1f} {base_y - rise:.1f} A{r:.1f} {r:.1f} 0 1 1"
                     f" {bx + r * 0.7:.1f} {base_y - rise + r * 0.7:.1f}", None, "#3f7a1c", 2.5)
            continue
        svg.circle(bx, base_y - rise, r, "#b8f06a", "#3f7a1c", 2.5, 0.85)
        svg.circle(bx - r * 0.35, base_y - rise - r * 0.35, r * 0.28, "#f2ffd8", outline=False)
    return svg


# ---- the big bomb and debris ----------------------------------------------------------------


def bigbomb_flash():
    """A full-screen white-yellow burst; the game fades it out."""
    svg = Svg(1920, 1080, seed=500)
    svg.rect(0, 0, 1920, 1080, svg.radial([(0, "#ffffff"), (0.35, "#fffbe0", 0.95),
                                           (0.75, "#ffe680", 0.85), (1, "#ffc940", 0.75)],
                                          "50%", "50%", "60%"), outline=False)
    rng = svg.rng
    for i in range(18):  # rays from the centre
        a = 2 * math.pi * i / 18 + rng.uniform(-0.05, 0.05)
        spread = 0.05
        far = 1400
        svg.poly([(960, 540), (960 + math.cos(a - spread) * far, 540 + math.sin(a - spread) * far),
                  (960 + math.cos(a + spread) * far, 540 + math.sin(a + spread) * far)],
                 "#ffffff", outline=False, opacity=0.35)
    svg.circle(960, 540, 260, svg.radial([(0, "#ffffff"), (1, "#ffffff", 0)]), outline=False)
    return svg


def falling_item():
    """Generic debris knocked off a zombie: a splintered board with a bent nail."""
    svg = Svg(round(0.6 * U), round(0.34 * U), seed=510)
    w, h = svg.width, svg.height
    svg.poly([(6, 12), (w - 14, 6), (w - 4, 12), (w - 12, 15), (w - 6, 20), (w - 16, h - 8),
              (8, h - 4)], svg.shade("#a87444", 0.2, 0.25))
    svg.line(14, h * 0.5, w - 22, h * 0.42, darken("#a87444", 0.35), 2)
    svg.poly([(18, 10), (16, 3), (24, 1)], None, "#6e737c", 2.5, closed=False)
    svg.circle(18, h * 0.55, 3, "#4a4a52", True, 1.5)
    return svg


def sprites():
    out = []

    def add(name, svg, pivot=None):
        out.append((f"effects/{name}.svg", svg, pivot or (svg.width / 2, svg.height / 2)))

    for v in (1, 2):
        add(f"blood_splash_{v}", blood_splash(v))
    for f in (1, 2, 3):
        add(f"blood_burst_{f}", blood_burst(f))
        add(f"impact_{f}", impact(f))
    small, large, boss = explosion(1.1, 600), explosion(2.5, 610), explosion(3.6, 620)
    for f in (1, 2, 3, 4):
        add(f"explosion_small_{f}", small(f))
        add(f"explosion_large_{f}", large(f))
        add(f"boss_explosion_{f}", boss(f))
        add(f"boss_blood_{f}", boss_blood(f))
    for f in (1, 2, 3):
        flames = zombie_flames(f)
        add(f"flames_{f}", flames, (flames.width / 2, flames.height * 0.62))
        add(f"poison_cloud_{f}", poison_cloud(f))
    add("ice_block", ice_block())
    add("freeze_area", freeze_area())
    add("smoke_puff", smoke_puff())
    add("big_blood", big_blood())
    add("bigbomb_flash", bigbomb_flash())
    add("falling_item", falling_item())
    return out
