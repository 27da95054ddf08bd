"""Hair extensions (G): tails, buns and braids worn over the front hair; they can be dragged."""

import math

import accessories as acc
from hair import Hair, circles, lock, tail, turned
from hair_front import BLACK, BLONDE, BROWN, DARK_BROWN, GINGER, HONEY, LAVENDER, LIGHT_BROWN, MINT, PINK, SKY
from svg import mirror_x

LEFT_ROOT = (226, 112)


def _twin(shapes_left):
    """A left-side shape and its mirror for the right side."""
    return shapes_left + _mirror_shapes(shapes_left)


def _mirror_shapes(shapes):
    from hair import mirrored
    return mirrored(shapes)


def _tail_points(root, drop, swing, n=6, curl=0.0):
    x0, y0 = root
    pts = []
    for i in range(n):
        t = i / (n - 1)
        pts.append((x0 - swing * math.sin(t * math.pi * 0.8) - curl * t * t, y0 + drop * t))
    return pts


def twin_tails(angle=0.0, pair=BROWN, drop=300, tie="#7ec8e3"):
    pts = _tail_points((214, 118), drop, 40)
    left = turned(tail(pts, [22, 34, 36, 32, 22, 8]), angle, 214, 118)
    right = turned(mirror_shapes_points(pts), -angle, 426, 118)
    strands = [_strand(pts, angle, 214, 118, 1), _strand(mirror_x(pts), -angle, 426, 118, -1)]
    accessory = acc.hair_tie(222, 118, 11, tie, angle=70) + acc.hair_tie(418, 118, 11, tie, angle=-70)
    return Hair(left + right, strands, None, shadow=(-8, -6), accessory=accessory, pair=pair)


def mirror_shapes_points(pts):
    return tail(mirror_x(pts), [22, 34, 36, 32, 22, 8])


def _strand(pts, angle, cx, cy, side):
    a = math.radians(angle)
    rot = [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
           for x, y in pts[1:-1]]
    d = "M " + " L ".join(f"{x + side * 8:.1f} {y:.1f}" for x, y in rot)
    return d


def space_buns():
    buns = circles([(246, 74), (394, 74)], 40)
    strands = ["M 226 66 Q 246 50 266 66", "M 228 86 Q 248 70 268 86", "M 374 66 Q 394 50 414 66",
               "M 372 86 Q 392 70 412 86"]
    return Hair(buns, strands, None, shadow=(6, -8), accessory=acc.bobble(276, 104, 8, "#ff8fab") +
                acc.bobble(364, 104, 8, "#ff8fab"), pair=PINK)


def side_pony(angle=0.0):
    pts = [(416, 104), (456, 150), (470, 220), (464, 290), (448, 350), (430, 392)]
    shape = turned(tail(pts, [20, 32, 34, 30, 20, 7]), angle, 416, 104)
    strands = [_strand(pts, angle, 416, 104, -1)]
    return Hair(shape, strands, None, shadow=(-8, -6), accessory=acc.bow(420, 104, 0.9, "#9ad0ec", angle=angle - 20),
                pair=GINGER)


def twin_braids():
    pieces = []
    for i in range(7):
        y = 212 + i * 30
        x = 228 - i * 2
        pieces.append(f'<ellipse cx="{x}" cy="{y}" rx="{19 - i}" ry="18" transform="rotate({(-1) ** i * 18} {x} {y})"/>')
    left = "".join(pieces) + lock((230, 180), (228, 212), 30, 0)
    ends = lock((216, 404), (208, 448), 18, -4)
    shape = _twin(left + ends)
    strands = [f"M {228 - i * 2 - 10} {212 + i * 30} q 10 6 20 0" for i in range(7)]
    strands += [f"M {412 + i * 2 - 10} {212 + i * 30} q 10 6 20 0" for i in range(7)]
    accessory = acc.bow(214, 400, 0.8, "#c39bd3") + acc.bow(426, 400, 0.8, "#c39bd3")
    return Hair(shape, strands, None, shadow=(-6, -6), accessory=accessory, pair=DARK_BROWN)


