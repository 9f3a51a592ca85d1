#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes an 8-bit RGB PNG, as rsvg-convert renders the artwork, as a binary PPM of the same pixels.

Usage: png-to-ppm.py IN.png OUT.ppm
"""
import struct
import sys
import zlib


def paeth(left, up, up_left):
    estimate = left + up - up_left
    near = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
               (abs(estimate - up_left), 2, up_left))
    return near[2]


def main(source, target):
    data = open(source, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"not a PNG image: {source}")
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if (depth, colour, interlace) != (8, 2, 0):
        sys.exit(f"not an 8-bit RGB image without interlacing: {source}")
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 3 * width
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up_left = previous[x - 3] if x >= 3 else 0
            predicted = (0, left, previous[x], (left + previous[x]) // 2,
                         paeth(left, previous[x], up_left))[kind]
            row[x] = (row[x] + predicted) & 0xFF
        rows.append(bytes(row))
        previous = row
    with open(target, "wb") as file:
        file.write(b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
