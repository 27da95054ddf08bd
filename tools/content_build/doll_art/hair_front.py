"""Front hair (E): the hair over the forehead and around the face. Every design covers the top of the head."""

import math

import accessories as acc
from hair import Hair, blob, circles, lock, turned
from svg import mirror_x

BROWN = ("#a06a44", "#5a3520")
BLACK = ("#4a4452", "#1f1b28")
LIGHT_BROWN = ("#c8925f", "#7a4b2c")
GINGER = ("#e88a4c", "#93401e")
BLONDE = ("#f4d68e", "#a9783c")
DARK_BROWN = ("#6e4632", "#3a2219")
AUBURN = ("#a8483a", "#5c1e1c")
PLATINUM = ("#f2ebe0", "#a39383")
PINK = ("#f8b8cf", "#b6587f")
LAVENDER = ("#cab6f0", "#7556aa")
NAVY = ("#4d5ca0", "#222b5c")
MINT = ("#a9e4cf", "#3d8a72")
SKY = ("#a9d0f4", "#4a79b0")
HONEY = ("#f2b24a", "#b05a2a")

CAP = blob([(221, 214), (215, 150), (238, 90), (284, 58), (320, 53), (356, 58), (402, 90), (425, 150),
            (419, 214), (400, 150), (320, 116), (240, 150)])
CAP_SHINE = "M 250 96 Q 320 68 390 96"


def side_locks(length=240, width=26, spread=0, bend=4):
    return (lock((234, 124), (230 - spread, length), width, -bend) +
            lock((406, 124), (410 + spread, length), width, bend))


def swept():
    locks = [lock((300, 68), (252, 140), 50, -6), lock((320, 70), (286, 138), 46, -4),
             lock((340, 72), (320, 136), 44, -3), lock((360, 76), (356, 134), 42, 2),
             lock((382, 86), (390, 142), 40, 6), lock((400, 102), (416, 190), 30, 6)]
    strands = ["M 296 84 Q 278 114 264 138", "M 336 88 Q 324 116 316 138", "M 372 96 Q 378 120 384 140"]
    return Hair(CAP + "".join(locks) + side_locks(236), strands, CAP_SHINE, pair=BROWN)


def blunt():
    fringe = blob([(236, 112), (320, 92), (404, 112), (406, 146), (380, 142), (356, 146), (332, 142),
                   (308, 146), (284, 142), (260, 146), (234, 146)])
    sides = (blob([(222, 130), (250, 130), (252, 262), (226, 266), (220, 200)]) +
             blob(mirror_x([(222, 130), (250, 130), (252, 262), (226, 266), (220, 200)])))
    strands = ["M 284 106 L 284 138", "M 332 104 L 332 138", "M 380 110 L 380 138",
               "M 236 150 L 238 252", "M 404 150 L 402 252"]
    return Hair(CAP + fringe + sides, strands, CAP_SHINE, shadow=(0, -9), pair=BLACK)


def curtain():
    locks = [lock((318, 66), (252, 178), 64, -16), lock((322, 66), (388, 178), 64, 16),
             lock((290, 72), (236, 226), 40, -10), lock((350, 72), (404, 226), 40, 10)]
    strands = ["M 314 76 Q 282 110 262 160", "M 326 76 Q 358 110 378 160", "M 320 60 L 320 90"]
    return Hair(CAP + "".join(locks) + side_locks(250), strands, CAP_SHINE, shadow=(-6, -10), pair=LIGHT_BROWN)


def pixie():
    spikes = []
    tips = [(236, 150, 230), (256, 142, 250), (280, 146, 276), (304, 140, 300), (330, 144, 326),
            (356, 140, 352), (380, 146, 378), (402, 150, 404)]
    for tx, ty, rx in tips:
        spikes.append(lock((rx + (320 - rx) * 0.3, 84), (tx, ty), 34, 0))
    spikes.append(lock((232, 120), (224, 200), 24, -3) + lock((408, 120), (416, 200), 24, 3))
    crown = lock((330, 60), (356, 34), 22, 4) + lock((312, 60), (296, 36), 20, -4)
    strands = ["M 270 90 L 262 130", "M 320 84 L 318 126", "M 370 90 L 376 130"]
    return Hair(CAP + "".join(spikes) + crown, strands, CAP_SHINE, pair=GINGER)


