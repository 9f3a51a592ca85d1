#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG sources into every picture the program and its installation use (run after
# editing an SVG): the pictures built into the program, at single and double resolution, as plain
# pixels (PPM), which start-up reads without decoding; and the icon theme's sizes, as PNG. Needs
# rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
render() { rsvg-convert --width "$3" --height "$4" --output "$2" "$1"; }
rendered=$(mktemp --suffix=.png)
trap 'rm -f "$rendered"' EXIT
built_in() {
    render "$1" "$rendered" "$3" "$4"
    python3 tools/png-to-ppm.py "$rendered" "$2"
}
built_in ui/assets/banner.svg ui/assets/banner.ppm 399 142
built_in ui/assets/banner.svg ui/assets/banner@2x.ppm 798 284
built_in ui/assets/icon.svg ui/assets/icon.ppm 29 29
built_in ui/assets/icon.svg ui/assets/icon@2x.ppm 58 58
mkdir -p app/icons
for size in 16 24 32 48 64 128 256; do
    render ui/assets/icon.svg "app/icons/$size.png" "$size" "$size"
done
