"""What flies across the field: the soldier's bullets, pellets, flames, rockets and lightning,
and the zombies' and bosses' shots.

Shots that turn toward their target are drawn pointing right. The zombies' shots travel left,
so their trails stream to the right. Soft light (tracers, flames, lightning, smoke) has no
outline; solid things (rocket, stone, blobs) do.
"""

import math
import random

from .armskit import DARK, OLIVE, RUST, Part, Sprite, darken, glow, rect, shine


def bullet():
    """A bright tracer 0.35 units long; the pivot is its head, where it lands."""
    p = Part("shot", "bullet", (0, 0))
    glow(p, "bullet_glow", -19, 0, 21, 7, "#ffd25a", 0.6)
    p.poly([(0, -2.5), (-38, -1), (-38, 1), (0, 2.5)], "#ffb43a", outline=False,
           extra='opacity="0.85"')
    p.poly([(1, -1.6), (-24, -0.6), (-24, 0.6), (1, 1.6)], "#fffbe0", outline=False)
    return p


def pellet():
    p = Part("shot", "pellet", (0, 0))
    p.poly([(0, -3), (-16, -1), (-16, 1), (0, 3)], "#ffc04a", outline=False, extra='opacity="0.7"')
    p.circle(0, 0, 4, "#fff1b8", width=1.5)
    return p


def flame(frame):
    """A round puff of fire that grows and spins as it flies, so it looks alike all round."""
    p = Part("shot", f"flame_{frame + 1}", (0, 0))
    rng = random.Random(40 + frame)
    glow(p, f"flame_{frame}_glow", 0, 0, 30, 30, "#ff9a2a", 0.55)
    for radius, colour, spikes, wobble in ((22, "#ff6a1f", 9, 6), (15, "#ffae2e", 7, 4),
                                           (8, "#fff0a0", 6, 2)):
        pts = []
        for i in range(spikes * 2):
            angle = math.pi * i / spikes + frame * 0.4
            r = radius + (wobble if i % 2 == 0 else -wobble * 0.6) + rng.uniform(-2, 2)
            pts.append((r * math.cos(angle), r * math.sin(angle)))
        p.poly(pts, colour, outline=False, extra='opacity="0.92"')
    return p


def rocket():
    """The bazooka's rocket pointing right; the pivot is its middle."""
    p = Part("shot", "rocket", (0, 0))
    glow(p, "rocket_tail_glow", -38, 0, 22, 12, "#ffb43a", 0.7)
    p.poly([(-26, -6), (-52, -2), (-44, 0), (-52, 2), (-26, 6)], "#ff8a2a", outline=False)
    p.poly([(-26, -3), (-40, 0), (-26, 3)], "#fff4b0", outline=False)
    p.poly([(-22, -5), (-30, -13), (-18, -13), (-12, -5)], p.shade(DARK), width=2.5)  # fins
    p.poly([(-22, 5), (-30, 13), (-18, 13), (-12, 5)], p.shade(DARK), width=2.5)
    rect(p, -26, -6, 34, 12, p.shade(OLIVE, 0.3, 0.3), r=3)
    p.path("M8 -6 L18 -4 Q26 0 18 4 L8 6 Z", p.shade(RUST))
    p.line(-4, -5, -4, 5, darken(OLIVE, 0.45), 2)
    shine(p, -22, -4, 28, 2.5)
    return p


def rocket_smoke():
    """A pale puff the trail leaves behind; the game tints its alpha and shrinks it."""
    p = Part("shot", "rocket_smoke", (0, 0))
    for cx, cy, r, tone in ((-8, 4, 12, "#c9ccd1"), (8, 3, 12, "#d3d6da"), (0, -6, 14, "#eceef0"),
                            (-3, -9, 6, "#ffffff")):
        p.circle(cx, cy, r, tone, outline=False, extra='opacity="0.85"')
    return p


def lightning(look):
    """A long jagged bolt, 6 units from its left end (the pivot) to its right, stretchable in x."""
    p = Part("shot", f"lightning_{look}", (0, 0))
    rng = random.Random(7 + look * 13)
    length = 648
    steps = 26
    pts = [(0, 0)]
    for i in range(1, steps):
        pts.append((length * i / steps + rng.uniform(-6, 6), rng.uniform(-14, 14)))
    pts.append((length, 0))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    branch_at = [6, 15] if look == 1 else [9, 19]
    branches = []
    for i in branch_at:
        x, y = pts[i]
        side = 1 if y < 0 else -1
        branches.append(f"M{x:.1f} {y:.1f} L{x + 18:.1f} {y + side * 12:.1f} "
                        f"L{x + 30:.1f} {y + side * 9:.1f} L{x + 44:.1f} {y + side * 22:.1f}")
    for width, colour, opacity in ((24, "#3a7dff", 0.25), (11, "#6fc8ff", 0.55),
                                   (5, "#f4fbff", 1)):
        for shape in [d] + branches:
            p.path(shape, None, outline=colour, width=width,
                   extra=f'opacity="{opacity}"' if opacity < 1 else "")
    p.points += [(-12, -36), (length + 12, 36)]  # keep the wide glow inside the sprite
    return p


