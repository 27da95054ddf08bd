"""Tops (H). Every top covers the base vest (its neckline stays inside the vest's, its hem falls below the
vest's at 488) and reaches over the waistband of any bottom, so it looks right both worn over the bottoms
and tucked under them (then the bottoms hide its lower edge). Sleeves follow the arms."""

import math

import cloth as c
from cloth import mirrored, outline, piece, sharp, symmetric
from geo import ARM, ARM_R, torso_x, tube
from svg import line_of, mix, shade, smooth_closed, stroke

NECKS = {
    # edge x, edge y, depth at the centre, sharp centre
    "crew": (298, 291, 310, False),
    "scoop": (292, 294, 323, False),
    "vee": (296, 291, 326, True),
    "boat": (280, 296, 303, False),
    "square": (290, 296, 320, False),
}


def bodice(neck="crew", hem=505, flare=0.0, ease=4.0, sleeveless=False):
    """Left half of a top's body, from the neckline's centre round to the hem's centre."""
    ex, ey, depth, vee = NECKS[neck]
    pts = [(320, depth, vee)]
    if neck == "square":
        pts += [(ex, depth, True), (ex, ey, True)]
    elif vee:
        pts += [(ex, ey, True)]
    else:
        pts += [(306, depth - 3), (ex + 1, ey + 3), (ex, ey, True)]
    if sleeveless:
        pts += [(min(ex - 20, 268), 293, True), (265, 318), (258, 342), (torso_x(362) - ease, 362)]
    else:
        pts += [(272, 293), (257, 299), (252, 318), (torso_x(350) - ease, 350)]
    for y in range(390, int(hem) - 10, 34):
        pts.append((torso_x(y) - ease - _flare(y, hem, flare), y))
    pts += [(torso_x(hem) - ease - flare, hem, True), (290, hem + 2), (320, hem + 2)]
    return symmetric(pts)


def _flare(y, hem, flare):
    start = 440
    return 0.0 if y <= start else flare * ((y - start) / (hem - start)) ** 2


def body_shape(**kw):
    return outline(bodice(**kw))


def sleeve_shapes(end, extra=5.0, puff=0.0, flare=0.0):
    """Both sleeves as plain paths (start capped round over the shoulder), and the left cuff's two corners."""
    left, right = tube(ARM, ARM_R, 0.0, end, extra, flare_end=flare, puff=puff)
    shape = f'<path d="{smooth_closed(left + right[::-1])}"/>'
    # the cap rounds the sleeve over the shoulder without rising above the shoulder line
    cap = f'<circle cx="{ARM[0][0]}" cy="{ARM[0][1] + 2}" r="{ARM_R[0] + extra - 2 + puff * 0.6:.1f}"/>'
    return shape + cap + mirrored(shape + cap), (left[-1], right[-1])


def cuff_line(corners, fill, inset=6.0, width=2.4):
    """A seam across the left sleeve end, a little way in, and its mirror image."""
    (ax, ay), (bx, by) = corners
    mx, my = (ax + bx) / 2, (ay + by) / 2
    # move the seam towards the shoulder, along the arm
    (sx, sy) = ARM[0]
    n = math.hypot(mx - sx, my - sy) or 1
    ux, uy = (sx - mx) / n * inset, (sy - my) / n * inset
    d = f"M {ax + ux:.1f} {ay + uy:.1f} L {bx + ux:.1f} {by + uy:.1f}"
    s = stroke(d, line_of(fill), width)
    return s + mirrored(s)


def armhole_seams(fill):
    s = c.fold("M 271 297 Q 262 322 258 348", fill, 2.2)
    return s + mirrored(s)


REGION = (170, 260, 470, 580)


class Top:
    """A top: the body and sleeves as one piece, then collars and trims on top."""

    def __init__(self, fill, neck="crew", hem=505, flare=0.0, sleeve=0.28, puff=0.0, bell=0.0,
                 pattern="", sleeveless=False, ease=4.0):
        self.fill, self.pattern = fill, pattern
        self.shape = body_shape(neck=neck, hem=hem, flare=flare, ease=ease, sleeveless=sleeveless)
        self.corners = None
        if not sleeveless:
            sleeves, self.corners = sleeve_shapes(sleeve, puff=puff, flare=bell)
            self.shape += sleeves
        self.hem, self.neck = hem, neck
        self.details, self.after = [], []

    def draw(self):
        details = "".join(self.details)
        if self.corners:
            details = armhole_seams(self.fill) + details
        return piece(self.shape, self.fill, self.pattern, details) + "".join(self.after)


