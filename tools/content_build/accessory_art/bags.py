"""Bags (P): hand bags hang from the viewer's right fist (the game mirrors them to the other hand), shoulder
and cross-body bags hang at the right hip from a strap. The bag is drawn over the whole doll, so a handle
ends where it meets the fist, which reads as held. Each bag authors its grab area: the bag itself, not
the strap across the body, so a finger on her chest still reaches the necklace or the top."""

import math

from common import (GOLD, RIGHT_HAND, circle, cord, ellipse, heart, outlined, path, poly, rounded_star,
                    shaded, sparkle, turned)
from necklaces import animated, daisy, still
from svg import light, line_of, shade

HX, HY = RIGHT_HAND
GRIP = (HX, HY + 16)   # the fist's lower edge, where a handle disappears into the hand


def rect(x, y, w, h, r=6):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'


def handle(left, right, colour, width=4.0):
    """A handle from two points on the bag's top up into the fist."""
    gx, gy = GRIP
    d = (f"M {left[0]} {left[1]} C {left[0]} {left[1] - 18} {gx - 8} {gy + 4} {gx} {gy - 4} "
         f"C {gx + 8} {gy + 4} {right[0]} {right[1] - 18} {right[0]} {right[1]}")
    return cord(d, colour, width)


def strap(start, end, colour, width=5.0):
    return cord(f"M {start[0]} {start[1]} L {end[0]} {end[1]}", colour, width)


def hand_bag(body, fill, top, grab, extra="", handle_colour=None):
    """A bag hanging from the fist: body shapes, its top corners for the handle, the authored grab box."""
    art = (handle(top[0], top[1], handle_colour or shade(fill)) + shaded("b", body, fill, -6, -6, 3.0) + extra)
    return art, grab


def tote():
    body = poly([(414, 606), (478, 606), (484, 670), (408, 670)])
    pocket = outlined(rect(428, 628, 36, 26, 4), light("#f7a6c1"), 1.4)
    return hand_bag(body, "#f7a6c1", ((424, 608), (468, 608)), (400, 570, 492, 678),
                    pocket + outlined(heart(446, 641, 6), "#ffffff", 1.0, "#d4608a"))


def rattan():
    body = circle(446, 630, 33)
    weave = "".join(f'<circle cx="446" cy="630" r="{r}" fill="none"/>' for r in (9, 17, 25))
    spokes = "".join(f'<path d="M 446 630 L {446 + 33 * math.cos(math.radians(a)):.1f} '
                     f'{630 + 33 * math.sin(math.radians(a)):.1f}"/>' for a in range(0, 360, 30))
    texture = (f'<g clip-path="url(#cb)" stroke="#b9864a" stroke-width="1.5" fill="none">{weave}{spokes}</g>')
    return hand_bag(body, "#e8c48e", ((430, 601), (462, 601)), (404, 572, 488, 672),
                    texture + daisy(470, 612, 10, "#fff6f0", "#f2a93b", "rf"), "#c48a4c")


def heart_crossbody():
    art = strap((282, 298), (392, 496), "#d85b84", 3.5)
    art += shaded("b", heart(396, 516, 22), "#f27aa0", -5, -5, 3.0, shine="M 380 506 Q 382 497 392 498")
    art += outlined(circle(396, 520, 3.5), GOLD, 1.2)
    return art, (368, 488, 426, 546)


def shoulder_bag():
    body = rect(364, 500, 82, 58, 9)
    flap = path("M 364 509 Q 364 500 373 500 L 437 500 Q 446 500 446 509 L 446 528 Q 405 540 364 528 Z")
    art = strap((360, 296), (372, 502), "#7a5a9c", 4.5)
    art += shaded("b", body, "#b79ae6", -6, -6, 3.0) + shaded("f", flap, "#a080d8", 0, -4, 2.0)
    art += outlined(rect(398, 526, 14, 10, 3), GOLD, 1.2)
    return art, (358, 494, 452, 564)


def star_purse():
    gx, gy = GRIP
    art = cord(f"M {gx} {gy - 4} L {gx + 2} 600", GOLD, 2.2)
    art += shaded("b", rounded_star(448, 630, 34, 5, 0.55), "#ffe07a", -6, -6, 3.0,
                  shine="M 434 618 Q 440 606 448 604")
    art += outlined(circle(448, 633, 4), "#ff9eb8", 1.0)
    return art, (410, 576, 486, 670)


def shopping_bag():
    body = poly([(414, 604), (480, 604), (482, 676), (412, 676)])
    fold = f'<path d="M 414 614 L 480 614" stroke="{line_of("#f5d9b8")}" stroke-width="1.6"/>'
    label = outlined(rect(432, 628, 30, 30, 15), "#ffffff", 1.4, "#d0a070") + \
        outlined(heart(447, 643, 7), "#f27aa0", 1.0)
    return hand_bag(body, "#f5d9b8", ((426, 606), (468, 606)), (404, 570, 490, 684), fold + label, "#d07a98")


def cat_bag():
    ears = poly([(418, 612), (424, 588), (440, 604)]) + poly([(474, 612), (468, 588), (452, 604)])
    body = ears + ellipse(446, 632, 34, 30)
    face = (outlined(ellipse(434, 628, 3, 4), "#4a3040", 0.6) + outlined(ellipse(458, 628, 3, 4), "#4a3040", 0.6) +
            outlined(heart(446, 638, 3), "#f27aa0", 0.6) +
            '<g stroke="#6a5060" stroke-width="1.3" fill="none"><path d="M 418 636 L 428 638 M 418 644 L 428 642"/>'
            '<path d="M 474 636 L 464 638 M 474 644 L 464 642"/></g>' +
            '<ellipse cx="426" cy="643" rx="5" ry="3" fill="#ffb3c8" opacity="0.8"/>'
            '<ellipse cx="466" cy="643" rx="5" ry="3" fill="#ffb3c8" opacity="0.8"/>')
    return hand_bag(body, "#fdfaf6", ((428, 600), (464, 600)), (408, 574, 484, 668), face, "#e78aa8")


