"""A small Standard MIDI File writer and reader.

The writer produces format 0 or format 1 files with a fixed number of ticks
per quarter note. Every event is written with its full status byte (no
running status), which every player reads without trouble. The reader
understands everything the writer produces and also running status and
system-exclusive events, so that it can check any ordinary MIDI file.
"""

import struct

# Order of events that fall on the same tick: meta events first, then
# program changes and controllers, then note-offs, then note-ons. A note that
# is struck again on the same tick is thus first released and then struck.
_VOLGORDE = {"meta": 0, "programma": 1, "cc": 2, "uit": 3, "aan": 4}


def vlq(getal):
    """Variable-length quantity as used for delta times and lengths."""
    if getal < 0:
        raise ValueError("negative length")
    uit = [getal & 0x7F]
    getal >>= 7
    while getal:
        uit.append(0x80 | (getal & 0x7F))
        getal >>= 7
    return bytes(reversed(uit))


class Spoor:
    """One track: a list of timed events that are sorted when written."""

    def __init__(self, naam=None):
        self.gebeurtenissen = []  # (tick, volgorde, volgnummer, bytes)
        self._teller = 0
        if naam:
            self.meta(0, 0x03, naam.encode("latin-1"))

    def _voeg_toe(self, tick, soort, data):
        if tick < 0:
            raise ValueError("event before the start of the file")
        self.gebeurtenissen.append((int(tick), _VOLGORDE[soort], self._teller, bytes(data)))
        self._teller += 1

    def meta(self, tick, soort, data):
        self._voeg_toe(tick, "meta", bytes([0xFF, soort]) + vlq(len(data)) + bytes(data))

    def tempo(self, tick, bpm):
        mpq = int(round(60_000_000 / bpm))
        self.meta(tick, 0x51, mpq.to_bytes(3, "big"))

    def maatsoort(self, tick, teller, noemer, klikken=24):
        macht = noemer.bit_length() - 1
        if 1 << macht != noemer:
            raise ValueError("denominator must be a power of two")
        self.meta(tick, 0x58, bytes([teller, macht, klikken, 8]))

    def toonsoort(self, tick, voortekens, mineur=False):
        self.meta(tick, 0x59, bytes([voortekens & 0xFF, 1 if mineur else 0]))

    def programma(self, tick, kanaal, nummer):
        self._voeg_toe(tick, "programma", [0xC0 | kanaal, nummer & 0x7F])

    def cc(self, tick, kanaal, nummer, waarde):
        self._voeg_toe(tick, "cc", [0xB0 | kanaal, nummer & 0x7F, max(0, min(127, int(waarde)))])

    def noot(self, tick, lengte, kanaal, toon, sterkte):
        if not 0 <= toon <= 127:
            raise ValueError(f"note {toon} outside the MIDI range")
        sterkte = max(1, min(127, int(sterkte)))
        lengte = max(1, int(lengte))
        self._voeg_toe(tick, "aan", [0x90 | kanaal, toon, sterkte])
        self._voeg_toe(tick + lengte, "uit", [0x80 | kanaal, toon, 0x40])

    def laatste_tick(self):
        return max((g[0] for g in self.gebeurtenissen), default=0)

    def _ontwar_noten(self):
        """Shortens a note that would still sound when the same key on the
        same channel is struck again, so that its note-off cannot cut off
        the new note."""
        aan = sorted((g for g in self.gebeurtenissen if g[1] == _VOLGORDE["aan"]),
                     key=lambda g: (g[0], g[2]))
        open_noten = {}  # (channel, key) -> list of note-on events in order
        for g in aan:
            sleutel = (g[3][0] & 0x0F, g[3][1])
            open_noten.setdefault(sleutel, []).append(g)
        # pair every note-on with the note-off that was added right after it
        uit_na = {}
        index = {id(g): i for i, g in enumerate(self.gebeurtenissen)}
        for g in aan:
            i = index[id(g)]
            uit_na[id(g)] = i + 1
        nieuwe = list(self.gebeurtenissen)
        for lijst in open_noten.values():
            for eerst, daarna in zip(lijst, lijst[1:]):
                j = uit_na[id(eerst)]
                uit = nieuwe[j]
                if uit[0] > daarna[0]:
                    nieuwe[j] = (max(eerst[0] + 1, daarna[0]), uit[1], uit[2], uit[3])
        self.gebeurtenissen = nieuwe

    def als_bytes(self, einde=None):
        self._ontwar_noten()
        eind_tick = self.laatste_tick() if einde is None else max(einde, self.laatste_tick())
        uit = bytearray()
        vorige = 0
        for tick, _, _, data in sorted(self.gebeurtenissen):
            uit += vlq(tick - vorige) + data
            vorige = tick
        uit += vlq(eind_tick - vorige) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(uit)) + bytes(uit)


