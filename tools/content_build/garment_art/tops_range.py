"""More tops (H): sportswear, school and party wear, seasonal knits, dress of several traditions and a few
from stories. They keep the rules of tops.py: neckline inside the vest's, hem below 488."""

import cloth as c
import prints as p
from cloth import mirrored, outline, piece, sharp
from geo import torso_x
from svg import line_of, mix, shade, stroke
from tops import REGION, Top, buttons_down, collar, cuff_line, hem_band, neck_trim, turtleneck

PUMPKIN, HOLLY, TEAL, BURGUNDY = "#f2994a", "#3f8f4e", "#4fa9a6", "#8c2f45"


def sash(fill, y0=446, y1=478, knot=None):
    band = outline([(torso_x(y0) - 7, y0, True), (640 - torso_x(y0) + 7, y0, True),
                    (640 - torso_x(y1) + 7, y1, True), (torso_x(y1) - 7, y1, True)])
    out = piece(band, fill, details=c.seam(f"M 260 {(y0 + y1) // 2} L 380 {(y0 + y1) // 2}", fill, 1.6), shadow=(-2, -3))
    if knot:
        out += c.bow(knot, (y0 + y1) // 2, 0.6, mix(fill, "#ffffff", 0.3))
    return out


def wrap_top():
    """A wrap top with wide sleeves and a broad sash, after a kimono's lines."""
    fill = c.SKY
    t = Top(fill, "vee", 512, sleeve=0.6, bell=18, pattern=p.scales(mix(fill, c.NAVY, 0.45), 22, REGION))
    t.details += [stroke("M 298 292 L 344 420", line_of(fill), 3), c.seam("M 300 296 L 342 410", fill, 8),
                  cuff_line(t.corners, fill, 4)]
    return t.draw() + sash(c.BERRY)


def mandarin_top():
    fill = c.RED
    t = Top(fill, "crew", 508, sleeve=0.27, pattern=c.florals(c.GOLD, c.BUTTER, 30, 6, REGION))
    stand = outline([(300, 282, True), (340, 282, True), (342, 298, True), (298, 298, True)])
    knots = "".join(stroke(f"M {x - 8} {y} L {x + 8} {y}", c.GOLD, 3.2) + c.button(x, y, 2.6, c.GOLD)
                    for x, y in ((328, 316), (340, 340), (346, 366)))
    t.details += [stroke("M 320 300 Q 336 320 350 380", line_of(fill), 2.6), cuff_line(t.corners, fill, 4)]
    return t.draw() + piece(stand, fill, shadow=(-2, -2)) + knots


def peasant_blouse():
    fill = c.WHITE
    t = Top(fill, "boat", 510, sleeve=0.55, puff=9, bell=6)
    band = p.bands([c.RED, c.NAVY, c.RED], 304, 5, (240, 0, 400, 319))
    border = piece(outline([(282, 298), (320, 304), (358, 298), (358, 318), (320, 324), (282, 318)]), c.WHITE,
                   pattern=band + c.stars(c.RED, 12, 3, (280, 300, 360, 324)), shadow=None)
    t.details += [cuff_line(t.corners, c.RED, 5, 3.4), c.fold("M 300 340 Q 306 420 300 500", fill)]
    return t.draw() + border


def laced_bodice():
    blouse = Top(c.WHITE, "scoop", 506, sleeve=0.22, puff=10)
    blouse.details += [cuff_line(blouse.corners, c.WHITE, 4)]
    fill = HOLLY
    body = outline([(320, 334), (286, 326, True), (278, 360), (torso_x(420) - 5, 420), (torso_x(500) - 5, 500, True),
                    (320, 506), (640 - torso_x(500) + 5, 500, True), (640 - torso_x(420) + 5, 420), (362, 360),
                    (354, 326, True)])
    lacing = "".join(stroke(f"M 308 {y} L 332 {y + 14}", c.WHITE, 2.2) + stroke(f"M 332 {y} L 308 {y + 14}", c.WHITE, 2.2)
                     for y in range(344, 470, 24))
    return blouse.draw() + piece(body, fill, pattern=c.stripes(c.RED, 200, 6, (200, 486, 440, 492)),
                                 details=lacing + c.seam("M 320 334 L 320 504", fill))


def ribbon_jacket_top():
    """A short jacket with a wide white collar band and long ribbon ties, after a traditional jacket."""
    fill = c.LILAC
    t = Top(fill, "vee", 506, sleeve=0.93)
    band_l = outline([(300, 290, True), (318, 290, True), (340, 380, True), (326, 384, True)])
    t.details += [cuff_line(t.corners, c.BERRY, 10, 8), cuff_line(t.corners, c.BERRY, 16, 8)]
    ties = (piece(outline([(338, 380), (350, 470), (340, 476), (332, 390)]), c.BERRY, shadow=None) +
            piece(outline([(344, 380), (372, 450), (362, 458), (338, 390)]), c.BERRY, shadow=None))
    return t.draw() + piece(band_l, c.WHITE, shadow=(-2, -2)) + ties + c.bow(340, 380, 0.55, c.BERRY, tails=False)


def rugby_shirt():
    fill = c.NAVY
    t = Top(fill, "crew", 512, sleeve=0.94, ease=5, pattern=p.bands([fill, c.GOLD], 330, 26, REGION))
    t.details += [cuff_line(t.corners, c.WHITE, 12, 6), hem_band(t, fill, 12)]
    placket = outline([(312, 300, True), (328, 300, True), (328, 352, True), (312, 352, True)])
    return (t.draw() + collar(c.WHITE, round_tip=False) + piece(placket, c.WHITE, shadow=None) +
            buttons_down(312, 344, c.NAVY, 2, 3.4))


def jersey():
    fill = c.RED
    t = Top(fill, "vee", 512, sleeve=0.3, ease=6)
    side = p.block(c.WHITE, 200, 340, 262, 520) + p.block(c.WHITE, 378, 340, 440, 520)
    two = sharp([(300, 380), (338, 380), (338, 410), (312, 428), (338, 428), (338, 440), (300, 440), (300, 424),
                 (326, 406), (326, 392), (300, 392)])
    t.details += [neck_trim("vee", c.WHITE, 5), cuff_line(t.corners, c.WHITE, 6, 5)]
    t.pattern = side
    return t.draw() + piece(two, c.WHITE, shadow=None)


def sport_tank():
    fill = TEAL
    t = Top(fill, "scoop", 508, sleeveless=True, pattern=p.chevrons(c.WHITE, 24, 4, (200, 420, 440, 500)))
    t.details += [neck_trim("scoop", c.WHITE, 5), stroke("M 268 300 Q 262 330 258 352", c.WHITE, 5),
                  mirrored(stroke("M 268 300 Q 262 330 258 352", c.WHITE, 5))]
    return t.draw()


def off_shoulder_frill():
    fill = c.CORAL
    t = Top(fill, "boat", 510, sleeve=0.2, puff=6, pattern=c.dots(c.WHITE, 18, 2.2, REGION))
    edge = [(252, 304), (286, 314), (320, 318), (354, 314), (388, 304)]
    return t.draw() + c.frill(edge, fill, 8, 9)


def winter_sweater():
    fill = BURGUNDY
    t = Top(fill, "crew", 514, sleeve=0.94, ease=7, pattern=c.knit(shade(fill), REGION, 14))
    trees = "".join(f'<path d="M {x} 396 L {x + 14} 424 L {x - 14} 424 Z" fill="{HOLLY}"/>' for x in range(236, 420, 36))
    band = p.block(c.WHITE, 200, 380, 440, 432) + trees + p.snowflakes(c.WHITE, 26, 6, (200, 440, 440, 500))
    t.pattern += band
    t.details += [neck_trim("crew", fill, 3.4), cuff_line(t.corners, c.WHITE, 12, 6), hem_band(t, fill, 14)]
    return turtleneck(c.WHITE) + t.draw()


def pumpkin_tee():
    fill = PUMPKIN
    t = Top(fill, "crew", 506, sleeve=0.28)
    face = (sharp([(296, 380), (310, 380), (303, 366)]) + sharp([(330, 380), (344, 380), (337, 366)]) +
            sharp([(292, 404), (348, 404), (340, 420), (330, 412), (320, 422), (310, 412), (300, 420)]))
    t.details += [neck_trim("crew", c.CHARCOAL, 3.4), cuff_line(t.corners, c.CHARCOAL, 6, 4)]
    return t.draw() + piece(face, c.CHARCOAL, shadow=None)


def fairy_top():
    fill = c.MINT
    t = Top(fill, "scoop", 506, sleeveless=True, pattern=p.leaves(mix(fill, HOLLY, 0.5), 22, 8, REGION))
    petals = "".join(f'<ellipse cx="{x}" cy="{506 + (x % 3) * 3}" rx="10" ry="20" transform="rotate({(x - 320) * 0.2:.0f} {x} 500)"/>'
                     for x in range(254, 390, 17))
    return piece(petals, mix(fill, HOLLY, 0.35), shadow=None) + t.draw() + c.sparkle_field(
        [(290, 360), (346, 400), (316, 450)], 0.0, size=8)


def polo_shirt():
    fill = c.SAGE
    t = Top(fill, "crew", 508, sleeve=0.3, ease=5)
    t.details += [cuff_line(t.corners, c.WHITE, 5, 4)]
    logo = f'<circle cx="352" cy="340" r="6" fill="{c.FOREST}"/>'
    return t.draw() + collar(c.WHITE, round_tip=False) + buttons_down(312, 340, c.WHITE, 2, 3.6) + logo


def breton_top():
    fill = c.CREAM
    t = Top(fill, "boat", 510, sleeve=0.78, pattern=c.stripes(c.NAVY, 18, 7, REGION))
    t.details += [neck_trim("boat", c.NAVY, 3), cuff_line(t.corners, fill, 6)]
    return t.draw()


def denim_shirt():
    fill = c.DENIM
    t = Top(fill, "vee", 512, sleeve=0.94, ease=5)
    pocket = outline([(272, 340, True), (302, 340, True), (302, 372, True), (287, 378), (272, 372, True)])
    t.details += [c.fold("M 320 326 L 320 508", fill, 2.4), cuff_line(t.corners, fill, 12)]
    stitch = ' stroke-dasharray="4 4"'
    t.after += [piece(pocket + mirrored(pocket), fill, details=stroke("M 272 350 L 302 350", c.GOLD, 1.8, stitch),
                      shadow=(-2, -2)),
                collar(mix(fill, "#ffffff", 0.15), round_tip=False), buttons_down(342, 490, c.GOLD, 5, 3.8)]
    return t.draw()


def island_shirt():
    fill = TEAL
    t = Top(fill, "vee", 510, sleeve=0.32, ease=6, pattern=c.florals(c.WHITE, c.GOLD, 34, 11, REGION) +
            p.leaves(HOLLY, 34, 9, (200, 280, 440, 520)))
    t.details += [c.fold("M 320 330 L 320 508", fill, 2.4), cuff_line(t.corners, fill, 5)]
    return t.draw() + collar(fill, round_tip=False) + buttons_down(350, 480, c.WHITE, 3, 4)


def knight_tunic():
    """A tabard over a long-sleeved shirt, with a star on the chest."""
    shirt = Top(c.GREY, "crew", 506, sleeve=0.94, pattern=c.checks(mix(c.GREY, c.CHARCOAL, 0.4), 8, 2, REGION, 0.6))
    shirt.details += [cuff_line(shirt.corners, c.GREY, 10)]
    tabard = outline([(320, 300), (294, 294, True), (276, 300, True), (torso_x(520) + 4, 540, True), (320, 556),
                      (640 - torso_x(520) - 4, 540, True), (364, 300, True), (346, 294, True)])
    star = f'<polygon points="{c.star_points(320, 404, 22)}" fill="{c.GOLD}"/>'
    return shirt.draw() + piece(tabard, c.NAVY, pattern=star, details=c.seam("M 282 320 L 358 320", c.NAVY))


def cheer_top():
    fill = c.WHITE
    t = Top(fill, "vee", 508, sleeveless=True, pattern=p.chevrons(c.BERRY, 30, 9, (200, 380, 440, 420)))
    t.details += [neck_trim("vee", c.BERRY, 5), hem_band(t, c.BERRY, 10)]
    return t.draw()


STILL = [
    ("H0270", wrap_top), ("H0280", mandarin_top), ("H0290", peasant_blouse), ("H0300", laced_bodice),
    ("H0310", ribbon_jacket_top), ("H0320", rugby_shirt), ("H0330", jersey), ("H0340", sport_tank),
    ("H0350", off_shoulder_frill), ("H0360", winter_sweater), ("H0370", pumpkin_tee), ("H0380", fairy_top),
    ("H0390", polo_shirt), ("H0400", breton_top), ("H0410", denim_shirt), ("H0420", island_shirt),
    ("H0430", knight_tunic), ("H0440", cheer_top),
]
