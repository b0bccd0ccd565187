"""Sterrenpadreel: the start tune, a reel in E dorian of our own, written
for Sterrenpad in the manner of an Irish reel (AABB), played three times:
flute with guitar, then fiddle with bouzouki and bodhrán, then fiddle and
flute together with the whole band. (The file keeps its old name,
cooleys.mid, which the program asks for.)"""

from fractions import Fraction

import arrangeur as ar
from stukken import iers

SLEUTEL = "Edor"
MAAT = Fraction(4, 4)
BPM = 168

# A strain: arpeggios up from E, down to D major and back
A = "E2GB e2dB | AGFA G2FE | D2FA d2AF | DEFA dcBA | E2GB e2dB | G2BG FAdA | c2ec d2AF |"
# B strain: the same shape an octave up, answered from above
B = "e2ge b2ge | fgaf g2fe | d2fd adfd | edcB A2FA | e2ge b2ge | g2fe d2fa | a2ec d2AF |"
# the same strains as the fiddle plays them later, with a few triplets
A_VAR = "E2GB (3efe dB | AGFA G2FE | D2FA (3ded AF | DEFA dcBA | E2GB (3efe dB | G2BG FAdA | c2ec d2AF |"
B_VAR = "e2ge (3bab ge | fgaf g2fe | d2fd (3aba fd | edcB A2FA | e2ge (3bab ge | g2fe d2fa | a2ec d2AF |"
NAAR_A = "DFAF E2D2 |"
NAAR_B = "DFAF E2Bd |"
SLOT = "DFAF E4 |"

AKKOORDEN = ["Em", "Em", "D", "D", "Em", "Em D", "A D", "D Em"]

MAAT_KW = 4.0
RONDE_KW = 32 * MAAT_KW
START = 2 * MAAT_KW  # two bars of guitar before the tune


def maak():
    stuk = ar.Stuk("Sterrenpadreel", zaad=11)
    stuk.maatsoort(0, 4, 4)
    stuk.toonsoort(0, 2, mineur=False)
    stuk.tempo(0, BPM)
    stuk.niveau_db = 7.7  # -23 LUFS in FluidSynth
    stuk.lilt(1.0, {0.5: 0.53})

    fluit = stuk.partij("Fluit", 73, volume=108, pan=46, galm=44, onnauwkeurig_ms=6)
    viool = stuk.partij("Viool", 40, volume=118, pan=82, galm=44, onnauwkeurig_ms=6)
    gitaar = stuk.partij("Gitaar", 25, volume=92, pan=36, galm=36, onnauwkeurig_ms=4)
    bouzouki = stuk.partij("Bouzouki", 25, volume=100, pan=96, galm=36, onnauwkeurig_ms=4)
    bas = stuk.partij("Bas", 32, volume=104, pan=64, galm=24, onnauwkeurig_ms=5)
    trom = stuk.partij("Bodhran", 0, volume=110, pan=58, galm=30, slagwerk=True, onnauwkeurig_ms=5)

    rondes = [
        ["z6D2 |", A, NAAR_A, A, NAAR_B, B, NAAR_B, B, NAAR_A],
        [A_VAR, NAAR_A, A, NAAR_B, B_VAR, NAAR_B, B, NAAR_A],
        [A, NAAR_A, A_VAR, NAAR_B, B, NAAR_B, B_VAR, SLOT],
    ]
    melodie = []
    for r, delen in enumerate(rondes):
        begin = START + r * RONDE_KW - (MAAT_KW if r == 0 else 0)
        melodie.append((begin, iers.ronde(delen, SLEUTEL, MAAT)))

    # round 1: flute alone in front
    b, m = melodie[0]
    ar.speel(fluit, m, b, MAAT_KW, ar.accent_22, luider=0, legato=0.9)
    # round 2: fiddle; the flute joins in the B strains
    b, m = melodie[1]
    ar.speel(viool, m, b, MAAT_KW, ar.accent_22, luider=2, legato=0.93)
    ar.speel(fluit, m, b, MAAT_KW, ar.accent_22, luider=-10, legato=0.88, vanaf=16 * MAAT_KW)
    # round 3: both
    b, m = melodie[2]
    ar.speel(viool, m, b, MAAT_KW, ar.accent_22, luider=2, legato=0.93)
    ar.speel(fluit, m, b, MAAT_KW, ar.accent_22, luider=-6, legato=0.88)
    einde_melodie = b + float(m.lengte)

    # harmony: two bars of E minor, then three rounds of AABB
    ronde_schema = AKKOORDEN * 4
    schema = iers.schema(["Em", "Em"], MAAT_KW, 0)
    for r in range(3):
        schema += iers.schema(ronde_schema, MAAT_KW, START + r * RONDE_KW)
    laatste_maat = einde_melodie - MAAT_KW

    # guitar: light strums in round 1, eighths from round 2 on
    ar.tokkel(gitaar, [s for s in schema if s[0] < START + RONDE_KW], iers.TOKKEL_REEL_LICHT,
              MAAT_KW, sterkte=62)
    ar.tokkel(gitaar, [s for s in schema if START + RONDE_KW <= s[0] < laatste_maat],
              iers.TOKKEL_REEL, MAAT_KW, sterkte=64)
    # bouzouki: open fifths in rounds 2 and 3
    ar.tokkel(bouzouki, [s for s in schema if START + RONDE_KW <= s[0] < laatste_maat],
              [(0.0, "D", 1.0), (1.0, "D", 0.7), (1.5, "U", 0.55), (2.0, "D", 0.9), (3.0, "D", 0.7), (3.5, "U", 0.55)],
              MAAT_KW, greep=ar.kwintgreep, sterkte=58)
    # bass from the first B strain on
    ar.baslijn(bas, [s for s in schema if START + 16 * MAAT_KW <= s[0] < laatste_maat],
               MAAT_KW, "reel", sterkte=72, laag=28, hoog=47)
    # bodhrán in rounds 2 and 3
    ar.trommel(trom, START + RONDE_KW, 64 - 1, MAAT_KW, iers.BODHRAN_REEL, vulling=iers.BODHRAN_REEL_VUL)

    # the last bar: D under the run, then a long E minor chord
    einde = laatste_maat + MAAT_KW
    for part, greep, sterkte in ((gitaar, ar.gitaargreep, 66), (bouzouki, ar.kwintgreep, 56)):
        ar.tokkel(part, iers.schema(["D"], 2.0, laatste_maat), [(0.0, "D", 1.0), (1.0, "D", 0.7)], 2.0,
                  greep=greep, sterkte=sterkte)
        ar.tokkel(part, iers.schema(["Em"], 4.0, laatste_maat + 2.0), [(0.0, "D", 1.0)], 4.0,
                  greep=greep, sterkte=sterkte, demp=1.0)
    bas.noot(laatste_maat, 1.8, 38, 74)
    bas.noot(laatste_maat + 2.0, 3.8, 28, 78)
    trom.noot(laatste_maat, 0.2, iers.BODHRAN_DIEP, 44)
    trom.noot(laatste_maat + 1.0, 0.2, iers.BODHRAN_MIDDEN, 30)
    trom.noot(laatste_maat + 2.0, 0.2, iers.BODHRAN_DIEP, 50)
    stuk.tempo_verloop(laatste_maat - MAAT_KW, einde, BPM, 128, stappen=8)
    return stuk
