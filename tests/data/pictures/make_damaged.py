#!/usr/bin/env python3
"""Writes the small damaged picture files the picture manipulator tests load.

Run from this folder: python3 make_damaged.py  (the JPEG needs ImageMagick's
convert for the intact picture it then cuts short)."""
import struct
import subprocess
import zlib


def bmp(width, height, pixel_bytes):
    """A 24-bit BMP with the given header size and raw pixel bytes."""
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixel_bytes), 2835, 2835, 0, 0)
    head = b'BM' + struct.pack('<IHHI', 14 + len(info) + len(pixel_bytes), 0, 0, 14 + len(info))
    return head + info + pixel_bytes


def gif_codes(codes, min_size=2):
    """Packs LZW codes least significant bit first, widening them as a decoder does."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    width, next_code, first = min_size + 1, eoi + 1, True
    out = n = 0
    res = bytearray()
    for c in codes:
        out |= c << n
        n += width
        while n >= 8:
            res.append(out & 255)
            out >>= 8
            n -= 8
        if c == clear:
            width, next_code, first = min_size + 1, eoi + 1, True
        elif c == eoi:
            break
        else:
            if not first and next_code < 4096:
                next_code += 1
            first = False
            if next_code == 1 << width and width < 12:
                width += 1
    if n:
        res.append(out & 255)
    return bytes(res)


def gif(codes, w=2, h=2, transparent=None):
    d = b'GIF89a' + struct.pack('<HHBBB', w, h, 0x81, 0, 0)
    d += bytes([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255])
    if transparent is not None:  # graphic control extension
        d += b'\x21\xf9\x04\x01\x00\x00' + bytes([transparent]) + b'\x00'
    d += b',' + struct.pack('<HHHHB', 0, 0, w, h, 0) + bytes([2])
    data = gif_codes(codes)
    return d + bytes([len(data)]) + data + b'\x00;'


def png(w, h):
    raw = b''.join(b'\x00' + b'\xff\x00\x00' * w for _ in range(h))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)


# A 2 x 2 picture: red, green on the top row, blue, white below.
row_top = bytes([0, 0, 255, 0, 255, 0]) + b'\x00\x00'      # BGR, padded to 4 bytes
row_bottom = bytes([255, 0, 0, 255, 255, 255]) + b'\x00\x00'
write('topdown.bmp', bmp(2, -2, row_top + row_bottom))       # rows stored top first
write('huge.bmp', bmp(50000, 50000, row_bottom))              # claims 7.5 GB of pixels
write('negheight.bmp', bmp(2, -2147483648, row_top))           # height that has no positive value
write('truncated.bmp', bmp(64, 64, b'\x80' * 300)[:400])       # pixel data cut short
write('empty.jpg', b'')
write('text.jpg', b'This is a note, not a picture.\r\n')
write('png.bmp', png(3, 2))
write('good.gif', gif([4, 1, 2, 3, 0, 5]))                     # red green / blue black
write('clear.gif', gif([4, 0, 3, 3, 0, 5], transparent=0))    # see-through / blue, blue / see-through
write('badlzw.gif', gif([4, 1, 7, 7, 7, 5]))                    # code 7 is not defined yet
write('truncated.gif', gif([4, 1, 2, 3, 0, 5])[:-6])            # ends inside the picture data

subprocess.run(['convert', '-size', '48x32', 'gradient:red-blue', '-quality', '90', 'intact.jpg'], check=True)
with open('intact.jpg', 'rb') as f:
    whole = f.read()
sos = whole.rfind(b'\xff\xda')
write('truncated.jpg', whole[:sos + 40])                         # cut inside the scan data
