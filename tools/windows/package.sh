#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for Windows (the windows preset, against the Qt of build-qt.sh), with its
# console companion (the .com), and writes
#   build-windows/vexlume-script-maker-VERSION-windows-x86_64.zip   a portable folder
#   build-windows/vexlume-script-maker-VERSION-setup.exe            an installer (NSIS; /S: silent)
# The DLLs come from the program's imports, followed through each DLL's own.
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix="${VEXLUME_QT_MINGW:-/opt/vexlume-qt-mingw}"
triple=x86_64-w64-mingw32
build=build-windows

cmake --preset windows >/dev/null
cmake --build --preset windows --target vexlume-script-maker vexlume-script-maker-console \
    -j"${JOBS:-4}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=vexlume-script-maker-$version
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles"

# Where a DLL may come from: Qt and QScintilla, then the compiler's runtime. A DLL found in none
# is the system's own (KERNEL32, USER32 ...).
runtime=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
search=("$prefix/bin" "$runtime" "/usr/$triple/lib" "/usr/$triple/bin")

# Qt puts a Windows build's programs at the top of the build folder, beside their DLLs.
cp "$build/vexlume-script-maker.exe" "$build/vexlume-script-maker.com" "$stage/"
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
declare -A seen=()
pending=("$stage/vexlume-script-maker.exe" "$stage/platforms/qwindows.dll"
         "$stage/styles/qwindowsvistastyle.dll")
while [[ ${#pending[@]} -gt 0 ]]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n "${seen[$key]:-}" ]] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            if [[ -f "$dir/$dll" ]]; then
                cp "$dir/$dll" "$stage/"
                pending+=("$stage/$dll")
                break
            fi
        done
    done < <($triple-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
# Qt's and QScintilla's own texts in each language the program speaks (translations/), from the
# host's packages: the same version, and a .qm file is the same on every system.
mkdir -p "$stage/translations"
for ts in translations/vexlume_*.ts; do
    language=${ts#translations/vexlume_}
    language=${language%.ts}
    for qm in /usr/share/qt6/translations/{qtbase,qscintilla}_{"$language","${language,,}"}.qm; do
        [[ -f "$qm" ]] && cp "$qm" "$stage/translations/"
    done
done
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' > "$stage/qt.conf"
cp LICENSE "$stage/LICENSE.txt"
# Two packs of one build are the same bytes: strip stamps each program and DLL, and every file is
# dated, with the last commit's time (as the Debian package is), and the zip's entries come in one
# order without the owner and times of this machine.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l packaging/changelog.in -S Timestamp)}
find "$stage" -name '*.exe' -o -name '*.com' -o -name '*.dll' | xargs $triple-strip --strip-unneeded
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$build/$name-windows-x86_64.zip"
(cd "$build/package" && find "$name" | LC_ALL=C sort |
    TZ=UTC zip -q -9 -X -@ "../$name-windows-x86_64.zip")
# What the uninstaller removes: the files installed, then their folders, the deepest first.
(cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|    !insertmacro RemoveFile "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') \
    > "$build/package/files.nsh"
version4=$(echo "$version.0.0.0" | cut -d. -f1-4)
# The size the list of installed programs shows, in KiB: the files' bytes, not this disk's blocks.
size_kb=$(find "$stage" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int((sum + 1023) / 1024) }')
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DSTAGE="$(realpath "$stage")" \
    -DFILES="$(realpath "$build/package/files.nsh")" -DSIZE_KB="$size_kb" \
    -DICON="$(realpath "$build/app/vexlume-script-maker.ico")" \
    -DOUTFILE="$(realpath "$build")/$name-setup.exe" tools/windows/installer.nsi
du -sh "$stage" | sed 's/\t/  /'
ls -l "$build/$name-windows-x86_64.zip" "$build/$name-setup.exe"
