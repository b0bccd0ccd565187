#!/usr/bin/python3
"""Makes the sky screen's data files in content/Data from Debian's stellarium-data:

  sterren.txt         the stars to magnitude 4.5, and the fainter stars that the lines of the
                      constellations below need: HIP number, right ascension and declination
                      (J2000, degrees), visual magnitude, B-V colour index, a name a pupil knows
  sterrenbeelden.txt  fifteen constellations a pupil can find: abbreviation, Dutch name and the
                      lines between their stars, as pairs of HIP numbers (the western sky
                      culture's line file)
  plaatsen.txt        the provincial capitals of Belgium and the Netherlands, Brussel and a few
                      large towns: Dutch name, country, latitude and longitude (degrees, east
                      positive), from the location list

All three are UTF-8 text, one record a line, fields separated by a tab; lines starting with "#"
are comments. The Dutch names are ours; every number comes from the files read here. Running it
again gives the same files byte for byte.

The star catalogue stars_0_0v0_8.cat holds the stars to about magnitude 6 in 20 zones, the faces
of an icosahedron. A record gives a star's place as two whole numbers: the offset from its zone's
centre in the plane that touches the sphere there (the first axis points east, the second north),
in units of the largest corner offset of any zone divided by 2^31 - 1. Which face each zone is, in
file order, is the table ZONES below; tools/hemel/controleer_sterren.py checks the result against
the IAU constellation boundaries (every named star must lie in its own constellation).
"""

import gzip
import itertools
import math
import os
import re
import struct
import sys

STELLARIUM = "/usr/share/stellarium"
HIER = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HIER, "..", "..", "content", "Data")

GRENS_MAGNITUDE = 4.5

# Our Dutch names of the fifteen constellations, by their IAU abbreviation.
STERRENBEELDEN = [
    ("UMa", "Grote Beer"), ("UMi", "Kleine Beer"), ("Cas", "Cassiopeia"), ("Ori", "Orion"),
    ("Cyg", "Zwaan"), ("Lyr", "Lier"), ("Aql", "Arend"), ("Leo", "Leeuw"),
    ("Gem", "Tweelingen"), ("Tau", "Stier"), ("Peg", "Pegasus"), ("And", "Andromeda"),
    ("Per", "Perseus"), ("Boo", "Boötes"), ("Aur", "Voerman"),
]

# The stars a pupil may know by name: the sky culture's English name and the name we show.
STERNAMEN = {
    "Polaris": "Poolster", "Sirius": "Sirius", "Vega": "Wega", "Deneb": "Deneb",
    "Altair": "Altaïr", "Betelgeuse": "Betelgeuze", "Rigel": "Rigel", "Bellatrix": "Bellatrix",
    "Aldebaran": "Aldebaran", "Capella": "Capella", "Castor": "Castor", "Pollux": "Pollux",
    "Procyon": "Procyon", "Regulus": "Regulus", "Denebola": "Denebola", "Arcturus": "Arcturus",
    "Spica": "Spica", "Antares": "Antares", "Fomalhaut": "Fomalhaut", "Algol": "Algol",
    "Mirfak": "Mirfak", "Dubhe": "Dubhe", "Merak": "Merak", "Alioth": "Alioth",
    "Mizar": "Mizar", "Alkaid": "Alkaid", "Kochab": "Kochab",
    "Alpheratz": "Alpheratz", "Elnath": "Elnath",
}

