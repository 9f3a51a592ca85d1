#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG sources into every PNG the program and its installation use (run after editing
# an SVG): the pictures built into the program, at single and double resolution, and the icon
# theme's sizes. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
render() { rsvg-convert --width "$3" --height "$4" --output "$2" "$1"; }
render ui/assets/banner.svg ui/assets/banner.png 399 142
render ui/assets/banner.svg ui/assets/banner@2x.png 798 284
render ui/assets/icon.svg ui/assets/icon.png 29 29
render ui/assets/icon.svg ui/assets/icon@2x.png 58 58
mkdir -p app/icons
for size in 16 24 32 48 64 128 256; do
    render ui/assets/icon.svg "app/icons/$size.png" "$size" "$size"
done
