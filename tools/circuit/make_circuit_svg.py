#!/usr/bin/env python3
"""Development script that wrote assets/circuit/circuit.svg, the circuit
sheet of the main window. The SVG is the source the build uses; this script
is kept to redraw it after a layout change:

    python3 tools/circuit/make_circuit_svg.py assets/circuit/circuit.svg
"""
import sys

import layout
from layout import contact_geometry, relay_geometry
from sheet import Sheet, junctions

s = Sheet()
C = {n: contact_geometry(n)[1] for n in __import__('layout').CONTACTS}
R = {n: relay_geometry(n)[1] for n in __import__('layout').RELAYS}
T = s.text


def num(x, y, label, anchor='start'):
    T(x, y, label, 8, anchor)


# ---------------------------------------------------------------- top strip
# Feed "М" through the track relays' front contacts, the panel button in
# parallel with them, then the two locking relays.
s.wire((24, 41), C['SP_K1']['F'])
s.terminal(21, 41)
T(16, 45, 'М', 11, 'end')
s.wire(C['SP_K1']['C'], (104, 41), (104, 40), C['SP2_K1']['F'])
s.wire(C['SP2_K1']['C'], (175, 40), (175, 39), C['z2_K1']['F'])
s.wire((103, 105), (168, 105), (168, 40))
s.dot(168, 40)
s.wire(C['z2_K1']['C'], (259, 39), (259, 40), C['Z1_K1']['F'])
s.box(177, 31, 255, 108)
T(216, 88, '8-22СП', 9, 'middle')
T(216, 101, 'СП', 9, 'middle')
s.box(263, 31, 342, 108)
T(302, 88, '24СП', 9, 'middle')
T(302, 101, 'СП', 9, 'middle')
s.wire(C['Z1_K1']['C'], (590, 40), (590, 137), C['NPS_K1']['C'])
s.dot(350, 40)
T(108, 118, '22/24В', 9, 'start')

# ------------------------------------------------------------ control panel
s.box(8, 70, 190, 510, dash='7,2,1,2')
T(14, 505, 'Пульт табло', 10)
# command feed: down to the control relays' contacts and the point switch
s.wire((350, 40), (350, 112), (240, 112), (240, 312), (250, 312), (250, 342), C['MU2_K1']['C'])
for name, y in (('PU1_K1', 155), ('PU2_K1', 209), ('MU_K1', 263)):
    s.wire((240, y), C[name]['C'])
    s.dot(240, y)
s.wire((240, 225), (178, 225), (178, 237))
s.dot(240, 225)
T(20, 305, 'Стрелочный', 9)
T(20, 317, 'комутатор', 9)
T(20, 329, 'стр 22/24', 9)
# plus commands
s.wire(C['PU1_K1']['F'], (355, 155), (355, 352), (489, 352), C['PPS_PK1']['F'])
s.wire(C['PU2_K1']['F'], (355, 209))
s.dot(355, 209)
s.wire((170, 291), (170, 300), (355, 300))
s.dot(355, 300)
# minus commands
s.wire(C['MU_K1']['F'], (380, 263), (380, 115), (489, 115), C['PPS_PK1']['K'])
s.wire(C['MU2_K1']['F'], (380, 342), (380, 263))
s.dot(380, 263)
s.wire((158, 291), (158, 308), (380, 308))
s.dot(380, 308)
T(363, 168, '+', 11, 'middle')
T(392, 290, '−', 11, 'middle')
# control relay boxes
s.box(230, 125, 370, 305)
T(300, 136, 'НСС  Стр 22/24', 9, 'middle')
for name, lab in (('PU1_K1', 'ПУ1'), ('PU2_K1', 'ПУ2'), ('MU_K1', 'МУ')):
    g = contact_geometry(name)[0]
    T(g[0] + 4, g[1] - 3, lab, 9, 'start')
s.box(245, 320, 318, 382)
T(281, 333, 'НСО Стр14', 8, 'middle')
T(322, 366, 'МУ', 9, 'start')

