#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them.
#   tools/fuzz.sh --smoke        a short bounded run of each (the test suite's)
#   tools/fuzz.sh [SECONDS]      a long run of each, 600 seconds by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

if [[ "${1:-}" == "--smoke" ]]; then
    limit=(-runs=100000)
else
    limit=(-max_total_time="${1:-600}")
fi
for target in parse_steps line_reader; do
    # New inputs found go to a scratch corpus; the committed seeds stay as they are.
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    "$build/fuzz_$target" "${limit[@]}" -max_len=4096 "$corpus" "fuzz/corpus/$target" 2>&1 | tail -n 1
done
