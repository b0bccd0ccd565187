#!/usr/bin/python3
"""Checks content/Data/sterren.txt against an independent source: every star that the Bayer or
Flamsteed designations of stellarium-data's name.fab give a constellation must lie inside that
constellation's IAU boundaries, as astropy (Debian python3-astropy) draws them. A wrongly decoded
zone of the catalogue would put hundreds of stars in the wrong constellation. A handful of
stars lie outside the constellation of their old designation (10 UMa in Lynx, 2 UMi in Cepheus);
the check allows one in a hundred.
Needs no network: the boundaries ship with astropy."""

import os
import sys

from astropy import units
from astropy.coordinates import SkyCoord, get_constellation

HIER = os.path.dirname(os.path.abspath(__file__))
STERREN = os.path.join(HIER, "..", "..", "content", "Data", "sterren.txt")
NAMEN = "/usr/share/stellarium/stars/default/name.fab"


def main():
    sterrenbeeld = {}
    with open(NAMEN, encoding="utf-8") as f:
        for regel in f:
            if "|" in regel:
                hip, naam = regel.split("|", 1)
                delen = naam.strip().split("_")
                if len(delen) == 2:     # "α_And", not "ε_Mon_A"
                    sterrenbeeld.setdefault(int(hip), delen[1])
    hips, ra, dec = [], [], []
    with open(STERREN, encoding="utf-8") as f:
        for regel in f:
            if regel.startswith("#"):
                continue
            velden = regel.rstrip("\n").split("\t")
            if int(velden[0]) in sterrenbeeld:
                hips.append(int(velden[0]))
                ra.append(float(velden[1]))
                dec.append(float(velden[2]))
    volgens_grenzen = get_constellation(SkyCoord(ra * units.deg, dec * units.deg), short_name=True)
    fout = [(h, sterrenbeeld[h], g) for h, g in zip(hips, volgens_grenzen) if g != sterrenbeeld[h]]
    for h, naam, g in fout:
        print("HIP %d: designation in %s, lies in %s" % (h, naam, g))
    print("%d of %d stars lie in the constellation of their designation" % (len(hips) - len(fout), len(hips)))
    return 0 if len(fout) * 100 <= len(hips) else 1


if __name__ == "__main__":
    sys.exit(main())
