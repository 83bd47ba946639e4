#!/usr/bin/env python3
"""The sheet's generator places the wires by tools/circuit/layout.py; the
window places its elements by the tables of src/form/Unit1.cpp. A wire
drawn to a lead that moved would end in the void: the two must agree on
every element's place, scale and kind.

    test_layout_matches_form.py TOOLS_DIR UNIT1_CPP"""
import os
import re
import sys
import unittest

TOOLS, UNIT1 = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
sys.path.insert(0, TOOLS)
import layout  # noqa: E402

N = r'(-?\d+)'
RELAY = re.compile(r'\{"(\w+)", &TForm1::\w+, %s, %s, %s, %s, %s, %s, \d+, \d+, (true|false)' % ((N,) * 6))
CONTACT = re.compile(r'\{"(\w+)", &TForm1::\w+, &TForm1::\w+, %s, %s, %s, %s, (s\w+), (\w+), (te\w+), %s, [\w:&]+, '
                     r'(true|false)\}' % ((N,) * 4 + (N,)))
INDICATOR = re.compile(r'\{"(\w+)", &TForm1::\w+, %s, %s\}' % (N, N))
CHECKBOX = re.compile(r'\{"(\w+)", &TForm1::\w+, %s, %s, %s, %s, "' % ((N,) * 4))
LAMP = re.compile(r'lamp\("(\w+)", %s, %s\)' % (N, N))
PICTURE = re.compile(r'picture\("(\w+)", %s, %s, %s, %s\)' % ((N,) * 4))
BOUNDS = re.compile(r'\b(\w+)->SetBounds\(%s, %s, %s, %s\)' % ((N,) * 4))


def form_layout(text):
    """What the window's tables say, in layout.py's terms."""
    relays, contacts, places = {}, {}, {}
    for name, x, y, w, h, size, kind, hidden in RELAY.findall(text):
        relays[name] = (int(x), int(y), int(size), int(kind), hidden == 'true')
    for name, x, y, w, h, side, typek, typeel, size, hidden in CONTACT.findall(text):
        contacts[name] = (int(x), int(y), side, typek, typeel, int(size), hidden == 'true')
    for name, x, y in INDICATOR.findall(text):
        places[name] = (int(x), int(y), 27, 39)
    for name, x, y in LAMP.findall(text):
        places[name] = (int(x), int(y), 21, 20)
    for pattern in (PICTURE, CHECKBOX, BOUNDS):
        for name, x, y, w, h in pattern.findall(text):
            places.setdefault(name, (int(x), int(y), int(w), int(h)))
    return relays, contacts, places


def disagreements(text, lay=layout):
    relays, contacts, places = form_layout(text)
    out = []
    for table, ours, theirs in (('relay', lay.RELAYS, relays), ('contact', lay.CONTACTS, contacts)):
        for name in sorted(set(ours) | set(theirs)):
            if ours.get(name) != theirs.get(name):
                out.append('%s %s: layout.py %s, the window %s' % (table, name, ours.get(name), theirs.get(name)))
    for name, rect in sorted({**lay.PICTURES, **lay.CONTROLS}.items()):
        if places.get(name) != rect:
            out.append('%s: layout.py %s, the window %s' % (name, rect, places.get(name)))
    return out


class LayoutMatchesForm(unittest.TestCase):
    def setUp(self):
        with open(UNIT1, encoding='utf-8') as f:
            self.text = f.read()

    def test_they_agree(self):
        relays, contacts, _ = form_layout(self.text)
        self.assertEqual(len(relays), 20)  # the patterns still read the tables
        self.assertEqual(len(contacts), 31)
        self.assertEqual(disagreements(self.text), [])

    def test_a_changed_row_is_found(self):
        cases = [
            ('a contact moved', '{"NPS_K3", &TForm1::NPS_K3, &TForm1::NPS, 587, 313,',
             '{"NPS_K3", &TForm1::NPS_K3, &TForm1::NPS, 588, 313,', 'contact NPS_K3'),
            ('a relay rescaled', '{"R", &TForm1::R, 842, 396, 32, 48, 40,', '{"R", &TForm1::R, 842, 396, 32, 48, 41,',
             'relay R'),
            ('a lamp moved', 'lamp("L_Y", 129, 154)', 'lamp("L_Y", 129, 155)', 'L_Y'),
            ('a control resized', 'chb_bdr->SetBounds(1037, 34, 12, 17)', 'chb_bdr->SetBounds(1037, 34, 13, 17)',
             'chb_bdr'),
        ]
        for name, old, new, expected in cases:
            with self.subTest(name):
                self.assertIn(old, self.text)
                found = disagreements(self.text.replace(old, new))
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(expected), found)


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]])
