"""More bottoms: skirts (I) and trousers and shorts (J) for school, sport, parties, the seasons, dress of
several traditions and stories. They keep the rules of bottoms.py: from the waist, over the base shorts."""

import cloth as c
import prints as p
from bottoms import REGION, WAIST_X, skirt, skirt_points, trousers, waistband
from cloth import mirrored, outline, piece, symmetric
from geo import WAIST_Y
from svg import line_of, mix, shade, stroke

PUMPKIN, HOLLY, TEAL, BURGUNDY, KHAKI = "#f2994a", "#3f8f4e", "#4fa9a6", "#8c2f45", "#b9ae7e"


def tiers(fill, ys, half0, step, frill_colour):
    out = ""
    for i, y in enumerate(ys):
        half = half0 + step * i
        out += c.frill([(320 - half, y), (320, y + 8), (320 + half, y)], frill_colour, 7, 9)
    return out


# Skirts.

def kilt():
    fill = HOLLY
    pin = stroke("M 362 560 L 366 610", c.GOLD, 3) + c.button(364, 560, 4, c.GOLD)
    fringe = "".join(stroke(f"M 374 {y} L 382 {y}", mix(fill, c.NAVY, 0.4), 2) for y in range(520, 640, 8))
    return skirt(fill, 650, 104, pattern=p.tartan(c.NAVY, c.RED, 30, REGION), style="curve", folds=8,
                 band=fill, extra=fringe) + pin


def flamenco_skirt():
    fill = c.RED
    out = skirt(fill, 884, 160, pattern=c.dots(c.WHITE, 26, 4, REGION), style="wave", waves=9, depth=10, folds=5,
                hip=248)
    return out + tiers(c.RED, [720, 800, 872], 118, 18, c.BERRY) + waistband(c.CHARCOAL)


def school_pleats():
    fill = c.GREY
    return skirt(fill, 640, 110, pattern=c.checks(c.NAVY, 24, 4, REGION, 0.45), style="zigzag", folds=10,
                 waves=10, depth=4, band=c.NAVY)


def cheer_skirt():
    fill = c.BERRY
    trim = c.stripes(c.WHITE, 100, 5, (180, 596, 460, 602))
    return skirt(fill, 612, 112, pattern=trim, style="zigzag", folds=11, waves=11, depth=5, band=c.WHITE)


def button_mini():
    fill = c.CARAMEL
    out = skirt(fill, 604, 88, folds=0, pattern=c.stripes(mix(fill, c.CHOCOLATE, 0.3), 8, 3, REGION, vertical=True),
                extra=c.seam("M 320 474 L 320 604", fill), band=fill)
    return out + c.buttons(320, [500, 530, 560, 590], 4.5, c.CREAM)


def sarong():
    """A cloth wrapped round the hips and knotted at one side; the overlap falls in a slanted edge."""
    fill = TEAL
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (246, 520), (238, 640), (236, 800, True), (300, 810), (380, 800),
           (404, 700, True), (400, 600), (392, 520), (640 - WAIST_X, WAIST_Y, True)]
    shape = outline(pts)
    edge = c.seam("M 372 492 Q 356 650 384 796", fill, 2.6)
    knot = c.bow(372, 486, 0.8, mix(fill, c.GOLD, 0.4))
    return piece(shape, fill, p.leaves(mix(fill, c.GOLD, 0.4), 34, 10, REGION) + c.florals(c.WHITE, c.GOLD, 68, 10, REGION),
                 edge + c.fold("M 290 520 Q 280 660 286 800", fill)) + knot


def tulle_midi():
    fill = c.ROSE
    out = skirt(mix(fill, "#ffffff", 0.45), 760, 150, style="wave", waves=12, depth=5, folds=0, hip=244)
    out += skirt(fill, 740, 138, pattern=c.dots(c.WHITE, 24, 2, REGION), style="wave", waves=12, depth=5, folds=0,
                 hip=244)
    return out + waistband(c.BERRY, height=14)


def prairie_skirt():
    fill = c.CREAM
    out = skirt(fill, 820, 140, pattern=c.florals(c.ROSE, c.SAGE, 20, 5, REGION), folds=6, hip=248)
    return out + c.frill([(184, 820), (320, 832), (456, 820)], fill, 9, 10) + waistband(c.ROSE)


