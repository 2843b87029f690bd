"""The soldier behind the walls: facing right, about 1.8 world units tall, in parts.

The front arm is one part from the shoulder to the fist; the gun hangs on its "gun" anchor, so
turning the arm about the shoulder aims the gun. The far arm is a child of the front arm and
reaches for the gun's fore-end, so both hands stay on the gun while it turns.
"""

from .armskit import DARK, OLIVE, SKIN, Part, Rig, darken, lighten, limb

KIND = "soldier"
UNIFORM = "#6f7d45"
VEST = "#4d5a2e"
PANTS = "#5b6440"
BOOTS = "#3a2c22"
HELMET = OLIVE
STRAP = "#3b3a2a"

HIP = (0, -86)
FRONT_HIP, BACK_HIP = (5, -86), (-7, -88)
FRONT_FOOT, BACK_FOOT = (18, 0), (-18, 0)
NECK = (2, -146)
HEAD = (6, -166)
FRONT_SHOULDER, BACK_SHOULDER = (0, -136), (-12, -138)
FRONT_ELBOW, FRONT_HAND = (10, -110), (40, -114)
BACK_ELBOW, BACK_HAND = (14, -112), (60, -116)


def make_leg(front):
    name = "leg_front" if front else "leg_back"
    hip, foot = (FRONT_HIP, FRONT_FOOT) if front else (BACK_HIP, BACK_FOOT)
    tone = 0 if front else 0.2
    pants, boots = darken(PANTS, tone), darken(BOOTS, tone)
    part = Part(KIND, name, hip)
    knee = ((hip[0] + foot[0]) / 2 + 5, (hip[1] + foot[1]) / 2 - 2)
    ankle = (foot[0], foot[1] - 14)
    limb(part, [hip, knee, ankle], pants, 19)
    part.ellipse(knee[0] + 2, knee[1], 8, 9, darken(pants, 0.25), width=2)  # knee pad
    ax = ankle[0]
    part.path(f"M{ax - 11} {-22} L{ax + 8} {-22} Q{ax + 12} -12 {ax + 24} -9 Q{ax + 30} -7 "
              f"{ax + 28} 0 L{ax - 12} 0 Z", part.shade(boots))
    part.line(ax - 11, -2, ax + 27, -2, darken(boots, 0.4), 3)  # sole
    part.line(ax - 9, -20, ax + 6, -20, lighten(boots, 0.2), 2)
    return part


def make_body():
    part = Part(KIND, "body", HIP)
    torso = ("M-17 -78 Q-22 -112 -20 -140 Q-10 -150 4 -149 Q20 -146 20 -132 Q24 -108 17 -78 "
             "Q0 -72 -17 -78 Z")
    part.path(torso, part.shade(UNIFORM))
    # Tactical vest with pouches and a collar.
    part.path("M-16 -90 Q-19 -114 -16 -136 Q0 -141 16 -134 Q20 -112 15 -90 Q0 -85 -16 -90 Z",
              part.shade(VEST), width=2.5)
    for x in (-10, 2):
        part.path(f"M{x} -112 L{x + 11} -112 L{x + 11} -98 Q{x + 5.5} -95 {x} -98 Z",
                  part.shade(darken(VEST, 0.1)), width=2)
        part.line(x + 1, -108, x + 10, -108, darken(VEST, 0.35), 1.5)
    part.line(-14, -124, 14, -122, darken(VEST, 0.35), 2)
    part.path("M-8 -142 Q2 -137 12 -142 L10 -148 Q2 -145 -6 -148 Z", part.shade(UNIFORM),
              width=2)
    # Belt with a buckle.
    part.path("M-18 -84 Q0 -79 18 -84 L18 -76 Q0 -70 -18 -76 Z", part.shade(DARK), width=2.5)
    part.poly([(2, -83), (9, -83), (9, -75), (2, -75)], "#c9a54a", width=1.5)
    part.highlight("M-15 -130 Q-14 -138 -4 -139 Q-11 -132 -12 -112 Z", 0.25)
    part.path(torso, None)
    return part


