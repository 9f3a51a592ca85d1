#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts window_probe's windows in turns and prints the medians of what each start cost.

Usage: interleaved_starts.py ROUNDS [PROBE:]KIND... (run under xvfb-run for the real display)

Each round starts every KIND once, one after the other (a KIND may name another build's probe,
as path/to/window_probe:form1), so that a change in a shared machine's load falls on all of them
alike. It prints, per KIND, the medians of the CPU time until idle (the probe's own figure) and
of the time from the start of the process to the end of the first paint, and then each KIND's
ratios to the last one: of the medians, and the median of the ratios of the same round.
"""
import os
import statistics
import subprocess
import sys
import time

PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "bench",
                     "window_probe")


def start(kind):
    probe, _, name = kind.rpartition(":")
    began = time.clock_gettime_ns(time.CLOCK_MONOTONIC)  # the probe's steady clock
    out = subprocess.run([probe or PROBE, name], capture_output=True, text=True,
                         check=True).stdout.split()
    return float(out[2]) * 1e3, (int(out[0]) - began) / 1e6


def main(rounds, kinds):
    cpu = {kind: [] for kind in kinds}
    painted = {kind: [] for kind in kinds}
    for _ in range(rounds):
        for kind in kinds:
            ms, paint_ms = start(kind)
            cpu[kind].append(ms)
            painted[kind].append(paint_ms)
    for kind in kinds:
        print(f"{kind}: CPU to idle {statistics.median(cpu[kind]):.1f} ms, "
              f"painted after {statistics.median(painted[kind]):.1f} ms")
    base = kinds[-1]
    for kind in kinds[:-1]:
        for what, figures in (("CPU to idle", cpu), ("painted", painted)):
            paired = [a / b for a, b in zip(figures[kind], figures[base])]
            print(f"{what}, {kind} / {base}: "
                  f"{statistics.median(figures[kind]) / statistics.median(figures[base]):.3f} "
                  f"(median of the rounds' ratios {statistics.median(paired):.3f})")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(int(sys.argv[1]), sys.argv[2:])
