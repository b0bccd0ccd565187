"""Building blocks for arranging a tune: parts with General MIDI sounds, a
tempo map, and accompaniment that follows a chord scheme (bass lines,
strummed and block chords, sustained harmony, frame-drum patterns).

All times are in quarter notes from the start of the piece. Timing and
loudness get a small, repeatable human variation when the piece is written.
"""

import bisect
import copy
import itertools
import math
import random

import notatie
import smf

PPQ = 480
SLAGWERK_KANAAL = 9


class Partij:
    """One instrument on its own track and MIDI channel."""

    def __init__(self, stuk, naam, programma, kanaal, volume, pan, galm, koor,
                 onnauwkeurig_ms, sterkte_spreiding):
        self.stuk = stuk
        self.naam = naam
        self.programma_nr = programma
        self.kanaal = kanaal
        self.volume = volume
        self.pan = pan
        self.galm = galm
        self.koor = koor
        self.onnauwkeurig_ms = onnauwkeurig_ms
        self.sterkte_spreiding = sterkte_spreiding
        self.noten = []          # (begin, lengte, toon, sterkte, strak)
        self.regelaars = []      # (tijd, nummer, waarde)
        self.wissels = []        # (tijd, programma)
        self.volumes = []        # (tijd, volume) changes of CC7 later on

    def noot(self, begin, lengte, toon, sterkte, strak=False):
        """strak: keep this note exactly on time (used for the notes of a
        strum, which get their own offsets)."""
        if lengte <= 0:
            return
        self.noten.append((float(begin), float(lengte), int(toon), float(sterkte), strak))

    def cc(self, tijd, nummer, waarde):
        self.regelaars.append((float(tijd), nummer, int(round(waarde))))

    def verloop(self, begin, einde, van, naar, nummer=11, stappen=None):
        """A gradual change of a controller (CC11 expression by default)."""
        if stappen is None:
            stappen = max(2, int(abs(naar - van) / 3))
        for k in range(stappen + 1):
            t = begin + (einde - begin) * k / stappen
            self.cc(t, nummer, van + (naar - van) * k / stappen)

    def wissel(self, tijd, programma):
        """Changes the instrument of this part from `tijd` on."""
        self.wissels.append((float(tijd), programma))

    def zet_volume(self, tijd, volume):
        self.volumes.append((float(tijd), volume))

    def pedaal(self, begin, einde):
        """Sustain pedal down from just after `begin` up to just before `einde`."""
        self.cc(begin + 0.02, 64, 127)
        self.cc(einde - 0.02, 64, 0)


