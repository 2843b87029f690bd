"""Small pictures shared by the badges, gifts and frames, each drawn around its own (0, 0)."""

import math

from .canvas import (CREAM, DARK_RED, GEM, GOLD, GREEN, GREY, ICE, OLIVE, ORANGE, OUTLINE, RED,
                    SILVER, SKIN, SLATE, TAN, WHITE, WOOD, fmt, mix, star_points)

ZOMBIE_EYE = "#f3eeb0"
ZOMBIE_MOUTH = "#3a1219"
ZOMBIE_TOOTH = "#e9e2c8"


def place(svg, x, y, scale=1.0, rotate=0):
    parts = [f"translate({fmt(float(x))} {fmt(float(y))})"]
    if rotate:
        parts.append(f"rotate({fmt(float(rotate))})")
    if scale != 1.0:
        parts.append(f"scale({scale:g})")
    return svg.group(" ".join(parts))


# ---- weapons and supports ------------------------------------------------------------------
def freeze_bomb(svg):
    svg.rect(-10, -38, 20, 14, svg.face(GREY), rx=4)
    svg.circle(0, 0, 28, svg.ball(ICE))
    svg.shine(-10, -12, 9, 5, -35, 0.45)
    for turn in (0, 60, 120):
        with svg.group(f"rotate({turn})"):
            svg.line(0, -17, 0, 17, OUTLINE, 8)
            svg.line(0, -17, 0, 17, WHITE, 4)
    svg.circle(0, 0, 5, WHITE, width=2)


def poison_bomb(svg):
    svg.rect(-10, -38, 20, 14, svg.face(GREY), rx=4)
    svg.circle(0, 0, 28, svg.ball(GREEN))
    svg.shine(-10, -12, 9, 5, -35, 0.45)
    svg.path("M-13 -1 Q-13 -16 0 -16 Q13 -16 13 -1 Q13 6 8 7 L8 13 L-8 13 L-8 7 Q-13 6 -13 -1 Z",
             OUTLINE, outline=False, opacity=0.85)
    svg.circle(-5, -2, 4, GREEN[1], outline=False)
    svg.circle(5, -2, 4, GREEN[1], outline=False)
    svg.poly([(0, 3), (-2.5, 7), (2.5, 7)], GREEN[1], outline=False)
    svg.circle(20, -30, 4, GREEN[0], width=2)
    svg.circle(27, -39, 2.5, GREEN[0], width=2)


def grenade(svg):
    svg.ellipse(0, 4, 22, 26, svg.ball(OLIVE))
    for y in (-6, 5, 16):
        svg.path(f"M-20 {y} Q0 {y + 5} 20 {y}", None, OUTLINE, 2.5, 0.7)
    for x in (-9, 0, 9):
        svg.line(x, -20, x, 28, OUTLINE, 2.5, 0.6)
    svg.rect(-9, -30, 18, 10, svg.face(GREY), rx=2)
    svg.path("M8 -28 Q27 -31 25 -8 L19 -9 Q20 -23 8 -23 Z", GREY[0])
    svg.circle(-14, -30, 6, None, OUTLINE, 6)
    svg.circle(-14, -30, 6, None, GOLD[1], 2.5)
    svg.shine(-9, -6, 5, 8, 0, 0.3)


def big_bomb(svg):
    svg.path("M12 -26 Q22 -40 32 -34", None, OUTLINE, 7)
    svg.path("M12 -26 Q22 -40 32 -34", None, TAN[1], 3)
    svg.poly(star_points(33, -35, 9, 4, 6), GOLD[1], width=2)
    svg.circle(33, -35, 2.5, WHITE, outline=False)
    svg.rect(2, -32, 16, 12, svg.face(GREY), rx=3)
    svg.circle(0, 2, 30, svg.radial([(0, "#7d8590"), (0.5, "#36414c"), (1, "#1b1f26")],
                                     "35%", "30%", "75%"))
    svg.shine(-11, -10, 9, 5, -35, 0.45)
    svg.path("M-29 -2 Q0 10 29 -2 L29 7 Q0 19 -29 7 Z", ORANGE[1], width=2, opacity=0.9)


