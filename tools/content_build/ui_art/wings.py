"""Wings (T): drawn behind the doll, rooted between her shoulder blades (the board's x 320, y about 340).
Each design draws the right wing; the left one is its mirror image."""

import math

from kit import (BERRY, BUTTER, LAVENDER, MINT, NAVY, PEACH, ROSE, SKY, WHITE, circle, document, ellipse, heart,
                 highlight, light, line_of, measure, mix, mirror, outlined, path, rotate, scale_about, shade, sparkle, star,
                 stroke)

W, H = 640, 960
AXIS = 320
ROOT = (338, 350)  # where the right wing meets the back


def pair(right, flap=1.0, lift=0):
    """Both wings; `flap` narrows them towards the back as they beat, `lift` raises the tips (degrees)."""
    rx, ry = ROOT
    one = scale_about(flap, 1, rx, ry, rotate(-lift, rx, ry, right))
    return document(W, H, mirror(AXIS, one), one)


def feather_wing(fill, tip=WHITE, size=1.0):
    rx, ry = ROOT
    s = size

    def p(x, y):
        return f"{rx + x * s:.1f} {ry + y * s:.1f}"

    outline = (f"M {p(-10, 10)} C {p(40, -120)} {p(170, -210)} {p(265, -190)} C {p(250, -150)} {p(245, -120)} {p(230, -95)} "
               f"C {p(250, -80)} {p(255, -60)} {p(250, -40)} C {p(255, -20)} {p(250, 5)} {p(230, 20)} "
               f"C {p(240, 40)} {p(225, 70)} {p(195, 80)} C {p(195, 105)} {p(170, 125)} {p(140, 120)} "
               f"C {p(125, 145)} {p(90, 150)} {p(70, 130)} C {p(40, 130)} {p(10, 100)} {p(-10, 10)} Z")
    rows = "".join(stroke(f"M {p(x0, y0)} Q {p(xm, ym)} {p(x1, y1)}", shade(fill), 4, ' opacity="0.55"')
                   for x0, y0, xm, ym, x1, y1 in ((30, -40, 120, -120, 235, -150), (40, 10, 140, -40, 240, -45),
                                                   (45, 50, 120, 40, 210, 40), (40, 85, 90, 95, 150, 105)))
    tips = "".join(ellipse(rx + x * s, ry + y * s, 14 * s, 8 * s, f' fill="{tip}" opacity="0.7" transform="rotate({a} {rx + x * s:.1f} {ry + y * s:.1f})"')
                   for x, y, a in ((225, -160, -20), (230, -70, 0), (215, 10, 20), (170, 90, 40), (100, 125, 60)))
    return outlined(path(outline), fill) + rows + tips + highlight(f"M {p(30, -30)} Q {p(90, -130)} {p(200, -175)}", opacity=0.8, width=7)


def butterfly_wing(fill, accent, pattern):
    rx, ry = ROOT
    upper = (f"M {rx - 6} {ry} C {rx + 30} {ry - 150} {rx + 190} {ry - 250} {rx + 255} {ry - 190} "
             f"C {rx + 300} {ry - 140} {rx + 260} {ry - 40} {rx + 180} {ry - 10} C {rx + 110} {ry + 10} {rx + 40} {ry + 10} {rx - 6} {ry} Z")
    lower = (f"M {rx - 6} {ry + 4} C {rx + 60} {ry + 10} {rx + 190} {ry + 30} {rx + 190} {ry + 120} "
             f"C {rx + 190} {ry + 190} {rx + 110} {ry + 210} {rx + 70} {ry + 160} C {rx + 40} {ry + 120} {rx + 10} {ry + 60} {rx - 6} {ry + 4} Z")
    body = outlined(path(upper) + path(lower), fill)
    if pattern == "spots":
        deco = (circle(rx + 190, ry - 150, 30, f' fill="{accent}"') + circle(rx + 235, ry - 100, 16, f' fill="{WHITE}" opacity="0.8"')
                + circle(rx + 130, ry + 110, 26, f' fill="{accent}"') + circle(rx + 160, ry + 160, 12, f' fill="{WHITE}" opacity="0.8"'))
    elif pattern == "veins":
        deco = f'<clipPath id="wing">{path(upper)}{path(lower)}</clipPath><g clip-path="url(#wing)">' + "".join(stroke(f"M {rx} {ry} Q {rx + x * 0.5} {ry + y * 0.3} {rx + x} {ry + y}", accent, 6)
                       for x, y in ((230, -180), (250, -100), (190, -30), (170, 100), (110, 170))) + "</g>"
        deco += "".join(circle(rx + x, ry + y, 7, f' fill="{WHITE}"') for x, y in ((250, -180), (270, -120), (200, 140), (150, 185)))
    else:  # bands: a lighter edge band, the way many pastel wings are drawn
        deco = (stroke(f"M {rx + 70} {ry - 130} C {rx + 170} {ry - 215} {rx + 250} {ry - 200} {rx + 255} {ry - 110}", accent, 18, ' opacity="0.9"')
                + stroke(f"M {rx + 60} {ry + 50} C {rx + 150} {ry + 60} {rx + 170} {ry + 120} {rx + 140} {ry + 170}", accent, 14, ' opacity="0.9"'))
    shine = highlight(f"M {rx + 60} {ry - 90} Q {rx + 120} {ry - 170} {rx + 200} {ry - 195}", opacity=0.7, width=6)
    return body + deco + shine


