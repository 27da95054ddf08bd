"""Glasses (R): lenses centred on her eyes, large enough to frame the whole eye (lashes included) and
kept below the eyebrows; the arms run back to the hair at ear height. Clear lenses carry only a faint
tint and a glare stripe, so her eyes stay readable; sunglasses are dark but not opaque."""

from common import EYE_Y, EYES, circle, cord, ellipse, heart, path, rounded_star, sparkle
from svg import line_of

TEMPLE_Y = EYE_Y - 8


def lens_round(cx, cy, s=1.0):
    return circle(cx, cy, 25 * s)


def lens_rect(cx, cy, s=1.0):
    w, h = 60 * s, 42 * s
    return f'<rect x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{9 * s:.1f}"/>'


def lens_cat(cx, cy, side):
    """A cat-eye lens; `side` -1 for the viewer's left, so the upswept corner points outwards."""
    o = side
    return path(f"M {cx - 28 * o:.1f} {cy - 16} C {cx - 12 * o:.1f} {cy - 22} {cx + 18 * o:.1f} {cy - 20} "
                f"{cx + 29 * o:.1f} {cy - 13} C {cx + 32 * o:.1f} {cy + 8} {cx + 14 * o:.1f} {cy + 22} "
                f"{cx - 4 * o:.1f} {cy + 20} C {cx - 24 * o:.1f} {cy + 18} {cx - 32 * o:.1f} {cy} "
                f"{cx - 28 * o:.1f} {cy - 16} Z")


def lens_aviator(cx, cy, side):
    o = side
    return path(f"M {cx - 28 * o:.1f} {cy - 15} C {cx - 10 * o:.1f} {cy - 19} {cx + 20 * o:.1f} {cy - 19} "
                f"{cx + 28 * o:.1f} {cy - 12} C {cx + 30 * o:.1f} {cy + 6} {cx + 16 * o:.1f} {cy + 26} "
                f"{cx - 2 * o:.1f} {cy + 24} C {cx - 20 * o:.1f} {cy + 22} {cx - 30 * o:.1f} {cy + 2} "
                f"{cx - 28 * o:.1f} {cy - 15} Z")


def lens_heart(cx, cy, side):
    return heart(cx, cy + 2, 24)


def lens_star(cx, cy, side):
    return rounded_star(cx, cy + 2, 32, 5, 0.56)


def lens_big(cx, cy, side):
    return ellipse(cx, cy, 30, 28)


def lenses(shape):
    """The two lens shapes, the viewer's left one first; shapes take (cx, cy, side)."""
    return shape(EYES[0], EYE_Y, 1), shape(EYES[1], EYE_Y, -1)


def spectacles(key, shape, frame, tint, tint_opacity, frame_width=3.2, bridge=None, glare=0.0, extra=""):
    """A pair of glasses. `glare` moves the glare stripe across the lenses (0 to 1), for animation."""
    left, right = lenses(shape)
    both = left + right
    line = line_of(frame)
    bridge = bridge or f"M {EYES[0] + 23} {EYE_Y - 6} Q 320 {EYE_Y - 14} {EYES[1] - 23} {EYE_Y - 6}"
    temples = (f"M {EYES[0] - 27} {TEMPLE_Y} L 228 {TEMPLE_Y - 4}", f"M {EYES[1] + 27} {TEMPLE_Y} L 412 {TEMPLE_Y - 4}")
    gx = 236 + glare * 150
    stripes = "".join(f'<path d="M {gx + off:.1f} {EYE_Y + 30} L {gx + off + 34:.1f} {EYE_Y - 30}" '
                      f'stroke="#ffffff" stroke-width="{w}" opacity="0.55"/>'
                      for off, w in ((0, 9), (16, 4), (68, 9), (84, 4)))
    return (f'<clipPath id="l{key}">{both}</clipPath>'
            + "".join(cord(t, frame, frame_width * 0.8) for t in temples)
            + f'<g fill="{tint}" opacity="{tint_opacity}">{both}</g>'
            + f'<g clip-path="url(#l{key})">{stripes}</g>'
            + f'<g fill="none" stroke="{line}" stroke-width="{frame_width + 2.6}" stroke-linejoin="round">{both}</g>'
            + f'<g fill="none" stroke="{frame}" stroke-width="{frame_width}" stroke-linejoin="round">{both}</g>'
            + cord(bridge, frame, frame_width * 0.9) + extra)