# lamp circuit: lamp contacts of the point switch, lamps, control repeaters
s.wire((115, 405), (121, 405), (121, 411), (128, 411))
s.wire((115, 417), (124, 417), (124, 476), (114, 476))
s.wire((124, 448), (128, 448))
s.dot(124, 448)
s.wire((114, 488), (121, 488), (121, 483), (128, 483))
s.wire((84, 411), (60, 411), (60, 482), (83, 482))
s.wire((60, 446), (43, 446))
s.terminal(40, 446)
s.dot(60, 446)
T(35, 450, 'МС', 9, 'end')
num(82, 400, '33', 'end')
num(118, 401, '31')
num(118, 428, '32')
num(81, 471, '13', 'end')
num(117, 472, '11')
num(117, 499, '12')
T(139.5, 399, 'З', 9, 'middle')
T(139.5, 436, 'К', 9, 'middle')
T(139.5, 471, 'Ж', 9, 'middle')
s.wire(C['PK2_K2']['F'], (345, 409), (345, 395), (160, 395), (160, 411), (150, 411))
s.wire(C['PK2_K2']['K'], (320, 440), (222, 440), (222, 447), C['MK2_K1']['C'])
s.wire(C['MK2_K1']['F'], (292, 447), (292, 497), (170, 497), (170, 483), (150, 483))
s.wire(C['MK2_K1']['K'], (271, 486), (180, 486), (180, 448), (150, 448))
s.wire(C['PK2_K2']['C'], (256, 409))
s.terminal(253, 409)
T(248, 413, 'КМС', 9, 'end')

# ------------------------------------------------- point control relay boxes
def relay_label(name, dx, dy, label, anchor='middle'):
    g = relay_geometry(name)[0]
    T(g[0] + dx, g[1] + dy, label, 9, anchor)


s.box(193, 388, 338, 672)
T(334, 666, 'стр20', 9, 'end')
T(334, 400, 'С', 9, 'end')
s.wire(R['MK2']['L'], (200, 517), (200, 587), R['VZ2']['L'])
s.wire(R['PK2']['L'], (200, 544))
s.dot(200, 544)
s.wire((200, 587), (200, 637))
s.terminal(200, 640)
s.dot(200, 587)
T(200.5, 653, 'М', 9, 'middle')
s.wire((261, 587), (261, 627), C['MK2_K2']['C'])
s.wire(C['PK2_K1']['F'], (328, 587), (328, 627), C['MK2_K2']['F'])
s.wire((328, 607), (342, 607))
s.terminal(345, 607)
s.dot(328, 607)
T(350, 611, 'П', 9)
s.wire(C['PK2_K1']['K'], (306, 630))
s.terminal(306, 633)
relay_label('MK2', 24, -3, 'МК')
relay_label('PK2', 24, 41, 'ПК')
relay_label('VZ2', 24, 41, 'ВЗ')

s.box(193, 684, 338, 965)
T(334, 960, 'стр18', 9, 'end')
T(334, 696, 'С', 9, 'end')
s.wire(R['VZ']['L'], (200, 706), (200, 828), R['PK']['L'])
s.wire(R['MK']['L'], (200, 792))
s.dot(200, 792)
s.wire((200, 828), (200, 847))
s.terminal(200, 850)
s.dot(200, 828)
T(200.5, 863, 'М', 9, 'middle')
s.wire(R['VZ']['R'], C['PK_K2']['C'])
s.wire(C['MK_K1']['C'], (259, 742), (259, 706))
s.dot(259, 706)
s.wire(C['PK_K2']['F'], (326, 706), (326, 742), C['MK_K1']['F'])
s.wire((326, 724), (342, 724))
s.terminal(345, 724)
s.dot(326, 724)
T(350, 728, 'П', 9)
# the repeaters ПК/МК of стр20 are fed through the front contacts of ПК/МК
s.wire(C['PK_K1']['C'], (210, 874), (210, 906), C['MK_K2']['C'])
s.wire((210, 890), (203, 890))
s.dot(210, 890)
s.terminal(200, 890)
T(200.5, 884, 'П', 9, 'middle')
s.wire(C['PK_K1']['F'], (365, 874), (365, 544), R['PK2']['R'])
s.wire(C['PK_K1']['K'], (298, 915))
s.terminal(298, 918)
s.wire(C['MK_K2']['F'], (283, 906), (283, 928), (375, 928), (375, 517), R['MK2']['R'])
s.wire(C['MK_K2']['K'], (263, 948))
s.terminal(263, 951)
relay_label('VZ', 23, -3, 'ВЗ')
relay_label('MK', 23, -3, 'МК')
relay_label('PK', 23, 41, 'ПК')

