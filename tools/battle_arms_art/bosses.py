"""The three bosses, facing left, 3 to 4 units tall, in parts: `boss_mug` (a hulking brute with a
stone club who throws rocks), `boss_soldier` (an armoured dead trooper with a flame cannon) and
`boss_frog` (a giant mutant toad that spits slime). Feet at the frame's origin, as the walking
zombies. The part that launches the boss's shots carries the anchor "muzzle"."""

from .armskit import BONE, DARK, METAL, ROT_RED, RUST, Part, Rig, darken, glow, lighten, limb, rect

BLOOD = "#8e1b24"


def rig_of(kind, parts, parents, points, shadow_scale):
    return Rig(kind, f"battle/bosses/{kind}", parts, parents, points,
               shadow=((0, 0), shadow_scale))


def held(item, arm, anchor):
    """An item drawn in its own frame, its pivot placed on the arm's anchor."""
    item.at = arm.anchors[anchor]
    return item


def stitches(p, x1, y1, x2, y2, n=4):
    p.line(x1, y1, x2, y2, "#3a2b2b", 2.5)
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        p.line(x - 4, y - 6, x + 4, y + 6, "#3a2b2b", 2.5)


def sore(p, x, y, r):
    p.ellipse(x, y, r, r * 0.8, ROT_RED, width=2.5)
    p.ellipse(x - r * 0.25, y - r * 0.2, r * 0.45, r * 0.35, "#c4525a", outline=False)


def big_fist(p, x, y, skin, r=24):
    p.ellipse(x, y, r, r * 0.9, p.shade(skin))
    for i in range(3):
        top = y - r * 0.3 + i * r * 0.4
        p.path(f"M{x - r * 0.7} {top} Q{x - r * 0.95} {top + r * 0.2} {x - r * 0.6} {top + r * 0.3}",
               None, width=2)  # knuckles


# ---- boss_mug: the brute with a stone club -----------------------------------------------------
MUG_SKIN = "#8aa56a"
MUG_PANTS = "#5a4636"


def mug_leg(front):
    hip, foot = ((-22, -150), (-36, 0)) if front else ((26, -150), (40, 0))
    tone = 0 if front else 0.2
    skin, pants = darken(MUG_SKIN, tone), darken(MUG_PANTS, tone)
    p = Part("boss_mug", "leg_front" if front else "leg_back", hip)
    knee = ((hip[0] + foot[0]) / 2 - 8, -80)
    limb(p, [hip, knee, (foot[0], -24)], skin, 50)
    limb(p, [hip, (knee[0], knee[1] - 16)], pants, 58)  # ragged short trousers
    for dx, drop in ((-22, 14), (-4, 8), (14, 16)):  # torn flaps below the hem
        p.poly([(knee[0] + dx - 8, knee[1] - 4), (knee[0] + dx + 2, knee[1] + drop),
                (knee[0] + dx + 10, knee[1] - 4)], darken(pants, 0.08), width=2.5)
    p.line(knee[0] - 10, knee[1] - 40, knee[0] + 4, knee[1] - 30, darken(pants, 0.35), 2.5)
    fx = foot[0]
    p.path(f"M{fx + 26} -30 L{fx + 28} 0 L{fx - 46} 0 Q{fx - 52} -20 {fx - 28} -30 Z",
           p.shade(darken(skin, 0.08)))
    for dx in (-44, -34, -24):  # toes
        p.path(f"M{dx + fx} -1 Q{dx + fx - 2} -12 {dx + fx + 6} -14", None, width=2)
    return p


