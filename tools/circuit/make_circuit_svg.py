#!/usr/bin/env python3
"""Development script that wrote assets/circuit/circuit.svg, the circuit
sheet of the main window. The SVG is the source the build uses; this script
is kept to redraw it after a layout change:

    python3 tools/circuit/make_circuit_svg.py assets/circuit/circuit.svg
"""
import os
import sys

import layout
from layout import contact_geometry, relay_geometry
from netlist import Netlist
from sheet import ALWAYS, P, S, Sheet, junctions
from sheet import T as term

s = Sheet()
C = {n: contact_geometry(n)[1] for n in __import__('layout').CONTACTS}
R = {n: relay_geometry(n)[1] for n in __import__('layout').RELAYS}
T = s.text


# Terminal and contact numbers: as large and dark as the relay names.
LABEL = 9


def num(x, y, label, anchor='start'):
    T(x, y, label, LABEL, anchor)


# How the sheet names each element a person sees on it: its label, and the
# box it stands in where the same label occurs twice ("ПК стр18", "СП
# 8-22СП"). Written into the netlist, from where the program's tooltips and
# the meter's points take them.
DESIGNATIONS = {}


def designate(element, text):
    assert element not in DESIGNATIONS, element
    DESIGNATIONS[element] = text


# ------------------------------------------------------------- conditions
# When current flows through each wire: the feeds it belongs to and the
# terms of its branch that must conduct (the wire is live when its feed is
# fed and every term of one of its ways is closed).
TRACK_SP = S('SP_K1 front', 'SP2_K1 front')
TRACK = P(TRACK_SP, 'chb_VK')
LOCK = S('z2_K1 front', 'Z1_K1 front')
COMMAND = {
    'PU1': S('PU1_K1 front', 'PPS_PK1 front'), 'PU2': S('PU2_K1 front', 'PPS_PK1 front'),
    'sk_p': S('sk_p', 'PPS_PK1 front'),
    'MU': S('MU_K1 front', 'PPS_PK1 back'), 'MU2': S('MU2_K1 front', 'PPS_PK1 back'),
    'sk_m': S('sk_m', 'PPS_PK1 back'),
}


def start(*commands, track=TRACK):
    """НПС fed over the start branch (sections, locking, a command)."""
    return ('NPS', S(track, LOCK, P(*[COMMAND[c] for c in commands or COMMAND])))


def pps(track=TRACK):
    return ('PPS', S(track, LOCK, 'NPS_K1 front', 'NPS_K2 front'))


# The pole changer: НПС's front contacts, ППС's contacts on one side.
POLE_PLUS = S('PPS_PK2 front', 'PPS_PK3 front')
POLE_MINUS = S('PPS_PK2 back', 'PPS_PK3 back')
POLE = S('NPS_K3 front', 'NPS_K4 front', P(POLE_PLUS, POLE_MINUS))
LINE_FEEDS = ('R', 'Dvigatel', 'Dvig2')


def pole(side=None):
    c = S(POLE, side) if side else POLE
    return [(f, c) for f in LINE_FEEDS]


def feeds(*names, cond=ALWAYS):
    return [(n, cond) for n in names]


# ---------------------------------------------------------------- top strip
# Feed "М" through the track relays' front contacts, the panel button in
# parallel with them, then the two locking relays.
STRIP = [start(), pps()]
s.wire((24, 41), C['SP_K1']['F'], on=[start(track=TRACK_SP), pps(TRACK_SP)])
s.terminal(21, 41, name='М')
T(16, 45, 'М', 11, 'end')
s.wire(C['SP_K1']['C'], (104, 41), (104, 40), C['SP2_K1']['F'], on=[start(track=TRACK_SP), pps(TRACK_SP)])
s.wire(C['SP2_K1']['C'], (168, 40), on=[start(track=TRACK_SP), pps(TRACK_SP)])
s.wire((168, 40), (175, 40), (175, 39), C['z2_K1']['F'], on=STRIP)
s.wire((103, 105), (168, 105), (168, 40), on=[start(track=term('chb_VK')), pps(term('chb_VK'))])
s.dot(168, 40)
s.wire(C['z2_K1']['C'], (259, 39), (259, 40), C['Z1_K1']['F'], on=STRIP)
# the locking relays' boxes start below the check boxes laid over them
s.box(177, 33, 255, 108)
T(216, 88, '8-22СП', 9, 'middle')
T(216, 101, 'СП', 9, 'middle')
s.box(263, 33, 342, 108)
T(302, 88, '24СП', 9, 'middle')
T(302, 101, 'СП', 9, 'middle')
# each section's box holds its track relay СП and its locking relay З (the
# check box laid over the box reads З)
designate('SP', 'СП 8-22СП')
designate('z2', 'З 8-22СП')
designate('SP2', 'СП 24СП')
designate('Z1', 'З 24СП')
s.wire(C['Z1_K1']['C'], (350, 40), on=STRIP)
s.wire((350, 40), (590, 40), (590, 137), C['NPS_K1']['C'], on=[pps()])
s.dot(350, 40)
T(108, 118, '22/24В', 9, 'start')
designate('chb_VK', '22/24В')  # the panel's button, by the label it is drawn under

