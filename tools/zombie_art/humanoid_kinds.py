"""The six walking humanoids: office worker, construction worker, brute, runner, soldier and
prisoner. Each is the shared humanoid template with its own build, clothes and rot."""

from .humanoid import HUMANOID_PARENTS, ROT_RED, Build, Look, body_points, humanoid_parts, torso_span
from artkit.svgkit import arm_band, darken, lerp, lighten

BLOOD = "#8e1b24"


def blood_stain(part, x, y, r, opacity=0.75):
    part.path(f"M{x - r} {y} Q{x - r} {y - r} {x} {y - r * 0.9} Q{x + r * 1.2} {y - r} "
              f"{x + r} {y + r * 0.2} Q{x + r * 0.4} {y + r * 1.6} {x + r * 0.1} {y + r * 0.6} "
              f"Q{x - r * 0.6} {y + r} {x - r} {y} Z", BLOOD, outline=False,
              extra=f'opacity="{opacity}"')


def wound(part, x, y, w, h):
    part.ellipse(x, y, w, h, ROT_RED, width=2)
    part.ellipse(x - w * 0.2, y - h * 0.2, w * 0.45, h * 0.4, "#c4525a", outline=False)


def stitches(part, x1, y1, x2, y2, n=4):
    part.line(x1, y1, x2, y2, "#3a2b2b", 1.8)
    for i in range(n):
        x, y = lerp((x1, y1), (x2, y2), (i + 0.5) / n)
        part.line(x - 2, y - 4, x + 2, y + 4, "#3a2b2b", 1.6)


def stripes_on_torso(part, b, colour, count, width=6):
    for i in range(count):
        front, back, y = torso_span(b, 0.12 + 0.8 * (i + 0.5) / count)
        part.line(front + 1, y, back - 1, y, colour, width)


def stripes_on_arm(part, shoulder, hand, share, w, colour):
    for t in (0.15, 0.35, 0.55, 0.75):
        if t > share:
            break
        c = lerp(shoulder, hand, t)
        dx, dy = hand[0] - shoulder[0], hand[1] - shoulder[1]
        n = (dx * dx + dy * dy) ** 0.5
        px, py = -dy / n * (w / 2 + 1), dx / n * (w / 2 + 1)
        part.line(c[0] + px, c[1] + py, c[0] - px, c[1] - py, colour, 5)


def stripes_on_leg(part, hip, ankle, w, colour, upto=0.95):
    for i in range(5):
        t = 0.1 + i * 0.19
        if t > upto:
            break
        x, y = lerp(hip, ankle, t)
        half = w * (0.48 - 0.16 * t)
        part.line(x - half - 2, y, x + half, y, colour, 5)


# ---- zombie_1: office worker -------------------------------------------------------------------
def office_torso(part, b, look):
    sx, sy = b.shoulder
    part.poly([(sx - 10, sy + 2), (sx - 2, sy + 12), (sx + 6, sy + 2)], "#ffffff", width=2)  # collar
    part.poly([(sx - 4, sy + 8), (sx + 1, sy + 8), (sx + 3, sy + 40), (sx - 2, sy + 47),
               (sx - 7, sy + 40)], "#b8323a", width=2)
    part.line(sx - 1, sy + 14, sx - 1, sy + 38, darken("#b8323a", 0.35), 1.5)
    front, back, y = torso_span(b, 0.5)
    blood_stain(part, front + 10, y + 4, 7)
    blood_stain(part, back - 10, y - 14, 5, 0.6)
    part.poly([(back - 10, y - 24), (back - 3, y - 24), (back - 3, y - 16), (back - 10, y - 16)],
              "#d8d3c2", width=1.5)  # pocket
    hem_front, hem_back, hem_y = torso_span(b, 0.14)
    part.poly([(hem_front + 2, hem_y), (hem_front + 8, hem_y + 6), (hem_front + 14, hem_y),
               (hem_front + 20, hem_y + 7), (hem_front + 26, hem_y)], "#e8e4d6", width=2)
    part.line(hem_front - 1, hem_y + 4, hem_back + 1, hem_y + 4, "#2a2a30", 4)  # belt