def neck_trim(neck, fill, width=2.6):
    ex, ey, depth, vee = NECKS[neck]
    if vee:
        d = f"M {ex + 4} {ey + 3} L 320 {depth - 5} L {640 - ex - 4} {ey + 3}"
    elif neck == "square":
        d = f"M {ex + 5} {ey + 2} L {ex + 5} {depth - 5} L {640 - ex - 5} {depth - 5} L {640 - ex - 5} {ey + 2}"
    else:
        d = f"M {ex + 4} {ey + 4} Q 320 {depth + 10 - 12} {640 - ex - 4} {ey + 4}"
    return c.seam(d, fill, width)


def hem_band(t, fill, height=10):
    y = t.hem - height
    x = torso_x(y) - 4
    return c.seam(f"M {x - 2:.1f} {y} L {640 - x + 2:.1f} {y}", fill)


def collar(fill, spread=1.0, round_tip=True):
    """A shirt or Peter Pan collar: two flat pieces lying on the shoulders, meeting at the throat."""
    if round_tip:
        left = outline([(319, 300, True), (300, 292), (284, 292), (276, 300), (282, 318), (300, 324), (316, 316)])
    else:
        left = outline([(319, 302, True), (298, 290), (282, 292, True), (288, 314), (306, 330, True)])
    return piece(left + mirrored(left), fill, shadow=(-4, -5))


def buttons_down(top_y, bottom_y, colour=c.WHITE, n=4, r=5.0):
    step = (bottom_y - top_y) / max(1, n - 1)
    return c.buttons(320, [top_y + i * step for i in range(n)], r, colour)


def turtleneck(fill):
    # The tube's top stays under the chin (the face's outline ends at about y 262).
    tube_shape = outline([(301, 268, True), (339, 268, True), (344, 300), (320, 308), (296, 300)])
    ribs = "".join(c.fold(f"M {x} 270 L {x + (x - 320) * 0.1:.1f} 302", fill, 2) for x in range(306, 340, 8))
    return piece(tube_shape, fill, details=ribs, shadow=(-4, -4))


# The designs. Each returns the picture's SVG body for a phase (only animated ones use it).

def basic_tee(fill, pattern_fn=None):
    def make(_=0.0):
        t = Top(fill, "crew", 506, sleeve=0.28, pattern=pattern_fn() if pattern_fn else "")
        t.details += [neck_trim("crew", fill), cuff_line(t.corners, fill)]
        return t.draw()
    return make


def long_tee(fill, pattern, neck="scoop"):
    def make(_=0.0):
        t = Top(fill, neck, 508, sleeve=0.94, pattern=pattern)
        t.details += [neck_trim(neck, fill), cuff_line(t.corners, fill, 9), hem_band(t, fill)]
        return t.draw()
    return make


def peter_pan_blouse():
    fill = c.CREAM
    t = Top(fill, "crew", 508, sleeve=0.26, puff=7, pattern=c.dots(mix(fill, c.ROSE, 0.5), 22, 2.6, REGION))
    t.details += [cuff_line(t.corners, fill, 5), c.fold("M 320 330 L 320 500", fill, 2.2)]
    t.after += [collar(c.WHITE), buttons_down(340, 470, c.ROSE, 4, 4.5)]
    return t.draw()


def square_puff_blouse():
    fill = c.PEACH
    t = Top(fill, "square", 510, flare=6, sleeve=0.52, puff=9,
            pattern=c.florals(c.WHITE, c.BUTTER, 26, 9, REGION))
    t.details += [neck_trim("square", fill), cuff_line(t.corners, fill, 7)]
    return t.draw()


def camisole():
    fill = c.ROSE
    t = Top(fill, "boat", 508, flare=4, sleeveless=True, pattern=c.hearts(c.WHITE, 28, 0.75, REGION))
    # a straight lace edge across the chest, so the vest's scoop is hidden
    edge = [(272, 304), (296, 310), (320, 312), (344, 310), (368, 304)]
    t.after.append(c.frill(edge, c.WHITE, 5, 8))
    return t.draw()