class Stuk:
    def __init__(self, titel, zaad=1):
        self.titel = titel
        self.partijen = []
        self.tempi = []
        self.maatsoorten = []
        self.toonsoorten = []
        self.niveau_db = 0.0
        self.hoogste_sterkte = 120  # velocities are kept at or under this
        self.sterkte_factor = 1.0
        self.swing = None
        self.zaad = zaad
        self.naklank_s = 2.5
        self._kanalen = iter([0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15])

    # ---------------------------------------------------------------- setup
    def partij(self, naam, programma, volume=90, pan=64, galm=40, koor=0,
               slagwerk=False, onnauwkeurig_ms=7.0, sterkte_spreiding=4.0):
        kanaal = SLAGWERK_KANAAL if slagwerk else next(self._kanalen)
        p = Partij(self, naam, programma, kanaal, volume, pan, galm, koor,
                   onnauwkeurig_ms, sterkte_spreiding)
        self.partijen.append(p)
        return p

    def tempo(self, tijd, bpm):
        self.tempi = [(t, b) for t, b in self.tempi if t != float(tijd)]
        self.tempi.append((float(tijd), float(bpm)))
        self.tempi.sort()

    def tempo_verloop(self, begin, einde, van, naar, stappen=8):
        """A gradual change of tempo (a ritardando or accelerando)."""
        for k in range(stappen):
            t = begin + (einde - begin) * k / stappen
            self.tempo(t, van + (naar - van) * (k + 0.5) / stappen)
        self.tempo(einde, naar)

    def maatsoort(self, tijd, teller, noemer):
        self.maatsoorten.append((float(tijd), teller, noemer))

    def toonsoort(self, tijd, voortekens, mineur=False):
        self.toonsoorten.append((float(tijd), voortekens, mineur))

    def lilt(self, eenheid, punten):
        """Uneven subdivision of every `eenheid` quarter notes: `punten` maps
        fractions of the unit to where they are played, e.g. {0.5: 0.54} for
        a light swing of the off-beat eighths."""
        knopen = sorted([(0.0, 0.0), (1.0, 1.0)] + [(float(a), float(b)) for a, b in punten.items()])
        xs = [k[0] for k in knopen]

        def vervorm(t):
            n = math.floor(t / eenheid + 1e-9)
            f = t / eenheid - n
            i = max(1, bisect.bisect_left(xs, f))
            (x0, y0), (x1, y1) = knopen[i - 1], knopen[i]
            y = y0 + (y1 - y0) * (f - x0) / (x1 - x0) if x1 > x0 else y0
            return (n + y) * eenheid

        self.swing = vervorm

    # -------------------------------------------------------------- timing
    def _bpm_op(self, tijd):
        bpm = 120.0
        for t, b in self.tempi:
            if t <= tijd + 1e-9:
                bpm = b
            else:
                break
        return bpm

    def seconden(self, tijd):
        sec, vorige, bpm = 0.0, 0.0, 120.0
        for t, b in self.tempi:
            if t >= tijd:
                break
            sec += (t - vorige) * 60.0 / bpm
            vorige, bpm = t, b
        return sec + (tijd - vorige) * 60.0 / bpm

    def einde(self):
        return max((b + l for p in self.partijen for b, l, *_ in p.noten), default=0.0)

    def duur_s(self):
        return self.seconden(self.einde()) + self.naklank_s

    # --------------------------------------------------------------- write
    def schrijf(self, pad):
        """Writes the piece as a format 1 file with one tempo for the whole
        file: changes of tempo (a ritardando, a slower section) are worked
        into the positions of the notes themselves. GStreamer's MIDI parser
        times every event with the tempo that holds at that moment counted
        from the start of the file, so a tempo change in the middle of a
        file would make it jump."""
        rng = random.Random(self.zaad)
        factor = 10 ** (self.niveau_db / 40.0)  # CC7 works on the square of the value
        self._ref_bpm = self.tempi[0][1] if self.tempi else 120.0
        dirigent = smf.Spoor(self.titel)
        for t, teller, noemer in sorted(self.maatsoorten) or [(0.0, 4, 4)]:
            dirigent.maatsoort(self._tick(t), teller, noemer)
        for t, sf, mineur in sorted(self.toonsoorten):
            dirigent.toonsoort(self._tick(t), sf, mineur)
        dirigent.tempo(0, self._ref_bpm)
        sporen = [dirigent]
        tpms = PPQ * self._ref_bpm / 60000.0
        for p in self.partijen:
            s = smf.Spoor(p.naam)
            k = p.kanaal
            if k != SLAGWERK_KANAAL:
                s.programma(0, k, p.programma_nr)
            # what CC7 cannot give above 127 the velocities give: both act
            # on the square of their value, so the balance stays the same
            gewenst = p.volume * factor
            extra = max(1.0, gewenst / 127.0)
            s.cc(0, k, 7, min(127, gewenst))
            s.cc(0, k, 11, 127)
            s.cc(0, k, 10, p.pan)
            s.cc(0, k, 91, p.galm)
            s.cc(0, k, 93, p.koor)
            for t, prog in p.wissels:
                s.programma(max(0, self._tick(t) - 2), k, prog)
            for t, vol in p.volumes:
                s.cc(self._tick(t), k, 7, min(127, vol * factor))
            for t, nummer, waarde in p.regelaars:
                s.cc(self._tick(t), k, nummer, waarde)
            grens = 2.5 * p.onnauwkeurig_ms * tpms
            for begin, lengte, toon, sterkte, strak in sorted(p.noten):
                b, e = begin, begin + lengte
                if self.swing and not strak:
                    b, e = self.swing(b), self.swing(e)
                elif self.swing:
                    verschil = self.swing(begin) - begin
                    b, e = b + verschil, e + verschil
                schuif = 0.0 if strak else rng.gauss(0.0, p.onnauwkeurig_ms) * tpms
                schuif = max(-grens, min(grens, schuif))
                tb = max(0, self._tick(b) + int(round(schuif)))
                te = max(tb + 1, self._tick(e) + int(round(schuif * 0.5)))
                v = sterkte * self.sterkte_factor * extra + rng.gauss(0.0, p.sterkte_spreiding)
                s.noot(tb, te - tb, k, toon, max(8, min(self.hoogste_sterkte, round(v))))
            sporen.append(s)
        eind = self._tick(self.einde()) + int(self.naklank_s * PPQ * self._ref_bpm / 60.0)
        return smf.schrijf(pad, sporen, PPQ, formaat=1, einde=eind)

    def _tick(self, tijd):
        """Musical time (quarter notes) to ticks at the file's one tempo."""
        return int(round(self.seconden(float(tijd)) * PPQ * self._ref_bpm / 60.0))


