"""Drawing primitives for the circuit sheet: every wire runs along pixel
centres so that 1-pixel lines come out crisp and end on exact pixels.

A wire may carry the conditions under which current flows through it
(`on`, a list of (feed, DNF) pairs, see `T`, `S` and `P`): the sheet writes
them as data attributes, and the build turns them into the table that draws
the current paths. A junction dot carries the conditions of every wire that
meets at it."""
import html
from itertools import product


# --- conditions ----------------------------------------------------------
# A condition is a DNF: a list of frozensets of term keys, any set of which
# all closed makes the branch conduct. Term keys are the circuit's own:
# "ELEMENT front" / "ELEMENT back" for contacts, an operator input by its
# element name, "conder" for the hold.
def T(*terms):
    """Terms in series."""
    return [frozenset(terms)]


def S(*parts):
    """Parts in series: every combination of one way through each."""
    out = [frozenset()]
    for part in parts:
        part = T(part) if isinstance(part, str) else part
        out = [a | b for a, b in product(out, part)]
    return _minimal(out)


def P(*parts):
    """Parts in parallel: any way through any of them."""
    out = []
    for part in parts:
        out += T(part) if isinstance(part, str) else part
    return _minimal(out)


ALWAYS = [frozenset()]


def _minimal(dnf):
    dnf = list(dict.fromkeys(dnf))
    return [a for a in dnf if not any(b < a for b in dnf)]


def when(*pairs):
    """(feed, condition) pairs -> the list a wire carries."""
    return [(f, c) for f, c in pairs]

W_, H_ = 1189, 967
FONT = 'DejaVu Sans'


class Sheet:
    def __init__(self):
        self.items = []
        self.segments = []  # (x0, y0, x1, y1) in pixel coordinates, for checks
        self.dots = set()  # junction dots, for checks
        self.lead_dots = set()  # dots where a wire meets two element leads
        self.conditions = []  # (segment, [(feed, dnf)]) of every tagged wire
        self.polylines = []  # every wire as drawn, for the netlist
        self.terminals = []  # ((x, y), radius, name or None) of every terminal
        self.wire_count = 0

    # --- wires -----------------------------------------------------------
    def wire(self, *pts, on=None):
        """An orthogonal polyline through pixel positions; both end pixels are
        covered (square caps). `on`: when current flows through it."""
        self.polylines.append(pts)
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            assert x0 == x1 or y0 == y1, (pts, (x0, y0), (x1, y1))
            self.segments.append((x0, y0, x1, y1))
            if on:
                self.conditions.append(((x0, y0, x1, y1), on))
        d = 'M%g %g' % (pts[0][0] + .5, pts[0][1] + .5)
        for x, y in pts[1:]:
            d += 'L%g %g' % (x + .5, y + .5)
        self.items.append(('w', d, on))

    def dot(self, x, y, leads=False, on=None):
        """A junction dot; `leads`: where a wire meets two element leads
        that touch each other (the segments alone do not show the join)."""
        self.dots.add((x, y))
        if leads:
            self.lead_dots.add((x, y))
        self.items.append(('d', (x, y), on))

    def terminal(self, x, y, r=2.5, name=None):
        """A terminal circle; `name`: the node it is (a pole: П, М...)."""
        self.terminals.append(((x, y), r, name))
        self.items.append('<circle cx="%g" cy="%g" r="%g" class="o"/>' % (x + .5, y + .5, r))

    def post(self, x, y, r=2.5, name=None):
        """A terminal on a wire that runs on through it (drawn after the wire,
        which shows through it)."""
        self.terminals.append(((x, y), r, name))
        self.items.append('<circle cx="%g" cy="%g" r="%g" class="o"/>' % (x + .5, y + .5, r))

    # --- outlines --------------------------------------------------------
    # Every outline is one pixel wide. An element's look is given either by
    # its class or by its own attributes, never both: renderers disagree on
    # which of the two wins, and some leave such an element out altogether.
    def box(self, x0, y0, x1, y1, dash=None):
        look = ('fill="none" stroke="#000" stroke-width="1" stroke-dasharray="%s"' % dash) if dash else 'class="o"'
        self.items.append('<rect x="%g" y="%g" width="%g" height="%g" %s/>'
                          % (x0 + .5, y0 + .5, x1 - x0, y1 - y0, look))

    def line(self, x0, y0, x1, y1):
        self.items.append('<path d="M%g %gL%g %g" class="o"/>' % (x0, y0, x1, y1))

    def poly(self, pts, fill=False, close=True):
        d = 'M' + 'L'.join('%g %g' % p for p in pts) + ('Z' if close else '')
        self.items.append('<path d="%s" class="%s"/>' % (d, 'f' if fill else 'o'))

    def circle(self, cx, cy, r, fill=False):
        self.items.append('<circle cx="%g" cy="%g" r="%g" class="%s"/>' % (cx, cy, r, 'f' if fill else 'o'))

    def arc(self, d):
        self.items.append('<path d="%s" class="o"/>' % d)

    # --- text ------------------------------------------------------------
    def text(self, x, y, s, size=10, anchor='start', bold=False):
        extra = ' font-weight="bold"' if bold else ''
        self.items.append('<text x="%g" y="%g" font-size="%g" text-anchor="%s"%s>%s</text>'
                          % (x, y, size, anchor, extra, html.escape(s)))

    # --- symbols ---------------------------------------------------------
    def resistor_v(self, x, y0, y1, label=None, side='right'):
        """A resistor across the vertical wire x between rows y0 and y1."""
        self.box(x - 4, y0, x + 4, y1)
        if label:
            tx = x + 7 if side == 'right' else x - 7
            self.text(tx, (y0 + y1) / 2 + 4, label, 9, 'start' if side == 'right' else 'end')

    def resistor_h(self, x0, x1, y, label=None):
        self.box(x0, y - 4, x1, y + 4)
        if label:
            self.text((x0 + x1) / 2 + .5, y - 6, label, 9, 'middle')

    def capacitor_v(self, x, y, label=None):
        """Plates across a vertical wire; the wire must stop at y-2 and y+3."""
        self.line(x - 7, y - 1.5, x + 8, y - 1.5)
        self.line(x - 7, y + 2.5, x + 8, y + 2.5)
        if label:
            self.text(x + 11, y + 5, label, 9)

    def diode_down(self, x, y, label=None):
        """Diode on a vertical wire conducting downwards, apex at y+5."""
        self.poly([(x - 5, y - 4), (x + 6, y - 4), (x + .5, y + 5)], fill=True)
        self.line(x - 5, y + 5.5, x + 6, y + 5.5)
        if label:
            self.text(x + 10, y + 4, label, 9)

    def coil_v(self, x, y0, n=3, r=4):
        """Winding of n half-loops on a vertical wire from y0 downwards."""
        d = 'M%g %g' % (x + .5, y0)
        for i in range(n):
            d += 'a%g %g 0 0 1 0 %g' % (r, r, 2 * r)
        self.arc(d)

    @staticmethod
    def _attrs(on, index):
        if not on:
            return ''
        alts = []
        for feed, dnf in on:
            for conj in dnf:
                alts.append(feed + (': ' + ', '.join(sorted(conj)) if conj else ''))
        alts = list(dict.fromkeys(alts))
        feeds = ' '.join(dict.fromkeys(f for f, _ in on))
        return ' id="wire%d" data-feeds="%s" data-when="%s"' % (index, feeds, html.escape('; '.join(alts)))

    def _dot_conditions(self, p):
        on = []
        for seg, c in self.conditions:
            if _on(seg, p):
                on += c
        return on

    def _render(self, item):
        if isinstance(item, str):
            return item
        if item[0] == 'w':
            _, d, on = item
            self.wire_count += 1 if on else 0
            return '<path d="%s" class="w"%s/>' % (d, self._attrs(on, self.wire_count))
        x, y = item[1]
        on = item[2] or self._dot_conditions((x, y))
        self.wire_count += 1 if on else 0
        return '<circle cx="%g" cy="%g" r="2" class="f"%s/>' % (x + .5, y + .5, self._attrs(on, self.wire_count))

    def svg(self):
        self.wire_count = 0
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<style>.w{fill:none;stroke:#000;stroke-width:1;stroke-linecap:square;stroke-linejoin:miter}'
                '.o{fill:none;stroke:#000;stroke-width:1}.f{fill:#000;stroke:none}'
                'text{font-family:\'%s\';fill:#000}</style>\n'
                '<rect width="%d" height="%d" fill="#fff"/>\n' % (W_, H_, W_, H_, FONT, W_, H_))
        return head + '\n'.join(self._render(i) for i in self.items) + '\n</svg>\n'