def mermaid_skirt():
    fill = TEAL
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (252, 500), (250, 600), (262, 720), (268, 790), (230, 860, True),
           (262, 872), (300, 862), (320, 880)]
    shape = outline(symmetric(pts))
    fin = c.fold("M 268 800 Q 256 840 240 858", fill) + c.fold("M 292 800 L 296 866", fill)
    return piece(shape, fill, p.scales(mix(fill, c.SKY, 0.6), 20, REGION), fin + mirrored(fin)) + \
        c.sparkle_field([(284, 560), (352, 640), (300, 740)], 0.0, size=8)


def fur_trim_skirt():
    fill = c.RED
    out = skirt(fill, 630, 112, folds=3, pattern=p.snowflakes(c.WHITE, 30, 6, REGION))
    fur = "".join(f'<circle cx="{x}" cy="{632 + (3 if (x // 14) % 2 else 0)}" r="10"/>' for x in range(212, 432, 14))
    return out + piece(fur, c.WHITE, shadow=(-2, -3)) + waistband(c.WHITE, height=14)


def bat_skirt():
    fill = c.PLUM
    bats = "".join(f'<path d="M {x - 12} {y} Q {x - 6} {y - 8} {x} {y - 2} Q {x + 6} {y - 8} {x + 12} {y} '
                   f'Q {x + 6} {y - 2} {x} {y + 4} Q {x - 6} {y - 2} {x - 12} {y} Z"/>'
                   for y in range(510, 640, 40) for x in range(228 + (y // 40 % 2) * 20, 430, 44))
    return skirt(fill, 628, 118, pattern=f'<g fill="{c.CHARCOAL}">{bats}</g>', style="zigzag", waves=7, depth=9,
                 folds=4, band=PUMPKIN)


def high_waist_full_skirt():
    """A very full skirt that falls from a wide band, after a traditional long skirt."""
    fill = c.PEACH
    out = skirt(fill, 886, 172, pattern=c.stripes(mix(fill, c.CORAL, 0.5), 40, 4, REGION, vertical=True, opacity=0.7),
                style="curve", folds=7, hip=250)
    return out + waistband(c.WHITE, WAIST_Y - 4, 22) + c.bow(336, WAIST_Y + 8, 1.1, c.BERRY)


def wrap_mini():
    fill = c.LAVENDER
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (250, 500), (240, 590), (250, 612, True), (330, 620),
           (390, 600, True), (396, 540), (640 - WAIST_X, WAIST_Y, True)]
    edge = c.seam("M 374 470 Q 360 540 388 600", fill)
    return piece(outline(pts), fill, "", edge + c.fold("M 290 500 L 282 610", fill)) + \
        c.bow(376, 478, 0.5, c.PLUM) + waistband(c.PLUM, height=12)


def corduroy_skirt():
    fill = c.FOREST
    ribs = c.stripes(mix(fill, "#000000", 0.15), 7, 2.6, REGION, vertical=True)
    return skirt(fill, 660, 100, pattern=ribs, folds=0, band=fill) + \
        piece(outline([(262, 520, True), (296, 520, True), (296, 556, True), (264, 556, True)]), fill,
              details=c.seam("M 262 530 L 296 530", fill), shadow=(-2, -2))


def patchwork_skirt():
    colours = [c.ROSE, c.SKY, c.BUTTER, c.MINT, c.LAVENDER, c.PEACH]
    blocks = "".join(p.block(colours[(i + j * 2) % 6], 180 + i * 40, 460 + j * 50, 220 + i * 40, 510 + j * 50)
                     for i in range(7) for j in range(5))
    stitches = c.stripes(c.WHITE, 50, 1.6, (180, 460, 460, 720)) + c.stripes(c.WHITE, 40, 1.6, (180, 460, 460, 720), vertical=True)
    return skirt(c.CREAM, 690, 128, pattern=blocks + stitches, style="curve", folds=0, band=c.CREAM)


def heart_skater():
    fill = c.RED
    hearts = c.hearts(c.WHITE, 34, 0.9, REGION)
    return skirt(fill, 624, 132, pattern=hearts, style="wave", waves=6, depth=10, folds=6, band=c.WHITE)


def hanky_hem():
    fill = c.MINT
    return skirt(fill, 690, 130, pattern=c.stars(mix(fill, c.SKY, 0.6), 28, 5, REGION), style="zigzag", waves=4,
                 depth=40, folds=0, band=c.SKY)


def skort():
    fill = c.SKY
    out = skirt(fill, 610, 96, folds=2, pattern=c.stripes(c.WHITE, 100, 6, (180, 596, 460, 602)))
    return out + waistband(c.WHITE, height=12) + stroke("M 250 500 Q 244 560 246 604", c.WHITE, 4)


def paperbag_midi():
    fill = KHAKI
    out = skirt(fill, 760, 106, folds=4, hip=248)
    ruffle = c.frill([(WAIST_X - 2, WAIST_Y - 10), (320, WAIST_Y - 12), (640 - WAIST_X + 2, WAIST_Y - 10)], fill, 7, 8)
    return ruffle + out + waistband(fill, height=18) + c.bow(320, WAIST_Y + 8, 0.7, c.CHOCOLATE)


def suede_button_midi():
    fill = c.CHOCOLATE
    out = skirt(fill, 780, 112, folds=0, extra=c.seam("M 320 474 L 320 790", fill), band=fill, hip=248)
    return out + c.buttons(320, list(range(500, 780, 40)), 4.5, c.GOLD)


def lantern_skirt():
    fill = c.GOLD
    pts = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (236, 520), (222, 600), (236, 660), (258, 676, True), (320, 680)]
    lines = "".join(c.fold(f"M {x} 476 Q {x + (x - 320) * 0.3:.1f} 580 {x + (x - 320) * 0.05:.1f} 672", fill)
                    for x in (276, 298, 320, 342, 364))
    return piece(outline(symmetric(pts)), fill, c.dots(c.RED, 24, 3, REGION), lines) + waistband(c.RED)


def petticoat_skirt():
    fill = c.NAVY
    under = c.frill([(178, 700), (320, 716), (462, 700)], c.WHITE, 9, 10)
    return under + skirt(fill, 700, 148, pattern=c.dots(c.WHITE, 30, 6, REGION), style="curve", folds=6,
                         band=c.RED)


def leaf_skirt():
    """A skirt of layered leaves, for a forest spirit."""
    fill = HOLLY
    out = skirt(fill, 640, 112, style="scallop", waves=9, depth=14, folds=0)
    for y, col in ((540, mix(fill, c.SAGE, 0.4)), (590, mix(fill, c.SAGE, 0.2))):
        out += "".join(piece(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="24"/>', col, shadow=None)
                       for x in range(236, 410, 20))
    return out + waistband(c.CHOCOLATE, height=12)


SKIRTS = [
    ("I0170", kilt), ("I0180", flamenco_skirt), ("I0190", school_pleats), ("I0200", cheer_skirt),
    ("I0210", button_mini), ("I0220", sarong), ("I0230", tulle_midi), ("I0240", prairie_skirt),
    ("I0250", mermaid_skirt), ("I0260", fur_trim_skirt), ("I0270", bat_skirt), ("I0280", high_waist_full_skirt),
    ("I0290", wrap_mini), ("I0300", corduroy_skirt), ("I0310", patchwork_skirt), ("I0320", heart_skater),
    ("I0330", hanky_hem), ("I0340", skort), ("I0350", paperbag_midi), ("I0360", suede_button_midi),
    ("I0370", lantern_skirt), ("I0380", petticoat_skirt), ("I0390", leaf_skirt),
]


# Trousers and shorts.

def gathered_cuffs(hem, fill):
    g = "".join(c.fold(f"M {x} {hem - 18} L {x + 1} {hem - 2}", fill, 2) for x in range(270, 304, 7))
    return g + mirrored(g)


def harem_trousers():
    fill = c.PLUM
    return trousers(fill, 866, 16, 22, 2, pattern=c.florals(c.GOLD, c.WHITE, 30, 6, REGION),
                    extra=gathered_cuffs(866, fill), cuff=12, band=c.GOLD)


def pleated_wide_trousers():
    """Very wide pleated trousers, after a traditional divided skirt."""
    fill = c.NAVY
    pleat = "".join(c.fold(f"M {x} 480 L {x - (320 - x) * 0.15:.1f} 872", fill, 2.4) for x in (266, 286, 300))
    return trousers(fill, 876, 14, 30, 40, extra=pleat + mirrored(pleat), band=c.WHITE, inner=312)


def bell_bottoms():
    """Sailor's bell-bottoms with a buttoned front flap."""
    fill = c.WHITE
    flap = outline([(290, 470, True), (350, 470, True), (350, 530, True), (290, 530, True)])
    return trousers(fill, 876, 6, 4, 30, extra=c.fold("M 264 760 Q 252 820 244 870", fill), band=c.NAVY) + \
        piece(flap, fill, shadow=(-2, -2)) + c.buttons(296, [480, 520], 3.5, c.NAVY) + c.buttons(344, [480, 520], 3.5, c.NAVY)


def track_pants():
    fill = c.FOREST
    two = stroke("M 250 500 Q 248 640 266 860", c.WHITE, 3.5) + stroke("M 257 500 Q 255 640 273 860", c.WHITE, 3.5)
    return trousers(fill, 870, 8, 8, 3, extra=two + mirrored(two), cuff=14)


def leggings():
    fill = c.BERRY
    return trousers(fill, 868, 3, 2, 2, pattern=p.diagonals(mix(fill, c.ROSE, 0.5), 18, 5, REGION), band=fill)


def paperbag_shorts():
    fill = c.PEACH
    ruffle = c.frill([(WAIST_X - 2, WAIST_Y - 10), (320, WAIST_Y - 12), (640 - WAIST_X + 2, WAIST_Y - 10)], fill, 7, 8)
    return ruffle + trousers(fill, 624, 12, 12, 14, cuff=10, crotch=598, inner=306) + c.bow(320, WAIST_Y + 8, 0.6, c.CORAL)


def bike_shorts():
    fill = c.CHARCOAL
    return trousers(fill, 660, 3, 3, 3, extra=stroke("M 252 500 L 250 650", c.ROSE, 4) + stroke("M 388 500 L 390 650", c.ROSE, 4),
                    band=c.ROSE, inner=312)


def board_shorts():
    fill = c.SKY
    return trousers(fill, 690, 12, 12, 12, pattern=p.leaves(TEAL, 30, 10, REGION) + c.florals(c.WHITE, c.BUTTER, 44, 8, REGION),
                    cuff=10, inner=308) + stroke("M 312 466 Q 306 490 302 506", c.WHITE, 3)


def cargo_shorts():
    fill = KHAKI
    pocket = outline([(238, 590, True), (264, 590, True), (266, 636, True), (240, 638, True)])
    return trousers(fill, 660, 12, 12, 12, cuff=12, inner=308) + piece(pocket + mirrored(pocket), fill,
                                                                        details=c.seam("M 238 602 L 264 602", fill), shadow=(-2, -2))


def corduroy_trousers():
    fill = c.CARAMEL
    return trousers(fill, 872, 8, 8, 10, pattern=c.stripes(mix(fill, c.CHOCOLATE, 0.3), 7, 2.6, REGION, vertical=True),
                    cuff=14)


def pinstripe_trousers():
    fill = c.CHARCOAL
    return trousers(fill, 874, 7, 7, 9, pattern=c.stripes(c.WHITE, 16, 1.4, REGION, vertical=True, opacity=0.7),
                    extra=c.fold("M 292 620 L 292 870", fill) + c.fold("M 348 620 L 348 870", fill))


def carrot_trousers():
    fill = c.SAGE
    pleats = c.fold("M 280 476 Q 276 520 280 560", fill) + c.fold("M 360 476 Q 364 520 360 560", fill)
    return trousers(fill, 820, 16, 8, 2, extra=pleats, cuff=16, band=c.CHOCOLATE)


def patched_jeans():
    fill = mix(c.DENIM, "#ffffff", 0.4)
    patch = (piece(outline([(268, 680, True), (298, 676, True), (300, 706, True), (270, 710, True)]), c.ROSE,
                   pattern=c.dots(c.WHITE, 8, 1.6, REGION), shadow=None) +
             piece(outline([(346, 600, True), (372, 604, True), (370, 630, True), (344, 626, True)]), c.BUTTER,
                   pattern=c.checks(c.CORAL, 8, 2, REGION, 0.8), shadow=None))
    return trousers(fill, 850, 10, 12, 16, cuff=24) + patch + c.button(320, WAIST_Y + 7, 5, c.GOLD)


def riding_trousers():
    fill = c.CREAM
    thigh = [(320, WAIST_Y), (WAIST_X, WAIST_Y, True), (240, 520), (226, 600), (240, 660), (256, 700), (262, 720),
             (300, 720), (310, 640), (320, 600, True)]
    out = trousers(fill, 872, 4, 3, 4)
    return out + piece(outline(symmetric(thigh)), fill, details=c.fold("M 244 580 Q 238 630 252 690", fill)) + \
        waistband(c.CHOCOLATE)


def embroidered_shorts():
    """Short trousers with an embroidered front flap, after alpine dress."""
    fill = c.CHOCOLATE
    flap = outline([(292, 472, True), (348, 472, True), (348, 540, True), (292, 540, True)])
    flowers = c.florals(c.WHITE, c.RED, 16, 4, (292, 472, 348, 540))
    return trousers(fill, 660, 10, 10, 10, cuff=10, inner=308) + piece(flap, fill, pattern=flowers, shadow=(-2, -2)) + \
        c.buttons(296, [478], 3.5, c.CREAM) + c.buttons(344, [478], 3.5, c.CREAM)


def tartan_trousers():
    fill = c.RED
    return trousers(fill, 872, 6, 5, 5, pattern=p.tartan(c.NAVY, c.BUTTER, 28, REGION), band=c.CHARCOAL)


def camo_trousers():
    fill = KHAKI
    blobs = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{14 + (x * y) % 9}" ry="{8 + (x + y) % 7}" '
                    f'fill="{(HOLLY, c.CHOCOLATE, mix(KHAKI, HOLLY, 0.5))[(x + y) % 3]}"/>'
                    for y in range(470, 880, 34) for x in range(230 + (y % 3) * 10, 420, 38))
    return trousers(fill, 866, 9, 9, 6, pattern=blobs, cuff=14)


def star_pyjamas():
    fill = c.NAVY
    return trousers(fill, 870, 12, 12, 12, pattern=c.stars(c.BUTTER, 30, 6, REGION) + c.dots(c.WHITE, 30, 1.6, REGION),
                    cuff=16, band=c.BUTTER)


def ski_pants():
    fill = c.RED
    quilt = c.stripes(mix(fill, "#000000", 0.18), 34, 3, REGION)
    return trousers(fill, 872, 13, 13, 12, pattern=quilt, cuff=18, band=c.CHARCOAL) + \
        stroke("M 254 520 L 256 860", c.WHITE, 3) + stroke("M 386 520 L 384 860", c.WHITE, 3)


def sweat_shorts():
    fill = c.GREY
    return trousers(fill, 632, 12, 12, 14, cuff=14, crotch=598, inner=306) + \
        stroke("M 312 466 Q 306 490 302 506", c.WHITE, 3) + stroke("M 328 466 Q 334 490 338 506", c.WHITE, 3)


def palazzo_trousers():
    fill = c.WHITE
    folds = c.fold("M 286 500 Q 276 700 262 874", fill) + c.fold("M 354 500 Q 364 700 378 874", fill)
    return trousers(fill, 878, 12, 26, 36, pattern=c.florals(c.CORAL, c.BUTTER, 40, 12, REGION) +
                    p.leaves(HOLLY, 40, 8, REGION), extra=folds, band=c.CORAL, inner=312)


def slit_cropped_flares():
    fill = c.BUTTER
    slit = c.seam("M 252 780 L 256 812", fill, 3) + mirrored(c.seam("M 252 780 L 256 812", fill, 3))
    return trousers(fill, 812, 6, 5, 20, pattern=c.checks(c.SKY, 20, 4, REGION, 0.5), extra=slit)


def bloomers():
    """Puffed knee-length trousers gathered under the knee, as pirates and fairy-tale pages wear."""
    fill = c.LILAC
    return trousers(fill, 728, 18, 26, 4, pattern=c.stripes(mix(fill, c.PLUM, 0.4), 14, 5, REGION, vertical=True),
                    extra=gathered_cuffs(728, fill), cuff=12, inner=310) + \
        c.bow(252, 716, 0.4, c.PLUM) + mirrored(c.bow(252, 716, 0.4, c.PLUM))


def chevron_joggers():
    fill = TEAL
    return trousers(fill, 870, 9, 9, 3, pattern=p.chevrons(c.WHITE, 30, 4, (200, 700, 440, 820)), cuff=16,
                    band=c.WHITE)


def velvet_party_trousers():
    fill = BURGUNDY
    sheen = stroke("M 270 520 Q 264 680 272 860", mix(fill, "#ffffff", 0.35), 7, ' opacity="0.6"')
    return trousers(fill, 874, 6, 6, 14, extra=sheen + mirrored(sheen), band=c.GOLD) + c.bow(320, WAIST_Y + 7, 0.5, c.GOLD)


TROUSERS = [
    ("J0160", harem_trousers), ("J0170", pleated_wide_trousers), ("J0180", bell_bottoms), ("J0190", track_pants),
    ("J0200", leggings), ("J0210", paperbag_shorts), ("J0220", bike_shorts), ("J0230", board_shorts),
    ("J0240", cargo_shorts), ("J0250", corduroy_trousers), ("J0260", pinstripe_trousers), ("J0270", carrot_trousers),
    ("J0280", patched_jeans), ("J0290", riding_trousers), ("J0300", embroidered_shorts), ("J0310", tartan_trousers),
    ("J0320", camo_trousers), ("J0330", star_pyjamas), ("J0340", ski_pants), ("J0350", sweat_shorts),
    ("J0360", palazzo_trousers), ("J0370", slit_cropped_flares), ("J0380", bloomers), ("J0390", chevron_joggers),
    ("J0400", velvet_party_trousers),
]
