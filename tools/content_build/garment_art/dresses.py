"""Dresses and one-pieces (1). A one-piece is worn instead of a top and bottoms, so each covers what both
would: the base vest's neckline and hem and the base shorts. A dress is a bodice and a skirt cut as one
cloth; a jumpsuit or romper is a bodice over a pair of legs; a pinafore or dungarees is a second cloth
over a blouse or tee drawn with it."""

import cloth as c
from bottoms import REGION as LOWER, leg_points, skirt_points, waistband
from cloth import mirrored, outline, piece, symmetric
from geo import WAIST_Y, torso_x
from svg import line_of, mix, shade, stroke
from tops import bodice, collar, cuff_line, neck_trim, sleeve_shapes, turtleneck

REGION = (170, 260, 470, 900)
BODICE_HEM = 482  # under the skirt's waist, so bodice and skirt join into one silhouette


class OnePiece:
    """The bodice, its sleeves and a skirt (or legs) as one cloth; details and trims are added on top."""

    def __init__(self, fill, neck="crew", sleeve=None, puff=0.0, bell=0.0, pattern="", lower=None, ease=4.0):
        self.fill, self.pattern = fill, pattern
        self.shape = outline(bodice(neck, BODICE_HEM, ease=ease, sleeveless=sleeve is None))
        self.corners = None
        if sleeve is not None:
            sleeves, self.corners = sleeve_shapes(sleeve, puff=puff, flare=bell)
            self.shape += sleeves
        self.shape += lower or ""
        self.neck = neck
        self.details, self.after = [], []

    def draw(self):
        return piece(self.shape, self.fill, self.pattern, "".join(self.details)) + "".join(self.after)


def skirt_shape(hem, half, style="curve", waves=6, depth=8.0, hip=250.0):
    return outline(skirt_points(hem, half, style, hip, waves, depth))


def legs_shape(hem, hip=8.0, knee=6.0, end=6.0, crotch=600, inner=314.0):
    return outline(leg_points(hem, hip, knee, end, inner, crotch))


def skirt_folds(hem, half, fill, n=5):
    out = []
    for i in range(1, n):
        u = i / n
        top = 276 + 88 * u
        bottom = 320 - half + 12 + (2 * half - 24) * u
        out.append(c.fold(f"M {top:.1f} {WAIST_Y + 24} L {bottom:.1f} {hem - 4}", fill, 2.2))
    return "".join(out)


def waist_seam(fill, y=WAIST_Y + 4):
    x = torso_x(y) - 4
    return c.seam(f"M {x:.1f} {y} Q 320 {y + 6} {640 - x:.1f} {y}", fill)


def sash(fill, y=WAIST_Y - 4, height=18):
    x0, x1 = torso_x(y) - 6, torso_x(y + height) - 6
    band = outline([(x0, y, True), (640 - x0, y, True), (640 - x1, y + height, True), (x1, y + height, True)])
    return piece(band, fill, shadow=(-2, -3))


def blouse(fill=c.WHITE, sleeve=0.3, puff=6.0, neck="crew"):
    """The blouse or tee a pinafore, dirndl or pair of dungarees is worn over."""
    shape = outline(bodice(neck, 500, sleeveless=False))
    sleeves, corners = sleeve_shapes(sleeve, puff=puff)
    return piece(shape + sleeves, fill, details=cuff_line(corners, fill, 5))


# The designs.

def sundress():
    fill = c.BUTTER
    d = OnePiece(fill, "scoop", pattern=c.florals(c.WHITE, c.CORAL, 28, 8, REGION),
                 lower=skirt_shape(700, 132, "wave", 7, 7))
    d.details += [neck_trim("scoop", fill), waist_seam(fill), skirt_folds(700, 132, fill)]
    straps = stroke("M 284 294 L 280 270", line_of(fill), 8) + stroke("M 284 294 L 280 270", fill, 4)
    return straps + mirrored(straps) + d.draw() + c.bow(320, WAIST_Y + 2, 0.5, c.CORAL, tails=False)


