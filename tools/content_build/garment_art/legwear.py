"""Socks and tights (L) and shoes (M). Socks hug the leg and foot under everything else; tights start
just under the base shorts' hem, so without bottoms they look worn under the shorts. Shoes are drawn a
little wider than the socks, and boots' shafts wider than slim trousers, so shoes read well both over
the trouser hems and under them."""

import math

import cloth as c
from cloth import mirrored, outline, piece
from geo import LEG, LEG_R, foot, leg_at_y, tube
from svg import line_of, mix, shade, smooth_closed, stroke

REGION = (240, 560, 400, 940)


def t_of_y(y):
    """Fraction along the leg's centre line (by segments, as geo.along measures) at height y."""
    ys = [p[1] for p in LEG]
    if y <= ys[0]:
        return 0.0
    for i, (a, b) in enumerate(zip(ys, ys[1:])):
        if a <= y <= b:
            return (i + (y - a) / (b - a)) / (len(ys) - 1)
    return 1.0


def leg_tube(top, extra=2.5, bottom=None, flare=0.0):
    left, right = tube(LEG, LEG_R, t_of_y(top), 1.0 if bottom is None else t_of_y(bottom), extra, steps=10,
                       flare_end=flare)
    return f'<path d="{smooth_closed(left + right[::-1])}"/>', left, right


def sock_shape(top, extra=2.5):
    shape, left, right = leg_tube(top, extra)
    return shape + f'<path d="{smooth_closed(foot(-1, extra))}"/>', left[0], right[0]


def top_band(left_pt, right_pt, fill, drop=8):
    (ax, ay), (bx, by) = left_pt, right_pt
    return c.seam(f"M {ax:.1f} {ay + drop:.1f} L {bx:.1f} {by + drop:.1f}", fill)


def socks(fill, top, pattern="", band=True, extra=2.5, after_left=""):
    """A pair: drawn for the left leg and mirrored."""
    shape, a, b = sock_shape(top, extra)
    details = (top_band(a, b, fill) if band else "") + c.fold("M 282 900 Q 292 906 302 900", fill, 2)
    left = piece(shape, fill, pattern, details) + after_left
    return left + c.flip(left)


def frilled_ankle_socks():
    shape, a, b = sock_shape(848)
    trim = c.frill([(a[0] - 2, a[1]), (b[0] + 2, b[1])], c.WHITE, 5.5, 6)
    left = piece(shape, c.WHITE) + trim
    return left + c.flip(left)


def crew_socks():
    return socks(c.SKY, 796, c.stripes(c.WHITE, 16, 6, (240, 790, 400, 860)))


def knee_socks():
    stripes = c.stripes(c.WHITE, 10, 4, (240, 696, 400, 716))
    return socks(c.NAVY, 684, stripes)


def over_knee_socks():
    return socks(c.ROSE, 632, c.stripes(c.WHITE, 22, 10, REGION))


def tights(fill, pattern="", opacity=1.0):
    """Both legs and the seat as one piece, starting just under the base shorts' hem."""
    top = 589
    shape, a, b = sock_shape(top, 2.0)
    seat = outline([(a[0] + 6, top, True), (640 - a[0] - 6, top, True), (336, 640), (320, 648), (304, 640)])
    # the notch between the shorts' legs, so no skin shows there; its outline lands on the shorts' own
    seat += outline([(311, top, True), (320, 552, True), (329, top, True)])
    shapes = shape + mirrored(shape) + seat
    out = piece(shapes, fill, pattern, c.fold("M 282 900 Q 292 906 302 900", fill, 2) +
                mirrored(c.fold("M 282 900 Q 292 906 302 900", fill, 2)))
    return out if opacity >= 1 else f'<g opacity="{opacity}">{out}</g>'


def heart_tights():
    return tights(c.BERRY, c.hearts(mix(c.BERRY, "#ffffff", 0.4), 26, 0.6, REGION))


def sheer_tights():
    return tights(mix(c.CHARCOAL, c.LAVENDER, 0.35), opacity=0.55)


