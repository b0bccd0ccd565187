"""The "Ode to Joy" theme from the last movement of Beethoven's Ninth
Symphony (1824), arranged for a small orchestra: first the cellos with
harp, then the violins with a bassoon countermelody and horns, then flute
and oboe over moving strings, trumpets and timpani, and a short coda."""

from fractions import Fraction

import arrangeur as ar
import notatie

SLEUTEL = "D"
MAAT = Fraction(4, 4)
EENHEID = Fraction(1, 4)
BPM = 112
MAAT_KW = 4.0

THEMA_A = "FFGA | AGFE | DDEF | F>E E2 |"
THEMA_A2 = "FFGA | AGFE | DDEF | E>D D2 |"
# Beethoven lets the last line start a beat early, tied over the bar line
THEMA_B = "EEFD | E F/G/ FD | E F/G/ FE | DE A,F- |"
THEMA_A3 = "FFGA | AGFE | DDEF | E>D D2 |"

AKK_A = ["D", "A", "D", "D A"]
AKK_A2 = ["D", "A", "D", "A D"]
AKK_B = ["A D", "A D", "A Bm", "E7 A"]

# the bassoon's countermelody under the violins, one line per four bars
FAGOT_A = "A,2D,2 | E,A,CE | D2A,2 | F,A,E,C, |"
FAGOT_A2 = "D,2A,2 | G,F,E,C, | D,F,A,D | C2D2 |"
FAGOT_B = "C,E,D,F, | C,E,F,A, | C,E,D,B,, | D,B,,C,2 |"
FAGOT_A3 = "A,2D,2 | E,A,CE | F2A,2 | C,2D,2 |"

CODA = "A2d2 | c2d2 | c2d2 | d4 |"
AKK_CODA = ["D", "A7 D", "A7 D", "D"]


def lees(tekst, **kw):
    return notatie.lees(tekst, SLEUTEL, eenheid=EENHEID, maat=MAAT, **kw)


def schema(maten, begin):
    return ar.verschuif(notatie.akkoordschema(" | ".join(maten), MAAT_KW), begin)


def harp_arpeggio(partij, sch, sterkte, laag=62):
    """Broken chords in eighths, up and down, above the melody."""
    for a, b, k in sch:
        tonen = ar.ligging(k, None, laag, laag + 16, stemmen=3, vrijheid=12)
        figuur = tonen + [tonen[0] + 12] + list(reversed(tonen[1:])) + tonen[:1]
        t, i = a, 0
        while t < b - 1e-9:
            partij.noot(t, 0.9, figuur[i % len(figuur)], sterkte - (0 if i % 4 == 0 else 8))
            t += 0.5
            i += 1


