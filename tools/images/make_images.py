#!/usr/bin/env python3
"""Development script that wrote the image lists in assets/images/ and the
lamp frames in assets/lamp/ (XPM, one strip of equal-sized images per list).
The XPM files are the sources the build uses.

    python3 tools/images/make_images.py
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'circuit'))
from check_circuit import read_png  # noqa: E402

FONT = 'DejaVu Sans'
BLACK, GREY, LIGHT = (0, 0, 0), (128, 128, 128), (192, 192, 192)


def blank(w, h):
    return [[None] * w for _ in range(h)]


def write_xpm(path, name, images):
    """images: equal-sized grids of (r, g, b) or None, written side by side."""
    h, w = len(images[0]), len(images[0][0])
    colours = {}
    for img in images:
        for row in img:
            for c in row:
                if c is not None and c not in colours:
                    colours[c] = None
    keys = sorted(colours)
    symbols = '.#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'
    assert len(keys) < len(symbols)
    sym = {c: symbols[i + 1] for i, c in enumerate(keys)}
    sym[None] = ' '
    lines = ['%d %d %d 1' % (w * len(images), h, len(keys) + 1), '  c None']
    lines += ['%s c #%02X%02X%02X' % (sym[c], *c) for c in keys]
    for y in range(h):
        lines.append(''.join(sym[img[y][x]] for img in images for x in range(w)))
    with open(path, 'w') as f:
        f.write('/* XPM */\nstatic const char* const %s[] = {\n' % name)
        f.write(',\n'.join('"%s"' % l for l in lines))
        f.write('};\n')


def render_svg(body, w, h):
    """Rasterise a small SVG drawing; returns a grid of 16-level greys with
    None where the drawing is transparent."""
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
           '<style>.w{fill:none;stroke:#000;stroke-width:1;stroke-linecap:square}'
           '.o{fill:none;stroke:#000;stroke-width:1}.f{fill:#000}'
           'text{font-family:\'%s\';fill:#000}</style>%s</svg>' % (w, h, FONT, body))
    with tempfile.TemporaryDirectory() as d:
        src, out = os.path.join(d, 'i.svg'), os.path.join(d, 'i.png')
        open(src, 'w', encoding='utf-8').write(svg)
        subprocess.check_call(['rsvg-convert', src, '-o', out])
        iw, ih, bpp, rows = read_png(out)
    assert (iw, ih) == (w, h) and bpp == 4
    grid = blank(w, h)
    for y in range(h):
        for x in range(w):
            r, g, b, a = rows[y][4 * x:4 * x + 4]
            if a < 96:
                continue
            # composite over white, then keep 16 grey levels like the sheet
            v = (r * 299 + g * 587 + b * 114) // 1000
            v = 255 - (255 - v) * a // 255
            q = (v + 8) // 17 * 17
            if q < 255:
                grid[y][x] = (q, q, q)
    return grid


def W(*pts):
    d = 'M%g %g' % (pts[0][0] + .5, pts[0][1] + .5)
    for x, y in pts[1:]:
        d += 'L%g %g' % (x + .5, y + .5)
    return '<path d="%s" class="w"/>' % d


def txt(x, y, s, size=8, anchor='start'):
    return '<text x="%g" y="%g" font-size="%g" text-anchor="%s">%s</text>' % (x, y, size, anchor, s)


def ring(x, y, r=2.5):
    return '<circle cx="%g" cy="%g" r="%g" class="o"/>' % (x + .5, y + .5, r)


# ---------------------------------------------------------------- il_Dvig
def dvig(knife):
    img = blank(27, 39)
    for x0 in (0, 25):
        for y0, y1 in ((0, 8), (30, 37)):
            for y in range(y0, y1 + 1):
                for x in (x0, x0 + 1):
                    edge = y in (y0, y1) or x == (x0 if x0 == 0 else x0 + 1)
                    img[y][x] = GREY if edge else LIGHT
    for y in (31, 34):
        img[y][13] = BLACK
    if knife == 22:
        for y in range(9, 30):
            img[y][25] = LIGHT
    for y in range(39):
        img[y][knife] = GREY
        img[y][knife + 1] = BLACK
        img[y][knife + 2] = BLACK
    return img


# ---------------------------------------------------------------- il_sk
def switch(position):
    """Point switch 86 x 53. Feed from the top edge at column 80, plus
    command (43) leaves the bottom edge at column 72, minus (22) at 60."""
    b = [W((80, 0), (80, 2), (6, 2), (6, 36), (12, 36)), W((6, 11), (12, 11))]
    b += [ring(15, 11), ring(15, 36)]
    for x, y in ((42, 5), (42, 17), (42, 30), (42, 42)):
        b.append(ring(x, y))
    b.append(W((45, 17), (72, 17), (72, 52)))
    b.append(W((45, 30), (60, 30), (60, 52)))
    b += [txt(16, 24, '41'), txt(16, 49, '21'), txt(48, 9, '42'), txt(46, 26, '43'),
          txt(46, 40, '22'), txt(48, 50, '23')]
    top = (42, 17) if position == 1 else (42, 5)
    bottom = (42, 30) if position == 2 else (42, 42)
    for (px, py), (tx, ty) in (((15, 11), top), ((15, 36), bottom)):
        b.append('<path d="M%g %gL%g %g" class="o" stroke-width="1.3"/>' % (px + 2.5, py + .5, tx - 2, ty + .5))
    if position == 1:
        b.append(txt(30, 16, '+', 10, 'middle'))
    if position == 2:
        b.append(txt(30, 44, '−', 10, 'middle'))
    return render_svg(''.join(b), 86, 53)


# ---------------------------------------------------------------- il_sk2
def blade(rising):
    """Lamp contact 30 x 19: common from the left edge at row 9, contacts to
    the right edge at rows 3 and 15."""
    b = [W((0, 9), (3, 9)), W((3, 3), (3, 15)), W((24, 3), (29, 3)), W((24, 15), (29, 15))]
    if rising:
        b.append('<path d="M3.5 15.5L23 3.5" class="o" stroke-width="1.2"/>')
    else:
        b.append('<path d="M3.5 3.5L23 15.5" class="o" stroke-width="1.2"/>')
    return render_svg(''.join(b), 30, 19)


# ---------------------------------------------------------------- il_bt
def button(pressed):
    """Push button 80 x 45: feed "М" on the left, contact bar hinged at the
    left terminal, terminal 11 on the right, wired to the right edge at row 30."""
    b = [txt(1, 28, 'М', 10), W((10, 24), (14, 24)), ring(17, 24), ring(60, 30), W((63, 30), (79, 30)),
         txt(56, 43, '11', 8)]
    if pressed:
        b.append('<path d="M19.5 24.5L58 28.8" class="o" stroke-width="1.6"/>')
        b.append(W((38, 14), (38, 26)))
        b.append(W((32, 14), (44, 14)))
    else:
        b.append('<path d="M19.5 24.5L58 24.5" class="o" stroke-width="1.6"/>')
        b.append(W((38, 8), (38, 23)))
        b.append(W((32, 8), (44, 8)))
    return render_svg(''.join(b), 80, 45)


# ---------------------------------------------------------------- lamp
LAMP_FILL = [(255, 255, 255), (0, 200, 0), (255, 220, 0), (230, 0, 0)]


def lamp(frame):
    """21 x 20: a disc in a dark ring, wire stubs left and right at row 10."""
    img = blank(21, 20)
    cx, cy = 10, 9.5
    for y in range(20):
        for x in range(21):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** .5
            if d <= 6.3:
                img[y][x] = LAMP_FILL[frame]
            elif d <= 8.3:
                img[y][x] = (40, 40, 40)
    for x in (0, 1, 19, 20):
        img[10][x] = BLACK
    return img


def main():
    images = os.path.join(ROOT, 'assets', 'images')
    write_xpm(os.path.join(images, 'il_Dvig.xpm'), 'il_Dvig_xpm', [dvig(k) for k in (22, 19, 12, 6, 2)])
    write_xpm(os.path.join(images, 'il_sk.xpm'), 'il_sk_xpm', [switch(p) for p in (0, 1, 2)])
    write_xpm(os.path.join(images, 'il_sk2.xpm'), 'il_sk2_xpm', [blade(False), blade(True)])
    write_xpm(os.path.join(images, 'il_bt.xpm'), 'il_bt_xpm', [button(False), button(True)])
    for f in range(4):
        write_xpm(os.path.join(ROOT, 'assets', 'lamp', 'lamp%d.xpm' % f), 'lamp%d_xpm' % f, [lamp(f)])


if __name__ == '__main__':
    main()
