"""More bags (P), hairbands and hats (Q) and glasses (R): everyday, school, sport and party wear, the
seasons, several traditions and stories."""

import math

import bags as b
import glasses as g
import headwear as h
from common import (EYE_Y, EYES, GOLD, PEARL, SILVER, circle, cord, crescent, ellipse, even_points, heart, outlined,
                    path, poly, rounded_star, shaded, sparkle, star, turned)
from necklaces import daisy, still
from svg import light, line_of, shade

GRIP = b.GRIP


# Bags.

def pattern_in(key, shapes):
    return f'<g clip-path="url(#c{key})">{shapes}</g>'


def stripes_in(key, x0, y0, x1, y1, colour, gap=10, width=4, vertical=False):
    if vertical:
        lines = "".join(f'<path d="M {x} {y0} L {x} {y1}"/>' for x in range(x0, x1, gap))
    else:
        lines = "".join(f'<path d="M {x0} {y} L {x1} {y}"/>' for y in range(y0, y1, gap))
    return pattern_in(key, f'<g stroke="{colour}" stroke-width="{width}">{lines}</g>')


def dots_in(key, x0, y0, x1, y1, colour, gap=12, r=2.6):
    dots = "".join(f'<circle cx="{x + (gap // 2 if (y // gap) % 2 else 0)}" cy="{y}" r="{r}"/>'
                   for y in range(y0, y1, gap) for x in range(x0, x1, gap))
    return pattern_in(key, f'<g fill="{colour}">{dots}</g>')


def handbag(body, fill, top, grab, extra=""):
    art, grab = b.hand_bag(body, fill, top, grab, extra)
    return art, grab


def strapped(body, fill, start, end, grab, extra="", strap_colour=None, width=4.5):
    return b.strap(start, end, strap_colour or shade(fill), width) + shaded("b", body, fill, -6, -6, 3.0) + extra, grab


