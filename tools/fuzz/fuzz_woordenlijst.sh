#!/bin/sh
# Fuzzes the word file (reader and glossary screen) with clang's libFuzzer and AddressSanitizer.
# Usage: tools/fuzz/fuzz_woordenlijst.sh [seconds]   (default 60)
exec "$(dirname "$0")/fuzz.sh" fuzz_woordenlijst glossary "${1:-60}" 4096
