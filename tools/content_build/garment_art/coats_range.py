"""More coats (K), all in their own colours ('O'): school, sport, party and winter coats, coats after
traditional dress and a few from stories."""

import cloth as c
import prints as p
from cloth import mirrored, outline, piece
from coats import REGION, Coat, lapels
from geo import torso_x
from svg import line_of, mix, stroke

HOLLY, TEAL, BURGUNDY, KHAKI, CAMEL = "#3f8f4e", "#4fa9a6", "#8c2f45", "#b9ae7e", "#c9a06a"


def collar_pieces(fill, drop=330, spread=262):
    left = outline([(300, 288, True), (272, 290), (spread, drop - 10, True), (302, drop, True)])
    return piece(left + mirrored(left), fill, shadow=(-3, -3))


def peacoat():
    fill = c.NAVY
    k = Coat(fill, 600, 4, 10, ease=9)
    k.after += [lapels(fill, 380, 34), c.buttons(296, [410, 460, 510], 5, c.GOLD), c.buttons(344, [410, 460, 510], 5, c.GOLD)]
    return k.draw()


def duffle_coat():
    fill = CAMEL
    k = Coat(fill, 640, 6, 14, flare=10, ease=10)
    toggles = "".join(stroke(f"M {286} {y} L {306} {y}", c.CHOCOLATE, 6) + stroke(f"M 306 {y} L 336 {y}", c.CHOCOLATE, 1.6)
                      for y in (380, 440, 500))
    hood = outline([(264, 296), (320, 312), (376, 296), (380, 280), (320, 292), (260, 280)])
    return k.draw() + piece(hood, mix(fill, "#000000", 0.1), shadow=(-2, -3)) + toggles


def parka():
    fill = KHAKI
    k = Coat(fill, 620, 10, 18, ease=12, pattern=c.stripes(mix(fill, "#000000", 0.12), 60, 3, REGION))
    fur = "".join(f'<circle cx="{x}" cy="{286 + abs(x - 320) * 0.12:.1f}" r="11"/>' for x in range(254, 392, 12))
    pocket = outline([(252, 500, True), (292, 500, True), (292, 548, True), (254, 548, True)])
    k.after += [piece(pocket + mirrored(pocket), fill, details=c.seam("M 252 512 L 292 512", fill), shadow=(-2, -2)),
                piece(fur, c.CREAM, shadow=(-2, -3))]
    return k.draw()


def wide_sleeve_coat():
    """A straight open coat with wide square sleeves and a band collar, after a traditional over-jacket."""
    fill = c.PLUM
    k = Coat(fill, 600, 18, 24, ease=9, sleeve=0.78, puff=10, pattern=p.scales(mix(fill, c.LAVENDER, 0.5), 26, REGION))
    band = outline([(300, 288, True), (314, 290, True), (306, 600, True), (292, 600, True)])
    k.after += [piece(band + mirrored(band), c.GOLD, shadow=(-2, -2))]
    return k.draw()


def lab_coat():
    fill = c.WHITE
    k = Coat(fill, 740, 8, 30, flare=16, ease=10)
    pocket = outline([(250, 560, True), (290, 560, True), (290, 600, True), (252, 600, True)])
    k.after += [lapels(fill, 400, 28), piece(pocket + mirrored(pocket), fill, shadow=(-2, -2)),
                c.buttons(300, [430, 490, 550, 610], 4.5, c.GREY), stroke("M 344 352 L 352 376", c.SKY, 3)]
    return k.draw()


def bomber_jacket():
    fill = HOLLY
    k = Coat(fill, 500, 2, 4, ease=11, puff=4)
    band = outline([(torso_x(484) - 11, 484, True), (640 - torso_x(484) + 11, 484, True),
                    (640 - torso_x(500) + 11, 502, True), (torso_x(500) - 11, 502, True)])
    ribs = c.stripes(BURGUNDY, 8, 3, (180, 484, 460, 504), vertical=True)
    k.after += [piece(band, c.CHARCOAL, pattern=ribs, shadow=None), stroke("M 320 304 L 320 484", c.GREY, 3),
                collar_pieces(c.CHARCOAL, 312, 274)]
    return k.draw()


def biker_jacket():
    fill = c.CHARCOAL
    k = Coat(fill, 500, 6, 8, ease=9)
    zip_line = stroke("M 290 300 L 340 420 L 340 496", c.GREY, 3)
    k.after += [lapels(fill, 420, 38), zip_line, c.button(260, 360, 3.5, c.GREY), c.button(380, 360, 3.5, c.GREY),
                stroke("M 250 440 L 296 432", c.GREY, 2.6)]
    return k.draw()


def floral_kimono_cardigan():
    fill = c.CREAM
    k = Coat(fill, 660, 26, 40, ease=10, sleeve=0.7, puff=12,
             pattern=c.florals(c.CORAL, c.BUTTER, 34, 10, REGION) + p.leaves(HOLLY, 34, 7, REGION))
    fringe = "".join(stroke(f"M {x} 660 L {x} 676", c.CORAL, 2) for x in range(244, 278, 8))
    return k.draw() + fringe + mirrored(fringe)


