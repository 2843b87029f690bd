#!/usr/bin/env python3
"""The up-to-date check must fail when the sprites on disk drift from the generator."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

from . import make_battle_art


def _edit(root, rel, text):
    with open(os.path.join(root, rel), "w") as f:
        f.write(text)


DRIFTS = {
    "a hand-edited sprite": lambda root: _edit(root, "effects/smoke_puff.svg", "<svg/>"),
    "a hand-edited manifest": lambda root: _edit(root, "sprites.json", "{}"),
    "a missing sprite": lambda root: os.remove(os.path.join(root, "defences/wall_home.svg")),
    "a stray sprite": lambda root: _edit(root, "effects/old_splash.svg", "<svg/>"),
}


class CheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = make_battle_art.drawn_files()

    def run_quietly(self, action, root):
        with redirect_stdout(io.StringIO()):
            return action(root, self.files)

    def fresh_copy(self, root):
        self.run_quietly(make_battle_art.write, root)

    def test_freshly_written_files_pass(self):
        with tempfile.TemporaryDirectory() as root:
            self.fresh_copy(root)
            self.assertEqual(self.run_quietly(make_battle_art.check, root), 0)

    def test_every_drift_fails(self):
        for name, drift in DRIFTS.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                self.fresh_copy(root)
                drift(root)
                self.assertEqual(self.run_quietly(make_battle_art.check, root), 1)


if __name__ == "__main__":
    unittest.main()
