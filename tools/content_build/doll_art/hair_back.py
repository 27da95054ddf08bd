"""Back hair (F): drawn behind the head and body, so only what reaches past them shows."""

import math

from hair import Hair, blob, circles, lock, skewed
from hair_front import AUBURN, BLACK, BLONDE, BROWN, DARK_BROWN, GINGER, HONEY, LAVENDER, LIGHT_BROWN, NAVY, PINK, \
    PLATINUM, SKY
from svg import mirror_x

TOP = [(320, 44), (384, 52), (430, 92), (450, 156)]


def _sides(length, bottom_half_width, wave=0.0, waves=3, flare=0.0):
    """The right side from the crown down to the hair's length; the left side is its mirror."""
    side = list(TOP)
    steps = 8
    for i in range(1, steps + 1):
        t = i / steps
        y = 156 + (length - 156) * t
        x = 450 + (320 + bottom_half_width - 450) * t + flare * t * t
        x += wave * math.sin(t * waves * math.pi)
        side.append((x, y))
    return side


def _hair(side, tips, tip_depth=18):
    """A closed outline from the right side, pointed tips along the bottom, and the mirrored left side."""
    right_bottom = side[-1]
    left_bottom = mirror_x([right_bottom])[0]
    bottom = []
    for i in range(1, tips):
        t = i / tips
        x = right_bottom[0] + (left_bottom[0] - right_bottom[0]) * t
        y = right_bottom[1] - (tip_depth if i % 2 else 0)
        bottom.append((x, y))
    return blob(side + bottom + mirror_x(side)[::-1][:-1])


def straight_long():
    shape = _hair(_sides(470, 118), 9)
    return Hair(shape, ["M 440 200 L 436 440", "M 200 200 L 204 440", "M 420 260 L 416 450"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -14), pair=DARK_BROWN)


def bob_back():
    shape = blob([(320, 46), (390, 54), (436, 100), (448, 170), (446, 240), (428, 282), (380, 290),
                  (260, 290), (212, 282), (194, 240), (192, 170), (204, 100), (250, 54)])
    return Hair(shape, ["M 436 190 Q 440 240 420 276", "M 204 190 Q 200 240 220 276"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -12), pair=AUBURN)


def wavy_long():
    shape = _hair(_sides(540, 130, wave=14, waves=4), 7, 24)
    return Hair(shape, ["M 446 220 Q 430 300 452 380 Q 470 450 444 520", "M 194 220 Q 210 300 188 380 Q 170 450 196 520"],
                "M 262 70 Q 320 52 378 70", shadow=(4, -14), pair=BLONDE)


def hime_long():
    side = [(320, 44), (384, 52), (430, 92), (446, 156), (450, 400), (448, 760)]
    shape = blob(side + [(400, 764), (320, 766), (240, 764)] + mirror_x(side)[::-1][:-1])
    return Hair(shape, ["M 436 220 L 436 740", "M 204 220 L 204 740", "M 420 300 L 420 740"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -16), pair=BLACK)


def layered():
    shape = (_hair(_sides(330, 126, flare=20), 7, 20) + lock((446, 260), (486, 352), 34, 10) +
             lock((194, 260), (154, 352), 34, -10))
    return Hair(shape, ["M 444 200 Q 456 280 470 330", "M 196 200 Q 184 280 170 330"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -12), pair=LIGHT_BROWN)


def big_curls():
    ring = [(320, 48), (370, 56), (412, 80), (444, 118), (460, 166), (466, 216), (462, 268), (446, 312),
            (418, 340)]
    pts = ring + mirror_x(ring)[::-1][:-1]
    shape = blob([(320, 70), (430, 120), (430, 320), (210, 320), (210, 120)]) + circles(pts, 34)
    return Hair(shape, ["M 440 170 q 10 10 0 20", "M 200 170 q -10 10 0 20", "M 430 270 q 10 10 0 20",
                        "M 210 270 q -10 10 0 20"], "M 262 66 Q 320 46 378 66", shadow=(0, -12), pair=DARK_BROWN)


