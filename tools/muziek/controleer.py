#!/usr/bin/python3
"""Checks MIDI files the way the program will use them.

    tools/muziek/controleer.py [--geen-geluid] [--gst] [--botsingen] bestand.mid ...

For every file: reads it back with our own reader (structure, length in
seconds, notes per channel and their range), lists long clashes between
notes that sound together (a semitone or a major seventh held for a while,
which points at a wrong note or chord), renders it with
FluidSynth and the General MIDI soundfont and measures loudness (RMS and
peak in dBFS, and the loudest three seconds), and with --gst plays it
through GStreamer (midiparse ! fluiddec) to the end.

Needs the Debian packages fluidsynth, fluid-soundfont-gm and, for --gst,
gstreamer1.0-tools with gstreamer1.0-plugins-bad.
"""

import argparse
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

import smf  # noqa: E402

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
NOOTNAMEN = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"]


def nootnaam(t):
    return f"{NOOTNAMEN[t % 12]}{t // 12 - 1}"


def noten_van(bestand):
    """All notes as (begin_s, einde_s, kanaal, toon, sterkte, spoor)."""
    sec = smf.seconden(bestand)
    noten = []
    for nr, spoor in enumerate(bestand["sporen"]):
        open_ = {}
        for tick, soort, w in spoor:
            if soort == "aan":
                open_.setdefault((w[0], w[1]), []).append((tick, w[2]))
            elif soort == "uit" and open_.get((w[0], w[1])):
                begin, sterkte = open_[(w[0], w[1])].pop(0)
                noten.append((sec(begin), sec(tick), w[0], w[1], sterkte, nr))
        for (k, t), rest in open_.items():
            if rest:
                raise smf.LeesFout(f"note {t} on channel {k + 1} is never released")
    return noten


def botsingen(noten, min_overlap=0.30):
    """Pairs of notes on different tracks that clash (a minor second or a
    major seventh, also an octave or more apart) for at least `min_overlap`
    seconds. Tritones are left alone: every dominant seventh chord has one."""
    stemmen = sorted((n for n in noten if n[2] != 9), key=lambda n: n[0])
    uit = []
    actief = []
    for n in stemmen:
        actief = [a for a in actief if a[1] > n[0] + 0.02]
        if n[1] - n[0] < min_overlap:
            continue
        for a in actief:
            if a[5] == n[5]:
                continue
            overlap = min(a[1], n[1]) - max(a[0], n[0])
            if overlap < min_overlap:
                continue
            interval = abs(a[3] - n[3]) % 12
            if interval in (1, 11):
                uit.append((max(a[0], n[0]), overlap, a, n))
        actief.append(n)
    return uit


def lees_wav(pad):
    with wave.open(pad) as w:
        if w.getsampwidth() != 2:
            raise ValueError("expected 16-bit audio")
        kanalen = w.getnchannels()
        tempo = w.getframerate()
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data, kanalen, tempo


def luidheid(pad):
    """RMS and peak of the whole file in dBFS, the loudest 3-second window
    (RMS) and the share of samples at full scale."""
    data, kanalen, tempo = lees_wav(pad)
    if not data:
        return None
    try:
        import numpy
        x = numpy.frombuffer(data, dtype=numpy.int16).astype(numpy.float64) / 32768.0
        rms = math.sqrt(float(numpy.mean(x * x)))
        piek = float(numpy.max(numpy.abs(x)))
        vol = float(numpy.mean(numpy.abs(x) >= 0.999))
        venster = 3 * tempo * kanalen
        n = len(x) // venster
        vensters = [math.sqrt(float(numpy.mean(x[i * venster:(i + 1) * venster] ** 2))) for i in range(n)]
    except ImportError:
        som = 0.0
        piek = 0
        vol = 0
        venster = 3 * tempo * kanalen
        vensters = []
        deel = 0.0
        for i, v in enumerate(data):
            kw = v * v
            som += kw
            deel += kw
            a = abs(v)
            piek = max(piek, a)
            vol += a >= 32767
            if (i + 1) % venster == 0:
                vensters.append(math.sqrt(deel / venster) / 32768.0)
                deel = 0.0
        rms = math.sqrt(som / len(data)) / 32768.0
        piek /= 32768.0
        vol /= len(data)
    db = lambda v: 20 * math.log10(max(v, 1e-9))  # noqa: E731
    return {
        "duur": len(data) / kanalen / tempo,
        "rms": db(rms),
        "piek": db(piek),
        "luidste3s": db(max(vensters)) if vensters else db(rms),
        "vol": vol,
    }


