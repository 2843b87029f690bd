"""Hats, weapons and shields worn by the humanoid zombies.

Each item is drawn around its pivot at (0, 0):
- a hat's pivot is the middle of its band; it goes on the head's "hat" anchor, which sits on a
  head of radius 25 x 27 centred 13 units below it, face on the left;
- a weapon's pivot is its grip, held in the fist; it points up out of the hand;
- a shield's pivot is the upper strap on its back; it goes on the forearm's "shield" anchor.
"""

from artkit.svgkit import Part, darken, lighten

STEEL = "#9aa5b1"
WOOD = "#a0703f"


def item(name, pivot=(0, 0)):
    return Part(name, "item", pivot)


def rivets(part, points, colour="#d5dbe0"):
    for x, y in points:
        part.circle(x, y, 2, colour, width=1.2)


# ---- hats ----------------------------------------------------------------------------------
def hat_bucket():
    p = item("Hat_Ong")
    tin = "#8fa3a8"
    p.path("M-30 2 L-24 -44 Q0 -48 24 -44 L32 2 Q0 8 -30 2 Z", p.shade(tin))
    p.path("M-33 2 Q0 10 35 2 L35 -3 Q0 4 -33 -3 Z", p.shade(darken(tin, 0.1)))
    for y in (-14, -30):
        p.path(f"M{-28 + (y + 44) * 0.02} {y} Q0 {y + 4} {30 - (y + 44) * 0.02} {y}", None, width=2)
    p.ellipse(0, -44, 24, 4, darken(tin, 0.3), width=2.5)
    p.path("M-26 -8 Q-34 -30 -14 -52", None, outline="#5d6c70", width=3)  # bent handle
    p.ellipse(16, -22, 5, 4, "#b5652e", outline=False, extra='opacity="0.6"')  # rust
    p.highlight("M-20 -38 L-16 -38 L-20 -4 L-25 -4 Z", 0.4)
    return p


def hat_bike_helmet():
    p = item("Hat_MuBaoHiem")
    red = "#d2392f"
    p.path("M-30 4 Q-32 -28 0 -30 Q30 -30 31 2 Q26 10 14 8 L-22 8 Q-30 8 -30 4 Z", p.shade(red))
    p.path("M-6 -29 Q4 -30 12 -28 L10 6 L-4 6 Z", "#f2efe6", width=2)  # racing stripe
    p.path("M-34 -6 Q-40 -2 -36 4 L-22 4 Q-24 -4 -20 -10 Z", p.shade("#2c3442"), width=2.5)
    p.stroke([(16, 6), (12, 30)], "#2c2c30", 2.5, outline=False)  # loose strap
    p.highlight("M-22 -14 Q-18 -26 -4 -27 Q-16 -22 -18 -10 Z", 0.45)
    return p


def hat_steel_helmet():
    p = item("Hat_MuThep")
    olive = "#6f7a4c"
    p.path("M-38 6 Q-30 2 -27 -6 Q-24 -32 2 -32 Q28 -32 31 -6 Q34 2 42 6 Q2 12 -38 6 Z",
           p.shade(olive))
    p.path("M-26 -6 Q2 -2 30 -6", None, width=2)
    p.ellipse(-6, -18, 5, 3, darken(olive, 0.25), outline=False)  # dent
    p.ellipse(14, -14, 4, 2.5, "#3e2a1e", outline=False, extra='opacity="0.5"')
    p.stroke([(-18, 4), (-20, 22)], "#3b3425", 2.5, outline=False)  # chin strap
    p.highlight("M-20 -12 Q-16 -28 0 -29 Q-12 -24 -15 -9 Z", 0.35)
    return p


def hat_fedora():
    p = item("Hat_MuPhot")
    felt = "#7b5638"
    p.path("M-42 4 Q-30 -4 0 -4 Q30 -4 42 2 Q40 8 30 6 Q0 2 -30 8 Q-40 10 -42 4 Z",
           p.shade(darken(felt, 0.08)))
    p.path("M-22 -2 L-20 -26 Q-10 -34 0 -28 Q10 -34 22 -26 L22 -2 Q0 2 -22 -2 Z", p.shade(felt))
    p.path("M-22 -8 Q0 -4 22 -8 L22 -2 Q0 2 -22 -2 Z", "#2b211c", width=2)  # band
    p.path("M-20 -26 Q0 -20 20 -26", None, width=2)
    p.path("M14 -12 L24 -24 L20 -10 Z", "#d6c27a", width=1.5)  # feather stub
    p.ellipse(-8, -16, 3, 3, "#1b1b24", outline=False)  # bullet hole
    p.highlight("M-16 -22 Q-14 -28 -6 -28 Q-12 -22 -13 -10 Z", 0.3)
    return p


