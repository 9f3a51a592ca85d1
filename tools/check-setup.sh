#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# The closest the suite comes to a fresh machine (../shared's chroot check is the real one):
# run.sh's preset configures without any test package, and a Debian package that would declare no
# dependencies fails the packing instead of being written.
#   tools/check-setup.sh SOURCE_FOLDER [BUILD_FOLDER]
set -euo pipefail
source=$1
build=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "setup check: $*" >&2; failed=1; }

# The test packages are Google Benchmark and Qt Test; the program preset must need neither. The two
# configure at once, and the suite's reuses the build folder's test locales instead of generating
# them again.
cd "$source"
cmake --preset program -B "$scratch/program" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$scratch/configure.log" 2>&1 &
program=$!
mkdir -p "$scratch/suite"
[[ -n "$build" && -d "$build/locale" ]] && ln -s "$build/locale" "$scratch/suite/locale"
suite=0
cmake --preset default -B "$scratch/suite" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >/dev/null 2>&1 || suite=$?
[[ $suite -eq 0 ]] && fail "the suite's preset configured without Google Benchmark"
wait $program ||
    fail "run.sh's preset needs a test package: $(grep -m1 'Error' "$scratch/configure.log")"

# The check run after packing: a package that names Qt passes, one with no Depends is removed.
pack() { # NAME [DEPENDS]
    mkdir -p "$scratch/$1/DEBIAN"
    printf 'Package: %s\nVersion: 1.0\nArchitecture: all\nMaintainer: x <x@example.com>\nDescription: x\n' \
        "$1" >"$scratch/$1/DEBIAN/control"
    [[ -n "${2:-}" ]] && echo "Depends: $2" >>"$scratch/$1/DEBIAN/control"
    dpkg-deb --build "$scratch/$1" "$scratch/$1.deb" >/dev/null
}
guard() { cmake -DCPACK_PACKAGE_FILES="$scratch/$1.deb" -P packaging/require-depends.cmake >/dev/null 2>&1; }
pack complete "libc6 (>= 2.34), libqt6widgets6 (>= 6.3.0)"
pack bare
guard complete && [[ -f "$scratch/complete.deb" ]] || fail "a package that depends on Qt was refused"
guard bare && fail "a package that declares no dependencies was accepted"
[[ -f "$scratch/bare.deb" ]] && fail "a package that declares no dependencies was left behind"

[[ $failed -eq 0 ]] && echo "setup check: the program builds without test packages; a bare package fails"
exit $failed
