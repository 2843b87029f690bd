"""The level map's pages and markers: python3 -B -m map_art.make_map_art, run from tools/."""
