#!/usr/bin/env python3
"""The layer check passes the real tree and catches each kind of wrong include in a small
planted tree."""

import pathlib
import sys
import tempfile
import unittest

import check_layers

ROOT = pathlib.Path(__file__).resolve().parents[2]


def plant(files):
    folder = tempfile.TemporaryDirectory()
    for name, text in files.items():
        path = pathlib.Path(folder.name) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return folder


class LayerCheck(unittest.TestCase):
    def test_the_game_tree_includes_only_downwards(self):
        self.assertEqual(check_layers.check(ROOT), [])

    def test_each_wrong_include_is_caught(self):
        cases = {
            "a lower layer includes a higher one": (
                "core/the_data_manager.cpp", '#include "menus/popups/the_ui_manager.h"\n'),
            "a lower folder of the battle includes a higher one": (
                "battle/fx/effects.cpp", '#include "battle/arms/soldier.h"\n'),
            "the menus include the battle": (
                "menus/results/victory.cpp", '#include "battle/arms/soldier.h"\n'),
            "the battle includes a popup": (
                "battle/main_code_gameplay.cpp", '#include "menus/results/victory.h"\n'),
            "a reach-up without its reason": (
                "battle/enemies/the_zombie_manager.cpp", '#include "battle/scene/the_level.h"\n'),
            "a folder without a place": ("battle/ai/brain.cpp", '#include "core/vocabulary.h"\n'),
        }
        for name, (source, text) in cases.items():
            with self.subTest(name), plant({source: text}) as folder:
                self.assertEqual(len(check_layers.check(folder)), 1, name)

    def test_allowed_includes_pass(self):
        files = {
            "battle/main_code_gameplay.cpp": '#include "menus/popups/the_ui_manager.h"\n'
                                             '#include "battle/scene/the_level.h"\n',
            "battle/enemies/the_zombie_manager.cpp":
                '#include "battle/scene/the_level.h"  // reach-up: the next wave\n',
            "sim/simulation.cpp": '#include "menus/results/victory_reward.h"\n',
            "menus/popups/board.cpp": '#include "menus/popups/the_ui_manager.h"\n',
        }
        with plant(files) as folder:
            self.assertEqual(check_layers.check(folder), [])


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