def wavy():
    locks = []
    for i, x in enumerate(range(250, 400, 30)):
        bend = 12 if i % 2 else -12
        locks.append(lock((x + (320 - x) * 0.35, 72), (x + 8, 150 + (i % 2) * 6), 46, bend))
    strands = ["M 272 92 Q 262 118 268 140", "M 330 90 Q 340 116 332 144", "M 376 96 Q 384 120 380 142"]
    return Hair(CAP + "".join(locks) + side_locks(260, 28, 6, 10), strands, CAP_SHINE, pair=BLONDE)


def swoop():
    big = lock((292, 80), (404, 206), 92, 22)
    rest = lock((250, 80), (236, 160), 40, -6)
    strands = ["M 282 80 Q 340 112 384 176", "M 300 72 Q 356 96 398 150", "M 270 100 Q 318 140 360 170"]
    return Hair(CAP + rest + big + side_locks(244), strands, CAP_SHINE, shadow=(-10, -8), pair=DARK_BROWN)


def bob():
    sides = (blob([(220, 120), (252, 134), (262, 236), (262, 270), (232, 268), (212, 230), (212, 170)]) +
             blob(mirror_x([(220, 120), (252, 134), (262, 236), (262, 270), (232, 268), (212, 230), (212, 170)])))
    fringe = blob([(240, 110), (320, 94), (400, 110), (402, 140), (320, 130), (238, 140)])
    strands = ["M 226 170 Q 236 220 246 262", "M 414 170 Q 404 220 394 262", "M 300 102 L 300 130",
               "M 340 102 L 340 130"]
    return Hair(CAP + sides + fringe, strands, CAP_SHINE, shadow=(-7, -9), pair=AUBURN)


def curly():
    ring = [(228, 176), (226, 142), (238, 112), (258, 92), (284, 80), (312, 76), (340, 78), (366, 86),
            (388, 102), (404, 126), (414, 156), (414, 186)]
    fringe = [(252, 128), (278, 124), (304, 122), (332, 122), (358, 124), (384, 130)]
    bumps = circles(ring, 24) + circles(fringe, 20) + circles([(320, 60), (284, 64), (356, 64)], 22)
    strands = ["M 268 110 q 6 -8 12 0", "M 318 98 q 6 -8 12 0", "M 364 110 q 6 -8 12 0",
               "M 244 150 q 6 -8 12 0", "M 392 150 q -6 -8 -12 0"]
    return Hair(CAP + bumps, strands, "M 262 82 Q 320 58 378 82", pair=DARK_BROWN)


def ahoge(angle=0.0):
    base = swept()
    sprout = turned(lock((318, 58), (350, 8), 18, 14) + lock((318, 58), (292, 22), 12, -8), angle, 318, 58)
    base.shapes += sprout
    base.pair = PINK
    return base


def forehead():
    cap = blob([(224, 214), (218, 150), (236, 92), (282, 60), (320, 54), (358, 60), (404, 92), (422, 150),
                (416, 214), (398, 140), (360, 108), (320, 102), (280, 108), (242, 140)])
    wisps = lock((250, 130), (244, 176), 14, -4) + lock((390, 130), (396, 176), 14, 4)
    strands = ["M 320 60 L 320 100", "M 290 66 Q 270 90 256 120", "M 350 66 Q 370 90 384 120"]
    return Hair(cap + wisps + side_locks(230, 22), strands, CAP_SHINE, accessory=acc.headband("#f48fb1", 92),
                pair=BROWN)


def shaggy():
    lengths = [150, 166, 140, 158, 136, 162, 148]
    locks = [lock((250 + i * 23 + (320 - (250 + i * 23)) * 0.3, 76), (244 + i * 25, lengths[i]), 38, (-1) ** i * 6)
             for i in range(7)]
    strands = ["M 262 100 L 256 140", "M 306 96 L 300 150", "M 352 96 L 360 146"]
    return Hair(CAP + "".join(locks) + side_locks(270, 24, 8, 8), strands, CAP_SHINE, pair=PLATINUM)


def three_locks():
    locks = [lock((300, 70), (262, 152), 70, -10), lock((320, 72), (322, 150), 60, 0),
             lock((340, 70), (380, 152), 70, 10)]
    strands = ["M 296 86 Q 280 116 270 140", "M 320 90 L 322 138", "M 344 86 Q 360 116 372 140"]
    return Hair(CAP + "".join(locks) + side_locks(232), strands, CAP_SHINE, pair=LAVENDER)


