"""The two flying zombies, facing left, about 1.2 units long: `ruoi`, a giant rotten fly, and
`muoi`, a giant mosquito. Their frame's origin is the point they hover at (their position);
the shadow lies on the ground below them. Wings are parts of their own that flap about their
roots; the head carries the anchor "muzzle" where their acid shots start."""

from .armskit import BONE, ROT_RED, Part, Rig, darken, lighten, limb

WING = "#cfe3ee"
VEIN = "#4a5a66"


def wing(kind, name, root, tip, width, far):
    """A see-through wing from its root (the pivot) to its tip, with a few veins."""
    p = Part(kind, name, root)
    (rx, ry), (tx, ty) = root, tip
    dx, dy = tx - rx, ty - ry
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * width, dx / length * width
    p.path(f"M{rx} {ry} Q{rx + dx * 0.5 + nx} {ry + dy * 0.5 + ny} {tx} {ty} "
           f"Q{rx + dx * 0.55 - nx * 0.45} {ry + dy * 0.55 - ny * 0.45} {rx} {ry} Z",
           darken(WING, 0.15) if far else WING, extra=f'fill-opacity="{0.45 if far else 0.6}"')
    for t, s in ((0.9, 0.35), (0.7, 0.6), (0.45, 0.55)):
        p.path(f"M{rx} {ry} Q{rx + dx * t * 0.5 + nx * s} {ry + dy * t * 0.5 + ny * s} "
               f"{rx + dx * t + nx * s * 0.4} {ry + dy * t + ny * s * 0.4}", None,
               outline=VEIN, width=1.5, extra='opacity="0.7"')
    p.path(f"M{rx + dx * 0.2} {ry + dy * 0.2} Q{rx + dx * 0.45 + nx * 0.6} "
           f"{ry + dy * 0.45 + ny * 0.6} {rx + dx * 0.7} {ry + dy * 0.7 + ny * 0.1}", None,
           outline="#ffffff", width=2, extra='opacity="0.5"')
    return p


def dangling_legs(kind, hip, feet, colour, width):
    p = Part(kind, "legs", hip)
    hx, hy = hip
    for (kx, ky), (fx, fy) in feet:
        limb(p, [(hx + kx * 0.2, hy), (hx + kx, hy + ky), (hx + fx, hy + fy)], colour, width)
        p.line(hx + fx, hy + fy, hx + fx - 5, hy + fy + 3, colour, 2.5)
    return p


def rig_of(kind, parts, parents, points):
    return Rig(kind, f"battle/flying/{kind}", parts, parents, points, shadow=((0, 78), [0.75, 0.6]))


# ---- ruoi: a bloated, rotting fly -----------------------------------------------------------
RUOI_SHELL = "#3d5a55"
RUOI_BELLY = "#6b8a4e"


def ruoi_body():
    p = Part("ruoi", "body", (0, 0))
    p.path("M4 -10 Q30 -30 56 -10 Q66 8 48 22 Q24 34 6 16 Z", p.shade(RUOI_BELLY, 0.25, 0.3))
    for x, top, bottom in ((20, -16, 24), (32, -19, 25), (44, -16, 20)):
        p.path(f"M{x} {top} Q{x + 6} 2 {x - 2} {bottom}", None,
               outline=darken(RUOI_BELLY, 0.45), width=2)
    p.ellipse(36, 8, 8, 6, ROT_RED, width=2)  # a rotten sore
    p.ellipse(34, 6.5, 3.5, 2.5, "#c4525a", outline=False)
    p.circle(-6, -4, 19, p.shade(RUOI_SHELL, 0.3, 0.3))
    for x, y in ((-14, -16), (-2, -20), (6, -12)):  # bristles
        p.line(x, y, x - 2, y - 7, "#1b1b24", 2)
    p.highlight("M-20 -10 Q-16 -20 -4 -21 Q-14 -16 -16 -6 Z", 0.3)
    return p