def bags():
    out = []
    # hand bags
    out.append(handbag(b.rect(410, 604, 72, 52, 16), "#9fd4c8", ((422, 606), (470, 606)), (400, 570, 492, 664),
                       stripes_in("b", 400, 610, 490, 660, "#ffffff", 12, 4)))
    out.append(handbag(poly([(420, 604), (472, 604), (490, 664), (402, 664)]), "#f2994a", ((428, 606), (464, 606)),
                       (396, 570, 496, 672), dots_in("b", 400, 610, 492, 664, "#fff3e4")))
    out.append(handbag(path("M 404 640 A 42 42 0 0 1 488 640 Z"), "#e8547a", ((418, 628), (474, 628)), (398, 576, 494, 646),
                       outlined(circle(446, 632, 5), GOLD, 1.2)))
    out.append(handbag(b.rect(418, 598, 56, 76, 8), "#3a6a4a", ((428, 600), (464, 600)), (408, 570, 484, 680),
                       outlined(b.rect(428, 616, 36, 22, 4), "#b9ae7e", 1.2) + stripes_in("b", 418, 650, 474, 672, "#f6e6a8", 8, 3)))
    out.append(handbag(ellipse(446, 636, 40, 24), "#c9a6ff", ((418, 624), (474, 624)), (400, 580, 492, 666),
                       "".join(shaded(f"st{i}", rounded_star(x, 636, 6), "#fff07a", -1, -1, 1.2) for i, x in enumerate((426, 446, 466)))))
    out.append(handbag(path("M 410 604 L 482 604 L 482 650 Q 446 676 410 650 Z"), "#fdfbff", ((420, 606), (472, 606)),
                       (400, 570, 492, 672), dots_in("b", 404, 608, 488, 672, "#6a9be8", 14, 3.4)))
    out.append(handbag(b.rect(404, 612, 84, 40, 20), "#d8485c", ((418, 614), (474, 614)), (396, 574, 496, 660),
                       cord("M 408 632 L 484 632", GOLD, 2)))
    out.append(handbag(poly([(414, 602), (478, 602), (472, 670), (420, 670)]), "#e1b377", ((422, 604), (470, 604)),
                       (400, 570, 492, 678), stripes_in("b", 404, 602, 490, 672, "#a8743c", 8, 2.2, vertical=True)))
    # a lunch box, a bowling bag, a drawstring pouch, a gift bag, a pumpkin pail
    out.append(handbag(b.rect(412, 606, 68, 56, 6), "#6ac4e8", ((436, 606), (456, 606)), (400, 572, 490, 670),
                       outlined(b.rect(412, 626, 68, 6, 0), "#ffe07a", 1.0) + outlined(circle(446, 646, 6), "#ffffff", 1.0)))
    out.append(handbag(path("M 404 650 Q 404 610 446 608 Q 488 610 488 650 Q 488 668 446 668 Q 404 668 404 650 Z"), "#4a4266",
                       ((420, 616), (472, 616)), (396, 576, 496, 676), stripes_in("b", 400, 636, 492, 646, "#e8445e", 20, 6)))
    pouch = path("M 424 612 Q 408 640 416 664 Q 446 676 476 664 Q 484 640 468 612 Z")
    out.append(handbag(pouch, "#8fd6b8", ((432, 612), (460, 612)), (402, 574, 490, 676),
                       cord("M 424 614 Q 446 620 468 614", "#ffffff", 2) + outlined(circle(446, 618, 3), "#ffffff", 1)))
    out.append(handbag(poly([(414, 604), (478, 604), (478, 670), (414, 670)]), "#e8547a", ((430, 604), (462, 604)),
                       (402, 570, 490, 678), stripes_in("b", 444, 600, 450, 672, "#ffe07a", 100, 6, vertical=True) +
                       stripes_in("b2", 410, 632, 482, 640, "#ffe07a", 100, 6)))
    pail = path("M 412 614 L 480 614 L 472 664 Q 446 676 420 664 Z")
    out.append(handbag(pail, "#f2994a", ((414, 614), (478, 614)), (400, 576, 492, 678),
                       outlined(poly([(428, 630), (438, 630), (433, 640)]), "#3a2a3e", 0.6) +
                       outlined(poly([(454, 630), (464, 630), (459, 640)]), "#3a2a3e", 0.6) +
                       outlined(path("M 428 650 L 464 650 L 458 658 L 446 652 L 434 658 Z"), "#3a2a3e", 0.6)))
    # shoulder and cross-body bags
    out.append(strapped(b.rect(366, 500, 70, 56, 28), "#f7a6c1", (360, 296), (380, 506), (358, 494, 444, 562),
                        outlined(heart(401, 528, 9), "#ffffff", 1.0, "#d4608a")))
    out.append(strapped(circle(400, 530, 30), "#e1b377", (282, 298), (384, 506), (364, 494, 436, 566),
                        pattern_in("b", "".join(f'<circle cx="400" cy="530" r="{r}" fill="none" stroke="#a8743c" stroke-width="2"/>' for r in (8, 16, 24)))))
    out.append(strapped(b.rect(362, 498, 92, 70, 6), "#7d5441", (282, 298), (372, 502), (354, 490, 460, 574),
                        outlined(b.rect(372, 508, 72, 28, 4), "#5c3f36", 1.2) + outlined(circle(408, 530, 4), GOLD, 1.0), "#5c3f36", 5.5))
    out.append(strapped(b.rect(370, 512, 64, 40, 20), "#2a2a36", (282, 298), (376, 516), (362, 504, 442, 560),
                        stripes_in("b", 368, 520, 436, 526, "#e8445e", 100, 5), "#2a2a36", 4))
    out.append(strapped(poly([(372, 500), (440, 500), (452, 560), (360, 560)]), "#9cc0f0", (360, 296), (380, 504), (354, 494, 458, 566),
                        dots_in("b", 360, 504, 452, 560, "#ffffff", 12, 3), "#5f7fc0"))
    out.append(strapped(b.rect(366, 494, 76, 80, 10), "#b9ae7e", (282, 298), (376, 498), (358, 488, 450, 580),
                        outlined(b.rect(378, 530, 52, 30, 4), "#a89e6e", 1.2) + outlined(b.rect(398, 540, 12, 8, 2), GOLD, 1), "#7a6e4a", 6))
    out.append(strapped(path("M 370 504 Q 404 488 438 504 L 440 560 Q 404 572 368 560 Z"), "#c98a5a", (360, 296), (372, 506), (358, 488, 450, 572),
                        pattern_in("b", "".join(f'<path d="M {x} 500 L {x + 8} 512 L {x + 16} 500" stroke="#fff3e4" stroke-width="2.4" fill="none"/>' for x in range(364, 444, 16)) +
                                   "".join(f'<path d="M {x} 540 L {x + 8} 552 L {x + 16} 540" stroke="#e8445e" stroke-width="2.4" fill="none"/>' for x in range(364, 444, 16)))))
    out.append(strapped(shaded("bw", ellipse(404, 530, 34, 20), "#fdfbff", -3, -3, 2) + "", "#fdfbff", (282, 298), (382, 520), (366, 504, 442, 556),
                        "", "#c9a6ff"))
    # a cross-body bag shaped like a fish, a star-shaped wand purse, a book bag, a tiny heart purse on a chain
    fish = path("M 366 528 Q 396 500 428 524 L 446 508 L 446 548 L 428 534 Q 396 556 366 528 Z")
    out.append(strapped(fish, "#ff9e6a", (282, 298), (380, 516), (360, 500, 450, 556),
                        outlined(circle(384, 524, 3), "#3a2a3e", 0.6)))
    out.append(strapped(b.rect(362, 504, 84, 62, 4), "#6e4a9e", (360, 296), (372, 506), (356, 498, 452, 572),
                        stripes_in("b", 362, 510, 446, 560, "#ffe07a", 100, 3, vertical=True) + outlined(b.rect(368, 510, 6, 50, 0), "#ffe07a", 0.6)))
    out.append(strapped(heart(398, 528, 18), "#e8445e", (300, 290), (390, 510), (372, 504, 424, 556), "", GOLD, 2.4))
    out.append(strapped(b.rect(370, 496, 60, 86, 24), "#6cc48a", (282, 298), (376, 500), (362, 488, 438, 588),
                        outlined(b.rect(380, 540, 40, 30, 8), "#5aa878", 1.2) + outlined(circle(400, 520, 5), "#ffffff", 1), "#3a8a5a", 5))
    out.append(handbag(b.rect(408, 608, 76, 48, 4), "#fff3e4", ((424, 608), (468, 608)), (398, 572, 494, 664),
                       pattern_in("b", "".join(f'<path d="M {x} 608 L {x} 656 M 408 {y} L 484 {y}" stroke="#6a9be8" stroke-width="2"/>' for x, y in zip(range(414, 484, 10), range(612, 656, 7))))))
    out.append(handbag(path("M 418 606 L 474 606 L 486 640 L 474 670 L 418 670 L 406 640 Z"), "#bfe9ff", ((426, 606), (466, 606)),
                       (398, 572, 494, 678), outlined(poly([(446, 624), (456, 640), (446, 656), (436, 640)]), "#ffffff", 1.2) + sparkle(462, 628, 5)))
    return out