def hat_wooden_mask():
    p = item("Hat_MatNaGo")
    p.stroke([(-4, -2), (28, 2), (30, 10)], "#3a2a1f", 3, outline=False)  # strap around the head
    p.path("M-34 -8 Q-30 -16 -14 -14 Q2 -12 4 2 Q6 26 -6 38 Q-22 44 -34 34 Q-40 14 -34 -8 Z",
           p.shade(WOOD))
    for y in (2, 14, 26):
        p.path(f"M-32 {y} Q-18 {y + 3} 2 {y - 2}", None, outline=darken(WOOD, 0.35), width=1.2)
    p.path("M-30 2 L-18 -1 L-16 6 L-29 8 Z", "#1b1b24", width=1.5)  # eye slits
    p.path("M-10 0 L-2 -2 L-2 5 L-9 6 Z", "#1b1b24", width=1.5)
    p.path("M-28 26 L-22 22 L-16 27 L-10 22 L-4 26 L-10 30 L-22 31 Z", "#2a1a14", width=1.5)
    p.path("M-40 -2 L-34 -8 L-34 -2 Z", "#c5472d", width=1.5)
    p.path("M-26 10 Q-22 16 -26 20", None, outline="#c5472d", width=2.5)  # painted cheek
    p.highlight("M-32 -6 Q-24 -13 -14 -12 Q-26 -8 -30 4 Z", 0.35)
    return p


def hat_viking():
    p = item("Hat_Viking")
    iron, horn = "#8e98a2", "#eadfc0"
    for side in (-1, 1):  # horns curve up and outwards from both sides
        x = 24 * side
        p.path(f"M{x} -12 Q{x + 20 * side} -14 {x + 22 * side} -44 Q{x + 10 * side} -28 "
               f"{x - 2 * side} -22 Z", p.shade(horn))
        p.path(f"M{x + 12 * side} -16 Q{x + 16 * side} -24 {x + 15 * side} -30", None,
               outline=darken(horn, 0.35), width=1.5)
    p.path("M-30 4 Q-30 -32 0 -32 Q30 -32 30 4 Q0 10 -30 4 Z", p.shade(iron))
    p.path("M-31 4 Q0 11 31 4 L31 -4 Q0 3 -31 -4 Z", p.shade("#b08a3e"), width=2.5)
    p.path("M-4 -31 L4 -31 L4 2 L-4 2 Z", darken(iron, 0.15), width=2)  # crest
    p.path("M-28 0 L-22 0 L-22 20 L-28 18 Z", p.shade(iron), width=2.5)  # nose guard
    rivets(p, [(-20, 3), (-8, 5), (8, 5), (20, 3)], "#e6cf8a")
    p.highlight("M-20 -10 Q-18 -26 -6 -28 Q-14 -20 -16 -6 Z", 0.35)
    return p


# ---- weapons -------------------------------------------------------------------------------
def weapon_stick():
    p = item("weapon_GayGo")
    p.path("M-4 16 L-7 -96 Q-2 -102 4 -98 L4 16 Q0 20 -4 16 Z", p.shade(WOOD))
    p.ellipse(-2, -40, 2.5, 4, darken(WOOD, 0.35), outline=False)  # knot
    p.path("M0 -70 L12 -80 L4 -66 Z", p.shade(WOOD), width=2)  # broken twig
    p.highlight("M-5 10 L-6 -92 L-3 -94 L-2 10 Z", 0.3)
    p.line(-4, -88, 8, -92, "#9aa5b1", 2)  # nail
    return p


def weapon_steel_mace():
    p = item("Weapon_ChuyThep")
    p.path("M-4 18 L-4 -64 L4 -64 L4 18 Z", p.shade("#5b4636"))
    for y in (8, 0, -8):
        p.line(-5, y, 5, y - 3, "#2e241d", 2)  # grip wrap
    for dx, dy in ((0, -26), (22, -12), (-22, -12), (16, 10), (-16, 10), (0, 18)):
        p.poly([(dx * 0.6 - 4, -80 + dy * 0.6), (dx * 1.2, -80 + dy * 1.2),
                (dx * 0.6 + 4, -80 + dy * 0.6)], p.shade("#c6ced6"), width=2)
    p.circle(0, -80, 18, p.shade(STEEL))
    p.path("M-18 -80 Q0 -74 18 -80", None, width=2)
    p.highlight("M-12 -88 Q-8 -96 0 -96 Q-8 -90 -9 -82 Z", 0.55)
    return p


