"""The circuit sheet as a netlist: nodes where the drawing has terminals,
element leads and junctions; wire segments between two nodes with their
drawn route; the branches of every element between its nodes; the supplies.

The sheet's generator declares the elements' nodes and branches; the wires
come from the polylines it draws, cut at every node that lies on them. The
format is described in docs/netlist.md."""


class NetlistError(Exception):
    pass


def _on(seg, p):
    (x0, y0), (x1, y1) = seg
    x, y = p
    return (min(x0, x1) <= x <= max(x0, x1) and min(y0, y1) <= y <= max(y0, y1)
            and (x0 == x1 == x or y0 == y1 == y))


def _fmt(v):
    return ('%d' % v) if v == int(v) else ('%g' % v)


def _pt(p):
    return '%s,%s' % (_fmt(p[0]), _fmt(p[1]))


class Netlist:
    def __init__(self):
        self.at = {}          # pixel -> node name
        self.nodes = {}       # name -> [pixels]
        self.aliases = {}     # alias -> name
        self.branches = []    # (kind, element, a, b, attrs)
        self.supplies = []    # (name, plus, minus, volts, kind)
        self.inline = set()   # node pairs whose run on a wire is an element's body
        self.segments = []    # (a, b, route)
        self.element_of = {}  # layout element -> its branches' indices
        self.designations = {}  # element -> how the sheet names it

    # --- declarations ----------------------------------------------------
    def node(self, name, *pixels):
        """A named node drawn at these pixels (a pole has several terminals).
        A pixel already named makes `name` an alias of the node there."""
        if any(c in name for c in ' -\t') or not name:
            raise NetlistError('bad node name %r' % name)
        for p in pixels:
            p = tuple(p)
            if p in self.at:
                if self.at[p] != name:
                    self.alias(name, self.at[p])
                continue
            self.at[p] = name
            self.nodes.setdefault(name, []).append(p)
        if not pixels and name not in self.nodes and name not in self.aliases:
            self.nodes[name] = []
        return self.name(name)

    def alias(self, alias, name):
        if alias in self.nodes:
            raise NetlistError('%s named twice' % alias)
        if self.aliases.get(alias, name) != name:
            raise NetlistError('%s stands for two nodes' % alias)
        self.aliases[alias] = name

    def name(self, n):
        """A node by its name or alias, or the node at a pixel (named by its
        position, '@X,Y', when nothing else names it)."""
        if isinstance(n, tuple):
            if n not in self.at:
                self.node('@' + _pt(n), n)
            return self.at[n]
        return self.aliases.get(n, n)

    def branch(self, kind, element, a, b, layout=None, **attrs):
        """A branch of `element` between two nodes; `layout`: the layout
        element (contact, relay, picture, control) it belongs to."""
        a, b = self.name(a), self.name(b)
        if layout and layout != element:
            attrs['drawn'] = layout
        self.branches.append((kind, element, a, b, attrs))
        for e in {element, layout or element}:
            self.element_of.setdefault(e, []).append(len(self.branches) - 1)

    def body(self, a, b):
        """The run of a wire between these two nodes is an element's body
        (a resistor drawn over a wire), not a wire segment."""
        self.inline.add(frozenset((self.name(a), self.name(b))))

    def designate(self, element, text):
        self.designations[element] = text

    def supply(self, name, plus, minus, volts, kind='dc'):
        self.supplies.append((name, self.name(plus), self.name(minus), volts, kind))

    # --- the wires -------------------------------------------------------
    def cut(self, polylines, terminals):
        """Cuts the drawn polylines into segments between nodes. `terminals`:
        (centre, radius, name) of the terminal circles; a wire that ends on
        a terminal's rim ends at the terminal's node."""
        ends = []
        for (cx, cy), r, name in terminals:
            pixel = (int(cx), int(cy)) if cx == int(cx) and cy == int(cy) else None
            if name:
                node = self.node(name, *([pixel] if pixel else []))
            else:
                node = self.name(pixel) if pixel else self.node('@' + _pt((cx, cy)))
            ends.append(((cx, cy), r, node))

        def on_rim(p):
            for (cx, cy), r, node in ends:
                if (p[0] == cx and 0 < abs(p[1] - cy) <= r + 1) or (p[1] == cy and 0 < abs(p[0] - cx) <= r + 1):
                    return node
            return None

        # every end of a polyline is a node: a named one, the rim of a
        # terminal, or where it meets another wire
        for pts in polylines:
            for end in (tuple(pts[0]), tuple(pts[-1])):
                if end in self.at:
                    continue
                node = on_rim(end)
                if node:
                    self.at[end] = node
                    self.nodes[node].append(end)
                    continue
                self.name(end)
        for pts in polylines:
            self._cut(pts)
        return self.segments

    def _cut(self, pts):
        pts = [tuple(p) for i, p in enumerate(pts) if i == 0 or tuple(p) != tuple(pts[i - 1])]
        route = [pts[0]]
        here = self.at[pts[0]]
        for p, q in zip(pts, pts[1:]):
            # nodes on this run, in order from p to q
            on = sorted((n for n in self.at if _on((p, q), n) and n != p),
                        key=lambda n: abs(n[0] - p[0]) + abs(n[1] - p[1]))
            for n in on:
                route.append(n)
                there = self.at[n]
                if there != here:
                    if frozenset((here, there)) not in self.inline:
                        self.segments.append((here, there, route))
                    route = [n]
                    here = there
                elif n != q:
                    route = [n]  # passing a pixel of the same node again
            if not on or on[-1] != q:
                route.append(q)
        if len(route) > 1:
            raise NetlistError('a wire ends nowhere: %s' % route)

    # --- checks ----------------------------------------------------------
    def check(self, drawn_runs, elements=()):
        """Every drawn run covered by exactly one segment or element body,
        every node to a wire, every branch between known nodes, every
        element of `elements` with a branch."""
        problems = ['%s has no branch' % e for e in elements if e not in self.element_of]
        cover = {}
        for i, (_, _, route) in enumerate(self.segments):
            for p, q in zip(route, route[1:]):
                for px in _pixels(p, q):
                    cover.setdefault(px, set()).add(i)
        for p, q in drawn_runs:
            for px in _pixels(p, q):
                if px not in cover and not self._in_body(px):
                    problems.append('drawn pixel %s in no segment' % (_pt(px),))
                    break
        # a pixel in two segments is fine only where they meet at a node or cross
        for px, segs in cover.items():
            if len(segs) > 1 and px not in self.at:
                runs = [self._direction(i, px) for i in segs]
                if not (len(segs) == 2 and runs[0] != runs[1]):
                    problems.append('pixel %s in segments %s' % (_pt(px), sorted(segs)))
        touched = set()
        for a, b, _ in self.segments:
            touched |= {a, b}
        for _, _, a, b, _ in self.branches:
            for n in (a, b):
                if n not in self.nodes:
                    problems.append('branch to unknown node %s' % n)
        for n in self.nodes:
            if n not in touched:
                problems.append('node %s on no wire' % n)
        names = [(min(a, b), max(a, b)) for a, b, _ in self.segments]
        for pair in set(names):
            if names.count(pair) > 1:
                problems.append('two segments between %s and %s' % pair)
        return problems

    def _in_body(self, px):
        for pair in self.inline:
            a, b = sorted(pair)
            for p in self.nodes[a]:
                for q in self.nodes[b]:
                    if (p[0] == q[0] or p[1] == q[1]) and _on((p, q), px):
                        return True
        return False

    def _direction(self, i, px):
        route = self.segments[i][2]
        for p, q in zip(route, route[1:]):
            if _on((p, q), px):
                return 'v' if p[0] == q[0] else 'h'
        return '?'

    # --- the file --------------------------------------------------------
    def text(self, header):
        out = ['# ' + line if line else '#' for line in header.splitlines()]
        out.append('')
        out.append('# supply NAME PLUS MINUS VOLTS dc|ac')
        for name, plus, minus, volts, kind in self.supplies:
            out.append('supply %s %s %s %s %s' % (name, plus, minus, _fmt(volts), kind))
        out.append('')
        out.append('# node NAME X,Y...  (alias ALIAS NAME)')
        for name in sorted(self.nodes, key=_node_order):
            out.append(' '.join(['node', name] + [_pt(p) for p in self.nodes[name]]))
        for alias in sorted(self.aliases):
            out.append('alias %s %s' % (alias, self.aliases[alias]))
        out.append('')
        out.append('# branch KIND ELEMENT A B [KEY=VALUE...]')
        for kind, element, a, b, attrs in self.branches:
            extra = ''.join(' %s=%s' % (k, _fmt(v) if isinstance(v, (int, float)) else v)
                            for k, v in attrs.items())
            out.append('branch %s %s %s %s%s' % (kind, element, a, b, extra))
        out.append('')
        out.append('# designation ELEMENT TEXT...  (how the sheet names it)')
        for element in sorted(self.designations):
            out.append('designation %s %s' % (element, self.designations[element]))
        out.append('')
        out.append('# wire A B X,Y X,Y...  (the drawn route, from A to B)')
        for a, b, route in self.segments:
            out.append(' '.join(['wire', a, b] + [_pt(p) for p in route]))
        return '\n'.join(out) + '\n'


def _node_order(name):
    return (name.startswith('@'), name)


def _pixels(p, q):
    (x0, y0), (x1, y1) = p, q
    if x0 == x1:
        return [(x0, y) for y in range(min(y0, y1), max(y0, y1) + 1)]
    return [(x, y0) for x in range(min(x0, x1), max(x0, x1) + 1)]
