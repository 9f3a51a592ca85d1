#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and checks it as a distribution would: every file in
# place, the desktop entry and the AppStream metadata valid, the theme's icon sizes, the version.
#   tools/check-install.sh BUILD_FOLDER VERSION APPLICATION_ID PROGRAM_NAME
set -euo pipefail
build=$1 version=$2 id=$3 program=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "install check: $*" >&2; failed=1; }

for file in "bin/$program" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/man/man1/$program.1.gz" "share/doc/$program/copyright" \
    "share/doc/$program/changelog.Debian.gz" "share/icons/hicolor/scalable/apps/$id.svg"; do
    [[ -s "$prefix/$file" ]] || fail "missing $file"
done
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file --brief "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
        fail "no ${size}x${size} PNG icon"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata not valid"
gzip -t "$prefix/share/man/man1/$program.1.gz" || fail "manual page not a gzip file"
reported=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" --version)
[[ "$reported" == "$program $version" ]] || fail "the program reports \"$reported\""

[[ $failed -eq 0 ]] && echo "install check: every file in place and valid, version $version"
exit $failed
