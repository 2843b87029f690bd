#!/usr/bin/env python3
"""The generator's check notices level files edited by hand or missing."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folder clean
import make_levels  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        (self.folder / "data").mkdir()
        shutil.copy(ASSETS / "data" / "zombies.json", self.folder / "data")
        make_levels.main(["make_levels.py", "write", str(self.folder)])
        self.configs = self.folder / "Levels" / "Configs"

    def tearDown(self):
        shutil.rmtree(self.folder)

    def check(self):
        return make_levels.main(["make_levels.py", "check", str(self.folder)])

    def test_fresh_output_passes(self):
        self.assertEqual(self.check(), 0)
        self.assertEqual(len(list(self.configs.glob("Level_*.json"))),
                         make_levels.LEVEL_COUNT + 1)

    def test_hand_edit_fails(self):
        level = self.configs / "Level_7.json"
        edited = json.loads(level.read_text())
        edited["iTotalWave"] += 5
        level.write_text(json.dumps(edited, indent=2) + "\n")
        self.assertEqual(self.check(), 1)

    def test_missing_file_fails(self):
        (self.configs / "Level_default.json").unlink()
        self.assertEqual(self.check(), 1)


if __name__ == "__main__":
    unittest.main()