def tweed_jacket():
    fill = c.ROSE
    k = Coat(fill, 496, 12, 20, ease=8, pattern=p.tartan(c.WHITE, c.BERRY, 14, REGION))
    trim = stroke("M 300 292 L 306 496", c.WHITE, 5) + mirrored(stroke("M 300 292 L 306 496", c.WHITE, 5))
    k.after += [trim, c.buttons(294, [350, 400, 450], 4, c.GOLD), c.buttons(346, [350, 400, 450], 4, c.GOLD)]
    return k.draw()


def tail_coat():
    fill = c.CHARCOAL
    k = Coat(fill, 480, 6, 30, ease=8)
    tails = outline([(244, 470, True), (268, 476), (262, 600), (236, 640, True), (230, 560)])
    k.after += [lapels(c.BERRY, 430, 30), c.buttons(304, [440, 466], 4.5, c.GOLD)]
    return piece(tails + mirrored(tails), fill, shadow=None) + k.draw()


def duster_vest():
    """A long open waistcoat over short sleeves."""
    fill = c.CARAMEL
    k = Coat(fill, 700, 22, 34, ease=8, sleeve=0.18, pattern=p.diagonals(mix(fill, c.CHOCOLATE, 0.3), 20, 3, REGION))
    fringe = "".join(stroke(f"M {x} 700 L {x - 2} 726", c.CHOCOLATE, 2.6) + stroke(f"M {640 - x} 700 L {642 - x} 726", c.CHOCOLATE, 2.6)
                     for x in range(244, 284, 8))
    return k.draw() + fringe


def track_jacket():
    fill = c.BERRY
    k = Coat(fill, 504, 2, 4, ease=9)
    arm = stroke("M 252 300 Q 226 380 214 460", c.WHITE, 4) + stroke("M 260 302 Q 234 384 222 466", c.WHITE, 4)
    k.details += [arm, mirrored(arm)]
    k.after += [stroke("M 320 300 L 320 504", c.WHITE, 3), collar_pieces(c.WHITE, 306, 276)]
    return k.draw()


def zip_hoodie():
    fill = c.SKY
    k = Coat(fill, 520, 3, 4, ease=10)
    hood = outline([(262, 300), (320, 318), (378, 300), (384, 280), (320, 298), (256, 280)])
    pocket = outline([(262, 452, True), (300, 444, True), (300, 506, True), (254, 506, True)])
    k.after += [piece(hood, mix(fill, "#ffffff", 0.25), shadow=(-2, -3)), piece(pocket + mirrored(pocket), fill, shadow=(-2, -2)),
                stroke("M 320 314 L 320 520", c.GREY, 3), c.button(308, 340, 3, c.WHITE), c.button(332, 340, 3, c.WHITE)]
    return k.draw()


def school_blazer():
    fill = BURGUNDY
    k = Coat(fill, 560, 8, 32, ease=8)
    crest = piece(outline([(262, 374, True), (290, 374, True), (290, 392), (276, 404, True), (262, 392)]), c.GOLD,
                  details=c.seam("M 268 384 L 284 384", c.GOLD), shadow=None)
    k.after += [lapels(fill, 420), crest, c.buttons(302, [450, 490], 5, c.GOLD)]
    k.details += [stroke("M 300 292 L 320 420", c.GOLD, 2), mirrored(stroke("M 300 292 L 320 420", c.GOLD, 2))]
    return k.draw()


def guard_coat():
    """A long coat with epaulettes and two rows of buttons, as a toy soldier's."""
    fill = c.RED
    k = Coat(fill, 680, 0, 0, ease=9, closed=True)
    epaulette = outline([(252, 294), (282, 290), (284, 304), (250, 310)])
    fringe = "".join(stroke(f"M {x} 308 L {x} 318", c.GOLD, 2) for x in range(252, 284, 5))
    k.details += [c.seam("M 320 300 L 320 680", fill), stroke("M 232 660 L 408 660", c.WHITE, 5)]
    k.after += [piece(epaulette + mirrored(epaulette), c.GOLD, shadow=None), fringe + mirrored(fringe),
                c.buttons(304, [340, 390, 440, 490, 540], 4, c.GOLD), c.buttons(336, [340, 390, 440, 490, 540], 4, c.GOLD)]
    return k.draw()


def fleece_jacket():
    fill = c.LAVENDER
    k = Coat(fill, 520, 3, 4, ease=11, pattern=c.dots(mix(fill, "#ffffff", 0.35), 8, 2, REGION))
    k.after += [stroke("M 320 300 L 320 520", c.PLUM, 3),
                collar_pieces(mix(fill, "#ffffff", 0.2), 312, 272), piece(outline([(230, 360, True), (260, 356, True), (262, 380, True), (230, 384, True)]), c.PLUM, shadow=None)]
    return k.draw()