def mug_body():
    p = Part("boss_mug", "body", (0, -150))
    torso = ("M-60 -150 Q-96 -200 -78 -262 Q-60 -310 0 -312 Q58 -308 74 -260 Q86 -200 58 -150 "
             "Q0 -128 -60 -150 Z")
    p.path(torso, p.shade(MUG_SKIN, 0.25, 0.3))
    p.path("M-66 -176 Q-80 -210 -62 -232 Q-30 -244 -16 -218 Q-14 -186 -40 -170 Z",
           p.shade(lighten(MUG_SKIN, 0.1), 0.2, 0.2), width=2)  # belly
    stitches(p, 10, -290, 40, -200, 6)
    sore(p, -28, -268, 12)
    sore(p, 44, -250, 8)
    p.path("M-62 -160 Q0 -140 60 -158 L60 -144 Q0 -124 -62 -146 Z", p.shade("#7a6040"),
           width=2.5)  # rope belt
    for x in range(-54, 60, 12):
        p.line(x, -156, x + 8, -142, darken("#7a6040", 0.4), 2)
    p.poly([(-40, -146), (-16, -140), (-28, -110)], p.shade(MUG_PANTS), width=2.5)  # loincloth
    p.highlight("M-74 -250 Q-64 -296 -20 -304 Q-56 -280 -66 -222 Z", 0.25)
    p.path(torso, None)
    return p


def mug_head():
    p = Part("boss_mug", "head", (-54, -290))
    skin = darken(MUG_SKIN, 0.04)
    p.path("M-108 -330 Q-112 -372 -70 -378 Q-30 -378 -28 -340 Q-26 -300 -50 -286 "
           "Q-80 -278 -104 -296 Z", p.shade(skin))
    p.ellipse(-62, -330, 7, 10, p.shade(darken(skin, 0.12)), width=2)  # ear
    # A gaping mouth over a jutting underbite, tusks pointing up.
    p.path("M-112 -322 Q-100 -306 -70 -308 L-68 -300 Q-96 -296 -112 -312 Z", "#3a1219",
           width=2.5)
    p.path("M-120 -318 Q-124 -288 -96 -278 Q-64 -272 -56 -302 Q-86 -296 -120 -318 Z",
           p.shade(darken(skin, 0.18)))  # underbite jaw
    for x, h in ((-114, 18), (-90, 14)):
        p.poly([(x, -310), (x + 8, -308), (x + 5, -310 - h)], BONE, width=2)  # tusks
    for x in (-106, -98, -90, -82):
        p.poly([(x, -321), (x + 6, -320), (x + 3, -314)], BONE, width=1.5)
    p.path("M-106 -324 L-112 -330 Q-114 -338 -106 -340", None, width=2.5)  # nostril ridge
    p.path("M-116 -346 Q-94 -360 -62 -350 L-66 -338 Q-92 -346 -114 -336 Z",
           p.shade(darken(skin, 0.25)), width=2.5)  # heavy brow
    p.ellipse(-94, -334, 10, 7, "#f3eeb0", width=2)
    p.circle(-98, -334, 3.5, "#d62a2a", outline=False)
    stitches(p, -80, -372, -50, -356, 3)
    sore(p, -46, -320, 6)
    p.highlight("M-100 -360 Q-86 -374 -60 -372 Q-84 -366 -94 -350 Z", 0.3)
    return p


def mug_arm(front):
    name = "arm_front" if front else "arm_back"
    shoulder, elbow, hand = (((-46, -278), (-96, -220), (-118, -166)) if front
                             else ((46, -282), (30, -214), (-20, -172)))
    tone = 0 if front else 0.22
    skin = darken(MUG_SKIN, tone)
    p = Part("boss_mug", name, shoulder)
    limb(p, [shoulder, elbow, hand], skin, 44)
    p.circle(shoulder[0], shoulder[1], 30, p.shade(skin))
    p.path(f"M{shoulder[0] - 24} {shoulder[1] - 10} L{shoulder[0] + 6} {shoulder[1] - 22}", None,
           outline=darken(skin, 0.35), width=3)
    if front:
        sore(p, elbow[0] + 8, elbow[1] - 4, 7)
        p.path(f"M{elbow[0] - 4} {elbow[1] + 22} L{elbow[0] + 24} {elbow[1] + 30}", None,
               outline="#6a5538", width=10)  # arm wrap
    big_fist(p, hand[0], hand[1], skin, 26)
    if front:
        p.anchors["club"] = hand
        p.anchors["muzzle"] = (hand[0] - 10, hand[1] - 30)
    return p


