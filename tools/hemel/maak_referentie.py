#!/usr/bin/python3
"""Makes tests/sky/referentie.tsv, the table the sky library's accuracy tests compare with, from
an independent library: astropy (Debian python3-astropy) with its built-in ephemeris (ERFA's
epv00 for the Earth, plan94 for the planets, the ELP-2000/82 series of Meeus for the Moon), which
needs no download. Only needed to make the table again; the tests read the committed table.

Time scales: every moment in the table is UTC. astropy turns UTC into TT with the leap seconds it
ships (for a date after the last entry it keeps the last count: no leap second has been announced
since 2017), and into UT1 with UT1 - UTC set to 0 here: the bundled IERS tables end before most of
these dates and the difference stays below 0.9 s (0.004 degrees of the Earth's turn). Nothing is
fetched: downloads are switched off before astropy is used.

The table has two kinds of line (tab-separated, "#" starts a comment):

  positie  moment  town  latitude  longitude  then for the Sun, Moon, Mercury, Venus, Mars,
           Jupiter and Saturn the altitude and azimuth (degrees, azimuth from north through
           east), seen from the town at sea level, topocentric, without refraction; then the
           Moon's illuminated fraction (geocentric) and the direction of the middle of its bright
           limb as the observer sees it (degrees from straight up, clockwise: 90 is to the right)
  opondergang  date  town  latitude  longitude  sunrise  sunset  moonrise  moonset
           the events of that calendar day in Belgian and Dutch time (Europe/Brussels), as UTC
           moments, "-" when there is none: the Sun's centre at geometric altitude -0.833 degrees,
           the Moon's centre at geocentric altitude +0.125 degrees (the usual standard altitudes,
           which take refraction, the Sun's size and the Moon's size and parallax into account)
"""

import datetime
import os
import warnings
import zoneinfo

import numpy as np
from astropy.utils import iers
from astropy.utils.data import conf as dataconf

dataconf.allow_internet = False
iers.conf.auto_download = False
iers.conf.iers_degraded_accuracy = "ignore"

from astropy import units  # noqa: E402
from astropy.coordinates import (AltAz, EarthLocation, TETE, get_body,  # noqa: E402
                                 solar_system_ephemeris)
from astropy.time import Time  # noqa: E402
from erfa import ErfaWarning  # noqa: E402

warnings.simplefilter("ignore", ErfaWarning)     # "dubious year": dates past the leap-second table

HIER = os.path.dirname(os.path.abspath(__file__))
WORTEL = os.path.join(HIER, "..", "..")
PLAATSEN = os.path.join(WORTEL, "content", "Data", "plaatsen.txt")
UIT = os.path.join(WORTEL, "tests", "sky", "referentie.tsv")
BRUSSEL = zoneinfo.ZoneInfo("Europe/Brussels")
LICHAMEN = ["sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn"]

# Days on both sides of the changes to and from summer time (2025: 30 March, 26 October; 2026:
# 29 March, 25 October), a lunar month in steps of four days, the solstices and a few years away.
DAGEN = ["2025-03-29", "2025-03-30", "2025-03-31", "2025-10-25", "2025-10-26", "2025-10-27",
         "2026-03-28", "2026-03-29", "2026-10-24", "2026-10-25",
         "2025-06-01", "2025-06-05", "2025-06-09", "2025-06-13", "2025-06-17", "2025-06-21",
         "2025-06-25", "2025-06-29", "2024-12-21", "2024-02-29", "2027-08-02", "2028-09-10",
         "2030-01-15"]
STEDEN = ["Brussel", "Groningen", "Aarlen", "Middelburg", "Maastricht"]
# Moments of each day in local time: the evening, late evening, and the middle of the day.
UREN = [(21, 0), (23, 30), (13, 0)]


def lees_plaatsen():
    plaatsen = {}
    with open(PLAATSEN, encoding="utf-8") as f:
        for regel in f:
            if not regel.startswith("#"):
                naam, _, breedte, lengte = regel.rstrip("\n").split("\t")
                plaatsen[naam] = (float(breedte), float(lengte))
    return plaatsen


def tijden(utc_momenten):
    t = Time(utc_momenten, scale="utc")
    t.delta_ut1_utc = np.zeros(t.shape)
    return t


def utc(lokaal):
    return lokaal.astimezone(datetime.timezone.utc).replace(tzinfo=None)


def iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def posities(t, plek):
    """Altitude and azimuth of each body, the Moon's lit fraction and bright-limb direction."""
    hor = AltAz(obstime=t, location=plek, pressure=0 * units.hPa)
    stand = {}
    for naam in LICHAMEN:
        stand[naam] = get_body(naam, t, plek).transform_to(hor)
    zon_g, maan_g = get_body("sun", t), get_body("moon", t)
    elongatie = zon_g.separation(maan_g).rad
    r_zon, r_maan = zon_g.distance.au, maan_g.distance.au
    fasehoek = np.arctan2(r_zon * np.sin(elongatie), r_maan - r_zon * np.cos(elongatie))
    verlicht = (1.0 + np.cos(fasehoek)) / 2.0
    helder_rand = stand["moon"].position_angle(stand["sun"]).deg % 360.0
    return stand, verlicht, helder_rand


def geocentrische_hoogte(naam, t, breedte, lengte):
    """Altitude of the body's centre seen from the Earth's centre, from the apparent place and
    the apparent sidereal time."""
    c = get_body(naam, t).transform_to(TETE(obstime=t))
    uurhoek = (t.sidereal_time("apparent", longitude=lengte * units.deg) - c.ra).rad
    phi, dec = np.radians(breedte), c.dec.rad
    return np.degrees(np.arcsin(np.sin(phi) * np.sin(dec) + np.cos(phi) * np.cos(dec) * np.cos(uurhoek)))


def overgangen(naam, horizon, begin, eind, breedte, lengte):
    """The rise and set between two UTC moments, to the second: sign changes of the altitude
    minus the horizon on a five-minute grid, each closed in on by halving."""
    stap = datetime.timedelta(minutes=5)
    raster = []
    m = begin
    while m <= eind:
        raster.append(m)
        m += stap
    h = geocentrische_hoogte(naam, tijden(raster), breedte, lengte) - horizon
    op, onder = None, None
    for i in range(len(raster) - 1):
        if (h[i] < 0) == (h[i + 1] < 0):
            continue
        a, b, stijgt = raster[i], raster[i + 1], h[i] < 0
        while b - a > datetime.timedelta(seconds=1):
            midden = a + (b - a) / 2
            hm = geocentrische_hoogte(naam, tijden([midden]), breedte, lengte)[0] - horizon
            if (hm < 0) == stijgt:
                a = midden
            else:
                b = midden
        moment = (a + (b - a) / 2).replace(microsecond=0)
        if stijgt and op is None:
            op = moment
        elif not stijgt and onder is None:
            onder = moment
    return op, onder


def main():
    plaatsen = lees_plaatsen()
    regels = []
    with solar_system_ephemeris.set("builtin"):
        for i, dag in enumerate(DAGEN):
            stad = STEDEN[i % len(STEDEN)]
            breedte, lengte = plaatsen[stad]
            plek = EarthLocation(lat=breedte * units.deg, lon=lengte * units.deg, height=0 * units.m)
            datum = datetime.date.fromisoformat(dag)
            momenten = [utc(datetime.datetime(datum.year, datum.month, datum.day, u, m, tzinfo=BRUSSEL))
                        for u, m in UREN]
            stand, verlicht, helder_rand = posities(tijden(momenten), plek)
            for k, moment in enumerate(momenten):
                velden = ["positie", iso(moment), stad, "%.4f" % breedte, "%.4f" % lengte]
                for naam in LICHAMEN:
                    velden += ["%.3f" % stand[naam].alt.deg[k], "%.3f" % stand[naam].az.deg[k]]
                velden += ["%.4f" % verlicht[k], "%.2f" % helder_rand[k]]
                regels.append(velden)

            begin = utc(datetime.datetime(datum.year, datum.month, datum.day, tzinfo=BRUSSEL))
            volgende = datum + datetime.timedelta(days=1)
            eind = utc(datetime.datetime(volgende.year, volgende.month, volgende.day, tzinfo=BRUSSEL))
            zon = overgangen("sun", -0.833, begin, eind, breedte, lengte)
            maan = overgangen("moon", 0.125, begin, eind, breedte, lengte)
            regels.append(["opondergang", dag, stad, "%.4f" % breedte, "%.4f" % lengte] +
                          [iso(m) if m else "-" for m in zon + maan])

    with open(UIT, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Made by tools/hemel/maak_referentie.py with astropy; the columns are explained there.\n")
        for velden in regels:
            f.write("\t".join(velden) + "\n")
    print("%s: %d lines" % (os.path.relpath(UIT, WORTEL), len(regels)))


if __name__ == "__main__":
    main()
