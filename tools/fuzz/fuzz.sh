#!/bin/sh
# Fuzzes one of the program's readers of files with clang's libFuzzer and AddressSanitizer,
# starting from the corpus the test suite replays:
#   tools/fuzz/fuzz.sh animgif [seconds]        the GIF frame splitter (tests/intro)
#   tools/fuzz/fuzz.sh woordenlijst [seconds]   the word file, reader and glossary screen (tests/glossary)
#   tools/fuzz/fuzz.sh midi [seconds]           the tune reader, and the synthesizer for what it accepts (tests/sound)
#   tools/fuzz/fuzz.sh vragen [seconds]         the question bank, reader and the draw of a round (tests/quiz)
# 60 seconds unless told. Needs Debian's clang and libclang-rt-14-dev besides the packages of
# debian-packages.txt. New inputs go to a temporary folder, named at the end.
set -e
hier=$(cd "$(dirname "$0")/../.." && pwd)
case "${1:-}" in
    animgif) map=tests/intro; lengte=4096 ;;
    woordenlijst) map=tests/glossary; lengte=4096 ;;
    midi) map=tests/sound; lengte=8192 ;;
    vragen) map=tests/quiz; lengte=16384 ;;
    *) echo "gebruik: $0 animgif|woordenlijst|midi|vragen [seconden]" >&2; exit 2 ;;
esac
doel=fuzz_$1
bouw="$hier/build-fuzz"
cmake -S "$hier" -B "$bouw" -G Ninja -DSP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer"
cmake --build "$bouw" --target "$doel"
corpus=$(mktemp -d)
cp "$hier/$map"/fuzz_corpus/* "$corpus"/
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$hier/tests/lsan.supp}"
QT_QPA_PLATFORM=offscreen "$bouw/$map/$doel" -max_total_time="${2:-60}" -max_len=$lengte \
    -rss_limit_mb=4096 "$corpus"
echo "Nieuwe invoer staat in $corpus; minimaliseer (-merge=1) en kopieer wat een fout vond naar $map/fuzz_corpus."
