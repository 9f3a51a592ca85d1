#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) holding the given PNG images as they are, one entry each.

Usage: make-ico.py OUT.ico IMAGE.png...
"""
import struct
import sys


def main(out, images):
    pngs = [open(name, "rb").read() for name in images]
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries = b""
    for png in pngs:
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            sys.exit(f"not a PNG image: {images[pngs.index(png)]}")
        width, height = struct.unpack(">II", png[16:24])
        # 256 pixels are written as 0, as the format has one byte for the size.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png),
                               offset)
        offset += len(png)
    with open(out, "wb") as file:
        file.write(header + entries + b"".join(pngs))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