def render_fluidsynth(midi, wav):
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", wav, "-r", "44100", SOUNDFONT, midi],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def speel_gst(midi, wav=None):
    """Plays the file through GStreamer as the program does; returns
    (exit code, error lines)."""
    staart = ["!", "audioconvert", "!", "fakesink"]
    if wav:
        staart = ["!", "audioconvert", "!", "audio/x-raw,format=S16LE", "!", "wavenc", "!",
                  "filesink", f"location={wav}"]
    p = subprocess.run(["gst-launch-1.0", "-q", "filesrc", f"location={midi}", "!", "midiparse",
                        "!", "fluiddec"] + staart, capture_output=True, text=True, timeout=600)
    fouten = [r for r in (p.stdout + p.stderr).splitlines()
              if "ERROR" in r.upper() or "WARN" in r.upper()]
    return p.returncode, fouten


def controleer(pad, geluid=True, gst=False, toon_botsingen=False):
    ok = True
    bestand = smf.lees(pad)
    noten = noten_van(bestand)
    sec = smf.seconden(bestand)
    lengte = max(sec(s[-1][0]) for s in bestand["sporen"])
    tempi = [60_000_000 / w[0] for s in bestand["sporen"] for _, k, w in s if k == "tempo"]
    print(f"{os.path.basename(pad)}: format {bestand['formaat']}, {len(bestand['sporen'])} tracks, "
          f"{len(noten)} notes, {lengte:.1f} s (last note off at {max(n[1] for n in noten):.1f} s), "
          f"tempo {min(tempi):.0f}-{max(tempi):.0f}")
    programmas = {}
    namen = {}
    volumes = {}
    for nr, spoor in enumerate(bestand["sporen"]):
        for _, soort, w in spoor:
            if soort == "programma":
                programmas.setdefault(w[0], []).append(w[1])
            elif soort == "naam":
                namen[nr] = w[0]
            elif soort == "cc" and w[1] == 7:
                volumes.setdefault(w[0], []).append(w[2])
    per_spoor = {}
    for n in noten:
        per_spoor.setdefault(n[5], []).append(n)
    for nr in sorted(per_spoor):
        ns = per_spoor[nr]
        k = ns[0][2]
        laag, hoog = min(n[3] for n in ns), max(n[3] for n in ns)
        sterk = [n[4] for n in ns]
        prog = "drums" if k == 9 else "program " + "/".join(str(p) for p in programmas.get(k, [0]))
        print(f"   track {nr:2d} {namen.get(nr, ''):12s} ch {k + 1:2d} {prog:14s} CC7 {max(volumes.get(k, [100])):3d} "
              f"{len(ns):5d} notes  {nootnaam(laag)}-{nootnaam(hoog)}  velocity {min(sterk)}-{max(sterk)}")
    b = botsingen(noten)
    if b:
        totaal = sum(x[1] for x in b)
        print(f"   clashes held 0.3 s or longer: {len(b)} ({totaal:.1f} s in all)")
        if toon_botsingen:
            for t, overlap, x, y in sorted(b, key=lambda z: -z[1])[:25]:
                print(f"      at {t:6.2f} s for {overlap:.2f} s: {namen.get(x[5], x[5])} {nootnaam(x[3])}"
                      f" against {namen.get(y[5], y[5])} {nootnaam(y[3])}")
    if geluid:
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "uit.wav")
            render_fluidsynth(pad, wav)
            l = luidheid(wav)
            print(f"   fluidsynth: {l['duur']:.1f} s, RMS {l['rms']:.1f} dBFS, peak {l['piek']:.1f} dBFS, "
                  f"loudest 3 s {l['luidste3s']:.1f} dBFS, clipped {100 * l['vol']:.3f} %")
            if l["piek"] > -0.1 or l["rms"] < -50:
                ok = False
                print("   !! too loud or almost silent")
    if gst:
        with tempfile.TemporaryDirectory() as tmp:
            code, fouten = speel_gst(pad)
            print(f"   gstreamer (fakesink): exit {code}" + ("" if not fouten else ", " + "; ".join(fouten[:3])))
            wav = os.path.join(tmp, "gst.wav")
            code2, _ = speel_gst(pad, wav)
            if code2 == 0:
                l = luidheid(wav)
                print(f"   gstreamer to WAV: {l['duur']:.1f} s, RMS {l['rms']:.1f} dBFS, peak {l['piek']:.1f} dBFS")
            if code or fouten or code2:
                ok = False
    return ok


def main(argv=None):
    parser = argparse.ArgumentParser(description="Checks MIDI files.")
    parser.add_argument("bestanden", nargs="+")
    parser.add_argument("--geen-geluid", action="store_true", help="skip rendering")
    parser.add_argument("--gst", action="store_true", help="also play through GStreamer")
    parser.add_argument("--botsingen", action="store_true", help="list the longest clashes")
    args = parser.parse_args(argv)
    goed = True
    for pad in args.bestanden:
        try:
            goed &= controleer(pad, not args.geen_geluid, args.gst, args.botsingen)
        except (smf.LeesFout, subprocess.CalledProcessError, ValueError) as e:
            print(f"{pad}: {e}")
            goed = False
    return 0 if goed else 1


if __name__ == "__main__":
    sys.exit(main())
