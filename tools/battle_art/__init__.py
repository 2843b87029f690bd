"""The battlefield art: python3 -m battle_art.make_battle_art, run from tools/."""