def make_head():
    part = Part(KIND, "head", NECK)
    cx, cy = HEAD
    part.poly([(-6, -140), (-5, -154), (9, -154), (10, -140)], part.shade(darken(SKIN, 0.12)))
    # Face looking right: jaw, nose and a steady eye under the helmet's brim.
    part.path(f"M{cx - 18} {cy - 4} Q{cx - 18} {cy + 18} {cx - 2} {cy + 21} Q{cx + 14} {cy + 22} "
              f"{cx + 19} {cy + 10} L{cx + 22} {cy + 2} L{cx + 19} {cy - 2} Q{cx + 20} {cy - 12} "
              f"{cx + 12} {cy - 16} L{cx - 10} {cy - 16} Z", part.shade(SKIN))
    part.path(f"M{cx + 9} {cy + 13} Q{cx + 13} {cy + 14} {cx + 16} {cy + 12}", None, width=2)
    part.path(f"M{cx - 14} {cy + 10} Q{cx - 4} {cy + 20} {cx + 10} {cy + 18}",
              darken(SKIN, 0.12), outline=False, extra='opacity="0.6"')  # stubble
    part.ellipse(cx - 9, cy + 1, 5, 7, part.shade(darken(SKIN, 0.08)), width=2)  # ear
    part.ellipse(cx + 10, cy - 1, 3.2, 3.8, "#ffffff", width=1.5)
    part.circle(cx + 11, cy - 1, 1.8, "#2b2a33", outline=False)
    part.line(cx + 5, cy - 7, cx + 15, cy - 6, "#4a3426", 3)  # brow
    # Helmet: dome, brim, strap and goggles resting on it.
    part.path(f"M{cx - 24} {cy - 6} Q{cx - 26} {cy - 32} {cx} {cy - 33} Q{cx + 24} {cy - 32} "
              f"{cx + 26} {cy - 10} L{cx + 29} {cy - 8} L{cx + 28} {cy - 4} L{cx - 24} {cy - 2} Z",
              part.shade(HELMET))
    part.path(f"M{cx - 24} {cy - 6} L{cx + 29} {cy - 8}", None, outline=darken(HELMET, 0.4),
              width=2)
    part.line(cx - 12, cy - 3, cx - 10, cy + 14, STRAP, 3)
    part.path(f"M{cx - 18} {cy - 18} Q{cx} {cy - 23} {cx + 20} {cy - 18} L{cx + 20} {cy - 11} "
              f"Q{cx} {cy - 16} {cx - 18} {cy - 11} Z", "#3a3530", width=2)
    part.ellipse(cx + 11, cy - 15, 7, 5, "#9fd8ea", width=2)
    part.ellipse(cx + 9, cy - 16.5, 3, 1.5, "#ffffff", outline=False)
    part.highlight(f"M{cx - 18} {cy - 22} Q{cx - 12} {cy - 31} {cx + 2} {cy - 30} "
                   f"Q{cx - 10} {cy - 26} {cx - 14} {cy - 20} Z", 0.35)
    return part


def fist(part, x, y, tone):
    skin = darken(SKIN, tone)
    part.ellipse(x, y, 8, 7.5, part.shade(skin))
    part.path(f"M{x - 2} {y - 6} Q{x + 3} {y - 7} {x + 5} {y - 2}", None, width=1.5)


def make_arm(front):
    name = "arm_front" if front else "arm_back"
    shoulder, elbow, hand = ((FRONT_SHOULDER, FRONT_ELBOW, FRONT_HAND) if front
                             else (BACK_SHOULDER, BACK_ELBOW, BACK_HAND))
    tone = 0 if front else 0.22
    part = Part(KIND, name, shoulder)
    sleeve = darken(UNIFORM, tone)
    limb(part, [shoulder, elbow, hand], darken(SKIN, tone), 12)  # forearm, sleeve rolled up
    limb(part, [shoulder, elbow], sleeve, 16)
    part.circle(shoulder[0], shoulder[1], 10, part.shade(sleeve))
    part.line(elbow[0] - 6, elbow[1] - 4, elbow[0] + 6, elbow[1] + 3, darken(sleeve, 0.3), 2.5)
    fist(part, hand[0], hand[1], tone)
    if front:
        part.anchors["gun"] = hand
    return part


def rig():
    arm_front = make_arm(front=True)
    parts = [make_arm(front=False), make_leg(front=False), make_leg(front=True), make_body(),
             make_head(), ("slot", "gun", "arm_front"), arm_front]
    parents = {"body": None, "head": "body", "leg_back": "body", "leg_front": "body",
               "arm_front": "body", "arm_back": "arm_front"}
    # "throw" is where the thrown support item shows before it leaves the hand.
    points = {"center": (0, -112), "throw": (-16, -168)}
    return Rig(KIND, "battle/soldier", parts, parents, points, shadow=((0, 0), [0.8, 0.8]))
