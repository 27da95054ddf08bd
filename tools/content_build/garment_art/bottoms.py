"""Bottoms: skirts and dresses' lower halves (I), trousers and shorts (J). Every bottom starts at the waist
(458, above the base shorts) and reaches below the base shorts' hem, wide enough to hide them; the
waistband sits where any top's hem crosses it, so a top can lie over it or be tucked under it."""

import math

import cloth as c
from cloth import mirrored, outline, piece, symmetric
from geo import WAIST_Y, leg_at_y, torso_x
from svg import line_of, mix, shade, stroke

REGION = (190, 440, 450, 900)
WAIST_X = torso_x(WAIST_Y) - 3


def _lerp(a, b, u):
    return a + (b - a) * u


# Skirts.

def skirt_points(hem, half, hem_style="curve", hip=250.0, waves=6, depth=8.0):
    """Left half of a skirt from the waist's centre round to the hem's centre."""
    corner = 320 - half
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (_lerp(WAIST_X, hip, 0.6), 490), (hip, 528)]
    for u in (0.35, 0.7):
        pts.append((_lerp(hip, corner, u), _lerp(528, hem, u)))
    pts.append((corner, hem, True))
    n = waves
    for i in range(1, n * 2):
        x = corner + half * i / (n * 2)
        lift = math.sin(math.pi * x / 640) * 6  # the hem curves down a little towards the middle
        if hem_style == "wave":
            y = hem + lift + (depth if i % 2 else 0)
        elif hem_style == "zigzag":
            y = hem + lift + (depth if i % 2 else 0)
            pts.append((x, y, True))
            continue
        elif hem_style == "scallop":
            y = hem + lift + (depth if i % 2 else -depth * 0.2)
            pts.append((x, y, i % 2 == 0))
            continue
        else:
            y = hem + lift
        pts.append((x, y))
    pts.append((320, hem + 6 + (depth if hem_style != "curve" and n % 2 else 0)))
    return symmetric(pts)


def waistband(fill, top=WAIST_Y - 2, height=16, bow=False):
    x0 = WAIST_X - 1
    band = outline([(x0, top, True), (640 - x0, top, True), (640 - x0 + 1, top + height, True), (x0 - 1, top + height, True)])
    return piece(band, fill, shadow=(-3, -3))


def pleats(hem, half, fill, n=7, hip=250):
    out = []
    for i in range(1, n):
        u = i / n
        top = _lerp(WAIST_X + 8, 640 - WAIST_X - 8, u)
        bottom = _lerp(320 - half + 10, 320 + half - 10, u)
        out.append(c.fold(f"M {top:.1f} {WAIST_Y + 20} L {bottom:.1f} {hem + 4}", fill, 2.4))
    return "".join(out)


def skirt(fill, hem, half, pattern="", style="curve", folds=4, band=None, waves=6, depth=8.0, hip=250.0,
          extra=""):
    shape = outline(skirt_points(hem, half, style, hip, waves, depth))
    details = pleats(hem, half, fill, folds) if folds else ""
    out = piece(shape, fill, pattern, details + extra)
    return out + (waistband(band) if band else "")


def a_line_mini():
    return skirt(c.ROSE, 618, 96, folds=3, band=c.ROSE)


def tennis_skirt():
    fill = c.NAVY
    hemline = c.stripes(c.WHITE, 100, 6, (180, 600, 460, 606)) + c.stripes(c.WHITE, 100, 3, (180, 612, 460, 615))
    return skirt(fill, 624, 104, pattern=hemline, style="zigzag", folds=9, waves=9, depth=6, band=fill)


def tiered_skirt():
    fill = c.BUTTER
    out = skirt(fill, 676, 122, pattern=c.dots(c.WHITE, 20, 2.2, REGION), folds=0, style="wave", waves=8, depth=5)
    for y, half in ((546, 104), (612, 116)):
        out += c.seam(f"M {320 - half + 4} {y} Q 320 {y + 10} {320 + half - 4} {y}", fill)
        out += c.fold(f"M {320 - half + 10} {y + 6} Q 320 {y + 16} {320 + half - 10} {y + 6}", fill)
    return out + waistband(c.WHITE)