def half_rim():
    """Thin wire glasses with a bar over the top of each lens only."""
    left, right = lenses(lambda cx, cy, side: ellipse(cx, cy + 1, 27, 21))
    bars = "".join(cord(f"M {cx - 27} {EYE_Y - 2} Q {cx - 26} {EYE_Y - 20} {cx} {EYE_Y - 21} "
                        f"Q {cx + 26} {EYE_Y - 20} {cx + 27} {EYE_Y - 2}", "#d9a83a", 3.2) for cx in EYES)
    wire = f'<g fill="none" stroke="#c9a050" stroke-width="1.2" opacity="0.8">{left}{right}</g>'
    return (f'<g fill="#eaf6ff" opacity="0.25">{left}{right}</g>' + wire + bars +
            cord(f"M {EYES[0] + 26} {EYE_Y - 8} Q 320 {EYE_Y - 14} {EYES[1] - 26} {EYE_Y - 8}", "#d9a83a", 2.4) +
            cord(f"M {EYES[0] - 27} {TEMPLE_Y} L 228 {TEMPLE_Y - 4}", "#d9a83a", 2.4) +
            cord(f"M {EYES[1] + 27} {TEMPLE_Y} L 412 {TEMPLE_Y - 4}", "#d9a83a", 2.4))


def designs():
    return [
        spectacles("rd", lambda cx, cy, s: lens_round(cx, cy), "#9a6a44", "#eaf6ff", 0.22),
        spectacles("ht", lens_heart, "#f05a8a", "#ff6f9c", 0.62),
        spectacles("st", lens_star, "#f2c230", "#ffe48a", 0.45),
        spectacles("ct", lens_cat, "#3a2a3e", "#eaf6ff", 0.2, 4.0),
        spectacles("rc", lambda cx, cy, s: lens_rect(cx, cy), "#34508a", "#eaf6ff", 0.22),
        spectacles("av", lens_aviator, "#d9a83a", "#5a4a6a", 0.72, 2.4,
                   extra=cord(f"M {EYES[0] + 25} {EYE_Y - 16} L {EYES[1] - 25} {EYE_Y - 16}", "#d9a83a", 2.2)),
        half_rim(),
        spectacles("bg", lens_big, "#b79ae6", "#f1eaff", 0.3, 4.2),
        spectacles("sq", lambda cx, cy, s: lens_rect(cx, cy, 1.08), "#2a2a36", "#26263a", 0.8, 5.0),
    ]


def glinting_shades(step):
    glare = [0.0, 0.3, 0.6, 0.9][step]
    glint = sparkle(EYES[1] + 18, EYE_Y - 14, 10, "#ffffff") if step == 3 else ""
    return spectacles("gl", lambda cx, cy, s: lens_rect(cx, cy, 1.02), "#f27aa0", "#3a2a4a", 0.75, 4.2,
                      glare=glare, extra=glint)


def twinkling_stars(step):
    """Star glasses whose lenses shimmer: each frame lights a different pair of glints."""
    spots = [(EYES[0] - 12, EYE_Y - 12), (EYES[1] + 14, EYE_Y - 10), (EYES[0] + 12, EYE_Y + 12),
             (EYES[1] - 12, EYE_Y + 14)]
    glints = "".join(sparkle(x, y, 8 if i == step else 3.5, "#ffffff", 1 if i == step else 0.6)
                     for i, (x, y) in enumerate(spots))
    return spectacles("tw", lens_star, "#b07ae0", "#e8d4ff", 0.5, extra=glints)


def items():
    from necklaces import animated, still
    out = [still(f"R{i:03d}0", art) for i, art in enumerate(designs())]
    out.append(dict(animated("R0091", [glinting_shades(s) for s in range(4)]), fps=6))
    out.append(dict(animated("R0101", [twinkling_stars(s) for s in range(4)]), fps=6))
    return out
