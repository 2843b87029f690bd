#!/usr/bin/env python3
"""The menu icon generator: its up-to-date check catches drift, its greyed look has no colour
left, and it draws every upgrade and reward picture the game data names.

  test_make_ui_icons.py <assets folder>
"""

import glob
import io
import json
import os
import re
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

from . import make_ui_icons
from .canvas import OUTLINE

ASSETS = None  # set from the command line


def _edit(root, rel, text):
    with open(os.path.join(root, rel), "w") as f:
        f.write(text)


DRIFTS = {
    "a hand-edited badge": lambda root: _edit(root, "sprites/upgrades/icon_freeze_time50.svg",
                                              "<svg/>"),
    "a hand-edited frame": lambda root: _edit(root, "sprites/ui/card_item.svg", "<svg/>"),
    "a missing gift": lambda root: os.remove(os.path.join(root, "sprites/rewards/gift_pack_2.svg")),
    "a stray badge": lambda root: _edit(root, "sprites/upgrades/icon_old.svg", "<svg/>"),
}


class CheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = make_ui_icons.drawn_files()

    def run_quietly(self, action, root):
        with redirect_stdout(io.StringIO()):
            return action(root, self.files)

    def test_freshly_written_files_pass(self):
        with tempfile.TemporaryDirectory() as root:
            self.run_quietly(make_ui_icons.write, root)
            self.assertEqual(self.run_quietly(make_ui_icons.check, root), 0)

    def test_every_drift_fails(self):
        for name, drift in DRIFTS.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                self.run_quietly(make_ui_icons.write, root)
                drift(root)
                self.assertEqual(self.run_quietly(make_ui_icons.check, root), 1)

    def test_hand_drawn_neighbours_in_the_shared_ui_folder_are_left_alone(self):
        with tempfile.TemporaryDirectory() as root:
            self.run_quietly(make_ui_icons.write, root)
            _edit(root, "sprites/ui/button_green.svg", "<svg/>")
            self.assertEqual(self.run_quietly(make_ui_icons.check, root), 0)


def _colours(text):
    return set(re.findall(r'(?:fill|stroke|stop-color)="(#[0-9a-f]{6})"', text))


class GreyedLookTest(unittest.TestCase):
    def test_not_yet_bought_badges_have_no_colour(self):
        files = make_ui_icons.drawn_files()
        greyed = [rel for rel in files if rel.endswith("_gray.svg")]
        self.assertTrue(greyed)
        for rel in greyed:
            for colour in _colours(files[rel]) - {OUTLINE}:
                r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
                with self.subTest(rel, colour=colour):
                    self.assertTrue(r == g == b)

    def test_each_badge_differs_from_its_greyed_look(self):
        files = make_ui_icons.drawn_files()
        for rel in files:
            if rel.endswith("_gray.svg"):
                with self.subTest(rel):
                    self.assertNotEqual(files[rel], files[rel.replace("_gray", "")])


class GameDataTest(unittest.TestCase):
    def test_every_upgrade_and_reward_picture_the_data_names_is_drawn(self):
        drawn = {rel[:-len(".svg")] for rel in make_ui_icons.drawn_files()}
        named = set()
        for path in glob.glob(os.path.join(ASSETS, "data", "*.json")):
            with open(path) as f:
                text = json.dumps(json.load(f))
            named |= set(re.findall(r'"(sprites/(?:upgrades|rewards)/[^"]+)"', text))
        self.assertTrue(named, "the game data names no upgrade or reward pictures")
        self.assertEqual(sorted(named - drawn), [])


if __name__ == "__main__":
    ASSETS = sys.argv.pop(1)
    unittest.main()
