"""The star upgrade badges: one round badge per upgrade kind, bright when equipped and greyed
when not. The picture says what the upgrade does; where a family has two strengths, the weaker
wears a bronze rim and one chevron, the stronger a silver rim and two."""

from . import pieces
from .canvas import (BRONZE, DARK_RED, ICE, OLIVE, SILVER, SLATE, TAN, Svg, bright,
                    greyed, mix)
from .pieces import place

SIZE = 160
CENTRE = (80, 76)

# Inner disc colour of each family (dark, so the picture stands out).
FREEZE_DISC = ("#3f9fc4", "#2b6f8f", "#1d4a61")
POISON_DISC = ("#5d9a3a", "#3f6f25", "#274816")
BLAST_DISC = ("#8a5a3a", "#5e3a24", "#3a2316")
WEAPON_DISC = SLATE
WALL_DISC = OLIVE
SPEED_DISC = ("#5a6a8a", "#3b4763", "#262e42")
DAMAGE_DISC = DARK_RED

PLAIN, WEAK, STRONG = TAN, BRONZE, SILVER


def badge(svg, disc, rim):
    cx, cy = CENTRE
    svg.circle(cx, cy + 5, 74, svg.linear([(0, rim[2]), (1, "#1b1b24")]))
    svg.circle(cx, cy, 73, svg.face(rim))
    svg.circle(cx, cy, 60, svg.ball(disc))
    svg.circle(cx, cy, 54, None, mix(disc[0], "#ffffff", 0.3), 2.5, 0.5)
    svg.shine(cx - 30, cy - 46, 22, 8, -30, 0.4)


def rank(svg, rim, count):
    """One or two chevrons on a plaque at the foot of the badge."""
    if count == 0:
        return
    cx = CENTRE[0]
    svg.rect(cx - 20, 126, 40, 28, svg.face(SLATE), rx=10)
    lowest = 139 + (count - 1) * 4.5
    for i in range(count):
        with place(svg, cx, lowest - i * 9):
            pieces.chevron(svg, rim[1])


def picture(main, mark=None, main_at=(0, 0), mark_at=(26, 26), main_scale=1.0,
            mark_scale=1.0, behind=None, behind_at=(0, 0), behind_scale=1.0):
    """A main picture with an optional mark in front (clock, rings...) or behind (blast)."""
    def draw(svg):
        cx, cy = CENTRE
        if behind:
            with place(svg, cx + behind_at[0], cy + behind_at[1], behind_scale):
                behind(svg)
        with place(svg, cx + main_at[0], cy + main_at[1], main_scale):
            main(svg)
        if mark:
            with place(svg, cx + mark_at[0], cy + mark_at[1], mark_scale):
                mark(svg)
    return draw


def with_rings(main, scale=1.0):
    def draw(svg):
        pieces.rings(svg)
        with place(svg, 0, 0, scale):
            main(svg)
    return draw


def aimed_bullet(svg):
    with place(svg, 0, 0, 0.9, 40):
        pieces.bullet(svg)


def twin_bullets(svg):
    with place(svg, -12, 4, 0.8, 40):
        pieces.bullet(svg)
    with place(svg, 10, -6, 0.8, 40):
        pieces.bullet(svg)


def all_zombies(svg):
    with place(svg, 14, -14, 0.72):
        pieces.flying_zombie(svg)
    with place(svg, -10, 6, 0.95):
        pieces.zombie_head(svg)


