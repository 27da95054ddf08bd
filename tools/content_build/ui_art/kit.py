"""Drawing helpers shared by the sticker, UI and screen generators: documents of any size, outlined
silhouettes, soft shadows, common shapes, and letterings turned into paths."""

import functools
import math
import pathlib
import re
import subprocess
import sys
import tempfile

# The doll's colour rules (shadow tone, outline tone) are the house style; reuse them rather than restate them.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "doll_art"))
from svg import line_of, light, mix, shade, smooth_closed, smooth_open  # noqa: E402,F401

ROSE, PEACH, BUTTER, MINT, SKY, LAVENDER = "#f7b6c8", "#ffcfae", "#ffe7a0", "#b6e8cf", "#b5d9f5", "#d5c4f2"
BERRY, NAVY, FOREST = "#b23a6e", "#2f3f75", "#2f6b4f"
CREAM, WHITE = "#fff8f0", "#ffffff"
INK = "#4a3550"  # the UI's dark text and icon tone: a deep plum, never black
PASTELS = [ROSE, PEACH, BUTTER, MINT, SKY, LAVENDER]
OUTLINE = 3.5


def document(width, height, *parts, defs=""):
    body = "\n".join(p for p in parts if p)
    defs_block = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs_block}{body}\n</svg>\n')


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def outlined(shapes, fill, outline=None, width=OUTLINE * 2, extra=""):
    """One outlined silhouette: the stroke is drawn under the fill, so only its outer half shows and the
    shapes merge without seams."""
    outline = outline or line_of(fill)
    return (f'<g fill="none" stroke="{outline}" stroke-width="{fmt(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round">{shapes}</g>\n<g fill="{fill}" stroke="none"{extra}>{shapes}</g>')


def solid_shadow(shapes, dx=0, dy=6, opacity=0.16, colour="#5a3a5a", grow=OUTLINE):
    """An offset shadow with hard edges: its extent is known exactly, which keeps text boxes exact."""
    return (f'<g transform="translate({fmt(dx)} {fmt(dy)})" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{fmt(grow * 2)}" stroke-linejoin="round" opacity="{opacity}">{shapes}</g>')


def soft_shadow_filter(fid, dy=5, blur=5, opacity=0.22):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="170%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dy="{dy}" result="b"/><feFlood flood-color="#6a3a5a" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/>'
            f'</feMerge></filter>')


def stroke(d, colour, width, extra="", cap="round"):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{extra}/>')


def circle(cx, cy, r, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{extra}/>'


def ellipse(cx, cy, rx, ry, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{extra}/>'


def rrect(x, y, w, h, r, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" '
            f'ry="{fmt(r)}"{extra}/>')


def path(d, extra=""):
    return f'<path d="{d}"{extra}/>'


def poly(points):
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, outer, inner=None, n=5, turn=-90):
    """A star with softly rounded points (a closed smooth curve pulled tight at the tips)."""
    inner = inner if inner is not None else outer * 0.48
    return poly(star_points(cx, cy, outer, inner, n, turn))


def sparkle(cx, cy, r, thin=0.22):
    """A four-pointed twinkle with curved sides."""
    t = r * thin
    return (f"M {fmt(cx)} {fmt(cy - r)} Q {fmt(cx + t)} {fmt(cy - t)} {fmt(cx + r)} {fmt(cy)} "
            f"Q {fmt(cx + t)} {fmt(cy + t)} {fmt(cx)} {fmt(cy + r)} Q {fmt(cx - t)} {fmt(cy + t)} {fmt(cx - r)} {fmt(cy)} "
            f"Q {fmt(cx - t)} {fmt(cy - t)} {fmt(cx)} {fmt(cy - r)} Z")


def heart(cx, cy, size):
    """A heart whose width is about 2 x size, point at the bottom."""
    s = size
    return (f"M {fmt(cx)} {fmt(cy + s * 0.95)} "
            f"C {fmt(cx - s * 0.35)} {fmt(cy + s * 0.65)} {fmt(cx - s * 1.05)} {fmt(cy + s * 0.2)} {fmt(cx - s * 1.0)} {fmt(cy - s * 0.3)} "
            f"C {fmt(cx - s * 0.95)} {fmt(cy - s * 0.85)} {fmt(cx - s * 0.3)} {fmt(cy - s * 1.0)} {fmt(cx)} {fmt(cy - s * 0.5)} "
            f"C {fmt(cx + s * 0.3)} {fmt(cy - s * 1.0)} {fmt(cx + s * 0.95)} {fmt(cy - s * 0.85)} {fmt(cx + s * 1.0)} {fmt(cy - s * 0.3)} "
            f"C {fmt(cx + s * 1.05)} {fmt(cy + s * 0.2)} {fmt(cx + s * 0.35)} {fmt(cy + s * 0.65)} {fmt(cx)} {fmt(cy + s * 0.95)} Z")


def flower(cx, cy, r, petals=5, petal_r=None, turn=-90):
    petal_r = petal_r or r * 0.55
    out = ""
    for i in range(petals):
        a = math.radians(turn + i * 360 / petals)
        out += circle(cx + math.cos(a) * (r - petal_r), cy + math.sin(a) * (r - petal_r), petal_r)
    return out


def cloud(cx, cy, w, h):
    """Puffy cloud: a row of overlapping circles on a flat-ish base."""
    bumps = [(-0.32, 0.12, 0.30), (-0.08, -0.12, 0.40), (0.22, -0.02, 0.34), (0.38, 0.16, 0.24), (-0.42, 0.22, 0.2)]
    out = rrect(cx - w * 0.46, cy, w * 0.92, h * 0.4, h * 0.2)
    for bx, by, br in bumps:
        out += circle(cx + bx * w, cy + by * h, br * h)
    return out


def rotate(deg, cx, cy, inner):
    return f'<g transform="rotate({fmt(deg)} {fmt(cx)} {fmt(cy)})">{inner}</g>'


def translate(dx, dy, inner):
    return f'<g transform="translate({fmt(dx)} {fmt(dy)})">{inner}</g>'


def scale_about(sx, sy, cx, cy, inner):
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({sx:.3f} {sy:.3f}) '
            f'translate({fmt(-cx)} {fmt(-cy)})">{inner}</g>')