def school_pinafore():
    fill = c.NAVY
    under = blouse(c.WHITE, 0.9, 2) + collar(c.WHITE)
    d = OnePiece(fill, "square", lower=skirt_shape(660, 110, "zigzag", 8, 5))
    d.details += [neck_trim("square", fill), waist_seam(fill), skirt_folds(660, 110, fill, 8)]
    return under + d.draw() + c.bow(320, 316, 0.6, c.RED)


def party_gown():
    fill = c.LAVENDER
    d = OnePiece(fill, "boat", sleeve=0.22, puff=10, pattern=c.stars(mix(fill, "#ffffff", 0.5), 34, 5, REGION),
                 lower=skirt_shape(884, 170, "wave", 8, 8, 246))
    d.details += [neck_trim("boat", fill), cuff_line(d.corners, fill, 4), skirt_folds(884, 170, fill, 7)]
    return d.draw() + sash(c.PLUM) + c.bow(352, WAIST_Y + 5, 0.8, c.PLUM)


def high_collar_dress():
    fill = c.RED
    pts = [(320, WAIST_Y), (torso_x(WAIST_Y) - 3, WAIST_Y, True), (252, 500), (248, 560), (252, 660),
           (256, 780), (260, 862, True), (290, 866), (320, 868)]
    d = OnePiece(fill, "crew", sleeve=0.16, pattern=c.florals(c.GOLD, c.WHITE, 34, 7, REGION),
                 lower=outline(symmetric(pts)))
    slit = c.seam("M 258 862 L 262 720", fill, 2.6)
    frogs = "".join(stroke(f"M {x} {y} L {x + 14} {y}", c.GOLD, 3.4) for x, y in ((322, 328), (334, 346), (340, 366)))
    d.details += [cuff_line(d.corners, fill, 4), slit, c.fold("M 300 520 L 296 850", fill)]
    stand = outline([(302, 270, True), (338, 270, True), (342, 296), (320, 302), (298, 296)])
    edge = stroke("M 320 300 Q 334 310 350 304", c.GOLD, 3)
    return d.draw() + piece(stand, fill, details=c.seam("M 302 276 L 338 276", c.GOLD, 2.4)) + edge + frogs


def apron_dress():
    fill = c.FOREST
    under = blouse(c.WHITE, 0.28, 11, "scoop")
    d = OnePiece(fill, "square", lower=skirt_shape(760, 146, "curve"))
    lacing = "".join(stroke(f"M 308 {y} L 332 {y + 14}", c.WHITE, 2.4) + stroke(f"M 332 {y} L 308 {y + 14}", c.WHITE, 2.4)
                     for y in (340, 370, 400, 430))
    d.details += [neck_trim("square", fill), waist_seam(fill), skirt_folds(760, 146, fill, 6), lacing]
    apron = outline([(272, WAIST_Y + 6, True), (368, WAIST_Y + 6, True), (384, 712), (320, 720), (256, 712)])
    ties = stroke(f"M 272 {WAIST_Y + 8} L 226 {WAIST_Y + 14}", c.BUTTER, 6)
    return (under + d.draw() + piece(apron, c.BUTTER, pattern=c.checks(c.WHITE, 18, 5, REGION, 0.5), shadow=(-3, -4))
            + ties + c.bow(372, WAIST_Y + 10, 0.55, c.BUTTER))


def dungarees():
    fill = c.DENIM
    tee = blouse(c.ROSE, 0.26, 0)
    bib = outline([(284, 380, True), (356, 380, True), (358, WAIST_Y + 4, True), (282, WAIST_Y + 4, True)])
    legs = piece(legs_shape(872, 9, 8, 8, inner=312), fill, details=c.fold("M 300 700 Q 296 780 300 860", fill)
                 + c.fold("M 340 700 Q 344 780 340 860", fill))
    pocket = outline([(298, 396, True), (342, 396, True), (340, 432, True), (300, 432, True)])
    straps = stroke("M 288 384 L 272 296", line_of(fill), 12) + stroke("M 288 384 L 272 296", fill, 8)
    buttons = c.buttons(290, [388], 4.5, c.GOLD) + c.buttons(350, [388], 4.5, c.GOLD)
    return (tee + straps + mirrored(straps) + legs + waistband(fill)
            + piece(bib, fill, details=c.seam("M 298 396 L 342 396", fill)) + piece(pocket, fill, shadow=None) + buttons)


