"""The menu icons and frames: python3 -m ui_icons_art.make_ui_icons, run from tools/."""
