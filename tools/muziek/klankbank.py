#!/usr/bin/python3
"""Writes a reduced copy of a General MIDI soundfont: what the tunes play.

    tools/muziek/klankbank.py BRON.sf2 UIT.sf2 TUNE.mid ...

The program plays its tunes with a General MIDI soundfont, and the
synthesizer holds every sample of each instrument a tune chooses, though a
tune plays only a few keys of the drum kit and a part of each instrument's
range. The copy holds only:

- the presets (bank, program) that the tunes choose on each channel, as the
  program's synthesizer chooses them (src/sound/midi.cpp and
  src/sound/synthesizer.cpp): a program change chooses the program in the
  bank of the channel's last bank select (controller 0), channel 10 plays
  from the drum bank 128, and a channel that plays before any program change
  plays program 0 (every channel starts that way when one does);
- of those presets, only the zones whose key range holds a key that the
  tunes play with that preset, and of their instruments only the zones whose
  key range holds a key that reaches them; every velocity layer, every global
  zone and every zone without a key range stays;
- only the samples those zones use, with the stereo partner that a linked
  sample names, each followed by 46 zero sample points.

Everything else (generators, modulators, names, the INFO chunk) is copied as
it is, with the indices renumbered; the comment in INFO says that this is a
reduced copy. The output is the same on every run with the same input.
Only the Python standard library is used.
"""

import argparse
import os
import struct
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

import smf  # noqa: E402

DRUMKANAAL = 9
DRUMBANK = 128

# Generators that the zone structure depends on.
GEN_INSTRUMENT = 41
GEN_TOETSEN = 43  # keyRange: lowest key in the low byte, highest in the high byte
GEN_SAMPLE = 53

# Record sizes of the nine sub-chunks of pdta.
PHDR = struct.Struct("<20sHHHIII")
BAG = struct.Struct("<HH")
MOD = 10
GEN = struct.Struct("<HH")
INST = struct.Struct("<20sH")
SHDR = struct.Struct("<20sIIIIIBbHH")

# Sample types that name a partner in wSampleLink (right, left, linked, and
# the same in ROM).
GEKOPPELD = {2, 4, 8, 0x8002, 0x8004, 0x8008}
NULPUNTEN = 46

OPMERKING = ("Reduced copy for Sterrenpad (tools/muziek/klankbank.py): only the "
             "presets, zones and samples that the program's tunes play.")


class Fout(Exception):
    pass


# ---------------------------------------------------------------- RIFF


def stukken(data, begin, einde):
    """The chunks between two offsets: (id, offset of the data, size)."""
    pos = begin
    while pos < einde:
        if pos + 8 > einde:
            raise Fout(f"chunk header cut off at byte {pos}")
        soort = data[pos:pos + 4]
        (grootte,) = struct.unpack_from("<I", data, pos + 4)
        if pos + 8 + grootte > einde:
            raise Fout(f"chunk {soort!r} runs past its list")
        yield soort, pos + 8, grootte
        pos += 8 + grootte + (grootte & 1)


def stuk(soort, inhoud):
    kop = soort + struct.pack("<I", len(inhoud))
    return kop + inhoud + (b"\0" if len(inhoud) & 1 else b"")


def lijst(soort, delen):
    return stuk(b"LIST", soort + b"".join(delen))


