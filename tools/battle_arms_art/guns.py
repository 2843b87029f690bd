"""The ten guns as held in the soldier's fist, muzzle flashes and the spent shell.

Every gun is drawn pointing right in its own frame: the pivot (0, 0) is the grip where the fist
closes, the bore runs a little above it, and the anchor "muzzle" is the end of the barrel where
shots and flashes start. Colours follow the gun icons.
"""

from .armskit import (BRASS, DARK, GLASS, METAL, OLIVE, RUST, WOOD, Part, Sprite, darken, glow, rect,
                     shine)


def gun(name):
    return Part("gun", name, (0, 0))


def metal(part, tone=METAL):
    return part.shade(tone, 0.25, 0.25)


def grip(part, fill, x=-4, slant=6):
    part.path(f"M{x} -6 L{x + 10} -6 L{x + 8 - slant} 10 L{x - 2 - slant} 10 Z", fill)


def stock(part, fill, back=-44, top=-16, bottom=2):
    part.path(f"M-6 {top} L{back} {top + 2} L{back - 2} {bottom + 6} L{back + 6} {bottom + 6} "
              f"L-6 -4 Z", fill)


def trigger(part, x=6):
    part.path(f"M{x - 2} -5 Q{x} 3 {x + 8} 3 L{x + 8} -5", None, width=2.5)


def colt_python():
    p = gun("colt_python")
    grip(p, p.shade(WOOD), -6, 5)
    p.line(-8, 0, -3, -2, darken(WOOD, 0.4), 1.5)
    rect(p, -8, -19, 14, 9, metal(p, DARK), r=2)  # hammer and frame back
    rect(p, -4, -18, 22, 13, metal(p), r=3)
    rect(p, 2, -17, 13, 11, metal(p, darken(METAL, 0.1)), r=4)  # cylinder
    p.line(5, -14, 13, -14, darken(METAL, 0.45), 1.5)
    p.line(5, -9, 13, -9, darken(METAL, 0.45), 1.5)
    rect(p, 17, -18, 32, 8, metal(p), r=2)  # barrel with its rib
    rect(p, 17, -21, 30, 4, metal(p, DARK), r=1.5)
    rect(p, 44, -24, 4, 5, DARK, r=1, width=2)  # front sight
    trigger(p, 6)
    shine(p, 19, -17, 26, 2.5)
    p.anchors["muzzle"] = (50, -14)
    return p


def shotgun():
    p = gun("shotgun")
    stock(p, p.shade(WOOD))
    grip(p, p.shade(WOOD))
    rect(p, -8, -19, 32, 14, metal(p), r=3)  # receiver
    rect(p, 22, -9, 58, 6, metal(p, DARK), r=2)  # magazine tube
    rect(p, 22, -18, 66, 8, metal(p), r=2)  # barrel
    rect(p, 34, -11, 26, 10, p.shade(RUST, 0.1, 0.35), r=3)  # pump
    for x in (39, 45, 51, 57):
        p.line(x, -9, x, -3, darken(RUST, 0.45), 1.5)
    rect(p, 84, -22, 4, 5, DARK, r=1, width=2)
    trigger(p)
    shine(p, -4, -17, 24, 2.5)
    shine(p, 26, -17, 56, 2)
    p.anchors["muzzle"] = (90, -14)
    return p


def shotgun2barrel():
    p = gun("shotgun2barrel")
    stock(p, p.shade(WOOD), back=-42, top=-15)
    grip(p, p.shade(WOOD))
    rect(p, -8, -18, 22, 14, metal(p), r=3)
    rect(p, 12, -20, 72, 7, metal(p), r=2)  # upper barrel
    rect(p, 12, -13, 72, 7, metal(p, darken(METAL, 0.12)), r=2)  # lower barrel
    rect(p, 16, -9, 30, 8, p.shade(WOOD), r=3)  # fore-end
    p.line(-2, -20, 4, -24, DARK, 3)  # hammers
    p.line(4, -20, 9, -24, DARK, 3)
    trigger(p, 2)
    shine(p, 16, -19, 64, 2)
    p.anchors["muzzle"] = (86, -13)
    return p


def fn_p90():
    p = gun("fn_p90")
    body = ("M-34 -20 Q-36 -2 -28 4 L-14 4 Q-10 -4 -4 -4 L4 -4 L10 6 L22 6 Q26 -2 40 -4 "
            "L44 -10 L44 -20 Q40 -26 30 -26 L-24 -26 Q-32 -26 -34 -20 Z")
    p.path(body, metal(p, "#3a3f47"))
    p.path("M-18 -4 Q-16 -12 -8 -12 L2 -12 Q6 -10 6 -4 Z", "#1e2127", width=2)  # thumbhole
    rect(p, -26, -32, 56, 8, p.shade(GLASS, 0.3, 0.2), r=3)  # see-through magazine
    for x in range(-22, 28, 6):
        p.line(x, -30, x, -26, BRASS, 2)
    rect(p, 40, -17, 16, 6, metal(p, DARK), r=2)
    rect(p, 8, -38, 14, 6, p.shade(OLIVE), r=2, width=2)  # sight
    shine(p, -28, -23, 60, 2.5, 0.2)
    p.anchors["muzzle"] = (58, -14)
    return p