# ------------------------------------------------------------ control panel
s.box(8, 70, 190, 510, dash='7,2,1,2')
T(14, 505, 'Пульт табло', 10)
# command feed: down to the control relays' contacts and the point switch
# (the rail passes the commands from the top down: ПУ1, ПУ2, the switch, МУ, МУ2)
s.wire((350, 40), (350, 112), (240, 112), (240, 155), on=[start()])
s.wire((240, 155), (240, 209), on=[start('PU2', 'sk_p', 'sk_m', 'MU', 'MU2')])
s.wire((240, 209), (240, 225), on=[start('sk_p', 'sk_m', 'MU', 'MU2')])
s.wire((240, 225), (240, 263), on=[start('MU', 'MU2')])
s.wire((240, 263), (240, 312), (250, 312), (250, 342), C['MU2_K1']['C'], on=[start('MU2')])
for name, y, command in (('PU1_K1', 155, 'PU1'), ('PU2_K1', 209, 'PU2'), ('MU_K1', 263, 'MU')):
    s.wire((240, y), C[name]['C'], on=[start(command)])
    s.dot(240, y)
s.wire((240, 225), (178, 225), (178, 237), on=[start('sk_p', 'sk_m')])
s.dot(240, 225)
T(20, 305, 'Стрелочный', 9)
T(20, 317, 'комутатор', 9)
T(20, 329, 'стр 22/24', 9)
# plus commands
s.wire(C['PU1_K1']['F'], (355, 155), (355, 209), on=[start('PU1')])
s.wire((355, 209), (355, 300), on=[start('PU1', 'PU2')])
s.wire((355, 300), (355, 352), (489, 352), C['PPS_PK1']['F'], on=[start('PU1', 'PU2', 'sk_p')])
s.wire(C['PU2_K1']['F'], (355, 209), on=[start('PU2')])
s.dot(355, 209)
s.wire((170, 291), (170, 300), (355, 300), on=[start('sk_p')])
s.dot(355, 300)
# minus commands
s.wire(C['MU_K1']['F'], (380, 263), on=[start('MU')])
s.wire((380, 263), (380, 115), (489, 115), C['PPS_PK1']['K'], on=[start('MU', 'MU2', 'sk_m')])
s.wire(C['MU2_K1']['F'], (380, 342), (380, 308), on=[start('MU2')])
s.wire((380, 308), (380, 263), on=[start('MU2', 'sk_m')])
s.dot(380, 263)
s.wire((158, 291), (158, 308), (380, 308), on=[start('sk_m')])
s.dot(380, 308)
T(363, 168, '+', 11, 'middle')
T(392, 290, '−', 11, 'middle')
# control relay boxes
s.box(230, 125, 370, 305)
T(300, 136, 'НСС  Стр 22/24', 9, 'middle')
for name, lab in (('PU1_K1', 'ПУ1'), ('PU2_K1', 'ПУ2'), ('MU_K1', 'МУ')):
    g = contact_geometry(name)[0]
    T(g[0] + 4, g[1] - 3, lab, 9, 'start')
    designate(name.split('_')[0], lab)
s.box(245, 320, 318, 382)
T(281, 333, 'НСО Стр14', 8, 'middle')
T(322, 366, 'МУ', 9, 'start')
designate('MU2', 'МУ стр14')
# the point switch on the panel, named as its caption on the form
designate('sk', 'стр. коммутатор')
# its positions, as the conditions cite them
designate('sk_p', 'стр. коммутатор «+»')
designate('sk_m', 'стр. коммутатор «-»')

# lamp circuit: lamp contacts of the point switch, lamps, control repeaters
LAMPS = feeds('L_G', 'L_R', 'L_Y')
s.wire((115, 405), (121, 405), (121, 411), (128, 411), on=feeds('L_G'))
s.wire((115, 417), (124, 417), (124, 448), on=feeds('L_R'))
s.wire((124, 448), (124, 476), (114, 476), on=feeds('L_R'))
s.wire((124, 448), (128, 448), on=feeds('L_R'))
s.dot(124, 448)
s.wire((114, 488), (121, 488), (121, 483), (128, 483), on=feeds('L_Y'))
s.wire((84, 411), (60, 411), (60, 446), on=LAMPS)
s.wire((60, 446), (60, 482), (83, 482), on=LAMPS)
s.wire((60, 446), (43, 446), on=LAMPS)
s.terminal(40, 446, name='МС')
s.dot(60, 446)
T(35, 450, 'МС', 9, 'end')
# the numbers stay clear of the wires that join the two switch contacts
num(82, 400, '33', 'end')
num(118, 401, '31')
num(122, 430, '32', 'end')
num(81, 471, '13', 'end')
num(122, 470, '11', 'end')
num(117, 499, '12')
for lamp, y, lab in (('L_G', 399, 'З'), ('L_R', 436, 'К'), ('L_Y', 471, 'Ж')):
    T(139.5, y, lab, 9, 'middle')
    designate(lamp, lab)
s.wire(C['PK2_K2']['F'], (345, 409), (345, 395), (160, 395), (160, 411), (150, 411), on=feeds('L_G'))
s.wire(C['PK2_K2']['K'], (320, 440), (222, 440), (222, 447), C['MK2_K1']['C'], on=feeds('L_R', 'L_Y'))
s.wire(C['MK2_K1']['F'], (292, 447), (292, 497), (170, 497), (170, 483), (150, 483), on=feeds('L_Y'))
s.wire(C['MK2_K1']['K'], (271, 486), (180, 486), (180, 448), (150, 448), on=feeds('L_R'))
s.wire(C['PK2_K2']['C'], (256, 409), on=LAMPS)
s.terminal(253, 409, name='КМС')
T(248, 413, 'КМС', 9, 'end')