def jumpsuit():
    fill = c.SAGE
    d = OnePiece(fill, "vee", sleeve=0.94, lower=legs_shape(874, 10, 16, 22))
    d.details += [neck_trim("vee", fill), cuff_line(d.corners, fill, 10), c.fold("M 320 480 L 320 596", fill),
                  c.fold("M 290 620 Q 284 760 276 870", fill), c.fold("M 350 620 Q 356 760 364 870", fill)]
    belt = sash(c.CHOCOLATE, WAIST_Y - 6, 14)
    return d.draw() + belt + c.button(320, WAIST_Y + 1, 6, c.GOLD)


def wrap_robe():
    fill = c.ROSE
    d = OnePiece(fill, "vee", sleeve=0.62, bell=26, pattern=c.florals(c.WHITE, c.BERRY, 32, 9, REGION),
                 lower=skirt_shape(880, 118, "curve", hip=252))
    overlap = c.seam("M 296 292 L 344 470", fill, 3) + c.seam("M 344 470 L 336 880", fill, 2.6)
    d.details += [overlap, cuff_line(d.corners, fill, 6)]
    obi = sash(c.NAVY, WAIST_Y - 24, 40)
    cord = stroke(f"M 262 {WAIST_Y - 4} L 378 {WAIST_Y - 4}", c.GOLD, 3.4)
    return d.draw() + obi + cord + c.bow(332, WAIST_Y - 4, 0.45, c.GOLD, tails=False)


def romper():
    fill = c.SKY
    d = OnePiece(fill, "square", pattern=c.stripes(c.WHITE, 22, 7, REGION),
                 lower=legs_shape(620, 11, 11, 12, crotch=598, inner=306))
    d.details += [neck_trim("square", fill), waist_seam(fill)]
    ruffle = c.frill([(270, 300), (296, 298), (320, 298), (344, 298), (370, 300)], c.WHITE, 6, 8)
    return d.draw() + ruffle + c.bow(320, WAIST_Y + 2, 0.55, c.NAVY, tails=False)


def shirt_dress():
    fill = c.CREAM
    d = OnePiece(fill, "vee", sleeve=0.5, pattern=c.checks(c.SKY, 24, 8, REGION, 0.5),
                 lower=skirt_shape(720, 112, "curve"))
    d.details += [c.fold("M 320 326 L 320 716", fill, 2.2), cuff_line(d.corners, fill, 6)]
    return (d.draw() + collar(c.SKY, round_tip=False) + c.buttons(320, [350, 390, 430, 530, 590], 4.2, c.WHITE)
            + sash(c.NAVY, WAIST_Y - 2, 14))


def tiered_maxi():
    fill = c.PEACH
    d = OnePiece(fill, "boat", sleeve=0.2, puff=5, pattern=c.dots(c.WHITE, 20, 2.4, REGION),
                 lower=skirt_shape(876, 150, "wave", 9, 5))
    for y, half in ((600, 126), (740, 142)):
        d.details.append(c.seam(f"M {320 - half} {y} Q 320 {y + 10} {320 + half} {y}", fill))
    d.details += [neck_trim("boat", fill), cuff_line(d.corners, fill, 4), waist_seam(fill)]
    return d.draw()


def sailor_dress():
    fill = c.WHITE
    d = OnePiece(fill, "vee", sleeve=0.28, lower=skirt_shape(650, 108, "zigzag", 9, 5))
    hem = c.stripes(c.NAVY, 100, 5, (180, 630, 460, 636))
    d.pattern = hem
    d.details += [cuff_line(d.corners, c.NAVY, 6, 4), skirt_folds(650, 108, fill, 9), waist_seam(fill)]
    left = outline([(320, 350, True), (296, 291, True), (270, 294), (256, 304, True), (264, 340, True)])
    stripe = stroke("M 268 334 L 260 306", c.WHITE, 2.6)
    sailor = piece(left + mirrored(left), c.NAVY, details=stripe + mirrored(stripe), shadow=(-4, -5))
    return d.draw() + sailor + c.bow(320, 348, 0.7, c.RED)