def tutu():
    fill = c.LILAC
    out = ""
    for i, (hem, half, col) in enumerate(((604, 136, mix(fill, "#ffffff", 0.4)), (596, 122, fill),
                                          (588, 110, mix(fill, c.ROSE, 0.3)))):
        out += skirt(col, hem, half, style="scallop", waves=10 - i, depth=7, folds=0, hip=240 - i * 2)
    return out + waistband(c.PLUM) + c.bow(320, WAIST_Y + 6, 0.5, c.ROSE, tails=False)


def pencil_skirt():
    fill = c.CHARCOAL
    shape = outline(skirt_points(648, 78, hip=246))
    details = c.fold("M 320 476 L 320 650", fill, 2.4) + c.fold("M 272 480 L 268 520", fill) + \
        c.fold("M 368 480 L 372 520", fill)
    return piece(shape, fill, c.checks(mix(fill, "#ffffff", 0.25), 16, 3, REGION, 0.6), details) + \
        waistband(fill) + c.buttons(300, [WAIST_Y + 8], 4.5, c.GOLD) + c.buttons(340, [WAIST_Y + 8], 4.5, c.GOLD)


def denim_skirt():
    fill = c.DENIM
    stitch = f' stroke-dasharray="5 4"'
    seams = (stroke("M 264 486 Q 286 498 296 476", mix(c.GOLD, fill, 0.3), 2, stitch) +
             stroke("M 376 486 Q 354 498 344 476", mix(c.GOLD, fill, 0.3), 2, stitch) +
             c.seam("M 320 474 L 320 630", fill, 2.4))
    out = skirt(fill, 628, 92, folds=0, extra=seams, band=fill)
    return out + c.button(320, WAIST_Y + 7, 5, c.GOLD)


def circle_skirt():
    fill = c.MINT
    return skirt(fill, 700, 150, pattern=c.florals(c.WHITE, c.ROSE, 30, 9, REGION), style="wave", waves=7,
                 depth=9, folds=6, band=c.WHITE)


def plaid_skirt():
    fill = c.CREAM
    pattern = c.checks(c.RED, 30, 12, REGION, 0.5) + c.stripes(c.NAVY, 30, 2, REGION, vertical=True, opacity=0.5)
    return skirt(fill, 630, 106, pattern=pattern, style="zigzag", folds=8, waves=8, depth=5, band=c.RED)


def scalloped_skirt():
    fill = c.PEACH
    return skirt(fill, 640, 110, pattern=c.dots(c.WHITE, 22, 3, REGION), style="scallop", waves=7, depth=10,
                 folds=3, band=c.PEACH)


def maxi_skirt():
    fill = c.SKY
    pattern = c.stripes(c.WHITE, 30, 9, REGION, vertical=True, opacity=0.8)
    return skirt(fill, 872, 132, pattern=pattern, style="wave", waves=6, depth=6, folds=5, band=c.NAVY)


def party_dress_skirt():
    """Lower half of the party dress whose bodice is in the tops."""
    fill = c.BERRY
    return skirt(fill, 708, 136, pattern=c.dots(mix(fill, "#ffffff", 0.35), 20, 2.4, REGION), style="wave",
                 waves=7, depth=8, folds=6)


def flower_dress_skirt():
    """Lower half of the flower dress whose bodice is in the tops."""
    fill = c.ROSE
    out = skirt(fill, 756, 140, pattern=c.florals(c.WHITE, c.GOLD, 26, 8, REGION), style="curve", folds=6)
    return out + waistband(c.WHITE, height=18) + c.bow(356, WAIST_Y + 8, 0.85, c.BERRY)