# ------------------------------------------------------------------ melody

def accent_44(pos):
    """Loudness pattern of a 4/4 bar by position in quarter notes."""
    if abs(pos) < 1e-6:
        return 8
    if abs(pos - 2) < 1e-6:
        return 5
    if abs(pos - round(pos)) < 1e-6:
        return 2
    return -3


def accent_22(pos):
    """A reel: two strong beats in the bar, the off-beat eighths lighter."""
    if abs(pos) < 1e-6:
        return 8
    if abs(pos - 2) < 1e-6:
        return 6
    if abs(pos - round(pos)) < 1e-6:
        return 1
    return -4


def accent_68(pos):
    if abs(pos) < 1e-6:
        return 8
    if abs(pos - 1.5) < 1e-6:
        return 5
    return -3


def accent_34(pos):
    if abs(pos) < 1e-6:
        return 8
    if abs(pos - round(pos)) < 1e-6:
        return -1
    return -4


def accent_38(pos):
    if abs(pos) < 1e-6:
        return 5
    return -2


def speel(partij, stem, begin=0.0, maatlengte=4.0, accent=accent_44, luider=0.0,
          legato=0.92, staccato=0.45, octaaf=0, transponeer=0, alleen_boven=False,
          alleen_onder=False, vanaf=None, tot=None):
    """Plays the notes of a Stem on a part, starting at `begin`. The loudness
    is the notation's dynamic plus `luider` plus the metric accent."""
    for n in stem.noten:
        t = float(n.begin)
        if vanaf is not None and t < vanaf - 1e-9:
            continue
        if tot is not None and t >= tot - 1e-9:
            continue
        pos = t % maatlengte
        sterkte = n.sterkte + luider + accent(pos) + (10 if n.accent else 0)
        lengte = float(n.lengte) * (staccato if n.staccato else legato)
        tonen = sorted(n.tonen)
        if alleen_boven:
            tonen = tonen[-1:]
        if alleen_onder:
            tonen = tonen[:1]
        for toon in tonen:
            partij.noot(begin + t, lengte, toon + 12 * octaaf + transponeer, sterkte)


# ------------------------------------------------------------------ chords

def _dichtstbij(klasse, rond, laag, hoog):
    """The pitch of pitch class `klasse` nearest to `rond` within [laag, hoog]."""
    kandidaten = [t for t in range(laag, hoog + 1) if t % 12 == klasse]
    if not kandidaten:
        raise ValueError("range too small")
    return min(kandidaten, key=lambda t: (abs(t - rond), t))


def basnoot(akkoord, vorige, laag=28, hoog=50, grondtoon=True):
    klasse = akkoord.bastoon if grondtoon else (akkoord.grondtoon + 7) % 12
    midden = (laag + hoog) // 2 if vorige is None else vorige
    return _dichtstbij(klasse, midden, laag, hoog)


def gitaargreep(akkoord, laagste=40, hoogste=67, max_snaren=6):
    """An open, guitar-like voicing: the bass note low, then chord notes
    upwards, first a wide step and then closer ones."""
    klassen = akkoord.klassen
    bas = akkoord.bastoon
    t = laagste + ((bas - laagste) % 12)
    greep = [t]
    stap = 5
    while len(greep) < max_snaren:
        t = greep[-1] + stap
        while t % 12 not in klassen:
            t += 1
        if t > hoogste:
            break
        greep.append(t)
        stap = 3
    aanwezig = {t % 12 for t in greep}
    derde = (akkoord.grondtoon + akkoord.intervallen[1]) % 12 if len(akkoord.intervallen) > 2 else None
    if derde is not None and derde not in aanwezig:
        # make room for the third on top
        t = greep[-1] + 1
        while t % 12 != derde:
            t += 1
        if t <= hoogste + 4:
            greep.append(t)
    return greep