def sweater_dress():
    fill = c.CARAMEL
    d = OnePiece(fill, "crew", sleeve=0.94, ease=6, pattern=c.knit(shade(fill), REGION, 16),
                 lower=skirt_shape(640, 94, "curve", hip=248))
    d.details += [cuff_line(d.corners, fill, 12), c.seam("M 232 626 Q 320 640 408 626", fill)]
    return turtleneck(fill) + d.draw()


def swing_dress():
    fill = c.RED
    d = OnePiece(fill, "vee", sleeve=0.12, puff=4, pattern=c.dots(c.WHITE, 24, 4, REGION),
                 lower=skirt_shape(730, 160, "wave", 8, 9))
    d.details += [neck_trim("vee", fill), skirt_folds(730, 160, fill, 7)]
    return d.draw() + sash(c.WHITE, WAIST_Y - 2, 16) + c.bow(320, WAIST_Y + 6, 0.7, c.WHITE, tails=False)


def wrap_dress():
    fill = c.PLUM
    d = OnePiece(fill, "vee", sleeve=0.9, pattern=c.florals(c.LILAC, c.BUTTER, 30, 7, REGION),
                 lower=skirt_shape(700, 118, "curve"))
    d.details += [c.seam("M 296 292 L 350 468", fill, 2.8), c.seam("M 350 468 Q 360 600 380 696", fill),
                  cuff_line(d.corners, fill, 9)]
    tie = stroke(f"M 350 {WAIST_Y + 4} Q 372 {WAIST_Y + 30} 366 {WAIST_Y + 70}", line_of(c.LILAC), 7) + \
        stroke(f"M 350 {WAIST_Y + 4} Q 372 {WAIST_Y + 30} 366 {WAIST_Y + 70}", c.LILAC, 3.5)
    return d.draw() + tie


def ballet_dress():
    fill = c.ROSE
    top = OnePiece(fill, "boat", pattern=c.sequins(mix(fill, c.WHITE, 0.3), REGION, 12))
    top.details.append(neck_trim("boat", fill))
    out = ""
    for i, (hem, half, col) in enumerate(((624, 150, mix(c.WHITE, fill, 0.3)), (612, 136, c.WHITE),
                                          (600, 122, mix(c.WHITE, fill, 0.5)))):
        out += piece(skirt_shape(hem, half, "scallop", 11 - i, 7, 238 - 2 * i), col, shadow=(-3, -4))
    return top.draw() + out + sash(fill, WAIST_Y - 4, 12)


def drop_waist_dress():
    fill = c.GOLD
    d = OnePiece(fill, "scoop", lower=skirt_shape(670, 96, "curve", hip=248),
                 pattern=c.stripes(mix(fill, c.CHOCOLATE, 0.35), 16, 3, REGION, vertical=True, opacity=0.7))
    fringe = "".join(stroke(f"M {x} 560 L {x + (x - 320) * 0.06:.1f} 668", c.CHOCOLATE, 2.6) for x in range(232, 410, 8))
    d.details += [neck_trim("scoop", fill), c.seam("M 244 556 Q 320 566 396 556", fill, 3)]
    return d.draw() + fringe + c.bow(262, 552, 0.5, c.CHOCOLATE, tails=False)


def empire_gown():
    fill = c.SKY
    d = OnePiece(fill, "square", sleeve=0.2, puff=12, lower=skirt_shape(880, 128, "curve", hip=252))
    band_y = 392
    band = outline([(torso_x(band_y) - 6, band_y, True), (640 - torso_x(band_y) + 6, band_y, True),
                    (640 - torso_x(band_y + 12) + 6, band_y + 12, True), (torso_x(band_y + 12) - 6, band_y + 12, True)])
    d.details += [neck_trim("square", fill), cuff_line(d.corners, fill, 4),
                  c.fold("M 300 410 Q 284 640 262 872", fill), c.fold("M 340 410 Q 356 640 378 872", fill),
                  c.fold("M 320 410 L 320 876", fill)]
    return d.draw() + piece(band, c.WHITE, shadow=(-2, -2)) + c.bow(320, band_y + 6, 0.45, c.WHITE, tails=False)


