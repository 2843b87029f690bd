"""The walking humanoid zombie: one template of parts, dressed differently per kind.

Every humanoid shares the same joints layout (hips, shoulders, neck) and head size, so hats,
weapons and shields sit the same way on all of them.
"""

from artkit.svgkit import Part, arm_band, darken, lerp

HEAD_RX, HEAD_RY = 25, 27
ROT_RED = "#7d1f26"
BONE = "#e9e2c8"


class Build:
    """Joint positions and widths of one humanoid, in the character frame (feet at 0, y down)."""

    def __init__(self, **kw):
        self.hip = (0, -72)
        self.shoulder = (-10, -126)
        self.hip_half = 17
        self.shoulder_half = 18
        self.belly = 0
        self.head = (-22, -148)
        self.arm_width = 15
        self.leg_width = 17
        self.front_foot = (-14, 0)
        self.back_foot = (14, 0)
        self.front_hand = (-74, -112)
        self.back_hand = (-64, -98)
        self.__dict__.update(kw)

    @property
    def neck(self):
        return (self.head[0] + 6, self.head[1] + HEAD_RY - 4)

    @property
    def front_shoulder(self):
        return (self.shoulder[0] - 6, self.shoulder[1] + 4)

    @property
    def back_shoulder(self):
        return (self.shoulder[0] + 8, self.shoulder[1] + 2)

    @property
    def front_hip(self):
        return (self.hip[0] - 7, self.hip[1])

    @property
    def back_hip(self):
        return (self.hip[0] + 7, self.hip[1])


class Look:
    """Colours and decorations of one humanoid."""

    def __init__(self, **kw):
        self.skin = "#9bbf73"
        self.shirt = "#e8e4d6"
        self.pants = "#4a5068"
        self.shoes = "#2d2a2e"
        self.sleeve = 0.55  # share of the arm covered by the sleeve; 0 for bare arms
        self.shorts = 1.0  # share of the leg covered by the trousers
        self.torso_extra = None
        self.head_extra = None
        self.arm_extra = None
        self.leg_extra = None
        self.__dict__.update(kw)


def torso_outline(b):
    (hx, hy), (sx, sy) = b.hip, b.shoulder
    back_bottom = (hx + b.hip_half, hy + 8)
    back_top = (sx + b.shoulder_half, sy + 6)
    front_top = (sx - b.shoulder_half, sy + 4)
    front_bottom = (hx - b.hip_half, hy + 8)
    front_mid = ((sx + hx) / 2 - (b.hip_half + b.shoulder_half) / 2 - b.belly - 6,
                 (sy + hy) / 2 + b.belly * 0.6)
    back_mid = ((back_bottom[0] + back_top[0]) / 2 + 6, (back_bottom[1] + back_top[1]) / 2)
    return (f"M{back_bottom[0]} {back_bottom[1]} Q{back_mid[0]} {back_mid[1]} "
            f"{back_top[0]} {back_top[1]} Q{sx} {sy - 12} {front_top[0]} {front_top[1]} "
            f"Q{front_mid[0]} {front_mid[1]} {front_bottom[0]} {front_bottom[1]} "
            f"Q{hx} {hy + 16} {back_bottom[0]} {back_bottom[1]} Z")


def torso_span(b, t):
    """Front and back x of the torso at height share t (0 = hips, 1 = shoulders), a bit inside."""
    (hx, hy), (sx, sy) = b.hip, b.shoulder
    y = hy + 8 + (sy + 6 - hy - 8) * t
    bulge = 4 * t * (1 - t) * (b.belly + 6)
    front = hx - b.hip_half + (sx - b.shoulder_half - hx + b.hip_half) * t - bulge * 0.8 + 4
    back = hx + b.hip_half + (sx + b.shoulder_half - hx - b.hip_half) * t + 4 * t * (1 - t) * 3 - 4
    return front, back, y


