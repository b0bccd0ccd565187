"""A German dance (Ländler) for a small village band: the traditional
Viennese tune "O du lieber Augustin" twice, a trio of our own in C major,
and the tune once more with everyone, in the swaying three-four time of
the dance (the second beat a shade early)."""

from fractions import Fraction

import arrangeur as ar
import notatie

MAAT = Fraction(3, 4)
MAAT_KW = 3.0
BPM = 156

AUGUSTIN = ("d3edc | B2G2G2 | A2D2D2 | B2G2G2 | d3edc | B2G2G2 | A2D2D2 | G6 |"
            "A2D2D2 | B2G2G2 | A2D2D2 | B2G2G2 | d3edc | B2G2G2 | A2D2D2 | G6 |")
AKK_AUGUSTIN = ["G", "G", "D7", "G", "G", "G", "D7", "G",
                "D7", "G", "D7", "G", "G", "G", "D7", "G"]

TRIO = ("E2G2c2 | e3dc2 | B2d2f2 | e4c2 | A2c2f2 | g3fe2 | d2c2B2 | c4z2 |"
        "e2g2e2 | f2a2f2 | e2g2c'2 | b2g2f2 | a3gf2 | e3dc2 | B2d2G2 | c4z2 |")
AKK_TRIO = ["C", "C", "G7", "C", "F", "C", "G", "C",
            "C", "F", "C", "G7", "F", "C", "G7", "C"]

OVERGANG = "F2A2c2 |"   # one bar of D7 back to G
CODA = "d2g2d2 | c2A2F2 | G2B2d2 | g4z2 |"
AKK_CODA = ["G", "D7", "G", "G"]


def lees(tekst, sleutel, sterkte="mf"):
    return notatie.lees(tekst, sleutel, maat=MAAT, sterkte=sterkte)


def schema(maten, begin):
    return ar.verschuif(notatie.akkoordschema(" | ".join(maten), MAAT_KW), begin)


def hoempa(bas, akkoorden, sch, sterkte_bas=72, sterkte_akk=50, laag=52, hoog=66):
    """The dance's oom-pah-pah: the bass on one, chords on two and three."""
    ar.baslijn(bas, sch, MAAT_KW, "wals", sterkte=sterkte_bas, laag=31, hoog=50, legato=0.8)
    if akkoorden is not None:
        ar.blokken(akkoorden, sch, [(1.0, 0.5, 1.0), (2.0, 0.5, 0.85)], MAAT_KW, laag, hoog,
                   sterkte=sterkte_akk, stemmen=3)


def maak():
    stuk = ar.Stuk("Deutscher Tanz", zaad=17)
    stuk.maatsoort(0, 3, 4)
    stuk.toonsoort(0, 1)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 6.4  # -23 LUFS in FluidSynth
    stuk.lilt(3.0, {1 / 3: 0.315, 2 / 3: 0.655})

    viool = stuk.partij("Viool", 40, volume=104, pan=46, galm=46, onnauwkeurig_ms=7)
    klarinet = stuk.partij("Klarinet", 71, volume=100, pan=74, galm=46, onnauwkeurig_ms=7)
    fluit = stuk.partij("Fluit", 73, volume=96, pan=58, galm=46, onnauwkeurig_ms=7)
    hobo = stuk.partij("Hobo", 68, volume=94, pan=62, galm=46, onnauwkeurig_ms=7)
    pizz = stuk.partij("Pizzicato", 45, volume=100, pan=36, galm=40, onnauwkeurig_ms=6)
    accordeon = stuk.partij("Accordeon", 21, volume=124, pan=88, galm=40, onnauwkeurig_ms=6)
    hoorn = stuk.partij("Hoorn", 60, volume=120, pan=70, galm=46, onnauwkeurig_ms=7)
    tuba = stuk.partij("Tuba", 58, volume=100, pan=64, galm=36, onnauwkeurig_ms=6)

    ladder_g = ar.toonladder("G")
    intro = 0.0
    a1 = intro + 4 * MAAT_KW
    a2 = a1 + 16 * MAAT_KW
    trio = a2 + 16 * MAAT_KW
    overgang = trio + 16 * MAAT_KW
    a3 = overgang + MAAT_KW
    coda = a3 + 16 * MAAT_KW
    einde = coda + 4 * MAAT_KW

    # introduction: four bars of oom-pah-pah
    sch = schema(["G", "D7", "G", "D7"], intro)
    hoempa(tuba, pizz, sch)

    # the tune on the fiddle
    melodie = lees(AUGUSTIN, "G")
    sch = schema(AKK_AUGUSTIN, a1)
    ar.speel(viool, melodie, a1, MAAT_KW, ar.accent_34, luider=6, legato=0.9)
    hoempa(tuba, pizz, sch)

    # again: clarinet with the fiddle a third or sixth below, accordion chords
    sch = schema(AKK_AUGUSTIN, a2)
    ar.speel(klarinet, melodie, a2, MAAT_KW, ar.accent_34, luider=6, legato=0.9)
    ar.speel(viool, ar.tweede_stem(melodie, sch, ladder_g, MAAT_KW, a2), a2, MAAT_KW, ar.accent_34,
             luider=-4, legato=0.9)
    hoempa(tuba, accordeon, sch, sterkte_akk=52)

    # trio in C: oboe, horn chords, pizzicato bass
    t = lees(TRIO, "C")
    sch = schema(AKK_TRIO, trio)
    ar.speel(hobo, t, trio, MAAT_KW, ar.accent_34, luider=6, legato=0.92)
    ar.speel(fluit, t, trio, MAAT_KW, ar.accent_34, luider=-6, legato=0.9, vanaf=8 * MAAT_KW)
    hoempa(pizz, hoorn, sch, sterkte_bas=74, sterkte_akk=44, laag=53, hoog=67)
    o = lees(OVERGANG, "G")
    ar.speel(klarinet, o, overgang, MAAT_KW, ar.accent_34, luider=0)
    hoempa(tuba, accordeon, schema(["D7"], overgang), sterkte_akk=50)

    # the tune with everyone: fiddle and flute, clarinet below
    sch = schema(AKK_AUGUSTIN, a3)
    ar.speel(viool, melodie, a3, MAAT_KW, ar.accent_34, luider=8, legato=0.9)
    ar.speel(fluit, melodie, a3, MAAT_KW, ar.accent_34, luider=-2, legato=0.88, octaaf=1)
    ar.speel(klarinet, ar.tweede_stem(melodie, sch, ladder_g, MAAT_KW, a3), a3, MAAT_KW, ar.accent_34,
             luider=-2, legato=0.9)
    hoempa(tuba, pizz, sch)
    ar.blokken(accordeon, sch, [(1.0, 0.5, 1.0), (2.0, 0.5, 0.85)], MAAT_KW, 57, 71, sterkte=46, stemmen=3)

    # coda, slowing down; one last chord
    c = lees(CODA, "G")
    sch = schema(AKK_CODA, coda)
    for part, octaaf, luider in ((viool, 0, 8), (fluit, 1, -2), (klarinet, 0, -2)):
        ar.speel(part, c, coda, MAAT_KW, ar.accent_34, luider=luider, legato=0.92, octaaf=octaaf)
    hoempa(tuba, pizz, sch[:-1])
    slot = coda + 3 * MAAT_KW
    for toon in (55, 59, 62, 67):
        accordeon.noot(slot, 2.6, toon, 54)
        pizz.noot(slot, 1.0, toon, 62)
    tuba.noot(slot, 2.6, 31, 78)
    stuk.tempo_verloop(coda + MAAT_KW, einde, BPM, 110, stappen=8)
    return stuk