# ------------------------------------------------- point control relay boxes
def relay_label(name, dx, dy, label, anchor='middle', box=None):
    g = relay_geometry(name)[0]
    T(g[0] + dx, g[1] + dy, label, 9, anchor)
    designate(name, label + (' ' + box if box else ''))


s.box(193, 388, 338, 672)
T(334, 666, 'стр20', 9, 'end')
T(199, 407, 'С', 9)  # under the lamp wire that crosses the box's top
s.wire(R['MK2']['L'], (200, 517), (200, 544), on=feeds('MK2'))
s.wire((200, 544), (200, 587), on=feeds('MK2', 'PK2'))
s.wire((200, 587), R['VZ2']['L'], on=feeds('VZ2'))
s.wire(R['PK2']['L'], (200, 544), on=feeds('PK2'))
s.dot(200, 544)
s.wire((200, 587), (200, 637), on=feeds('MK2', 'PK2', 'VZ2'))
s.terminal(200, 640, name='М')
s.dot(200, 587)
T(200.5, 653, 'М', 9, 'middle')
# ВЗ's lead meets PK2_K1's common lead here, and the wire from MK2_K2
s.dot(261, 587, leads=True, on=feeds('VZ2'))
s.wire((261, 587), (261, 627), C['MK2_K2']['C'], on=feeds('VZ2', cond=term('MK2_K2 front')))
s.wire(C['PK2_K1']['F'], (328, 587), (328, 607), on=feeds('VZ2', cond=term('PK2_K1 front')))
s.wire((328, 607), (328, 627), C['MK2_K2']['F'], on=feeds('VZ2', cond=term('MK2_K2 front')))
s.wire((328, 607), (342, 607), on=feeds('VZ2'))
s.terminal(345, 607, name='П')
s.dot(328, 607)
T(350, 611, 'П', 9)
# PK2_K1's back contact is not used: a short stub clear of MK2_K2 below it
s.wire(C['PK2_K1']['K'], (306, 621), (288, 621))
s.terminal(285.5, 621, 1.5)
relay_label('MK2', 24, -3, 'МК', box='стр20')
relay_label('PK2', 24, 41, 'ПК', box='стр20')
relay_label('VZ2', 24, 41, 'ВЗ', box='стр20')

s.box(193, 684, 338, 965)
T(334, 960, 'стр18', 9, 'end')
T(334, 696, 'С', 9, 'end')
s.wire(R['VZ']['L'], (200, 706), (200, 792), on=feeds('VZ'))
s.wire((200, 792), (200, 828), on=feeds('VZ', 'MK'))
s.wire((200, 828), R['PK']['L'], on=feeds('PK'))
s.wire(R['MK']['L'], (200, 792), on=feeds('MK'))
s.dot(200, 792)
s.wire((200, 828), (200, 847), on=feeds('VZ', 'MK', 'PK'))
s.terminal(200, 850, name='М')
s.dot(200, 828)
T(200.5, 863, 'М', 9, 'middle')
s.wire(R['VZ']['R'], (259, 706), on=feeds('VZ'))
s.wire((259, 706), C['PK_K2']['C'], on=feeds('VZ', cond=term('PK_K2 front')))
s.wire(C['MK_K1']['C'], (259, 742), (259, 706), on=feeds('VZ', cond=term('MK_K1 front')))
s.dot(259, 706)
s.wire(C['PK_K2']['F'], (326, 706), (326, 724), on=feeds('VZ', cond=term('PK_K2 front')))
s.wire((326, 724), (326, 742), C['MK_K1']['F'], on=feeds('VZ', cond=term('MK_K1 front')))
s.wire((326, 724), (342, 724), on=feeds('VZ'))
s.terminal(345, 724, name='П')
s.dot(326, 724)
T(350, 728, 'П', 9)
# the repeaters ПК/МК of стр20 are fed through the front contacts of ПК/МК
s.wire(C['PK_K1']['C'], (210, 874), (210, 890), on=feeds('PK2', cond=term('PK_K1 front')))
s.wire((210, 890), (210, 906), C['MK_K2']['C'], on=feeds('MK2', cond=term('MK_K2 front')))
s.wire((210, 890), (203, 890), on=feeds('PK2', 'MK2'))
s.dot(210, 890)
s.terminal(200, 890, name='П')
T(200.5, 884, 'П', 9, 'middle')
s.wire(C['PK_K1']['F'], (365, 874), (365, 544), R['PK2']['R'], on=feeds('PK2'))
s.wire(C['PK_K1']['K'], (298, 915))
s.terminal(298, 918)
s.wire(C['MK_K2']['F'], (283, 906), (283, 928), (375, 928), (375, 517), R['MK2']['R'], on=feeds('MK2'))
s.wire(C['MK_K2']['K'], (263, 948))
s.terminal(263, 951)
relay_label('VZ', 23, 42, 'ВЗ', box='стр18')  # below the relay: the box's top runs above it
relay_label('MK', 23, -3, 'МК', box='стр18')
relay_label('PK', 23, 41, 'ПК', box='стр18')