def _on(seg, p):
    """True when pixel p lies on segment seg (ends included)."""
    x0, y0, x1, y1 = seg
    x, y = p
    return min(x0, x1) <= x <= max(x0, x1) and min(y0, y1) <= y <= max(y0, y1) and (x0 == x1 == x or y0 == y1 == y)


def junctions(sheet):
    """Where wires meet, from the segments drawn: (joins, crossings).
    joins: pixels where three or more wire ends/runs meet (a dot belongs
    there); crossings: pixels where a horizontal and a vertical run pass
    through each other (no dot, not connected)."""
    segs = [s for s in sheet.segments if s[:2] != s[2:]]
    points = set()
    for x0, y0, x1, y1 in segs:
        points.add((x0, y0))
        points.add((x1, y1))
    joins = []
    for p in sorted(points):
        arms = set()
        for x0, y0, x1, y1 in segs:
            if not _on((x0, y0, x1, y1), p):
                continue
            for q in ((x0, y0), (x1, y1)):
                if q != p:
                    arms.add((int(q[0] > p[0]) - int(q[0] < p[0]), int(q[1] > p[1]) - int(q[1] < p[1])))
            if p not in ((x0, y0), (x1, y1)):  # passes straight through p
                if x0 == x1:
                    arms |= {(0, -1), (0, 1)}
                else:
                    arms |= {(-1, 0), (1, 0)}
        if len(arms) >= 3:
            joins.append(p)
    crossings = []
    hs = [s for s in segs if s[1] == s[3]]
    vs = [s for s in segs if s[0] == s[2]]
    for hx0, hy, hx1, _ in hs:
        for vx, vy0, _, vy1 in vs:
            if min(hx0, hx1) < vx < max(hx0, hx1) and min(vy0, vy1) < hy < max(vy0, vy1):
                crossings.append((vx, hy))
    return joins, sorted(set(crossings))
