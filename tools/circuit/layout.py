"""Element layout of the main window and where each symbol's leads meet its
element's edge, in picture coordinates (picture y = window y + 319).

Shared by make_circuit_svg.py (writes the circuit sheet) and
check_circuit.py (checks the sheet against the element rectangles). The
tables repeat the window's (src/form/Unit1.cpp) in the terms the drawing
needs; the test circuit_layout_matches_form fails when they disagree."""
from fractions import Fraction
import math

PICTURE_DY = 319


def _round_bits(q, bits=64):
    """Round a Fraction to `bits` significant bits, ties to even (x87 extended)."""
    if q == 0:
        return q
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = math.floor(math.log2(q.numerator) - math.log2(q.denominator))
    # make sure 2^e <= q < 2^(e+1)
    while Fraction(2) ** e > q:
        e -= 1
    while Fraction(2) ** (e + 1) <= q:
        e += 1
    ulp = Fraction(2) ** (e - bits + 1)
    n = q / ulp
    r = round(n)  # Python rounds Fractions half to even
    return sign * r * ulp


def _rne(q):
    return int(round(q))  # ties to even


def relay_scale(v, size):
    a = _round_bits(Fraction(v, 100))
    b = _round_bits(a * size)
    return _rne(b)


def contact_px(v, size):
    d = float(_round_bits(Fraction(100, size)))  # held as a double
    return _rne(_round_bits(Fraction(v) / Fraction(d)))


# name: (x, window y, SizeMulti, ReleType, hidden)
RELAYS = {
    'NPS': (587, -94, 40, 0, False),
    'PPS': (698, -107, 39, 3, False),
    'R': (842, 396, 40, 10, False),
    'OK': (565, 457, 40, 12, False),
    'Z1': (280, -319, 36, 0, True),
    'z2': (192, -319, 36, 0, True),
    'SP2': (112, -319, 36, 0, True),
    'SP': (48, -319, 36, 0, True),
    'PU1': (32, -175, 40, 0, True),
    'PU2': (56, -127, 40, 0, True),
    'MU': (80, -175, 40, 0, True),
    'MU2': (56, -151, 40, 0, True),
    'VZ': (211, 372, 38, 0, False),
    'PK': (246, 493, 39, 0, False),
    'MK': (218, 457, 39, 0, False),
    'VZ2': (213, 252, 40, 0, False),
    'PK2': (225, 209, 40, 0, False),
    'MK2': (267, 182, 40, 0, False),
    'Dvigatel': (992, 377, 40, 0, True),
    'Dvig2': (856, -135, 40, 0, True),
}