def schrijf(pad, sporen, ppq, formaat=1, einde=None):
    """Writes the tracks as one file. In format 1 the first track is the
    conductor track with tempo and time signature; all tracks end together
    at tick `einde` (or at the last event)."""
    if formaat == 0 and len(sporen) != 1:
        raise ValueError("format 0 holds exactly one track")
    eind = max([s.laatste_tick() for s in sporen] + [einde or 0])
    data = b"MThd" + struct.pack(">IHHH", 6, formaat, len(sporen), ppq)
    for s in sporen:
        data += s.als_bytes(eind)
    with open(pad, "wb") as f:
        f.write(data)
    return len(data)


# ---------------------------------------------------------------- reading


class LeesFout(Exception):
    pass


def _lees_vlq(data, pos):
    waarde = 0
    for _ in range(4):
        if pos >= len(data):
            raise LeesFout("file ends inside a variable-length number")
        b = data[pos]
        pos += 1
        waarde = (waarde << 7) | (b & 0x7F)
        if not b & 0x80:
            return waarde, pos
    raise LeesFout("variable-length number longer than four bytes")


_DATA_LENGTE = {0x80: 2, 0x90: 2, 0xA0: 2, 0xB0: 2, 0xC0: 1, 0xD0: 1, 0xE0: 2}


def lees(pad):
    """Reads a file and returns a dict with format, ppq and tracks; each
    track is a list of (tick, kind, values) with kind one of 'aan', 'uit',
    'cc', 'programma', 'tempo', 'maatsoort', 'naam', 'einde', 'meta',
    'overig'. Raises LeesFout on anything malformed."""
    with open(pad, "rb") as f:
        data = f.read()
    if data[:4] != b"MThd":
        raise LeesFout("no MThd header")
    lengte, formaat, aantal, ppq = struct.unpack(">IHHH", data[4:14])
    if lengte != 6 or formaat not in (0, 1, 2) or ppq & 0x8000 or ppq == 0:
        raise LeesFout("unsupported header")
    pos = 8 + lengte
    sporen = []
    for _ in range(aantal):
        if data[pos:pos + 4] != b"MTrk":
            raise LeesFout(f"no MTrk at byte {pos}")
        (slengte,) = struct.unpack(">I", data[pos + 4:pos + 8])
        eind = pos + 8 + slengte
        if eind > len(data):
            raise LeesFout("track runs past the end of the file")
        p = pos + 8
        tick = 0
        status = None
        spoor = []
        klaar = False
        while p < eind:
            delta, p = _lees_vlq(data, p)
            tick += delta
            b = data[p]
            if b == 0xFF:
                soort = data[p + 1]
                mlen, p = _lees_vlq(data, p + 2)
                inhoud = data[p:p + mlen]
                p += mlen
                if soort == 0x2F:
                    spoor.append((tick, "einde", ()))
                    klaar = True
                    break
                if soort == 0x51:
                    spoor.append((tick, "tempo", (int.from_bytes(inhoud, "big"),)))
                elif soort == 0x58:
                    spoor.append((tick, "maatsoort", (inhoud[0], 1 << inhoud[1])))
                elif soort == 0x03:
                    spoor.append((tick, "naam", (inhoud.decode("latin-1"),)))
                else:
                    spoor.append((tick, "meta", (soort, inhoud)))
                status = None
            elif b in (0xF0, 0xF7):
                slen, p = _lees_vlq(data, p + 1)
                p += slen
                spoor.append((tick, "overig", ()))
                status = None
            else:
                if b & 0x80:
                    status = b
                    p += 1
                elif status is None:
                    raise LeesFout("data byte without status")
                n = _DATA_LENGTE.get(status & 0xF0)
                if n is None:
                    raise LeesFout(f"unknown status byte {status:#x}")
                waarden = tuple(data[p:p + n])
                if any(w & 0x80 for w in waarden):
                    raise LeesFout("data byte above 127")
                p += n
                kanaal = status & 0x0F
                soort = status & 0xF0
                if soort == 0x90 and waarden[1] > 0:
                    spoor.append((tick, "aan", (kanaal,) + waarden))
                elif soort in (0x80, 0x90):
                    spoor.append((tick, "uit", (kanaal, waarden[0])))
                elif soort == 0xB0:
                    spoor.append((tick, "cc", (kanaal,) + waarden))
                elif soort == 0xC0:
                    spoor.append((tick, "programma", (kanaal,) + waarden))
                else:
                    spoor.append((tick, "overig", (kanaal,) + waarden))
        if not klaar:
            raise LeesFout("track without end-of-track event")
        sporen.append(spoor)
        pos = eind
    return {"formaat": formaat, "ppq": ppq, "sporen": sporen}


def seconden(bestand):
    """Turns ticks into seconds with the tempo map of a read file
    (tempo events of every track count, as in format 1)."""
    ppq = bestand["ppq"]
    tempi = sorted((t, w[0]) for s in bestand["sporen"] for t, k, w in s if k == "tempo")

    def omreken(tick):
        sec = 0.0
        vorige_tick, mpq = 0, 500_000
        for t, nieuw in tempi:
            if t >= tick:
                break
            sec += (t - vorige_tick) * mpq / ppq / 1e6
            vorige_tick, mpq = t, nieuw
        return sec + (tick - vorige_tick) * mpq / ppq / 1e6

    return omreken