def office_head(part, b, look):
    cx, cy = b.head
    part.path(f"M{cx - 16} {cy - 22} Q{cx - 2} {cy - 34} {cx + 20} {cy - 18} "
              f"Q{cx + 26} {cy - 6} {cx + 22} {cy + 4} Q{cx + 16} {cy - 8} {cx + 6} {cy - 16} "
              f"Q{cx - 4} {cy - 18} {cx - 16} {cy - 22} Z", "#3b2e26", width=2.5)
    part.line(cx - 4, cy - 26, cx + 10, cy - 22, lighten("#3b2e26", 0.25), 2)
    wound(part, cx + 4, cy + 12, 5, 4)


def office_arm(part, b, look, shoulder, hand, front):
    cuff = lerp(shoulder, hand, look.sleeve)
    part.circle(cuff[0] + 1, cuff[1] + 3, 1.8, "#ffffff", width=1)
    if front:
        wound(part, *lerp(shoulder, hand, 0.78), 4, 3)


def office_worker():
    b = Build()
    look = Look(skin="#9bbf73", shirt="#e6e1d0", pants="#4a5068", shoes="#2d2a2e",
                torso_extra=office_torso, head_extra=office_head, arm_extra=office_arm)
    return b, look


# ---- zombie_2: construction worker --------------------------------------------------------------
def worker_torso(part, b, look):
    vest = "#f08a24"
    for t0, t1 in ((0.16, 0.98),):
        f0, k0, y0 = torso_span(b, t0)
        f1, k1, y1 = torso_span(b, t1)
        part.poly([(f0 + 6, y0), (f1 + 8, y1), (f1 + 16, y1 - 2), (k1 - 4, y1 - 2), (k1 - 2, y1),
                   (k0 - 2, y0)], part.shade(vest), width=2.5)
    for t in (0.35, 0.62):
        f, k, y = torso_span(b, t)
        part.line(f + 7, y, k - 3, y, "#f4e04d", 5)
        part.line(f + 7, y, k - 3, y, "#fff9c0", 1.5)
    hem_front, hem_back, hem_y = torso_span(b, 0.12)
    part.line(hem_front, hem_y + 4, hem_back, hem_y + 4, "#5a3b22", 5)
    part.poly([(hem_back - 14, hem_y + 1), (hem_back - 2, hem_y + 1), (hem_back - 3, hem_y + 16),
               (hem_back - 13, hem_y + 16)], part.shade("#7a5231"), width=2)  # tool pouch
    part.stroke([(hem_back - 10, hem_y + 2), (hem_back - 6, hem_y - 12)], "#9aa3ad", 3)
    blood_stain(part, *torso_span(b, 0.75)[::2], 6)


def worker_head(part, b, look):
    cx, cy = b.head
    for dx, dy in ((-18, 16), (-12, 22), (-4, 24), (2, 20), (-8, 28)):  # stubble
        part.circle(cx + dx, cy + dy, 1.2, darken(look.skin, 0.45), outline=False)
    part.path(f"M{cx - 12} {cy - 24} Q{cx + 6} {cy - 32} {cx + 22} {cy - 14} "
              f"Q{cx + 14} {cy - 18} {cx + 4} {cy - 20} Z", "#5b4632", width=2)
    stitches(part, cx - 4, cy - 18, cx + 12, cy - 6, 3)


def worker_leg(part, b, look, hip, knee, ankle, front):
    if front:
        part.poly([(knee[0] - 6, knee[1] - 4), (knee[0] + 5, knee[1] - 2), (knee[0] + 2, knee[1] + 6),
                   (knee[0] - 5, knee[1] + 5)], lighten(look.pants, 0.35), width=1.5)


def construction_worker():
    b = Build(hip_half=19, shoulder_half=21, arm_width=17, leg_width=19, head=(-20, -146),
              front_hand=(-72, -110), shoulder=(-8, -124))
    look = Look(skin="#86b39a", shirt="#4f6d8f", pants="#3b4f7a", shoes="#6b4a2b", sleeve=0.4,
                torso_extra=worker_torso, head_extra=worker_head, leg_extra=worker_leg)
    return b, look