def leg_warmers():
    fill = c.LAVENDER
    shape, left, right = leg_tube(744, 7, 868, flare=3)
    ribs = "".join(c.fold(f"M {x} 744 L {x + 1} 872", fill, 2) for x in range(272, 320, 8))
    slouch = "".join(c.seam(f"M {left[i][0]:.1f} {left[i][1]:.1f} Q 292 {left[i][1] + 6:.1f} {right[i][0]:.1f} {right[i][1]:.1f}", fill, 2)
                     for i in (3, 6))
    part = piece(shape, fill, details=ribs + slouch)
    return socks(c.WHITE, 850, band=False) + part + c.flip(part)


def lace_socks():
    shape, a, b = sock_shape(832)
    trim = c.frill([(a[0] - 2, a[1]), (b[0] + 2, b[1])], c.WHITE, 6, 5)
    left = piece(shape, c.PEACH, c.dots(c.WHITE, 10, 1.6, REGION)) + trim + c.bow(294, 836, 0.4, c.CORAL, tails=False)
    return left + c.flip(left)


def argyle_socks():
    fill = c.CREAM
    diamonds = "".join(f'<path d="M {292} {y - 16} L {304} {y} L {292} {y + 16} L {280} {y} Z" fill="{c.MINT}"/>'
                       for y in range(712, 860, 34))
    lines = stroke("M 270 700 L 314 840", c.FOREST, 1.6) + stroke("M 314 700 L 270 840", c.FOREST, 1.6)
    return socks(fill, 690, diamonds + lines)


def rainbow_tights():
    colours = [c.ROSE, c.PEACH, c.BUTTER, c.MINT, c.SKY, c.LAVENDER]
    bands = "".join(f'<rect x="230" y="{589 + i * 24}" width="180" height="24" fill="{colours[i % 6]}"/>'
                    for i in range(15))
    return tights(c.WHITE, bands)


def star_socks(phase=0.0):
    out = socks(c.NAVY, 690, c.stars(c.GOLD, 24, 5, REGION))
    spots = [(290, 720), (300, 790), (284, 850), (352, 740), (340, 810), (346, 860)]
    return out + c.sparkle_field(spots, phase, size=8)


def bow_socks(phase=0.0):
    sway = 14 * math.sin(phase)
    return socks(c.WHITE, 820, c.dots(c.ROSE, 12, 2, REGION), after_left=c.bow(276, 826, 0.5, c.ROSE, sway))


SOCKS = [
    ("L0000", frilled_ankle_socks), ("L0010", crew_socks), ("L0020", knee_socks), ("L0030", over_knee_socks),
    ("L0040", heart_tights), ("L0050", sheer_tights), ("L0060", leg_warmers), ("L0070", lace_socks),
    ("L0080", argyle_socks), ("L0090", rainbow_tights),
]
SOCKS_ANIMATED = [("L0101", star_socks, 4, 8), ("L0111", bow_socks, 6, 8)]


# Shoes: one for the left foot, mirrored.

SOLE_Y = 922


def shoe_shape(top=884, grow=5.0):
    """The front of a shoe around the foot, cut off straight at `top`."""
    # the inner side stays clear of the other shoe, so the pair shows a gap between the feet
    pts = [(268, top), (290, top - 2), (310, top), (314, 900), (314, 918), (302, 932), (277, 932), (264, 918), (264, 900)]
    return outline([(x + (x - 290) * (grow - 5) / 30, y) for x, y in pts])


def sole(colour, height=8, y=SOLE_Y):
    d = outline([(263, y, True), (315, y, True), (315, y + height), (302, y + height + 3), (277, y + height + 3),
                 (263, y + height)])
    return piece(d, colour, shadow=(-2, -2))


def pair(left):
    return left + c.flip(left)


def toe_shine():
    return f'<ellipse cx="284" cy="906" rx="7" ry="4" fill="#ffffff" opacity="0.55"/>'


def mary_janes(fill=c.BERRY):
    body = piece(shoe_shape(890), fill, details=toe_shine())
    strap_d = outline([(271, 876, True), (311, 876, True), (313, 884, True), (269, 884, True)])
    left = body + piece(strap_d, fill, shadow=None) + c.button(304, 880, 3.5, c.GOLD)
    return pair(sole(shade(fill), 6) + left)