def ak47():
    p = gun("ak47")
    p.path("M-6 -16 L-46 -12 L-48 4 L-40 6 L-6 -5 Z", p.shade(WOOD))
    grip(p, p.shade(WOOD), -4, 7)
    rect(p, -8, -20, 46, 14, metal(p), r=2)  # receiver
    p.path("M14 -7 L28 -7 Q30 8 38 20 L26 23 Q16 8 14 -7 Z", metal(p, DARK))  # curved magazine
    rect(p, 36, -19, 26, 11, p.shade(WOOD), r=4)  # handguard
    rect(p, 36, -24, 30, 5, metal(p), r=2)  # gas tube
    rect(p, 60, -17, 30, 5, metal(p, DARK), r=1.5)  # barrel
    rect(p, 80, -26, 4, 9, DARK, r=1, width=2)  # front sight
    trigger(p, 2)
    shine(p, -4, -18, 38, 2.5)
    shine(p, 40, -17, 18, 2.5)
    p.anchors["muzzle"] = (92, -14.5)
    return p


def m16():
    p = gun("m16")
    black = metal(p, "#3c4149")
    p.path("M-6 -17 L-46 -15 L-48 4 L-38 5 L-6 -5 Z", black)  # stock
    grip(p, black, -4, 7)
    rect(p, -8, -21, 42, 15, metal(p), r=2)  # receiver
    p.path("M0 -21 L2 -31 L26 -31 L28 -21", None, width=4)  # carry handle
    p.path("M0 -21 L2 -31 L26 -31 L28 -21", None, outline=METAL, width=2)
    rect(p, 14, -7, 11, 22, metal(p, DARK), r=2)  # straight magazine
    rect(p, 32, -20, 32, 11, p.shade(OLIVE), r=4)  # handguard
    for x in (38, 46, 54):
        p.line(x, -17, x, -12, darken(OLIVE, 0.4), 2)
    rect(p, 62, -17, 34, 5, metal(p, DARK), r=1.5)
    p.poly([(76, -17), (80, -28), (84, -17)], DARK, width=2)  # front sight
    trigger(p, 2)
    shine(p, -4, -19, 34, 2.5)
    p.anchors["muzzle"] = (98, -14.5)
    return p


def m134():
    p = gun("m134")
    rect(p, -34, -30, 28, 30, metal(p, DARK), r=6)  # motor
    rect(p, -12, -34, 40, 38, metal(p), r=6)  # housing
    p.path("M0 -34 L2 -46 L22 -46 L24 -34", None, width=5)  # carry handle
    p.path("M0 -34 L2 -46 L22 -46 L24 -34", None, outline=BRASS, width=2.5)
    p.path("M8 4 Q10 18 2 30", None, width=7)  # ammo feed from the belt box
    p.path("M8 4 Q10 18 2 30", None, outline=BRASS, width=3.5)
    for y in (-24, -15, -6):  # the barrel cluster, three of six showing
        rect(p, 26, y - 4, 74, 7, metal(p, darken(METAL, 0.05)), r=2)
    for x in (40, 70, 94):
        rect(p, x, -31, 8, 32, metal(p, DARK), r=2)  # clamps
    shine(p, -8, -30, 32, 3)
    p.anchors["muzzle"] = (104, -15)
    return p


def firegun():
    p = gun("firegun")
    p.path("M-44 -14 Q-46 4 -32 8 L8 8 Q18 6 18 -4 Q18 -18 6 -18 L-32 -18 Q-44 -18 -44 -14 Z",
           p.shade(RUST, 0.3, 0.3))  # fuel tank
    p.line(-30, -2, 4, -2, darken(RUST, 0.4), 2)
    shine(p, -36, -15, 44, 3.5, 0.35)
    rect(p, 10, -24, 12, 8, metal(p, DARK), r=2)  # valve
    rect(p, 18, -19, 64, 7, metal(p), r=2)  # pipe
    p.path("M12 -12 Q10 4 30 6 L44 6", None, width=5)  # hose
    p.path("M12 -12 Q10 4 30 6 L44 6", None, outline="#4a4f56", width=2)
    rect(p, 44, -14, 10, 14, metal(p, DARK), r=2)  # fore-grip
    rect(p, 80, -22, 12, 13, metal(p, DARK), r=2)  # nozzle
    p.circle(96, -15.5, 3, "#ffb63a", width=2)  # pilot light
    p.anchors["muzzle"] = (96, -15.5)
    return p


