"""Menu frames: difficulty buttons, armory cards, upgrade slots and video-gift tiles.

Text and item pictures are laid over these by the game, so the frames leave room for them."""

from . import pieces
from .canvas import (DARK_RED, GOLD, GREEN, GREY, OLIVE, ORANGE, TAN, WHITE, Svg, bright,
                    greyed)
from .pieces import place

GLOW = "#fff2a0"


def window(svg, x, y, w, h, rx):
    """A dark recess where a picture or text sits."""
    svg.rect(x, y, w, h, svg.linear([(0, "#2f3a45"), (1, "#171c22")]), rx=rx)
    svg.rect(x + 6, y + 4, w - 12, 8, "#000000", outline=False, opacity=0.25, rx=4)


def selected_glow(svg, w, h, rx):
    svg.rect(1, 1, w - 2, h - 2, GLOW, outline=False, opacity=0.5, rx=rx + 4)


# ---- difficulty buttons --------------------------------------------------------------------
BUTTON_W, BUTTON_H = 360, 120
DIFFICULTIES = {"easy": GREEN, "normal": ORANGE, "nightmare": DARK_RED}


def difficulty_button(level, locked):
    svg = Svg(BUTTON_W, BUTTON_H)
    face = GREY if locked else DIFFICULTIES[level]
    svg.rect(4, 16, 352, 100, svg.linear([(0, face[2]), (1, "#1b1b24")]), rx=32)
    svg.rect(4, 4, 352, 100, svg.face(face), rx=32)
    svg.rect(24, 11, 312, 26, WHITE, outline=False, opacity=0.3, rx=13)
    if level == "nightmare":
        svg.tone = greyed if locked else bright
        svg.circle(58, 56, 30, "#000000", outline=False, opacity=0.25)
        with place(svg, 58, 56, 1.3):
            pieces.skull(svg)
        svg.tone = bright
    if locked:
        svg.circle(312, 56, 28, "#000000", outline=False, opacity=0.25)
        with place(svg, 312, 52, 1.5):
            pieces.lock(svg)
    return svg


# ---- armory card ---------------------------------------------------------------------------
CARD_W, CARD_H = 320, 380


def card_item(selected):
    svg = Svg(CARD_W, CARD_H)
    if selected:
        selected_glow(svg, CARD_W, CARD_H, 28)
    svg.rect(10, 16, 302, 360, "#000000", outline=False, opacity=0.35, rx=26)
    svg.rect(8, 8, 304, 360, svg.face(GOLD if selected else TAN), rx=26)
    window(svg, 22, 22, 276, 236, 18)
    svg.rect(22, 270, 276, 84, svg.face(OLIVE), rx=16)
    svg.rect(36, 276, 248, 14, WHITE, outline=False, opacity=0.2, rx=7)
    svg.rect(26, 12, 268, 8, WHITE, outline=False, opacity=0.3, rx=4)
    return svg


# ---- upgrade slot --------------------------------------------------------------------------
SLOT = 200


def upgrade_slot(equipped):
    svg = Svg(SLOT, SLOT)
    if equipped:
        selected_glow(svg, SLOT, SLOT, 30)
    svg.rect(8, 12, 186, 184, "#000000", outline=False, opacity=0.35, rx=30)
    svg.rect(6, 6, 188, 186, svg.face(GOLD if equipped else TAN), rx=30)
    svg.rect(18, 18, 164, 162, svg.linear([(0, "#3f4b57"), (1, "#222a32")]), width=2, rx=20)
    svg.circle(100, 99, 82, "#000000", outline=False, opacity=0.3)
    svg.circle(100, 97, 80, None, "#3f4b57", 2.5, 0.8)
    svg.rect(30, 10, 140, 7, WHITE, outline=False, opacity=0.3, rx=3.5)
    if equipped:
        svg.circle(168, 32, 20, svg.ball(GREEN))
        with place(svg, 168, 33, 0.75):
            pieces.tick(svg)
    return svg


# ---- video-gift tile -----------------------------------------------------------------------
TILE_W, TILE_H = 260, 300


def gift_tile(claimed):
    svg = Svg(TILE_W, TILE_H, greyed if claimed else bright)
    svg.rect(10, 16, 242, 280, "#000000", outline=False, opacity=0.35, rx=26)
    svg.rect(6, 6, 248, 284, svg.face(TAN), rx=26)
    svg.rect(6, 6, 248, 52, svg.face(ORANGE), rx=26)
    svg.rect(7.5, 36, 245, 22, svg.face(ORANGE), outline=False)
    svg.line(8, 58, 252, 58)
    svg.rect(24, 12, 212, 12, WHITE, outline=False, opacity=0.3, rx=6)
    window(svg, 20, 70, 220, 150, 18)
    svg.rect(20, 232, 220, 46, svg.face(GREEN), rx=18)
    svg.rect(34, 236, 192, 10, WHITE, outline=False, opacity=0.3, rx=5)
    if claimed:
        svg.tone = bright
        svg.rect(20, 70, 220, 150, "#000000", outline=False, opacity=0.3, rx=18)
        with place(svg, 130, 145, 2.6):
            pieces.tick(svg)
    else:
        with place(svg, 130, 255, 0.95):
            pieces.video_camera(svg)
    return svg


def sprites():
    for level in DIFFICULTIES:
        yield f"sprites/ui/button_{level}.svg", difficulty_button(level, False)
        yield f"sprites/ui/button_{level}_locked.svg", difficulty_button(level, True)
    yield "sprites/ui/card_item.svg", card_item(False)
    yield "sprites/ui/card_item_selected.svg", card_item(True)
    yield "sprites/ui/upgrade_slot.svg", upgrade_slot(False)
    yield "sprites/ui/upgrade_slot_equipped.svg", upgrade_slot(True)
    yield "sprites/ui/gift_tile.svg", gift_tile(False)
    yield "sprites/ui/gift_tile_claimed.svg", gift_tile(True)