def sneakers():
    fill = c.WHITE
    body = piece(shoe_shape(866), fill, details=toe_shine())
    cap = piece(outline([(267, 904), (290, 898), (313, 904), (313, 918), (302, 929), (278, 929), (267, 918)]),
                c.ROSE, shadow=(-2, -2))
    laces = "".join(stroke(f"M 282 {y} L 302 {y + 6}", c.SKY, 2.6) + stroke(f"M 302 {y} L 282 {y + 6}", c.SKY, 2.6)
                    for y in (872, 884))
    return pair(sole(c.GREY, 9) + body + cap + laces)


def ballet_flats():
    fill = c.ROSE
    return pair(sole(shade(fill), 5) + piece(shoe_shape(896), fill, details=toe_shine()) +
                c.bow(292, 898, 0.38, c.WHITE, tails=False))


def ankle_boots():
    fill = c.CHOCOLATE
    shaft, _, _ = leg_tube(822, 5, 900)
    body = piece(shaft + shoe_shape(880, 6), fill, details=toe_shine() + c.seam("M 272 840 L 314 840", fill))
    return pair(sole(mix(fill, "#000000", 0.3), 9) + body + c.buttons(312, [850, 870], 3, c.GOLD))


def knee_boots():
    fill = c.NAVY
    shaft, _, _ = leg_tube(700, 5, 900)
    cuff_shape, _, _ = leg_tube(700, 7, 716)
    body = piece(shaft + shoe_shape(880, 6), fill, details=toe_shine())
    return pair(sole(mix(fill, "#000000", 0.3), 9) + body + piece(cuff_shape, mix(fill, "#ffffff", 0.2), shadow=(-2, -2)))


def rain_boots():
    fill = c.BUTTER
    shaft, _, _ = leg_tube(762, 5, 900)
    shine = stroke("M 280 780 L 280 860", "#ffffff", 4, ' opacity="0.6"')
    body = piece(shaft + shoe_shape(880, 7), fill, c.dots(c.WHITE, 18, 3, REGION), toe_shine() + shine)
    return pair(sole(c.CORAL, 10) + body)


def sandals():
    fill = c.CARAMEL
    straps = (outline([(267, 902, True), (313, 902, True), (314, 910, True), (265, 910, True)]) +
              outline([(288, 870, True), (296, 870, True), (296, 904, True), (288, 904, True)]) +
              outline([(276, 866, True), (310, 866, True), (311, 874, True), (275, 874, True)]))
    return pair(sole(fill, 8) + piece(straps, fill, shadow=None) + c.button(303, 870, 3, c.GOLD))


def loafers():
    fill = c.CHOCOLATE
    body = piece(shoe_shape(884), fill, details=toe_shine())
    strap = outline([(268, 892, True), (313, 892, True), (313, 900, True), (268, 900, True)])
    return pair(sole(mix(fill, "#000000", 0.35), 7) + body + piece(strap, mix(fill, "#000000", 0.15), shadow=None) +
                f'<ellipse cx="293" cy="896" rx="7" ry="2.4" fill="{c.GOLD}"/>')


def platforms():
    fill = c.LAVENDER
    body = piece(shoe_shape(882), fill, c.stripes(c.WHITE, 10, 3, (250, 882, 330, 920), vertical=True), toe_shine())
    return pair(sole(c.CREAM, 18, 916) + body)


def high_tops():
    fill = c.RED
    shaft, _, _ = leg_tube(836, 5.5, 900)
    body = piece(shaft + shoe_shape(880, 6), fill, details=toe_shine())
    cap = piece(outline([(267, 906), (290, 900), (313, 906), (313, 918), (302, 929), (278, 929), (267, 918)]),
                c.WHITE, shadow=(-2, -2))
    laces = "".join(stroke(f"M 283 {y} L 303 {y + 6}", c.WHITE, 2.6) + stroke(f"M 303 {y} L 283 {y + 6}", c.WHITE, 2.6)
                    for y in (846, 860, 874, 886))
    star = f'<polygon points="{c.star_points(276, 860, 6)}" fill="{c.WHITE}"/>'
    return pair(sole(c.WHITE, 9) + body + cap + laces + star)