# ---------------------------------------------------------- starting block
s.box(440, 20, 758, 948, width=1.4)
T(745, 42, 'ПС-220', 11, 'end')
T(745, 58, 'Стр22/24', 10, 'end')
# start relay НПС and its hold
s.wire(C['PPS_PK1']['C'], R['NPS']['L'])
s.wire(R['NPS']['R'], (660, 241), (660, 296))
s.wire((660, 302), (660, 337))
s.terminal(660, 340)
s.capacitor_v(660, 299)
T(650, 304, '500МК', 9, 'end')
T(670, 309, '+', 8)  # the plate on the feed side
T(665, 344, 'П', 9)
s.wire((560, 241), (560, 252))
s.diode_down(560, 257, 'Д')
s.wire((560, 262), (560, 330), (660, 330))
s.resistor_v(560, 276, 300, '100')
s.dot(560, 241)
s.dot(660, 330)
relay_label('NPS', 24, -4, 'НПС')
# polar start relay ППС
s.wire(C['NPS_K1']['F'], (498, 137), (498, 185), (690, 185), (690, 220), R['PPS']['L'])
s.wire(R['PPS']['R'], (752, 220), (752, 235), R['PPS']['R2'])
s.wire(R['PPS']['L2'], (680, 235), (680, 360), (470, 360), (470, 382), C['NPS_K2']['F'])
s.wire(C['NPS_K2']['C'], (575, 382))
s.terminal(578, 382)
T(583, 386, 'П', 9)
relay_label('PPS', 23, -4, 'ППС')
# pole changer on the line wires
s.wire(C['NPS_K3']['C'], (662, 636))
s.terminal(665, 636)
T(670, 640, 'П', 9)
s.wire(C['NPS_K3']['F'], (540, 636), (540, 635), C['PPS_PK2']['C'])
s.wire(C['NPS_K3']['K'], (599, 675))
s.terminal(599, 678)
s.wire(C['NPS_K4']['F'], (540, 726), (540, 725), C['PPS_PK3']['C'])
s.wire(C['PPS_PK2']['F'], C['PPS_PK3']['K'])
s.wire((476, 688), (830, 688), (830, 700), (858, 700), R['R']['T'])
s.dot(476, 688)
s.wire(C['PPS_PK2']['K'], (476, 600), (452, 600), (452, 760), (476, 760), C['PPS_PK3']['F'])
s.wire((452, 760), (452, 840), (858, 840), (858, 815))
s.wire((858, 790), R['R']['B'])
s.resistor_v(858, 790, 815, '18кОм')
s.dot(452, 760)
s.wire(C['NPS_K4']['C'], (700, 726), (700, 745))
s.resistor_v(700, 745, 768, '1000')
s.wire((700, 768), (700, 787))
s.capacitor_v(700, 790, '10,0')
s.wire((700, 793), (700, 840))
s.dot(700, 840)
T(762, 684, 'Л1', 10)
T(762, 836, 'Л2', 10)
# the line wires go on past the track box to both point machines, in the
# gap between the upper machine and the boxes below it
s.wire((780, 840), (780, 537), (1091, 537), (1091, 637), (1083, 637))
s.dot(780, 840)
s.wire((790, 688), (790, 543), (1047, 543), (1047, 637), (1055, 637))
s.dot(790, 688)
s.post(1047, 575)
T(1041, 579, 'Л1', 9, 'end')
s.post(1091, 575)
T(1097, 579, 'Л2', 9)
# control relay ОК
s.wire(C['NPS_K4']['K'], (599, 770), (581, 770), R['OK']['T'])
s.wire(R['OK']['B'], (581, 832), (640, 832), (640, 820))
s.coil_v(640, 796)
s.wire((640, 796), (640, 786))
s.terminal(640, 783)
s.arc('M%g %ga4 4 0 0 0 0 8a4 4 0 0 0 0 8a4 4 0 0 0 0 8' % (652.5, 796))
s.line(645.5, 794, 645.5, 822, 1)
s.line(647.5, 794, 647.5, 822, 1)
s.wire((652, 796), (652, 786))
s.terminal(652, 783)
s.wire((652, 820), (652, 832), (665, 832))
s.terminal(668, 832)
T(658, 812, 'КТ', 9)
T(636, 786, 'М', 9, 'end')
relay_label('OK', 34, 20, 'ОК', 'start')
s.wire(C['OK_K2']['C'], (450, 533), (450, 520))
s.terminal(450, 517)
s.wire(C['OK_K2']['F'], (535, 533))
s.terminal(538, 533)
s.wire(C['OK_K2']['K'], (507, 578))
s.terminal(507, 581)
s.wire(C['OK_K1']['C'], (450, 893), (450, 881))
s.terminal(450, 878)
T(450.5, 871, 'П', 9, 'middle')
# The control relays ПК/МК: the feed through ОК's front contact comes in
# between the two change-over contacts (the front of ППС meets the back of
# ОК there) and their commons are joined, so that ПК is fed through ОК back
# and ППС back, МК through ППС front and ОК front.
s.wire(C['OK_K1']['F'], (530, 893), (530, 892), C['PPS_PK4']['F'])
s.wire(C['PPS_PK4']['C'], (610, 878), (610, 908), C['OK_PK1']['C'])
s.wire(C['PPS_PK4']['K'], (554, 852), (405, 852), (405, 828), R['PK']['R'])
s.wire(C['OK_PK1']['F'], (554, 940), (395, 940), (395, 792), R['MK']['R'])

