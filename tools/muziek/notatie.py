"""A compact, ABC-like note notation for the tunes, and chord symbols.

Notes
    C D E F G A B are the octave from middle C (C = MIDI 60), c d e f g a b
    the octave above; every ',' lowers a note by an octave and every "'"
    raises it. '^' sharpens, '_' flattens, '=' restores the natural; an
    accidental holds for that note until the next bar line, as on paper.
    The key signature comes from the key given to `lees` ("G", "Edor",
    "Am", "Bb", "Dmix", ...) and may change inside the text with [K:...].
Lengths
    in units of the default length: E2 twice, E/2 or E/ half, E3/2 one and a
    half. 'z' is a rest. "A>B" makes A dotted and B short, "A<B" the other
    way round. "(3abc" plays three notes in the time of two. A '-' after a
    note ties it to the next note of the same pitch.
Chords
    [EGB] sounds the notes together, with the length after the bracket.
Chord symbols
    "Em" or "A7/C#" in double quotes marks the harmony from that point on.
Dynamics and articulation
    !ppp! ... !fff! set the loudness from that point on; '.' before a note
    plays it short (staccato); '!>!' accents the next note.
Bar lines
    '|' (also '||', '|:', ':|', '|]') ends a bar. With `maat` given, every
    bar but the first and the last must be exactly that long, and the first
    and the last must be whole bars as well or together make one (an
    upbeat); a mistake in the text is reported with the number of the bar.
"""

import re
from dataclasses import dataclass, field
from fractions import Fraction

STAMTOON = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
KRUISEN_VOLGORDE = "FCGDAEB"
SLEUTELS_MAJEUR = {"C": 0, "G": 1, "D": 2, "A": 3, "E": 4, "B": 5, "F#": 6, "C#": 7,
                   "F": -1, "Bb": -2, "Eb": -3, "Ab": -4, "Db": -5, "Gb": -6, "Cb": -7}
MODUS_VERSCHUIVING = {"": 0, "maj": 0, "ion": 0, "m": -3, "min": -3, "aeo": -3,
                      "dor": -2, "mix": -1, "lyd": 1, "phr": -4, "loc": -5}
STERKTE = {"ppp": 30, "pp": 42, "p": 54, "mp": 66, "mf": 78, "f": 90, "ff": 102, "fff": 114}


class NotatieFout(ValueError):
    pass


def voortekens(sleutel):
    """Number of sharps (positive) or flats (negative) of a key such as
    'Edor', 'F#m' or 'Bb'."""
    m = re.fullmatch(r"([A-G][#b]?)(.*)", sleutel.strip())
    if not m:
        raise NotatieFout(f"unknown key {sleutel!r}")
    grond, modus = m.group(1), m.group(2).strip().lower()[:3]
    if modus == "m" or modus.startswith("mi") and modus != "mix":
        modus = "min"
    if grond not in SLEUTELS_MAJEUR and grond not in ("D#", "G#", "A#", "Fb"):
        raise NotatieFout(f"unknown key {sleutel!r}")
    basis = {"D#": 9, "G#": 8, "A#": 10, "Fb": -8}.get(grond, SLEUTELS_MAJEUR.get(grond))
    aantal = basis + MODUS_VERSCHUIVING[modus]
    if not -7 <= aantal <= 7:
        raise NotatieFout(f"key {sleutel!r} needs more than seven accidentals")
    return aantal


def sleutel_verhogingen(sleutel):
    """Per letter the alteration in semitones that the key signature gives."""
    n = voortekens(sleutel)
    verh = {letter: 0 for letter in STAMTOON}
    if n > 0:
        for letter in KRUISEN_VOLGORDE[:n]:
            verh[letter] = 1
    elif n < 0:
        for letter in KRUISEN_VOLGORDE[::-1][:-n]:
            verh[letter] = -1
    return verh


@dataclass
class Noot:
    """One note or chord: start and length in quarter notes."""
    begin: Fraction
    lengte: Fraction
    tonen: list
    sterkte: int
    staccato: bool = False
    accent: bool = False
    maat: int = 0


@dataclass
class Stem:
    """The result of reading a text: the notes, the chord symbols with their
    start times, the bar lines and the total length in quarter notes."""
    noten: list = field(default_factory=list)
    akkoorden: list = field(default_factory=list)
    maatstrepen: list = field(default_factory=list)
    lengte: Fraction = Fraction(0)


