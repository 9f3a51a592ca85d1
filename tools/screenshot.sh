#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes docs/screenshot.png, docs/preview.png (a name's colours previewed) and
# docs/colour-names.png (the Colour names dialog), docs/play.png (the player), docs/copy-script.png
# (Copy script told beside the caret) and docs/play-fit.png (Play fitting the script to a time) from the real
# window under Xvfb (build first). A window manager (openbox) runs there, so that the main window's
# pictures show it as on a desktop, with its title bar and menu bar.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 800x700x24" bash -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    trap "kill $manager" EXIT
    # Until it manages the screen, a window would be shown without a frame.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break
        sleep 0.1
    done
    build/tests/real_window_check build/app/vexlume-script-maker docs/screenshot.png \
        docs/preview.png docs/colour-names.png docs/play.png docs/copy-script.png docs/play-fit.png'
