#!/usr/bin/env python3
"""Draws the example campaign's pictures (an imaginary game, "Harbor Rush") as PNG files.

Run again after changing a picture: python3 make_example_media.py example/media
"""
import math
import struct
import sys
import zlib

FONT = {  # 5 x 7 capitals, one string per row
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)] + [255]
            self.rect(0, y, self.w, y + 1, c)

    def circle(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def text(self, s, cx, y, scale, c):
        width = len(s) * 6 * scale - scale
        x = cx - width // 2
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c)
            x += 6 * scale

    def save(self, path):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def harbor(c, sea_y):
    c.circle(c.w * 3 // 4, sea_y * 11 // 20, c.w // 9, (255, 214, 90, 255))  # sun
    for y in range(sea_y, c.h):
        wave = int(6 * math.sin(y / 7.0))
        c.rect(0, y, c.w, y + 1, (20 + wave, 90 + wave, 150 + wave, 255))
    # a boat with stacked containers
    bw = c.w // 2
    bx = (c.w - bw) // 2
    c.rect(bx, sea_y - c.h // 30, bx + bw, sea_y + c.h // 40, (180, 40, 40, 255))
    colours = [(240, 150, 40, 255), (60, 170, 90, 255), (70, 120, 220, 255), (230, 230, 230, 255)]
    cw = bw // 5
    for row in range(3):
        for col in range(4 - row):
            x = bx + cw // 2 + col * cw + row * cw // 2
            y = sea_y - c.h // 30 - (row + 1) * (cw * 2 // 3)
            c.rect(x + 2, y + 2, x + cw - 2, y + cw * 2 // 3 - 2, colours[(row + col) % 4])


def main(folder):
    inter = Canvas(540, 960)
    inter.gradient((40, 120, 200), (150, 210, 250))
    harbor(inter, 640)
    inter.text("HARBOR RUSH", 270, 120, 7, (255, 255, 255, 255))
    inter.text("PLAY NOW!", 270, 820, 6, (255, 214, 90, 255))
    inter.save(folder + "/harbor_inter.png")

    square = Canvas(360, 360)
    square.gradient((40, 120, 200), (150, 210, 250))
    harbor(square, 250)
    square.save(folder + "/harbor_square.png")

    icon = Canvas(256, 256)
    icon.gradient((250, 170, 60), (220, 90, 40))
    icon.circle(128, 128, 90, (255, 255, 255, 255))
    icon.text("HR", 128, 100, 8, (220, 90, 40, 255))
    icon.save(folder + "/harbor_icon.png")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "example/media")
