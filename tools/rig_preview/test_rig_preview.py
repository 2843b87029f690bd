#!/usr/bin/env python3
"""The rig check must flag a character the game could not assemble, for zombies and for the
battle's soldier, flyers and bosses alike."""

import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import rig_preview  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "assets")
COPIED = ["zombies"] + sorted(set(f.split("/")[0] + "/" + f.split("/")[1]
                                  for f in rig_preview.BATTLE_RIGS.values()))


def edit_rig(folder, change):
    def apply(root):
        path = os.path.join(root, "sprites", *folder.split("/"), "rig.json")
        with open(path, encoding="utf-8") as f:
            rig = json.load(f)
        change(rig)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(rig, f)
    return apply


def part(rig, name):
    return next(p for p in rig["parts"] if p["name"] == name)


def drop_anchors(rig, name):
    part(rig, name).pop("anchors")


BREAKAGES = {
    "a boss without a muzzle": (edit_rig("battle/bosses/boss_frog",
                                         lambda r: drop_anchors(r, "head")),
                                "boss_frog/rig.json: no part has the anchor muzzle"),
    "a soldier without its gun slot": (edit_rig("battle/soldier", lambda r: r["parts"].remove(
        part(r, "gun"))), "soldier/rig.json: needs slots gun"),
    "a gun slot with no hand to hold it": (edit_rig("battle/soldier",
                                                    lambda r: drop_anchors(r, "arm_front")),
                                           "soldier/rig.json: slot gun has no anchor on arm_front"),
    "a flyer missing its health bar point": (edit_rig("battle/flying/ruoi",
                                                      lambda r: r["points"].pop("hp_bar")),
                                             "ruoi/rig.json: point hp_bar is missing"),
    "a zombie given the soldier's slot": (edit_rig("zombies/zombie_1", lambda r: r["parts"].append(
        {"name": "gun", "slot": "gun", "parent": "arm_front"})),
                                          "zombie_1/rig.json: needs slots hat, weapon, shield"),
    "a humanoid without its hat slot": (edit_rig("zombies/zombie_2", lambda r: r["parts"].remove(
        part(r, "hat"))), "zombie_2/rig.json: needs slots hat, weapon, shield"),
}


class CheckTest(unittest.TestCase):
    def problems_after(self, breakage=None):
        with tempfile.TemporaryDirectory() as root:
            for folder in COPIED:
                shutil.copytree(os.path.join(ASSETS, "sprites", *folder.split("/")),
                                os.path.join(root, "sprites", *folder.split("/")))
            if breakage:
                breakage(root)
            return rig_preview.all_problems(root)

    def test_committed_art_passes(self):
        self.assertEqual(self.problems_after(), [])

    def test_broken_rigs_are_named(self):
        for name, (breakage, expected) in BREAKAGES.items():
            with self.subTest(name):
                self.assertIn(expected, self.problems_after(breakage))


if __name__ == "__main__":
    unittest.main()