def bubble_skirt():
    fill = c.CORAL
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (248, 500), (226, 560), (236, 612), (262, 630), (320, 634)]
    shape = outline(symmetric(pts))
    details = "".join(c.fold(f"M {x} 480 Q {x + (x - 320) * 0.25:.1f} 560 {x + (x - 320) * 0.1:.1f} 626", fill)
                      for x in (284, 304, 336, 356))
    return piece(shape, fill, c.stripes(c.WHITE, 26, 6, REGION, opacity=0.7), details) + waistband(c.WHITE)


def gown_skirt(phase=None):
    fill = c.LAVENDER
    out = skirt(fill, 884, 168, pattern=c.stars(mix(fill, "#ffffff", 0.45), 34, 6, REGION), style="wave",
                waves=8, depth=7, folds=7, hip=246)
    if phase is not None:
        spots = [(250, 700), (300, 780), (360, 650), (390, 800), (280, 600), (340, 860), (420, 730), (230, 820)]
        out += c.sparkle_field(spots, phase, size=10)
    return out + waistband(c.PLUM)


def fishtail_skirt():
    """Lower half of a long evening dress: close over the hips and knees, flaring out at the hem."""
    fill = c.FOREST
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (252, 500), (248, 560), (256, 660), (262, 730), (246, 800),
           (214, 872, True), (260, 880), (320, 884)]
    shape = outline(symmetric(pts))
    folds = c.fold("M 262 760 Q 240 830 228 872", fill) + c.fold("M 290 720 Q 284 800 280 880", fill)
    return piece(shape, fill, c.dots(c.GOLD, 22, 2, REGION), folds + mirrored(folds)) + waistband(c.GOLD)


def ribbon_skirt(phase=0.0):
    fill = c.SKY
    trim = c.stripes(c.WHITE, 200, 7, (180, 640, 460, 647))
    out = skirt(fill, 662, 124, pattern=trim, style="scallop", waves=8, depth=8, folds=5)
    return out + waistband(c.NAVY, height=18) + c.bow(320, WAIST_Y + 8, 1.0, c.NAVY, 12 * math.sin(phase))


def sequin_skirt(phase=0.0):
    fill = c.GOLD
    out = skirt(fill, 616, 100, pattern=c.sequins(mix(fill, c.PEACH, 0.3), REGION, 11, phase), folds=0)
    spots = [(268, 520), (330, 560), (296, 600), (372, 510), (240, 590)]
    return out + waistband(c.CHOCOLATE) + c.sparkle_field(spots, phase)


SKIRTS = [
    ("I0000", a_line_mini), ("I0010", tennis_skirt), ("I0020", tiered_skirt), ("I0030", tutu),
    ("I0040", pencil_skirt), ("I0050", denim_skirt), ("I0060", circle_skirt), ("I0070", plaid_skirt),
    ("I0080", scalloped_skirt), ("I0090", maxi_skirt), ("I0100", party_dress_skirt), ("I0110", flower_dress_skirt),
    ("I0120", bubble_skirt), ("I0130", fishtail_skirt),
]
SKIRTS_ANIMATED = [
    ("I0141", sequin_skirt, 4, 8),
    ("I0151", ribbon_skirt, 6, 8),
    ("I0161", lambda p: gown_skirt(p), 4, 6),
]


# Trousers and shorts.

def leg_points(hem, hip_ease=8.0, knee_ease=6.0, hem_ease=6.0, inner_cap=314.0, crotch=600):
    """Left half of a pair of trousers (both legs as one outline), waist centre round to the crotch."""
    def ease(y):
        if y <= 600:
            return hip_ease
        if y <= 690:
            return _lerp(hip_ease, knee_ease, (y - 600) / 90)
        return _lerp(knee_ease, hem_ease, (y - 690) / max(1, hem - 690))

    ys = [y for y in (560, 600, 650, 690, 740, 790, 840) if y < hem - 12]
    outer = [(leg_at_y(y)[0] - leg_at_y(y)[1] - ease(y), y) for y in ys]
    inner = [(min(inner_cap, leg_at_y(y)[0] + leg_at_y(y)[1] + ease(y) * 0.5), y) for y in reversed(ys) if y > crotch + 20]
    cx, r = leg_at_y(hem)
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (252, 500)] + outer
    pts += [(cx - r - ease(hem), hem, True), (min(inner_cap, cx + r + ease(hem) * 0.5), hem, True)] + inner
    pts.append((320, crotch, True))
    return symmetric(pts)


