#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders ui/assets/*.svg into the PNG files built into the program (run after editing an SVG).
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(mktemp -d)/render_artwork
g++ -std=c++20 -fPIC tools/render_artwork.cpp -o "$tool" $(pkg-config --cflags --libs Qt6Gui)
export QT_QPA_PLATFORM=offscreen
"$tool" ui/assets/banner.svg ui/assets/banner.png 399 142
"$tool" ui/assets/icon.svg ui/assets/icon.png 29 29
"$tool" ui/assets/icon.svg ui/assets/icon@2x.png 58 58
