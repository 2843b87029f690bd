#!/usr/bin/env python3
"""Level designer's generator: writes assets/Levels/Configs/Level_1.json ... Level_45.json and
Level_default.json from the rules below. Tune the tables and functions, then run

    tools/level_design/make_levels.py write assets     # rewrite the level files
    tools/level_design/make_levels.py check assets     # fail if they differ from the rules
    tools/level_design/make_levels.py show             # one line per level, for reading

The rules, from first level to last:
- The first level teaches one thing at a time: two waves of plain walkers (FIRST_LEVEL_WAVES);
  items are first carried at level 2 (ITEMS_FROM), the second kind comes at level 4.
- Waves grow steadily from 2 to 7 (level 45): a wave brings more groups than the one before,
  so a short campaign stays winnable with the gear its gems buy.
- Kinds come a few at a time (KIND_INTRODUCTION): a level fields the newest few of the kinds
  met so far and one older kind that comes back in turn (more kinds in later levels), so every
  level's mix is fresh but never crowded.
- Flying kinds join from mid-game (ruoi at 21, muoi at 30).
- Every fifth level has a boss, the three bosses in turn (BOSS_ORDER).
- Item chances (hats, weapons, shields) and the share of special zombies rise with the level;
  item pictures are drawn from a list that opens up, lightest first. Only humanoid kinds wear
  items.
- Themes cover runs of nine levels (THEMES).
"""

import json
import sys
from pathlib import Path

LEVEL_COUNT = 45
FIRST_WAVES, LAST_WAVES = 3, 7
# Below 1 the waves come early and level off towards the end, where the gear has caught up
# with them less.
WAVE_CURVE = 0.5

# Runs of levels per battlefield theme (sprites/battle/backgrounds/<theme>).
THEMES = ["city_street", "graveyard", "farm", "military_base", "wasteland"]
LEVELS_PER_THEME = LEVEL_COUNT // len(THEMES)

# The level at which each kind first comes.
KIND_INTRODUCTION = [
    (1, "zombie_1"),
    (4, "zombie_2"),
    (6, "dog"),
    (9, "zombie_3"),
    (12, "zombie_4"),
    (15, "spdier_blue"),
    (18, "zombie_5"),
    (21, "ruoi"),
    (24, "spider_yellow"),
    (27, "zombie_6"),
    (30, "muoi"),
]
FIRST_KINDS_PER_LEVEL, LAST_KINDS_PER_LEVEL = 2, 5