def mug_club():
    """A stone slab lashed to a log, raised in the front fist (pivot at the grip)."""
    p = Part("boss_mug", "club", (0, 0))
    limb(p, [(10, 30), (-30, -80)], "#7a5130", 18)
    p.line(2, 8, -20, -52, darken("#7a5130", 0.35), 2.5)
    p.path("M-82 -104 L-70 -156 L-34 -170 L0 -146 L-2 -96 L-36 -78 Z",
           p.shade("#8a8378", 0.3, 0.35))
    p.path("M-62 -134 L-40 -120 L-20 -138", None, outline=darken("#8a8378", 0.45), width=3)
    p.path("M-64 -96 L-10 -116", None, outline="#5e4a30", width=8)  # lashing
    p.path("M-64 -96 L-10 -116", None, outline="#b0925a", width=4)
    p.highlight("M-72 -116 L-64 -150 L-40 -160 L-52 -142 Z", 0.3)
    return p


def boss_mug():
    arm_front = mug_arm(True)
    club = held(mug_club(), arm_front, "club")
    parts = [mug_arm(False), mug_leg(False), mug_leg(True), mug_body(), mug_head(), club,
             arm_front]
    parents = {"body": None, "head": "body", "arm_back": "body", "arm_front": "body",
               "leg_back": "body", "leg_front": "body", "club": "arm_front"}
    return rig_of("boss_mug", parts, parents,
                  {"center": (0, -220), "freeze": (0, -190), "hp_bar": (-20, -420)}, [2.0, 1.6])


# ---- boss_soldier: armour plates and a flame cannon ------------------------------------------
ARMOUR = "#5d6470"
ARMOUR_DARK = "#3a3f48"
SOLDIER_SKIN = "#93b070"
CLOTH = "#4f5a3a"


def plate(p, d, tone=ARMOUR):
    p.path(d, p.shade(tone, 0.3, 0.3))


def rivets(p, pts):
    for x, y in pts:
        p.circle(x, y, 3, lighten(ARMOUR, 0.35), width=1.5)


def soldier_leg(front):
    hip, foot = ((-18, -150), (-34, 0)) if front else ((22, -152), (34, 0))
    tone = 0 if front else 0.22
    p = Part("boss_soldier", "leg_front" if front else "leg_back", hip)
    knee = ((hip[0] + foot[0]) / 2 - 6, -80)
    limb(p, [hip, knee, (foot[0], -26)], darken(CLOTH, tone), 44)
    plate(p, f"M{knee[0] - 24} {knee[1] - 20} L{knee[0] + 20} {knee[1] - 24} L{knee[0] + 22} "
             f"{knee[1] + 14} Q{knee[0]} {knee[1] + 26} {knee[0] - 26} {knee[1] + 14} Z",
          darken(ARMOUR, tone))  # knee guard
    rivets(p, [(knee[0] - 14, knee[1] - 10), (knee[0] + 10, knee[1] - 12)])
    fx = foot[0]
    plate(p, f"M{fx + 26} -40 L{fx + 30} 0 L{fx - 44} 0 Q{fx - 48} -22 {fx - 22} -40 Z",
          darken(ARMOUR_DARK, tone))
    p.line(fx - 44, -4, fx + 29, -4, "#1b1b24", 4)
    return p