def maak():
    stuk = ar.Stuk("Ode an die Freude", zaad=5)
    stuk.maatsoort(0, 4, 4)
    stuk.toonsoort(0, 2)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 5.5  # -23 LUFS in FluidSynth

    cello = stuk.partij("Cello", 42, volume=106, pan=76, galm=56, onnauwkeurig_ms=8)
    viool = stuk.partij("Violen", 48, volume=108, pan=44, galm=56, onnauwkeurig_ms=8)
    fluit = stuk.partij("Fluit", 73, volume=86, pan=54, galm=56, onnauwkeurig_ms=7)
    hobo = stuk.partij("Hobo", 68, volume=88, pan=70, galm=56, onnauwkeurig_ms=7)
    fagot = stuk.partij("Fagot", 70, volume=100, pan=82, galm=56, onnauwkeurig_ms=8)
    hoorn = stuk.partij("Hoorns", 60, volume=90, pan=60, galm=60, onnauwkeurig_ms=8)
    trompet = stuk.partij("Trompetten", 56, volume=84, pan=66, galm=56, onnauwkeurig_ms=6)
    harp = stuk.partij("Harp", 46, volume=124, pan=30, galm=56, onnauwkeurig_ms=6)
    strijkers = stuk.partij("Strijkers", 48, volume=100, pan=40, galm=56, onnauwkeurig_ms=8)
    bas = stuk.partij("Contrabas", 43, volume=104, pan=80, galm=50, onnauwkeurig_ms=8)
    pauken = stuk.partij("Pauken", 47, volume=90, pan=64, galm=56, onnauwkeurig_ms=5)

    intro = 0.0
    v1 = intro + 2 * MAAT_KW
    v2 = v1 + 16 * MAAT_KW
    v3 = v2 + 24 * MAAT_KW
    coda = v3 + 16 * MAAT_KW
    einde = coda + 4 * MAAT_KW

    sch_16 = AKK_A + AKK_A2 + AKK_B + AKK_A2
    sch_24 = sch_16 + AKK_B + AKK_A2
    schema_intro = schema(["D", "D"], intro)
    schema_v1 = schema(sch_16, v1)
    schema_v2 = schema(sch_24, v2)
    schema_v3 = schema(sch_16, v3)
    schema_coda = schema(AKK_CODA, coda)

    # introduction: the harp alone over a low D
    harp_arpeggio(harp, schema_intro, 52)
    bas.noot(intro, 7.8, 38, 60)
    cello.noot(intro, 7.8, 50, 48)

    # variation 1: the cellos sing the tune, harp and pizzicato bass below
    m1 = lees(" ".join([THEMA_A, THEMA_A2, THEMA_B, THEMA_A3]), sterkte="mp")
    ar.speel(cello, m1, v1, MAAT_KW, ar.accent_44, luider=10, legato=0.96, octaaf=-1)
    harp_arpeggio(harp, schema_v1, 54)
    bas.wissel(v1, 45)
    ar.baslijn(bas, schema_v1, MAAT_KW, "reel", sterkte=62, laag=31, hoog=50, legato=0.6)

    # variation 2: violins with the bassoon's countermelody, horns holding the harmony
    m2 = lees(" ".join([THEMA_A, THEMA_A2, THEMA_B, THEMA_A3, THEMA_B, THEMA_A3]), sterkte="mf")
    ar.speel(viool, m2, v2, MAAT_KW, ar.accent_44, luider=8, legato=0.97, octaaf=1)
    fg = lees(" ".join([FAGOT_A, FAGOT_A2, FAGOT_B, FAGOT_A3, FAGOT_B, FAGOT_A3]), sterkte="mf")
    ar.speel(fagot, fg, v2, MAAT_KW, ar.accent_44, luider=2, legato=0.9)
    ar.aanhouden(hoorn, schema_v2, 55, 67, sterkte=46, stemmen=3)
    bas.wissel(v2, 43)
    ar.baslijn(bas, schema_v2, MAAT_KW, "lang", sterkte=66, laag=31, hoog=50, legato=0.96)
    ar.baslijn(cello, schema_v2, MAAT_KW, "reel", sterkte=58, laag=43, hoog=57, legato=0.9)
    strijkers.verloop(v2, v3, 90, 120)

    # variation 3: flute and oboe on top, strings moving in eighths, trumpets and timpani
    m3 = lees(" ".join([THEMA_A, THEMA_A2, THEMA_B, THEMA_A3]), sterkte="f")
    ar.speel(fluit, m3, v3, MAAT_KW, ar.accent_44, luider=4, legato=0.95, octaaf=1)
    ar.speel(hobo, m3, v3, MAAT_KW, ar.accent_44, luider=-2, legato=0.95, octaaf=1)
    ar.speel(viool, m3, v3, MAAT_KW, ar.accent_44, luider=-6, legato=0.97, octaaf=1)
    ar.speel(trompet, m3, v3, MAAT_KW, ar.accent_44, luider=-10, legato=0.9, vanaf=12 * MAAT_KW)
    ar.blokken(strijkers, schema_v3, [(x * 0.5, 0.42, 1.0 if x % 2 == 0 else 0.8) for x in range(8)],
               MAAT_KW, 57, 72, sterkte=50, stemmen=3)
    ar.baslijn(bas, schema_v3, MAAT_KW, "lopend", sterkte=70, laag=31, hoog=50, legato=0.8)
    ar.baslijn(cello, schema_v3, MAAT_KW, "lopend", sterkte=60, laag=43, hoog=57, legato=0.8)
    ar.aanhouden(hoorn, schema_v3, 55, 67, sterkte=50, stemmen=3)
    for maat in range(16):
        if maat % 4 == 0 or maat % 4 == 3:
            t = v3 + maat * MAAT_KW
            k = ar.akkoord_op(schema_v3, t)
            pauken.noot(t, 0.8, 45 if k.grondtoon == 9 or k.grondtoon == 4 else 50, 70)

    # coda: the whole orchestra, slowing down to a long last chord
    c = lees(CODA, sterkte="f")
    for part, octaaf, luider in ((fluit, 1, 4), (hobo, 1, -2), (viool, 1, -2), (trompet, 0, -6)):
        ar.speel(part, c, coda, MAAT_KW, ar.accent_44, luider=luider, legato=0.97, octaaf=octaaf)
    ar.blokken(strijkers, schema_coda[:-1], [(0.0, 1.9, 1.0), (2.0, 1.9, 0.9)], MAAT_KW, 57, 72,
               sterkte=58, stemmen=3)
    ar.aanhouden(hoorn, schema_coda, 55, 67, sterkte=56, stemmen=3)
    ar.baslijn(bas, schema_coda, MAAT_KW, "reel", sterkte=72, laag=31, hoog=50, legato=0.9)
    ar.baslijn(cello, schema_coda, MAAT_KW, "reel", sterkte=62, laag=43, hoog=57, legato=0.9)
    slot = coda + 3 * MAAT_KW
    for toon in (57, 62, 66, 69):
        strijkers.noot(slot, 4.0, toon, 60)
    harp.noot(slot, 4.0, 50, 60)
    harp.noot(slot + 0.08, 4.0, 57, 56)
    harp.noot(slot + 0.16, 4.0, 62, 54)
    harp.noot(slot + 0.24, 4.0, 66, 54)
    for i in range(14):
        pauken.noot(slot + i * 0.25, 0.25, 50, 40 + 2 * i)
    pauken.noot(slot + 3.5, 0.5, 38, 74)
    stuk.tempo_verloop(coda + MAAT_KW, einde, BPM, 80, stappen=10)
    return stuk