def make_body(kind, b, look):
    part = Part(kind, "body", b.hip)
    outline = torso_outline(b)
    part.path(outline, part.shade(look.shirt))
    # Trousers show at the hips under the shirt's hem.
    hem_front, hem_back, hem_y = torso_span(b, 0.12)
    part.path(f"M{hem_front - 3} {hem_y} L{hem_back + 3} {hem_y} L{b.hip[0] + b.hip_half} "
              f"{b.hip[1] + 8} Q{b.hip[0]} {b.hip[1] + 16} {b.hip[0] - b.hip_half} "
              f"{b.hip[1] + 8} Z", part.shade(look.pants), outline=False)
    if look.torso_extra:
        look.torso_extra(part, b, look)
    # Light from the top-left along the chest.
    front, _, y = torso_span(b, 0.8)
    part.highlight(f"M{front + 2} {y} Q{front + 6} {y - 10} {front + 16} {y - 8} "
                   f"Q{front + 8} {y - 2} {front + 5} {y + 14} Z", 0.25)
    part.path(outline, None)
    return part


def make_head(kind, b, look):
    part = Part(kind, "head", b.neck)
    (cx, cy), (nx, ny) = b.head, b.neck
    skin = look.skin
    part.poly([(nx - 9, ny + 6), (nx - 8, ny - 14), (nx + 8, ny - 14), (nx + 9, ny + 6)],
              part.shade(darken(skin, 0.12)))
    part.ellipse(cx + 12, cy + 2, 7, 9, part.shade(darken(skin, 0.05)))  # ear
    part.ellipse(cx, cy, HEAD_RX, HEAD_RY, part.shade(skin))
    part.path(f"M{cx + 12} {cy - 1} Q{cx + 16} {cy + 3} {cx + 12} {cy + 8}", None, width=2)
    # Slack jaw with a dark mouth and a few teeth.
    part.path(f"M{cx - 24} {cy + 6} Q{cx - 30} {cy + 20} {cx - 22} {cy + 31} "
              f"Q{cx - 6} {cy + 36} {cx + 6} {cy + 22} Z", part.shade(darken(skin, 0.08)))
    part.path(f"M{cx - 25} {cy + 9} Q{cx - 26} {cy + 20} {cx - 19} {cy + 24} "
              f"Q{cx - 10} {cy + 22} {cx - 6} {cy + 14} Q{cx - 15} {cy + 10} {cx - 25} {cy + 9} Z",
              "#3a1219", width=2)
    for tx in (-22, -16, -11):
        part.poly([(cx + tx, cy + 11), (cx + tx + 4, cy + 11), (cx + tx + 2, cy + 16)], BONE,
                  width=1.2)
    # Eyes: a deep socket and a pale, glowing eye; the far eye peeks past the nose.
    socket = darken(skin, 0.45)
    part.ellipse(cx - 24, cy - 4, 4, 6, socket, outline=False)
    part.ellipse(cx - 10, cy - 4, 9, 8, socket, width=2)
    part.circle(cx - 11, cy - 4, 5.5, "#f3eeb0", width=1.5)
    part.circle(cx - 13, cy - 4, 2, "#b3262e", outline=False)
    part.circle(cx - 25, cy - 4, 2.2, "#f3eeb0", outline=False)
    part.path(f"M{cx - 24} {cy - 1} Q{cx - 31} {cy + 4} {cx - 25} {cy + 7}", None, width=2)
    part.path(f"M{cx - 19} {cy - 14} L{cx - 3} {cy - 11}", None, width=2.5)  # brow
    part.highlight(f"M{cx - 18} {cy - 20} Q{cx - 8} {cy - 28} {cx + 6} {cy - 24} "
                   f"Q{cx - 6} {cy - 22} {cx - 14} {cy - 14} Z", 0.3)
    if look.head_extra:
        look.head_extra(part, b, look)
    part.anchors["hat"] = (cx + 2, cy - HEAD_RY * 0.45)
    return part


