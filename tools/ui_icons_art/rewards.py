"""Gift packs of rising size and richness, and a heap of gems."""

from . import pieces
from .canvas import GEM, GOLD, GREEN, ICE, RED, WHITE, Svg, mix
from .pieces import place

GIFT_SIZE = 160
FLOOR = 150

# pack -> (box width, body height, box colour, ribbon colour, gems, sparkles, glow)
PACKS = {
    1: (70, 48, GREEN, RED, 0, 0, False),
    2: (88, 58, ICE, GOLD, 0, 1, False),
    3: (106, 66, RED, GOLD, 1, 2, False),
    4: (124, 74, GOLD, RED, 3, 3, True),
}

SPARKLES = [(-1, 0.55, 9), (1, 0.95, 7), (-1, 1.1, 6)]


def gift_box(svg, width, body, box, ribbon):
    """A wrapped box standing on (0, 0): body, overhanging lid, ribbon and bow."""
    half, lid = width / 2, body * 0.32
    lid_top = -body - lid
    band = width * 0.18
    svg.rect(-half, -body, width, body, svg.ball(box), rx=5)
    svg.rect(-band / 2, -body, band, body, svg.face(ribbon))
    svg.rect(-half - 6, lid_top, width + 12, lid + 4, svg.face(box), rx=5)
    svg.rect(-band / 2, lid_top, band, lid + 4, svg.face(ribbon))
    svg.rect(-half, lid_top + 4, width * 0.4, lid * 0.35, WHITE, outline=False, opacity=0.35,
             rx=3)
    loop = width * 0.2
    svg.ellipse(-loop * 0.85, lid_top - loop * 0.45, loop, loop * 0.55, svg.face(ribbon),
                rotate=-25)
    svg.ellipse(loop * 0.85, lid_top - loop * 0.45, loop, loop * 0.55, svg.face(ribbon),
                rotate=25)
    svg.ellipse(-loop * 0.85, lid_top - loop * 0.45, loop * 0.45, loop * 0.2,
                mix(ribbon[2], "#1b1b24", 0.3), outline=False, opacity=0.7, rotate=-25)
    svg.ellipse(loop * 0.85, lid_top - loop * 0.45, loop * 0.45, loop * 0.2,
                mix(ribbon[2], "#1b1b24", 0.3), outline=False, opacity=0.7, rotate=25)
    svg.circle(0, lid_top - loop * 0.3, loop * 0.42, svg.ball(ribbon))
    return lid_top


def gift_pack(number):
    width, body, box, ribbon, gems, sparkles, glow = PACKS[number]
    svg = Svg(GIFT_SIZE, GIFT_SIZE)
    cx = GIFT_SIZE / 2
    if glow:
        svg.circle(cx, FLOOR - body * 0.9, 78, svg.radial(
            [(0, "#fff2a0", 0.9), (0.55, "#ffe27a", 0.45), (1, "#f2c230", 0)]), outline=False)
    svg.ellipse(cx, FLOOR + 2, width * 0.62, 6, "#000000", outline=False, opacity=0.3)
    with place(svg, cx, FLOOR):
        lid_top = gift_box(svg, width, body, box, ribbon)
        for i in range(gems):
            x = (-1 if i % 2 == 0 else 1) * (width / 2 + 4) * (0.35 + 0.3 * i)
            with place(svg, x, -4 - i * 2, 0.5 + 0.05 * i, -12 if x < 0 else 12):
                pieces.gem(svg)
    for side, height, r in SPARKLES[:sparkles]:
        with place(svg, cx + side * (width / 2 + 10), FLOOR + (lid_top * height)):
            pieces.sparkle(svg, r)
    return svg


def gem_pile():
    svg = Svg(160, 128)
    svg.ellipse(80, 118, 70, 8, "#000000", outline=False, opacity=0.3)
    heap = [  # (x, y, scale, turn), back to front
        (50, 62, 0.8, -8), (110, 62, 0.8, 10), (80, 40, 0.9, 0),
        (30, 92, 0.85, -14), (130, 92, 0.85, 14), (80, 74, 1.0, 0),
        (56, 100, 0.8, 6), (104, 100, 0.8, -6),
    ]
    for x, y, scale, turn in heap:
        with place(svg, x, y, scale, turn):
            pieces.gem(svg, GEM)
    for x, y, r in ((28, 52, 7), (134, 40, 6), (96, 22, 5)):
        with place(svg, x, y):
            pieces.sparkle(svg, r)
    return svg


def sprites():
    for number in PACKS:
        yield f"sprites/rewards/gift_pack_{number}.svg", gift_pack(number)
    yield "sprites/rewards/gem_pile.svg", gem_pile()