def quilted_vest():
    fill = TEAL
    k = Coat(fill, 540, 2, 4, ease=10, sleeve=0.05, pattern=p.diagonals(mix(fill, "#000000", 0.2), 22, 2.4, REGION) +
             "".join(f'<path d="M {x} 260 L {x - 280} 540" stroke="{mix(fill, "#000000", 0.2)}" stroke-width="2.4"/>'
                     for x in range(300, 760, 22)))
    k.after += [stroke("M 320 300 L 320 540", c.GREY, 3)]
    return k.draw()


def rain_poncho_jacket():
    fill = c.BUTTER
    k = Coat(fill, 620, 0, 0, flare=30, ease=14, closed=True, pattern=p.chevrons(c.WHITE, 30, 5, REGION))
    k.details += [c.seam("M 320 304 L 320 380", fill)]
    return k.draw() + c.buttons(320, [320, 350], 4, c.CHARCOAL)


def velvet_party_jacket():
    fill = c.PLUM
    k = Coat(fill, 540, 14, 34, ease=8)
    k.after += [lapels(c.GOLD, 440, 30), c.button(304, 470, 5, c.GOLD),
                stroke("M 250 340 Q 246 420 256 520", mix(fill, "#ffffff", 0.3), 6, ' opacity="0.6"')]
    return k.draw()


def star_robe():
    """A long wizard's robe with a star print and wide cuffs."""
    fill = c.NAVY
    k = Coat(fill, 880, 10, 40, flare=50, ease=10, puff=8, pattern=c.stars(c.GOLD, 40, 8, REGION) +
             c.dots(c.WHITE, 40, 2, REGION))
    trim = stroke("M 304 300 L 280 880", c.GOLD, 6) + mirrored(stroke("M 304 300 L 280 880", c.GOLD, 6))
    return k.draw() + trim


def knight_surcoat():
    fill = c.SKY
    k = Coat(fill, 700, 0, 0, flare=20, ease=9, closed=True, sleeve=0.94,
             sleeve_fill=c.GREY, pattern=p.block(c.WHITE, 296, 260, 344, 720) + p.block(c.WHITE, 150, 400, 490, 440))
    belt = outline([(torso_x(470) - 10, 470, True), (640 - torso_x(470) + 10, 470, True),
                    (640 - torso_x(484) + 10, 484, True), (torso_x(484) - 10, 484, True)])
    return k.draw() + piece(belt, c.CHOCOLATE, shadow=None) + c.button(320, 477, 6, c.GOLD)


def winter_cape_coat():
    fill = c.WHITE
    k = Coat(fill, 600, 0, 0, flare=24, ease=12, closed=True, pattern=p.snowflakes(c.SKY, 30, 7, REGION))
    fur = "".join(f'<circle cx="{x}" cy="{600 + (x % 2) * 3}" r="9"/>' for x in range(200, 444, 12))
    collar = "".join(f'<circle cx="{x}" cy="{290 + abs(x - 320) * 0.1:.1f}" r="10"/>' for x in range(262, 384, 12))
    return k.draw() + piece(fur + collar, c.CREAM, shadow=(-2, -3)) + c.bow(320, 318, 0.6, c.RED)


def denim_vest():
    fill = mix(c.DENIM, "#ffffff", 0.15)
    k = Coat(fill, 500, 10, 18, ease=8, sleeve=0.05)
    stitch = ' stroke-dasharray="5 4"'
    k.details += [stroke("M 256 380 L 300 380", c.GOLD, 2, stitch), mirrored(stroke("M 256 380 L 300 380", c.GOLD, 2, stitch))]
    k.after += [c.buttons(300, [400, 440, 480], 4, c.GOLD), piece('<circle cx="270" cy="420" r="9"/>', c.ROSE, shadow=None),
                piece(f'<polygon points="{c.star_points(364, 430, 9)}"/>', c.BUTTER, shadow=None)]
    return k.draw()


def shawl_collar_cardigan():
    fill = c.SAGE
    k = Coat(fill, 600, 12, 28, ease=10, pattern=c.knit(mix(fill, HOLLY, 0.35), REGION, 12))
    roll = outline([(300, 288, True), (270, 296), (276, 380), (310, 460, True), (316, 400)])
    k.after += [piece(roll + mirrored(roll), mix(fill, "#ffffff", 0.2), shadow=(-2, -3)),
                c.buttons(300, [490, 530], 5, c.CHOCOLATE)]
    return k.draw()


STILL = [
    ("K0160O", peacoat), ("K0170O", duffle_coat), ("K0180O", parka), ("K0190O", wide_sleeve_coat),
    ("K0200O", lab_coat), ("K0210O", bomber_jacket), ("K0220O", biker_jacket), ("K0230O", floral_kimono_cardigan),
    ("K0240O", tweed_jacket), ("K0250O", tail_coat), ("K0260O", duster_vest), ("K0270O", track_jacket),
    ("K0280O", zip_hoodie), ("K0290O", school_blazer), ("K0300O", guard_coat), ("K0310O", fleece_jacket),
    ("K0320O", quilted_vest), ("K0330O", rain_poncho_jacket), ("K0340O", velvet_party_jacket), ("K0350O", star_robe),
    ("K0360O", knight_surcoat), ("K0370O", winter_cape_coat), ("K0380O", denim_vest), ("K0390O", shawl_collar_cardigan),
]
