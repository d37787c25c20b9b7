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
