"""Spannend: a suspenseful piece of our own in C minor. Low strings keep up
a restless ostinato (three plus three plus two eighths), the horns sing a
searching tune, the violins take over with brass stabs around them, a
quiet moment with pizzicato and timpani, a build-up, and the tune again a
tone higher, in D minor, with the whole orchestra."""

from fractions import Fraction

import arrangeur as ar
import notatie

SLEUTEL = "Cm"
MAAT = Fraction(4, 4)
MAAT_KW = 4.0
BPM = 132

# the ostinato of the low strings on each chord, eighths, accents on 1, 4 and 7
OSTINATO = {
    "Cm": "C,,C,,G,, C,,C,,A,, C,,B,, |",
    "Ab": "A,,A,,E, A,,A,,F, A,,G,, |",
    "Fm": "F,,F,,C, F,,F,,_D, F,,E,, |",
    "G": "G,,G,,D, G,,G,,E, G,,F,, |",
    "Db": "_D,,_D,,A,, _D,,_D,,B,, _D,,C,, |",
}

A = "C3/2G/2 A2 | G4 | A3/2F/2 C2 | =B,4 | c3/2G/2 E2 | E3/2C/2 A,2 | F2 =B,2 | D2 =B,2 |"
AKK_A = ["Cm", "Cm", "Fm", "G", "Cm", "Ab", "Fm G", "G"]

B = ("c c/2c/2 e2 | c/2B/2 A e2 | A A/2A/2 c2 | A/2G/2 F c2 |"
     "_d _d/2_d/2 f2 | _d/2c/2 A f2 | =B =B/2=B/2 d2 | =B/2c/2 d g2 |")
AKK_B = ["Ab", "Ab", "Fm", "Fm", "Db", "Db", "G", "G"]

STIL = ["Cm", "Ab", "Fm", "G"]
OPBOUW = "C,2E,2 | A,2C2 | =B,2D2 | G4 |"
AKK_OPBOUW = ["Ab", "Ab", "G", "G"]

# General MIDI drums
SNARE = 38
BEKKEN = 49


def lees(tekst, sterkte="mf", transponeer=0, eenheid=Fraction(1, 4)):
    return notatie.lees(tekst, SLEUTEL, eenheid=eenheid, maat=MAAT, sterkte=sterkte, transponeer=transponeer)


def schema(maten, begin, transponeer=0):
    return ar.verschuif(notatie.akkoordschema(" | ".join(maten), MAAT_KW, transponeer), begin)


def ostinato(partijen, akkoorden, begin, transponeer=0, sterkte=66, legato=0.45):
    """The low strings' figure, bar by bar on the given chords (one chord a
    bar; a bar with two chords takes the figure of the first)."""
    for m, namen in enumerate(akkoorden):
        naam = namen.split()[0].rstrip("7")
        figuur = notatie.lees(OSTINATO[naam], SLEUTEL, maat=MAAT, transponeer=transponeer)
        tweede = namen.split()[1].rstrip("7") if len(namen.split()) > 1 else None
        if tweede:
            figuur2 = notatie.lees(OSTINATO[tweede], SLEUTEL, maat=MAAT, transponeer=transponeer)
            noten = [n for n in figuur.noten if n.begin < 2] + [n for n in figuur2.noten if n.begin >= 2]
        else:
            noten = figuur.noten
        for n in noten:
            pos = float(n.begin)
            accent = 14 if pos in (0.0, 1.5, 3.0) else 0
            for p in partijen:
                p.noot(begin + m * MAAT_KW + pos, float(n.lengte) * legato, n.tonen[0], sterkte + accent)


def stoten(partij, sch, sterkte=78, laag=55, hoog=67):
    """Short brass chords: on one and on the 'and' of two."""
    ar.blokken(partij, sch, [(0.0, 0.35, 1.0), (1.5, 0.3, 0.85)], MAAT_KW, laag, hoog, sterkte=sterkte, stemmen=3)


