#!/usr/bin/env python3
"""The arms art keeps what the game relies on: the up-to-date check catches drift, characters
have their sizes on the field, and shots start and land where the sprites say."""

import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

from . import make_arms_art
from .armskit import Part, placed
from artkit.svgkit import MARGIN, OUTLINE_WIDTH

UNITS = 108.0
PAD = MARGIN + OUTLINE_WIDTH  # the empty border every sprite keeps around its drawing


def drawn_box(part):
    x0, y0, x1, y1 = part.box()
    return x0 + PAD, y0 + PAD, x1 - PAD, y1 - PAD


def _edit(root, rel, text):
    os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
    with open(os.path.join(root, rel), "w") as f:
        f.write(text)


DRIFTS = {
    "a hand-edited gun": lambda root: _edit(root, "guns/ak47.svg", "<svg/>"),
    "a hand-edited rig": lambda root: _edit(root, "soldier/rig.json", "{}"),
    "a hand-edited manifest": lambda root: _edit(root, "arms.json", "{}"),
    "a missing boss part": lambda root: os.remove(os.path.join(root, "bosses/boss_frog/head.svg")),
    "a stray sprite": lambda root: _edit(root, "projectiles/old_bullet.svg", "<svg/>"),
    "a stray rig": lambda root: _edit(root, "flying/old_fly/rig.json", "{}"),
}


class CheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = make_arms_art.drawn_files()

    def check_after(self, drift=None):
        with tempfile.TemporaryDirectory() as root:
            with redirect_stdout(io.StringIO()):
                make_arms_art.write(root, self.files)
                if drift:
                    drift(root)
                return make_arms_art.check(root, self.files)

    def test_fresh_drawing_passes(self):
        self.assertEqual(self.check_after(), 0)

    def test_drift_fails(self):
        for name, drift in DRIFTS.items():
            with self.subTest(name):
                self.assertEqual(self.check_after(drift), 1)

    def test_files_of_other_folders_are_not_its_business(self):
        foreign = lambda root: _edit(root, "effects/smoke_puff.svg", "<svg/>")  # noqa: E731
        self.assertEqual(self.check_after(foreign), 0)


def character_box(rig):
    """World-unit bounds (x0, y0, x1, y1, y down) of a character at rest, without its shadow."""
    boxes = []
    for part in rig.parts:
        if isinstance(part, Part):
            x0, y0, x1, y1 = drawn_box(part)
            (ax, ay), (px, py) = placed(part), part.pivot
            boxes.append((x0 + ax - px, y0 + ay - py, x1 + ax - px, y1 + ay - py))
    return tuple(f(b[i] for b in boxes) / UNITS
                 for i, f in ((0, min), (1, min), (2, max), (3, max)))


class CharacterTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rigs = {rig.kind: rig for rig in make_arms_art.rigs()}

    def test_sizes_on_the_field(self):
        # kind: (measure, low, high) in world units; the sprites' margins add a little.
        cases = {"soldier": ("height", 1.7, 1.9),
                 "ruoi": ("length", 1.0, 1.4), "muoi": ("length", 1.0, 1.4),
                 "boss_mug": ("height", 3.0, 4.2), "boss_soldier": ("height", 3.0, 4.2),
                 "boss_frog": ("height", 3.0, 4.2)}
        for kind, (measure, low, high) in cases.items():
            with self.subTest(kind):
                x0, y0, x1, y1 = character_box(self.rigs[kind])
                size = y1 - y0 if measure == "height" else x1 - x0
                self.assertTrue(low <= size <= high, f"{kind} {measure} {size:.2f}")

    def test_walkers_stand_on_their_feet(self):
        for kind in ("soldier", "boss_mug", "boss_soldier", "boss_frog"):
            with self.subTest(kind):
                bottom = character_box(self.rigs[kind])[3]
                self.assertAlmostEqual(bottom, 0, delta=0.05)

    def test_soldier_faces_right_and_the_others_left(self):
        for kind, rig in self.rigs.items():
            with self.subTest(kind):
                parts = {p.name: p for p in rig.parts if isinstance(p, Part)}
                head_x = placed(parts["head"])[0] - placed(parts["body"])[0]
                self.assertEqual(head_x > 0, kind == "soldier")

    def test_soldier_aims_by_turning_the_front_arm(self):
        rig = self.rigs["soldier"]
        parts = {p.name: p for p in rig.parts if isinstance(p, Part)}
        self.assertIn(("slot", "gun", "arm_front"), rig.parts)
        self.assertIn("gun", parts["arm_front"].anchors)
        self.assertEqual(rig.parents["arm_back"], "arm_front")  # both hands stay on the gun
        order = [p.name if isinstance(p, Part) else p[1] for p in rig.parts]
        self.assertLess(order.index("gun"), order.index("arm_front"))  # the fist covers the grip


class SpriteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sprites = {s.rel: s.part for s in make_arms_art.single_sprites()}

    def test_every_gun_points_right_from_its_grip(self):
        names = ["colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47", "m16", "m134",
                 "firegun", "bazoka", "stun_gun"]
        for name in names:
            with self.subTest(name):
                gun = self.sprites[f"guns/{name}"]
                mx, my = gun.anchors["muzzle"]
                self.assertEqual(gun.pivot, (0, 0))
                self.assertGreater(mx, 30)
                self.assertLess(abs(my), 25)  # the bore runs just above the fist
                self.assertGreaterEqual(gun.box()[2], mx)  # the muzzle is on the sprite

    def test_shots_and_markers_have_their_sizes(self):
        # sprite: (low, high) width in world units
        cases = {"projectiles/bullet": (0.3, 0.45), "projectiles/lightning_1": (5.9, 6.3),
                 "projectiles/lightning_2": (5.9, 6.3), "supports/grenade": (0.3, 0.5),
                 "supports/big_bomb": (0.35, 0.55), "supports/target_marker": (1.4, 1.7)}
        for rel, (low, high) in cases.items():
            with self.subTest(rel):
                x0, _, x1, _ = drawn_box(self.sprites[rel])
                self.assertTrue(low <= (x1 - x0) / UNITS <= high, f"{(x1 - x0) / UNITS:.2f}")

    def test_lines_and_tracers_grow_from_their_pivot(self):
        # A lightning bolt stretches from the muzzle; a tracer's head is where it lands.
        for rel, side in (("projectiles/lightning_1", "left"), ("projectiles/lightning_2", "left"),
                          ("projectiles/bullet", "right")):
            with self.subTest(rel):
                part = self.sprites[rel]
                x0, _, x1, _ = drawn_box(part)
                end = x0 if side == "left" else x1
                self.assertLess(abs(part.pivot[0] - end), 13)  # a glow may reach past it

    def test_animations_have_all_their_frames(self):
        for prefix, count in (("guns/muzzle_flash_", 3), ("guns/muzzle_flash_big_", 3),
                              ("projectiles/flame_", 4)):
            with self.subTest(prefix):
                frames = [rel for rel in self.sprites if rel.startswith(prefix)
                          and rel[len(prefix):].isdigit()]
                self.assertEqual(sorted(frames), [f"{prefix}{i}" for i in range(1, count + 1)])


if __name__ == "__main__":
    unittest.main()