def bullet(svg):
    """A rifle round pointing up; rotate the group to aim it."""
    svg.path("M-9 -10 Q-9 -34 0 -40 Q9 -34 9 -10 Z", svg.linear(
        [(0, "#f0b27a"), (0.5, "#c07a3e"), (1, "#7c4620")], "0%", "0%", "100%", "0%"))
    svg.rect(-10, -12, 20, 40, svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])],
                                           "0%", "0%", "100%", "0%"), rx=2)
    svg.rect(-12, 24, 24, 8, svg.face(GOLD), rx=2)
    svg.rect(-6, -8, 4, 30, WHITE, outline=False, opacity=0.35, rx=2)


def blast(svg, r=40):
    svg.poly(star_points(0, 0, r, r * 0.62, 11), svg.radial(
        [(0, GOLD[0]), (0.5, ORANGE[0]), (1, ORANGE[2])]))
    svg.poly(star_points(0, 0, r * 0.62, r * 0.38, 11, -math.pi / 2 + 0.28), GOLD[0],
             outline=False, opacity=0.85)


# ---- marks --------------------------------------------------------------------------------
def clock(svg):
    svg.circle(0, 0, 17, svg.face(GOLD))
    svg.circle(0, 0, 12.5, CREAM, width=2)
    for turn in (0, 90, 180, 270):
        with svg.group(f"rotate({turn})"):
            svg.line(0, -10.5, 0, -8, OUTLINE, 2)
    svg.line(0, 0, 0, -8, OUTLINE, 3)
    svg.line(0, 0, 6, 3, OUTLINE, 3)
    svg.circle(0, 0, 2, RED[1], outline=False)


def rings(svg, radii=(36, 46)):
    """Expanding range rings: a pair of arcs to each side of the centre."""
    for r in radii:
        dx, dy = r * math.cos(math.radians(40)), r * math.sin(math.radians(40))
        for side in (-1, 1):
            d = (f"M{fmt(side * dx)} {fmt(-dy)} A{r} {r} 0 0 {1 if side > 0 else 0}"
                 f" {fmt(side * dx)} {fmt(dy)}")
            svg.stroke(d, WHITE, 3.5)


def plus_shield(svg):
    svg.path("M0 -20 L17 -14 Q18 6 0 20 Q-18 6 -17 -14 Z", svg.ball(GREEN))
    svg.rect(-3.5, -11, 7, 20, WHITE, width=2, rx=1.5)
    svg.rect(-10, -4.5, 20, 7, WHITE, width=2, rx=1.5)
    svg.rect(-3.5, -11, 7, 20, WHITE, outline=False, rx=1.5)


def chevron(svg, colour):
    svg.poly([(-9, 3), (0, -5), (9, 3), (9, 8), (0, 0), (-9, 8)], colour, width=2)


def down_arrow(svg, shades=ICE):
    svg.poly([(-7, -16), (7, -16), (7, 2), (15, 2), (0, 18), (-15, 2), (-7, 2)],
             svg.face(shades))


def tick(svg):
    svg.path("M-16 0 L-5 11 L16 -12", None, OUTLINE, 12)
    svg.path("M-16 0 L-5 11 L16 -12", None, GREEN[1], 6)


def lock(svg):
    svg.path("M-8 0 L-8 -6 A8 8 0 0 1 8 -6 L8 0", None, OUTLINE, 8)
    svg.path("M-8 0 L-8 -6 A8 8 0 0 1 8 -6 L8 0", None, GREY[0], 4)
    svg.rect(-13, -2, 26, 20, GOLD[1], rx=4)
    svg.rect(-9, 0, 18, 4, WHITE, outline=False, opacity=0.35, rx=2)
    svg.circle(0, 7, 2.5, OUTLINE, outline=False)
    svg.rect(-1.25, 7, 2.5, 6, OUTLINE, outline=False, rx=1)