def covered(box, rect):
    x, y, w, h = box
    rx, ry, rw, rh = rect
    return x < rx + rw and rx < x + w and y < ry + rh and ry < y + h


element_rects = ([contact_geometry(n)[0] for n in C] + [relay_geometry(n)[0] for n in R] +
                 [layout.rect_of(layout.PICTURES, n) for n in layout.PICTURES])

# coil terminals of the relays: one winding pair 1-4 (windings in series),
# or 1-3 and 2-4 where both windings are drawn
for name, hidden in ((n, v[-1]) for n, v in __import__('layout').RELAYS.items()):
    if hidden:
        continue
    leads = R[name]
    numbers = ({'L': '1', 'R': '3', 'L2': '2', 'R2': '4'} if 'L2' in leads else
               {'L': '1', 'R': '4', 'T': '1', 'B': '4'})
    for key, (lx, ly) in leads.items():
        # above the lead, or below it where an element would cover the number
        if key in ('L', 'L2'):
            places = [(lx - 1, ly - 2, 'end'), (lx - 1, ly + 8, 'end')]
        elif key in ('R', 'R2'):
            places = [(lx + 2, ly - 2, 'start'), (lx + 2, ly + 8, 'start')]
        elif key == 'T':
            places = [(lx + 3, ly - 1, 'start')]
        else:
            places = [(lx + 3, ly + 8, 'start')]
        for tx, ty, anchor in places:
            x0 = tx - 5 if anchor == 'end' else tx
            if not any(covered((x0, ty - 6, 5, 7), r) for r in element_rects):
                T(tx, ty, numbers[key], 7, anchor)
                break

# contact numbers in the starting block
for name, dx, dy, lab in (('NPS_K1', 2, -3, '61'), ('NPS_K2', 2, -3, '41'), ('NPS_K3', 2, -3, '21'),
                          ('NPS_K4', 2, -3, '81'), ('PPS_PK1', 20, -3, '121'), ('PPS_PK2', 20, -3, '141'),
                          ('PPS_PK3', 20, -3, '111'), ('OK_K1', 0, -3, '11'), ('OK_K2', 0, -3, '21')):
    g = contact_geometry(name)[0]
    num(g[0] + dx, g[1] + dy, lab)
num(600, 872, '111')
num(600, 920, '131')

# ------------------------------------------------------------- track box
s.box(815, 550, 918, 945)
T(912, 940, 'ТЯ', 10, 'end')
s.wire(C['R_PK1']['C'], (806, 582))
s.terminal(803, 582)
T(803.5, 576, 'П', 9, 'middle')
s.wire(C['R_PK2']['C'], (806, 640))
s.terminal(803, 640)
T(803.5, 634, 'М', 9, 'middle')
s.wire(C['R_PK1']['K'], (883, 610), (884, 610), C['R_PK2']['F'])
s.wire((884, 610), (985, 610), (985, 637), (977, 637))
s.dot(884, 610)
s.wire(C['R_PK2']['K'], (884, 690), (930, 690), (930, 637), (949, 637))
s.wire(C['R_PK1']['F'], (883, 520))
relay_label('R', 36, 28, 'Р', 'start')
num(893, 578, '111')
num(893, 636, '121')

# ----------------------------------------------------------- point machines
def machine_column(pics, left_nums, right_nums):
    """Wire a column of three indicator pictures: each side's contacts in
    series (bottom post of one to the top post of the next)."""
    for side in ('L', 'R'):
        for a, b in zip(pics, pics[1:]):
            xa, ya = a
            xb, yb = b
            if side == 'L':
                s.wire((xa - 1, ya + 34), (min(xa, xb) - 9, ya + 34), (min(xa, xb) - 9, yb + 4), (xb - 1, yb + 4))
            else:
                s.wire((xa + 27, ya + 34), (max(xa, xb) + 35, ya + 34), (max(xa, xb) + 35, yb + 4), (xb + 27, yb + 4))
    for i, (x, y) in enumerate(pics):
        num(x - 3, y + 2, left_nums[2 * i], 'end')
        num(x - 3, y + 44, left_nums[2 * i + 1], 'end')
        num(x + 30, y + 2, right_nums[2 * i])
        num(x + 30, y + 44, right_nums[2 * i + 1])


