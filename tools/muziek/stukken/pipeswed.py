"""The Kesh: a traditional Irish jig in G (AABB) on the pipes, over a
drone on D as the Irish pipes have it. Round 1 the pipes alone, round 2
with guitar, bass and bodhrán, round 3 with the fiddle alongside."""

from fractions import Fraction

import arrangeur as ar
from stukken import iers

SLEUTEL = "G"
MAAT = Fraction(6, 8)
BPM = 168  # a dotted quarter at 112

A = "G3 GAB | A3 ABd | edd gdd | edB dBA | GAG GAB | ABA ABd | edd gdB | AGF G3 |"
B = "BAB dBd | ege dBd | BAB dBG | ABA AGA | BAB dBd | ege dBd | gfg aga | bgf g3 |"

AKKOORDEN_A = ["G", "D", "C G", "Em D", "G", "D", "C G", "D G"]
AKKOORDEN_B = ["G", "C G", "G", "D", "G", "C G", "Em D", "G"]

MAAT_KW = 3.0
RONDE_KW = 32 * MAAT_KW
START = 2 * MAAT_KW  # the drones sound alone first


def maak():
    stuk = ar.Stuk("The Kesh", zaad=37)
    stuk.maatsoort(0, 6, 8)
    stuk.toonsoort(0, 1)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 6.8  # -23 LUFS in FluidSynth
    stuk.lilt(1.5, {1 / 3: 0.365, 2 / 3: 0.685})

    doedelzak = stuk.partij("Doedelzak", 109, volume=108, pan=60, galm=48, onnauwkeurig_ms=4)
    bromtoon = stuk.partij("Bromtoon", 109, volume=56, pan=64, galm=48, onnauwkeurig_ms=0)
    viool = stuk.partij("Viool", 40, volume=110, pan=86, galm=44, onnauwkeurig_ms=6)
    gitaar = stuk.partij("Gitaar", 24, volume=90, pan=38, galm=36, onnauwkeurig_ms=4)
    bas = stuk.partij("Bas", 32, volume=104, pan=64, galm=24, onnauwkeurig_ms=5)
    trom = stuk.partij("Bodhran", 0, volume=110, pan=74, galm=30, slagwerk=True, onnauwkeurig_ms=5)

    rondes = [iers.ronde([A, A, B, B], SLEUTEL, MAAT) for _ in range(3)]
    begins = [START + r * RONDE_KW for r in range(3)]
    for r, (b, m) in enumerate(zip(begins, rondes)):
        ar.speel(doedelzak, m, b, MAAT_KW, ar.accent_68, luider=0 if r < 2 else 2, legato=0.97)
    ar.speel(viool, rondes[2], begins[2], MAAT_KW, ar.accent_68, luider=2, legato=0.92)
    einde_melodie = begins[2] + float(rondes[2].lengte)
    laatste_maat = einde_melodie - MAAT_KW

    # the drones: D3 and D4 through the whole tune, swelling in at the start
    for toon, sterkte in ((50, 70), (62, 56)):
        bromtoon.noot(0, einde_melodie + 3.0, toon, sterkte)
    bromtoon.verloop(0, START, 40, 127)

    ronde = AKKOORDEN_A * 2 + AKKOORDEN_B * 2
    schema = []
    for b in begins[1:]:
        schema += iers.schema(ronde, MAAT_KW, b)
    ar.tokkel(gitaar, [s for s in schema if s[0] < laatste_maat], iers.TOKKEL_JIG, MAAT_KW, sterkte=62)
    ar.baslijn(bas, [s for s in schema if s[0] < laatste_maat], MAAT_KW, "jig", sterkte=72, laag=28, hoog=47)
    ar.trommel(trom, begins[1], 64 - 1, MAAT_KW, iers.BODHRAN_JIG, vulling=iers.BODHRAN_JIG_VUL)

    # the last bar: one G major chord, held
    ar.tokkel(gitaar, iers.schema(["G"], 4.5, laatste_maat), [(0.0, "D", 1.0)], 4.5, sterkte=64, demp=1.0)
    bas.noot(laatste_maat, 4.2, 31, 76)
    trom.noot(laatste_maat, 0.2, iers.BODHRAN_DIEP, 48)
    stuk.tempo_verloop(laatste_maat - 2 * MAAT_KW, einde_melodie, BPM, 136, stappen=6)
    return stuk
