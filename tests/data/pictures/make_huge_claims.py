#!/usr/bin/env python3
"""Writes pictures whose headers claim far more pixels than they hold.

Run from this folder after make_damaged.py: python3 make_huge_claims.py.
Each is a sound picture of this folder with only its size fields changed.
"""
import struct

# GIF: logical screen and image 65535 x 65535 (17 GB as 32-bit pixels).
gif = bytearray(open('good.gif', 'rb').read())
struct.pack_into('<HH', gif, 6, 65535, 65535)
desc = gif.index(b'\x2c')  # image descriptor: left, top, width, height follow
struct.pack_into('<HH', gif, desc + 5, 65535, 65535)
open('hugeclaim.gif', 'wb').write(gif)

# JPEG: start of frame claiming 65500 x 65500 (height, then width, big-endian).
jpg = bytearray(open('intact.jpg', 'rb').read())
sof = next(i for i in range(len(jpg) - 1) if jpg[i] == 0xFF and jpg[i + 1] in (0xC0, 0xC1, 0xC2))
struct.pack_into('>HH', jpg, sof + 5, 65500, 65500)
open('hugeclaim.jpg', 'wb').write(jpg)

# Claims that pass the 256 MB decode limit, to measure what a picture at the
# limit costs. JPEG: intact.jpg claiming 8191 x 8191; the decoder fills in
# what its short scan data does not give.
jpg = bytearray(open('intact.jpg', 'rb').read())
struct.pack_into('>HH', jpg, sof + 5, 8191, 8191)
open('claim8191.jpg', 'wb').write(jpg)

# GIF: one green 1 x 1 frame on an 8000 x 8000 logical screen, colour 0
# transparent: the rest of the screen is see-through, so the decoder gives an
# 8000 x 8000 picture with an alpha channel.
screen = b'GIF89a' + struct.pack('<HHBBB', 8000, 8000, 0x81, 0, 0)
screen += bytes([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255])
screen += b'\x21\xf9\x04\x01\x00\x00\x00\x00'              # transparent colour 0
screen += b',' + struct.pack('<HHHHB', 0, 0, 1, 1, 0) + bytes([2])
screen += bytes([2, 0x54, 0x01]) + b'\x00;'                 # codes clear, 2, end
open('screen8000.gif', 'wb').write(screen)