def soldier_body():
    p = Part("boss_soldier", "body", (0, -150))
    p.path("M40 -290 L84 -280 Q96 -220 84 -170 L44 -166 Z", p.shade(RUST, 0.25, 0.35))  # fuel tank
    p.line(50, -250, 84, -246, darken(RUST, 0.4), 3)
    p.line(50, -210, 86, -208, darken(RUST, 0.4), 3)
    torso = "M-58 -150 Q-74 -220 -62 -284 Q-20 -304 30 -300 Q60 -286 62 -230 Q64 -180 54 -150 Z"
    p.path(torso, p.shade(CLOTH))
    plate(p, "M-64 -272 Q-20 -296 40 -282 L46 -196 Q-10 -180 -60 -196 Q-70 -236 -64 -272 Z")
    for i in range(5):  # hazard band across the chest plate
        x = -50 + i * 18
        p.poly([(x, -232), (x + 9, -232), (x + 1, -214), (x - 8, -214)], "#f2c230", outline=False)
    p.path("M-58 -232 L44 -232 L44 -214 L-58 -214 Z", None, width=2.5)
    rivets(p, [(-50, -262), (-10, -276), (30, -266), (-46, -204), (34, -202)])
    p.path("M-60 -170 Q0 -156 56 -170 L56 -150 Q0 -136 -60 -150 Z", p.shade(DARK), width=2.5)
    p.path("M-20 -262 L-6 -244 L8 -258", None, outline=darken(ARMOUR, 0.45), width=2.5)  # dent
    p.highlight("M-58 -264 Q-30 -286 10 -284 Q-30 -274 -48 -240 Z", 0.3)
    return p


def soldier_head():
    p = Part("boss_soldier", "head", (-20, -290))
    skin = SOLDIER_SKIN
    p.path("M-70 -322 Q-74 -290 -50 -282 Q-26 -280 -18 -300 L-16 -322 Z", p.shade(skin))  # jaw
    p.path("M-58 -292 L-30 -290", None, width=2.5)
    for x in (-54, -46, -38):
        p.poly([(x, -292), (x + 5, -292), (x + 2.5, -286)], BONE, width=1.5)
    plate(p, "M-80 -318 Q-84 -372 -36 -378 Q6 -376 8 -330 L8 -306 L-16 -310 L-22 -322 "
             "L-80 -322 Z")  # helmet
    p.path("M-80 -336 L-28 -338 L-26 -326 L-80 -324 Z", "#1e1116", width=2.5)  # visor slit
    glow(p, "boss_soldier_eye", -62, -331, 18, 9, "#ff3a2a", 0.9)
    p.ellipse(-62, -331, 7, 3, "#ffb0a0", outline=False)
    rivets(p, [(-4, -344), (-30, -364)])
    p.highlight("M-72 -350 Q-60 -372 -30 -372 Q-54 -364 -64 -342 Z", 0.3)
    return p


def soldier_arm(front):
    name = "arm_front" if front else "arm_back"
    shoulder, elbow, hand = (((-40, -272), (-64, -216), (-100, -200)) if front
                             else ((36, -276), (30, -216), (-20, -196)))
    tone = 0 if front else 0.22
    p = Part("boss_soldier", name, shoulder)
    limb(p, [shoulder, elbow, hand], darken(CLOTH, tone), 36)
    plate(p, f"M{shoulder[0] - 40} {shoulder[1] + 6} Q{shoulder[0] - 36} {shoulder[1] - 40} "
             f"{shoulder[0] + 10} {shoulder[1] - 34} Q{shoulder[0] + 34} {shoulder[1] - 10} "
             f"{shoulder[0] + 22} {shoulder[1] + 20} Z", darken(ARMOUR, tone))  # pauldron
    rivets(p, [(shoulder[0] - 20, shoulder[1] - 16), (shoulder[0] + 8, shoulder[1] - 18)])
    big_fist(p, hand[0], hand[1], darken(SOLDIER_SKIN, tone), 18)
    if front:
        p.anchors["cannon"] = hand
    return p