def bunny_slippers():
    fill = c.WHITE
    ears = (outline([(278, 880), (270, 850), (276, 838), (286, 850), (288, 880)]) +
            outline([(296, 880), (298, 850), (308, 838), (314, 850), (306, 880)]))
    inner = (f'<ellipse cx="278" cy="856" rx="3.4" ry="10" fill="{c.ROSE}"/>'
             f'<ellipse cx="306" cy="856" rx="3.4" ry="10" fill="{c.ROSE}"/>')
    face = (f'<circle cx="284" cy="902" r="2.4" fill="{c.CHARCOAL}"/><circle cx="300" cy="902" r="2.4" fill="{c.CHARCOAL}"/>'
            f'<ellipse cx="292" cy="910" rx="3" ry="2" fill="{c.ROSE}"/>')
    return pair(sole(c.ROSE, 6) + piece(ears, fill, shadow=None) + inner +
                piece(shoe_shape(884, 8), fill, details=face))


def snow_boots():
    fill = c.SKY
    shaft, left, right = leg_tube(806, 6, 900)
    body = piece(shaft + shoe_shape(880, 7), fill, c.stars(c.WHITE, 20, 4, REGION), toe_shine())
    (ax, ay), (bx, by) = left[0], right[0]
    fur = "".join(f'<circle cx="{ax + (bx - ax) * i / 5:.1f}" cy="{ay + (by - ay) * i / 5 + 4:.1f}" r="8"/>'
                  for i in range(6))
    poms = (f'<circle cx="280" cy="828" r="5" fill="{c.WHITE}" stroke="{line_of(c.WHITE)}" stroke-width="2"/>'
            f'<circle cx="290" cy="832" r="5" fill="{c.WHITE}" stroke="{line_of(c.WHITE)}" stroke-width="2"/>')
    return pair(sole(c.NAVY, 9) + body + piece(fur, c.CREAM, shadow=(-2, -3)) + poms)


def glitter_shoes(phase=0.0):
    fill = c.GOLD
    body = piece(shoe_shape(890), fill, c.sequins(mix(fill, c.PEACH, 0.3), (250, 880, 330, 935), 6, phase), toe_shine())
    strap = outline([(271, 876, True), (311, 876, True), (313, 883, True), (269, 883, True)])
    left = sole(shade(fill), 6) + body + piece(strap, fill, shadow=None)
    return pair(left) + c.sparkle_field([(280, 900), (306, 914), (336, 904), (360, 916), (292, 920), (348, 894)],
                                        phase, size=7)


def ribbon_flats(phase=0.0):
    fill = c.PEACH
    sway = 12 * math.sin(phase)
    wrap = (stroke("M 276 866 L 310 856", c.ROSE, 4) + stroke("M 274 846 L 310 836", c.ROSE, 4) +
            stroke("M 278 886 L 306 866", c.ROSE, 4))
    left = sole(shade(fill), 5) + piece(shoe_shape(896), fill, details=toe_shine()) + wrap + \
        c.bow(292, 840, 0.42, c.ROSE, sway)
    return pair(left)


def light_up_sneakers(phase=0.0):
    """Sneakers whose soles blink: the lights chase along each sole over the cycle."""
    lights = [c.ROSE, c.BUTTER, c.MINT, c.SKY]
    shift = int(round(phase / (2 * math.pi) * len(lights))) % len(lights)
    left = sole(c.WHITE, 10) + piece(shoe_shape(868), c.LAVENDER, details=toe_shine())
    left += "".join(stroke(f"M 282 {y} L 302 {y + 6}", c.WHITE, 2.6) + stroke(f"M 302 {y} L 282 {y + 6}", c.WHITE, 2.6)
                    for y in (872, 884))
    for i, x in enumerate((272, 284, 296, 308)):
        colour = lights[(i + shift) % len(lights)]
        left += f'<circle cx="{x + 2}" cy="{SOLE_Y + 5}" r="3.4" fill="{colour}" stroke="{line_of(colour)}" stroke-width="1.4"/>'
    return pair(left)


SHOES = [
    ("M0000", mary_janes), ("M0010", sneakers), ("M0020", ballet_flats), ("M0030", ankle_boots),
    ("M0040", knee_boots), ("M0050", rain_boots), ("M0060", sandals), ("M0070", loafers),
    ("M0080", platforms), ("M0090", high_tops), ("M0100", bunny_slippers),
    ("M0110", snow_boots),
]
SHOES_ANIMATED = [("M0121", glitter_shoes, 4, 8), ("M0131", ribbon_flats, 6, 8), ("M0141", light_up_sneakers, 4, 6)]