# name: (x, window y, Side, TypeK, TypeEl, SizeMulti, hidden)
CONTACTS = {
    'NPS_K1': (506, -186, 'sRightTop', 'aUp', 'teNeutral', 40, False),
    'NPS_K2': (504, 59, 'sRightTop', 'aUp', 'teNeutral', 40, False),
    'NPS_K3': (587, 313, 'sRightTop', 'aUsual', 'teNeutral', 40, False),
    'NPS_K4': (587, 403, 'sRightTop', 'aUsual', 'teNeutral', 40, False),
    'PPS_PK1': (481, -93, 'sRightBottom', 'aUsual', 'tePolar', 39, False),
    'PPS_PK2': (468, 301, 'sRightBottom', 'aUsual', 'tePolar', 39, False),
    'PPS_PK3': (468, 391, 'sRightBottom', 'aUsual', 'tePolar', 39, False),
    'PPS_PK4': (547, 544, 'sRightBottom', 'aUsual', 'tePolar', 36, False),
    'R_PK1': (842, 248, 'sLeftTop', 'aUsual', 'tePolar', 37, False),
    'R_PK2': (843, 306, 'sLeftTop', 'aUsual', 'tePolar', 37, False),
    'OK_K1': (463, 570, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'OK_K2': (463, 210, 'sLeftTop', 'aUsual', 'teNeutral', 40, False),
    'OK_PK1': (547, 574, 'sRightBottom', 'aUsual', 'tePolar', 37, False),
    'Z1_K1': (273, -283, 'sRightTop', 'aUp', 'teNeutral', 36, False),
    'z2_K1': (188, -284, 'sRightTop', 'aUp', 'teNeutral', 36, False),
    'SP2_K1': (108, -283, 'sRightTop', 'aUp', 'teNeutral', 36, False),
    'SP_K1': (50, -282, 'sRightTop', 'aUp', 'teNeutral', 36, False),
    'PU1_K1': (286, -168, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'PU2_K1': (287, -114, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'MU_K1': (283, -60, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'MU2_K1': (254, 19, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'PK_K1': (255, 551, 'sLeftTop', 'aUsual', 'teNeutral', 39, False),
    'PK_K2': (263, 383, 'sLeftTop', 'aUp', 'teNeutral', 39, False),
    'MK_K1': (262, 419, 'sLeftTop', 'aUp', 'teNeutral', 39, False),
    'MK_K2': (220, 583, 'sLeftTop', 'aUsual', 'teNeutral', 39, False),
    'PK2_K1': (262, 264, 'sLeftTop', 'aUsual', 'teNeutral', 40, False),
    'PK2_K2': (284, 87, 'sLeftTop', 'aUsual', 'teNeutral', 33, False),
    'MK2_K1': (229, 124, 'sLeftTop', 'aUsual', 'teNeutral', 38, False),
    'MK2_K2': (264, 304, 'sLeftTop', 'aUp', 'teNeutral', 40, False),
    'Dvigatel_PK1': (940, 251, 'sLeftTop', 'aUsual', 'tePolar', 40, True),
    'Dvig2_PK1': (940, -93, 'sLeftTop', 'aUsual', 'tePolar', 40, True),
}

# Opaque pictures and lamps laid over the sheet: name: (x, window y, w, h)
PICTURES = {
    'DV_1': (950, 314, 27, 39), 'DV_2': (949, 386, 27, 39), 'DV_3': (950, 458, 27, 39),
    'DV_4': (1056, 314, 27, 39), 'DV_5': (1056, 386, 27, 39), 'DV_6': (1056, 458, 27, 39),
    'dv2_1': (858, -39, 27, 39), 'dv2_2': (859, 33, 27, 39), 'DV2_3': (859, 105, 27, 39),
    'dv2_4': (964, -40, 27, 39), 'DV2_5': (965, 32, 27, 39), 'DV2_6': (965, 104, 27, 39),
    'L_G': (129, 82, 21, 20), 'L_R': (129, 119, 21, 20), 'L_Y': (129, 154, 21, 20),
    'im_sk': (98, -81, 86, 53), 'im_sk_p': (85, 83, 30, 19), 'im_sk_m': (84, 154, 30, 19),
    'im_bt': (23, -244, 80, 45),
}

# Windowed controls: they cover the sheet wherever they are shown.
CONTROLS = {
    'chb_SP': (48, -303, 57, 17), 'chb_sp2': (112, -303, 49, 17),
    'chb_z': (281, -303, 48, 17), 'chb_z2': (200, -303, 33, 17),
    'chb_VK': (88, -247, 33, 25), 'rg_sk': (16, 25, 137, 41), 'RG_U': (14, -188, 99, 104),
    'tb_speed': (960, -239, 231, 45), 'chb_bdr': (1037, 34, 12, 17),
    'Label1': (960, -263, 111, 24), 'GLSceneViewer1': (760, -319, 195, 169),
}


def relay_geometry(name):
    """Rect (x, y, w, h) and lead anchors: the pixel just outside the element
    that each lead touches, keyed 'L', 'R', 'L2', 'R2', 'T', 'B'."""
    x, wy, s, t, _ = RELAYS[name]
    y = wy + PICTURE_DY
    S = lambda v: relay_scale(v, s)
    leads = {}
    if t <= 7 or t == 20:
        w, h = S(120), S(80)
        if t % 2:
            leads = {'L': (x - 1, y + S(20)), 'R': (x + w, y + S(20)),
                     'L2': (x - 1, y + S(60)), 'R2': (x + w, y + S(60))}
        else:
            leads = {'L': (x - 1, y + S(40)), 'R': (x + w, y + S(40))}
    elif t <= 15:
        w, h = S(80), S(120)
        if t % 2:
            leads = {'T': (x + S(20), y - 1), 'B': (x + S(20), y + h),
                     'T2': (x + S(60), y - 1), 'B2': (x + S(60), y + h)}
        else:
            leads = {'T': (x + S(40), y - 1), 'B': (x + S(40), y + h)}
    else:
        raise ValueError(t)
    return (x, y, w, h), leads


def contact_geometry(name):
    """Rect and lead anchors: 'C' common lead, 'F' front, 'K' back (only
    those the contact type draws)."""
    x, wy, side, typek, typeel, s, _ = CONTACTS[name]
    y = wy + PICTURE_DY
    px = lambda v: contact_px(v, s)
    right = side in ('sRightTop', 'sRightBottom')
    bottom = side in ('sLeftBottom', 'sRightBottom')
    front = typek in ('aUsual', 'kUsual', 'aUp', 'kUp')
    back = typek in ('aUsual', 'kUsual', 'aDown', 'kDown')
    leads = {}
    if typeel == 'teNeutral':
        w, h = px(140), px(90)
        ox = w if right else 0
        mx = lambda v: abs(ox - px(v))
        cy = y + px(10)
        if right:
            leads['C'] = (x + w, cy)
            if front:
                leads['F'] = (x - 1, cy)
        else:
            leads['C'] = (x - 1, cy)
            if front:
                leads['F'] = (x + w, cy)
        if back:
            leads['K'] = (x + mx(110), y + h)
    else:
        w, h = px(130), px(80)
        ox = w if right else 0
        oy = h if bottom else 0
        mx = lambda v: abs(ox - px(v))
        my = lambda v: abs(oy - px(v))
        cy = y + my(40)
        leads['C'] = (x + w, cy) if right else (x - 1, cy)
        px110 = x + mx(110)
        top_anchor = (px110, y - 1)
        bottom_anchor = (px110, y + h)
        if front:
            leads['F'] = bottom_anchor if bottom else top_anchor
        if back:
            leads['K'] = top_anchor if bottom else bottom_anchor
    return (x, y, w, h), leads


def rect_of(table, name):
    x, wy, w, h = table[name]
    return (x, wy + PICTURE_DY, w, h)


if __name__ == '__main__':
    for n in RELAYS:
        print(n, relay_geometry(n))
    for n in CONTACTS:
        print(n, contact_geometry(n))
    for n in PICTURES:
        print(n, rect_of(PICTURES, n))