def bucket_bag():
    body = path("M 418 606 L 474 606 L 478 662 Q 446 680 414 662 Z")
    rim = shaded("r", ellipse(446, 606, 28, 7), "#6fbf9f", 0, -2, 2.0)
    cords = cord("M 436 610 Q 432 630 426 638", "#f6e6a8", 1.8) + cord("M 456 610 Q 460 630 466 638", "#f6e6a8", 1.8)
    beads = outlined(circle(426, 640, 3.2), "#f6e6a8", 1.0) + outlined(circle(466, 640, 3.2), "#f6e6a8", 1.0)
    return hand_bag(body, "#8fd6b8", ((422, 604), (470, 604)), (406, 572, 486, 682), rim + cords + beads)


def satchel():
    art = strap((282, 298), (376, 506), "#8a5a3a", 5.0)
    body = rect(362, 500, 86, 64, 8)
    flap = path("M 362 508 Q 362 500 370 500 L 440 500 Q 448 500 448 508 L 448 540 L 362 540 Z")
    buckles = "".join(outlined(rect(x, 532, 10, 14, 2), GOLD, 1.2) for x in (378, 422))
    art += shaded("b", body, "#c98a5a", -6, -6, 3.0) + shaded("f", flap, "#b5744a", 0, -4, 2.0) + buckles
    return art, (356, 494, 454, 570)


def basket():
    body = path("M 410 612 L 482 612 L 474 670 Q 446 678 418 670 Z")
    weave = "".join(f'<path d="M 408 {y} L 484 {y}"/>' for y in range(624, 676, 10))
    texture = f'<g clip-path="url(#cb)" stroke="#a8743c" stroke-width="1.6">{weave}</g>'
    flowers = (daisy(426, 608, 10, "#ffffff", "#ffd45c", "b1") + daisy(446, 600, 11, "#ffc4d6", "#ffe08a", "b2") +
               daisy(466, 608, 10, "#cfe0ff", "#ffd45c", "b3"))
    art = (handle((414, 614), (478, 614), "#b07a40", 4.5) + shaded("b", body, "#e1b377", -6, -6, 3.0) + texture +
           flowers)
    return art, (402, 576, 490, 680)


def quilted_bag():
    art = cord("M 358 296 L 372 502", GOLD, 2.8) + cord("M 366 300 L 436 502", GOLD, 2.8)
    body = rect(360, 500, 84, 60, 10)
    quilt = "".join(f'<path d="M {x} 500 L {x + 60} 560 M {x + 60} 500 L {x} 560"/>' for x in range(330, 450, 20))
    art += shaded("b", body, "#4a4266", -6, -6, 3.0)
    art += f'<g clip-path="url(#cb)" stroke="#6d6494" stroke-width="1.5">{quilt}</g>'
    art += outlined(circle(402, 518, 5), GOLD, 1.2)
    return art, (354, 494, 450, 566)


def sequin_bag(phase):
    body = rect(414, 604, 64, 58, 10)
    dots = []
    for row in range(6):
        for col in range(7):
            x, y = 420 + col * 9 + (row % 2) * 4.5, 610 + row * 9
            on = (row * 3 + col + phase) % 4 == 0
            dots.append(f'<circle cx="{x:.1f}" cy="{y}" r="3.2" fill="{"#fff6c8" if on else "#f2a8d8"}"/>')
    glints = "".join(sparkle(x, y, 6 if (i + phase) % 2 else 3) for i, (x, y) in
                     enumerate([(424, 614), (468, 626), (440, 652)]))
    art = handle((424, 606), (468, 606), "#c74f93") + shaded("b", body, "#e07bbf", -5, -5, 3.0)
    return art + f'<g clip-path="url(#cb)">{"".join(dots)}</g>' + glints


def swinging_bag(angle):
    body = path("M 418 610 Q 418 602 426 602 L 466 602 Q 474 602 474 610 L 478 660 Q 478 668 470 668 "
                "L 422 668 Q 414 668 414 660 Z")
    bow = (path("M 446 616 C 436 606 428 610 430 618 C 432 626 440 624 446 619 Z") +
           path("M 446 616 C 456 606 464 610 462 618 C 460 626 452 624 446 619 Z"))
    art = (handle((426, 604), (466, 604), "#5f7fc0") + shaded("b", body, "#9cc0f0", -6, -6, 3.0) +
           shaded("bw", bow, "#f7a6c1", -2, -2, 1.6) + outlined(circle(446, 618, 3), "#fbd0de", 1.0))
    return turned(art, angle, *GRIP)


def items():
    designs = [tote, rattan, heart_crossbody, shoulder_bag, star_purse, shopping_bag, cat_bag, bucket_bag,
               satchel, basket, quilted_bag]
    out = []
    for i, design in enumerate(designs):
        art, grab = design()
        out.append(dict(still(f"P{i:03d}0", art), grab=grab))
    out.append(dict(animated("P0111", [sequin_bag(p) for p in range(4)]), fps=6, grab=(404, 570, 488, 670)))
    out.append(dict(animated("P0121", [swinging_bag(a) for a in (-7, -3, 3, 7, 3, -3)]), fps=8,
                    grab=(400, 570, 490, 680)))
    return out