def skull(svg, bone=CREAM):
    svg.path("M-16 -2 Q-16 -20 0 -20 Q16 -20 16 -2 Q16 6 10 8 L10 16 L-10 16 L-10 8"
             " Q-16 6 -16 -2 Z", bone)
    svg.circle(-6.5, -3, 5, OUTLINE, outline=False)
    svg.circle(6.5, -3, 5, OUTLINE, outline=False)
    svg.poly([(0, 3), (-3, 8), (3, 8)], OUTLINE, outline=False)
    for x in (-5, 0, 5):
        svg.line(x, 11, x, 16, OUTLINE, 2)


def video_camera(svg):
    svg.rect(-18, -11, 26, 22, CREAM, rx=5)
    svg.poly([(8, -3), (19, -10), (19, 10), (8, 3)], CREAM)
    svg.circle(-11, -4, 3, RED[1], outline=False)


# ---- zombies -------------------------------------------------------------------------------
def zombie_head(svg):
    svg.path("M-20 -4 Q-24 -30 2 -31 Q24 -30 22 -6 Q22 14 14 22 Q0 30 -12 22 Q-22 14 -20 -4 Z",
             svg.ball(SKIN))
    svg.path("M-14 -26 L-10 -36 L-5 -28 L0 -38 L4 -29 L10 -35 L12 -26", SKIN[2], width=2)
    svg.ellipse(-8, -6, 7, 6.5, SKIN[2], width=2)
    svg.ellipse(9, -8, 6, 5.5, SKIN[2], width=2)
    svg.circle(-8, -6, 4.5, ZOMBIE_EYE, width=1.5)
    svg.circle(9, -8, 3.5, ZOMBIE_EYE, width=1.5)
    svg.circle(-7, -5, 1.8, OUTLINE, outline=False)
    svg.circle(9.5, -7.5, 1.4, OUTLINE, outline=False)
    svg.path("M-10 8 Q0 4 11 7 Q10 16 0 16 Q-9 16 -10 8 Z", ZOMBIE_MOUTH, width=2)
    for x in (-6, -1, 4):
        svg.poly([(x, 7), (x + 3.5, 7), (x + 1.75, 11)], ZOMBIE_TOOTH, width=1.2)
    svg.shine(-10, -20, 7, 4, -30, 0.3)


def bat_wing(svg, side):
    """A ragged wing spreading out to the given side (−1 left, +1 right) from (0, 0)."""
    s = side
    pts = [(0, -4), (s * 18, -22), (s * 40, -20), (s * 36, -8), (s * 32, 2), (s * 24, -2),
           (s * 18, 8), (s * 10, 2), (0, 10)]
    svg.poly(pts, svg.ball(DARK_RED))
    for x, y in ((18, -22), (40, -20)):
        svg.line(0, 0, s * x * 0.9, y * 0.9 + 2, OUTLINE, 1.5, 0.5)


def flying_zombie(svg):
    with place(svg, -12, -2):
        bat_wing(svg, -1)
    with place(svg, 12, -2):
        bat_wing(svg, 1)
    zombie_head(svg)


def snail(svg):
    svg.path("M-22 12 Q-24 4 -16 4 L14 4 Q20 -8 24 -14 L27 -13 Q25 -4 22 6 Q26 14 18 16"
             " L-16 16 Q-22 16 -22 12 Z", svg.face(TAN))
    svg.line(22, -8, 18, -20, OUTLINE, 2)
    svg.line(25, -8, 28, -19, OUTLINE, 2)
    svg.circle(18, -21, 2.5, OUTLINE, outline=False)
    svg.circle(28, -20, 2.5, OUTLINE, outline=False)
    svg.circle(-2, -4, 14, svg.ball(ORANGE))
    svg.path("M-2 -4 m0 0 Q4 -4 4 -10 Q-2 -16 -8 -10 Q-14 -2 -6 5 Q4 10 10 -2", None,
             OUTLINE, 2.5)
    svg.shine(-8, -12, 4, 2.5, -35, 0.4)