def pauk(partij, sch, begin, maten, sterkte=70, per_maat=(0.0,)):
    for m in range(maten):
        for pos in per_maat:
            t = begin + m * MAAT_KW + pos
            k = ar.akkoord_op(sch, t)
            toon = ar.basnoot(k, None, 40, 52)
            partij.noot(t, 0.6, toon, sterkte if pos == 0 else sterkte - 12)


def maak():
    stuk = ar.Stuk("Spannend", zaad=13)
    stuk.maatsoort(0, 4, 4)
    stuk.toonsoort(0, -3, mineur=True)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 8.7  # -23 LUFS in FluidSynth

    cello = stuk.partij("Celli", 42, volume=124, pan=52, galm=50, onnauwkeurig_ms=5)
    contrabas = stuk.partij("Contrabassen", 43, volume=124, pan=72, galm=50, onnauwkeurig_ms=5)
    hoorn = stuk.partij("Hoorns", 60, volume=92, pan=44, galm=58, onnauwkeurig_ms=7)
    trompet = stuk.partij("Trompetten", 56, volume=88, pan=70, galm=54, onnauwkeurig_ms=6)
    trombone = stuk.partij("Trombones", 57, volume=100, pan=84, galm=54, onnauwkeurig_ms=6)
    violen = stuk.partij("Violen", 48, volume=104, pan=36, galm=58, onnauwkeurig_ms=7)
    tremolo = stuk.partij("Tremolo", 44, volume=110, pan=30, galm=60, onnauwkeurig_ms=7)
    pizz = stuk.partij("Pizzicato", 45, volume=96, pan=60, galm=50, onnauwkeurig_ms=5)
    pauken = stuk.partij("Pauken", 47, volume=118, pan=64, galm=56, onnauwkeurig_ms=5)
    slag = stuk.partij("Slagwerk", 0, volume=84, pan=64, galm=50, slagwerk=True, onnauwkeurig_ms=4)

    intro = 0.0
    a1 = intro + 4 * MAAT_KW
    a2 = a1 + 8 * MAAT_KW
    b1 = a2 + 8 * MAAT_KW
    stil = b1 + 8 * MAAT_KW
    opbouw = stil + 4 * MAAT_KW
    a3 = opbouw + 4 * MAAT_KW
    b3 = a3 + 8 * MAAT_KW
    slot = b3 + 8 * MAAT_KW
    laag = (cello, contrabas)

    # introduction: the ostinato alone, timpani marking the bar
    ostinato(laag, ["Cm"] * 4, intro, sterkte=58)
    cello.verloop(intro, intro + 2 * MAAT_KW, 70, 127)
    contrabas.verloop(intro, intro + 2 * MAAT_KW, 70, 127)
    pauk(pauken, schema(["Cm"] * 4, intro), intro + 2 * MAAT_KW, 2, sterkte=58)

    # A: the horns' tune, twice; the second time the violins hold a high note
    m = lees(A)
    for begin, luider in ((a1, 6), (a2, 10)):
        ar.speel(hoorn, m, begin, MAAT_KW, ar.accent_44, luider=luider, legato=0.95)
        ostinato(laag, AKK_A, begin)
        pauk(pauken, schema(AKK_A, begin), begin, 8, sterkte=62)
    sch = schema(AKK_A, a2)
    ar.aanhouden(violen, sch, 67, 79, sterkte=40, stemmen=2)
    violen.verloop(a2, b1, 80, 120)

    # B: the violins, brass stabs around them
    m = lees(B, "f")
    sch = schema(AKK_B, b1)
    ar.speel(violen, m, b1, MAAT_KW, ar.accent_44, luider=4, legato=0.92)
    ostinato(laag, AKK_B, b1, sterkte=70)
    stoten(trombone, sch, sterkte=72, laag=48, hoog=60)
    stoten(trompet, sch, sterkte=66, laag=60, hoog=72)
    ar.aanhouden(hoorn, sch, 55, 67, sterkte=48, stemmen=3)
    pauk(pauken, sch, b1, 8, sterkte=66, per_maat=(0.0, 1.5))

    # a quiet moment: pizzicato, trembling violins, soft timpani
    sch = schema(STIL, stil)
    ostinato((pizz,), STIL, stil, sterkte=60, legato=0.6)
    ar.aanhouden(tremolo, sch, 67, 79, sterkte=42, stemmen=2)
    pauk(pauken, sch, stil, 4, sterkte=50)

    # build-up on the way to D minor: a rising horn line, a snare roll growing
    sch = schema(AKK_OPBOUW, opbouw, transponeer=2)
    ostinato(laag, AKK_OPBOUW, opbouw, transponeer=2, sterkte=62)
    cello.verloop(opbouw, a3, 90, 127)
    contrabas.verloop(opbouw, a3, 90, 127)
    ar.speel(hoorn, lees(OPBOUW, transponeer=2), opbouw, MAAT_KW, ar.accent_44, luider=0, legato=0.98)
    ar.aanhouden(violen, sch, 62, 74, sterkte=46, stemmen=3)
    violen.verloop(opbouw, a3, 70, 120)
    for i in range(4 * 8):
        slag.noot(opbouw + i * 0.5, 0.2, SNARE, 14 + i * 1.4)
        slag.noot(opbouw + i * 0.5 + 0.25, 0.2, SNARE, 10 + i * 1.2)
    pauk(pauken, sch, opbouw + 2 * MAAT_KW, 2, sterkte=64, per_maat=(0.0, 2.0))

    # A in D minor: trumpets and horns together, full strings, timpani
    m = lees(A, "f", transponeer=2)
    sch = schema(AKK_A, a3, transponeer=2)
    slag.noot(a3, 1.0, BEKKEN, 50)
    ar.speel(trompet, m, a3, MAAT_KW, ar.accent_44, luider=4, legato=0.95)
    ar.speel(hoorn, m, a3, MAAT_KW, ar.accent_44, luider=4, legato=0.95)
    ostinato(laag, AKK_A, a3, transponeer=2, sterkte=70)
    ar.aanhouden(violen, sch, 62, 76, sterkte=50, stemmen=2)
    pauk(pauken, sch, a3, 8, sterkte=68, per_maat=(0.0, 3.0))

    # B in D minor
    m = lees(B, "f", transponeer=2)
    sch = schema(AKK_B, b3, transponeer=2)
    ar.speel(violen, m, b3, MAAT_KW, ar.accent_44, luider=6, legato=0.92)
    ostinato(laag, AKK_B, b3, transponeer=2, sterkte=72)
    stoten(trombone, sch, sterkte=74, laag=50, hoog=62)
    stoten(trompet, sch, sterkte=68, laag=62, hoog=74)
    ar.aanhouden(hoorn, sch, 57, 69, sterkte=50, stemmen=3)
    pauk(pauken, sch, b3, 8, sterkte=68, per_maat=(0.0, 1.5))

    # ending: two bars of ostinato with a timpani roll, one short chord, a low D
    ostinato(laag, ["Cm", "Cm"], slot, transponeer=2, sterkte=70)
    for i in range(16):
        pauken.noot(slot + MAAT_KW + i * 0.25, 0.25, 50, 44 + 2 * i)
    akkoord = slot + 2 * MAAT_KW
    for p, tonen, sterkte in ((trompet, (62, 65, 69), 84), (trombone, (50, 57, 62), 82),
                              (hoorn, (57, 62, 65), 76), (violen, (62, 69, 74, 77), 80),
                              (cello, (38, 50), 86), (contrabas, (38,), 86)):
        for toon in tonen:
            p.noot(akkoord, 0.5, toon, sterkte)
    pauken.noot(akkoord, 0.6, 38, 86)
    slag.noot(akkoord, 1.0, BEKKEN, 56)
    pizz.noot(akkoord + 2.0, 1.0, 38, 74)
    pauken.noot(akkoord + 2.0, 1.0, 38, 50)
    return stuk