def turtleneck_sweater():
    fill = c.LAVENDER
    t = Top(fill, "crew", 512, sleeve=0.94, ease=6, pattern=c.knit(shade(fill), REGION, 16))
    t.details += [cuff_line(t.corners, fill, 12), hem_band(t, fill, 14)]
    return turtleneck(fill) + t.draw()


def hoodie():
    fill = c.MINT
    hood = outline([(320, 318), (288, 306), (268, 296), (262, 284), (280, 276), (300, 290), (320, 296),
                    (340, 290), (360, 276), (378, 284), (372, 296), (352, 306)])
    t = Top(fill, "crew", 514, sleeve=0.95, ease=7)
    pocket = outline([(280, 450, True), (360, 450, True), (372, 500, True), (268, 500, True)])
    t.details += [cuff_line(t.corners, fill, 12), hem_band(t, fill, 14)]
    t.after += [piece(hood, mix(fill, "#ffffff", 0.2), shadow=(-3, -5)),
                piece(pocket, fill, details=c.fold("M 292 462 L 348 462", fill, 2)),
                stroke("M 310 314 L 306 372", c.WHITE, 3.2), stroke("M 330 314 L 334 372", c.WHITE, 3.2),
                c.button(306, 374, 3.5), c.button(334, 374, 3.5)]
    return t.draw()


def sailor_top():
    fill = c.WHITE
    t = Top(fill, "vee", 510, sleeve=0.28)
    t.details += [cuff_line(t.corners, c.NAVY, 6, 4)]
    # the square sailor collar lies over the shoulders and points down to the tie
    left = outline([(320, 350, True), (296, 291, True), (270, 294), (256, 304, True), (264, 340, True)])
    stripe = stroke("M 268 334 L 260 306", c.WHITE, 2.6) + mirrored(stroke("M 268 334 L 260 306", c.WHITE, 2.6))
    sailor = piece(left + mirrored(left), c.NAVY, details=stripe, shadow=(-4, -5))
    return t.draw() + sailor + c.bow(320, 348, 0.7, c.RED)


def plaid_shirt():
    fill = c.CREAM
    t = Top(fill, "vee", 512, sleeve=0.55, ease=5, pattern=c.checks(c.RED, 26, 11, REGION, 0.42))
    roll = tube(ARM, ARM_R, 0.47, 0.57, 7.5)
    band = f'<path d="{smooth_closed(roll[0] + roll[1][::-1])}"/>'
    t.details += [c.fold("M 320 326 L 320 508", fill, 2.4)]
    t.after += [piece(band + mirrored(band), mix(c.RED, c.CREAM, 0.35), shadow=(-3, -3)),
                collar(c.RED, round_tip=False), buttons_down(342, 486, c.WHITE, 4, 4.2)]
    return t.draw()


def peplum_top():
    fill = c.CORAL
    t = Top(fill, "boat", 524, flare=9, sleeveless=True)
    t.details += [c.seam("M 262 468 Q 320 474 378 468", fill),
                  c.fold("M 276 486 Q 272 506 262 524", fill), c.fold("M 320 480 L 320 528", fill),
                  c.fold("M 364 486 Q 368 506 378 524", fill), neck_trim("boat", fill)]
    return t.draw()


def ruffle_blouse():
    fill = c.LILAC
    t = Top(fill, "crew", 508, sleeve=0.9, puff=4, pattern=c.stripes(c.WHITE, 18, 5, REGION, vertical=True, opacity=0.55))
    a, b = t.corners
    cuff = c.frill([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 3), b], c.WHITE, 6, 6)
    neck = c.frill([(292, 300), (306, 316), (320, 320), (334, 316), (348, 300)], c.WHITE, 6.5, 7)
    placket = c.frill([(320, 330), (320, 400)], c.WHITE, 5, 7)
    return t.draw() + cuff + mirrored(cuff) + neck + placket


def bell_sleeve_top():
    fill = c.SAGE
    t = Top(fill, "boat", 508, sleeve=0.72, bell=13, pattern=c.florals(c.WHITE, c.PEACH, 30, 7, REGION))
    t.details += [neck_trim("boat", fill), cuff_line(t.corners, fill, 4)]
    return t.draw()