def fairy_wing(fill):
    rx, ry = ROOT
    upper = f"M {rx - 4} {ry} C {rx + 60} {ry - 110} {rx + 200} {ry - 260} {rx + 245} {ry - 235} C {rx + 280} {ry - 210} {rx + 200} {ry - 80} {rx - 4} {ry} Z"
    lower = f"M {rx - 4} {ry + 4} C {rx + 90} {ry + 20} {rx + 200} {ry + 110} {rx + 180} {ry + 160} C {rx + 160} {ry + 200} {rx + 60} {ry + 100} {rx - 4} {ry + 4} Z"
    veins = (stroke(f"M {rx + 10} {ry - 5} Q {rx + 140} {ry - 120} {rx + 235} {ry - 222}", WHITE, 4, ' opacity="0.9"')
             + stroke(f"M {rx + 10} {ry + 8} Q {rx + 110} {ry + 60} {rx + 172} {ry + 150}", WHITE, 4, ' opacity="0.9"'))
    glitter = "".join(path(sparkle(rx + x, ry + y, r), f' fill="{WHITE}"') for x, y, r in ((170, -160, 14), (120, -70, 9), (120, 90, 11)))
    return outlined(path(upper) + path(lower), fill, line_of(fill), extra=' fill-opacity="0.72"') + veins + glitter


def heart_wing(fill):
    """Two hearts fanned out from the back, points towards the root."""
    rx, ry = ROOT
    out = ""
    for dx, dy, size, colour in ((105, 85, 62, light(fill)), (135, -75, 112, fill)):
        cx, cy = rx + dx, ry + dy
        turn = math.degrees(math.atan2(ry - cy, rx - cx)) - 90
        out += rotate(turn, cx, cy, outlined(path(heart(cx, cy, size)), colour)
                      + path(heart(cx, cy - size * 0.12, size * 0.55), f' fill="{WHITE}" opacity="0.35"'))
    return out


def bat_wing(fill):
    rx, ry = ROOT
    d = (f"M {rx - 6} {ry - 10} C {rx + 60} {ry - 120} {rx + 170} {ry - 190} {rx + 250} {ry - 170} "
         f"Q {rx + 250} {ry - 60} {rx + 240} {ry + 20} Q {rx + 205} {ry - 10} {rx + 175} {ry + 40} "
         f"Q {rx + 140} {ry + 5} {rx + 105} {ry + 60} Q {rx + 70} {ry + 25} {rx + 40} {ry + 70} Q {rx + 20} {ry + 40} {rx - 6} {ry + 30} Z")
    ribs = "".join(stroke(f"M {rx + 10} {ry} Q {rx + x * 0.6} {ry + y * 0.3 - 40} {rx + x} {ry + y}", shade(fill), 5)
                   for x, y in ((175, 40), (105, 60), (245, -150)))
    return outlined(path(d), fill) + ribs + outlined(path(star(rx + 250, ry - 175, 22)), BUTTER)


