"""Regendansje: a light, cheerful tune of our own for a little dance in the
rain. Pizzicato strings skip along, celesta and marimba drop notes like
raindrops, the clarinet and the flute sing, and the last round goes up a
tone before the shower passes."""

import random
from fractions import Fraction

import arrangeur as ar
import notatie

SLEUTEL = "F"
MAAT = Fraction(4, 4)
MAAT_KW = 4.0
BPM = 116

# the tune: two phrases of eight bars (A), a middle part (B), A again
A1 = (".c.A.c.f a2gf | e2g2 c4 | .B.G.B.e g2fe | f2c2 A4 |"
      ".d.B.d.f b2ag | a2f2 c4 | d2B2 e2g2 | f4 z4 |")
A2 = (".c.A.c.f a2gf | e2g2 c4 | .A.F.A.d f2ed | d2B2 F4 |"
      "zGBd g2fd | e2c2 G2B2 | A2c2 f2a2 | c'2a2 f4 |")
B = ("d3c B2d2 | c3B A2c2 | B3A G2B2 | A4 ^c4 |"
     "d3e f2a2 | g3f d2B2 | c2e2 g2B2 | e2g2 c4 |")

AKK_A1 = ["F", "C7", "C7", "F", "Bb", "F", "Gm7 C7", "F"]
AKK_A2 = ["F", "C7", "Dm", "Bb", "Gm7", "C7", "F", "F"]
AKK_B = ["Bb", "F", "Gm", "A7", "Dm", "Gm", "C7", "C7"]

PENTATONISCH = (0, 2, 4, 7, 9)  # raindrops: the major pentatonic of the key


def lees(tekst, sterkte="mf", transponeer=0):
    return notatie.lees(tekst, SLEUTEL, maat=MAAT, sterkte=sterkte, transponeer=transponeer)


def schema(maten, begin, transponeer=0):
    return ar.verschuif(notatie.akkoordschema(" | ".join(maten), MAAT_KW, transponeer), begin)


def druppels(partij, begin, einde, grondtoon, dichtheid, sterkte, rng, laag=84, hoog=96, stap=0.5):
    """Raindrops: single high notes of the pentatonic scale at random
    eighths, now and then a pair."""
    tonen = [t for t in range(laag, hoog + 1) if (t - grondtoon) % 12 in PENTATONISCH]
    t = begin
    while t < einde - 1e-9:
        if rng.random() < dichtheid:
            toon = rng.choice(tonen)
            partij.noot(t, 0.4, toon, sterkte + rng.randint(-8, 4))
            if rng.random() < 0.25 and t + stap / 2 < einde:
                buur = [x for x in tonen if 0 < abs(x - toon) <= 4]
                if buur:
                    partij.noot(t + stap / 2, 0.3, rng.choice(buur), sterkte - 10)
        t += stap


def begeleiding(bas, pizz, vibrafoon, sch, sterkte=1.0):
    """Pizzicato bass on one and three, short pizzicato chords on two and
    four, a soft vibraphone holding the harmony."""
    ar.baslijn(bas, sch, MAAT_KW, "reel", sterkte=70 * sterkte, laag=33, hoog=50, legato=0.45)
    ar.blokken(pizz, sch, [(1.0, 0.3, 1.0), (3.0, 0.3, 0.9)], MAAT_KW, 58, 72, sterkte=56 * sterkte, stemmen=3)
    ar.aanhouden(vibrafoon, sch, 53, 67, sterkte=40 * sterkte, stemmen=3)


def schudden(slag, begin, maten, sterkte=1.0):
    """A soft shaker in eighths and a wood block on the last off-beat."""
    patroon = [(x * 0.5, 82, (54 if x % 2 == 0 else 38) * sterkte) for x in range(8)]
    patroon.append((3.5, 76, 40 * sterkte))
    ar.trommel(slag, begin, maten, MAAT_KW, patroon)


