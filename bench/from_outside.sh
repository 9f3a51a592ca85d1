#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU the whole program takes for 200 swatch clicks, measured from outside: the program runs
# in a window under Xvfb, xdotool presses Space on the focused first swatch 200 times, and the
# process's own CPU time (user and system, /proc/PID/stat) is read before and after. Once with the
# caret in the last name of a 65,534-line script, once in an empty editor.
#   bench/clicks_from_outside.sh [BUILD]        (build first; needs xvfb-run and xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 800x700x24" "$0" "$@"
fi
program="$build/app/vexlume-script-maker"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$program" --create --steps 32767 --output "$folder/long.cfg"
ticks=$(getconf CLK_TCK)

cpu() { awk -v t="$ticks" '{ printf "%d", ($14 + $15) * 1000 / t }' "/proc/$1/stat"; }

# Prints the milliseconds of CPU that 200 presses took, the editor holding the files given.
clicks() {
    "$program" "$@" &
    local pid=$! window
    window=$(xdotool search --sync --pid "$pid" --name "Flashing Name" | head -n 1)
    sleep 2 # the files read, the editor idle
    xdotool windowfocus --sync "$window"
    sleep 0.5
    # The saved script ends with an empty line, which Open adds: three lines up is the last name,
    # and seven characters back from its end the caret is between "-=ZOK=-" and "Quillo-".
    [[ $# -gt 0 ]] && xdotool key --delay 150 ctrl+End Up Up Up End Left Left Left Left Left Left Left
    xdotool key --delay 150 Tab Tab Tab Tab Tab Tab # past the fields and the banner
    sleep 1
    local before
    before=$(cpu "$pid")
    xdotool key --delay 20 --repeat 200 space
    sleep 1
    echo $(($(cpu "$pid") - before))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

for run in 1 2 3; do
    echo "run $run: into the last name $(clicks "$folder/long.cfg") ms, empty editor $(clicks) ms"
done