# The towns: the location list's name and province (together unique), the name we show.
# The country follows from the town's time zone.
PLAATSEN = [
    ("Brussels", "Brussels Capital", "Brussel"),
    # the Belgian provincial capitals
    ("Antwerpen", "Flanders", "Antwerpen"), ("Gent", "Flanders", "Gent"),
    ("Brugge", "Flanders", "Brugge"), ("Leuven", "Flanders", "Leuven"),
    ("Hasselt", "Flanders", "Hasselt"), ("Wavre", "Wallonia", "Waver"),
    ("Mons", "Wallonia", "Bergen"), ("Namur", "Wallonia", "Namen"),
    ("Liege", "Wallonia", "Luik"), ("Arlon", "Wallonia", "Aarlen"),
    # the Dutch provincial capitals
    ("Groningen", "Groningen", "Groningen"), ("Leeuwarden", "Friesland", "Leeuwarden"),
    ("Assen", "Drenthe", "Assen"), ("Zwolle", "Overijssel", "Zwolle"),
    ("Lelystad", "Flevoland", "Lelystad"), ("Arnhem", "Gelderland", "Arnhem"),
    ("Utrecht", "Utrecht", "Utrecht"), ("Haarlem", "North Holland", "Haarlem"),
    ("The Hague", "South Holland", "Den Haag"), ("Middelburg", "Zeeland", "Middelburg"),
    ("'s-Hertogenbosch", "North Brabant", "'s-Hertogenbosch"),
    ("Maastricht", "Limburg", "Maastricht"),
    # a few large towns besides
    ("Amsterdam", "North Holland", "Amsterdam"), ("Rotterdam", "South Holland", "Rotterdam"),
    ("Eindhoven", "North Brabant", "Eindhoven"), ("Charleroi", "Wallonia", "Charleroi"),
    ("Mechelen", "Flanders", "Mechelen"), ("Kortrijk", "Flanders", "Kortrijk"),
    ("Ostend", "Flanders", "Oostende"),
]
LANDEN = {"Europe/Brussels": "België", "Europe/Amsterdam": "Nederland"}

# The catalogue's zones in file order, as corners of the icosahedron below.
ZONES = [(0, 1, 10), (0, 1, 9), (0, 6, 9), (6, 8, 9), (0, 7, 10), (0, 6, 7), (3, 6, 7),
         (3, 6, 8), (7, 10, 11), (3, 7, 11), (2, 3, 11), (2, 3, 8), (4, 10, 11), (2, 4, 11),
         (2, 4, 5), (2, 5, 8), (1, 4, 10), (1, 4, 5), (1, 5, 9), (5, 8, 9)]


def fout(tekst):
    sys.exit("maak_hemel: " + tekst)


# --- vectors -------------------------------------------------------------------------------

