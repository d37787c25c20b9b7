#!/usr/bin/env python3
"""Writes the PNG, WebP and TIFF pictures the picture reader's tests load,
sound and damaged, and two files of kinds the program does not take.

Run from this folder: python3 make_formats.py  (the WebP files need
ImageMagick's convert, built with WebP)."""
import os
import struct
import subprocess
import zlib

# A 2 x 2 picture: red, green on the top row, blue, white below (as topdown.bmp).
PIXELS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(w, h, rows, colour_type=2, idat=None):
    """rows: the raw bytes of each row (without the filter byte)."""
    raw = b''.join(b'\x00' + r for r in rows)
    data = zlib.compress(raw) if idat is None else idat
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, colour_type, 0, 0, 0))
            + chunk(b'IDAT', data) + chunk(b'IEND', b''))


def tiff(w, h, pixel_bytes, claim=None):
    """An uncompressed 8-bit RGB TIFF, little-endian, its directory before its one strip."""
    cw, ch = claim if claim else (w, h)
    entries = []
    count = 11
    bps_at = 8 + 2 + 12 * count + 4
    data_at = bps_at + 6
    strip_bytes = min(cw * ch * 3, 0xFFFFFFFF)
    for tag, typ, n, val in [(256, 4, 1, cw), (257, 4, 1, ch), (258, 3, 3, bps_at), (259, 3, 1, 1), (262, 3, 1, 2),
                             (273, 4, 1, data_at), (277, 3, 1, 3), (278, 4, 1, ch), (279, 4, 1, strip_bytes),
                             (284, 3, 1, 1), (296, 3, 1, 1)]:
        if typ == 3 and n == 1:
            entries.append(struct.pack('<HHIHH', tag, typ, n, val, 0))
        else:
            entries.append(struct.pack('<HHII', tag, typ, n, val))
    head = b'II*\x00' + struct.pack('<I', 8) + struct.pack('<H', count) + b''.join(entries) + struct.pack('<I', 0)
    return head + struct.pack('<HHH', 8, 8, 8) + pixel_bytes


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


rgb = [bytes(PIXELS[0] + PIXELS[1]), bytes(PIXELS[2] + PIXELS[3])]
good = png(2, 2, rgb)
write('good.png', good)
# See-through, blue / blue, see-through (as clear.gif).
write('clear.png', png(2, 2, [bytes([0, 0, 0, 0, 0, 0, 255, 255]), bytes([0, 0, 255, 255, 0, 0, 0, 0])], 6))
write('good.tif', tiff(2, 2, b''.join(rgb)))

# Damaged: a PNG cut inside its picture data, one whose last chunk (IEND) is
# cut short although every pixel is there, one whose data chunk's CRC is
# wrong; a TIFF whose strip is cut short; pictures claiming more pixels than
# the decode limit allows.
big_rows = [bytes((x * 7 + y * 3) & 255 for x in range(3 * 64)) for y in range(48)]
big = png(64, 48, big_rows)
idat = big.index(b'IDAT')
write('truncated.png', big[:idat + 200])
write('noend.png', good[:-4])
bad = bytearray(good)
crc_at = good.index(b'IEND') - 8  # the IDAT chunk's CRC ends where IEND's length begins
bad[crc_at] ^= 0xFF
write('badcrc.png', bytes(bad))
write('truncated.tif', tiff(40, 30, bytes(range(256)) * 14)[:1000])
write('hugeclaim.png', png(65535, 65535, [], idat=zlib.compress(b'\x00' * 16)))
write('hugeclaim.tif', tiff(2, 2, b''.join(rgb), claim=(100000, 100000)))

# WebP: the sound picture through ImageMagick, lossless; a cut copy; a
# lossless header claiming 16383 x 16383 (1 GB as 32-bit pixels).
subprocess.run(['convert', 'good.png', '-define', 'webp:lossless=true', 'good.webp'], check=True)
with open('good.webp', 'rb') as f:
    webp = f.read()
subprocess.run(['convert', '-size', '64x48', 'plasma:fractal', '-seed', '3', '-quality', '80', 'big.webp'], check=True)
with open('big.webp', 'rb') as f:
    bigwebp = f.read()
os.remove('big.webp')
write('truncated.webp', bigwebp[:len(bigwebp) // 2])
w = h = 16383
body = b'\x2f' + struct.pack('<I', (w - 1) | ((h - 1) << 14)) + b'\x00' * 31
body += b'\x00' * (len(body) & 1)
vp8l = b'VP8L' + struct.pack('<I', len(body)) + body
write('hugeclaim.webp', b'RIFF' + struct.pack('<I', 4 + len(vp8l)) + b'WEBP' + vp8l)

# Kinds the program does not take, with a picture's name: an icon, a drawing.
subprocess.run(['convert', '-size', '2x2', 'xc:red', 'ico:icon.bmp'], check=True)
write('drawing.png', b'<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>')