def sweater_vest():
    shirt = Top(c.WHITE, "crew", 506, sleeve=0.94)
    shirt.details += [cuff_line(shirt.corners, c.WHITE, 9)]
    vest_fill = c.NAVY
    vest = outline(bodice("vee", 512, ease=6, sleeveless=True))
    stripes = (c.stripes(c.GOLD, 100, 4, (200, 494, 440, 500)) + c.stripes(c.RED, 100, 3, (200, 486, 440, 490)))
    body = piece(vest, vest_fill, pattern=c.knit(mix(vest_fill, "#ffffff", 0.15), REGION, 12) + stripes,
                 details=c.seam("M 296 294 L 320 326 L 344 294", vest_fill, 3))
    return shirt.draw() + body + collar(c.WHITE, round_tip=False)


def belted_tunic():
    fill = c.SKY
    t = Top(fill, "scoop", 552, flare=10, sleeve=0.72, ease=5, pattern=c.stars(c.WHITE, 30, 6, REGION))
    t.details += [neck_trim("scoop", fill), cuff_line(t.corners, fill, 6)]
    belt = outline([(torso_x(452) - 6, 452, True), (640 - torso_x(452) + 6, 452, True),
                    (640 - torso_x(468) + 6, 468, True), (torso_x(468) - 6, 468, True)])
    buckle = (f'<rect x="310" y="448" width="20" height="24" rx="4" fill="none" stroke="{line_of(c.GOLD)}" stroke-width="6"/>'
              f'<rect x="310" y="448" width="20" height="24" rx="4" fill="none" stroke="{c.GOLD}" stroke-width="3"/>')
    return t.draw() + piece(belt, c.CHOCOLATE, shadow=(-2, -3)) + buckle


def bow_blouse(fill=c.BUTTER, bow_colour=c.BERRY, sway=0.0):
    t = Top(fill, "vee", 510, sleeve=0.93, puff=3)
    t.details += [cuff_line(t.corners, fill, 10), c.fold("M 320 330 L 320 508", fill, 2.2)]
    return t.draw() + c.bow(320, 320, 1.0, bow_colour, sway)


def raglan_tee():
    fill = c.WHITE
    body = Top(fill, "crew", 508, sleeveless=False, sleeve=0.66)
    sleeves, corners = sleeve_shapes(0.66, extra=5.5)
    body.details += [neck_trim("crew", c.NAVY, 3.4), hem_band(body, fill)]
    raglan = piece(sleeves, c.NAVY, details=cuff_line(corners, c.NAVY, 6))
    # drawn as a shape, not text, so the picture does not depend on the fonts installed
    seven = sharp([(302, 380), (340, 380), (340, 390), (322, 424), (310, 424), (327, 391), (302, 391)])
    number = piece(seven, c.BERRY, shadow=None)
    return body.draw() + raglan + number


def party_bodice():
    """The top half of a dress: its skirt is in the bottoms list, in the same cloth."""
    fill = c.BERRY
    t = Top(fill, "square", 512, sleeveless=True, pattern=c.dots(mix(fill, "#ffffff", 0.35), 20, 2.4, REGION))
    t.details += [neck_trim("square", fill), c.seam("M 266 470 Q 320 476 374 470", fill)]
    return t.draw() + c.bow(320, 470, 0.55, c.ROSE)


def flower_bodice():
    fill = c.ROSE
    t = Top(fill, "scoop", 512, sleeve=0.24, puff=8, pattern=c.florals(c.WHITE, c.GOLD, 26, 8, REGION))
    t.details += [neck_trim("scoop", fill), cuff_line(t.corners, fill, 4), c.seam("M 266 468 Q 320 474 374 468", fill)]
    return t.draw()


def heart_sweater():
    fill = c.ROSE
    t = Top(fill, "crew", 512, sleeve=0.94, ease=6, pattern=c.knit(shade(fill), REGION, 18))
    t.details += [neck_trim("crew", fill, 3.2), cuff_line(t.corners, fill, 12), hem_band(t, fill, 14)]
    heart = f'<path d="{c.heart_path(320, 402, 3.4)}"/>'
    return t.draw() + piece(heart, c.WHITE, shadow=(-3, -3))


def star_tee(phase=None):
    fill = c.NAVY
    t = Top(fill, "crew", 506, sleeve=0.28, pattern=c.stars(c.GOLD, 36, 7, REGION))
    t.details += [neck_trim("crew", fill, 3), cuff_line(t.corners, fill)]
    out = t.draw()
    if phase is not None:
        out += c.sparkle_field([(290, 360), (350, 410), (300, 470), (246, 330), (380, 340), (330, 450)], phase)
    return out


