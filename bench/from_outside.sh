#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# What the whole program costs, measured from outside it as a user meets it: the program runs in
# a window under Xvfb and its own CPU time (user and system, /proc/PID/stat) is read as it works.
# - Swatch clicks: xdotool presses Space on the focused first swatch 200 times, with the caret in
#   the last name of a 65,534-line script, and in an empty editor.
# - Open to idle: the program is started with a file, and timed until its CPU time last moved
#   before standing still for half a second; beside it the bare wrapping widget of
#   bench/window_probe, which ends once idle. Each says what it holds resident then (VmRSS).
#   bench/from_outside.sh [BUILD]        (build first; needs xvfb-run and xdotool)
# ONLY_CLICKS=1 measures the clicks alone, ONLY_OPEN=1 the opens alone.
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
for _ in $(seq 18); do cat "$folder/long.cfg"; done >"$folder/20MB.cfg"
head -c 10485760 /dev/zero | tr '\0' x >"$folder/one-line.txt"
ticks=$(getconf CLK_TCK)

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
cpu() { awk -v t="$ticks" '{ printf "%d", ($14 + $15) * 1000 / t }' "/proc/$1/stat"; }
milliseconds() { echo $(($(date +%s%N) / 1000000)); }

started() {
    "$program" "$@" &
    pid=$!
    window=$(xdotool search --sync --pid "$pid" --name "Flashing Name" | head -n 1)
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The milliseconds of CPU that 200 presses take, the editor holding the files given.
clicks() {
    started "$@"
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
    stop
}

# Seconds from the start until the program opening the file is idle (the last change of its CPU
# time, looked at every tenth of a second, before half a second without one), its CPU seconds and
# the memory resident then.
openToIdle() {
    local start last=-1 now at still=0
    start=$(milliseconds)
    started "$1"
    # At most two minutes: a blinking caret costs less than a tick of the clock in that time.
    while [[ $still -lt 5 && $(($(milliseconds) - start)) -lt 120000 ]]; do
        now=$(cpu "$pid")
        if [[ "$now" != "$last" ]]; then
            last=$now at=$(milliseconds) still=0
        else
            still=$((still + 1))
        fi
        sleep 0.1
    done
    awk -v w="$((at - start))" -v c="$now" -v r="$(resident "$pid")" \
        'BEGIN { printf "%.2f s, %.2f s CPU, %.1f MB resident", w / 1000, c / 1000, r / 1024 }'
    stop
}

# The same for the bare wrapping widget; the probe prints the memory resident once idle last.
bareOpenToIdle() {
    local timed
    timed=$(/usr/bin/env time -f "%e s, %U+%S s CPU" "$build/bench/window_probe" bare-wrap-open \
        "$1" 2>&1 >"$folder/probe" | tail -n 1)
    awk -v t="$timed" '{ printf "%s, %.1f MB resident", t, $4 / 1024 }' "$folder/probe"
}

[[ "${ONLY_OPEN:-}" ]] || for run in 1 2 3; do
    echo "clicks, run $run: into the last name $(clicks "$folder/long.cfg") ms CPU," \
         "empty editor $(clicks) ms CPU"
done
[[ "${ONLY_CLICKS:-}" ]] || for file in 20MB.cfg one-line.txt; do
    echo "open $file to idle: $(openToIdle "$folder/$file"); bare wrapping widget:" \
         "$(bareOpenToIdle "$folder/$file")"
done
