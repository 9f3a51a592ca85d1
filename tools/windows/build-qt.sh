#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt (qtbase) and QScintilla for 64-bit Windows from Debian's source packages, once, into a
# fixed prefix: $VEXLUME_QT_MINGW, else /opt/vexlume-qt-mingw. The prefix keeps absolute paths,
# so build it where it is used. Sources and build trees go to $VEXLUME_QT_MINGW_WORK, else
# /var/tmp/vexlume-qt-mingw-work. It takes about half an hour on 8 idle cores; run it in the
# background, for example:
#   nohup nice -n 19 ionice -c3 tools/windows/build-qt.sh > /tmp/build-qt.log 2>&1 &
# JOBS sets the number of parallel jobs (default: the number of cores).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
prefix="${VEXLUME_QT_MINGW:-/opt/vexlume-qt-mingw}"
work="${VEXLUME_QT_MINGW_WORK:-/var/tmp/vexlume-qt-mingw-work}"
jobs="${JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

step() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

# apt-get source needs a deb-src entry for the mirror and suite the deb entries already name.
add_deb_src() {
    local changed=0 file line
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        if grep -qE '^Types:[[:space:]]*deb[[:space:]]*$' "$file"; then
            "${sudo[@]}" sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$file"
            changed=1
        fi
    done
    if [[ -f /etc/apt/sources.list ]]; then
        while IFS= read -r line; do
            local src="deb-src${line#deb}"
            if ! grep -qxF "$src" /etc/apt/sources.list; then
                echo "$src" | "${sudo[@]}" tee -a /etc/apt/sources.list >/dev/null
                changed=1
            fi
        done < <(grep -E '^deb[[:space:]]' /etc/apt/sources.list || true)
    fi
    if [[ $changed -eq 1 ]]; then
        step "Added deb-src entries"
        "${sudo[@]}" apt-get update -qq
    fi
}

# The source of the same version as the host tools: moc, rcc and uic must match the target Qt.
fetch_source() {
    local package=$1 version=$2 dir
    dir=$(find "$work" -maxdepth 1 -type d -name "$package-*" | head -n 1)
    if [[ -n "$dir" ]]; then
        echo "$dir"
        return
    fi
    (cd "$work" && apt-get source -qq --only-source "$package${version:+=$version}" >&2)
    find "$work" -maxdepth 1 -type d -name "$package-*" | head -n 1
}

# The posix MinGW compilers under the plain names, for qmake's CROSS_COMPILE prefix.
compiler_shims() {
    mkdir -p "$work/bin"
    local tool
    for tool in gcc g++; do
        ln -sf "$(command -v $triple-$tool-posix)" "$work/bin/$triple-$tool"
    done
    export PATH="$work/bin:$PATH"
}

build_qtbase() {
    local src=$1 build="$work/qtbase-build"
    step "Configuring qtbase from $src"
    "${sudo[@]}" mkdir -p "$prefix/share/vexlume"
    "${sudo[@]}" cp "$repo/cmake/mingw-w64-x86_64.cmake" "$prefix/share/vexlume/"
    cmake -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/share/vexlume/mingw-w64-x86_64.cmake" \
        -DVEXLUME_QT_MINGW="$prefix" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_DEVICE_OPTIONS=CROSS_COMPILE=$triple- \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_jpeg=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF
    step "Building qtbase"
    cmake --build "$build" --parallel "$jobs"
    step "Installing qtbase into $prefix"
    "${sudo[@]}" cmake --install "$build"
}

build_qscintilla() {
    local src=$1 build="$work/qscintilla-build"
    step "Building QScintilla from $src"
    mkdir -p "$build"
    (cd "$build" && "$prefix/bin/qmake" CONFIG+=release "$src/src/qscintilla.pro" &&
        make -j"$jobs")
    step "Installing QScintilla into $prefix"
    # Plain "make install" would also write into the host Qt's mkspecs. The Windows qmake writes
    # a Makefile per configuration, and only those know the install targets.
    local makefile=Makefile
    [[ -f "$build/Makefile.Release" ]] && makefile=Makefile.Release
    (cd "$build" && "${sudo[@]}" make -f "$makefile" install_target install_header install_qsci)
    # The program loads the DLL from beside it, like Qt's own; find_library wants the import library.
    local dll
    for dll in "$prefix"/lib/qscintilla2_qt6.dll "$build"/release/qscintilla2_qt6.dll; do
        [[ -f "$dll" ]] && "${sudo[@]}" cp "$dll" "$prefix/bin/" && break
    done
}

# The compiler's runtime beside Qt's DLLs, which need it: Wine then finds all of them in one folder
# (WINEPATH), as the tests run.
copy_runtime() {
    local dll found
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        found=$($triple-g++-posix -print-file-name=$dll)
        [[ -f "$found" ]] || found=/usr/$triple/lib/$dll
        "${sudo[@]}" cp "$found" "$prefix/bin/"
    done
}

main() {
    local start=$SECONDS qt_version
    step "Packages"
    "$repo/tools/setup.sh" windows
    add_deb_src
    mkdir -p "$work"
    compiler_shims
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    local qtbase_src qsci_src
    qtbase_src=$(fetch_source qt6-base "$qt_version")
    qsci_src=$(fetch_source qscintilla2 "")
    if [[ ! -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]]; then
        build_qtbase "$qtbase_src"
    else
        step "qtbase already in $prefix"
    fi
    if [[ ! -f "$prefix/include/Qsci/qsciscintilla.h" ]]; then
        build_qscintilla "$qsci_src"
    else
        step "QScintilla already in $prefix"
    fi
    copy_runtime
    step "Done in $(((SECONDS - start) / 60)) min: $prefix"
}

main "$@"; exit