# ---- zombie_3: fat brute --------------------------------------------------------------------
def brute_torso(part, b, look):
    front, back, y = torso_span(b, 0.35)
    part.path(f"M{front + 2} {y + 6} Q{front + 14} {y + 22} {front + 34} {y + 8}", None, width=2)
    part.ellipse(front + 14, y + 2, 2.5, 3.5, darken(look.skin, 0.4), outline=False)  # navel
    # A stretched, torn vest rides up over the belly.
    f1, k1, y1 = torso_span(b, 0.98)
    f0, k0, y0 = torso_span(b, 0.5)
    part.poly([(f1 + 8, y1), (f0 + 4, y0), (f0 + 12, y0 + 6), (f0 + 20, y0 - 1), (f0 + 30, y0 + 5),
               (k0 - 14, y0 - 2), (k0 - 2, y0 + 3), (k1 - 2, y1), (k1 - 14, y1 - 3),
               (f1 + 26, y1 - 2)], part.shade("#d8cfa8"), width=2.5)
    blood_stain(part, f0 + 22, y0 - 18, 7)
    wound(part, back - 14, y - 4, 5, 4)
    stitches(part, front + 24, y1 + 26, front + 40, y1 + 40, 3)


def brute_head(part, b, look):
    cx, cy = b.head
    stitches(part, cx - 12, cy - 24, cx + 16, cy - 14, 5)
    part.circle(cx + 6, cy - 6, 3, darken(look.skin, 0.3), outline=False)
    part.circle(cx - 2, cy + 8, 2, darken(look.skin, 0.3), outline=False)


def brute_arm(part, b, look, shoulder, hand, front):
    if front:
        stitches(part, *lerp(shoulder, hand, 0.25), *lerp(shoulder, hand, 0.55), 3)


def brute_leg(part, b, look, hip, knee, ankle, front):
    part.poly([(ankle[0] - 9, ankle[1] - 4), (ankle[0] + 9, ankle[1] - 4), (ankle[0] + 9, ankle[1] + 2),
               (ankle[0] - 9, ankle[1] + 2)], "#c9c2ad", width=2)  # sock


def fat_brute():
    b = Build(hip_half=30, shoulder_half=25, belly=24, arm_width=23, leg_width=27,
              hip=(4, -60), shoulder=(-8, -124), head=(-22, -144),
              front_foot=(-18, 0), back_foot=(18, 0), front_hand=(-76, -106),
              back_hand=(-68, -94))
    look = Look(skin="#a58fb0", shirt="#a58fb0", pants="#5b6b3a", shoes="#3b3b44", sleeve=0,
                shorts=0.45, torso_extra=brute_torso, head_extra=brute_head,
                arm_extra=brute_arm, leg_extra=brute_leg)
    return b, look


# ---- zombie_4: skinny runner ----------------------------------------------------------------
def runner_torso(part, b, look):
    f1, k1, y1 = torso_span(b, 0.98)
    f0, k0, y0 = torso_span(b, 0.3)
    part.line(f1 + 4, y1 - 2, f0 + 2, y0 + 4, "#f2f2f2", 4)  # side stripe of the vest
    part.poly([(f0 + 4, y0 - 18), (k0 - 4, y0 - 18), (k0 - 4, y0 - 4), (f0 + 4, y0 - 4)], "#f4f1e4",
              width=2)  # blank race bib
    for dx in (0, 14):
        part.circle(f0 + 7 + dx, y0 - 15, 1.2, "#c73b2b", outline=False)
    wound(part, k1 - 8, y1 + 14, 4, 5)
    hem_front, hem_back, hem_y = torso_span(b, 0.14)
    part.line(hem_front, hem_y + 3, hem_back, hem_y + 3, "#f2f2f2", 3)


