"""What the Irish and Scottish dance tunes share: how the strains are put
together into rounds, and the patterns of the backing instruments."""

from fractions import Fraction

import arrangeur as ar
import notatie

# General MIDI drum notes used for a frame drum (bodhrán): the skin struck
# with the lower end of the tipper, and lighter strokes higher up the skin.
BODHRAN_DIEP = 41   # low floor tom
BODHRAN_MIDDEN = 45  # low tom
BODHRAN_RAND = 47   # low-mid tom

# one bar of a reel (4/4 in eighths), loudness per stroke
BODHRAN_REEL = [
    (0.0, BODHRAN_DIEP, 46), (0.5, BODHRAN_MIDDEN, 20), (1.0, BODHRAN_MIDDEN, 30), (1.5, BODHRAN_MIDDEN, 20),
    (2.0, BODHRAN_DIEP, 40), (2.5, BODHRAN_MIDDEN, 20), (3.0, BODHRAN_MIDDEN, 30), (3.5, BODHRAN_RAND, 22),
]
BODHRAN_REEL_VUL = [
    (0.0, BODHRAN_DIEP, 46), (0.5, BODHRAN_MIDDEN, 20), (1.0, BODHRAN_MIDDEN, 30), (1.5, BODHRAN_MIDDEN, 20),
    (2.0, BODHRAN_DIEP, 42), (2.5, BODHRAN_RAND, 26), (2.75, BODHRAN_RAND, 22), (3.0, BODHRAN_MIDDEN, 34),
    (3.5, BODHRAN_DIEP, 30),
]
# one bar of a jig (6/8 in eighths)
BODHRAN_JIG = [
    (0.0, BODHRAN_DIEP, 46), (0.5, BODHRAN_MIDDEN, 18), (1.0, BODHRAN_MIDDEN, 24),
    (1.5, BODHRAN_DIEP, 38), (2.0, BODHRAN_MIDDEN, 18), (2.5, BODHRAN_MIDDEN, 24),
]
BODHRAN_JIG_VUL = [
    (0.0, BODHRAN_DIEP, 46), (0.5, BODHRAN_MIDDEN, 18), (1.0, BODHRAN_MIDDEN, 24),
    (1.5, BODHRAN_DIEP, 40), (2.0, BODHRAN_RAND, 26), (2.25, BODHRAN_RAND, 22), (2.5, BODHRAN_MIDDEN, 30),
]

# guitar strums per bar: (position, direction, relative loudness)
TOKKEL_REEL_LICHT = [(0.0, "D", 1.0), (1.0, "D", 0.62), (2.0, "D", 0.9), (3.0, "D", 0.62)]
TOKKEL_REEL = [(0.0, "D", 1.0), (0.5, "U", 0.45), (1.0, "D", 0.7), (1.5, "U", 0.5),
               (2.0, "D", 0.92), (2.5, "U", 0.45), (3.0, "D", 0.7), (3.5, "U", 0.5)]
TOKKEL_JIG_LICHT = [(0.0, "D", 1.0), (1.5, "D", 0.8)]
TOKKEL_JIG = [(0.0, "D", 1.0), (1.0, "U", 0.5), (1.5, "D", 0.85), (2.5, "U", 0.5)]


def ronde(delen, sleutel, maat, eenheid=Fraction(1, 8), sterkte="mf", transponeer=0):
    """Joins the strains of one round into one text and reads it, so that
    every bar is checked."""
    return notatie.lees(" ".join(delen), sleutel, eenheid=eenheid, maat=maat,
                        sterkte=sterkte, transponeer=transponeer)


def schema(maten, maatlengte, begin, transponeer=0):
    return ar.verschuif(notatie.akkoordschema(" | ".join(maten), maatlengte, transponeer), begin)
