#!/usr/bin/python3
"""Renders Sterrenpad's drawings and diagrams into the content folder.

    tekeningen.py <contentdir> [name ...]

Without names every drawing is made; with names (for example komeet3.jpg)
only those.  The pictures are the professor of the solar-system topic, the
drawings of the chapters on planet formation, minor planets, comets and
meteors, and those of the observing topic.  Every picture is rendered at twice
the size of its box on the screen, in the box's shape; the random seeds are
fixed, so a second run gives the same files.  Where the labels drawn into each
picture lie is written to tests/lessons/bijschriften.json (see bijschriften.py).
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bijschriften                      # noqa: E402
import tekeningen_basis as tb            # noqa: E402
import tekeningen_professor              # noqa: E402
import tekeningen_heelal                 # noqa: E402
import tekeningen_komeet                 # noqa: E402
import tekeningen_kijken                 # noqa: E402

# Each entry: (folder, file name, box width and height in twips, maker).
# A maker gets the pixel size and returns a PIL image, or for a GIF with a
# transparent background an (image, transparent-mask) pair.
BEELDEN = []
for module in (tekeningen_professor, tekeningen_heelal, tekeningen_komeet,
               tekeningen_kijken):
    BEELDEN.extend(module.BEELDEN)


def maak(doel, namen=None):
    gemaakt = []
    for map_, naam, bw, bh, maker in BEELDEN:
        if namen and naam not in namen:
            continue
        start = time.time()
        grootte = tb.maat(bw, bh)
        bijschriften.begin()
        uit = maker(grootte)
        masker = None
        if isinstance(uit, tuple):
            uit, masker = uit
        if uit.size != grootte:
            raise RuntimeError("%s: %s in plaats van %s" % (naam, uit.size,
                                                            grootte))
        pad = os.path.join(doel, map_, naam)
        if naam.endswith(".gif"):
            tb.bewaar_gif(uit, pad, transparant=masker)
        else:
            tb.bewaar_jpeg(uit, pad)
        bijschriften.bewaar(map_ + "/" + naam, grootte)
        gemaakt.append(pad)
        print("%-28s %4d x %-4d %5.1f s" % (map_ + "/" + naam, grootte[0],
                                            grootte[1], time.time() - start))
    if namen:
        onbekend = set(namen) - {b[1] for b in BEELDEN}
        if onbekend:
            raise SystemExit("onbekend: " + ", ".join(sorted(onbekend)))
    return gemaakt


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    maak(sys.argv[1], sys.argv[2:])