# ---------------------------------------------------------- starting block
s.box(440, 20, 758, 948)
T(745, 42, 'ПС-220', 11, 'end')
T(745, 58, 'Стр22/24', 10, 'end')
# start relay НПС and its hold
# NPS is fed over the start branch, held by the capacitor through the diode
# and resistor (conder), and held by the running motor (not drawn)
HOLD = feeds('NPS', cond=term('conder'))
s.wire(C['PPS_PK1']['C'], (560, 241), on=[start()])
s.wire((560, 241), R['NPS']['L'], on=[start()] + HOLD)
s.wire(R['NPS']['R'], (660, 241), (660, 296), on=feeds('NPS'))
s.wire((660, 302), (660, 330), on=feeds('NPS'))
s.wire((660, 330), (660, 337), on=[start()])
s.terminal(660, 340, name='П')
s.capacitor_v(660, 299)
T(650, 304, '500МК', 9, 'end')
designate('C_hold', '500МК')
designate('conder', '500МК')  # the hold of НПС, as the circuit's conditions cite it
T(670, 309, '+', 9)  # the plate on the feed side
T(665, 344, 'П', 9)
s.wire((560, 241), (560, 252), on=HOLD)
s.diode_down(560, 257, 'Д')
s.wire((560, 262), (560, 330), (660, 330), on=HOLD)
s.resistor_v(560, 276, 300, '100')
s.dot(560, 241)
s.dot(660, 330)
relay_label('NPS', 24, -4, 'НПС')
# polar start relay ППС
s.wire(C['NPS_K1']['F'], (498, 137), (498, 185), (690, 185), (690, 220), R['PPS']['L'], on=[pps()])
s.wire(R['PPS']['R'], (752, 220), (752, 235), R['PPS']['R2'], on=[pps()])
s.wire(R['PPS']['L2'], (680, 235), (680, 360), (470, 360), (470, 382), C['NPS_K2']['F'], on=[pps()])
s.wire(C['NPS_K2']['C'], (575, 382), on=[pps()])
s.terminal(578, 382, name='П')
T(583, 386, 'П', 9)
relay_label('PPS', 23, -4, 'ППС')
# pole changer on the line wires
# the line wires Л1, Л2 carry the feed of R and of both motors; the
# control relay's current comes back over them too
MOTORS = ('Dvigatel', 'Dvig2')
LINE = pole() + feeds(*MOTORS, 'OK')
s.wire(C['NPS_K3']['C'], (662, 636), on=pole())
s.terminal(665, 636, name='П')
T(670, 640, 'П', 9)
s.wire(C['NPS_K3']['F'], (540, 636), (540, 635), C['PPS_PK2']['C'], on=pole())
s.wire(C['NPS_K3']['K'], (599, 675))
s.terminal(599, 678)
s.wire(C['NPS_K4']['F'], (540, 726), (540, 725), C['PPS_PK3']['C'], on=pole())
s.wire(C['PPS_PK2']['F'], (476, 688), on=pole(POLE_PLUS))
s.wire((476, 688), C['PPS_PK3']['K'], on=pole(POLE_MINUS))
s.wire((476, 688), (790, 688), on=LINE)
s.wire((790, 688), (830, 688), (830, 700), (858, 700), R['R']['T'], on=pole())
s.dot(476, 688)
s.wire(C['PPS_PK2']['K'], (476, 600), (452, 600), (452, 760), on=pole(POLE_MINUS))
s.wire((452, 760), (476, 760), C['PPS_PK3']['F'], on=pole(POLE_PLUS))
s.wire((452, 760), (452, 840), (700, 840), on=pole())
s.wire((700, 840), (780, 840), on=LINE)
s.wire((780, 840), (858, 840), (858, 815), on=pole())
s.wire((858, 790), R['R']['B'], on=pole())
s.resistor_v(858, 790, 815, '18кОм')
s.dot(452, 760)
# NPS_K4's common: the line's other end over the pole changer, or the
# control relay's feed when NPS is down
SUPPRESSOR = pole() + feeds('OK', cond=term('NPS_K4 back'))
s.wire(C['NPS_K4']['C'], (700, 726), (700, 745), on=SUPPRESSOR)
s.resistor_v(700, 745, 768, '1000')
s.wire((700, 768), (700, 787), on=SUPPRESSOR)
s.capacitor_v(700, 790, '10,0')
designate('C_suppr', '10,0')
s.wire((700, 793), (700, 840), on=SUPPRESSOR)
s.dot(700, 840)
T(762, 684, 'Л1', 10)
T(762, 836, 'Л2', 10)
designate('L1', 'Л1')  # the line wires by the terminals they leave from
designate('L2', 'Л2')
# the line wires go on past the track box to both point machines, in the
# gap between the upper machine and the boxes below it
TO_MACHINES = feeds(*MOTORS, 'OK')
TO_LOWER = feeds('Dvigatel', 'OK')
TO_UPPER = feeds('Dvig2', 'OK')
s.wire((780, 840), (780, 537), (1011, 537), on=TO_MACHINES)
s.wire((1011, 537), (1102, 537), (1102, 637), (1083, 637), on=TO_LOWER)
s.dot(780, 840)
s.wire((790, 688), (790, 543), (840, 543), on=TO_MACHINES)
s.wire((840, 543), (1039, 543), (1039, 637), (1055, 637), on=TO_LOWER)
s.dot(790, 688)
s.post(1039, 575, name='Dvigatel.Л1')
T(1033, 579, 'Л1', 9, 'end')
s.post(1102, 575, name='Dvigatel.Л2')
T(1108, 579, 'Л2', 9)
# control relay ОК
OKF = feeds('OK')
s.wire(C['NPS_K4']['K'], (599, 770), (581, 770), R['OK']['T'], on=OKF)
s.wire(R['OK']['B'], (581, 832), (640, 832), (640, 820), on=OKF)
s.coil_v(640, 796)
s.wire((640, 796), (640, 786), on=OKF)
s.terminal(640, 783, name='М')
s.arc('M%g %ga4 4 0 0 0 0 8a4 4 0 0 0 0 8a4 4 0 0 0 0 8' % (652.5, 796))
s.line(645.5, 794, 645.5, 822)
s.line(647.5, 794, 647.5, 822)
s.wire((652, 796), (652, 786), on=OKF)
s.terminal(652, 783, name='КТ.1')
s.wire((652, 820), (652, 832), (665, 832), on=OKF)
s.terminal(668, 832, name='КТ.2')
T(658, 812, 'КТ', 9)
designate('КТ', 'КТ')
T(636, 786, 'М', 9, 'end')
relay_label('OK', 34, 20, 'ОК', 'start')
s.wire(C['OK_K2']['C'], (450, 533), (450, 520))
s.terminal(450, 517)
s.wire(C['OK_K2']['F'], (535, 533))
s.terminal(538, 533)
s.wire(C['OK_K2']['K'], (507, 578))
s.terminal(507, 581)
CONTROL = feeds('PK', 'MK')
s.wire(C['OK_K1']['C'], (450, 893), (450, 881), on=CONTROL)
s.terminal(450, 878, name='П')
T(450.5, 871, 'П', 9, 'middle')
# The control relays ПК/МК: the feed through ОК's front contact comes in
# between the two change-over contacts (the front of ППС meets the back of
# ОК there) and their commons are joined, so that ПК is fed through ОК back
# and ППС back, МК through ППС front and ОК front.
s.wire(C['OK_K1']['F'], (530, 893), (530, 892), C['PPS_PK4']['F'], on=CONTROL)
s.wire(C['PPS_PK4']['C'], (610, 878), (610, 908), C['OK_PK1']['C'], on=CONTROL)
s.wire(C['PPS_PK4']['K'], (554, 852), (405, 852), (405, 828), R['PK']['R'], on=feeds('PK'))
s.wire(C['OK_PK1']['F'], (554, 940), (395, 940), (395, 792), R['MK']['R'], on=feeds('MK'))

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
            x0 = tx - 6 if anchor == 'end' else tx
            if not any(covered((x0, ty - 7, 6, 8), r) for r in element_rects):
                T(tx, ty, numbers[key], LABEL, anchor)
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
# R's contacts put the local feed П / М on the machines' working circuits
WORK = feeds(*MOTORS, 'OK')
s.box(815, 550, 918, 945)
T(912, 940, 'ТЯ', 10, 'end')
designate('ТЯ', 'ТЯ')
s.wire(C['R_PK1']['C'], (806, 582), on=WORK)
s.terminal(803, 582, name='ТЯ.П')
T(803.5, 576, 'П', 9, 'middle')
s.wire(C['R_PK2']['C'], (806, 640), on=WORK)
s.terminal(803, 640, name='ТЯ.М')
T(803.5, 634, 'М', 9, 'middle')
s.wire(C['R_PK1']['K'], (883, 610), (884, 610), on=feeds('Dvigatel', 'OK', cond=term('R_PK1 back')))
s.wire((884, 610), C['R_PK2']['F'], on=feeds('Dvigatel', 'OK', cond=term('R_PK2 front')))
s.wire((884, 610), (996, 610), (996, 637), (977, 637),
       on=feeds('Dvigatel', 'OK', cond=P('R_PK1 back', 'R_PK2 front')))