def runner_head(part, b, look):
    cx, cy = b.head
    hair = "#c9a04a"
    part.path(f"M{cx - 18} {cy - 18} Q{cx - 4} {cy - 34} {cx + 18} {cy - 20} "
              f"Q{cx + 40} {cy - 26} {cx + 44} {cy - 8} Q{cx + 34} {cy - 12} {cx + 24} {cy - 6} "
              f"Q{cx + 22} {cy + 6} {cx + 14} {cy + 12} Q{cx + 12} {cy - 8} {cx - 18} {cy - 18} Z",
              hair, width=2.5)  # ponytail blown back
    part.poly([(cx - 24, cy - 12), (cx + 23, cy - 14), (cx + 24, cy - 8), (cx - 24, cy - 6)],
              "#e3553b", width=2)  # sweatband
    wound(part, cx - 2, cy + 16, 4, 3)


def runner_leg(part, b, look, hip, knee, ankle, front):
    part.line(ankle[0] - 7, ankle[1] + 4, ankle[0] + 9, ankle[1] + 4, "#e3553b", 3)


def skinny_runner():
    b = Build(hip_half=12, shoulder_half=13, arm_width=10, leg_width=12,
              hip=(4, -80), shoulder=(-16, -132), head=(-32, -150),
              front_foot=(-22, 0), back_foot=(26, 0), front_hand=(-80, -118),
              back_hand=(-70, -104))
    look = Look(skin="#b7c46a", shirt="#2bb3b1", pants="#e3553b", shoes="#f0eee8", sleeve=0,
                shorts=0.35, torso_extra=runner_torso, head_extra=runner_head,
                leg_extra=runner_leg)
    return b, look


# ---- zombie_5: soldier ---------------------------------------------------------------------
CAMO = ("#4e5530", "#8a8858")


def camo_blobs(part, spots):
    for i, (x, y, r) in enumerate(spots):
        part.ellipse(x, y, r * 1.4, r, CAMO[i % 2], outline=False)


def soldier_torso(part, b, look):
    f1, k1, y1 = torso_span(b, 0.9)
    f0, k0, y0 = torso_span(b, 0.25)
    camo_blobs(part, [(f1 + 10, y1 + 6, 4), (k1 - 10, y1 + 10, 4), (f0 + 12, y0 - 6, 4)])
    part.poly([(f1 + 2, y1), (k1 - 2, y1), (k0 - 1, y0), (f0 + 1, y0)], part.shade("#4a4f35"),
              width=2.5)  # plate vest
    for dx in (4, 18):
        part.poly([(f0 + dx, y0 - 16), (f0 + dx + 11, y0 - 16), (f0 + dx + 11, y0 - 3),
                   (f0 + dx, y0 - 3)], part.shade("#5c6240"), width=2)
    part.stroke([(f1 + 6, y1 - 2), (f1 + 12, y1 + 18)], "#b9bcc2", 1.5, outline=False)
    part.poly([(f1 + 10, y1 + 18), (f1 + 16, y1 + 18), (f1 + 16, y1 + 26), (f1 + 10, y1 + 26)],
              "#c7cad0", width=1.5)  # dog tag
    hem_front, hem_back, hem_y = torso_span(b, 0.12)
    part.line(hem_front, hem_y + 4, hem_back, hem_y + 4, "#2f3322", 5)
    blood_stain(part, k0 - 8, y0 + 2, 5)


def soldier_head(part, b, look):
    cx, cy = b.head
    part.path(f"M{cx - 20} {cy - 16} Q{cx - 2} {cy - 32} {cx + 22} {cy - 14} "
              f"Q{cx + 12} {cy - 18} {cx - 20} {cy - 16} Z", "#2e2a24", width=2)  # buzz cut
    part.path(f"M{cx - 12} {cy + 4} L{cx - 2} {cy + 18}", None, width=2)  # scar
    wound(part, cx + 8, cy - 2, 4, 4)


def soldier_arm(part, b, look, shoulder, hand, front):
    c = lerp(shoulder, hand, 0.22)
    part.ellipse(c[0], c[1], 5, 3, CAMO[0], outline=False)
    part.poly(arm_band(lerp(shoulder, hand, 0.5), lerp(shoulder, hand, 0.58), b.arm_width + 5,
                       b.arm_width + 5, b.arm_width + 5), "#3f4429", width=2)  # rolled cuff