def framing():
    locks = [lock((300, 70), (262, 146), 52, -6), lock((340, 70), (378, 146), 52, 6), lock((320, 72), (320, 138), 40, 0)]
    long_sides = (lock((236, 120), (236, 350), 36, -10) + lock((404, 120), (404, 350), 36, 10))
    strands = ["M 240 160 Q 232 240 238 330", "M 400 160 Q 408 240 402 330", "M 300 84 L 280 134",
               "M 340 84 L 360 134"]
    return Hair(CAP + "".join(locks) + long_sides, strands, CAP_SHINE, pair=NAVY)


def crown():
    base = swept()
    braid = "".join(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="17" ry="11" transform="rotate({a:.1f} {x:.1f} {y:.1f})"/>'
                    for x, y, a in _arc_points(236, 404, 104, 28, 9))
    base.shapes = CAP + braid + "".join(lock((300 + i * 20, 100), (260 + i * 34, 148), 36, -4) for i in range(4))
    base.strands = [f"M {x - 12:.1f} {y - 6:.1f} Q {x - 2:.1f} {y + 8:.1f} {x + 12:.1f} {y + 2:.1f}"
                    for x, y, _ in _arc_points(236, 404, 104, 28, 9)]
    base.accessory = acc.flower(250, 128, 12) + acc.flower(320, 78, 13, "#fff1a8", "#f48fb1") + acc.flower(390, 128, 12)
    base.pair = HONEY
    return base


def _arc_points(x0, x1, y_mid, rise, n):
    for i in range(n):
        t = i / (n - 1)
        x = x0 + (x1 - x0) * t
        y = y_mid + rise * (2 * t - 1) ** 2 - rise * 0.9
        angle = math.degrees(math.atan2(2 * rise * 2 * (2 * t - 1) / (n - 1), (x1 - x0) / (n - 1)))
        yield x, y, angle


def windy(phase=0.0):
    lean = 6 * math.sin(phase)
    locks = [turned(lock((290 + i * 15, 72), (250 + i * 34, 148 - (i % 2) * 6), 42, -8 + i * 3), lean * (1 - i * 0.1),
                    290 + i * 15, 72) for i in range(5)]
    strands = ["M 286 86 Q 270 114 262 138", "M 330 88 Q 328 116 330 138"]
    return Hair(CAP + "".join(locks) + turned(side_locks(250, 26, 4, 8), lean * 0.6, 320, 124), strands, CAP_SHINE,
                pair=MINT)


def clipped():
    locks = [lock((330, 70), (252, 150), 60, -12), lock((350, 74), (300, 148), 50, -8),
             lock((372, 84), (356, 142), 40, -2), lock((396, 100), (410, 186), 32, 6)]
    strands = ["M 324 84 Q 290 110 264 138", "M 348 90 Q 326 116 308 138"]
    return Hair(CAP + "".join(locks) + side_locks(236), strands, CAP_SHINE,
                accessory=acc.star(382, 106, 13) + acc.clip_bar(404, 126, 60, "#ffb74d"), pair=LIGHT_BROWN)


def wispy():
    locks = [lock((270 + i * 16, 78), (248 + i * 24, 150 + (i % 3) * 4), 22, (-1) ** i * 4) for i in range(7)]
    strands = ["M 280 90 L 272 134", "M 330 90 L 334 136", "M 366 94 L 374 138"]
    return Hair(CAP + "".join(locks) + side_locks(244, 18), strands, CAP_SHINE, pair=SKY)


def bow_fringe(phase=0.0):
    base = three_locks()
    base.pair = BROWN
    wobble = 8 * math.sin(phase)
    base.accessory = acc.bow(372, 86, 1.1, "#ef6f8f", angle=18 + wobble)
    return base


FRONT = [
    ("E0000O", swept), ("E0010O", blunt), ("E0020O", curtain), ("E0030O", pixie), ("E0040O", wavy),
    ("E0050O", swoop), ("E0060O", bob), ("E0070O", curly), ("E0081S", ahoge), ("E0090O", forehead),
    ("E0100O", shaggy), ("E0110S", three_locks), ("E0120O", framing), ("E0130O", crown), ("E0141S", windy),
    ("E0150O", clipped), ("E0160S", wispy), ("E0171O", bow_fringe),
]
