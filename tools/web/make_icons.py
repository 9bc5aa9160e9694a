#!/usr/bin/env python3
"""Draws the home-screen icons (web/icon-192.png, web/icon-512.png): a dumbbell
on the game's orange, inside the safe zone of a maskable icon. Plain Python,
so the icons can be remade anywhere: python3 tools/web/make_icons.py"""
import os
import struct
import zlib

BACK = (255, 122, 26)
BAR = (40, 40, 48)
PLATE = (250, 250, 250)


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(u, v):
    """u, v in 0..1 over the icon; the dumbbell stays in the middle 60 %."""
    shapes = [
        ((0.26, 0.47, 0.74, 0.53, 0.02), BAR),    # the handle
        ((0.20, 0.33, 0.30, 0.67, 0.03), PLATE),  # inner plates
        ((0.70, 0.33, 0.80, 0.67, 0.03), PLATE),
        ((0.13, 0.39, 0.21, 0.61, 0.03), PLATE),  # outer plates
        ((0.79, 0.39, 0.87, 0.61, 0.03), PLATE),
    ]
    for (x0, y0, x1, y1, r), colour in shapes:
        if inside_round_rect(u, v, x0, y0, x1, y1, r):
            return colour
    return BACK


def png(size):
    rows = bytearray()
    samples = 3  # 3 x 3 supersampling smooths the edges
    for y in range(size):
        rows.append(0)
        for x in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
                    for i in range(3):
                        total[i] += c[i]
            rows.extend(round(t / samples ** 2) for t in total)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def main():
    web = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")
    for size in (192, 512):
        with open(os.path.join(web, f"icon-{size}.png"), "wb") as out:
            out.write(png(size))


if __name__ == "__main__":
    main()
