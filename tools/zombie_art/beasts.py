"""The zombie dog and the two spiders: long, low bodies with their own legs as parts."""

from artkit.svgkit import Part, darken

BONE = "#e9e2c8"
FLESH = "#b5545a"


# ---- dog ---------------------------------------------------------------------------------
DOG_FUR = "#7a6a58"


def dog_leg(name, hip, knee, paw, far, hind):
    fur = darken(DOG_FUR, 0.22 if far else 0)
    part = Part("dog", name, hip)
    w = 15 if hind else 12
    hx, hy = hip
    kx, ky = knee
    px, py = paw
    part.poly([(hx - w / 2 - (4 if hind else 0), hy - 6), (kx - w * 0.35, ky), (px - 4, py - 10),
               (px + 5, py - 10), (kx + w * 0.4, ky), (hx + w / 2 + (6 if hind else 0), hy - 4)],
              part.shade(fur))
    part.path(f"M{px - 12} 0 Q{px - 12} {py - 11} {px - 2} {py - 11} Q{px + 7} {py - 11} "
              f"{px + 6} 0 Z", part.shade(darken(fur, 0.1)))
    for dx in (-9, -5):
        part.line(px + dx, -1, px + dx - 4, 1, BONE, 2)  # claws
    if hind and not far:
        part.ellipse(kx + 1, ky + 2, 4, 6, FLESH, width=2)
    return part


def dog_body():
    part = Part("dog", "body", (0, -58))
    fur = DOG_FUR
    part.path("M52 -70 Q66 -78 74 -98 Q80 -94 76 -86 Q70 -70 56 -62 Z", part.shade(fur))  # tail
    part.path("M-54 -68 Q-58 -92 -30 -90 Q0 -84 30 -88 Q58 -92 60 -66 Q62 -46 40 -44 "
              "Q10 -38 -20 -42 Q-50 -42 -54 -68 Z", part.shade(fur))
    for x in (-30, -14, 2, 18, 34):  # spine ridge
        part.path(f"M{x - 6} {-88 + abs(x) * 0.02} L{x} {-96} L{x + 6} {-88}", part.shade(fur),
                  width=2)
    part.ellipse(-8, -64, 20, 13, FLESH, width=2.5)  # torn side showing the ribs
    for x in (-20, -12, -4, 4):
        part.path(f"M{x} -74 Q{x + 4} -64 {x} -54", None, outline=BONE, width=3)
    part.path("M30 -80 Q40 -74 36 -62", None, outline=darken(fur, 0.35), width=2)
    part.ellipse(44, -70, 6, 5, FLESH, width=2)
    part.highlight("M-46 -76 Q-40 -88 -20 -86 Q-38 -80 -42 -66 Z", 0.3)
    return part


def dog_head():
    part = Part("dog", "head", (-46, -74))
    fur = DOG_FUR
    part.path("M-60 -98 L-52 -122 L-44 -96 Z", part.shade(darken(fur, 0.1)))  # ear
    part.path("M-44 -66 Q-40 -96 -64 -98 Q-80 -98 -88 -88 L-108 -84 Q-112 -76 -104 -72 "
              "L-80 -70 Q-62 -62 -44 -66 Z", part.shade(fur))
    part.path("M-80 -72 L-104 -70 Q-106 -58 -96 -56 Q-80 -56 -66 -64 Z",
              part.shade(darken(fur, 0.08)))  # lower jaw, hanging open
    part.path("M-82 -72 L-104 -72 L-100 -64 Q-86 -62 -74 -68 Z", "#3a1219", width=2)
    for x in (-100, -94, -88, -82):
        part.poly([(x, -72), (x + 4, -72), (x + 2, -67)], BONE, width=1.2)
        part.poly([(x + 1, -63), (x + 5, -64), (x + 3, -68)], BONE, width=1.2)
    part.ellipse(-108, -82, 4, 3.5, "#1b1b24", outline=False)  # nose
    part.ellipse(-72, -86, 6, 5, "#2a1a1a", width=1.5)
    part.circle(-73, -86, 3.2, "#ff5a3a", outline=False)  # glowing eye
    part.circle(-74, -87, 1.2, "#ffe0a0", outline=False)
    part.ellipse(-58, -78, 5, 4, FLESH, width=2)
    part.highlight("M-82 -92 Q-70 -98 -56 -94 Q-68 -92 -76 -86 Z", 0.3)
    return part


def dog():
    legs_far = [dog_leg("leg_front_far", (-26, -56), (-26, -28), (-18, 0), True, False),
                dog_leg("leg_back_far", (44, -58), (54, -30), (52, 0), True, True)]
    legs_near = [dog_leg("leg_front_near", (-38, -56), (-42, -28), (-40, 0), False, False),
                 dog_leg("leg_back_near", (34, -56), (42, -28), (36, 0), False, True)]
    # Near legs tuck under the body too, so their tops hide in the fur.
    parts = legs_far + legs_near + [dog_body(), dog_head()]
    parents = {p.name: "body" for p in parts}
    parents["body"] = None
    points = {"center": (0, -64), "freeze": (0, -52), "hp_bar": (-10, -132)}
    return ("dog", parts, parents, points, ((-8, 0), [1.3, 0.9]))