def gingham_dress():
    fill = c.WHITE
    d = OnePiece(fill, "square", sleeve=0.22, puff=9, pattern=c.checks(c.RED, 20, 10, REGION, 0.55),
                 lower=skirt_shape(690, 130, "scallop", 8, 8))
    d.details += [neck_trim("square", c.RED), cuff_line(d.corners, c.RED, 4), waist_seam(c.RED),
                  skirt_folds(690, 130, fill)]
    return d.draw()


def overall_dress():
    fill = c.CHOCOLATE
    tee = blouse(c.CREAM, 0.9, 0) + piece(outline(bodice("crew", 500)), c.CREAM,
                                          pattern=c.stripes(c.NAVY, 20, 5, REGION, opacity=0.8))
    bib = outline([(286, 384, True), (354, 384, True), (356, WAIST_Y + 4, True), (284, WAIST_Y + 4, True)])
    skirt = piece(skirt_shape(640, 100, "curve"), fill, details=c.seam("M 320 470 L 320 646", fill, 2.2))
    straps = stroke("M 290 388 L 276 296", line_of(fill), 12) + stroke("M 290 388 L 276 296", fill, 8)
    return (tee + straps + mirrored(straps) + skirt + waistband(fill) + piece(bib, fill)
            + c.buttons(292, [392], 4.5, c.GOLD) + c.buttons(348, [392], 4.5, c.GOLD))


def fishtail_gown():
    fill = c.FOREST
    pts = [(320, WAIST_Y), (torso_x(WAIST_Y) - 3, WAIST_Y, True), (252, 500), (248, 560), (256, 660),
           (262, 730), (246, 800), (210, 876, True), (260, 884), (320, 888)]
    d = OnePiece(fill, "boat", pattern=c.dots(c.GOLD, 22, 2, LOWER), lower=outline(symmetric(pts)))
    folds = c.fold("M 262 760 Q 240 830 228 872", fill) + c.fold("M 290 720 Q 284 800 280 880", fill)
    d.details += [neck_trim("boat", fill), folds, mirrored(folds)]
    return d.draw() + c.glint(300, 340, 6) + sash(c.GOLD, WAIST_Y - 2, 10)


def babydoll():
    fill = c.MINT
    d = OnePiece(fill, "crew", sleeve=0.2, puff=6, lower=skirt_shape(620, 124, "wave", 8, 6, 240))
    yoke = outline([(320, 310), (300, 306), (292, 300, True), (284, 350, True), (356, 350, True), (348, 300, True),
                    (340, 306)])
    tucks = "".join(c.fold(f"M {x} 356 L {x + (x - 320) * 0.3:.1f} 610", fill, 2) for x in range(290, 352, 12))
    d.details += [tucks, cuff_line(d.corners, fill, 4)]
    return d.draw() + piece(yoke, c.WHITE, pattern=c.dots(c.MINT, 12, 2, REGION), shadow=(-3, -3))


def velvet_midi():
    fill = c.BERRY
    d = OnePiece(fill, "scoop", sleeve=0.94, ease=5, lower=skirt_shape(760, 120, "curve"))
    d.details += [neck_trim("scoop", fill), cuff_line(d.corners, fill, 8), waist_seam(fill),
                  skirt_folds(760, 120, fill, 4)]
    lace = c.frill([(292, 302), (306, 320), (320, 324), (334, 320), (348, 302)], c.CREAM, 5, 7)
    return d.draw() + lace + c.bow(320, 330, 0.5, c.CREAM, tails=False)


STILL = [
    ("10000", sundress),
    ("10010", school_pinafore),
    ("10020", party_gown),
    ("10030", high_collar_dress),
    ("10040", apron_dress),
    ("10050", dungarees),
    ("10060", jumpsuit),
    ("10070", wrap_robe),
    ("10080", romper),
    ("10090", shirt_dress),
    ("10100", tiered_maxi),
    ("10110", sailor_dress),
    ("10120", sweater_dress),
    ("10130", swing_dress),
    ("10140", wrap_dress),
    ("10150", ballet_dress),
    ("10160", drop_waist_dress),
    ("10170", empire_gown),
    ("10180", gingham_dress),
    ("10190", overall_dress),
    ("10200", fishtail_gown),
    ("10210", babydoll),
    ("10220", velvet_midi),
]

ANIMATED = []