def zombie_bullet():
    """The flyers' green acid blob, heading left with its drips streaming behind."""
    p = Part("shot", "zombie_bullet", (0, 0))
    glow(p, "zombie_bullet_glow", 8, 0, 26, 16, "#a6ff3a", 0.45)
    p.path("M6 -9 Q22 -8 34 -2 Q22 2 30 7 Q16 8 6 9 Z", "#6fcf2a", outline=False,
           extra='opacity="0.7"')
    p.path("M-12 0 Q-12 -12 0 -12 Q10 -12 14 -4 Q16 4 10 10 Q0 13 -8 9 Q-12 6 -12 0 Z",
           p.shade("#7ad13a", 0.35, 0.3))
    p.circle(-4, -5, 3.5, "#e8ffc0", outline=False, extra='opacity="0.8"')
    p.circle(8, 4, 2.5, "#3f8a1a", outline=False)
    return p


def stone():
    """boss_mug's thrown rock."""
    p = Part("shot", "boss_stone", (0, 0))
    p.path("M-22 4 L-18 -12 L-4 -22 L12 -20 L24 -8 L22 10 L8 22 L-10 20 Z",
           p.shade("#8a8378", 0.3, 0.35))
    p.path("M-8 -10 L2 -2 L14 -6", None, outline=darken("#8a8378", 0.45), width=2.5)
    p.path("M-2 -2 L-4 12", None, outline=darken("#8a8378", 0.45), width=2.5)
    p.path("M-14 -8 L-6 -17 L4 -18 L-6 -12 Z", "#ffffff", outline=False, extra='opacity="0.3"')
    p.circle(12, 10, 3, "#6d7a44", outline=False)  # a bit of moss
    return p


def fireball():
    """boss_soldier's flame shot flying left, its fire streaming behind it."""
    p = Part("shot", "boss_fireball", (0, 0))
    glow(p, "boss_fireball_glow", 10, 0, 46, 28, "#ff8a2a", 0.55)
    p.path("M0 -20 Q30 -24 64 -6 Q40 -4 58 4 Q32 6 50 16 Q24 22 0 20 Z", "#ff6a1f",
           outline=False, extra='opacity="0.9"')
    p.path("M0 -14 Q22 -14 42 -4 Q26 0 36 8 Q18 14 0 14 Z", "#ffae2e", outline=False)
    p.circle(0, 0, 17, p.shade("#ffc43a", 0.5, 0.2), outline="#b8361a", width=3)
    p.circle(-4, -3, 9, "#fff6c8", outline=False)
    return p


def slime_ball():
    """boss_frog's spat slime: a purple-green glob with a shine."""
    p = Part("shot", "boss_slime", (0, 0))
    p.path("M-20 0 Q-20 -20 0 -20 Q18 -20 22 -6 Q30 -2 24 6 Q20 20 0 20 Q-20 20 -20 0 Z",
           p.shade("#8fd04a", 0.35, 0.35))
    p.path("M-10 8 Q0 16 12 8 Q8 14 0 15 Q-8 14 -10 8 Z", "#4e8a24", outline=False)
    p.circle(-6, -8, 5, "#f0ffd0", outline=False, extra='opacity="0.85"')
    p.circle(8, 2, 3.5, "#9b4fc4", width=1.5)
    p.circle(-2, 6, 2.5, "#9b4fc4", outline=False)
    return p


def sprites():
    out = [Sprite("projectiles/bullet", bullet()), Sprite("projectiles/pellet", pellet()),
           Sprite("projectiles/rocket", rocket()),
           Sprite("projectiles/rocket_smoke", rocket_smoke()),
           Sprite("projectiles/zombie_bullet", zombie_bullet()),
           Sprite("projectiles/boss_stone", stone()),
           Sprite("projectiles/boss_fireball", fireball()),
           Sprite("projectiles/boss_slime", slime_ball())]
    out += [Sprite(f"projectiles/flame_{f + 1}", flame(f)) for f in range(4)]
    out += [Sprite(f"projectiles/lightning_{look}", lightning(look)) for look in (1, 2)]
    return out