def motor(cx, cy, label):
    s.circle(cx + .5, cy + .5, 15)
    T(cx + .5, cy + 5, 'М', 12, 'middle')
    T(cx + 20, cy - 14, label, 9)


# lower machine (first machine)
s.box(928, 550, 1145, 945, width=1.4)
T(1139, 566, 'СП-6', 11, 'end')
lower_l = [(950, 633), (949, 705), (950, 777)]
lower_r = [(1056, 633), (1056, 705), (1056, 777)]
machine_column(lower_l, ['41', '42', '43', '44', '45', '46'], ['31', '32', '33', '34', '35', '36'])
machine_column(lower_r, ['21', '22', '23', '24', '25', '26'], ['11', '12', '13', '14', '15', '16'])
motor(1010, 885, 'МСП')
s.wire((949, 811), (940, 811), (940, 850))
s.coil_v(940, 850)
s.wire((940, 874), (940, 885), (994, 885))
T(932, 866, '1М', 9, 'end')
s.wire((977, 811), (985, 811), (985, 830), (1010, 830), (1010, 869))
s.wire((1055, 811), (1047, 811), (1047, 850))
s.coil_v(1047, 850)
T(1057, 866, '2М', 9)
s.wire((1047, 874), (1047, 885), (1026, 885))
s.wire((1083, 811), (1091, 811), (1091, 905), (1060, 905))
s.line(1060, 905.5, 1045, 898, 1.2)
s.wire((1043, 905), (1010, 905), (1010, 901))
T(1052, 920, 'БК', 9, 'middle')

# upper machine (second machine), drawn turned by a half turn
s.box(818, 135, 1035, 530, width=1.4)
T(1029, 151, 'СП-6', 11, 'end')
upper_l = [(858, 280), (859, 352), (859, 424)]
upper_r = [(964, 279), (965, 351), (965, 423)]
machine_column(upper_l, ['16', '15', '14', '13', '12', '11'], ['26', '25', '24', '23', '22', '21'])
machine_column(upper_r, ['36', '35', '34', '33', '32', '31'], ['46', '45', '44', '43', '42', '41'])
motor(985, 196, 'МСП')
s.wire((857, 284), (849, 284), (849, 224))
s.coil_v(849, 200)
T(841, 216, '1М', 9, 'end')
s.wire((849, 200), (849, 180), (930, 180), (930, 196), (969, 196))
s.wire((885, 284), (894, 284), (894, 240), (925, 240), (925, 218), (985, 218), (985, 212))
s.wire((963, 283), (955, 283), (955, 270), (1010, 270), (1010, 244))
s.coil_v(1010, 220)
T(1018, 236, '2М', 9)
s.wire((1010, 220), (1010, 196), (1001, 196))
s.wire((991, 283), (1022, 283), (1022, 262))
s.terminal(1022, 259)
T(1022, 252, 'БК', 9, 'middle')
s.wire((858, 458), (849, 458), (849, 543))
s.dot(849, 543)
s.post(849, 515)
T(843, 519, 'Л1', 9, 'end')
s.wire((886, 458), (883, 458), (883, 520))
s.wire((992, 457), (1000, 457), (1000, 537))
s.dot(1000, 537)
s.post(1000, 515)
T(1006, 519, 'Л2', 9)
s.wire((964, 457), (955, 457), (955, 490), (1072, 490), (1072, 446))
# УПМ frame and the БДР block
s.box(1050, 135, 1095, 530)
T(1072.5, 150, 'УПМ', 9, 'middle')
T(1072.5, 162, '- 24', 9, 'middle')
T(1051, 367, 'БДР', 9)
s.box(1056, 376, 1089, 446)
s.wire((1072, 376), (1072, 300))
s.terminal(1072, 297)
s.wire((1072, 382), (1072, 388))
s.resistor_v(1072, 388, 410)
s.wire((1072, 410), (1072, 420))
s.diode_down(1072, 425)
s.wire((1072, 430), (1072, 440))

joins, crossings = junctions(s)
assert all(p in s.dots for p in joins), [p for p in joins if p not in s.dots]
assert all(p in joins for p in s.dots), [p for p in s.dots if p not in joins]

out = sys.argv[1] if len(sys.argv) > 1 else 'circuit.svg'
with open(out, 'w', encoding='utf-8') as f:
    f.write(s.svg())