# Hairbands and hats.

def bows_at(points, fill, size=14):
    return "".join(h.bow(x, y, size, fill, f"bw{i}", tails=False) for i, (x, y) in enumerate(points))


def ears(shape_left, fill, inner, key):
    one = shaded(key, shape_left[0], fill, -3, -3, 3) + outlined(shape_left[1], inner, 1.0)
    return one + f'<g transform="matrix(-1 0 0 1 640 0)">{one}</g>'


def headwear():
    out = []
    out.append(h.band("#ffe07a", 10) + bows_at([(262, 84), (378, 84)], "#e8445e", 12))
    out.append(h.band("#3a2a48", 16) + "".join(shaded(f"sd{i}", circle(x, y, 3), "#ffffff", -1, -1, 1) for i, (x, y) in enumerate(even_points(h.band_points(), 16)[1:-1])))
    out.append(h.band("#9fd4c8", 8) + daisy(270, 80, 16, "#ffffff", "#ffd45c", "d1") + daisy(296, 68, 11, "#ffc4d6", "#ffd45c", "d2"))
    out.append(h.band("#a06a44", 10) + ears((ellipse(262, 70, 22, 22), ellipse(262, 72, 11, 11)), "#a06a44", "#e1b377", "be"))
    out.append(h.band("#f2994a", 10) + ears((poly([(240, 100), (232, 28), (292, 66)]), poly([(248, 90), (242, 46), (280, 70)])), "#f2994a", "#fff3e4", "fx"))
    out.append(h.band("#6e4a9e", 8) + ears((path("M 262 74 C 246 50 256 26 262 20 C 270 40 280 56 282 70 Z"), path("M 264 66 C 258 50 262 38 264 34 C 268 46 272 56 274 64 Z")), "#e8d4ff", "#c9a6ff", "ho"))
    antler = path("M 270 74 L 262 40 L 248 30 L 258 28 L 264 36 L 262 20 L 270 22 L 272 40 L 282 30 L 286 36 L 276 48 L 282 72 Z")
    out.append(h.band("#7d5441", 9) + shaded("an", antler, "#c98a5a", -2, -2, 2) + f'<g transform="matrix(-1 0 0 1 640 0)">{shaded("an2", antler, "#c98a5a", -2, -2, 2)}</g>' +
               shaded("hb", circle(320, 64, 6), "#e8445e", -1, -1, 1.2))
    halo = f'<ellipse cx="320" cy="30" rx="52" ry="12" fill="none" stroke="#c9a04a" stroke-width="9"/><ellipse cx="320" cy="30" rx="52" ry="12" fill="none" stroke="#fff07a" stroke-width="5"/>'
    out.append(halo + sparkle(368, 24, 6))
    top = path("M 270 90 L 278 10 Q 320 0 362 10 L 370 90 Z")
    out.append(shaded("th", ellipse(320, 92, 96, 16), "#2a2a36", 0, -4, 3) + shaded("tt", top, "#2a2a36", -6, -6, 3) +
               shaded("tr", path("M 274 70 Q 320 78 366 70 L 368 84 Q 320 92 272 84 Z"), "#e8445e", 0, -2, 2))
    santa = path("M 226 110 C 236 50 290 26 340 30 C 380 34 404 60 420 100 Z")
    out.append(shaded("sa", santa, "#e8445e", -7, -7, 3) + shaded("sf", path("M 222 98 Q 320 84 418 98 L 420 124 Q 320 110 220 124 Z"), "#fdfbff", 0, -3, 3) +
               shaded("sp", circle(424, 104, 16), "#fdfbff", -3, -3, 3))
    out.append(shaded("pk", path("M 236 112 C 232 60 270 36 320 36 C 370 36 408 60 404 112 Z"), "#f2994a", -7, -7, 3) +
               cord("M 278 46 Q 270 80 274 110 M 362 46 Q 370 80 366 110 M 320 36 L 320 110", "#d87a2a", 2.2) +
               shaded("ps", path("M 314 38 L 316 18 L 328 16 L 326 38 Z"), "#5c8a4a", -1, -1, 2))
    scarf = path("M 224 130 C 220 60 270 30 320 30 C 370 30 420 60 416 130 C 380 110 260 110 224 130 Z")
    out.append(shaded("hs", scarf, "#6ac4e8", -7, -7, 3) + pattern_in("hs", "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffffff"/>' for x in range(240, 410, 24) for y in range(44, 130, 24))) +
               shaded("hk", path("M 400 118 L 430 140 L 418 148 L 396 126 Z"), "#6ac4e8", -1, -1, 2))
    muff = "".join(shaded(f"em{i}", circle(x, 188, 22), "#fdfbff", -4, -4, 3) for i, x in enumerate((212, 428)))
    out.append(cord("M 214 170 C 220 40 420 40 426 170", "#e8547a", 6) + muff)
    out.append(shaded("bk", path("M 232 112 C 236 66 270 44 320 44 C 370 44 404 66 408 112 Z"), "#b9ae7e", -7, -7, 3) +
               shaded("bb", path("M 212 110 Q 320 94 428 110 L 440 128 Q 320 114 200 128 Z"), "#a89e6e", 0, -3, 3))
    out.append(shaded("vi", path("M 226 104 Q 320 86 414 104 L 418 118 Q 320 102 222 118 Z"), "#fdfbff", 0, -3, 2.6) +
               shaded("vv", path("M 236 112 Q 320 100 404 112 C 420 130 400 146 320 148 C 240 146 220 130 236 112 Z"), "#e8445e", 0, -3, 2.6))
    out.append(h.band(SILVER, 6) + "".join(shaded(f"cr{i}", poly([(x, y - 12), (x + 6, y), (x, y + 4), (x - 6, y)]), "#bfe9ff", -1, -1, 1.3)
                                          for i, (x, y) in enumerate(even_points(h.band_points(), 9)[2:-2])))
    out.append("".join(shaded(f"cl{i}", b.rect(x, y, 26, 9, 4), c, -1, -1, 1.6) for i, (x, y, c) in
                       enumerate(((236, 110, "#e8445e"), (244, 92, "#ffe07a"), (380, 110, "#6a9be8"), (372, 92, "#6cc48a")))))
    out.append(h.band("#fdfbff", 14) + shaded("tk", path("M 300 70 L 320 40 L 340 70 Z"), "#e8445e", -1, -1, 2) +
               "".join(shaded(f"bd{i}", circle(x, 72, 4), "#e8445e", -1, -1, 1) for i, x in ((0, 286), (1, 354))))
    horn = path("M 270 78 C 262 58 262 40 272 22 C 276 40 284 58 290 72 Z")
    out.append(h.band("#3a2a48", 7) + shaded("hn", horn, "#f3e4d0", -2, -2, 2) + f'<g transform="matrix(-1 0 0 1 640 0)">{shaded("hn2", horn, "#f3e4d0", -2, -2, 2)}</g>')
    unicorn = path("M 306 64 L 320 6 L 334 64 Z")
    out.append(h.band("#fdfbff", 9) + shaded("un", unicorn, "#ffe07a", -2, -2, 2) +
               cord("M 310 50 L 330 42 M 313 36 L 327 30 M 316 22 L 324 18", "#e6b84a", 1.6) + daisy(280, 74, 11, "#ffc4d6", "#ffffff", "u1") + daisy(360, 74, 11, "#c9a6ff", "#ffffff", "u2"))
    out.append(cord(h.band_d(), "#e8445e", 6) + cord(h.band_d(), "#ffffff", 2) + "".join(shaded(f"rb{i}", ellipse(x, y, 6, 3.4, 30), "#e8445e", -1, -1, 1)
                                                                                        for i, (x, y) in enumerate(even_points(h.band_points(), 12)[1:-1:2])))
    out.append(shaded("kt", path("M 240 100 C 250 58 286 40 320 40 C 354 40 390 58 400 100 L 420 150 L 404 152 L 388 112 Q 320 100 252 112 L 236 152 L 220 150 Z"),
                      "#c9a6ff", -6, -6, 3) + pattern_in("kt", "".join(f'<path d="M {x} 40 L {x} 120" stroke="#a080d8" stroke-width="2"/>' for x in range(240, 404, 10))))
    out.append(h.bow(320, 50, 30, "#3a2a48", "cb", tails=True) + h.band("#3a2a48", 6))
    return out


# Glasses.

def lens_oval(cx, cy, side):
    return ellipse(cx, cy, 22, 16)


def lens_hex(cx, cy, side):
    return poly([(cx + 26 * math.cos(a), cy + 24 * math.sin(a)) for a in [k * math.pi / 3 for k in range(6)]])


def lens_oct(cx, cy, side):
    return poly([(cx + 26 * math.cos(a + math.pi / 8), cy + 24 * math.sin(a + math.pi / 8)) for a in [k * math.pi / 4 for k in range(8)]])


def lens_flower(cx, cy, side):
    return "".join(circle(cx + 13 * math.cos(a), cy + 13 * math.sin(a), 12) for a in [k * math.pi * 2 / 5 for k in range(5)]) + circle(cx, cy, 14)


def lens_tri(cx, cy, side):
    return path(f"M {cx - 26} {cy - 16} L {cx + 26} {cy - 16} L {cx} {cy + 26} Z")


def lens_small_round(cx, cy, side):
    return circle(cx, cy, 18)


def lens_wide(cx, cy, side):
    return f'<rect x="{cx - 30}" y="{cy - 13}" width="60" height="26" rx="6"/>'


def lens_moon(cx, cy, side):
    return crescent(cx, cy, 26, 0.5, 0.8, 30 * side)


def lens_butterfly(cx, cy, side):
    o = side
    return path(f"M {cx + 24 * o} {cy - 14} C {cx} {cy - 26} {cx - 34 * o} {cy - 26} {cx - 30 * o} {cy - 2} "
                f"C {cx - 28 * o} {cy + 22} {cx - 4 * o} {cy + 22} {cx + 20 * o} {cy + 8} Z")


def lens_square_small(cx, cy, side):
    return f'<rect x="{cx - 20}" y="{cy - 18}" width="40" height="36" rx="3"/>'


def lens_drop(cx, cy, side):
    return path(f"M {cx} {cy - 24} C {cx + 24} {cy - 6} {cx + 22} {cy + 22} {cx} {cy + 22} C {cx - 22} {cy + 22} {cx - 24} {cy - 6} {cx} {cy - 24} Z")


def goggles():
    """Ski goggles: one wide lens in a padded frame on a strap."""
    lens = path(f"M {EYES[0] - 40} {EYE_Y - 22} Q 320 {EYE_Y - 30} {EYES[1] + 40} {EYE_Y - 22} L {EYES[1] + 40} {EYE_Y + 18} "
                f"Q {EYES[1]} {EYE_Y + 30} 320 {EYE_Y + 10} Q {EYES[0]} {EYE_Y + 30} {EYES[0] - 40} {EYE_Y + 18} Z")
    return (cord(f"M {EYES[0] - 40} {EYE_Y - 2} L 220 {EYE_Y - 6} M {EYES[1] + 40} {EYE_Y - 2} L 420 {EYE_Y - 6}", "#e8445e", 8) +
            f'<g fill="#f2994a" opacity="0.55">{lens}</g>' +
            f'<g fill="none" stroke="#2a2a36" stroke-width="9">{lens}</g><g fill="none" stroke="#6a9be8" stroke-width="5">{lens}</g>')


def monocle():
    return (f'<g fill="#eaf6ff" opacity="0.25">{circle(EYES[1], EYE_Y, 24)}</g>' +
            f'<g fill="none" stroke="#9a6e1c" stroke-width="6.6">{circle(EYES[1], EYE_Y, 24)}</g>'
            f'<g fill="none" stroke="{GOLD}" stroke-width="3.6">{circle(EYES[1], EYE_Y, 24)}</g>' +
            cord(f"M {EYES[1] + 10} {EYE_Y + 22} Q {EYES[1] + 30} {EYE_Y + 70} {EYES[1] + 10} {EYE_Y + 110}", GOLD, 1.6))


def three_d():
    left, right = g.lenses(lambda cx, cy, side: f'<rect x="{cx - 28}" y="{cy - 18}" width="56" height="36" rx="3"/>')
    return (f'<g fill="#e8445e" opacity="0.55">{left}</g><g fill="#4a9be8" opacity="0.55">{right}</g>' +
            f'<g fill="none" stroke="#d8d8e0" stroke-width="7">{left}{right}</g><g fill="none" stroke="#ffffff" stroke-width="4">{left}{right}</g>' +
            cord(f"M {EYES[0] + 28} {EYE_Y - 4} L {EYES[1] - 28} {EYE_Y - 4}", "#ffffff", 4) +
            cord(f"M {EYES[0] - 28} {EYE_Y - 8} L 228 {EYE_Y - 12} M {EYES[1] + 28} {EYE_Y - 8} L 412 {EYE_Y - 12}", "#ffffff", 3))


def shutter_shades():
    left, right = g.lenses(lambda cx, cy, side: f'<rect x="{cx - 30}" y="{cy - 18}" width="60" height="36" rx="8"/>')
    slats = "".join(f'<path d="M {EYES[0] - 34} {y} L {EYES[1] + 34} {y}"/>' for y in range(EYE_Y - 12, EYE_Y + 18, 8))
    return (f'<clipPath id="lsh">{left}{right}</clipPath><g clip-path="url(#lsh)" stroke="#e8445e" stroke-width="4">{slats}</g>' +
            f'<g fill="none" stroke="{line_of("#e8445e")}" stroke-width="6">{left}{right}</g><g fill="none" stroke="#e8445e" stroke-width="3.4">{left}{right}</g>' +
            cord(f"M {EYES[0] + 30} {EYE_Y - 4} L {EYES[1] - 30} {EYE_Y - 4}", "#e8445e", 3) +
            cord(f"M {EYES[0] - 30} {EYE_Y - 8} L 228 {EYE_Y - 12} M {EYES[1] + 30} {EYE_Y - 8} L 412 {EYE_Y - 12}", "#e8445e", 3))


def sport_shield():
    lens = path(f"M {EYES[0] - 36} {EYE_Y - 14} Q 320 {EYE_Y - 26} {EYES[1] + 36} {EYE_Y - 14} Q {EYES[1] + 30} {EYE_Y + 18} {EYES[1]} {EYE_Y + 16} "
                f"Q 330 {EYE_Y + 14} 320 {EYE_Y + 4} Q 310 {EYE_Y + 14} {EYES[0]} {EYE_Y + 16} Q {EYES[0] - 30} {EYE_Y + 18} {EYES[0] - 36} {EYE_Y - 14} Z")
    return (f'<g fill="#4ad0c8" opacity="0.6">{lens}</g><g fill="none" stroke="#2a2a36" stroke-width="6">{lens}</g>'
            f'<g fill="none" stroke="#6cc48a" stroke-width="3">{lens}</g>' + cord(f"M {EYES[0] - 36} {EYE_Y - 12} L 226 {EYE_Y - 14} M {EYES[1] + 36} {EYE_Y - 12} L 414 {EYE_Y - 14}", "#2a2a36", 3))


def pixel_shades():
    block = lambda cx: "".join(f'<rect x="{cx - 30 + i * 10}" y="{EYE_Y - 12 + (j * 10)}" width="10" height="10"/>'
                               for i in range(6) for j in range(2 if i in (0, 5) else 3))
    return (f'<g fill="#1a1a22">{block(EYES[0])}{block(EYES[1])}</g>' + f'<rect x="{EYES[0] + 30}" y="{EYE_Y - 12}" width="{EYES[1] - EYES[0] - 60}" height="8" fill="#1a1a22"/>' +
            f'<rect x="228" y="{EYE_Y - 12}" width="{EYES[0] - 258}" height="8" fill="#1a1a22"/><rect x="{EYES[1] + 30}" y="{EYE_Y - 12}" width="{412 - EYES[1] - 30}" height="8" fill="#1a1a22"/>' +
            f'<g fill="#ffffff"><rect x="{EYES[0] - 20}" y="{EYE_Y - 8}" width="6" height="6"/><rect x="{EYES[1] - 20}" y="{EYE_Y - 8}" width="6" height="6"/></g>')


def glasses():
    s = g.spectacles
    return [
        s("ov", lens_oval, "#2a2a36", "#eaf6ff", 0.22, 2.6),
        s("hx", lens_hex, "#d9a83a", "#eaf6ff", 0.2, 2.4),
        s("oc", lens_oct, "#6e4a9e", "#e8d4ff", 0.35, 3.4),
        s("fl", lens_flower, "#f27aa0", "#ffd1e0", 0.5, 3.0),
        s("tr", lens_tri, "#3a6a4a", "#b8f0c8", 0.45, 3.4),
        s("sr", lens_small_round, "#9a92a8", "#2a2a3a", 0.85, 2.2),
        s("wd", lens_wide, "#e8445e", "#2a2a3a", 0.8, 4.0),
        s("mn", lens_moon, "#c9a04a", "#fff07a", 0.45, 3.0),
        s("bt", lens_butterfly, "#4a9be8", "#bfe9ff", 0.5, 3.2),
        s("sm", lens_square_small, "#7d5441", "#eaf6ff", 0.2, 4.6),
        s("dp", lens_drop, "#4ad0c8", "#bff4f0", 0.4, 3.0),
        s("cr", g.lens_cat, "#e8445e", "#eaf6ff", 0.2, 3.4,
          extra="".join(shaded(f"rh{i}", circle(x, EYE_Y - 16, 3), "#ffffff", -1, -1, 1) for i, x in enumerate((EYES[0] - 24, EYES[1] + 24)))),
        s("ar", g.lens_aviator, "#dfe4ee", "#f2994a", 0.6, 2.2),
        s("hs", g.lens_heart, "#2a2a36", "#2a2a3a", 0.85, 3.0),
        s("gs", lambda cx, cy, side: g.lens_round(cx, cy, 1.2), "#6cc48a", "#eaf6ff", 0.2, 5.0),
        s("tt", g.lens_big, "#c98a5a", "#8a5a3a", 0.55, 3.0,
          extra="".join(f'<circle cx="{EYES[i] + dx}" cy="{EYE_Y - 26}" r="2" fill="#5c3f36"/>' for i in (0, 1) for dx in (-20, -8, 4, 16))),
        s("rs", g.lens_star, "#e8445e", "#ffb3cc", 0.55, 3.0,
          extra=sparkle(EYES[0] - 30, EYE_Y - 24, 6) + sparkle(EYES[1] + 30, EYE_Y - 24, 6)),
        s("sn", lambda cx, cy, side: star(cx, cy + 2, 30, 6, 0.6), "#eaf6ff", "#bfe9ff", 0.5, 2.6),
        s("bl", lambda cx, cy, side: f'<rect x="{cx - 30}" y="{cy - 9}" width="60" height="28" rx="12"/>', "#4a4266", "#eaf6ff", 0.22, 4.4),
        s("cl", lambda cx, cy, side: ellipse(cx, cy, 29, 24), "#fdfbff", "#ffe07a", 0.4, 3.6),
        s("ds", lambda cx, cy, side: circle(cx, cy, 26), "#2a2a36", "#3a2a4a", 0.92, 3.0,
          extra=cord(f"M {EYES[0] - 26} {EYE_Y - 26} L {EYES[1] + 26} {EYE_Y - 26}", "#2a2a36", 3)),
        s("rf", lambda cx, cy, side: g.lens_rect(cx, cy, 0.9), "#b07ae0", "#7ad0f0", 0.6, 3.0),
        s("pi", lambda cx, cy, side: path(f"M {cx - 26} {cy - 14} Q {cx} {cy - 22} {cx + 26} {cy - 14} Q {cx + 24} {cy + 18} {cx} {cy + 18} Q {cx - 24} {cy + 18} {cx - 26} {cy - 14} Z"),
          "#f2994a", "#fff3e4", 0.3, 3.0),
        goggles(), monocle(), three_d(), shutter_shades(), sport_shield(), pixel_shades(),
    ]


def items(area):
    if area == "P":
        return [dict(still(f"P{130 + i * 10:04d}", art), grab=grab) for i, (art, grab) in enumerate(bags())]
    if area == "Q":
        return [still(f"Q{170 + i * 10:04d}", art) for i, art in enumerate(headwear())]
    return [still(f"R{110 + i * 10:04d}", art) for i, art in enumerate(glasses())]