def bazoka():
    p = gun("bazoka")
    olive = p.shade(OLIVE, 0.3, 0.3)
    rect(p, -58, -32, 14, 24, metal(p, DARK), r=3)  # rear flare
    rect(p, -48, -28, 122, 17, olive, r=4)  # tube
    for x in (-20, -12, -4):
        p.poly([(x, -27), (x + 5, -27), (x + 1, -12), (x - 4, -12)], "#f2c230", outline=False)
    rect(p, -24, -28, 24, 17, None, r=2, width=2.5)
    rect(p, 70, -32, 10, 25, metal(p, DARK), r=3)  # front ring
    p.path("M80 -28 L92 -22 Q95 -19.5 92 -17 L80 -11 Z", p.shade(RUST))  # rocket's nose
    rect(p, 10, -40, 12, 12, p.shade(DARK), r=2, width=2.5)  # sight
    p.circle(16, -34, 3, GLASS, width=1.5)
    grip(p, metal(p, DARK), -4, 4)
    rect(p, 30, -11, 8, 14, metal(p, DARK), r=2)  # fore-grip
    shine(p, -44, -25, 112, 3)
    p.anchors["muzzle"] = (94, -19.5)
    return p


def stun_gun():
    p = gun("stun_gun")
    p.path("M-10 -24 L30 -24 Q36 -24 36 -18 L36 -6 L-4 -6 L-4 4 Q-6 10 -14 10 Q-18 -6 -16 -18 "
           "Q-16 -24 -10 -24 Z", metal(p, "#3a3f47"))
    rect(p, -10, -20, 22, 8, p.shade(GLASS, 0.3, 0.2), r=4, width=2)  # charge window
    rect(p, 36, -18, 22, 8, metal(p, DARK), r=2)
    for x in (38, 44, 50, 56):
        rect(p, x - 2, -23, 4, 18, p.shade(BRASS, 0.3, 0.2), r=2, width=2)  # coils
    p.path("M58 -20 L68 -20 L70 -17 L68 -14 L58 -14 Z", metal(p))
    p.poly([(68, -21), (76, -26), (72, -17), (78, -18), (70, -10), (72, -15)], "#fff27a",
           width=2)  # spark at the prongs
    shine(p, -8, -19, 18, 2.5, 0.5)
    p.anchors["muzzle"] = (72, -17)
    return p


GUNS = [colt_python, shotgun, shotgun2barrel, fn_p90, ak47, m16, m134, firegun, bazoka, stun_gun]


# ---- muzzle flashes and the shell ------------------------------------------------------------
FLASH_SHAPES = [  # spike lengths (forward, up/down, back-diagonal) per frame, as shares of size
    (1.0, 0.55, 0.35),
    (0.8, 0.7, 0.45),
    (0.6, 0.45, 0.25),
]


def star(length, height, forward, side, diag):
    """A burst pointing right from its base at (0, 0)."""
    return [(0, -height * 0.18), (length * diag, -height * 0.5 * side),
            (length * 0.35, -height * 0.16), (length * forward, 0), (length * 0.35, height * 0.16),
            (length * diag, height * 0.5 * side), (0, height * 0.18), (length * 0.12, 0)]


def muzzle_flash(name, frame, length, height):
    forward, side, diag = FLASH_SHAPES[frame]
    p = Part("flash", f"{name}_{frame + 1}", (0, 0))
    glow(p, f"{name}_{frame}_glow", length * 0.35, 0, length * 0.55, height * 0.6, "#ffcf5a", 0.55)
    p.poly(star(length, height, forward, side * 1.1, diag + 0.1), "#ff8a2a", outline=False,
           extra='opacity="0.9"')
    p.poly(star(length * 0.75, height * 0.75, forward, side, diag), "#ffd84a", outline=False)
    p.ellipse(length * 0.16, 0, length * 0.16, height * 0.13, "#fffbe6", outline=False)
    return p


def shell():
    p = Part("shell", "shell", (0, 0))
    rect(p, -6, -2.5, 11, 5, p.shade(BRASS, 0.3, 0.2), r=1, width=2)
    p.line(3, -2, 3, 2, darken(BRASS, 0.4), 1.5)
    return p


def sprites():
    out = [Sprite(f"guns/{g.__name__}", g()) for g in GUNS]
    for frame in range(3):
        out.append(Sprite(f"guns/muzzle_flash_{frame + 1}",
                          muzzle_flash("muzzle_flash", frame, 52, 34)))
        out.append(Sprite(f"guns/muzzle_flash_big_{frame + 1}",
                          muzzle_flash("muzzle_flash_big", frame, 78, 54)))
    out.append(Sprite("guns/shell", shell()))
    return out
