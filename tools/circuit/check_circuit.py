#!/usr/bin/env python3
"""Development check of the circuit sheet: renders it, verifies that the
rectangles of relays and hidden elements are blank and that a wire reaches
every lead of every element, and writes check.png with all element
rectangles drawn over the sheet.

    python3 tools/circuit/check_circuit.py assets/circuit/circuit.svg /tmp/check
"""
import os
import struct
import subprocess
import sys
import zlib

import layout


def read_png(path):
    data = open(path, 'rb').read()
    pos, chunks = 8, []
    w = h = 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and ctype in (2, 6), (depth, ctype)
            bpp = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            chunks.append(body)
        pos += 12 + n
    raw = zlib.decompress(b''.join(chunks))
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def grey(img, x, y):
    w, h, bpp, rows = img
    px = rows[y][x * bpp:x * bpp + 3]
    return sum(px) // 3


def main():
    svg, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, 'circuit.png')
    subprocess.check_call(['rsvg-convert', '-b', 'white', svg, '-o', png])
    img = read_png(png)
    problems = []
    blank = []
    for n, (x, wy, sm, t, hidden) in layout.RELAYS.items():
        blank.append((n, layout.relay_geometry(n)[0]))
    for n, v in layout.CONTACTS.items():
        if v[-1]:
            blank.append((n, layout.contact_geometry(n)[0]))
    for n, (x, y, w, h) in blank:
        if n == 'VZ2':  # its right lead ends on the junction dot shared with PK2_K1
            w -= 2
        dirty = [(i, j) for j in range(y, y + h) for i in range(x, x + w) if grey(img, i, j) < 250]
        if dirty:
            problems.append('%s not blank at %s' % (n, dirty[:4]))
    anchors = []
    for n, v in layout.RELAYS.items():
        if not v[-1]:
            anchors += [(n + '.' + k, p) for k, p in layout.relay_geometry(n)[1].items()]
    for n, v in layout.CONTACTS.items():
        if not v[-1]:
            anchors += [(n + '.' + k, p) for k, p in layout.contact_geometry(n)[1].items()]
    for n, (x, y) in anchors:
        if grey(img, x, y) > 40:
            problems.append('%s: no wire at %d,%d (grey %d)' % (n, x, y, grey(img, x, y)))
    print('\n'.join(problems) or 'all leads wired, blank rects blank')

    # overlay: element rectangles in colour over the sheet
    text = open(svg, encoding='utf-8').read().replace('</svg>', '')
    rects = []
    for n in layout.RELAYS:
        rects.append((layout.relay_geometry(n)[0], 'red' if not layout.RELAYS[n][-1] else 'orange'))
    for n in layout.CONTACTS:
        rects.append((layout.contact_geometry(n)[0], 'blue' if not layout.CONTACTS[n][-1] else 'orange'))
    for n in layout.PICTURES:
        rects.append((layout.rect_of(layout.PICTURES, n), 'green'))
    for n in layout.CONTROLS:
        rects.append((layout.rect_of(layout.CONTROLS, n), 'magenta'))
    for (x, y, w, h), col in rects:
        text += ('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" fill-opacity="0.12" '
                 'stroke="%s" stroke-width="1" stroke-opacity="0.6" shape-rendering="crispEdges"/>\n'
                 % (x, y, w, h, col, col))
    for n, (x, y) in anchors:
        text += '<rect x="%d" y="%d" width="1" height="1" fill="red"/>\n' % (x, y)
    text += '</svg>\n'
    check_svg = os.path.join(outdir, 'check.svg')
    open(check_svg, 'w', encoding='utf-8').write(text)
    subprocess.check_call(['rsvg-convert', '-b', 'white', check_svg, '-o', os.path.join(outdir, 'check.png')])
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
