#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a build twice with cpack, a second apart, builds the same source again in a second folder
# (BUILD_FOLDER/rebuilt, kept between runs so that a later check rebuilds only what changed) and
# packs that too, and checks the Debian package as the distribution's tools do: all three packs are
# the same bytes, the program in it is hardened (hardening-check: stack protector, fortified calls,
# PIE, read-only relocations bound at start-up) and looks for no libraries beside itself (no
# RUNPATH), and its version is its changelog's.
#   tools/check-package.sh BUILD_FOLDER PROGRAM_NAME
set -euo pipefail
build=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "package check: $*" >&2; failed=1; }

pack() { # BUILD_FOLDER NAME: prints the package's path
    if ! cpack -G DEB --config "$1/CPackConfig.cmake" -B "$scratch/$2" >"$scratch/$2.log" 2>&1; then
        cat "$scratch/$2.log" >&2
        exit 1
    fi
    echo "$scratch/$2"/*.deb
}
compare() { # WHAT PACKAGE PACKAGE
    cmp -s "$2" "$3" && return
    fail "$1 differ:"
    for package in "$2" "$3"; do
        mkdir -p "$package.parts" && (cd "$package.parts" && ar x "$package")
    done
    ar tv "$2" | diff - <(ar tv "$3") >&2 || true
    for part in control data; do
        list() { tar --full-time -tvf "$1.parts/$part".tar.*; }
        diff <(list "$2") <(list "$3") >&2 || true
    done
    mkdir -p "$2.root" "$3.root"
    dpkg-deb --extract "$2" "$2.root" && dpkg-deb --extract "$3" "$3.root"
    diff -r "$2.root" "$3.root" >&2 || true
}
first=$(pack "$build" first)
sleep 1.1 # so that a time taken from the clock differs between the two
second=$(pack "$build" second)
compare "two packs of one build" "$first" "$second"

# The program and what is installed beside it, without the suite, from the same source with the
# same compiler and options, in a folder of another name.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
rebuilt=$build/rebuilt
if ! { cmake -S "$(cached CMAKE_HOME_DIRECTORY)" -B "$rebuilt" -G "$(cached CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
    -DFUZZ_REPLAY_TEST=OFF -DREAL_WINDOW_TEST=OFF && cmake --build "$rebuilt" -j3; } \
    >"$scratch/rebuilt.log" 2>&1; then
    cat "$scratch/rebuilt.log" >&2
    exit 1
fi
third=$(pack "$rebuilt" third)
compare "the packs of two builds" "$first" "$third"

root=$scratch/root
dpkg-deb --extract "$first" "$root"
binary=$root/usr/bin/$program
# Control-flow protection is not among the flags Debian builds with.
hardening-check --nocfprotection "$binary" >&2 || fail "the program is not hardened"
if paths=$(readelf --dynamic "$binary" | grep -E 'R(UN)?PATH'); then
    fail "the program has a library path: $paths"
fi

version=$(dpkg-deb --field "$first" Version)
zcat "$root/usr/share/doc/$program/changelog.Debian.gz" >"$scratch/changelog"
logged=$(dpkg-parsechangelog --file "$scratch/changelog" --show-field Version)
[[ "$version" == "$logged" ]] ||
    fail "the package is $version, its changelog's latest entry $logged"

[[ $failed -eq 0 ]] &&
    echo "package check: $version packs the same twice and built twice, hardened, no RUNPATH"
exit $failed