def lees_soundfont(pad):
    with open(pad, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"sfbk":
        raise Fout(f"{pad}: no SoundFont 2 file")
    (grootte,) = struct.unpack_from("<I", data, 4)
    # The sample data stays where it was read (a view, not a copy); the rest is small.
    geheel = memoryview(data)
    lijsten = {}
    for soort, pos, n in stukken(data, 12, min(len(data), 8 + grootte)):
        if soort == b"LIST":
            soort_lijst = data[pos:pos + 4]
            lijsten[soort_lijst] = [(s, geheel[p:p + m] if soort_lijst == b"sdta" else data[p:p + m])
                                    for s, p, m in stukken(data, pos + 4, pos + n)]
    for nodig in (b"INFO", b"sdta", b"pdta"):
        if nodig not in lijsten:
            raise Fout(f"{pad}: no {nodig.decode()} list")
    return lijsten


def records(inhoud, vorm, naam):
    grootte = vorm if isinstance(vorm, int) else vorm.size
    if len(inhoud) % grootte or len(inhoud) < grootte:
        raise Fout(f"sub-chunk {naam} is not a whole number of records")
    if isinstance(vorm, int):
        return [inhoud[i:i + grootte] for i in range(0, len(inhoud), grootte)]
    return list(vorm.iter_unpack(inhoud))


# ---------------------------------------------------------------- the hydra


class Zone:
    def __init__(self, generatoren, modulatoren):
        self.generatoren = generatoren  # [(oper, amount)]
        self.modulatoren = modulatoren  # [10 bytes]

    def verwijzing(self, oper):
        """The instrument or sample the zone sounds (its last generator), or None."""
        if self.generatoren and self.generatoren[-1][0] == oper:
            return self.generatoren[-1][1]
        return None

    def toetsen(self):
        """(lowest, highest) of the zone's own key range, or None."""
        for oper, waarde in self.generatoren:
            if oper == GEN_TOETSEN:
                return waarde & 0xFF, waarde >> 8
        return None


def zones(bags, gens, mods, begin, einde):
    uit = []
    for b in range(begin, einde):
        g0, m0 = bags[b]
        g1, m1 = bags[b + 1]
        if not (g0 <= g1 <= len(gens) - 1 and m0 <= m1 <= len(mods) - 1):
            raise Fout("zone indices out of order")
        uit.append(Zone(gens[g0:g1], mods[m0:m1]))
    return uit


def lees_hydra(pdta):
    delen = dict(pdta)
    for naam in (b"phdr", b"pbag", b"pmod", b"pgen", b"inst", b"ibag", b"imod", b"igen", b"shdr"):
        if naam not in delen:
            raise Fout(f"no {naam.decode()} sub-chunk")
    phdr = records(delen[b"phdr"], PHDR, "phdr")
    pbag = records(delen[b"pbag"], BAG, "pbag")
    pmod = records(delen[b"pmod"], MOD, "pmod")
    pgen = records(delen[b"pgen"], GEN, "pgen")
    inst = records(delen[b"inst"], INST, "inst")
    ibag = records(delen[b"ibag"], BAG, "ibag")
    imod = records(delen[b"imod"], MOD, "imod")
    igen = records(delen[b"igen"], GEN, "igen")
    shdr = records(delen[b"shdr"], SHDR, "shdr")
    for kop, bags, naam in ((phdr, pbag, "phdr"), (inst, ibag, "inst")):
        indices = [r[-4] if naam == "phdr" else r[1] for r in kop]
        if indices != sorted(indices) or indices[-1] != len(bags) - 1:
            raise Fout(f"bag indices of {naam} out of order")
    presets = []
    for i, r in enumerate(phdr[:-1]):
        presets.append({"kop": r, "zones": zones(pbag, pgen, pmod, r[3], phdr[i + 1][3])})
    instrumenten = []
    for i, r in enumerate(inst[:-1]):
        instrumenten.append({"kop": r, "zones": zones(ibag, igen, imod, r[1], inst[i + 1][1])})
    return {
        "presets": presets, "instrumenten": instrumenten, "samples": shdr[:-1],
        "eind": {"phdr": phdr[-1], "pmod": pmod[-1], "pgen": pgen[-1], "inst": inst[-1],
                 "imod": imod[-1], "igen": igen[-1], "shdr": shdr[-1]},
    }


# ---------------------------------------------------------------- the tunes


def gekozen_instrumenten(bestand):
    """The instruments (bank, program) of a read file as the program lists
    them (Midi::lees): the tracks one after another, a program change in the
    bank of the channel's last bank select (the drum bank on channel 10), and
    program 0 for a channel that plays before any program change."""
    gevonden = []
    bank = [0] * 16
    gekozen = [False] * 16
    for spoor in bestand["sporen"]:
        for _, soort, w in spoor:
            if soort == "cc" and w[1] == 0:
                bank[w[0]] = w[2]
            elif soort == "programma":
                gekozen[w[0]] = True
                i = (DRUMBANK if w[0] == DRUMKANAAL else bank[w[0]], w[1])
                if i not in gevonden:
                    gevonden.append(i)
            elif soort == "aan" and not gekozen[w[0]]:
                gekozen[w[0]] = True
                i = (DRUMBANK if w[0] == DRUMKANAAL else 0, 0)
                if i not in gevonden:
                    gevonden.append(i)
    return gevonden


def gespeelde_toetsen(bestanden, bestaat):
    """Per preset (bank, program): the keys the tunes play with it, and the
    presets the program selects. A tune starts with the standard instruments
    on every channel when it lists them (Synthesizer::speel) and none
    otherwise; its events sound in time order, the tracks in their order
    within a tick, as the player sends them. A program change that names a
    preset the soundfont lacks plays what FluidSynth plays in its place: the
    standard drum kit on the drum channel, else the program in bank 0, else
    the piano."""
    toetsen = {}
    gekozen = set()

    def plaatsvervanger(kanaal, bank, programma):
        kandidaten = [(bank, programma)]
        kandidaten += [(DRUMBANK, 0)] if kanaal == DRUMKANAAL else [(0, programma), (0, 0)]
        return next((k for k in kandidaten if k in bestaat), None)

    for bestand in bestanden:
        genoemd = gekozen_instrumenten(bestand)
        gekozen.update(i for i in genoemd if i in bestaat)
        standaard = (0, 0) in genoemd
        standaard_drums = (DRUMBANK, 0) in genoemd
        preset = [None] * 16
        for k in range(16):
            if k == DRUMKANAAL and standaard_drums:
                preset[k] = (DRUMBANK, 0)
            elif k != DRUMKANAAL and standaard:
                preset[k] = (0, 0)
        bank = [0] * 16
        gebeurtenissen = sorted((tick, s, i, soort, w)
                                for s, spoor in enumerate(bestand["sporen"])
                                for i, (tick, soort, w) in enumerate(spoor))
        for _, _, _, soort, w in gebeurtenissen:
            if soort == "cc" and w[1] == 0:
                bank[w[0]] = w[2]
            elif soort == "programma":
                b = DRUMBANK if w[0] == DRUMKANAAL else bank[w[0]]
                preset[w[0]] = plaatsvervanger(w[0], b, w[1])
            elif soort == "aan" and preset[w[0]] is not None:
                toetsen.setdefault(preset[w[0]], set()).add(w[1])
    gekozen.update(toetsen)
    return gekozen, toetsen


# ---------------------------------------------------------------- reducing


def houd(zone, oper, gespeeld):
    """A zone stays when it sounds nothing itself (a global zone), has no key
    range, or its key range holds one of the keys played."""
    bereik = zone.toetsen()
    if zone.verwijzing(oper) is None or bereik is None:
        return True
    return any(bereik[0] <= t <= bereik[1] for t in gespeeld)


def kleiner(hydra, gekozen, toetsen):
    """The chosen presets with the zones that stay, the instruments they
    name (old index, header, zones that stay) and the samples those use (old
    indices, in order)."""
    presets = []
    naar_instrument = {}  # instrument index -> keys that reach it
    for p in hydra["presets"]:
        naam, programma, bank = p["kop"][:3]
        if (bank, programma) not in gekozen:
            continue
        gespeeld = toetsen.get((bank, programma), set())
        blijft = []
        for z in p["zones"]:
            i = z.verwijzing(GEN_INSTRUMENT)
            if not houd(z, GEN_INSTRUMENT, gespeeld):
                continue
            blijft.append(z)
            if i is not None:
                if i >= len(hydra["instrumenten"]):
                    raise Fout(f"preset {naam!r} names instrument {i}, which is not there")
                bereik = z.toetsen()
                bereikt = {t for t in gespeeld if bereik is None or bereik[0] <= t <= bereik[1]}
                naar_instrument.setdefault(i, set()).update(bereikt)
        presets.append((p["kop"], blijft))

    instrumenten = []
    samples = set()
    for i in sorted(naar_instrument):
        ins = hydra["instrumenten"][i]
        blijft = [z for z in ins["zones"] if houd(z, GEN_SAMPLE, naar_instrument[i])]
        for z in blijft:
            s = z.verwijzing(GEN_SAMPLE)
            if s is not None:
                if s >= len(hydra["samples"]):
                    raise Fout(f"instrument {ins['kop'][0]!r} names sample {s}, which is not there")
                samples.add(s)
        instrumenten.append((i, ins["kop"], blijft))

    # The stereo partners, and theirs.
    nog = sorted(samples)
    while nog:
        s = nog.pop()
        kop = hydra["samples"][s]
        if kop[9] in GEKOPPELD and kop[8] not in samples:
            if kop[8] >= len(hydra["samples"]):
                raise Fout(f"sample {kop[0]!r} links to sample {kop[8]}, which is not there")
            samples.add(kop[8])
            nog.append(kop[8])
    return presets, instrumenten, sorted(samples)


def schrijf_hydra(hydra, presets, instrumenten, samples, smpl, sm24):
    """The sub-chunks of sdta and pdta of the reduced copy."""
    nieuw_instrument = {oud: n for n, (oud, _, _) in enumerate(instrumenten)}
    nieuw_sample = {oud: n for n, oud in enumerate(samples)}

    def zones_schrijven(koppen_en_zones, oper, nummers, koppen, bags, gens, mods):
        # Only a zone's last generator names its instrument or sample; one of that kind
        # elsewhere in a zone means nothing and is copied as it is.
        for kop, blijft in koppen_en_zones:
            koppen.append((kop, len(bags)))
            for z in blijft:
                bags.append(BAG.pack(len(gens), len(mods)))
                laatste = len(z.generatoren) - 1
                for n, (g, waarde) in enumerate(z.generatoren):
                    if n == laatste and g == oper:
                        waarde = nummers[waarde]
                    gens.append(GEN.pack(g, waarde))
                mods.extend(z.modulatoren)

    phdr, pbag, pgen, pmod = [], [], [], []
    zones_schrijven(presets, GEN_INSTRUMENT, nieuw_instrument, phdr, pbag, pgen, pmod)
    inst, ibag, igen, imod = [], [], [], []
    zones_schrijven([(kop, blijft) for _, kop, blijft in instrumenten], GEN_SAMPLE, nieuw_sample,
                    inst, ibag, igen, imod)
    eind = hydra["eind"]
    pbag.append(BAG.pack(len(pgen), len(pmod)))
    ibag.append(BAG.pack(len(igen), len(imod)))

    # The sample data: each sample's points, then 46 zero points; the offsets
    # follow the sample.
    punten, lage, shdr = [], [], []
    pos = 0
    for oud in samples:
        naam, begin, einde, lus_begin, lus_einde, freq, toon, correctie, partner, soort = hydra["samples"][oud]
        if soort & 0x8000:
            raise Fout(f"sample {naam!r} lies in ROM")
        if not begin <= einde <= len(smpl) // 2:
            raise Fout(f"sample {naam!r} lies outside the sample data")
        if lus_begin < begin or lus_einde < begin:
            raise Fout(f"sample {naam!r} loops before its start")
        punten.append(smpl[2 * begin:2 * einde])
        punten.append(bytes(2 * NULPUNTEN))
        if sm24 is not None:
            lage.append(sm24[begin:einde])
            lage.append(bytes(NULPUNTEN))
        verschuiving = pos - begin
        if soort in GEKOPPELD:
            partner = nieuw_sample[partner]
        shdr.append(SHDR.pack(naam, begin + verschuiving, einde + verschuiving, lus_begin + verschuiving,
                              lus_einde + verschuiving, freq, toon, correctie, partner, soort))
        pos += einde - begin + NULPUNTEN
    shdr.append(SHDR.pack(*eind["shdr"]))

    eop = eind["phdr"]
    eoi = eind["inst"]
    pdta = [
        stuk(b"phdr", b"".join(PHDR.pack(k[0], k[1], k[2], b, k[4], k[5], k[6]) for k, b in phdr)
             + PHDR.pack(eop[0], eop[1], eop[2], len(pbag) - 1, eop[4], eop[5], eop[6])),
        stuk(b"pbag", b"".join(pbag)),
        stuk(b"pmod", b"".join(pmod) + eind["pmod"]),
        stuk(b"pgen", b"".join(pgen) + GEN.pack(*eind["pgen"])),
        stuk(b"inst", b"".join(INST.pack(k[0], b) for k, b in inst) + INST.pack(eoi[0], len(ibag) - 1)),
        stuk(b"ibag", b"".join(ibag)),
        stuk(b"imod", b"".join(imod) + eind["imod"]),
        stuk(b"igen", b"".join(igen) + GEN.pack(*eind["igen"])),
        stuk(b"shdr", b"".join(shdr)),
    ]
    sdta = [stuk(b"smpl", b"".join(punten))]
    if sm24 is not None:
        # One byte a point, and one more to an even size.
        sdta.append(stuk(b"sm24", b"".join(lage) + bytes(pos & 1)))
    return sdta, pdta


def info_met_opmerking(info):
    """The INFO sub-chunks as they are, the comment (ICMT) saying that this is
    a reduced copy; a file without one gets one before ISFT."""
    uit = []
    gezien = False
    for soort, inhoud in info:
        if soort == b"ICMT":
            oud = inhoud.split(b"\0", 1)[0]
            inhoud = (oud + b"\n\n" if oud else b"") + OPMERKING.encode("ascii")
            gezien = True
        elif soort == b"ISFT" and not gezien:
            uit.append((b"ICMT", OPMERKING.encode("ascii")))
            gezien = True
        uit.append((soort, inhoud))
    if not gezien:
        uit.append((b"ICMT", OPMERKING.encode("ascii")))
    delen = []
    for soort, inhoud in uit:
        if soort == b"ICMT":
            # Zero-terminated, an even number of bytes, at most 65,536.
            inhoud = inhoud[:65534] + b"\0"
            inhoud += b"\0" * (len(inhoud) & 1)
        delen.append(stuk(soort, inhoud))
    return delen


def maak(bron, doel, tunes):
    lijsten = lees_soundfont(bron)
    hydra = lees_hydra(lijsten[b"pdta"])
    sdta = dict(lijsten[b"sdta"])
    smpl = sdta.get(b"smpl", b"")
    # The low bytes of 24-bit samples count only from version 2.04 on, and only
    # at the size that matches the 16-bit data.
    versie = dict(lijsten[b"INFO"]).get(b"ifil", b"\0\0\0\0")
    sm24 = sdta.get(b"sm24")
    if sm24 is not None:
        punten = len(smpl) // 2
        if struct.unpack("<HH", versie[:4]) < (2, 4) or len(sm24) != punten + (punten & 1):
            sm24 = None
    bestaat = {(p["kop"][2], p["kop"][1]) for p in hydra["presets"]}
    bestanden = []
    for pad in tunes:
        try:
            bestanden.append(smf.lees(pad))
        except (smf.LeesFout, IndexError, struct.error) as e:
            raise Fout(f"{pad}: {e}")
    gekozen, toetsen = gespeelde_toetsen(bestanden, bestaat)
    presets, instrumenten, samples = kleiner(hydra, gekozen, toetsen)
    sdta_delen, pdta_delen = schrijf_hydra(hydra, presets, instrumenten, samples, smpl, sm24)
    inhoud = lijst(b"INFO", info_met_opmerking(lijsten[b"INFO"])) + lijst(b"sdta", sdta_delen) \
        + lijst(b"pdta", pdta_delen)
    bestand = b"RIFF" + struct.pack("<I", 4 + len(inhoud)) + b"sfbk" + inhoud

    # Written beside its place and then moved there, so that a build that is
    # stopped halfway leaves no half file.
    map_ = os.path.dirname(os.path.abspath(doel))
    os.makedirs(map_, exist_ok=True)
    fd, tijdelijk = tempfile.mkstemp(dir=map_, prefix=".klankbank-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(bestand)
        os.chmod(tijdelijk, 0o644)
        os.replace(tijdelijk, doel)
    except BaseException:
        os.unlink(tijdelijk)
        raise
    return len(presets), len(instrumenten), len(samples), len(bestand)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bron", help="the full soundfont (SF2)")
    parser.add_argument("doel", help="the reduced soundfont to write")
    parser.add_argument("tunes", nargs="+", help="the MIDI files it must play")
    parser.add_argument("-v", "--verbose", action="store_true", help="say what the copy holds")
    args = parser.parse_args()
    try:
        presets, instrumenten, samples, grootte = maak(args.bron, args.doel, args.tunes)
    except (Fout, OSError) as e:
        print(f"klankbank.py: {e}", file=sys.stderr)
        return 1
    if args.verbose:
        print(f"{args.doel}: {presets} presets, {instrumenten} instruments, {samples} samples, "
              f"{grootte} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
