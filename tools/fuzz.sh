#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each of them.
#   tools/fuzz.sh --smoke        a short bounded run of each
#   tools/fuzz.sh [SECONDS]      a long run of each, 600 seconds by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

if [[ "${1:-}" == "--smoke" ]]; then
    limit=(-runs=100000 -max_total_time=10)
else
    limit=(-max_total_time="${1:-600}")
fi
# The editor's target runs Qt, whose libraries keep some allocations until the process ends.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
for target in parse_steps line_reader editor_buffer file_decoding; do
    # New inputs found go to a scratch corpus; the committed seeds stay as they are.
    corpus="$build/corpus-$target"
    mkdir -p "$corpus"
    # The editor's operations compare whole texts, so its inputs are kept short.
    max_len=4096
    [[ $target == editor_buffer ]] && max_len=512
    "$build/fuzz_$target" "${limit[@]}" -max_len=$max_len -artifact_prefix="$build/" "$corpus" "fuzz/corpus/$target" 2>&1 | tail -n 1
done
