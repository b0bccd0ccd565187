#!/bin/bash
# Checks that the benchmark harness runs and measures every figure: one quick run of each in the
# given build folder. Times are not judged here.
set -euo pipefail
bouw=$1
uit=$(BENCH_BOUW="$bouw" "$(dirname "$0")/bench.sh" --snel)
echo "$uit"
echo "$uit" | python3 -c '
import re, sys
rijen = [r.split("|")[1:-1] for r in sys.stdin if r.startswith("| ") and not r.startswith("| Figure")]
figuren = {r[0].strip(): r[1].strip() for r in rijen if len(r) == 6}
nodig = ["start to visible splash window", "splitting sterren01.gif", "page change p50", "page change p95",
         "processor while idle, clip screen", "processor while idle, orbit screen", "resident size at the menu",
         "growth over", "menu load to start tune playing", "click on a text to the voice", "loudness ",
         "sky repaint after an hour", "sky repaint after a turn", "first walk of a fresh process",
         "click on a topic in the menu", "side trip to the quiz", "side trip to the sky",
         "resident size at the menu, the real start"]
fout = []
for n in nodig:
    waarden = [w for f, w in figuren.items() if f.startswith(n)]
    if not waarden:
        fout.append("missing: " + n)
    for w in waarden:
        if not re.match(r"^-?\d", w) or w.startswith("-1 ") or w == "-1":
            fout.append("not measured: %s = %s" % (n, w))
if fout:
    print("\n".join(fout))
    sys.exit(1)
'