def make_arm(kind, b, look, front):
    name = "arm_front" if front else "arm_back"
    shoulder = b.front_shoulder if front else b.back_shoulder
    hand = b.front_hand if front else b.back_hand
    tone = 0 if front else 0.18
    skin, shirt = darken(look.skin, tone), darken(look.shirt, tone)
    w = b.arm_width
    part = Part(kind, name, shoulder)
    part.poly(arm_band(shoulder, hand, w, w * 0.85, w * 0.7, bend=3), part.shade(skin))
    if look.sleeve > 0:
        cuff = lerp(shoulder, hand, look.sleeve)
        part.poly(arm_band(shoulder, cuff, w + 6, w + 4, w + 3, bend=2), part.shade(shirt))
        part.circle(shoulder[0], shoulder[1], (w + 6) / 2, part.shade(shirt), outline=False)
    else:
        part.circle(shoulder[0], shoulder[1], w / 2 + 1, part.shade(skin), outline=False)
    if look.arm_extra:
        look.arm_extra(part, b, look, shoulder, hand, front)
    hx, hy = hand
    for dx, dy in ((-12, 2), (-11, 7), (-8, 11)):  # clawed fingers reaching forward
        part.stroke([(hx - 2, hy + dy * 0.4), (hx + dx, hy + dy)], darken(skin, 0.05), 4)
    part.ellipse(hx, hy, 9, 8, part.shade(skin))
    part.path(f"M{hx + 2} {hy - 5} Q{hx + 7} {hy} {hx + 3} {hy + 6}", None, width=1.5)
    if front:
        part.anchors["weapon"] = hand
        part.anchors["shield"] = lerp(shoulder, hand, 0.6)
    return part


def make_leg(kind, b, look, front):
    name = "leg_front" if front else "leg_back"
    hip = b.front_hip if front else b.back_hip
    foot = b.front_foot if front else b.back_foot
    tone = 0 if front else 0.18
    pants, skin, shoes = (darken(c, tone) for c in (look.pants, look.skin, look.shoes))
    part = Part(kind, name, hip)
    w = b.leg_width
    ankle = (foot[0], foot[1] - 12)
    knee = (lerp(hip, ankle, 0.5)[0] - 4, lerp(hip, ankle, 0.5)[1])
    left = [(hip[0] - w / 2, hip[1] - 6), (knee[0] - w * 0.42, knee[1]), (ankle[0] - w * 0.32, ankle[1])]
    right = [(ankle[0] + w * 0.32, ankle[1]), (knee[0] + w * 0.42, knee[1]), (hip[0] + w / 2, hip[1] - 6)]
    if look.shorts < 1:
        part.poly(left + right, part.shade(skin))
        t = look.shorts
        hem = lerp(hip, ankle, t)
        part.poly([(hip[0] - w / 2 - 2, hip[1] - 6), (hem[0] - w * 0.5 - 3, hem[1]),
                   (hem[0] + w * 0.5 + 3, hem[1]), (hip[0] + w / 2 + 2, hip[1] - 6)],
                  part.shade(pants))
    else:
        part.poly(left + right, part.shade(pants))
        part.line(knee[0] - 2, knee[1] - 6, knee[0] + 3, knee[1] + 2, darken(pants, 0.3), 2)
    if look.leg_extra:
        look.leg_extra(part, b, look, hip, knee, ankle, front)
    ax, ay = ankle
    part.path(f"M{ax + w * 0.4} {ay - 3} L{ax + w * 0.45} 0 L{ax - 20} 0 "
              f"Q{ax - 22} {ay + 2} {ax - w * 0.4} {ay - 3} Z", part.shade(shoes))
    part.line(ax - 19, -2, ax + w * 0.4, -2, darken(shoes, 0.4), 2.5)
    return part


def humanoid_parts(kind, b, look):
    """Parts in drawing order, with the item slots where their items are drawn."""
    return [
        make_arm(kind, b, look, front=False),
        make_leg(kind, b, look, front=False),
        make_leg(kind, b, look, front=True),
        make_body(kind, b, look),
        make_head(kind, b, look),
        ("slot", "hat", "head"),
        ("slot", "weapon", "arm_front"),
        make_arm(kind, b, look, front=True),
        ("slot", "shield", "arm_front"),
    ]


HUMANOID_PARENTS = {"body": None, "head": "body", "arm_back": "body", "arm_front": "body",
                    "leg_back": "body", "leg_front": "body"}


def body_points(b):
    """Centre (hits, blood, flames), freeze point and health bar point, in the character frame."""
    centre = ((b.hip[0] + b.shoulder[0]) / 2, (b.hip[1] + b.shoulder[1]) / 2)
    return {"center": centre, "freeze": (centre[0], centre[1] + 25),
            "hp_bar": (b.hip[0], b.head[1] - HEAD_RY - 22)}

