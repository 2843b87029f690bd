"""The thrown support items as they fly (about 0.4 units, pivot at the middle, so they can spin)
and the target marker that shows where a support will land (a ring with a crosshair, 1.5 units).
They follow the item icons' shapes and colours."""

from .armskit import OLIVE, Part, Sprite, darken, glow

STEEL = "#848b94"
PIN = "#f2c230"


def grenade():
    p = Part("support", "grenade", (0, 0))
    p.ellipse(0, 4, 17, 20, p.shade(OLIVE, 0.3, 0.3))
    for y in (-4, 4, 12):
        p.path(f"M-16 {y} Q0 {y + 4} 16 {y}", None, outline=darken(OLIVE, 0.5), width=2)
    for x in (-7, 0, 7):
        p.line(x, -14, x, 22, darken(OLIVE, 0.5), 2, opacity=0.7)
    p.path("M-7 -22 L7 -22 L7 -15 L-7 -15 Z", STEEL, width=2.5)
    p.path("M6 -21 Q20 -24 18 -4 L14 -5 Q15 -17 6 -17 Z", "#b4bac1", width=2)  # lever
    p.circle(-10, -21, 5, None, outline=PIN, width=2.5)
    p.ellipse(-6, -4, 5, 7, "#ffffff", outline=False, extra='opacity="0.3"')
    return p


def round_bomb(name, glass, core, mark):
    p = Part("support", name, (0, 0))
    p.path("M-6 -26 L6 -26 L6 -18 L-6 -18 Z", "#848b94", width=2.5)
    p.circle(0, 2, 20, p.shade(glass, 0.35, 0.3))
    p.circle(0, 2, 12, core, outline=False, extra='opacity="0.6"')
    mark(p)
    p.ellipse(-8, -6, 5, 7, "#ffffff", outline=False, extra='opacity="0.45"')
    return p


def snowflake(p):
    for a, b in (((0, -8), (0, 12)), ((-9, -3), (9, 7)), ((-9, 7), (9, -3))):
        p.line(a[0], a[1], b[0], b[1], "#1b1b24", 5)
        p.line(a[0], a[1], b[0], b[1], "#ffffff", 2.5)
    p.circle(0, 2, 3, "#ffffff", width=1.5)


def skull(p):
    p.path("M-7 2 Q-7 -7 0 -7 Q7 -7 7 2 L5 5 L5 9 L-5 9 L-5 5 Z", "#1b1b24", outline=False)
    p.circle(-3, 0, 2, "#9ee06a", outline=False)
    p.circle(3, 0, 2, "#9ee06a", outline=False)


def freeze_bomb():
    return round_bomb("freeze", "#9fdcf5", "#e8fbff", snowflake)


def poison_bomb():
    p = round_bomb("poison", "#7fcf3a", "#c8f58a", skull)
    p.circle(16, -20, 3, "#c8f58a", width=1.5)  # a bubble escaping
    return p


def big_bomb():
    p = Part("support", "big_bomb", (0, 0))
    p.path("M4 -22 Q10 -34 20 -32", None, outline="#1b1b24", width=6)  # fuse
    p.path("M4 -22 Q10 -34 20 -32", None, outline="#c9a46a", width=3)
    glow(p, "big_bomb_spark", 21, -33, 9, 9, "#ffe27a", 0.9)
    p.poly([(21, -39), (23, -35), (27, -34), (23, -32), (22, -28), (19, -32), (15, -33),
            (19, -35)], "#fff6b0", width=1.5)
    p.path("M-4 -24 L8 -20 L6 -14 L-6 -18 Z", "#5a6068", width=2.5)
    p.circle(0, 2, 22, p.shade("#3a3f47", 0.3, 0.35))
    p.path("M-21 0 Q0 8 21 0 L20 8 Q0 16 -20 8 Z", "#d9692a", width=2)
    p.ellipse(-9, -8, 6, 8, "#ffffff", outline=False, extra='opacity="0.3"')
    return p


def target_marker():
    """Where a support lands: a red ring with a crosshair, readable over any ground."""
    p = Part("support", "target_marker", (0, 0))
    r = 78
    p.circle(0, 0, r, "#ff3b30", outline=False, extra='opacity="0.12"')
    for width, colour in ((9, "#1b1b24"), (5, "#ff4a3a")):
        p.circle(0, 0, r - 4, None, outline=colour, width=width)
        p.circle(0, 0, r * 0.45, None, outline=colour, width=width - 1)
        for sx, sy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            p.line(sx * r * 0.18, sy * r * 0.18, sx * (r + 6), sy * (r + 6), colour, width)
    p.circle(0, 0, 5, "#fff2b0", width=2)
    return p


def sprites():
    return [Sprite("supports/grenade", grenade()), Sprite("supports/freeze", freeze_bomb()),
            Sprite("supports/poison", poison_bomb()), Sprite("supports/big_bomb", big_bomb()),
            Sprite("supports/target_marker", target_marker())]
