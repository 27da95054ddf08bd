"""The doll's body: a skin picture drawn in light greys (the game multiplies it by the skin colour, so
its greys become the skin's own shades and its outline a dark tone of the skin) and a line picture with
the untinted base wear, a plain vest and shorts."""

from svg import clip, document, limb, mirror_x, rim_shadow, silhouette, smooth_closed, stroke

SKIN = "#f9f9f9"        # times the skin colour: the skin itself
SKIN_SHADOW = "#dcd0d0"  # a touch warm, so shadows come out a little more saturated than the skin
SKIN_LINE = "#706464"    # becomes a dark tone of the skin
SKIN_BLUSH = "#f6d8d8"   # a faint rosy cheek on every skin colour

HEAD = (
    "M 320 76 C 374 76 411 114 411 168 C 411 210 394 240 364 256 "
    "C 348 264 334 267 320 267 C 306 267 292 264 276 256 C 246 240 229 210 229 168 "
    "C 229 114 266 76 320 76 Z"
)

LEFT_ARM = [(262, 312), (245, 350), (232, 400), (223, 440), (210, 490), (197, 536)]
LEFT_ARM_R = [17, 15.5, 14, 12.5, 11.5, 10.5]
LEFT_LEG = [(286, 540), (285, 610), (287, 690), (289, 740), (291, 800), (293, 872)]
LEFT_LEG_R = [36, 32, 22.5, 23, 19.5, 13]


def _hand(side):
    pts = [(197, 534), (209, 544), (211, 562), (204, 580), (193, 586), (183, 578), (181, 558), (186, 541)]
    thumb = [(205, 548), (215, 556), (212, 566), (205, 562)]
    if side > 0:
        pts, thumb = mirror_x(pts), mirror_x(thumb)
    return f'<path d="{smooth_closed(pts)}"/><path d="{smooth_closed(thumb)}"/>'


def _foot(side):
    pts = [(283, 862), (304, 862), (308, 882), (313, 900), (311, 916), (297, 924), (278, 924), (266, 917),
           (267, 900), (276, 882)]
    if side > 0:
        pts = mirror_x(pts)
    return f'<path d="{smooth_closed(pts)}"/>'


def _ear(side):
    pts = [(234, 160), (222, 156), (214, 170), (218, 192), (232, 200)]
    if side > 0:
        pts = mirror_x(pts)
    return f'<path d="{smooth_closed(pts)}"/>'


NECK = '<path d="M 302 240 L 302 306 Q 320 316 338 306 L 338 240 Z"/>'
TORSO = ('<path d="M 262 300 C 284 292 356 292 378 300 C 392 330 380 384 373 436 '
         'C 370 470 380 504 382 548 L 258 548 C 260 504 270 470 267 436 C 260 384 248 330 262 300 Z"/>')


def _limbs():
    arms = limb(LEFT_ARM, LEFT_ARM_R) + limb(mirror_x(LEFT_ARM), LEFT_ARM_R)
    legs = limb(LEFT_LEG, LEFT_LEG_R) + limb(mirror_x(LEFT_LEG), LEFT_LEG_R)
    return arms + legs + _hand(-1) + _hand(1) + _foot(-1) + _foot(1)


def skin():
    body = TORSO + NECK + _limbs()
    head = f'<path d="{HEAD}"/>' + _ear(-1) + _ear(1)
    details = "".join([
        stroke("M 316 214 Q 320 218 324 214", SKIN_LINE, 2.6),                 # nose
        stroke("M 226 170 Q 222 178 228 188", SKIN_LINE, 2),                    # ears
        stroke("M 414 170 Q 418 178 412 188", SKIN_LINE, 2),
        stroke("M 284 700 Q 290 706 297 702", SKIN_SHADOW, 3),                 # knees
        stroke("M 343 702 Q 350 706 356 700", SKIN_SHADOW, 3),
        stroke("M 289 300 Q 300 306 312 304", SKIN_SHADOW, 3),                 # collarbones
        stroke("M 351 300 Q 340 306 328 304", SKIN_SHADOW, 3),
    ])
    cheeks = "".join(f'<ellipse cx="{x}" cy="226" rx="19" ry="10" fill="{SKIN_BLUSH}" opacity="0.7"/>'
                     for x in (268, 372))
    neck_shadow = '<path d="M 302 250 L 338 250 L 338 276 Q 320 290 302 276 Z" fill="{}"/>'.format(SKIN_SHADOW)
    return document(
        clip("body", body), clip("head", head),
        silhouette(body, SKIN, SKIN_LINE),
        rim_shadow("body", _limbs(), -7, -4, SKIN_SHADOW, 1),
        f'<g clip-path="url(#body)">{neck_shadow}</g>',
        silhouette(head, SKIN, SKIN_LINE),
        rim_shadow("head", head, -10, -6, SKIN_SHADOW, 0.55),
        f'<g clip-path="url(#head)">{cheeks}</g>',
        details,
    )


VEST = ("M 286 295 C 292 318 302 328 320 328 C 338 328 348 318 354 295 L 368 297 "
        "C 369 322 371 342 380 362 C 377 400 372 428 372 440 C 370 465 374 478 376 488 "
        "L 264 488 C 266 478 270 465 268 440 C 268 428 263 400 260 362 C 269 342 271 322 272 297 Z")
VEST_COLOUR, VEST_SHADOW, VEST_LINE = "#fdf4f6", "#ecd6de", "#a8879a"
SHORTS = ("M 262 470 L 378 470 C 382 500 388 540 392 578 C 372 586 350 586 330 580 "
          "L 320 546 L 310 580 C 290 586 268 586 248 578 C 252 540 258 500 262 470 Z")
SHORTS_COLOUR, SHORTS_SHADOW, SHORTS_LINE = "#bcd8f0", "#9cbde0", "#5c7ca3"


def line():
    vest = f'<path d="{VEST}"/>'
    shorts = f'<path d="{SHORTS}"/>'
    straps = "".join([
        stroke("M 279 300 L 279 318", VEST_SHADOW, 2.5),
        stroke("M 361 300 L 361 318", VEST_SHADOW, 2.5),
    ])
    shorts_details = "".join([
        stroke("M 262 488 L 378 488", SHORTS_LINE, 2.4),
        stroke("M 320 490 L 320 540", SHORTS_LINE, 2.2),
        stroke("M 300 500 Q 308 506 318 504", SHORTS_SHADOW, 2.5),
    ])
    return document(
        clip("shorts", shorts), clip("vest", vest),
        silhouette(shorts, SHORTS_COLOUR, SHORTS_LINE),
        rim_shadow("shorts", shorts, 6, -6, SHORTS_SHADOW, 1),
        shorts_details,
        silhouette(vest, VEST_COLOUR, VEST_LINE),
        rim_shadow("vest", vest, 9, -8, VEST_SHADOW, 1),
        straps,
    )


def pictures():
    return {"Body_Skin": skin(), "Body_Line": line()}