def hem_seam(hem, fill, ease, height=10, inner=314.0):
    cx, r = leg_at_y(hem - height)
    x0, x1 = cx - r - ease + 2, min(inner - 3, cx + r + ease * 0.5 - 2)
    s = c.seam(f"M {x0:.1f} {hem - height} L {x1:.1f} {hem - height}", fill)
    return s + mirrored(s)


def trousers(fill, hem, hip=8.0, knee=6.0, end=6.0, pattern="", extra="", band=None, cuff=0, crotch=600,
             inner=314.0):
    """`inner` caps the legs' inner edges, so a gap between the legs shows below the crotch."""
    shape = outline(leg_points(hem, hip, knee, end, inner, crotch))
    details = c.fold(f"M 320 {WAIST_Y + 16} L 320 {crotch - 6}", fill, 2.4)
    if cuff:
        details += hem_seam(hem, fill, end, cuff, inner)
    out = piece(shape, fill, pattern, details + extra)
    return out + waistband(band or fill)


def _stitch(d, fill):
    return stroke(d, mix(c.GOLD, fill, 0.25), 2, ' stroke-dasharray="5 4"')


def jeans():
    fill = c.DENIM
    pockets = _stitch("M 262 486 Q 284 500 296 476", fill) + _stitch("M 378 486 Q 356 500 344 476", fill)
    creases = c.fold("M 300 700 Q 296 760 300 860", fill) + c.fold("M 340 700 Q 344 760 340 860", fill)
    return trousers(fill, 874, 7, 6, 7, extra=pockets + creases, cuff=12) + c.button(320, WAIST_Y + 7, 5, c.GOLD)


def denim_shorts():
    fill = mix(c.DENIM, "#ffffff", 0.2)
    pockets = _stitch("M 262 486 Q 284 500 296 476", fill) + _stitch("M 378 486 Q 356 500 344 476", fill)
    out = trousers(fill, 616, 10, 10, 10, extra=pockets, cuff=14, crotch=596, inner=306)
    return out + c.button(320, WAIST_Y + 7, 5, c.GOLD)


def wide_trousers():
    fill = c.CREAM
    folds = (c.fold("M 290 480 Q 284 700 276 872", fill) + c.fold("M 350 480 Q 356 700 364 872", fill))
    return trousers(fill, 874, 10, 16, 22, pattern=c.stripes(c.CARAMEL, 34, 3, REGION, vertical=True, opacity=0.7),
                    extra=folds, band=c.CARAMEL)


def skinny_trousers():
    fill = c.NAVY
    return trousers(fill, 872, 5, 4, 4, extra=c.fold("M 286 560 L 290 620", fill), cuff=0)


def joggers():
    fill = c.GREY
    stripe = stroke("M 253 500 Q 250 620 268 850", c.ROSE, 5) + mirrored(stroke("M 253 500 Q 250 620 268 850", c.ROSE, 5))
    gathers = "".join(c.fold(f"M {x} 842 L {x + 2} 856", fill, 2) for x in (278, 290, 302))
    out = trousers(fill, 870, 9, 9, 3, extra=stripe + gathers + mirrored(gathers), cuff=16)
    strings = stroke("M 312 466 Q 308 486 304 500", c.WHITE, 3) + stroke("M 328 466 Q 332 486 336 500", c.WHITE, 3)
    return out + strings


def check_trousers():
    fill = c.LAVENDER
    pattern = c.checks(c.PLUM, 28, 10, REGION, 0.4)
    creases = c.fold("M 292 620 L 292 870", fill) + c.fold("M 348 620 L 348 870", fill)
    return trousers(fill, 874, 8, 7, 8, pattern=pattern, extra=creases, band=c.PLUM)