def mirror(axis, inner):
    return f'<g transform="translate({fmt(2 * axis)} 0) scale(-1 1)">{inner}</g>'


def highlight(d, colour=WHITE, opacity=0.7, width=5):
    return stroke(d, colour, width, f' opacity="{opacity}"')


# Letterings: laid out once by librsvg (pango shapes Thai, CJK and accents properly), then kept as paths,
# so the committed sources do not depend on the fonts installed where the game is built.


@functools.lru_cache(maxsize=None)
def _lettering_raw(text, family, weight, size, style, spacing):
    box_w = int(size * (len(text) + 2) * 1.4)
    box_h = int(size * 3)
    src = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{box_w}" height="{box_h}">'
           f'<text x="{size}" y="{size * 2}" font-family="{family}" font-weight="{weight}" font-style="{style}" '
           f'font-size="{size}" letter-spacing="{spacing}">{_escape(text)}</text></svg>')
    with tempfile.TemporaryDirectory() as tmp:
        src_path = pathlib.Path(tmp) / "t.svg"
        src_path.write_text(src, encoding="utf-8")
        out = subprocess.run(["rsvg-convert", "-f", "svg", str(src_path)], check=True, capture_output=True).stdout
    ds = re.findall(r' d="([^"]+)"', out.decode())
    d = " ".join(ds)
    xs, ys = _bounds(d)
    return d, (min(xs), min(ys), max(xs), max(ys))


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")


def _bounds(d):
    nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", d)]
    return nums[0::2], nums[1::2]


def lettering(text, family="Noto Sans Display", weight="bold", size=100, style="normal", spacing=0):
    """The text as one path, and its bounds (x0, y0, x1, y1) in the path's own units."""
    return _lettering_raw(text, family, weight, size, style, spacing)


def place_lettering(text, cx, cy, height=None, width=None, **font):
    """The lettering as a path, scaled to the given cap height or width and centred on (cx, cy)."""
    d, (x0, y0, x1, y1) = lettering(text, **font)
    w, h = x1 - x0, y1 - y0
    k = min(height / h if height else 1e9, width / w if width else 1e9)
    tx = cx - (x0 + w / 2) * k
    ty = cy - (y0 + h / 2) * k
    return f'<path d="{map_path(d, k, tx, ty)}"/>', (w * k, h * k)


def map_path(d, k, tx, ty):
    """Scales and moves an absolute path in its coordinates, so strokes drawn on it keep their width."""
    out, axis = [], 0
    for token in re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?(?:e-?\d+)?", d):
        if token.isalpha():
            out.append(token)
            axis = 0
            continue
        v = float(token) * k + (tx if axis == 0 else ty)
        out.append(f"{v:.1f}")
        axis ^= 1
    return " ".join(out)


def fancy_text(glyphs, fill, line, back=WHITE, line_w=14, back_w=8, shadow=True, extra_fill=""):
    """A sticker-style lettering: a dark outer rim, a white inner rim, the fill, a soft drop."""
    parts = []
    if shadow:
        parts.append(f'<g transform="translate(0 6)" fill="#5a3a5a" stroke="#5a3a5a" opacity="0.18" '
                     f'stroke-width="{line_w + back_w}" stroke-linejoin="round">{glyphs}</g>')
    parts.append(f'<g fill="{line}" stroke="{line}" stroke-width="{line_w + back_w}" stroke-linejoin="round">{glyphs}</g>')
    parts.append(f'<g fill="{back}" stroke="{back}" stroke-width="{back_w}" stroke-linejoin="round">{glyphs}</g>')
    parts.append(f'<g fill="{fill}"{extra_fill}>{glyphs}</g>')
    return "\n".join(parts)


def measure(svg):
    """The box the content build will trim the picture to (visible pixels at 1x, grown to even sizes)."""
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / "b.svg"
        src.write_text(svg)
        png = src.with_suffix(".png")
        subprocess.run(["rsvg-convert", str(src), "-o", str(png)], check=True)
        geometry = subprocess.run(["convert", str(png), "-format", "%@", "info:"], check=True,
                                  capture_output=True, text=True).stdout
    size, x, y = geometry.split("+")
    w, h = (int(v) for v in size.split("x"))
    return int(x), int(y), w + w % 2, h + h % 2


def gradient(gid, top, bottom, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