def zombie_fist(svg):
    svg.path("M-14 14 L-18 34 L14 34 L12 14 Z", svg.face(SLATE))
    svg.path("M-18 34 L-14 29 L-9 34 L-4 28 L1 34 L6 29 L10 34 L14 30", None, OUTLINE, 2)
    svg.rect(-22, -20, 40, 36, svg.ball(SKIN), rx=10)
    for x in (-12, -2, 8):
        svg.line(x, -20, x, -6, OUTLINE, 2.5)
    svg.path("M-22 -4 Q-30 -4 -28 6 Q-26 14 -12 12 Q-6 10 -8 4", svg.face(SKIN), width=3)
    svg.line(-2, 0, 10, 6, SKIN[2], 2)
    svg.shine(-10, -14, 6, 3.5, -20, 0.3)


# ---- walls ---------------------------------------------------------------------------------
def home_wall(svg):
    svg.rect(-34, -26, 12, 50, svg.ball(WOOD), rx=2)
    svg.rect(22, -26, 12, 50, svg.ball(WOOD), rx=2)
    svg.poly([(-38, -16), (38, -22), (38, -10), (-38, -4)], svg.ball(WOOD))
    svg.poly([(-38, 0), (38, -6), (38, 6), (-38, 12)], svg.ball(WOOD))
    for x in (-22, 0, 22):
        svg.ellipse(x, 22, 15, 9, svg.face(TAN))


def metal_wall(svg):
    for x in (-36, -12, 12):
        svg.rect(x, -28, 24, 56, svg.face(GREY), rx=4)
        svg.circle(x + 6, -21, 2, SLATE[2], outline=False)
        svg.circle(x + 18, 21, 2, SLATE[2], outline=False)
        svg.rect(x + 4, -24, 4, 46, WHITE, outline=False, opacity=0.35, rx=2)
    svg.rect(-38, -4, 76, 10, GOLD[1])
    for i in range(5):
        x = -34 + i * 15
        svg.poly([(x, 6), (x + 6, -4), (x + 12, -4), (x + 6, 6)], OUTLINE, outline=False)


def thorn_wall(svg):
    for i, h in enumerate((40, 48, 42, 50, 44)):
        x = -34 + i * 17
        svg.poly([(x - 7, 28), (x - 7, 28 - h + 8), (x, 28 - h), (x + 7, 28 - h + 8),
                  (x + 7, 28)], svg.ball(WOOD))
    for y in (-2, 14):
        svg.path(f"M-40 {y} Q-30 {y - 6} -20 {y} Q-10 {y + 6} 0 {y} Q10 {y - 6} 20 {y}"
                 f" Q30 {y + 6} 40 {y}", None, OUTLINE, 5)
        svg.path(f"M-40 {y} Q-30 {y - 6} -20 {y} Q-10 {y + 6} 0 {y} Q10 {y - 6} 20 {y}"
                 f" Q30 {y + 6} 40 {y}", None, SILVER[1], 2)
        for x in (-30, -10, 10, 30):
            svg.line(x - 3, y - 4, x + 3, y + 4, OUTLINE, 2)


# ---- gems ----------------------------------------------------------------------------------
def gem(svg, shades=GEM):
    """A cut gem 48 wide, its table at y −14 and its point at y 20."""
    light, mid, dark = shades
    outline = [(-24, -6), (-14, -16), (14, -16), (24, -6), (0, 22)]
    svg.poly(outline, dark)
    svg.poly([(-24, -6), (-14, -16), (-8, -6)], light, outline=False)
    svg.poly([(-14, -16), (14, -16), (8, -6), (-8, -6)], _between(light, mid), outline=False)
    svg.poly([(14, -16), (24, -6), (8, -6)], mid, outline=False)
    svg.poly([(-24, -6), (-8, -6), (0, 22)], mid, outline=False)
    svg.poly([(-8, -6), (8, -6), (0, 22)], _between(light, mid), outline=False)
    svg.poly(outline, None)
    svg.poly(star_points(-13, -9, 4.5, 1.2, 4), WHITE, outline=False)


def _between(a, b):
    return mix(a, b, 0.5)


def sparkle(svg, r=8):
    svg.poly(star_points(0, 0, r, r * 0.28, 4), WHITE, width=1.5)