s.dot(884, 610)
s.wire(C['R_PK2']['K'], (884, 662), (912, 662), (912, 637), (949, 637),
       on=feeds('Dvigatel', 'OK', cond=term('R_PK2 back')))
s.wire(C['R_PK1']['F'], (883, 520), (905, 520), (905, 458), (886, 458),
       on=feeds('Dvig2', 'OK', cond=term('R_PK1 front')))
relay_label('R', 36, 28, 'Р', 'start')
num(893, 578, '111')
num(893, 636, '121')


# ----------------------------------------------------------- point machines
def machine_column(pics, left_nums, right_nums, on):
    """Wire a column of three indicator pictures: each side's contacts in
    series (bottom post of one to the top post of the next) along the
    pictures' edges, so that the posts' numbers beside them stay clear."""
    for a, b in zip(pics, pics[1:]):
        xa, ya = a
        xb, yb = b
        xl, xr = min(xa, xb) - 1, max(xa, xb) + 27
        s.wire((xa - 1, ya + 34), (xl, ya + 34), (xl, yb + 4), (xb - 1, yb + 4), on=on)
        s.wire((xa + 27, ya + 34), (xr, ya + 34), (xr, yb + 4), (xb + 27, yb + 4), on=on)
    for i, (x, y) in enumerate(pics):
        num(x - 2, y + 2, left_nums[2 * i], 'end')
        num(x - 2, y + 44, left_nums[2 * i + 1], 'end')
        num(x + 30, y + 2, right_nums[2 * i])
        num(x + 30, y + 44, right_nums[2 * i + 1])