def kwintgreep(akkoord, laagste=50):
    """Root, fifth and octave, like a bouzouki or a cittern plays them."""
    g = laagste + ((akkoord.grondtoon - laagste) % 12)
    kwint = (akkoord.grondtoon + 7) % 12
    if 7 not in akkoord.intervallen:
        kwint = (akkoord.grondtoon + akkoord.intervallen[-1]) % 12
    k = g + ((kwint - g) % 12)
    return [g, k, g + 12]


def ligging(akkoord, vorige, laag, hoog, stemmen=None, vrijheid=12):
    """A close voicing of the chord within [laag, hoog] that moves as little as
    possible from the previous voicing."""
    klassen = sorted(akkoord.klassen)
    if stemmen is None:
        stemmen = min(4, len(klassen)) if len(klassen) <= 4 else 4
    if len(klassen) > stemmen:
        # leave out the fifth first
        kwint = (akkoord.grondtoon + 7) % 12
        if kwint in klassen and kwint != akkoord.bastoon:
            klassen.remove(kwint)
        klassen = klassen[:stemmen] if len(klassen) > stemmen else klassen
    tonen = [t for t in range(laag, hoog + 1) if t % 12 in klassen]
    beste, beste_kost = None, None
    for combinatie in itertools.combinations(tonen, stemmen):
        if {t % 12 for t in combinatie} != set(klassen):
            continue
        if combinatie[-1] - combinatie[0] > vrijheid:
            continue
        if vorige and len(vorige) == stemmen:
            kost = sum(abs(a - b) for a, b in zip(combinatie, sorted(vorige)))
        else:
            kost = abs(sum(combinatie) / stemmen - (laag + hoog) / 2) * 2
        if beste_kost is None or kost < beste_kost:
            beste, beste_kost = combinatie, kost
    if beste is None:
        raise ValueError(f"no voicing of {akkoord.naam} in {laag}..{hoog}")
    return list(beste)


def verschuif(schema, begin):
    return [(a + begin, b + begin, k) for a, b, k in schema]


def akkoord_op(schema, tijd):
    for a, b, k in schema:
        if a - 1e-9 <= tijd < b - 1e-9:
            return k
    return None


def tokkel(partij, schema, patroon, maatlengte, greep=gitaargreep, sterkte=60,
           spreiding_s=0.010, demp=0.95, tot=None):
    """Strums the chords of a scheme with a pattern per bar: a list of
    (position, direction, relative loudness) with direction 'D' (down, all
    strings, low to high) or 'U' (up, the upper strings, high to low)."""
    stuk = partij.stuk
    begin_schema = schema[0][0]
    einde = tot if tot is not None else schema[-1][1]
    slagen = []
    t = begin_schema
    while t < einde - 1e-9:
        for pos, richting, rel in patroon:
            if t + pos < einde - 1e-9:
                slagen.append((t + pos, richting, rel))
        t += maatlengte
    for i, (tijd, richting, rel) in enumerate(slagen):
        k = akkoord_op(schema, tijd)
        if k is None:
            continue
        volgende = slagen[i + 1][0] if i + 1 < len(slagen) else einde
        grip = greep(k)
        if richting == "U":
            grip = list(reversed(grip[-4:]))
        bpm = stuk._bpm_op(tijd)
        stap = spreiding_s * bpm / 60.0
        for j, toon in enumerate(grip):
            sterkte_j = sterkte * rel * (1.0 - 0.04 * j if richting == "D" else 0.9)
            jitter = random.Random(f"{partij.naam}/{tijd:.4f}/{j}").gauss(0, 0.003) * bpm / 60.0
            partij.noot(tijd + j * stap + jitter, (volgende - tijd) * demp - j * stap, toon, sterkte_j,
                        strak=True)


def blokken(partij, schema, ritme, maatlengte, laag, hoog, sterkte=60, stemmen=None,
            met_bas=False, bas_laag=36, bas_hoog=52, tot=None):
    """Block chords on the positions of `ritme`: a list of (position,
    length, relative loudness) per bar, voice-led within [laag, hoog]."""
    vorige = None
    t = schema[0][0]
    einde = tot if tot is not None else schema[-1][1]
    while t < einde - 1e-9:
        for pos, lengte, rel in ritme:
            tijd = t + pos
            if tijd >= einde - 1e-9:
                continue
            k = akkoord_op(schema, tijd)
            if k is None:
                continue
            v = ligging(k, vorige, laag, hoog, stemmen)
            vorige = v
            for toon in v:
                partij.noot(tijd, lengte, toon, sterkte * rel)
            if met_bas:
                partij.noot(tijd, lengte, basnoot(k, None, bas_laag, bas_hoog), sterkte * rel)
        t += maatlengte