def smock_top():
    fill = c.MINT
    t = Top(fill, "crew", 512, flare=14, sleeve=0.2, puff=6)
    yoke = outline([(320, 310), (300, 306), (292, 300, True), (284, 344, True), (356, 344, True), (348, 300, True),
                    (340, 306)])
    tucks = "".join(c.fold(f"M {x} 350 L {x + (x - 320) * 0.12:.1f} 420", fill, 2) for x in range(290, 352, 10))
    t.details += [tucks, cuff_line(t.corners, fill, 4)]
    return t.draw() + piece(yoke, c.WHITE, pattern=c.dots(c.MINT, 12, 2, REGION), shadow=(-3, -3))


def sequin_tank(phase=0.0):
    fill = c.LAVENDER
    t = Top(fill, "scoop", 510, sleeveless=True, pattern=c.sequins(mix(fill, c.SKY, 0.3), REGION, 12, phase))
    t.details += [neck_trim("scoop", fill)]
    return t.draw() + c.sparkle_field([(290, 350), (352, 380), (310, 440), (276, 470), (360, 480)], phase)


def heart_sequin_tee(phase=0.0):
    fill = c.WHITE
    t = Top(fill, "crew", 506, sleeve=0.3, puff=3)
    t.details += [neck_trim("crew", fill), cuff_line(t.corners, c.ROSE, 6, 3.4)]
    k = c.key()
    heart = f'<path d="{c.heart_path(320, 404, 4.2)}"/>'
    inside = (f'<clipPath id="{k}">{heart}</clipPath><g clip-path="url(#{k})">'
              f'<rect x="260" y="340" width="120" height="120" fill="{c.ROSE}"/>'
              f'{c.sequins(c.ROSE, (268, 360, 372, 450), 9, phase)}</g>')
    edge = f'<path d="{c.heart_path(320, 404, 4.2)}" fill="none" stroke="{line_of(c.ROSE)}" stroke-width="3"/>'
    return t.draw() + inside + edge + c.sparkle_field([(300, 380), (340, 400), (320, 430)], phase, size=8)


def ribbon_blouse(phase=0.0):
    return bow_blouse(c.CREAM, c.SKY, sway=9 * math.sin(phase))


def twinkle_sweater(phase=0.0):
    fill = c.PLUM
    t = Top(fill, "crew", 512, sleeve=0.94, ease=6, pattern=c.stars(mix(c.GOLD, fill, 0.25), 40, 6, REGION))
    t.details += [neck_trim("crew", fill, 3.2), cuff_line(t.corners, fill, 12), hem_band(t, fill, 14)]
    spots = [(300, 350), (350, 380), (280, 430), (344, 460), (226, 420), (414, 420), (320, 410)]
    return t.draw() + c.sparkle_field(spots, phase, "#fff4b8", 10)


STILL = [
    ("H0000", basic_tee(c.ROSE)),
    ("H0010", basic_tee(c.SKY, lambda: c.stripes(c.WHITE, 22, 8, REGION))),
    ("H0020", long_tee(c.BUTTER, c.dots(c.WHITE, 22, 3.4, REGION))),
    ("H0030", peter_pan_blouse),
    ("H0040", square_puff_blouse),
    ("H0050", camisole),
    ("H0060", turtleneck_sweater),
    ("H0070", hoodie),
    ("H0080", sailor_top),
    ("H0090", plaid_shirt),
    ("H0100", peplum_top),
    ("H0110", ruffle_blouse),
    ("H0120", bell_sleeve_top),
    ("H0130", sweater_vest),
    ("H0140", belted_tunic),
    ("H0150", bow_blouse),
    ("H0160", raglan_tee),
    ("H0170", party_bodice),
    ("H0180", flower_bodice),
    ("H0190", heart_sweater),
    ("H0200", star_tee),
    ("H0210", smock_top),
    ("H0220", long_tee(c.FOREST, c.stripes(c.CREAM, 26, 6, REGION), "crew")),
]

ANIMATED = [
    # code, picture for a phase, frames, fps
    ("H0231", sequin_tank, 4, 8),
    ("H0241", heart_sequin_tee, 4, 8),
    ("H0251", ribbon_blouse, 6, 8),
    ("H0261", twinkle_sweater, 4, 6),
]