def soldier_leg(part, b, look, hip, knee, ankle, front):
    camo_blobs(part, [(knee[0] - 1, knee[1] - 12, 3), (knee[0] + 2, knee[1] + 10, 3)])
    part.poly([(ankle[0] - 8, ankle[1] - 16), (ankle[0] + 9, ankle[1] - 16), (ankle[0] + 8, ankle[1] + 2),
               (ankle[0] - 7, ankle[1] + 2)], part.shade(darken(look.shoes, 0 if front else 0.18)),
              width=2.5)  # boot shaft
    if front:
        part.poly([(knee[0] - 7, knee[1] - 5), (knee[0] + 5, knee[1] - 5), (knee[0] + 5, knee[1] + 5),
                   (knee[0] - 7, knee[1] + 5)], "#3b3f2a", width=2)  # knee pad


def soldier():
    b = Build(hip_half=18, shoulder_half=20, arm_width=16, leg_width=18, head=(-20, -150),
              shoulder=(-8, -127))
    look = Look(skin="#728f6a", shirt="#6b7442", pants="#6b7442", shoes="#2b2a26", sleeve=0.5,
                torso_extra=soldier_torso, head_extra=soldier_head, arm_extra=soldier_arm,
                leg_extra=soldier_leg)
    return b, look


# ---- zombie_6: prisoner --------------------------------------------------------------------
PRISON_DARK = "#2a2a33"


def prisoner_torso(part, b, look):
    stripes_on_torso(part, b, PRISON_DARK, 4)
    f, k, y = torso_span(b, 0.7)
    part.poly([(k - 16, y - 6), (k - 4, y - 6), (k - 4, y + 2), (k - 16, y + 2)], "#f4f1e4",
              width=1.5)  # blank number patch
    blood_stain(part, f + 8, y + 14, 6)


def prisoner_head(part, b, look):
    cx, cy = b.head
    for dx, dy in ((-14, -20), (-4, -24), (6, -24), (14, -18), (0, -18), (-10, -14)):
        part.circle(cx + dx, cy + dy, 1.1, darken(look.skin, 0.35), outline=False)
    stitches(part, cx + 4, cy + 4, cx + 16, cy + 16, 3)
    part.ellipse(cx + 12, cy + 10, 2.6, 2.6, "#5b5f66", width=1.5)  # earring


def prisoner_arm(part, b, look, shoulder, hand, front):
    stripes_on_arm(part, shoulder, hand, look.sleeve, b.arm_width + 4,
                   PRISON_DARK if front else darken(PRISON_DARK, 0.2))


def prisoner_leg(part, b, look, hip, knee, ankle, front):
    stripes_on_leg(part, hip, ankle, b.leg_width, PRISON_DARK)
    if front:  # the shackle and a few links of broken chain
        ax, ay = ankle
        part.poly([(ax - 9, ay - 6), (ax + 9, ay - 6), (ax + 9, ay + 1), (ax - 9, ay + 1)],
                  part.shade("#8b929c"), width=2)
        for i in range(3):
            part.ellipse(ax + 12 + i * 7, ay + 2 + i * 3, 4, 2.5, None, outline="#6e7580", width=2.2)


def prisoner():
    b = Build(hip_half=17, shoulder_half=19, head=(-22, -148))
    look = Look(skin="#a7b9b5", shirt="#efeadb", pants="#efeadb", shoes="#3a3434", sleeve=0.8,
                torso_extra=prisoner_torso, head_extra=prisoner_head, arm_extra=prisoner_arm,
                leg_extra=prisoner_leg)
    return b, look


KINDS = [("zombie_1", office_worker), ("zombie_2", construction_worker),
         ("zombie_3", fat_brute), ("zombie_4", skinny_runner), ("zombie_5", soldier),
         ("zombie_6", prisoner)]


def all_kinds():
    out = []
    for kind, make in KINDS:
        b, look = make()
        width = 0.8 + max(0, b.hip_half - 17) / 40
        shadow = ((b.hip[0] - 6, 0), [round(width, 2), 0.85])
        out.append((kind, humanoid_parts(kind, b, look), HUMANOID_PARENTS, body_points(b), shadow))
    return out

