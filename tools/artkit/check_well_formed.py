#!/usr/bin/env python3
"""Holds every SVG under the given folders to a strict XML parse, as standard SVG readers
(editors, browsers, librsvg) do; the game's own reader forgives more.

  python3 check_well_formed.py <folder> [<folder> ...]
"""

import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def faults(folders):
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*.svg")):
            try:
                ElementTree.parse(path)
            except ElementTree.ParseError as fault:
                yield f"{path}: {fault}"


def main(argv):
    found = list(faults(argv[1:]))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