_TOKEN = re.compile(r"""
    (?P<spatie>\s+)
  | (?P<commentaar>%[^\n]*)
  | (?P<veld>\[K:[^\]]*\])
  | (?P<akkoord>"[^"]*")
  | (?P<versiering>![^!]*!)
  | (?P<maatstreep>[|:\]]*\|[|:\]]*|:\||\|\]|::)
  | (?P<triool>\(\d)
  | (?P<stacc>\.)
  | (?P<gebroken>[<>]+)
  | (?P<samenklank>\[(?:[_^=]*[A-Ga-g][,']*)+\])
  | (?P<noot>(?:\^\^|__|[_^=])?[A-Ga-g][,']*)
  | (?P<rust>[zx])
  | (?P<lengte>\d+(?:/\d*)?|/+\d*)
  | (?P<boog>-)
""", re.VERBOSE)

_NOOT_IN = re.compile(r"(\^\^|__|[_^=])?([A-Ga-g])([,']*)")


def _lengte(tekst):
    if not tekst:
        return Fraction(1)
    if tekst.startswith("/"):
        strepen = len(tekst) - len(tekst.lstrip("/"))
        rest = tekst.lstrip("/")
        return Fraction(1, int(rest)) if rest else Fraction(1, 2 ** strepen)
    if "/" in tekst:
        boven, onder = tekst.split("/")
        return Fraction(int(boven), int(onder) if onder else 2)
    return Fraction(int(tekst))


def lees(tekst, sleutel="C", eenheid=Fraction(1, 8), maat=None, sterkte="mf", transponeer=0):
    """Reads a text in the notation above. `eenheid` is the default length
    as a fraction of a whole note, `maat` the bar length as a fraction of a
    whole note (for checking), `transponeer` shifts every note by that many
    semitones. Returns a Stem with times in quarter notes."""
    eenheid_kw = Fraction(eenheid) * 4
    verh_sleutel = sleutel_verhogingen(sleutel)
    verh_maat = {}
    stem = Stem()
    tijd = Fraction(0)
    huidige_sterkte = STERKTE[sterkte]
    triool_over = 0
    triool_factor = Fraction(1)
    stacc = accent = False
    gebroken = None  # factor for the note after a '>' or '<'
    boog_open = False
    maatnummer = 1
    laatste = None

    def toon_van(acc, letter, octaaf):
        nonlocal verh_maat
        basis = 60 if letter.isupper() else 72
        basis += 12 * (octaaf.count("'") - octaaf.count(","))
        l = letter.upper()
        sleutel_pos = (l, basis)
        if acc:
            v = {"^": 1, "^^": 2, "_": -1, "__": -2, "=": 0}[acc]
            verh_maat[sleutel_pos] = v
        else:
            v = verh_maat.get(sleutel_pos, verh_sleutel[l])
        return basis + STAMTOON[l] + v + transponeer

    pos = 0
    tokens = []
    while pos < len(tekst):
        m = _TOKEN.match(tekst, pos)
        if not m:
            raise NotatieFout(f"cannot read {tekst[pos:pos + 20]!r} (bar {maatnummer})")
        tokens.append(m)
        pos = m.end()

    i = 0
    while i < len(tokens):
        m = tokens[i]
        soort = m.lastgroup
        waarde = m.group()
        i += 1
        if soort in ("spatie", "commentaar"):
            continue
        if soort == "veld":
            verh_sleutel = sleutel_verhogingen(waarde[3:-1])
            continue
        if soort == "akkoord":
            stem.akkoorden.append((tijd, waarde[1:-1]))
            continue
        if soort == "versiering":
            naam = waarde[1:-1]
            if naam in STERKTE:
                huidige_sterkte = STERKTE[naam]
            elif naam == ">":
                accent = True
            else:
                raise NotatieFout(f"unknown decoration {waarde} (bar {maatnummer})")
            continue
        if soort == "maatstreep":
            stem.maatstrepen.append(tijd)
            verh_maat = {}
            maatnummer += 1
            continue
        if soort == "triool":
            triool_over = int(waarde[1:])
            triool_factor = Fraction(2, 3) if triool_over == 3 else Fraction(triool_over - 1, triool_over)
            continue
        if soort == "stacc":
            stacc = True
            continue
        if soort == "gebroken":
            if laatste is None:
                raise NotatieFout(f"'{waarde}' without a note before it (bar {maatnummer})")
            punten = len(waarde)
            kort = Fraction(1, 2 ** punten)
            lang = 2 - kort
            eerste, tweede = (lang, kort) if waarde[0] == ">" else (kort, lang)
            oud = laatste.lengte
            laatste.lengte = oud * eerste
            tijd += laatste.lengte - oud
            gebroken = tweede
            continue
        if soort == "boog":
            boog_open = True
            continue
        if soort in ("noot", "samenklank", "rust"):
            if soort == "noot":
                nm = _NOOT_IN.fullmatch(waarde)
                tonen = [toon_van(*nm.groups())]
            elif soort == "samenklank":
                tonen = [toon_van(*nm.groups()) for nm in _NOOT_IN.finditer(waarde[1:-1])]
            else:
                tonen = []
            factor = Fraction(1)
            if i < len(tokens) and tokens[i].lastgroup == "lengte":
                factor = _lengte(tokens[i].group())
                i += 1
            lengte = eenheid_kw * factor
            if triool_over:
                lengte *= triool_factor
                triool_over -= 1
            if gebroken is not None:
                lengte *= gebroken
                gebroken = None
            if boog_open:
                boog_open = False
                if laatste is None or laatste.tonen != tonen:
                    raise NotatieFout(f"tie between different notes (bar {maatnummer})")
                laatste.lengte += lengte
                tijd += lengte
                continue
            if tonen:
                laatste = Noot(tijd, lengte, tonen, huidige_sterkte, stacc, accent, maatnummer)
                stem.noten.append(laatste)
            else:
                laatste = None
            stacc = accent = False
            tijd += lengte
            continue
        raise NotatieFout(f"unexpected {waarde!r} (bar {maatnummer})")

    stem.lengte = tijd
    if maat is not None:
        _controleer_maten(stem, Fraction(maat) * 4)
    return stem


