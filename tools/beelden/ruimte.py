#!/usr/bin/python3
"""Renders the photographs, planets and sky pictures of Sterrenpad.

    tools/beelden/ruimte.py <contentdir> [name ...]

Without names every picture is made; with names (for example heelal19.jpg)
only those.  The pictures are built from Debian's stellarium-data (maps of the
planets, photographs of galaxies and nebulae, the Milky Way panorama); the
sources of every picture are listed in content/CREDITS.  Where the labels
drawn into each picture lie is written to tests/lessons/bijschriften.json.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

import bijschriften  # noqa: E402
import ruimte_banen  # noqa: E402
import ruimte_heelal  # noqa: E402
import ruimte_hemel  # noqa: E402


def alle_beelden():
    lijst = []
    for module in (ruimte_banen, ruimte_heelal, ruimte_hemel):
        lijst.extend(module.BEELDEN)
    return lijst


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    doel = argv[1]
    namen = set(argv[2:])
    for map_, naam, maker in alle_beelden():
        if namen and naam not in namen:
            continue
        pad = os.path.join(doel, map_, naam)
        os.makedirs(os.path.dirname(pad), exist_ok=True)
        bijschriften.begin()
        maker(pad)
        with Image.open(pad) as beeld:
            bijschriften.bewaar(map_ + "/" + naam, beeld.size)
        print(os.path.join(map_, naam))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
