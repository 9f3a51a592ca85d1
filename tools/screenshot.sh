#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes docs/screenshot.png, docs/preview.png (a name's colours previewed) and
# docs/colour-names.png (the Colour names dialog) and docs/play.png (the player) from the real
# window under Xvfb (build first).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x700x24" \
    build/tests/real_window_check build/app/vexlume-script-maker docs/screenshot.png docs/preview.png \
    docs/colour-names.png docs/play.png
