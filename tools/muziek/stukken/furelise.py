"""Beethoven's "Für Elise" (Bagatelle in A minor, WoO 59, 1810) for piano:
the theme twice, the first episode with the theme twice, and the theme
once more to close, with a little freedom of tempo at the ends of the
phrases, as a pianist plays it."""

from fractions import Fraction

import arrangeur as ar
import notatie

SLEUTEL = "Am"
MAAT = Fraction(3, 8)
EENHEID = Fraction(1, 16)
MAAT_KW = 1.5
BPM = 62  # an eighth at 124

# right hand
OPMAAT = "e^d |"
THEMA = "e^deB=dc | A2zCEA | B2zE^GB | c2zEe^d | e^deB=dc | A2zCEA | B2zEcB |"
TERUG = "A2z2e^d |"      # back to the start of the theme
DOOR = "A2zBcd |"        # on to the episode
SLOT = "A6 |"
EPISODE = "e3Gfe | d3Fed | c3Edc | B2zEez | zee'z2^d | ez2^de^d |"

# left hand
L_OPMAAT = "z2 |"
L_THEMA = "z6 | A,,E,A,z3 | E,,E,^G,z3 | A,,E,A,z3 | z6 | A,,E,A,z3 | E,,E,^G,z3 |"
L_EIND = "A,,E,A,z3 |"
L_SLOT = "A,,E,A,z3 |"
L_EPISODE = "C,G,Cz3 | G,,G,B,z3 | A,,E,A,z3 | E,,E,Ez3 | z6 | z6 |"

# (right hand, left hand, loudness) of every section in order
DELEN = [
    (THEMA + TERUG, L_THEMA + L_EIND, "p"),
    (THEMA + DOOR, L_THEMA + L_EIND, "p"),
    (EPISODE + THEMA + DOOR, L_EPISODE + L_THEMA + L_EIND, "p"),
    (EPISODE + THEMA + TERUG, L_EPISODE + L_THEMA + L_EIND, "pp"),
    (THEMA + SLOT, L_THEMA + L_SLOT, "p"),
]


def lees(tekst, sterkte):
    return notatie.lees(tekst, SLEUTEL, eenheid=EENHEID, maat=MAAT, sterkte=sterkte)


def maak():
    stuk = ar.Stuk("Für Elise", zaad=3)
    stuk.maatsoort(0, 3, 8)
    stuk.toonsoort(0, 0, mineur=True)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 16.0  # -23 LUFS in FluidSynth
    stuk.hoogste_sterkte = 127  # a solo piano needs the loudest notes to get there
    stuk.naklank_s = 3.5
    stuk.sterkte_factor = 1.3

    piano = stuk.partij("Piano", 0, volume=127, pan=64, galm=52, onnauwkeurig_ms=9, sterkte_spreiding=3)

    opmaat = lees(OPMAAT, "p")
    ar.speel(piano, opmaat, 0, MAAT_KW, ar.accent_38, luider=4, legato=1.0)
    t = float(opmaat.lengte)
    for n, (rechts, links, sterkte) in enumerate(DELEN):
        rh = lees(rechts, sterkte)
        lh = lees(links, sterkte)
        if abs(rh.lengte - lh.lengte) > 1e-9:
            raise ValueError(f"hands differ in length in section {n + 1}")
        n0 = len(piano.noten)
        ar.speel(piano, rh, t, MAAT_KW, ar.accent_38, luider=6, legato=1.0)
        # the broken chords that the right hand takes over from the left
        # (below C5, after the first beat) sound softer than the tune
        for i in range(n0, len(piano.noten)):
            begin, lengte, toon, sterkte, strak = piano.noten[i]
            if toon < 72 and (begin - t) % MAAT_KW > 0.01:
                piano.noten[i] = (begin, lengte, toon, sterkte - 10, strak)
        ar.speel(piano, lh, t, MAAT_KW, ar.accent_38, luider=-4, legato=1.0)
        maten = int(rh.lengte / Fraction(3, 2))
        # pedal through every bar in which the left hand plays its broken chord
        for m in range(maten):
            begin = t + m * MAAT_KW
            if any(abs(x.begin - m * MAAT_KW) < 1e-9 for x in lh.noten):
                piano.pedaal(begin, begin + MAAT_KW)
        # hold back a little at the end of every section, then go on in time
        einde = t + float(rh.lengte)
        if n < len(DELEN) - 1:
            stuk.tempo_verloop(einde - 2 * MAAT_KW, einde, BPM, BPM * 0.86, stappen=4)
            stuk.tempo(einde, BPM)
        t = einde

    # the last bar, slower, rings on under the pedal
    slot = t - MAAT_KW
    stuk.tempo_verloop(slot - 3 * MAAT_KW, slot + MAAT_KW, BPM, BPM * 0.7, stappen=8)
    piano.regelaars = [r for r in piano.regelaars if not (r[1] == 64 and r[0] > slot)]
    piano.cc(slot + 0.02, 64, 127)
    piano.cc(slot + 3.0, 64, 0)
    return stuk
