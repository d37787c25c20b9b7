#!/usr/bin/env python3
"""Writes the coordinate documents the document tests read.

Run from this folder: python3 make_documents.py. The scrambler here is written
independently of the program's, from the document format: a 32-bit linear
congruential generator (state * 1664525 + 1013904223, start 0x0D075EED) and
the 77-character key; a test that reads these files checks the two agree.
"""
import random

KEY = b"Dotwise plots each picture point by point: join every dot to the next one go!"
assert len(KEY) == 77


def stream(n):
    s = 0x0D075EED

    def draw():
        nonlocal s
        s = (s * 1664525 + 1013904223) & 0xFFFFFFFF
        return s

    for c in KEY:
        for _ in range(c):
            draw()
    out, p = [], 0
    for _ in range(n):
        out.append(128 + (draw() >> 25))
        p = 1 if p + 1 > 77 else p + 1
        for _ in range(2 * KEY[p - 1]):
            draw()
    return bytes(out)


def scr(plain):
    plain = plain.encode("latin-1") if isinstance(plain, str) else plain
    return bytes(a ^ b for a, b in zip(plain, stream(len(plain))))


def doc(lines, axis=("50", "-50", "50", "-50"), count=None, date=b"21/12/2023", eol=b"\r\n"):
    """lines: list of point lists; a point is a plain text (scrambled here) or raw bytes."""
    out = [b"", b"[Axis]", b"Xmax=" + axis[0].encode(), b"Xmin=" + axis[1].encode(),
           b"Ymax=" + axis[2].encode(), b"Ymin=" + axis[3].encode(),
           b"Lines=" + str(len(lines) if count is None else count).encode()]
    for i, pts in enumerate(lines, 1):
        out += [b"", b"[line%d]" % i, b"Points=%d" % len(pts)]
        for j, p in enumerate(pts, 1):
            out.append(b"%d=" % j + (p if isinstance(p, bytes) else scr(p)))
    out += [b"", b"File Created - " + date]
    return eol.join(out)


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# A sound document: the example of the format, one line of two points.
write("sound.crd", doc([["3,4", "-2,7.5"]]))
# The same with other line breaks.
sound3 = [["3,4", "-2,7.5"], [], ["0.5,-0.1"]]
write("cr-only.crd", doc(sound3, eol=b"\r"))
write("lf-only.crd", doc(sound3, eol=b"\n"))
# Sections and keys in another order and letter case.
write("reordered.crd", b"\r\n".join([
    b"[LINE2]", b"2=" + scr("5,5"), b"POINTS=2", b"1=" + scr("0,0"),
    b"[line1]", b"points=1", b"1=" + scr("1,1"),
    b"[axis]", b"LINES=2", b"ymin=-10", b"YMAX=10", b"xmin=-20", b"Xmax=20"]))
# Cut off in the middle of line 2's second point; line 3 never written.
full = doc([["3,4", "-2,7.5"], ["1,1", "-2,7.5", "6,6"], ["9,9"]])
write("truncated.crd", full[:full.index(scr("-2,7.5"), full.index(b"[line2]")) + 2])
# Not a document at all.
rng = random.Random(5)
write("garbage.crd", bytes(rng.randrange(256) for _ in range(3000)))
write("empty.crd", b"")
# NUL bytes: a line of them, one inside a point, one after a count.
nul = doc([["3,4", "-2,7.5"], ["1,1"]])
nul = nul.replace(b"Lines=2", b"Lines=2\x00")
nul = nul.replace(b"\r\n[line2]", b"\r\n\x00\x00\x00\x00\r\n[line2]")
p = scr("-2,7.5")
nul = nul.replace(p, p[:2] + b"\x00" + p[3:])
write("nul-bytes.crd", nul)
# Negative, non-numeric and huge counts.
write("negative-lines.crd", doc([["3,4"]], count=-3))
neg = doc([["3,4"], ["1,1"]]).replace(b"Points=1", b"Points=-1", 1)
write("negative-points.crd", neg)
write("non-numeric-counts.crd",
      doc([["3,4"], ["1,1"]], count="2x").replace(b"Points=1", b"Points=two", 1))
write("non-numeric-lines.crd", doc([["3,4"]], count="many"))
write("huge-lines.crd", doc([["3,4"], ["1,1"]], count=99999))
huge = doc([["3,4", "1,1", "2,2"], ["5,5"]]).replace(b"Points=3", b"Points=40000")
write("huge-points.crd", huge)
# Missing sections and keys: only Xmin of the axis; line 2 absent; line 1's
# second point absent.
write("missing-keys.crd", b"\r\n".join([
    b"", b"[Axis]", b"Xmin=-20", b"Lines=2", b"", b"[line1]", b"Points=2", b"1=" + scr("3,4")]))
write("missing-axis.crd", b"\r\n".join([b"", b"[line1]", b"Points=1", b"1=" + scr("3,4")]))
# Point texts that are not two numbers.
write("bad-points.crd", doc([["34", "3,x", "3,4,5", "1.5,-2", ",", "-,1", "1e5,2"], ["", "7,8"]]))
# Plain (unscrambled) point text.
write("plain-points.crd", doc([[b"3,4", "3,4"]]))
# Axis texts longer than the five characters read.
write("long-axis.crd", doc([["3,4"]], axis=("123456789", "-1000000", "abc", "-5.5")))