def _controleer_maten(stem, maatlengte):
    grenzen = [Fraction(0)] + [t for t in stem.maatstrepen] + [stem.lengte]
    # drop a closing bar line at the very end
    stukken = [(a, b) for a, b in zip(grenzen, grenzen[1:]) if b > a or a == 0]
    stukken = [(a, b) for a, b in stukken if b > a]
    if not stukken:
        return
    for n, (a, b) in enumerate(stukken[1:-1], start=2):
        if b - a != maatlengte:
            raise NotatieFout(f"bar {n} lasts {b - a} quarter notes instead of {maatlengte}")
    if len(stukken) >= 2:
        eerste = stukken[0][1] - stukken[0][0]
        laatste = stukken[-1][1] - stukken[-1][0]
        beide_vol = eerste == maatlengte and laatste == maatlengte
        if not beide_vol and eerste + laatste != maatlengte:
            raise NotatieFout(f"first and last bar ({eerste} and {laatste} quarter notes) "
                              "are neither whole bars nor together one bar")
    elif stukken[0][1] - stukken[0][0] > maatlengte:
        raise NotatieFout("single bar is too long")


# ------------------------------------------------------------ chord symbols

_AKKOORD = re.compile(r"([A-G])([#b]?)([^/]*)(?:/([A-G])([#b]?))?$")
_SOORTEN = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "aug": (0, 4, 8),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "5": (0, 7), "9": (0, 4, 7, 10, 14), "m7b5": (0, 3, 6, 10), "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14),
}


@dataclass(frozen=True)
class Akkoord:
    naam: str
    grondtoon: int       # pitch class 0..11
    intervallen: tuple   # from the root
    bastoon: int         # pitch class in the bass

    @property
    def klassen(self):
        return {(self.grondtoon + i) % 12 for i in self.intervallen}


def akkoord(naam, transponeer=0):
    m = _AKKOORD.match(naam.strip())
    if not m or m.group(3) not in _SOORTEN:
        raise NotatieFout(f"unknown chord {naam!r}")
    wijz = {"#": 1, "b": -1, "": 0}
    grond = (STAMTOON[m.group(1)] + wijz[m.group(2)] + transponeer) % 12
    bas = grond
    if m.group(4):
        bas = (STAMTOON[m.group(4)] + wijz[m.group(5)] + transponeer) % 12
    return Akkoord(naam, grond, _SOORTEN[m.group(3)], bas)


def akkoordschema(tekst, maatlengte, transponeer=0):
    """Reads a bar-by-bar chord scheme such as "Em | Em D | A D" into a list
    of (start, end, Akkoord) in quarter notes. The chords of one bar share it
    equally; '.' repeats the previous chord for its share."""
    uit = []
    maatlengte = Fraction(maatlengte)
    vorige = None
    for n, maat in enumerate(tekst.split("|")):
        namen = maat.split()
        if not namen:
            raise NotatieFout(f"empty bar {n + 1} in chord scheme")
        deel = maatlengte / len(namen)
        for k, naam in enumerate(namen):
            a = vorige if naam == "." else akkoord(naam, transponeer)
            if a is None:
                raise NotatieFout("'.' at the start of a chord scheme")
            begin = n * maatlengte + k * deel
            if uit and uit[-1][2] == a and uit[-1][1] == begin:
                uit[-1] = (uit[-1][0], begin + deel, a)
            else:
                uit.append((begin, begin + deel, a))
            vorige = a
    return uit
