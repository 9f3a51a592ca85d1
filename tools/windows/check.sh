#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows part of the checks: cross-builds the program and its portable tests (the windows
# preset), runs them under Wine, writes the zip and the installer (package.sh) and tries both under
# Wine (check-package.sh). Only when a Qt
# for MinGW is at hand ($VEXLUME_QT_MINGW, else /opt/vexlume-qt-mingw) with the cross compiler and
# Wine: it never builds Qt (build-qt.sh does, once), and says plainly when it skips.
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix="${VEXLUME_QT_MINGW:-/opt/vexlume-qt-mingw}"

skip() {
    echo "Windows build: SKIPPED, $1 (tools/windows/build-qt.sh sets it up)."
    exit 0
}
[[ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]] || skip "no Qt for MinGW in $prefix"
[[ -f "$prefix/include/Qsci/qsciscintilla.h" ]] || skip "no QScintilla for MinGW in $prefix"
command -v x86_64-w64-mingw32-g++-posix >/dev/null || skip "the MinGW-w64 cross compiler is not installed"
command -v wine >/dev/null || skip "Wine is not installed"
command -v makensis >/dev/null || skip "NSIS is not installed"

echo "Windows build against $prefix"
cmake --preset windows >/dev/null
cmake --build --preset windows -j"${JOBS:-4}"
# A fresh Wine prefix is made once, before the tests start side by side.
WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all wineboot -i >/dev/null 2>&1 || true
# ... and settled: wineboot returns while Wine's server is still writing the prefix.
WINEPREFIX="$PWD/build-windows/wine" wineserver -w || true
ctest --preset windows --output-on-failure
tools/windows/package.sh
# Packed again a second later, of the same build: the same bytes.
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
cp build-windows/*-windows-x86_64.zip build-windows/*-setup.exe "$kept/"
sleep 1
tools/windows/package.sh >/dev/null
for file in "$kept"/*; do
    cmp -s "$file" "build-windows/${file##*/}" ||
        { echo "Windows build: FAILED, two packs of one build differ: ${file##*/}" >&2; exit 1; }
done
tools/windows/check-package.sh
echo "Windows build: done"
