#!/usr/bin/env python3
"""Checks that the game's includes point downwards only.

Every source folder of the game has a place in LAYERS: a layer, and inside it a rank. A file may
include a header of a lower layer, and of its own layer at the same or a lower rank. The menus
and the battle are peers: neither includes the other, except the battle calling the popup and
scene manager's operations. A reach-up the game's rules make is listed in REACH_UPS and says why
on its include line ("// reach-up: ..."). A folder missing from LAYERS is an error, so a new
folder takes its place here when it is made.

  python3 check_layers.py <source root>     prints each wrong include; status 1 if there is one
"""

import pathlib
import re
import sys

# folder: (layer, rank inside the layer). Lower layers first.
LAYERS = {
    "engine": (0, 0), "engine/sdl": (0, 0), "engine/headless": (0, 0),
    "core": (1, 0),
    "services": (2, 0),
    # The menus: the popup manager and shared popup pieces, then the result popups, the reward
    # popups, the screens, and the Menu scene with the popup registry on top.
    "menus/popups": (3, 0), "menus/results": (3, 1), "menus/rewards": (3, 2), "menus/map": (3, 3),
    "menus/armory": (3, 4), "menus/upgrades": (3, 4), "menus/tutorial": (3, 5),
    "menus": (3, 6),
    # The battle: the state every actor consults, effects and pools, the soldier's arms, the
    # enemies, the level and its scene, and the battle controller on top.
    "battle/state": (4, 0), "battle/fx": (4, 1), "battle/arms": (4, 2), "battle/enemies": (4, 3),
    "battle/scene": (4, 4), "battle": (4, 5),
    "game": (5, 0),
    "sim": (6, 0),
    "app": (7, 0),
}
MENUS, BATTLE = 3, 4
# Peers by layer number: the battle (and nothing else) may call the popup manager.
PEER_DOORS = {(BATTLE, MENUS): {"menus/popups/the_ui_manager.h"}}
# (file, header) pairs that run up because the rules say so.
REACH_UPS = {
    ("battle/enemies/the_zombie_manager.cpp", "battle/scene/the_level.h"),
}
SOURCE_FOLDERS = ("engine", "core", "services", "menus", "battle", "game", "sim", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"(.*)$')


def folder_of(path):
    return str(pathlib.PurePosixPath(path).parent)


def wrong_include(source, header, rest):
    """Why `source` may not include `header`, or None when it may."""
    here, there = LAYERS.get(folder_of(source)), LAYERS.get(folder_of(header))
    if here is None:
        return f"{folder_of(source)}/ has no place in the layers (tools/layering/check_layers.py)"
    if there is None:
        return None  # not one of the game's folders (a test helper, a system header)
    if (source, header) in REACH_UPS:
        return None if "reach-up:" in rest else "a listed reach-up says why on its line"
    (layer, rank), (other_layer, other_rank) = here, there
    if other_layer < layer and (layer, other_layer) in PEER_DOORS:
        if header in PEER_DOORS[(layer, other_layer)]:
            return None
        if other_layer == MENUS and layer == BATTLE:
            return "the battle reaches the menus only through the popup manager"
    if (layer, other_layer) == (MENUS, BATTLE):
        return "the menus never include the battle"
    if other_layer > layer or (other_layer == layer and other_rank > rank):
        return "includes a header of a layer or folder above it"
    return None


def check(root):
    root = pathlib.Path(root)
    faults = []
    for top in SOURCE_FOLDERS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                why = wrong_include(source, match.group(1), match.group(2))
                if why:
                    faults.append(f"{source}:{number}: {match.group(1)}: {why}")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
