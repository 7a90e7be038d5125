#!/bin/sh
# Builds the libFuzzer targets (preset "fuzz", clang 16, installed when
# missing) and runs every target for the given number of seconds (60 when
# not given) on its seed corpus, under AddressSanitizer and
# UndefinedBehaviorSanitizer. Prints one line per target; exits non-zero
# when a target found something (its log and the input that failed are in
# build/fuzz/wyniki/).
set -eu
cd "$(dirname "$0")/.."
sekund="${1:-60}"
./scripts/install-deps.sh clang-16 libclang-rt-16-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >build/fuzz-budowa.log 2>&1 || { tail -40 build/fuzz-budowa.log; exit 1; }

wyniki=build/fuzz/wyniki
nasiona=build/fuzz/nasiona
rm -rf "$nasiona"
mkdir -p "$wyniki" "$nasiona"
build/fuzz/fuzz/korpus_fuzz "$nasiona" tests/data >/dev/null

blad=0
for cel in build/fuzz/fuzz/fuzz_*; do
    # The build folder also holds each target's generated-sources folder.
    [ -f "$cel" ] && [ -x "$cel" ] || continue
    nazwa=$(basename "$cel")
    korpus="build/fuzz/korpus/$nazwa"
    mkdir -p "$korpus" "$nasiona/$nazwa"
    log="$wyniki/$nazwa.log"
    if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$cel" -max_total_time="$sekund" -print_final_stats=1 -artifact_prefix="$wyniki/$nazwa-" \
        -rss_limit_mb=4096 -timeout=25 "$korpus" "$nasiona/$nazwa" >"$log" 2>&1; then
        wynik=clean
    else
        wynik="FOUND SOMETHING (see $log)"
        blad=1
    fi
    przebiegi=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    pokrycie=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' "$log" | tail -1)
    echo "$nazwa: $wynik, ${przebiegi:-?} runs in ${sekund} s, coverage ${pokrycie:-?}, seeds $(ls "$nasiona/$nazwa" | wc -l), corpus $(ls "$korpus" | wc -l)"
done
exit $blad