def flares():
    fill = c.PEACH
    return trousers(fill, 876, 6, 4, 26, pattern=c.florals(c.WHITE, c.CORAL, 30, 8, REGION),
                    extra=c.fold("M 280 760 Q 268 820 262 872", fill) + c.fold("M 360 760 Q 372 820 378 872", fill))


def culottes():
    fill = c.MINT
    folds = c.fold("M 280 520 Q 270 640 256 724", fill) + c.fold("M 360 520 Q 370 640 384 724", fill) + \
        c.fold("M 304 620 L 308 724", fill) + c.fold("M 336 620 L 332 724", fill)
    return trousers(fill, 728, 12, 26, 34, extra=folds, band=c.WHITE, inner=310)


def belted_shorts():
    fill = c.BUTTER
    out = trousers(fill, 620, 11, 11, 12, extra=c.fold("M 282 560 L 278 610", fill), cuff=10, crotch=598, inner=306)
    buckle = (f'<rect x="308" y="452" width="24" height="22" rx="4" fill="none" stroke="{line_of(c.GOLD)}" stroke-width="6"/>'
              f'<rect x="308" y="452" width="24" height="22" rx="4" fill="none" stroke="{c.GOLD}" stroke-width="3"/>')
    return out + waistband(c.CHOCOLATE) + buckle


def cargo_trousers():
    fill = c.SAGE
    pocket = outline([(244, 620, True), (268, 620, True), (270, 668, True), (246, 670, True)])
    pockets = piece(pocket + mirrored(pocket), fill, details=c.seam("M 244 632 L 268 632", fill), shadow=(-2, -3))
    return trousers(fill, 866, 9, 9, 5, cuff=14) + pockets


def capris():
    fill = c.SKY
    out = trousers(fill, 772, 7, 6, 7, pattern=c.stripes(c.WHITE, 20, 6, REGION), cuff=10)
    return out + c.bow(262, 760, 0.45, c.NAVY) + mirrored(c.bow(262, 760, 0.45, c.NAVY))


def sailor_shorts():
    fill = c.NAVY
    out = trousers(fill, 624, 11, 11, 12, cuff=12, crotch=598, inner=306)
    return out + c.buttons(280, [482, 506], 4.5, c.GOLD) + c.buttons(360, [482, 506], 4.5, c.GOLD)


def pyjama_trousers():
    fill = c.ROSE
    return trousers(fill, 870, 12, 12, 12, pattern=c.hearts(c.WHITE, 30, 0.8, REGION), cuff=14, band=c.WHITE)


def bermudas():
    fill = c.CARAMEL
    return trousers(fill, 700, 10, 10, 10, extra=c.fold("M 296 620 L 298 690", fill), cuff=16, inner=308)


def star_leggings(phase=0.0):
    fill = c.PLUM
    out = trousers(fill, 872, 4, 3, 3, pattern=c.stars(c.GOLD, 30, 5, REGION))
    spots = [(276, 560), (300, 660), (286, 780), (350, 600), (342, 720), (354, 830)]
    return out + c.sparkle_field(spots, phase)


def ribbon_shorts(phase=0.0):
    fill = c.WHITE
    out = trousers(fill, 618, 11, 11, 12, pattern=c.dots(c.SKY, 18, 2.6, REGION), cuff=10, crotch=598, band=c.SKY, inner=306)
    sway = 12 * math.sin(phase)
    return out + c.bow(256, 606, 0.55, c.SKY, sway) + mirrored(c.bow(256, 606, 0.55, c.SKY, sway))


TROUSERS = [
    ("J0000", jeans), ("J0010", denim_shorts), ("J0020", wide_trousers), ("J0030", skinny_trousers),
    ("J0040", joggers), ("J0050", check_trousers), ("J0060", flares), ("J0070", culottes),
    ("J0080", belted_shorts), ("J0090", cargo_trousers), ("J0100", capris), ("J0110", sailor_shorts),
    ("J0120", pyjama_trousers), ("J0130", bermudas),
]
TROUSERS_ANIMATED = [
    ("J0141", star_leggings, 4, 8),
    ("J0151", ribbon_shorts, 6, 8),
]