# kind -> (disc, rim, chevrons, picture)
KINDS = {
    "freeze_time50": (FREEZE_DISC, PLAIN, 0,
                      picture(pieces.freeze_bomb, pieces.clock, (-6, 2), (28, 24), 1.2)),
    "freeze_range25": (FREEZE_DISC, PLAIN, 0,
                       picture(with_rings(pieces.freeze_bomb), main_at=(0, 4), main_scale=1.0)),
    "posion_damage50": (POISON_DISC, PLAIN, 0,
                        picture(pieces.poison_bomb, main_at=(-4, 6), main_scale=1.05,
                                behind=pieces.blast, behind_at=(6, -4), behind_scale=1.1)),
    "posion_range25": (POISON_DISC, PLAIN, 0,
                       picture(with_rings(pieces.poison_bomb), main_at=(0, 4))),
    "poision_time25": (POISON_DISC, PLAIN, 0,
                       picture(pieces.poison_bomb, pieces.clock, (-6, 2), (28, 24), 1.2)),
    "grenade_damage25": (BLAST_DISC, PLAIN, 0,
                         picture(pieces.grenade, main_at=(-4, 6), main_scale=1.05,
                                 behind=pieces.blast, behind_at=(6, -4), behind_scale=1.1)),
    "grenade_range25": (BLAST_DISC, PLAIN, 0,
                        picture(with_rings(pieces.grenade), main_at=(0, 2))),
    "bigbom_damage25": (BLAST_DISC, PLAIN, 0,
                        picture(pieces.big_bomb, main_at=(-6, 8), main_scale=1.0,
                                behind=pieces.blast, behind_at=(6, -4), behind_scale=1.1)),
    "weapon_damage5": (WEAPON_DISC, WEAK, 1,
                       picture(aimed_bullet, behind=pieces.blast, behind_at=(10, -10),
                               behind_scale=0.9)),
    "weapon_damage_10": (WEAPON_DISC, STRONG, 2,
                         picture(twin_bullets, behind=pieces.blast, behind_at=(10, -10),
                                 behind_scale=0.9)),
    "home_defense25": (WALL_DISC, STRONG, 2,
                       picture(pieces.home_wall, pieces.plus_shield, (-6, -2), (30, 22), 1.0)),
    "home_defense15": (WALL_DISC, WEAK, 1,
                       picture(pieces.home_wall, pieces.plus_shield, (-6, -2), (30, 22), 1.0)),
    "metal_defense25": (WALL_DISC, STRONG, 2,
                        picture(pieces.metal_wall, pieces.plus_shield, (-6, -2), (30, 22))),
    "metal_defense15": (WALL_DISC, WEAK, 1,
                        picture(pieces.metal_wall, pieces.plus_shield, (-6, -2), (30, 22))),
    "thorn_defense25": (WALL_DISC, STRONG, 2,
                        picture(pieces.thorn_wall, pieces.plus_shield, (-6, -2), (30, 22))),
    "thorn_defense15": (WALL_DISC, WEAK, 1,
                        picture(pieces.thorn_wall, pieces.plus_shield, (-6, -2), (30, 22))),
    "zombie_all_speed10": (SPEED_DISC, PLAIN, 0,
                           picture(all_zombies, pieces.snail, (-4, -8), (18, 30), 1.0, 0.95)),
    "zombie_infantry_speed20": (SPEED_DISC, PLAIN, 0,
                                picture(pieces.zombie_head, pieces.snail, (-10, -6), (20, 30),
                                        1.15, 0.95)),
    "zombie_airforce_speed20": (SPEED_DISC, PLAIN, 0,
                                picture(pieces.flying_zombie, pieces.snail, (-4, -12), (20, 32),
                                        0.95, 0.95)),
    "zombie_damage20": (DAMAGE_DISC, PLAIN, 0,
                        picture(pieces.zombie_fist, lambda svg: pieces.down_arrow(svg, ICE),
                                (-10, -6), (28, 20), 1.15)),
}


def draw(kind, tone):
    disc, rim, chevrons, paint_picture = KINDS[kind]
    svg = Svg(SIZE, SIZE, tone)
    badge(svg, disc, rim)
    paint_picture(svg)
    rank(svg, rim, chevrons)
    return svg


def sprites():
    """(relative path, svg) for both looks of every kind."""
    for kind in KINDS:
        yield f"sprites/upgrades/icon_{kind}.svg", draw(kind, bright)
        yield f"sprites/upgrades/icon_{kind}_gray.svg", draw(kind, greyed)

