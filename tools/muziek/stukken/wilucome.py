"""The Irish Washerwoman: a traditional Irish jig in G (AABB), three
rounds: tin whistle (a recorder sound an octave up) with guitar, then fiddle
and accordion with bodhrán, then a tone higher in A with everyone."""

from fractions import Fraction

import arrangeur as ar
import notatie
from stukken import iers

SLEUTEL = "G"
MAAT = Fraction(6, 8)
BPM = 172  # quarter notes: a dotted quarter at about 115

A = "BGG DGG | BGB dcB | cAA EAA | cAc edc | BGG DGG | BGB dcB | cBc Adc |"
B = "gdg gdg | gdg bag | fdf fdf | fdf agf | egg dgg | cgg Bgg | cBc Adc |"
NAAR_A = "BGG Gdc |"
NAAR_B = "BGG G2g |"
RUST = "BGG G3 |"
SLOT = "BGG G3 |"

AKKOORDEN_A = ["G", "G", "Am", "Am D7", "G", "G", "Am D7", "G"]
AKKOORDEN_B = ["G", "G", "D", "D7", "Em G/D", "C G/B", "Am D7", "G"]

MAAT_KW = 3.0
RONDE_KW = 32 * MAAT_KW
START = 2 * MAAT_KW
# one bar on E7 leads from round 2 in G to round 3 in A
OVERGANG = "B,EG Bed |"


def maak():
    stuk = ar.Stuk("The Irish Washerwoman", zaad=23)
    stuk.maatsoort(0, 6, 8)
    stuk.toonsoort(0, 1)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 7.5  # -23 LUFS in FluidSynth
    stuk.lilt(1.5, {1 / 3: 0.36, 2 / 3: 0.68})

    fluitje = stuk.partij("Fluitje", 74, volume=96, pan=50, galm=46, onnauwkeurig_ms=6)
    viool = stuk.partij("Viool", 40, volume=118, pan=80, galm=44, onnauwkeurig_ms=6)
    accordeon = stuk.partij("Accordeon", 21, volume=104, pan=34, galm=40, onnauwkeurig_ms=6)
    gitaar = stuk.partij("Gitaar", 25, volume=92, pan=44, galm=36, onnauwkeurig_ms=4)
    bas = stuk.partij("Bas", 32, volume=104, pan=64, galm=24, onnauwkeurig_ms=5)
    trom = stuk.partij("Bodhran", 0, volume=110, pan=70, galm=30, slagwerk=True, onnauwkeurig_ms=5)

    r1 = iers.ronde(["z4dc |", A, NAAR_A, A, NAAR_B, B, NAAR_B, B, NAAR_A], SLEUTEL, MAAT)
    r2 = iers.ronde([A, NAAR_A, A, NAAR_B, B, NAAR_B, B, RUST], SLEUTEL, MAAT)
    overgang = notatie.lees(OVERGANG, "A", maat=MAAT)
    r3 = iers.ronde([A, NAAR_A, A, NAAR_B, B, NAAR_B, B, SLOT], SLEUTEL, MAAT, transponeer=2)

    b1 = START - MAAT_KW
    b2 = START + RONDE_KW
    bo = START + 2 * RONDE_KW
    b3 = bo + MAAT_KW

    # round 1: the whistle
    ar.speel(fluitje, r1, b1, MAAT_KW, ar.accent_68, luider=4, legato=0.85, octaaf=1)
    # round 2: fiddle, with the accordion in the B strains
    ar.speel(viool, r2, b2, MAAT_KW, ar.accent_68, luider=6, legato=0.92)
    ar.speel(accordeon, r2, b2, MAAT_KW, ar.accent_68, luider=-4, legato=0.9, vanaf=16 * MAAT_KW)
    ar.speel(viool, overgang, bo, MAAT_KW, ar.accent_68, luider=6)
    ar.speel(accordeon, overgang, bo, MAAT_KW, ar.accent_68, luider=-4)
    # round 3 in A: everyone, the whistle joining in the B strains
    ar.speel(viool, r3, b3, MAAT_KW, ar.accent_68, luider=6, legato=0.92)
    ar.speel(accordeon, r3, b3, MAAT_KW, ar.accent_68, luider=-4, legato=0.9)
    ar.speel(fluitje, r3, b3, MAAT_KW, ar.accent_68, luider=-2, legato=0.85, vanaf=16 * MAAT_KW)
    einde_melodie = b3 + float(r3.lengte)
    laatste_maat = einde_melodie - MAAT_KW

    ronde = AKKOORDEN_A * 2 + AKKOORDEN_B * 2
    schema = iers.schema(["G", "G"], MAAT_KW, 0)
    schema += iers.schema(ronde, MAAT_KW, START)
    schema += iers.schema(ronde, MAAT_KW, b2)
    schema += iers.schema(["E7"], MAAT_KW, bo)
    schema += iers.schema(ronde, MAAT_KW, b3, transponeer=2)

    ar.tokkel(gitaar, [s for s in schema if s[0] < b2], iers.TOKKEL_JIG_LICHT, MAAT_KW, sterkte=60)
    ar.tokkel(gitaar, [s for s in schema if b2 <= s[0] < laatste_maat], iers.TOKKEL_JIG, MAAT_KW, sterkte=64)
    ar.baslijn(bas, [s for s in schema if START + 16 * MAAT_KW <= s[0] < laatste_maat],
               MAAT_KW, "jig", sterkte=74, laag=28, hoog=47)
    ar.trommel(trom, b2, 32, MAAT_KW, iers.BODHRAN_JIG, vulling=iers.BODHRAN_JIG_VUL)
    ar.trommel(trom, bo, 1, MAAT_KW, iers.BODHRAN_JIG_VUL)
    ar.trommel(trom, b3, 31, MAAT_KW, iers.BODHRAN_JIG, vulling=iers.BODHRAN_JIG_VUL)

    # closing chord in A
    ar.tokkel(gitaar, iers.schema(["A"], 4.5, laatste_maat), [(0.0, "D", 1.0)], 4.5, sterkte=66, demp=1.0)
    bas.noot(laatste_maat, 4.0, 33, 78)
    trom.noot(laatste_maat, 0.2, iers.BODHRAN_DIEP, 50)
    stuk.tempo_verloop(laatste_maat - 2 * MAAT_KW, einde_melodie, BPM, 140, stappen=6)
    return stuk
