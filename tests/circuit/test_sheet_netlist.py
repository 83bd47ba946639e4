#!/usr/bin/env python3
"""The sheet's generator writes the committed sheet and netlist byte for byte,
and the netlist's checks find a wire that ends nowhere, a drawn run no
segment covers, a node on no wire and a branch to nowhere.

    test_sheet_netlist.py TOOLS_DIR ASSETS_DIR"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS, ASSETS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
sys.path.insert(0, TOOLS)
from netlist import Netlist, NetlistError  # noqa: E402


class Generator(unittest.TestCase):
    def test_writes_the_committed_files(self):
        with tempfile.TemporaryDirectory() as d:
            subprocess.run([sys.executable, os.path.join(TOOLS, 'make_circuit_svg.py'),
                            os.path.join(d, 'circuit.svg')], check=True, cwd=TOOLS)
            for name in ('circuit.svg', 'circuit.net'):
                with open(os.path.join(d, name), 'rb') as a, open(os.path.join(ASSETS, name), 'rb') as b:
                    self.assertEqual(a.read(), b.read(), name + ' differs from what the generator writes')


def fixture():
    """Two poles, a contact and a coil between them; one wire each way."""
    n = Netlist()
    n.node('П', (0, 0))
    n.node('M', (40, 0))
    n.branch('front', 'K', (10, 0), (20, 0))
    n.branch('coil', 'REL', (25, 0), (35, 0))
    polylines = [[(0, 0), (10, 0)], [(20, 0), (25, 0)], [(35, 0), (40, 0)]]
    return n, polylines


def runs(polylines):
    return [(tuple(p), tuple(q)) for pts in polylines for p, q in zip(pts, pts[1:])]


class Checks(unittest.TestCase):
    def test_a_sound_fixture(self):
        n, lines = fixture()
        n.cut(lines, [])
        self.assertEqual(n.check(runs(lines)), [])
        self.assertEqual([(a, b) for a, b, _ in n.segments], [('П', '@10,0'), ('@20,0', '@25,0'), ('@35,0', 'M')])

    def test_faults(self):
        cases = [
            # a run drawn but left out of the polylines given to the cut
            ('uncovered run', lambda lines: (lines[:2], lines), 'in no segment'),
            # a node declared on the sheet with no wire to it
            ('lonely node', lambda lines: (lines, lines), 'on no wire'),
            # two wires between the same two nodes
            ('element without a branch', lambda lines: (lines, lines), 'has no branch'),
            ('parallel wires', lambda lines: (lines + [[(0, 0), (0, 5), (10, 5), (10, 0)]], lines), 'two segments'),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                n, lines = fixture()
                if name == 'lonely node':
                    n.node('X', (100, 100))
                cut, drawn = change(lines)
                n.cut(cut, [])
                problems = n.check(runs(drawn), ['K', 'REL'] + (['LAMP'] if 'element' in name else []))
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_names_and_free_ends(self):
        n, lines = fixture()
        # a dash would make a wire's name "A-B" ambiguous
        with self.assertRaises(NetlistError):
            n.node('A-B', (1, 1))
        n.cut(lines + [[(40, 0), (40, 10)]], [])
        # the free end became a node of its own, which only that wire reaches
        self.assertIn('@40,10', n.nodes)

    def test_terminal_rim_ends_at_the_terminal(self):
        n, lines = fixture()
        lines.append([(40, 0), (40, 7)])
        n.cut(lines, [((40, 10), 2.5, 'T')])
        self.assertIn(('M', 'T'), [(a, b) for a, b, _ in n.segments])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]])
