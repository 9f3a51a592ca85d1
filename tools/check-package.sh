#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a build twice with cpack, a second apart, and checks the Debian package as the
# distribution's tools do: both packs are the same bytes, the program in it is hardened
# (hardening-check: stack protector, fortified calls, PIE, read-only relocations bound at start-up)
# and looks for no libraries beside itself (no RUNPATH), and its version is its changelog's.
#   tools/check-package.sh BUILD_FOLDER PROGRAM_NAME
set -euo pipefail
build=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "package check: $*" >&2; failed=1; }

pack() { # FOLDER: prints the package's path
    if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/$1" \
        >"$scratch/$1.log" 2>&1; then
        cat "$scratch/$1.log" >&2
        exit 1
    fi
    echo "$scratch/$1"/*.deb
}
first=$(pack first)
sleep 1.1 # so that a time taken from the clock differs between the two
second=$(pack second)

if ! cmp -s "$first" "$second"; then
    fail "two packs of one build differ:"
    for package in "$first" "$second"; do
        mkdir -p "$package.parts" && (cd "$package.parts" && ar x "$package")
    done
    ar tv "$first" | diff - <(ar tv "$second") >&2 || true
    for part in control data; do
        list() { tar --full-time -tvf "$1.parts/$part".tar.*; }
        diff <(list "$first") <(list "$second") >&2 || true
    done
fi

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

[[ $failed -eq 0 ]] && echo "package check: $version packs the same twice, hardened, no RUNPATH"
exit $failed