def ruoi_head():
    p = Part("ruoi", "head", (-20, -2))
    p.circle(-34, -2, 16, p.shade(darken(RUOI_SHELL, 0.1)))
    p.ellipse(-40, -8, 11, 12, p.shade("#c2303a", 0.35, 0.2), width=2.5)  # compound eyes
    p.ellipse(-28, -12, 8, 9, p.shade("#a82a33", 0.3, 0.2), width=2)
    for x, y in ((-44, -12), (-39, -4), (-36, -13), (-42, -2)):
        p.circle(x, y, 1.6, "#ffb0b0", outline=False, extra='opacity="0.7"')
    p.path("M-38 10 L-46 22 L-40 24 L-34 12 Z", darken(RUOI_SHELL, 0.2), width=2)  # mouth
    p.ellipse(-44, 23, 5, 3, "#9ee06a", width=1.5)  # acid on the lips
    p.anchors["muzzle"] = (-45, 24)
    return p


def ruoi():
    parts = [wing("ruoi", "wing_back", (4, -18), (54, -56), 24, far=True),
             dangling_legs("ruoi", (-6, 12), [((-16, 16), (-22, 34)), ((0, 20), (-4, 38)),
                                              ((14, 16), (18, 34))], "#23302e", 4),
             ruoi_body(), ruoi_head(),
             wing("ruoi", "wing_front", (0, -20), (44, -70), 26, far=False)]
    parents = {"body": None, "head": "body", "legs": "body", "wing_back": "body",
               "wing_front": "body"}
    points = {"center": (6, 0), "freeze": (6, 4), "hp_bar": (6, -78)}
    return rig_of("ruoi", parts, parents, points)


# ---- muoi: a gaunt mosquito swollen with blood ------------------------------------------------
MUOI_SHELL = "#5a5266"
MUOI_STRIPE = "#d8d2c4"


def muoi_body():
    p = Part("muoi", "body", (0, 0))
    p.path("M8 -4 Q36 -22 66 -30 Q76 -28 70 -18 Q44 2 12 8 Z", p.shade("#a8323c", 0.3, 0.3))
    for t in (0.3, 0.5, 0.7):
        x, y = 8 + 60 * t, -4 - 24 * t
        p.line(x - 2, y - 6, x + 3, y + 8, MUOI_STRIPE, 3)
    p.ellipse(-4, -2, 17, 14, p.shade(MUOI_SHELL, 0.3, 0.3))
    p.path("M-12 -10 L-2 -12 L6 -6", None, outline=MUOI_STRIPE, width=2.5)
    p.highlight("M-16 -6 Q-12 -14 -2 -15 Q-10 -10 -12 -2 Z", 0.3)
    return p


def muoi_head():
    p = Part("muoi", "head", (-18, 0))
    p.path("M-30 6 L-70 20", None, outline="#1b1b24", width=6)  # proboscis
    p.path("M-30 6 L-70 20", None, outline=darken(BONE, 0.2), width=2.5)
    p.circle(-26, 0, 11, p.shade(MUOI_SHELL))
    p.ellipse(-30, -3, 7, 8, p.shade("#e0402a", 0.4, 0.2), width=2)
    p.circle(-32, -5, 2, "#ffe0c0", outline=False)
    for dx in (0, 6):  # feathery antennae
        p.path(f"M{-24 + dx} -10 Q{-30 + dx} -26 {-40 + dx} -30", None, width=2)
    p.anchors["muzzle"] = (-70, 20)
    return p


def muoi():
    parts = [wing("muoi", "wing_back", (2, -12), (52, -50), 10, far=True),
             dangling_legs("muoi", (-2, 8), [((-18, 14), (-30, 46)), ((-4, 22), (-10, 54)),
                                             ((14, 16), (26, 50))], lighten(MUOI_SHELL, 0.1),
                           3.5),
             muoi_body(), muoi_head(),
             wing("muoi", "wing_front", (-2, -14), (44, -60), 12, far=False)]
    parents = {"body": None, "head": "body", "legs": "body", "wing_back": "body",
               "wing_front": "body"}
    points = {"center": (4, -4), "freeze": (4, 0), "hp_bar": (4, -74)}
    return rig_of("muoi", parts, parents, points)


def rigs():
    return [ruoi(), muoi()]