# ---- spiders -----------------------------------------------------------------------------
LEGS = {  # joint on the body, knee high up, tip on the ground
    "front": [((-26, -40), (-66, -92), (-112, 0)), ((-20, -38), (-44, -80), (-70, 0))],
    "back": [((-12, -38), (6, -84), (24, 0)), ((-6, -40), (30, -96), (86, 0))],
}


def spider_legs(kind, pair, far, colour, hairy):
    name = f"legs_{pair}_{'far' if far else 'near'}"
    part = Part(kind, name, (-15, -44))
    tone = darken(colour, 0.3) if far else colour
    for joint, knee, tip in LEGS[pair]:
        if far:
            joint, knee, tip = (joint[0] + 6, joint[1] - 2), (knee[0] + 8, knee[1] - 5), \
                (tip[0] + 10, tip[1] - 6)
        part.stroke([joint, knee], tone, 7)
        part.stroke([knee, tip], tone, 4.5)
        part.circle(knee[0], knee[1], 4.5, part.shade(tone), width=2)
        if hairy:
            for t in (0.3, 0.6):
                x = knee[0] + (tip[0] - knee[0]) * t
                y = knee[1] + (tip[1] - knee[1]) * t
                part.line(x, y, x + 6, y - 3, "#1b1b24", 1.6)
    return part


def spider_body(kind, colour, marks):
    part = Part(kind, "body", (-15, -44))
    part.ellipse(34, -62, 46, 34, part.shade(colour))  # abdomen
    marks(part)
    part.ellipse(-20, -48, 26, 20, part.shade(darken(colour, 0.1)))  # cephalothorax
    part.path("M-30 -60 Q-20 -66 -8 -60", None, outline=darken(colour, 0.4), width=2)
    part.highlight("M4 -82 Q20 -96 44 -92 Q22 -88 12 -70 Z", 0.35)
    part.highlight("M-36 -56 Q-30 -64 -18 -64 Q-28 -58 -32 -50 Z", 0.3)
    return part


def spider_head(kind, colour, eye):
    part = Part(kind, "head", (-38, -46))
    for dx in (0, 8):  # fangs
        part.path(f"M{-52 + dx} -38 Q{-58 + dx} -28 {-50 + dx} -20 Q{-50 + dx} -28 {-46 + dx} -36 Z",
                  BONE, width=2)
    part.ellipse(-50, -46, 15, 13, part.shade(darken(colour, 0.05)))
    for x, y, r in ((-58, -50, 4), (-50, -54, 3.6), (-60, -42, 2.6), (-44, -50, 2.6)):
        part.circle(x, y, r, eye, width=1.5)
        part.circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff", outline=False)
    part.path("M-56 -34 Q-50 -32 -44 -35", None, width=2)
    return part


def spider(kind, colour, marks, eye, hairy):
    parts = [spider_legs(kind, "back", True, colour, hairy),
             spider_legs(kind, "front", True, colour, hairy),
             spider_body(kind, colour, marks),
             spider_legs(kind, "back", False, colour, hairy),
             spider_legs(kind, "front", False, colour, hairy),
             spider_head(kind, colour, eye)]
    parents = {p.name: "body" for p in parts}
    parents["body"] = None
    points = {"center": (8, -56), "freeze": (8, -44), "hp_bar": (8, -118)}
    return (kind, parts, parents, points, ((-10, 0), [1.5, 1.0]))


def blue_marks(part):
    glow = "#8fe9ff"
    for x, y, r in ((30, -78, 6), (48, -70, 5), (22, -58, 4.5), (44, -52, 5), (62, -60, 4)):
        part.circle(x, y, r + 3, glow, outline=False, extra='opacity="0.35"')
        part.circle(x, y, r, glow, width=2)
    part.path("M6 -66 Q30 -84 72 -66", None, outline=darken("#3f7fc9", 0.35), width=2)


def yellow_marks(part):
    for x in (14, 32, 50, 66):
        h = 30 - abs(x - 38) * 0.5
        part.path(f"M{x - 4} {-62 - h} Q{x + 4} -62 {x - 4} {-62 + h} L{x + 4} {-62 + h} "
                  f"Q{x + 12} -62 {x + 4} {-62 - h} Z", "#2a2a33", outline=False)
    part.ellipse(34, -62, 46, 34, None)


def all_kinds():
    return [dog(),
            spider("spdier_blue", "#3f7fc9", blue_marks, "#c8ff5a", False),
            spider("spider_yellow", "#e0b52a", yellow_marks, "#ff4a3a", True)]