def maak():
    stuk = ar.Stuk("Regendansje", zaad=29)
    stuk.maatsoort(0, 4, 4)
    stuk.toonsoort(0, -1)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 7.2  # -23 LUFS in FluidSynth
    stuk.lilt(1.0, {0.5: 0.56})
    rng = random.Random(2024)

    klarinet = stuk.partij("Klarinet", 71, volume=96, pan=54, galm=48, onnauwkeurig_ms=7)
    fluit = stuk.partij("Fluit", 73, volume=96, pan=76, galm=50, onnauwkeurig_ms=7)
    celesta = stuk.partij("Celesta", 8, volume=108, pan=90, galm=60, onnauwkeurig_ms=5)
    marimba = stuk.partij("Marimba", 12, volume=100, pan=30, galm=50, onnauwkeurig_ms=5)
    glocken = stuk.partij("Klokkenspel", 9, volume=112, pan=70, galm=56, onnauwkeurig_ms=5)
    pizz = stuk.partij("Pizzicato", 45, volume=112, pan=40, galm=44, onnauwkeurig_ms=6)
    bas = stuk.partij("Bas", 45, volume=104, pan=64, galm=36, onnauwkeurig_ms=6)
    vibrafoon = stuk.partij("Vibrafoon", 11, volume=112, pan=80, galm=56, onnauwkeurig_ms=5)
    slag = stuk.partij("Slagwerk", 0, volume=124, pan=60, galm=36, slagwerk=True, onnauwkeurig_ms=5)

    intro = 0.0
    a1 = intro + 4 * MAAT_KW
    b = a1 + 16 * MAAT_KW
    a2 = b + 8 * MAAT_KW
    brug = a2 + 8 * MAAT_KW
    a3 = brug + 1 * MAAT_KW
    coda = a3 + 16 * MAAT_KW
    einde = coda + 4 * MAAT_KW

    # the first drops fall
    druppels(celesta, intro, a1 - 0.5, 5, 0.35, 58, rng)
    druppels(marimba, intro + 2 * MAAT_KW, a1 - 0.5, 5, 0.3, 60, rng, laag=72, hoog=86)
    sch = schema(["F", "F", "C7", "C7"], intro)
    ar.baslijn(bas, sch[1:], MAAT_KW, "reel", sterkte=64, laag=33, hoog=50, legato=0.45)
    ar.blokken(pizz, sch[1:], [(1.0, 0.3, 1.0), (3.0, 0.3, 0.9)], MAAT_KW, 58, 72, sterkte=50, stemmen=3)

    # A: the clarinet
    m = lees(A1 + A2)
    sch = schema(AKK_A1 + AKK_A2, a1)
    ar.speel(klarinet, m, a1, MAAT_KW, ar.accent_44, luider=6, legato=0.9, staccato=0.35)
    begeleiding(bas, pizz, vibrafoon, sch)
    schudden(slag, a1 + 8 * MAAT_KW, 8, 0.8)
    # drops in the bars where the tune holds still
    for maat in (3, 7, 11, 15):
        druppels(celesta, a1 + maat * MAAT_KW + 2.0, a1 + (maat + 1) * MAAT_KW, 5, 0.7, 56, rng)

    # B: the flute, with the marimba answering
    m = lees(B, "mp")
    sch = schema(AKK_B, b)
    ar.speel(fluit, m, b, MAAT_KW, ar.accent_44, luider=8, legato=0.95)
    begeleiding(bas, pizz, vibrafoon, sch, 0.9)
    schudden(slag, b, 8, 0.7)
    for maat in range(8):
        k = ar.akkoord_op(sch, b + maat * MAAT_KW)
        tonen = ar.ligging(k, None, 72, 86, stemmen=3)
        for i, pos in enumerate((0.5, 1.0, 2.5, 3.0)):
            marimba.noot(b + maat * MAAT_KW + pos, 0.4, tonen[(maat + i) % 3], 50)

    # A once more: the flute, with the clarinet an octave lower
    m = lees(A2)
    sch = schema(AKK_A2, a2)
    ar.speel(fluit, m, a2, MAAT_KW, ar.accent_44, luider=4, legato=0.9, staccato=0.35)
    ar.speel(klarinet, m, a2, MAAT_KW, ar.accent_44, luider=0, legato=0.9, staccato=0.35, octaaf=-1)
    begeleiding(bas, pizz, vibrafoon, sch)
    schudden(slag, a2, 8, 0.8)
    druppels(celesta, a2 + 7 * MAAT_KW + 2.0, brug, 5, 0.7, 56, rng)

    # one bar of D7 lifts the tune a tone, to G major
    sch = schema(["D7"], brug)
    begeleiding(bas, pizz, vibrafoon, sch)
    for i, toon in enumerate((66, 69, 72, 74, 78, 81, 84, 86)):
        marimba.noot(brug + i * 0.5, 0.4, toon, 52 + 3 * i)

    # last round in G: marimba and celesta play the tune, the clarinet answers below
    m = lees(A1 + A2, transponeer=2)
    sch = schema(AKK_A1 + AKK_A2, a3, transponeer=2)
    ar.speel(marimba, m, a3, MAAT_KW, ar.accent_44, luider=0, legato=0.9, staccato=0.5)
    ar.speel(celesta, m, a3, MAAT_KW, ar.accent_44, luider=-10, legato=0.9, staccato=0.5, octaaf=1)
    ar.speel(klarinet, ar.tweede_stem(m, sch, ar.toonladder("G"), MAAT_KW, a3, sterk=(0.0, 2.0)),
             a3, MAAT_KW, ar.accent_44, luider=-4, legato=0.9, staccato=0.4)
    ar.speel(glocken, m, a3, MAAT_KW, ar.accent_44, luider=-24, legato=0.5, octaaf=1, vanaf=8 * MAAT_KW)
    begeleiding(bas, pizz, vibrafoon, sch)
    schudden(slag, a3, 16, 0.8)

    # the shower passes: drops thin out over a last G major chord
    for toon in (55, 59, 62, 67, 71):
        vibrafoon.noot(coda, 3 * MAAT_KW, toon, 40)
    bas.noot(coda, 1.0, 43, 66)
    pizz.noot(coda, 0.5, 67, 52)
    druppels(celesta, coda + 0.5, einde - MAAT_KW, 7, 0.5, 52, rng)
    druppels(marimba, coda + 1.0, einde - 2 * MAAT_KW, 7, 0.35, 50, rng, laag=74, hoog=88)
    celesta.noot(einde - MAAT_KW, 2.0, 91, 56)
    stuk.tempo_verloop(coda + 2 * MAAT_KW, einde, BPM, 96, stappen=6)
    return stuk