def weapon_wood_club():
    p = item("Weapon_ChuyGo")
    for x, y, dx in ((-10, -70, -12), (12, -82, 12), (-12, -92, -12), (10, -56, 12), (0, -104, 0)):
        p.line(x, y, x + dx, y - (4 if dx else 14), "#aeb7bf", 3)  # nails
    p.path("M-4 16 L-10 -60 Q-16 -96 0 -104 Q16 -96 12 -60 L5 16 Q0 20 -4 16 Z", p.shade(WOOD))
    for y in (-40, -76):
        p.path(f"M-8 {y} Q0 {y + 4} 8 {y}", None, outline=darken(WOOD, 0.4), width=1.5)
    p.ellipse(4, -88, 3, 5, "#8e1b24", outline=False, extra='opacity="0.7"')
    p.highlight("M-6 10 L-9 -64 Q-12 -90 -4 -98 Q-6 -80 -4 -60 L-2 10 Z", 0.3)
    return p


def weapon_wrench():
    p = item("Weapon_Cole")
    p.path("M-5 20 L-5 -70 L5 -70 L5 20 Q0 24 -5 20 Z", p.shade(STEEL))
    p.path("M-6 20 L-6 -10 L6 -10 L6 20 Q0 24 -6 20 Z", p.shade("#c8352b"))  # rubber grip
    p.path("M-6 -64 Q-22 -72 -18 -92 L-8 -90 L-8 -78 L8 -78 L8 -90 L18 -92 Q22 -72 6 -64 Z",
           p.shade(STEEL))
    p.ellipse(0, -56, 4, 3, darken(STEEL, 0.4), outline=False)
    p.highlight("M-3 -12 L-3 -66 L-1 -66 L-1 -12 Z", 0.5)
    return p


# ---- shields -------------------------------------------------------------------------------
def shield_wood():
    p = item("shield_wood", (0, -34))
    for i, x in enumerate((-30, -10, 10)):
        tone = (WOOD, lighten(WOOD, 0.08), darken(WOOD, 0.08))[i]
        p.path(f"M{x} -44 L{x + 20} {-46 + i * 3} L{x + 20} {46 - i * 2} L{x} 46 Z", p.shade(tone))
    for y in (-28, 26):
        p.path(f"M-34 {y - 5} L34 {y - 9} L34 {y + 3} L-34 {y + 7} Z",
               p.shade(darken(WOOD, 0.15)), width=2.5)
        for x in (-24, 0, 24):
            p.circle(x, y - 1 - x * 0.06, 1.8, "#c5ccd2", width=1)
    p.path("M-10 -44 L-4 -36 L-8 -30", None, width=1.5)  # crack
    p.ellipse(18, 8, 6, 8, "#8e1b24", outline=False, extra='opacity="0.6"')
    return p


def shield_steel():
    p = item("shield_steel", (0, -34))
    p.path("M-30 -46 Q0 -54 30 -46 L32 40 Q0 54 -32 40 Z", p.shade(STEEL))
    p.path("M-24 -38 Q0 -44 24 -38 L26 34 Q0 45 -26 34 Z", None, outline=darken(STEEL, 0.3),
           width=2)
    rivets(p, [(-26, -40), (26, -40), (-28, 36), (28, 36), (-28, 0), (28, 0)])
    p.path("M-10 -20 L-4 -14 L-12 -8", None, outline=darken(STEEL, 0.45), width=2)  # scratches
    p.ellipse(10, 12, 7, 5, darken(STEEL, 0.2), outline=False)  # dent
    p.ellipse(8, 10, 3, 2, lighten(STEEL, 0.4), outline=False)
    p.ellipse(-16, 24, 5, 3, "#b5652e", outline=False, extra='opacity="0.6"')
    p.highlight("M-22 -34 Q-12 -40 -2 -40 L-4 -30 Q-14 -30 -20 -22 Z", 0.5)
    return p


def all_items():
    return [("Hat_Ong", "hat", hat_bucket()), ("Hat_MuBaoHiem", "hat", hat_bike_helmet()),
            ("Hat_MuThep", "hat", hat_steel_helmet()), ("Hat_MuPhot", "hat", hat_fedora()),
            ("Hat_MatNaGo", "hat", hat_wooden_mask()), ("Hat_Viking", "hat", hat_viking()),
            ("weapon_GayGo", "weapon", weapon_stick()),
            ("Weapon_ChuyThep", "weapon", weapon_steel_mace()),
            ("Weapon_ChuyGo", "weapon", weapon_wood_club()),
            ("Weapon_Cole", "weapon", weapon_wrench()),
            ("shield_wood", "shield", shield_wood()), ("shield_steel", "shield", shield_steel())]
