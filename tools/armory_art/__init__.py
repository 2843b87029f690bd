"""The armory's level badges: python3 -B -m armory_art.make_armory_art, run from tools/."""