def flips():
    side = [(320, 44), (384, 52), (430, 92), (448, 160), (452, 250), (470, 300), (492, 318), (470, 330),
            (420, 318), (380, 312)]
    shape = blob(side + mirror_x(side)[::-1][1:-1])
    return Hair(shape, ["M 440 190 Q 448 260 476 312", "M 200 190 Q 192 260 164 312"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -12), pair=GINGER)


def wavy_ends():
    shape = _hair(_sides(440, 120), 5, 10)
    curls = circles([(440, 450), (410, 480), (376, 494), (340, 500), (300, 500), (264, 494), (230, 480), (200, 450)], 28)
    return Hair(shape + curls, ["M 442 210 L 440 420", "M 198 210 L 200 420", "M 430 446 q 8 12 -2 22",
                                "M 210 446 q -8 12 2 22"], "M 262 70 Q 320 52 378 70", shadow=(0, -12), pair=BROWN)


def sway_long(phase=0.0):
    angle = 4 * math.sin(phase)
    shape = skewed(_hair(_sides(520, 124, wave=6, waves=2), 9), angle, 320, 160)
    return Hair(shape, ["M 440 210 L 436 480", "M 200 210 L 204 480"], "M 262 70 Q 320 52 378 70",
                shadow=(0, -14), pair=HONEY,
                strand_transform=f"translate(320 160) skewX({angle:.2f}) translate(-320 -160)")


def fluffy():
    scallops = [(452, 170), (462, 220), (454, 270), (430, 306), (396, 322)]
    shape = _hair(_sides(300, 110, flare=16), 5, 12) + circles(scallops + mirror_x(scallops), 26)
    return Hair(shape, ["M 440 180 Q 448 230 440 280", "M 200 180 Q 192 230 200 280"],
                "M 262 70 Q 320 52 378 70", shadow=(0, -12), pair=PINK)


def nape():
    shape = blob([(320, 48), (388, 56), (432, 96), (444, 160), (436, 220), (420, 262), (400, 250), (380, 276),
                  (360, 258), (320, 280), (280, 258), (260, 276), (240, 250), (220, 262), (204, 220), (196, 160),
                  (208, 96), (252, 56)])
    return Hair(shape, ["M 430 170 L 420 240", "M 210 170 L 220 240"], "M 262 70 Q 320 52 378 70",
                shadow=(0, -10), pair=NAVY)


def mermaid():
    shape = _hair(_sides(820, 150, wave=22, waves=6), 7, 30)
    return Hair(shape, ["M 450 240 Q 430 400 466 560 Q 490 700 460 800", "M 190 240 Q 210 400 174 560 Q 150 700 180 800"],
                "M 262 70 Q 320 52 378 70", shadow=(6, -16), pair=LAVENDER)


def bounce(phase=0.0):
    lift = 10 * math.sin(phase)
    shape = _hair(_sides(480 - lift, 124 + lift * 0.6, wave=12 + lift * 0.4, waves=3), 7, 22)
    return Hair(shape, ["M 446 220 Q 432 320 452 420"], "M 262 70 Q 320 52 378 70", shadow=(0, -14), pair=SKY)


def silver_straight():
    h = straight_long()
    h.pair = PLATINUM
    h.shapes = _hair(_sides(400, 104, flare=-10), 11, 12)
    return h


BACK = [
    ("F0000O", straight_long), ("F0010O", bob_back), ("F0020O", wavy_long), ("F0030O", hime_long),
    ("F0040O", layered), ("F0050O", big_curls), ("F0060O", flips), ("F0070O", wavy_ends), ("F0081O", sway_long),
    ("F0090S", fluffy), ("F0100O", nape), ("F0110S", mermaid), ("F0121O", bounce), ("F0130O", silver_straight),
]
