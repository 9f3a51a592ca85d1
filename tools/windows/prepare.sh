#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Readies a machine for check.sh in seconds: installs the packages of packages.txt that are missing
# and, when no Qt for MinGW is in the prefix, unpacks the one build-qt.sh made, kept beside the
# project as ../shared/windows/qt-mingw-*.tar.xz, once its checksum matches. It never builds Qt,
# and it says why when it cannot ready the machine (check.sh then says it skips).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
prefix="${VEXLUME_QT_MINGW:-/opt/vexlume-qt-mingw}"
archive="${VEXLUME_QT_MINGW_ARCHIVE:-$repo/../shared/windows/qt-mingw-6.4.2-qscintilla-2.13.3.tar.xz}"
sha256=019c889107c8b565372e2c74bfdc83f08e34d55d0dc2984bbede87fcd2aab870

cannot() {
    echo "Windows set-up: no Qt for MinGW unpacked, $1."
    exit 0
}

"$repo/tools/setup.sh" windows
[[ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]] && exit 0

# The archive's paths are absolute: it unpacks to /opt/vexlume-qt-mingw and works only there.
[[ "$prefix" == /opt/vexlume-qt-mingw ]] || cannot "the archive holds /opt/vexlume-qt-mingw, not $prefix"
[[ -f "$archive" ]] || cannot "$archive is not there"
echo "$sha256  $archive" | sha256sum --check --status || cannot "$archive is not the one expected"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo -n)
# Unpacked beside and then renamed, so that a broken unpack never looks like a Qt.
scratch=$("${sudo[@]}" mktemp -d /opt/.vexlume-qt-mingw.XXXXXX) || cannot "/opt cannot be written"
trap '"${sudo[@]}" rm -rf "$scratch"' EXIT
"${sudo[@]}" tar -C "$scratch" -xJf "$archive" || cannot "unpacking $archive failed"
"${sudo[@]}" rm -rf "$prefix"
"${sudo[@]}" mv "$scratch/vexlume-qt-mingw" "$prefix"
echo "Windows set-up: unpacked $(basename "$archive") into $prefix."