def motor(cx, cy):
    s.circle(cx + .5, cy + .5, 15)
    T(cx + .5, cy + 5, 'М', 12, 'middle')


# lower machine (first machine)
LOWER = feeds('Dvigatel', 'OK')
MOTOR1 = feeds('Dvigatel')
s.box(922, 550, 1145, 945)
T(1139, 566, 'СП-6', 11, 'end')
designate('Dvigatel', 'СП-6 стр18')  # the lower machine throws стр18
designate('Dvigatel_PK1', 'автопереключатель СП-6 стр18')  # its auto-switch, one polar contact to the circuit
lower_l = [(950, 633), (949, 705), (950, 777)]
lower_r = [(1056, 633), (1056, 705), (1056, 777)]
machine_column(lower_l, ['41', '42', '43', '44', '45', '46'], ['31', '32', '33', '34', '35', '36'], LOWER)
machine_column(lower_r, ['21', '22', '23', '24', '25', '26'], ['11', '12', '13', '14', '15', '16'], LOWER)
motor(1010, 885)
T(992, 866, 'МСП', 9, 'end')
s.wire((949, 811), (931, 811), (931, 850), on=MOTOR1)
s.coil_v(931, 850)
s.wire((931, 874), (931, 885), (994, 885), on=MOTOR1)
T(940, 866, '1М', 9)
s.wire((977, 811), (996, 811), (996, 830), (1010, 830), (1010, 869), on=MOTOR1)
s.wire((1055, 811), (1039, 811), (1039, 850), on=MOTOR1)
s.coil_v(1039, 850)
T(1048, 866, '2М', 9)
s.wire((1039, 874), (1039, 885), (1026, 885), on=MOTOR1)
# the auto-switch contact БК in series with the motor
s.wire((1083, 811), (1102, 811), (1102, 905), (1060, 905), on=MOTOR1)
s.line(1060, 905.5, 1045, 898)
s.wire((1043, 905), (1010, 905), (1010, 901), on=MOTOR1)
T(1052, 920, 'БК', 9, 'middle')

# upper machine (second machine), drawn turned by a half turn; its frame
# starts below the 3D view
UPPER = feeds('Dvig2', 'OK')
MOTOR2 = feeds('Dvig2')
s.box(818, 170, 1035, 530)
T(926, 526, 'СП-6', 11, 'middle')
designate('Dvig2', 'СП-6 стр20')
designate('Dvig2_PK1', 'автопереключатель СП-6 стр20')  # its auto-switch, one polar contact to the circuit
upper_l = [(858, 280), (859, 352), (859, 424)]
upper_r = [(964, 279), (965, 351), (965, 423)]
machine_column(upper_l, ['16', '15', '14', '13', '12', '11'], ['26', '25', '24', '23', '22', '21'], UPPER)
machine_column(upper_r, ['36', '35', '34', '33', '32', '31'], ['46', '45', '44', '43', '42', '41'], UPPER)
motor(985, 196)
T(966, 190, 'МСП', 9, 'end')
s.wire((857, 284), (840, 284), (840, 224), on=MOTOR2)
s.coil_v(840, 200)
T(836, 216, '1М', 9, 'end')
s.wire((840, 200), (840, 180), (930, 180), (930, 196), (969, 196), on=MOTOR2)
s.wire((885, 284), (902, 284), (902, 240), (925, 240), (925, 218), (985, 218), (985, 212), on=MOTOR2)
s.wire((963, 283), (947, 283), (947, 270), (1014, 270), (1014, 244), on=MOTOR2)
s.coil_v(1014, 220)
T(1010, 236, '2М', 9, 'end')
s.wire((1014, 220), (1014, 196), (1001, 196), on=MOTOR2)
# БК in series with the motor, as in the lower machine
s.wire((991, 283), (1028, 283), (1028, 175), (1014, 175), on=MOTOR2)
s.line(1012, 175.5, 997, 182)
s.wire((997, 175), (985, 175), (985, 180), on=MOTOR2)
T(1024, 193, 'БК', 9, 'end')
s.wire((858, 458), (840, 458), (840, 543), on=UPPER)
s.dot(840, 543)
s.post(840, 515, name='Dvig2.Л1')
T(834, 519, 'Л1', 9, 'end')
s.wire((992, 457), (1011, 457), (1011, 537), on=UPPER)
s.dot(1011, 537)
s.post(1011, 515, name='Dvig2.Л2')
T(1017, 519, 'Л2', 9)
BDR = feeds('OK', cond=term('chb_bdr'))
s.wire((964, 457), (947, 457), (947, 490), (1072, 490), (1072, 446), on=BDR)
# УПМ frame and the БДР block
s.box(1050, 135, 1095, 530)
T(1072.5, 150, 'УПМ', 9, 'middle')
T(1072.5, 162, '- 24', 9, 'middle')
T(1051, 367, 'БДР', 9)
designate('chb_bdr', 'БДР')
s.box(1056, 376, 1089, 446)
s.wire((1072, 376), (1072, 300), on=BDR)
s.terminal(1072, 297, name='М')
s.wire((1072, 382), (1072, 388), on=BDR)
s.resistor_v(1072, 388, 410)
s.wire((1072, 410), (1072, 420), on=BDR)
s.diode_down(1072, 425)
s.wire((1072, 430), (1072, 440), on=BDR)