def flame_cannon():
    """The flame cannon held at the hip, pointing left; pivot at its grip."""
    p = Part("boss_soldier", "cannon", (0, 0))
    rect(p, -20, -32, 90, 40, p.shade(ARMOUR_DARK, 0.3, 0.3), r=8)
    rect(p, -110, -26, 96, 26, p.shade(METAL, 0.3, 0.3), r=4)  # barrel
    for x in (-96, -76, -56):
        rect(p, x, -30, 10, 34, p.shade(ARMOUR_DARK), r=2, width=2.5)
    rect(p, -132, -34, 26, 42, p.shade(darken(RUST, 0.2), 0.3, 0.3), r=6)  # nozzle
    p.ellipse(-132, -13, 6, 16, "#2a1010", width=2)
    glow(p, "boss_soldier_pilot", -136, -13, 16, 16, "#ff8a2a", 0.8)
    p.path("M60 -10 Q90 20 70 60", None, outline="#1b1b24", width=10)  # hose to the tank
    p.path("M60 -10 Q90 20 70 60", None, outline="#4a4f56", width=5)
    p.anchors["muzzle"] = (-138, -13)
    return p


def boss_soldier():
    arm_front = soldier_arm(True)
    parts = [soldier_arm(False), soldier_leg(False), soldier_leg(True), soldier_body(),
             soldier_head(), held(flame_cannon(), arm_front, "cannon"), arm_front]
    parents = {"body": None, "head": "body", "arm_back": "body", "arm_front": "body",
               "leg_back": "body", "leg_front": "body", "cannon": "arm_front"}
    return rig_of("boss_soldier", parts, parents,
                  {"center": (0, -220), "freeze": (0, -190), "hp_bar": (-20, -400)}, [1.8, 1.5])


# ---- boss_frog: a giant mutant toad ------------------------------------------------------------
FROG_SKIN = "#7e9a3c"
FROG_BELLY = "#d9cf8a"
FROG_WART = "#a35cc4"


def warts(p, pts):
    for x, y, r in pts:
        p.circle(x, y, r, p.shade(FROG_WART, 0.4, 0.2), width=2)
        p.circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#f0d8ff", outline=False)


def frog_body():
    p = Part("boss_frog", "body", (10, -120))
    outline = ("M-120 -140 Q-124 -280 -30 -296 Q96 -300 134 -200 Q160 -130 120 -70 "
               "Q60 -20 -40 -30 Q-110 -50 -120 -140 Z")
    p.path(outline, p.shade(FROG_SKIN, 0.25, 0.3))
    p.path("M-116 -120 Q-100 -50 -30 -40 Q30 -40 40 -80 Q-20 -70 -60 -110 Q-90 -140 -116 -120 Z",
           p.shade(FROG_BELLY, 0.2, 0.2), width=2.5)
    for x in (-90, -66, -42, -18):
        p.path(f"M{x} -86 Q{x + 10} -74 {x + 20} -70", None, outline=darken(FROG_BELLY, 0.3),
               width=2)
    warts(p, [(20, -262, 12), (66, -240, 9), (100, -190, 14), (40, -190, 8), (110, -120, 9),
              (-10, -226, 7)])
    sore(p, 70, -140, 14)
    stitches(p, 0, -150, 40, -100, 4)
    p.highlight("M-104 -200 Q-80 -276 -10 -286 Q-70 -260 -90 -180 Z", 0.25)
    p.path(outline, None)
    return p


