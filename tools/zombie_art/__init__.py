"""The zombie characters in parts: python3 -m zombie_art.make_zombies, run from tools/."""
