#!/usr/bin/python3
"""Checks that the parts of src/ depend on each other one way only.

A part is a header with its source file (scherm.h and scherm.cpp); a folder of src/ is one library
of parts. Part A depends on part B when a file of A includes B's header ("b.h"). The check fails
when:
- two parts depend on each other, directly or around a circle;
- two folders do, through any of their parts;
- a folder of the foundation (FUNDAMENT below) includes anything from a folder outside it: the
  foundation knows no screen;
- an include names a header that is not in src/, or one whose name two folders share (the
  folders' include paths are all searched, so a name must say which file it is).

Includes of Qt and the system (<...>) do not count; neither does a moc file ("x.moc").
Run without arguments it checks the src/ folder beside tools/; `--src FOLDER` checks another.
On success it prints the folders in an order in which each uses only those before it."""

import argparse
import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HIER, "..", "..", "src"))

# The foundation, which every screen folder may use and which uses no screen folder.
FUNDAMENT = {"start", "screens", "access", "pictures", "controls", "multimedia", "sound"}
# Files directly in src/ form the composition root, which may use everything.
WORTEL = "(src)"

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def lees_delen(src):
    """Every part of the tree: (folder, stem) -> list of (file, line number, included name)."""
    delen = {}
    headers = {}
    for map_, _, bestanden in os.walk(src):
        for naam in sorted(bestanden):
            stam, ext = os.path.splitext(naam)
            if ext not in (".h", ".cpp"):
                continue
            pad = os.path.join(map_, naam)
            rel = os.path.relpath(map_, src)
            folder = WORTEL if rel == "." else rel.split(os.sep)[0]
            deel = (folder, stam)
            regels = delen.setdefault(deel, [])
            if ext == ".h":
                headers.setdefault(naam, []).append(deel)
            with open(pad, encoding="utf-8") as f:
                for nummer, regel in enumerate(f, 1):
                    m = INCLUDE.match(regel)
                    if m:
                        regels.append((os.path.relpath(pad, src), nummer, m.group(1)))
    return delen, headers


def sterke_componenten(knopen, buren):
    """Tarjan's strongly connected components of a directed graph, each a sorted list."""
    index = {}
    laag = {}
    stapel = []
    op_stapel = set()
    uit = []
    teller = [0]

    def bezoek(v):
        index[v] = laag[v] = teller[0]
        teller[0] += 1
        stapel.append(v)
        op_stapel.add(v)
        for w in sorted(buren.get(v, ())):
            if w not in index:
                bezoek(w)
                laag[v] = min(laag[v], laag[w])
            elif w in op_stapel:
                laag[v] = min(laag[v], index[w])
        if laag[v] == index[v]:
            component = []
            while True:
                w = stapel.pop()
                op_stapel.discard(w)
                component.append(w)
                if w == v:
                    break
            uit.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(knopen):
        if v not in index:
            bezoek(v)
    return uit


def controleer(src):
    """Returns (faults, order of the folders)."""
    delen, headers = lees_delen(src)
    fouten = []
    buren = {}
    waarom = {}  # (from part, to part) -> the first include that makes the edge
    for deel, includes in sorted(delen.items()):
        for bestand, nummer, naam in includes:
            if naam.endswith(".moc"):
                continue
            doelen = headers.get(os.path.basename(naam), [])
            if not doelen:
                fouten.append(f"{bestand}:{nummer}: \"{naam}\" is no header of src/")
                continue
            if len(doelen) > 1:
                mappen = ", ".join(sorted(f for f, _ in doelen))
                fouten.append(f"{bestand}:{nummer}: \"{naam}\" is the name of a header in {mappen}")
                continue
            doel = doelen[0]
            if doel == deel:
                continue
            buren.setdefault(deel, set()).add(doel)
            waarom.setdefault((deel, doel), f"{bestand}:{nummer} includes \"{naam}\"")
            if deel[0] in FUNDAMENT and doel[0] not in FUNDAMENT:
                fouten.append(f"{bestand}:{nummer}: the foundation folder {deel[0]} includes \"{naam}\" of {doel[0]}")

    def kring(component, buren_van, uitleg):
        """One circle through the component, as the includes that make it."""
        binnen = set(component)
        begin = component[0]
        pad = [begin]
        gezien = {begin}
        v = begin
        while True:
            volgende = sorted(w for w in buren_van.get(v, ()) if w in binnen)
            terug = [w for w in volgende if w == begin]
            if terug and len(pad) > 1:
                pad.append(begin)
                break
            nieuw = [w for w in volgende if w not in gezien]
            if not nieuw:
                pad.append(volgende[0])
                pad = pad[pad.index(volgende[0]):]
                break
            v = nieuw[0]
            gezien.add(v)
            pad.append(v)
        return [uitleg(a, b) for a, b in zip(pad, pad[1:])]

    def deelnaam(d):
        return f"{d[0]}/{d[1]}"

    for component in sterke_componenten(delen.keys(), buren):
        if len(component) > 1:
            stappen = kring(component, buren, lambda a, b: f"  {deelnaam(a)} -> {deelnaam(b)}: {waarom[(a, b)]}")
            fouten.append("parts that depend on each other: " + ", ".join(deelnaam(d) for d in component)
                          + "\n" + "\n".join(stappen))

    mapburen = {}
    mapwaarom = {}
    for (a, b), reden in sorted(waarom.items()):
        if a[0] != b[0]:
            mapburen.setdefault(a[0], set()).add(b[0])
            mapwaarom.setdefault((a[0], b[0]), reden)
    mappen = {d[0] for d in delen}
    for component in sterke_componenten(mappen, mapburen):
        if len(component) > 1:
            stappen = kring(component, mapburen, lambda a, b: f"  {a} -> {b}: {mapwaarom[(a, b)]}")
            fouten.append("folders that depend on each other: " + ", ".join(component) + "\n" + "\n".join(stappen))

    # Each folder after the ones it uses (the foundation first where there is a choice).
    volgorde = []
    rest = set(mappen)
    while rest:
        klaar = sorted((m for m in rest if not (mapburen.get(m, set()) & rest)),
                       key=lambda m: (m not in FUNDAMENT, m == WORTEL, m))
        if not klaar:
            break
        volgorde.append(klaar[0])
        rest.discard(klaar[0])
    return fouten, volgorde


def main():
    ouder = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ouder.add_argument("--src", default=SRC, help="the folder to check (default: src/ of this tree)")
    args = ouder.parse_args()
    fouten, volgorde = controleer(args.src)
    if fouten:
        for fout in fouten:
            print(fout)
        print(f"{len(fouten)} fault(s)")
        return 1
    print("every dependency points one way; the folders in order: " + ", ".join(volgorde))
    return 0


if __name__ == "__main__":
    sys.exit(main())
