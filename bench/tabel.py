#!/usr/bin/python3
"""Makes the table of bench.sh from the raw lines of sterrenbank, venstertijd and ffmpeg.

Each row: figure, Sterrenpad, peer, ratio, target, met. Values are medians over the runs with
the spread (lowest to highest) in brackets; ratios are taken pair by pair within a run."""

import statistics
import sys

FRAME_MS = 1000 / 60


def med(xs):
    return statistics.median(xs) if xs else float("nan")


def spreiding(xs, fmt):
    if not xs:
        return "-"
    if len(xs) == 1:
        return fmt.format(xs[0])
    return f"{fmt.format(med(xs))} ({fmt.format(min(xs))}–{fmt.format(max(xs))})"


def pct(xs, p):
    xs = sorted(xs)
    if not xs:
        return float("nan")
    k = (len(xs) - 1) * p / 100
    lo, hi = int(k), min(int(k) + 1, len(xs) - 1)
    return xs[lo] + (xs[hi] - xs[lo]) * (k - lo)


def main(pad):
    regels = [r.split() for r in open(pad) if r.strip()]
    kop = [" ".join(r) for r in regels if r[0] == "#"]
    per = {}
    for r in regels:
        if r[0] != "#":
            per.setdefault(r[0], []).append(r[1:])
    rijen = []

    def rij(figuur, sp, peer, verhouding, doel, gehaald):
        rijen.append((figuur, sp, peer, verhouding, doel,
                      "—" if gehaald is None else "yes" if gehaald else "NO"))

    s = [(float(r[0]), float(r[1])) for r in per.get("start", [])]
    v = [a / b for a, b in s]
    rij("start to visible splash window (ms)", spreiding([a for a, _ in s], "{:.0f}"),
        spreiding([b for _, b in s], "{:.0f}") + " bare Qt window", spreiding(v, "{:.2f}×"), "≤ 1.25×",
        bool(v) and med(v) <= 1.25)
    # The bare window with the splash screen's texts beside the bare window: what text costs.
    t = [(float(r[2]), float(r[1])) for r in per.get("start", []) if len(r) > 2]
    if t:
        v = [a / b for a, b in t]
        rij("  start, the bare window with the splash screen's four texts (ms)", spreiding([a for a, _ in t], "{:.0f}"),
            spreiding([b for _, b in t], "{:.0f}") + " bare Qt window", spreiding(v, "{:.2f}×"), "not a target", None)

    g = [(float(r[0]), float(r[1])) for r in per.get("gif", [])]
    v = [a / b for a, b in g]
    rij("splitting sterren01.gif (ms)", spreiding([a for a, _ in g], "{:.0f}"),
        spreiding([b for _, b in g], "{:.0f}") + " QMovie", spreiding(v, "{:.2f}×"), "≤ 2× and < 150 ms",
        bool(v) and med(v) <= 2 and med([a for a, _ in g]) < 150)

    walks = [[float(x) for x in r] for r in per.get("pagina", [])]
    p50 = [pct(w, 50) for w in walks]
    p95 = [pct(w, 95) for w in walks]
    n = len(walks[0]) if walks else 0
    rij(f"page change p50, later walks, {n} changes per walk (ms)", spreiding(p50, "{:.1f}"), f"{FRAME_MS:.1f} frame",
        spreiding([x / FRAME_MS for x in p50], "{:.2f}×"), "—", None)
    rij("page change p95, later walks (ms)", spreiding(p95, "{:.1f}"), f"{FRAME_MS:.1f} frame",
        spreiding([x / FRAME_MS for x in p95], "{:.2f}×"), "≤ 16.7 ms", bool(p95) and med(p95) <= FRAME_MS)
    # The first walk of a fresh process, one process per run: p50 and p95 of each, their medians.
    eerste = [[float(x) for x in r] for r in per.get("eerste", [])]
    if eerste:
        e50 = [pct(w, 50) for w in eerste]
        e95 = [pct(w, 95) for w in eerste]
        rij(f"first walk of a fresh process, p50 / p95, {len(eerste)} processes (ms)",
            f"{med(e50):.1f} ({min(e50):.1f}–{max(e50):.1f}) / {med(e95):.1f} ({min(e95):.1f}–{max(e95):.1f})",
            f"{FRAME_MS:.1f} frame", "—", "≤ 16.7 / ≤ 33", med(e50) <= FRAME_MS and med(e95) <= 33)
    # From a click on a topic in the menu to its first page painted: in the first walks of fresh
    # processes, and in the later walks.
    klik = [float(x) for r in per.get("onderwerp", []) if r[0] == "eerste" for x in r[1:]]
    klikLater = [float(x) for r in per.get("onderwerp", []) if r[0] == "warm" for x in r[1:]]
    if klik or klikLater:
        rij("click on a topic in the menu to its first page painted: first walks / later walks, medians (ms)",
            f"{med(klik):.1f} / {med(klikLater):.1f}" if klik and klikLater else "-", "—", "—", "≤ 33",
            bool(klik and klikLater) and med(klik) <= 33 and med(klikLater) <= 33)
    # The side trips from the pages that offer them: the first of a fresh process, and the later
    # walks'.
    for soort, uitleg in (("quiz", "the quiz"), ("hemel", "the sky")):
        eerst = [float(r[2]) for r in per.get("zijreis", []) if r[0] in ("eerste", "koud") and r[1] == soort]
        later = [float(r[2]) for r in per.get("zijreis", []) if r[0] == "warm" and r[1] == soort]
        if eerst or later:
            rij(f"side trip to {uitleg}, click to first paint: first time / later walks, medians (ms)",
                f"{med(eerst):.1f} / {med(later):.1f}" if eerst and later else "-", "—", "—", "≤ 33 / ≤ 16.7",
                bool(eerst and later) and med(eerst) <= 33 and med(later) <= FRAME_MS)

    for soort, uitleg in (("hemeltijd", "an hour later or earlier"), ("hemelrichting", "a turn of 45 degrees")):
        runs = [[float(x) for x in r] for r in per.get(soort, [])]
        p50 = [pct(w, 50) for w in runs]
        p95 = [pct(w, 95) for w in runs]
        rij(f"sky repaint after {uitleg}, p50 / p95 (ms)",
            f"{spreiding(p50, '{:.1f}')} / {spreiding(p95, '{:.1f}')}", f"{FRAME_MS:.1f} frame",
            spreiding([x / FRAME_MS for x in p95], "{:.2f}×"), "p95 ≤ 16.7 ms", bool(p95) and med(p95) <= FRAME_MS)

    for naam, uitleg in (("frmBaanrijk1a", "clip screen"), ("frmRoteren2", "orbit screen")):
        xs = [float(r[1]) for r in per.get("stil", []) if r[0] == naam]
        rij(f"processor while idle, {uitleg} (% of a core)", spreiding(xs, "{:.2f}"), "—", "—", "≤ 3 %",
            bool(xs) and med(xs) <= 3)

    m = [float(r[0]) for r in per.get("menu", [])]
    echt = [float(r[0]) for r in per.get("echt", [])]
    if echt:
        rij("resident size at the menu, the real start (splash, intro, menu), 4 s after (MB)",
            spreiding(echt, "{:.0f}"), "—", "—", "≤ 80 MB", med(echt) <= 80)
    rij("resident size at the menu (MB)", spreiding(m, "{:.0f}"), "—", "—", "≤ 120 MB", bool(m) and med(m) <= 120)
    groei = [float(r[1]) for r in per.get("rss", [])]
    rij(f"growth over {len(groei)} walks (MB)", f"{groei[-1]:.1f}" if groei else "-", "—", "—", "< 2 MB",
        bool(groei) and groei[-1] < 2)

    heap = per.get("heap", [])
    if heap:
        rijen.append((f"  memory in use (allocator), growth over {len(heap)} walks / heap kept (MB)",
                      f"{float(heap[-1][1]):.1f} / {float(heap[-1][2]):.0f}", "—", "—", "not a target", ""))

    mu = [float(r[0]) for r in per.get("muziek", [])]
    rij("menu load to start tune playing (ms)", spreiding(mu, "{:.0f}"), "—", "—", "≤ 150 ms",
        bool(mu) and min(mu) >= 0 and med(mu) <= 150)

    vo = [float(r[0]) for r in per.get("voorlezen", [])]
    rij("click on a text to the voice's first sound (ms)", spreiding(vo, "{:.0f}"), spreiding(mu, "{:.0f}") + " start tune",
        "—", "≤ 150 ms", bool(vo) and min(vo) >= 0 and med(vo) <= 150)

    for r in per.get("luid", []):
        naam, i, p = r[0], float(r[1]), float(r[2])
        rij(f"loudness {naam} (LUFS / dBTP)", f"{i:.1f} / {p:.1f}", "EBU R128", "—", "−23 ± 2, ≤ −1",
            abs(i + 23) <= 2 and p <= -1)

    print(*kop)
    print()
    print("| Figure | Sterrenpad | Peer | Ratio | Target | Met |")
    print("|---|---|---|---|---|---|")
    for r in rijen:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main(sys.argv[1])
