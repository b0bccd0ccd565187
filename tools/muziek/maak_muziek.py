#!/usr/bin/python3
"""Writes the program's background tunes as Standard MIDI Files.

    tools/muziek/maak_muziek.py                      all tunes into content/Geluid and
                                                     the test file tests/media/fixtures/kort.mid
    tools/muziek/maak_muziek.py doelmap              all tunes into another folder
    tools/muziek/maak_muziek.py --alleen cooleys.mid [doelmap]
    tools/muziek/maak_muziek.py --fixture pad.mid    the short test file only
    tools/muziek/maak_muziek.py --niveau 3           every tune 3 dB louder

Everything is made here: the note data of every tune is written out in the
modules under stukken/, arranged with arrangeur.py and written with smf.py.
Only the Python standard library is used. The output is the same on every
run.

Every tune is levelled (its `niveau_db`) so that FluidSynth with the General
MIDI soundfont of fluid-soundfont-gm at its default gain (0.2, as the program's
synthesizer plays) renders it at about -23 LUFS integrated (EBU R128) with true
peaks under -1 dBTP; bench/bench.sh measures this on the program's own
synthesizer (bench/deuntje_wav) with ffmpeg's ebur128 filter.
"""

import argparse
import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

import smf  # noqa: E402

STANDAARD_DOEL = os.path.normpath(os.path.join(HIER, "..", "..", "content", "Geluid"))
STANDAARD_FIXTURE = os.path.normpath(os.path.join(HIER, "..", "..", "tests", "media", "fixtures", "kort.mid"))


def maak_fixture(pad):
    """About one second of piano on one track: C major broken upwards and a
    closing chord, for the tests of the media player."""
    ppq = 480
    s = smf.Spoor("kort")
    s.tempo(0, 120)
    s.maatsoort(0, 2, 4)
    s.programma(0, 0, 0)
    s.cc(0, 0, 7, 100)
    for i, toon in enumerate((60, 64, 67)):
        s.noot(i * ppq // 4, ppq // 4 - 10, 0, toon, 80)
    for toon in (60, 64, 67, 72):
        s.noot(3 * ppq // 4, ppq * 5 // 4 - 20, 0, toon, 76)
    return smf.schrijf(pad, [s], ppq, formaat=0, einde=2 * ppq)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the background tunes as MIDI files.")
    parser.add_argument("doelmap", nargs="?")
    parser.add_argument("--fixture", metavar="PAD", help="write only the short test file to PAD")
    parser.add_argument("--alleen", action="append", metavar="BESTAND",
                        help="write only this tune (may be given more than once)")
    parser.add_argument("--niveau", type=float, default=0.0, metavar="DB",
                        help="make every tune louder (or softer, negative) by this many dB")
    args = parser.parse_args(argv)

    if args.fixture:
        os.makedirs(os.path.dirname(os.path.abspath(args.fixture)), exist_ok=True)
        grootte = maak_fixture(args.fixture)
        print(f"{args.fixture}: {grootte} bytes")
        return 0

    import stukken

    namen = args.alleen or list(stukken.MODULES)
    onbekend = [n for n in namen if n not in stukken.MODULES]
    if onbekend:
        parser.error("unknown tune: " + ", ".join(onbekend))
    doelmap = args.doelmap or STANDAARD_DOEL
    os.makedirs(doelmap, exist_ok=True)
    for naam in namen:
        stuk = stukken.module(naam).maak()
        stuk.niveau_db += args.niveau
        pad = os.path.join(doelmap, naam)
        grootte = stuk.schrijf(pad)
        print(f"{pad}: {stuk.duur_s():6.1f} s, {grootte} bytes")
    if args.doelmap is None and not args.alleen:
        os.makedirs(os.path.dirname(STANDAARD_FIXTURE), exist_ok=True)
        print(f"{STANDAARD_FIXTURE}: {maak_fixture(STANDAARD_FIXTURE)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