# ------------------------------------------------------------- the netlist
NET_HEADER = """The circuit sheet as a netlist, written with circuit.svg by
tools/circuit/make_circuit_svg.py: do not edit, redraw. The format is
described in docs/netlist.md."""

# Contact springs as the sheet numbers them: the common spring; the front
# spring is the next number, the back spring the one after. Unnumbered
# contacts: a neutral relay's K<n> is n1, a polar relay's PK<n> is 1n1.
SPRINGS = {'NPS_K1': 61, 'NPS_K2': 41, 'NPS_K3': 21, 'NPS_K4': 81, 'PPS_PK1': 121, 'PPS_PK2': 141,
           'PPS_PK3': 111, 'PPS_PK4': 111, 'OK_K1': 11, 'OK_K2': 21, 'OK_PK1': 131, 'R_PK1': 111,
           'R_PK2': 121}

# The windings' resistance, ohms (a relay with two windings: each); the
# values of the relay types an installation of this kind uses.
COILS = {'NPS': 900, 'PPS': 150, 'R': 1440, 'OK': 3000, 'VZ': 1440, 'PK': 1440, 'MK': 1440,
         'VZ2': 1440, 'PK2': 1440, 'MK2': 1440}
LAMP_OHMS = 240       # a 24 V panel lamp, hot
ARMATURE_OHMS = 5     # the point motor's armature
FIELD_OHMS = 2.5      # each of its field windings 1М, 2М
KT_OHMS = 60          # each winding of the control transformer КТ
BDR_OHMS = 1000       # the resistor of БДР (not marked on the sheet)


def springs(name):
    if name in SPRINGS:
        return SPRINGS[name]
    k = name.rsplit('_', 1)[1]
    n = int(k.lstrip('PK'))
    return 100 + 10 * n + 1 if k.startswith('PK') else 10 * n + 1


def _runs(sheet):
    for pts in sheet.polylines:
        for p, q in zip(pts, pts[1:]):
            yield tuple(p), tuple(q)


