#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each of them, from the empty input on.
#   tools/fuzz.sh --smoke        a short bounded run of each
#   tools/fuzz.sh --check        15 seconds of each from the committed seeds alone, the whole
#                                report of any fault shown (the suite's fuzz_harnesses entry)
#   tools/fuzz.sh [SECONDS]      a long run of each, 600 seconds by default
# FUZZ_BUILD names the folder the targets are built in (build/fuzz), FUZZ_JOBS how many
# compilers run at once (as many as ninja chooses), CXX the clang to build with (clang++).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build/fuzz}
jobs=()
[[ -n "${FUZZ_JOBS:-}" ]] && jobs=(-j "$FUZZ_JOBS")
fresh=false
if [[ "${1:-}" == "--smoke" ]]; then
    limit=(-runs=100000 -max_total_time=10)
elif [[ "${1:-}" == "--check" ]]; then
    limit=(-max_total_time=15)
    fresh=true
else
    limit=(-max_total_time="${1:-600}")
fi
mkdir -p "$build"
if ! cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/build.log" 2>&1 ||
    ! cmake --build "$build" "${jobs[@]}" >>"$build/build.log" 2>&1; then
    tail -n 40 "$build/build.log"
    echo "The fuzz targets did not build (the whole log: $build/build.log)."
    exit 1
fi

# The editor's target runs Qt, whose libraries keep some allocations until the process ends.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
: >"$build/empty-input"
failed=()
for target in parse_steps line_reader editor_buffer file_decoding; do
    # New inputs found go to a scratch corpus; the committed seeds stay as they are.
    corpus="$build/corpus-$target"
    $fresh && rm -rf "$corpus"
    mkdir -p "$corpus"
    # The editor's operations compare whole texts, so its inputs are kept short.
    max_len=4096
    [[ $target == editor_buffer ]] && max_len=512
    log="$build/fuzz-$target.log"
    # The empty input alone first, as a file, whatever libFuzzer itself starts with.
    if ! "$build/fuzz_$target" "$build/empty-input" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$target fails on the empty input (the whole report: $log)"
        failed+=("fuzz_$target")
    elif "$build/fuzz_$target" "${limit[@]}" -max_len=$max_len -artifact_prefix="$build/$target-" \
        "$corpus" "fuzz/corpus/$target" >>"$log" 2>&1; then
        echo "fuzz_$target: $(tail -n 1 "$log")"
    else
        tail -n 60 "$log"
        echo "fuzz_$target found a fault: the input that shows it is $build/$target-*" \
             "(the whole report: $log)"
        failed+=("fuzz_$target")
    fi
done
if ((${#failed[@]} > 0)); then
    echo "Faults found by: ${failed[*]}"
    exit 1
fi