HUMANOIDS = {"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "zombie_6"}
# Lightest first: later levels open up the tougher looks.
HATS = ["Hat_Ong", "Hat_MuPhot", "Hat_MuBaoHiem", "Hat_MatNaGo", "Hat_Viking", "Hat_MuThep"]
WEAPONS = ["weapon_GayGo", "Weapon_ChuyGo", "Weapon_Cole", "Weapon_ChuyThep"]
SHIELDS = ["shield_wood", "shield_steel"]

BOSS_EVERY = 5
BOSS_ORDER = ["boss_mug", "boss_soldier", "boss_frog"]

# Chances (fractions) at the first and the last level; shields start at SHIELD_FROM.
HAT_CHANCE = (0.10, 0.40)
WEAPON_CHANCE = (0.05, 0.30)
SHIELD_CHANCE = (0.10, 0.25)
SHIELD_FROM = 4
ITEMS_FROM = 2
FIRST_LEVEL_WAVES = 2
SPECIAL_PERCENT = (0.0, 12.0)  # 0 still makes one zombie in a hundred special


def progress(level):
    """0 at level 1, 1 at the last level."""
    return (level - 1) / (LEVEL_COUNT - 1)


def between(span, level):
    low, high = span
    return round(low + (high - low) * progress(level), 2)


def waves(level):
    if level == 1:
        return FIRST_LEVEL_WAVES
    # Whole waves are earned, never rounded up: the last wave comes with the last level.
    return FIRST_WAVES + int((LAST_WAVES - FIRST_WAVES) * progress(level) ** WAVE_CURVE)


def theme(level):
    return THEMES[min((level - 1) // LEVELS_PER_THEME, len(THEMES) - 1)]


def kinds(level):
    """The newest kinds met so far, and one older kind that comes back in turn."""
    met = [kind for first, kind in KIND_INTRODUCTION if first <= level]
    count = round(FIRST_KINDS_PER_LEVEL +
                  (LAST_KINDS_PER_LEVEL - FIRST_KINDS_PER_LEVEL) * progress(level))
    newest, older = met[-(count - 1):], met[:-(count - 1)]
    return ([older[level % len(older)]] if older else []) + newest


def boss(level, prefabs):
    if level % BOSS_EVERY != 0:
        return ""
    return prefabs[BOSS_ORDER[(level // BOSS_EVERY - 1) % len(BOSS_ORDER)]]


def opened(items, level):
    """The item looks open at this level: the first one at level 1, all of them at the last."""
    return items[:1 + round((len(items) - 1) * progress(level))]


def pick(items, level, index):
    looks = opened(items, level)
    return looks[(level + index) % len(looks)]


def zombie_entry(kind, level, index):
    entry = {"ZOMBIE": kind,
             "eHat": "NO_HAT", "fPercent_HasHat": 0.0,
             "eWeapon": "NO_WEAPON", "fPercent_HasWeapon": 0.0,
             "eShield": "NO_SHIELD", "fPercent_HasShield": 0.0}
    if kind in HUMANOIDS and level >= ITEMS_FROM:
        entry["eHat"] = pick(HATS, level, index)
        entry["fPercent_HasHat"] = between(HAT_CHANCE, level)
        entry["eWeapon"] = pick(WEAPONS, level, index)
        entry["fPercent_HasWeapon"] = between(WEAPON_CHANCE, level)
        if level >= SHIELD_FROM:
            entry["eShield"] = pick(SHIELDS, level, index)
            entry["fPercent_HasShield"] = between(SHIELD_CHANCE, level)
    return entry


def level_definition(level, prefabs):
    return {
        "sprBackgroundFrame": "",
        "sprBackground": "sprites/battle/backgrounds/" + theme(level),
        "iTotalWave": waves(level),
        "prefabBoss": boss(level, prefabs),
        "LIST_ZOMBIE_IN_LEVEL": [zombie_entry(kind, level, i)
                                 for i, kind in enumerate(kinds(level))],
        "iConfigSpecialStatus": between(SPECIAL_PERCENT, level),
    }


def default_definition(prefabs):
    """What a level without a file of its own plays: a gentle first-theme level."""
    definition = level_definition(1, prefabs)
    definition["iTotalWave"] = 5
    return definition


def zombie_prefabs(assets):
    catalogue = json.loads((assets / "data" / "zombies.json").read_text())
    return {z["eZombie"]: z["objPrefab"] for z in catalogue["LIST_ZOMBIE"]}


def all_files(assets):
    prefabs = zombie_prefabs(assets)
    files = {f"Level_{n}.json": level_definition(n, prefabs) for n in range(1, LEVEL_COUNT + 1)}
    files["Level_default.json"] = default_definition(prefabs)
    return {name: json.dumps(d, indent=2) + "\n" for name, d in files.items()}


def main(argv):
    if len(argv) < 2 or argv[1] not in ("write", "check", "show"):
        print(__doc__)
        return 2
    assets = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2] / "assets"
    folder = assets / "Levels" / "Configs"
    files = all_files(assets)
    if argv[1] == "show":
        for n in range(1, LEVEL_COUNT + 1):
            d = json.loads(files[f"Level_{n}.json"])
            kinds_text = ",".join(z["ZOMBIE"] for z in d["LIST_ZOMBIE_IN_LEVEL"])
            print(f"{n:2} {d['sprBackground'].rsplit('/', 1)[1]:13} waves {d['iTotalWave']:2} "
                  f"special {d['iConfigSpecialStatus']:5} boss {d['prefabBoss'] or '-':28} "
                  f"{kinds_text}")
        return 0
    if argv[1] == "write":
        folder.mkdir(parents=True, exist_ok=True)
        for name, text in files.items():
            (folder / name).write_text(text)
        return 0
    stale = [name for name, text in files.items()
             if not (folder / name).exists() or (folder / name).read_text() != text]
    if stale:
        print("level files differ from the rules (run make_levels.py write): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