def frog_head():
    p = Part("boss_frog", "head", (-70, -220))
    skin = lighten(FROG_SKIN, 0.05)
    p.path("M-196 -190 Q-200 -272 -140 -300 Q-80 -318 -40 -282 Q-20 -236 -40 -200 "
           "L-70 -186 Z", p.shade(skin))  # skull
    p.path("M-200 -196 Q-180 -150 -110 -148 Q-60 -150 -44 -196 L-70 -206 Z",
           p.shade(darken(skin, 0.08)))  # lower jaw hanging open
    p.path("M-196 -200 Q-170 -170 -110 -166 Q-72 -168 -60 -200 Q-120 -214 -196 -200 Z",
           "#5a1630", width=2.5)  # mouth
    p.path("M-170 -184 Q-150 -200 -120 -190 Q-140 -176 -170 -184 Z", "#d0607a", outline=False)
    p.path("M-184 -186 Q-186 -164 -178 -150 Q-174 -166 -176 -186 Z", "#9ee06a", width=2)  # drool
    for cx, cy, r in ((-150, -304, 32), (-88, -316, 27)):  # bulging eyes
        p.circle(cx, cy, r, p.shade(skin))
        p.circle(cx - 2, cy - 2, r * 0.7, p.shade("#f0e060", 0.3, 0.2), width=2.5)
        p.ellipse(cx - 4, cy - 2, r * 0.2, r * 0.5, "#1b1b24", outline=False)
        p.circle(cx - 8, cy - 10, r * 0.15, "#ffffff", outline=False)
    warts(p, [(-120, -262, 7), (-58, -252, 9), (-176, -236, 6)])
    p.anchors["muzzle"] = (-188, -188)
    return p


def frog_leg(front):
    """A hind leg folded under the body: a big thigh and a long webbed foot."""
    tone = 0 if front else 0.22
    skin = darken(FROG_SKIN, tone)
    hip = (60, -110) if front else (96, -120)
    p = Part("boss_frog", "leg_front" if front else "leg_back", hip)
    hx, hy = hip
    p.path(f"M{hx - 70} {hy + 40} Q{hx - 80} {hy - 60} {hx} {hy - 70} Q{hx + 70} {hy - 60} "
           f"{hx + 76} {hy + 10} Q{hx + 70} {hy + 70} {hx + 10} {hy + 84} Q{hx - 50} {hy + 90} "
           f"{hx - 70} {hy + 40} Z", p.shade(skin, 0.25, 0.3))
    p.path(f"M{hx + 20} -10 L{hx - 110} -8 L{hx - 126} 0 L{hx - 96} -2 L{hx - 110} 0 L{hx - 72} -2 "
           f"L{hx - 86} 0 L{hx + 30} 0 Q{hx + 40} -6 {hx + 20} -10 Z",
           p.shade(darken(skin, 0.08)))  # webbed foot
    if front:
        warts(p, [(hx + 20, hy - 30, 10), (hx + 44, hy + 10, 7)])
    p.highlight(f"M{hx - 56} {hy} Q{hx - 50} {hy - 50} {hx} {hy - 60} Q{hx - 40} {hy - 40} "
                f"{hx - 46} {hy + 10} Z", 0.25)
    return p


def frog_arm(front):
    tone = 0 if front else 0.22
    skin = darken(FROG_SKIN, tone)
    shoulder, hand = ((-90, -150), (-130, -24)) if front else ((-60, -160), (-80, -24))
    p = Part("boss_frog", "arm_front" if front else "arm_back", shoulder)
    limb(p, [shoulder, ((shoulder[0] + hand[0]) / 2 + 14, -80), hand], skin, 42)
    hx = hand[0]
    p.path(f"M{hx + 20} -14 L{hx - 30} -12 L{hx - 40} 0 L{hx - 16} -2 L{hx - 20} 0 L{hx + 4} -1 "
           f"L{hx + 24} 0 Z", p.shade(darken(skin, 0.08)))
    return p


def boss_frog():
    parts = [frog_leg(False), frog_arm(False), frog_body(), frog_leg(True), frog_arm(True),
             frog_head()]
    parents = {"body": None, "head": "body", "leg_back": "body", "leg_front": "body",
               "arm_back": "body", "arm_front": "body"}
    return rig_of("boss_frog", parts, parents,
                  {"center": (0, -150), "freeze": (0, -130), "hp_bar": (-20, -340)}, [2.4, 1.6])


def rigs():
    return [boss_mug(), boss_soldier(), boss_frog()]