def plus(a, b): return tuple(x + y for x, y in zip(a, b))
def min_(a, b): return tuple(x - y for x, y in zip(a, b))
def maal(a, f): return tuple(x * f for x in a)
def punt(a, b): return sum(x * y for x, y in zip(a, b))
def kruis(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def eenheid(a): return maal(a, 1.0 / math.sqrt(punt(a, a)))


def icosaeder():
    g = 0.5 * (1.0 + math.sqrt(5.0))
    b = 1.0 / math.sqrt(1.0 + g * g)
    a = b * g
    return [(a, -b, 0.0), (a, b, 0.0), (-a, b, 0.0), (-a, -b, 0.0), (0.0, a, -b), (0.0, a, b),
            (0.0, -a, b), (0.0, -a, -b), (-b, 0.0, a), (b, 0.0, a), (b, 0.0, -a), (-b, 0.0, -a)]


def zonestelsels():
    """Each zone's centre and its two axes, and the size of one unit of the offsets."""
    hoeken = icosaeder()
    rand = min(math.dist(p, q) for p, q in itertools.combinations(hoeken, 2))
    for zone in ZONES:
        for i, j in itertools.combinations(zone, 2):
            if abs(math.dist(hoeken[i], hoeken[j]) - rand) > 1e-9:
                fout("zone %s is no face of the icosahedron" % (zone,))
    stelsels = []
    grootste = 0.0
    for zone in ZONES:
        midden = eenheid(plus(plus(hoeken[zone[0]], hoeken[zone[1]]), hoeken[zone[2]]))
        as0 = eenheid(kruis((0.0, 0.0, 1.0), midden))
        as1 = kruis(midden, as0)
        for k in zone:
            d = min_(hoeken[k], midden)
            mu0, mu1 = punt(d, as0), punt(d, as1)
            f = 1.0 / math.sqrt(1.0 - mu0 * mu0 - mu1 * mu1)
            grootste = max(grootste, abs(mu0) * f, abs(mu1) * f)
        stelsels.append((midden, as0, as1))
    return stelsels, grootste / 2147483647.0


# --- the star catalogue ----------------------------------------------------------------------

def lees_catalogus():
    pad = os.path.join(STELLARIUM, "stars", "default", "stars_0_0v0_8.cat")
    with open(pad, "rb") as f:
        inhoud = f.read()
    magie, soort, _, _, niveau, mag_min, mag_bereik, mag_stappen = struct.unpack_from("<8i", inhoud, 0)
    if (magie & 0xFFFFFFFF) != 0x835F040A or soort != 0 or niveau != 0:
        fout("%s is not a catalogue of 28-byte records at level 0" % pad)
    aantallen = struct.unpack_from("<20i", inhoud, 32)
    stelsels, eenheidsmaat = zonestelsels()
    plek = 32 + 4 * 20
    if plek + 28 * sum(aantallen) != len(inhoud):
        fout("%s: zone sizes do not add up to the file" % pad)
    records = []
    for zone, aantal in enumerate(aantallen):
        midden, as0, as1 = stelsels[zone]
        for _ in range(aantal):
            hipc, x0, x1, bv, mag = struct.unpack_from("<iiiBB", inhoud, plek)
            plek += 28
            hip = hipc & 0xFFFFFF
            if hip == 0:
                continue    # a star without a HIP number
            v = eenheid(plus(midden, plus(maal(as0, x0 * eenheidsmaat), maal(as1, x1 * eenheidsmaat))))
            ra = math.degrees(math.atan2(v[1], v[0])) % 360.0
            dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
            magnitude = (mag_min + mag * mag_bereik / mag_stappen) / 1000.0
            # B-V in steps of 1/32 from -0.5
            records.append((hip, ra, dec, magnitude, bv / 32.0 - 0.5))
    return records


def sterren_per_hip(records):
    """One star per HIP number: the components of a double star give their light together and
    the brightest one's place and colour."""
    per_hip = {}
    for r in records:
        per_hip.setdefault(r[0], []).append(r)
    sterren = {}
    for hip, delen in per_hip.items():
        helderste = min(delen, key=lambda r: r[3])
        licht = sum(10.0 ** (-0.4 * r[3]) for r in delen)
        sterren[hip] = (hip, helderste[1], helderste[2], -2.5 * math.log10(licht), helderste[4])
    return sterren


def lees_sternamen():
    pad = os.path.join(STELLARIUM, "skycultures", "western", "star_names.fab")
    namen = {}
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            m = re.match(r'\s*(\d+)\|_\("([^"]+)"\)', regel)
            if m and m.group(2) in STERNAMEN:
                namen.setdefault(int(m.group(1)), STERNAMEN[m.group(2)])
    ontbrekend = set(STERNAMEN.values()) - set(namen.values())
    if ontbrekend:
        fout("no star for the names %s" % sorted(ontbrekend))
    return namen


def lees_lijnen():
    pad = os.path.join(STELLARIUM, "skycultures", "western", "constellationship.fab")
    lijnen = {}
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            delen = regel.split()
            if len(delen) >= 2 and not delen[0].startswith("#"):
                aantal = int(delen[1])
                hips = [int(x) for x in delen[2:]]
                if len(hips) != 2 * aantal:
                    fout("%s: %s has %d numbers for %d lines" % (pad, delen[0], len(hips), aantal))
                lijnen[delen[0]] = [(hips[i], hips[i + 1]) for i in range(0, len(hips), 2)]
    return lijnen


# --- the towns ---------------------------------------------------------------------------------

class Stroom:
    """Reads the location list: Qt's data stream, big-endian, strings as UTF-16."""

    def __init__(self, inhoud):
        self.inhoud, self.plek = inhoud, 0

    def neem(self, opmaak):
        waarde = struct.unpack_from(">" + opmaak, self.inhoud, self.plek)
        self.plek += struct.calcsize(">" + opmaak)
        return waarde[0]

    def tekst(self):
        lengte = self.neem("I")
        if lengte == 0xFFFFFFFF:
            return None
        t = self.inhoud[self.plek:self.plek + lengte].decode("utf-16-be")
        self.plek += lengte
        return t


def lees_plaatsen():
    pad = os.path.join(STELLARIUM, "data", "base_locations.bin.gz")
    with gzip.open(pad) as f:
        s = Stroom(f.read())
    gevonden = {}
    for _ in range(s.neem("I")):
        s.tekst()                                   # key: name and region
        naam, provincie, _streek = s.tekst(), s.tekst(), s.tekst()
        s.neem("H")                                 # kind (capital, regional capital, ...)
        s.neem("i")                                 # population
        breedte, lengte = s.neem("d"), s.neem("d")
        s.neem("i"), s.neem("i")                    # height, light pollution
        zone = s.tekst()
        s.tekst(), s.tekst()                        # planet, landscape
        s.neem("B")
        if zone in LANDEN:
            gevonden.setdefault((naam, provincie), []).append((breedte, lengte, LANDEN[zone]))
    if s.plek != len(s.inhoud):
        fout("%s: %d bytes left after the last location" % (pad, len(s.inhoud) - s.plek))
    plaatsen = []
    for naam, provincie, nl in PLAATSEN:
        treffers = gevonden.get((naam, provincie), [])
        if len(treffers) != 1:
            fout("%d locations named %s in %s" % (len(treffers), naam, provincie))
        breedte, lengte, land = treffers[0]
        plaatsen.append((nl, land, breedte, lengte))
    return plaatsen


def sorteersleutel(naam):
    """Alphabetical as in a Dutch list: "'s-Hertogenbosch" under H, accents as plain letters."""
    kaal = naam[3:] if naam.startswith("'s-") else naam
    return kaal.lower().translate(str.maketrans("ëïéèö", "eieeo"))


# --- writing ---------------------------------------------------------------------------------

def getal(x):
    """Two decimals, without a minus sign before nought."""
    return "%.2f" % (round(x, 2) + 0.0)


def schrijf(naam, kop, regels):
    pad = os.path.join(DATA, naam)
    with open(pad, "w", encoding="utf-8", newline="\n") as f:
        for k in kop:
            f.write("# " + k + "\n" if k else "#\n")
        for r in regels:
            f.write("\t".join(r) + "\n")
    print("%s: %d records" % (os.path.relpath(pad, os.path.join(HIER, "..", "..")), len(regels)))


def main():
    sterren = sterren_per_hip(lees_catalogus())
    namen = lees_sternamen()
    lijnen = lees_lijnen()

    nodig = set()
    for afkorting, _ in STERRENBEELDEN:
        if afkorting not in lijnen:
            fout("no lines for %s" % afkorting)
        for a, b in lijnen[afkorting]:
            nodig.update((a, b))
    ontbrekend = sorted(h for h in nodig | set(namen) if h not in sterren)
    if ontbrekend:
        fout("stars missing from the catalogue: %s" % ontbrekend)

    gekozen = sorted((s for s in sterren.values() if s[3] <= GRENS_MAGNITUDE or s[0] in nodig
                      or s[0] in namen), key=lambda s: s[0])
    schrijf("sterren.txt", [
        "Sterrenpad: stars for the sky screen, made by tools/hemel/maak_hemel.py",
        "from stellarium-data (Hipparcos, ESA 1997); see CREDITS.",
        "HIP number, right ascension and declination (J2000, degrees), visual magnitude,",
        "B-V colour index, name (may be empty)",
    ], [(str(h), "%.4f" % ra, "%.4f" % dec, getal(mag), getal(bv), namen.get(h, ""))
        for h, ra, dec, mag, bv in gekozen])

    schrijf("sterrenbeelden.txt", [
        "Sterrenpad: constellations for the sky screen, made by tools/hemel/maak_hemel.py",
        "from stellarium-data (the western sky culture's lines, CC BY-SA 4.0); see CREDITS.",
        "abbreviation, Dutch name, lines as pairs of HIP numbers (first-second, space between)",
    ], [(a, nl, " ".join("%d-%d" % l for l in lijnen[a])) for a, nl in STERRENBEELDEN])

    plaatsen = sorted(lees_plaatsen(), key=lambda p: sorteersleutel(p[0]))
    schrijf("plaatsen.txt", [
        "Sterrenpad: towns for the sky screen, made by tools/hemel/maak_hemel.py",
        "from stellarium-data's location list; see CREDITS.",
        "name, country, latitude (degrees north), longitude (degrees east)",
    ], [(n, land, "%.4f" % b, "%.4f" % l) for n, land, b, l in plaatsen])


if __name__ == "__main__":
    main()
