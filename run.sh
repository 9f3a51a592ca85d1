#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build
cmake --preset program >/dev/null
cmake --build --preset program
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Built build/app/vexlume-script-maker; no display to show it on (DISPLAY is not set)."
    exit 0
fi
exec build/app/vexlume-script-maker