def circuit_netlist(sheet):
    n = Netlist()
    # the supplies' poles and the line terminals of the starting block
    n.node('Л1', (758, 688))
    n.node('Л2', (758, 840))
    # contacts: the common spring to the front and the back spring
    for name, (_, _, _, _, typeel, _, hidden) in layout.CONTACTS.items():
        if hidden:
            continue
        c = springs(name)
        leads = C[name]
        common = n.node('%s.%d' % (name, c), leads['C'])
        kind = 'polar' if typeel == 'tePolar' else 'neutral'
        if 'F' in leads:
            n.branch('front', name, common, n.node('%s.%d' % (name, c + 1), leads['F']), contact=kind)
        if 'K' in leads:
            n.branch('back', name, common, n.node('%s.%d' % (name, c + 2), leads['K']), contact=kind)
    # relay coils: terminals 1 and 4; two windings 1-3 and 2-4
    for name, (_, _, _, _, hidden) in layout.RELAYS.items():
        if hidden:
            continue
        leads = R[name]
        num = {'L': 1, 'R': 4, 'T': 1, 'B': 4} if 'L2' not in leads else {'L': 1, 'R': 3, 'L2': 2, 'R2': 4}
        t = {k: n.node('%s.%d' % (name, num[k]), p) for k, p in leads.items()}
        if 'L2' in leads:
            n.branch('coil', name, t['L'], t['R'], ohms=COILS[name], winding='1-3')
            n.branch('coil', name, t['L2'], t['R2'], ohms=COILS[name], winding='2-4')
        else:
            a, b = (t['L'], t['R']) if 'L' in t else (t['T'], t['B'])
            n.branch('coil', name, a, b, ohms=COILS[name])
    # the hold of НПС: diode Д, resistor 100 drawn over its wire, 500 µF
    n.branch('diode', 'D_hold', (560, 252), (560, 262))
    n.branch('resistor', 'R_hold', (560, 276), (560, 300), ohms=100)
    n.body((560, 276), (560, 300))
    n.branch('capacitor', 'C_hold', (660, 302), (660, 296), uF=500)
    # R's line circuit and the suppressor beside the pole changer
    n.branch('resistor', 'R_line', (858, 790), (858, 815), ohms=18000)
    n.branch('resistor', 'R_suppr', (700, 745), (700, 768), ohms=1000)
    n.branch('capacitor', 'C_suppr', (700, 787), (700, 793), uF=10)
    # ОК's transformer КТ: the primary from the mains, the secondary in
    # series with ОК's coil
    n.branch('winding', 'KT.I', (652, 796), (652, 820), ohms=KT_OHMS, transformer='KT')
    n.branch('winding', 'KT.II', (640, 796), (640, 820), ohms=KT_OHMS, transformer='KT')
    # БДР: plugged in at both ends while in service; resistor, diode
    n.branch('switch', 'chb_bdr', (1072, 376), (1072, 382), closed='on')
    n.branch('switch', 'chb_bdr', (1072, 440), (1072, 446), closed='on')
    n.branch('resistor', 'R_bdr', (1072, 388), (1072, 410), ohms=BDR_OHMS)
    n.branch('diode', 'D_bdr', (1072, 420), (1072, 430))
    # the panel: lamps, the point switch's lamp and command contacts, the button
    for lamp, y in (('L_G', 411), ('L_R', 448), ('L_Y', 483)):
        n.branch('lamp', lamp, n.node(lamp + '.1', (128, y)), n.node(lamp + '.2', (150, y)), ohms=LAMP_OHMS)
    sk = {k: n.node('sk.' + k, p) for k, p in (('33', (84, 411)), ('31', (115, 405)), ('32', (115, 417)),
                                                ('13', (83, 482)), ('11', (114, 476)), ('12', (114, 488)))}
    n.branch('switch', 'sk_p', sk['33'], sk['31'], layout='im_sk_p', closed='on')
    n.branch('switch', 'sk_p', sk['33'], sk['32'], layout='im_sk_p', closed='off')
    n.branch('switch', 'sk_m', sk['13'], sk['12'], layout='im_sk_m', closed='on')
    n.branch('switch', 'sk_m', sk['13'], sk['11'], layout='im_sk_m', closed='off')
    common = n.node('sk.com', (178, 237))
    n.branch('switch', 'sk_p', common, n.node('sk.plus', (170, 291)), layout='im_sk', closed='on')
    n.branch('switch', 'sk_m', common, n.node('sk.minus', (158, 291)), layout='im_sk', closed='on')
    n.branch('switch', 'chb_VK', 'М', (103, 105), layout='im_bt', closed='on')
    # the point machines: the auto-switch's contact pairs (each picture a
    # left and a right pair, closed in the end position its picture shows
    # them closed), the motor (armature Я1-Я2, the field windings 1М, 2М
    # from the auto-switch to either brush) and БК in series with it
    machines = (
        ('Dvigatel', ('DV_1', 'DV_2', 'DV_3'), lower_l, ['41', '42', '43', '44', '45', '46'],
         ['31', '32', '33', '34', '35', '36'], ('DV_4', 'DV_5', 'DV_6'), lower_r,
         ['21', '22', '23', '24', '25', '26'], ['11', '12', '13', '14', '15', '16'],
         ('minus', 'plus'), (1010, 885), ((931, 850), (931, 874)), ((1039, 850), (1039, 874)),
         ((1060, 905), (1043, 905))),
        ('Dvig2', ('dv2_1', 'dv2_2', 'DV2_3'), upper_l, ['16', '15', '14', '13', '12', '11'],
         ['26', '25', '24', '23', '22', '21'], ('dv2_4', 'DV2_5', 'DV2_6'), upper_r,
         ['36', '35', '34', '33', '32', '31'], ['46', '45', '44', '43', '42', '41'],
         ('plus', 'minus'), (985, 196), ((840, 200), (840, 224)), ((1014, 220), (1014, 244)),
         ((1014, 175), (997, 175))),
    )
    for motor, pics1, at1, left1, right1, pics2, at2, left2, right2, closed, (cx, cy), m1, m2, bk in machines:
        for pics, at, left, right in ((pics1, at1, left1, right1), (pics2, at2, left2, right2)):
            for i, (pic, (x, y)) in enumerate(zip(pics, at)):
                for side, nums, px, when in (('left', left, x - 1, closed[0]), ('right', right, x + 27, closed[1])):
                    a = n.node('%s.%s' % (motor, nums[2 * i]), (px, y + 4))
                    b = n.node('%s.%s' % (motor, nums[2 * i + 1]), (px, y + 34))
                    n.branch('autoswitch', '%s.%s_%s' % (motor, nums[2 * i], nums[2 * i + 1]), a, b,
                             layout=pic, motor=motor, closed=when)
        top = n.node(motor + '.Я1', (cx, cy - 16), (cx - 16, cy))
        bottom = n.node(motor + '.Я2', (cx, cy + 16), (cx + 16, cy))
        n.branch('armature', motor, top, bottom, ohms=ARMATURE_OHMS)
        n.branch('winding', motor + '.1М', m1[0], m1[1], layout=motor, ohms=FIELD_OHMS)
        n.branch('winding', motor + '.2М', m2[0], m2[1], layout=motor, ohms=FIELD_OHMS)
        n.branch('switch', motor + '.БК', bk[0], bk[1], layout=motor, closed='always')
    # the supplies
    n.supply('relays', 'П', 'М', 24)
    n.supply('lamps', 'КМС', 'МС', 24)
    n.supply('motors', 'ТЯ.П', 'ТЯ.М', 160)
    n.supply('control', 'КТ.1', 'КТ.2', 220, 'ac')
    for element, text in DESIGNATIONS.items():
        n.designate(element, text)
    n.cut(sheet.polylines, sheet.terminals)
    return n


joins, crossings = junctions(s)
assert all(p in s.dots for p in joins), [p for p in joins if p not in s.dots]
assert all(p in joins or p in s.lead_dots for p in s.dots), [p for p in s.dots if p not in joins]

net = circuit_netlist(s)
DRAWN = ([n for n, v in layout.CONTACTS.items() if not v[-1]] + [n for n, v in layout.RELAYS.items() if not v[-1]] +
         ['Dvigatel', 'Dvig2'] + list(layout.PICTURES) + ['chb_bdr', 'chb_VK'])
problems = net.check(list(_runs(s)), DRAWN)
assert not problems, problems

out = sys.argv[1] if len(sys.argv) > 1 else 'circuit.svg'
with open(out, 'w', encoding='utf-8') as f:
    f.write(s.svg())
with open(os.path.splitext(out)[0] + '.net', 'w', encoding='utf-8') as f:
    f.write(net.text(NET_HEADER))