def dragonfly_wing(fill):
    rx, ry = ROOT
    wings = (rotate(-28, rx, ry, ellipse(rx + 150, ry, 150, 34)) + rotate(14, rx, ry, ellipse(rx + 130, ry + 10, 130, 28)))
    veins = (rotate(-28, rx, ry, stroke(f"M {rx + 10} {ry} L {rx + 290} {ry}", WHITE, 3, ' opacity="0.9"'))
             + rotate(14, rx, ry, stroke(f"M {rx + 10} {ry + 10} L {rx + 250} {ry + 10}", WHITE, 3, ' opacity="0.9"')))
    return outlined(wings, fill, line_of(fill), extra=' fill-opacity="0.75"') + veins


def star_wing(fill):
    rx, ry = ROOT
    swoosh = f"M {rx - 6} {ry + 10} C {rx + 40} {ry - 60} {rx + 110} {ry - 120} {rx + 170} {ry - 140} C {rx + 120} {ry - 70} {rx + 70} {ry} {rx - 6} {ry + 40} Z"
    return (outlined(path(swoosh), light(fill)) + outlined(path(star(rx + 200, ry - 150, 75, 36)), fill)
            + outlined(path(star(rx + 150, ry + 30, 42, 20)), fill)
            + highlight(f"M {rx + 170} {ry - 160} L {rx + 185} {ry - 185}", width=6))


def cupid_wing(fill):
    return feather_wing(fill, WHITE, 0.62)


def monarch_wing():
    return butterfly_wing(PEACH, NAVY, "veins")


STILLS = [
    ("T0000", lambda: pair(feather_wing(WHITE, light(SKY)))),
    ("T0010", lambda: pair(feather_wing(ROSE))),
    ("T0020", lambda: pair(butterfly_wing(LAVENDER, ROSE, "spots"))),
    ("T0030", lambda: pair(butterfly_wing(SKY, light(SKY), "bands"))),
    ("T0040", lambda: pair(fairy_wing(MINT))),
    ("T0050", lambda: pair(heart_wing(ROSE))),
    ("T0060", lambda: pair(bat_wing(mix(BERRY, LAVENDER, 0.35)))),
    ("T0070", lambda: pair(dragonfly_wing(SKY))),
    ("T0080", lambda: pair(star_wing(BUTTER))),
    ("T0090", lambda: pair(monarch_wing())),
    ("T0100", lambda: pair(cupid_wing(BUTTER))),
    ("T0110", lambda: pair(fairy_wing(LAVENDER))),
    ("T0120", lambda: pair(butterfly_wing(MINT, BUTTER, "spots"))),
]

FLAP = [(1.0, 0), (0.82, 6), (0.62, 10), (0.82, 6)]

ANIMATED = [
    ("T0131", lambda f, l: pair(feather_wing(WHITE, light(ROSE)), f, l), FLAP, 8),
    ("T0141", lambda f, l: pair(butterfly_wing(PEACH, ROSE, "bands"), f, l), FLAP, 10),
    ("T0151", lambda f, l: pair(fairy_wing(SKY), f, l), [(1.0, 0), (0.75, 4), (1.0, 0), (0.75, 4)], 12),
]


ARM_EDGE = 462  # the doll's right arm ends about here on the board


def wing_tip_touch(svgs):
    """Wings sit behind the doll, so a touch box over their whole picture would take the touches meant for
    her clothes. The box covers only the outer part of the right wing (the left one once mirrored)."""
    boxes = [measure(svg) for svg in svgs.values()]
    x = min(b[0] for b in boxes)
    y = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    w, h = right - x, bottom - y
    w, h = w + w % 2, h + h % 2
    left = min(ARM_EDGE, right - 110)
    width = right - left
    width += width % 2
    return [width, h, round((left + width / 2) - (x + w / 2)), 0]


def items():
    out = [{"code": code, "svgs": {code: draw()}} for code, draw in STILLS]
    for code, draw, frames, fps in ANIMATED:
        svgs = {code: draw(*frames[0])}
        for i, (flap, lift) in enumerate(frames):
            svgs[code[:4] + str(i + 2) + code[5:]] = draw(flap, lift)
        out.append({"code": code, "frames": len(frames), "fps": fps, "svgs": svgs})
    for item in out:
        item["touch"] = wing_tip_touch(item["svgs"])
    return out
