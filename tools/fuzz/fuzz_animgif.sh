#!/bin/sh
# Fuzzes the GIF frame splitter with clang's libFuzzer and AddressSanitizer.
# Usage: tools/fuzz/fuzz_animgif.sh [seconds]   (default 60)
exec "$(dirname "$0")/fuzz.sh" fuzz_animgif intro "${1:-60}" 4096
