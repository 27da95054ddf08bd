"""Face decorations and make-up (D). Variant 'D' sits just above the body, under the eyes and hair
(blush, freckles, make-up); variant 'S' sits just below the socks, over the hair (stickers, plasters)."""

from svg import document, mix, stroke


def _pair(svg):
    return svg + f'<g transform="translate(640 0) scale(-1 1)">{svg}</g>'


def blush():
    return document(_pair('<ellipse cx="270" cy="222" rx="20" ry="11" fill="#ff8fa8" opacity="0.45"/>'))


def items():
    return [{"code": "D0000D", "svgs": {"D0000D": blush()}}]