def aanhouden(partij, schema, laag, hoog, sterkte=50, stemmen=None, legato=0.98, vrijheid=12):
    """Sustained chords, one per chord of the scheme."""
    vorige = None
    for a, b, k in schema:
        v = ligging(k, vorige, laag, hoog, stemmen, vrijheid)
        vorige = v
        for toon in v:
            partij.noot(a, (b - a) * legato, toon, sterkte)


def baslijn(partij, schema, maatlengte, stijl, sterkte=70, laag=28, hoog=50, legato=0.85):
    """Bass lines in a few styles:
    'reel'  root on the first beat of every half bar (or of every chord),
            the fifth in place of a repeated root;
    'jig'   root on the first and the fifth on the second dotted quarter;
    'wals'  root on the first beat of the bar, fifth in every other bar;
    'lang'  one long root per chord;
    'lopend' quarter notes that walk to the next chord's root."""
    vorige = None
    if stijl == "lang":
        for a, b, k in schema:
            vorige = basnoot(k, vorige, laag, hoog)
            partij.noot(a, (b - a) * legato, vorige, sterkte)
        return
    stappen = {"reel": maatlengte / 2, "jig": maatlengte / 2, "wals": maatlengte,
               "lopend": 1.0, "achtsten": 0.5}[stijl]
    begin, einde = schema[0][0], schema[-1][1]
    tijden = []
    t = begin
    while t < einde - 1e-9:
        tijden.append(t)
        t += stappen
    # a chord change between two steps gets its own bass note
    for a, _, _ in schema:
        if all(abs(a - x) > 1e-9 for x in tijden):
            tijden.append(a)
    tijden.sort()
    vorig_akkoord, teller = None, 0
    for i, t in enumerate(tijden):
        k = akkoord_op(schema, t)
        volgende = tijden[i + 1] if i + 1 < len(tijden) else einde
        if k is None:
            continue
        if k == vorig_akkoord:
            teller += 1
        else:
            teller = 0
        if stijl == "lopend" and teller % 4 == 3:
            # lead into the next chord by its fifth
            nk = akkoord_op(schema, volgende) or k
            toon = basnoot(nk, vorige, laag, hoog, grondtoon=False)
        elif teller % 2 == 1 and stijl in ("reel", "jig", "wals", "lopend"):
            toon = basnoot(k, vorige, laag, hoog, grondtoon=False)
        else:
            toon = basnoot(k, vorige, laag, hoog)
        vorige = toon
        vorig_akkoord = k
        partij.noot(t, (volgende - t) * legato, toon, sterkte + (4 if teller == 0 else 0))


def trommel(partij, begin, maten, maatlengte, patroon, sterkte=1.0, vulling=None, vul_elke=8):
    """A drum pattern per bar: a list of (position, GM drum note, loudness).
    Every `vul_elke` bars the last bar can use the `vulling` pattern."""
    for m in range(maten):
        p = vulling if vulling and (m + 1) % vul_elke == 0 else patroon
        for pos, noot, v in p:
            partij.noot(begin + m * maatlengte + pos, 0.2, noot, v * sterkte)


def toonladder(sleutel):
    """The pitch classes of a key such as 'G' or 'Dm' (natural minor)."""
    verh = notatie.sleutel_verhogingen(sleutel)
    return {(notatie.STAMTOON[l] + v) % 12 for l, v in verh.items()}


def tweede_stem(stem, schema, ladder, maatlengte, begin=0.0, sterk=(0.0,)):
    """A second voice below a melody, as folk bands play it: mostly a third
    lower in the scale; on the strong beats and on long notes the nearest
    chord note a third to a sixth lower."""
    uit = copy.deepcopy(stem)
    for n in uit.noten:
        t = begin + float(n.begin)
        k = akkoord_op(schema, t)
        boven = max(n.tonen)
        derde = next((boven - d for d in (3, 4) if (boven - d) % 12 in ladder), boven - 3)
        pos = float(n.begin) % maatlengte
        belangrijk = any(abs(pos - s) < 1e-6 for s in sterk) or n.lengte >= 1
        if k is not None and belangrijk and derde % 12 not in k.klassen:
            kandidaten = [boven - d for d in range(3, 10) if (boven - d) % 12 in k.klassen]
            if kandidaten:
                derde = kandidaten[0]
        n.tonen = [derde]
    return uit
