"""Drowsy Maggie: a traditional Irish reel in E dorian, four rounds:
accordion with piano, banjo with guitar and bodhrán, fiddle and accordion
with the band, and a last round a tone higher in F sharp dorian."""

from fractions import Fraction

import arrangeur as ar
from stukken import iers

SLEUTEL = "Edor"
MAAT = Fraction(4, 4)
BPM = 172

A = "E2BE dEBE | E2BE AFDF | E2BE dEBE | BABc dAFD |"
B = ("d2fd c2ec | defg afge | d2fd c2ec | BABc dAFA |"
     "d2fd c2ec | defg afge | afge fdec | BABc dAFD |")
SLOT = "E8 |"

AKKOORDEN_A = ["Em", "Em D", "Em", "Bm D"]
AKKOORDEN_B = ["D A", "D", "D A", "Bm D", "D A", "D", "D A", "Bm D"]

MAAT_KW = 4.0
RONDE_MATEN = 24
RONDE_KW = RONDE_MATEN * MAAT_KW
START = 1 * MAAT_KW


def maak():
    stuk = ar.Stuk("Drowsy Maggie", zaad=41)
    stuk.maatsoort(0, 4, 4)
    stuk.toonsoort(0, 2)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 9.0  # -23 LUFS in FluidSynth
    stuk.lilt(1.0, {0.5: 0.535})

    accordeon = stuk.partij("Accordeon", 21, volume=124, pan=40, galm=40, onnauwkeurig_ms=6)
    banjo = stuk.partij("Banjo", 105, volume=104, pan=88, galm=36, onnauwkeurig_ms=5)
    viool = stuk.partij("Viool", 40, volume=104, pan=76, galm=44, onnauwkeurig_ms=6)
    piano = stuk.partij("Piano", 0, volume=104, pan=56, galm=36, onnauwkeurig_ms=5)
    gitaar = stuk.partij("Gitaar", 25, volume=86, pan=30, galm=36, onnauwkeurig_ms=4)
    bas = stuk.partij("Bas", 32, volume=96, pan=64, galm=24, onnauwkeurig_ms=5)
    trom = stuk.partij("Bodhran", 0, volume=110, pan=56, galm=30, slagwerk=True, onnauwkeurig_ms=5)

    delen = [A, A, B, B]
    rondes = [iers.ronde(delen, SLEUTEL, MAAT) for _ in range(3)]
    rondes.append(iers.ronde(delen + [SLOT], SLEUTEL, MAAT, transponeer=2))
    begins = [START + r * RONDE_KW for r in range(4)]

    ar.speel(accordeon, rondes[0], begins[0], MAAT_KW, ar.accent_22, luider=4, legato=0.9)
    ar.speel(banjo, rondes[1], begins[1], MAAT_KW, ar.accent_22, luider=2, legato=0.6)
    ar.speel(viool, rondes[2], begins[2], MAAT_KW, ar.accent_22, luider=6, legato=0.93)
    ar.speel(accordeon, rondes[2], begins[2], MAAT_KW, ar.accent_22, luider=-6, legato=0.9)
    for part, luider, legato in ((viool, 6, 0.93), (banjo, -2, 0.6), (accordeon, -6, 0.9)):
        ar.speel(part, rondes[3], begins[3], MAAT_KW, ar.accent_22, luider=luider, legato=legato,
                 tot=RONDE_KW)
    slot_tijd = begins[3] + RONDE_KW
    viool.noot(slot_tijd, 5.0, 66, 84)
    accordeon.noot(slot_tijd, 5.0, 66, 70)

    ronde = AKKOORDEN_A * 2 + AKKOORDEN_B * 2
    schema = iers.schema(["Em"], MAAT_KW, 0)
    for r, b in enumerate(begins):
        schema += iers.schema(ronde, MAAT_KW, b, transponeer=2 if r == 3 else 0)

    # round 1: the piano's "vamp": octave bass on 1 and 3, chords on 2 and 4
    r1 = [s for s in schema if s[0] < begins[1]]
    n = len(piano.noten)
    ar.baslijn(piano, r1, MAAT_KW, "reel", sterkte=58, laag=36, hoog=47, legato=0.5)
    for begin, lengte, toon, sterkte, _ in piano.noten[n:]:
        piano.noot(begin, lengte, toon + 12, sterkte - 6)
    ar.blokken(piano, r1, [(1.0, 0.42, 1.0), (3.0, 0.42, 0.95)], MAAT_KW, 55, 69, sterkte=54, stemmen=3)
    # from round 2: guitar, bass and bodhrán
    rest = [s for s in schema if begins[1] <= s[0] < slot_tijd]
    ar.tokkel(gitaar, rest, iers.TOKKEL_REEL, MAAT_KW, sterkte=62)
    ar.baslijn(bas, rest, MAAT_KW, "reel", sterkte=72, laag=28, hoog=47)
    ar.trommel(trom, begins[1], 3 * RONDE_MATEN, MAAT_KW, iers.BODHRAN_REEL, vulling=iers.BODHRAN_REEL_VUL)
    # the piano comes back for the last round, softly
    r4 = [s for s in schema if begins[3] <= s[0] < slot_tijd]
    ar.blokken(piano, r4, [(1.0, 0.42, 1.0), (3.0, 0.42, 0.95)], MAAT_KW, 57, 71, sterkte=46, stemmen=3)

    # closing chord in F sharp minor
    ar.tokkel(gitaar, iers.schema(["F#m"], 5.0, slot_tijd), [(0.0, "D", 1.0)], 5.0, sterkte=66, demp=1.0)
    for toon in (54, 61, 66, 69):
        piano.noot(slot_tijd, 4.5, toon, 56)
    bas.noot(slot_tijd, 4.5, 30, 80)
    trom.noot(slot_tijd, 0.2, iers.BODHRAN_DIEP, 52)
    stuk.tempo_verloop(slot_tijd - 2 * MAAT_KW, slot_tijd + 1.0, BPM, 132, stappen=8)
    return stuk