def top_bun():
    bun = circles([(320, 50)], 36) + lock((300, 70), (320, 86), 40, 0)
    strands = ["M 298 40 Q 320 24 342 40", "M 294 58 Q 320 42 346 58"]
    return Hair(bun, strands, None, shadow=(6, -8), accessory=acc.scrunchie(320, 82, 26, 10, "#c5e1a5"), pair=BLACK)


def drills():
    coils = "".join(f'<ellipse cx="{220 - i * 3}" cy="{200 + i * 34}" rx="{26 - i * 2.2:.1f}" ry="20"/>' for i in range(7))
    shape = _twin(lock((228, 120), (222, 200), 34, -4) + coils)
    strands = [f"M {204 - i * 3} {204 + i * 34} Q {220 - i * 3} {214 + i * 34} {236 - i * 3} {200 + i * 34}"
               for i in range(7)]
    strands += [f"M {436 + i * 3} {204 + i * 34} Q {420 + i * 3} {214 + i * 34} {404 + i * 3} {200 + i * 34}"
                for i in range(7)]
    return Hair(shape, strands, None, shadow=(-6, -6), accessory=acc.bow(232, 128, 0.8, "#ef6f8f") +
                acc.bow(408, 128, 0.8, "#ef6f8f"), pair=BLONDE)


def low_pigtails():
    pts = [(222, 236), (204, 262), (196, 296), (200, 330), (208, 352)]
    shape = _twin(tail(pts, [16, 24, 26, 20, 8]))
    strands = ["M 212 270 Q 206 300 210 336", "M 428 270 Q 434 300 430 336"]
    return Hair(shape, strands, None, shadow=(-6, -6), accessory=acc.bobble(224, 240, 10, "#ffd166") +
                acc.bobble(416, 240, 10, "#ffd166"), pair=LIGHT_BROWN)


def swaying_tails(phase=0.0):
    return twin_tails(7 * math.sin(phase), LAVENDER, 330, "#ffb3c7")


def side_braid():
    pieces = "".join(f'<ellipse cx="{236 + i * 3}" cy="{266 + i * 27}" rx="{18 - i * 0.8:.1f}" ry="17" '
                     f'transform="rotate({(-1) ** i * 20} {236 + i * 3} {266 + i * 27})"/>' for i in range(7))
    shape = lock((226, 150), (234, 270), 34, -10) + pieces + lock((254, 448), (258, 486), 16, 4)
    strands = [f"M {226 + i * 3} {266 + i * 27} q 10 6 20 0" for i in range(7)]
    strands.append("M 222 170 Q 222 220 232 256")
    return Hair(shape, strands, None, shadow=(-6, -6), accessory=acc.flower(254, 450, 11, "#fff1a8", "#f48fb1"),
                pair=HONEY)


def puffs():
    left = circles([(214, 178), (200, 206), (222, 222), (236, 198)], 24)
    shape = _twin(left)
    strands = ["M 204 190 q 8 -8 16 0", "M 214 214 q 8 -8 16 0", "M 436 190 q -8 -8 -16 0", "M 426 214 q -8 -8 -16 0"]
    return Hair(shape, strands, None, shadow=(-6, -6), pair=MINT)


def high_pony():
    pts = [(352, 62), (402, 58), (446, 90), (466, 150), (470, 220), (460, 290)]
    shape = tail(pts, [20, 30, 34, 32, 24, 8])
    strands = ["M 404 70 Q 448 100 458 160 Q 464 220 456 270"]
    return Hair(shape, strands, None, shadow=(-8, -6), accessory=acc.hair_tie(356, 66, 12, "#ff8a80", angle=-10),
                pair=SKY)


def bobbing_pony(phase=0.0):
    return side_pony(6 * math.sin(phase))


EXTENSIONS = [
    ("G0000O", twin_tails), ("G0010S", space_buns), ("G0020O", side_pony), ("G0030O", twin_braids),
    ("G0040O", top_bun), ("G0050O", drills), ("G0060O", low_pigtails), ("G0071S", swaying_tails),
    ("G0080O", side_braid), ("G0090S", puffs), ("G0100S", high_pony), ("G0111O", bobbing_pony),
]
