#!/usr/bin/env python3
"""Cuts the bundled fonts into WOFF2 slices for the browser build and writes the fonts.css that declares
them. Every character belongs to one slice only: the one of the first font, in the game's fallback
order, that has it. A slice's unicode-range is exactly its characters, so the browser fetches a slice
only for a text that holds one of them, and never two fonts for one character (a cross from the symbols
never pulls the emoji). Latin, Cyrillic, Greek and the sans font's other characters are slices of their
own; the CJK font's first slice
holds the kana, the CJK punctuation and every CJK character of the game's own texts, the rest of it
comes in slices of a few thousand characters.

Needs Debian's python3-fonttools and python3-brotli. A slice already cut from the same font for the same
characters is kept.

usage: font_subsets.py FONT_DIR OUT_DIR FONTS_CSS TEXT_FILE..."""
import hashlib
import json
import multiprocessing
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# family, weight, file, face of a collection: in the fallback order of the desktop's text rasteriser.
FACES = [
    ('Sans', 400, 'NotoSans-Regular.ttf', 0), ('Sans', 700, 'NotoSans-Bold.ttf', 0),
    ('Thai', 400, 'NotoSansThai-Regular.ttf', 0), ('Thai', 700, 'NotoSansThai-Bold.ttf', 0),
    ('Arabic', 400, 'NotoSansArabic-Regular.ttf', 0), ('Arabic', 700, 'NotoSansArabic-Bold.ttf', 0),
    ('Hebrew', 400, 'NotoSansHebrew-Regular.ttf', 0), ('Hebrew', 700, 'NotoSansHebrew-Bold.ttf', 0),
    ('CJK', 400, 'NotoSansCJK-Regular.ttc', 0),  # the Japanese face; its locl forms give ko, zh-Hans, zh-Hant
    ('Symbols', 400, 'NotoSansSymbols2-Regular.ttf', 0),
    ('Emoji', 400, 'NotoColorEmoji.ttf', 0),
]
# The Latin the game's languages write (with Vietnamese), its punctuation, currency and letter-like signs;
# the sans font's other characters (IPA, rarer Latin, other scripts' signs) are a slice of their own.
LATIN = [(0x0000, 0x024F), (0x0259, 0x0259), (0x02B0, 0x036F), (0x1E00, 0x1EFF), (0x2000, 0x206F),
         (0x20A0, 0x20CF), (0x2100, 0x215F), (0x2190, 0x2193), (0x2212, 0x2215), (0xFEFF, 0xFEFF),
         (0xFFFD, 0xFFFD)]
CYRILLIC = [(0x0400, 0x052F), (0x1C80, 0x1C8F), (0x2DE0, 0x2DFF), (0xA640, 0xA69F)]
GREEK = [(0x0370, 0x03FF), (0x1F00, 0x1FFF)]
CJK_FIRST = [(0x3000, 0x30FF), (0x31F0, 0x31FF), (0xFF00, 0xFFEF)]
CJK_SLICE = 2500  # characters in each further CJK slice: about 0.9 MB
# Joiners, variation selectors and the dotted circle shape with the characters around them: every slice
# holds them, and no slice's range names them (they would pull every slice).
SHARED = [0x200B, 0x200C, 0x200D, 0xFE0E, 0xFE0F, 0x25CC]


def within(u, ranges):
    return any(a <= u <= b for a, b in ranges)


def text_characters(paths):
    chars = set()
    for path in paths:
        with open(path, encoding='utf-8') as f:
            chars.update(ord(c) for c in f.read())
    return chars


def families_coverage(font_dir):
    """The characters each family takes: those of its regular face that no family before it has."""
    taken, coverage = set(), {}
    for family, weight, name, number in FACES:
        if family in coverage:
            continue
        cmap = TTFont(os.path.join(font_dir, name), fontNumber=number, lazy=True).getBestCmap()
        mine = set(u for u in cmap if u >= 0x20 and u not in taken and u not in SHARED)
        taken |= mine
        coverage[family] = mine
    return coverage


def slices_of(family, chars, ui_chars):
    """The family's characters as named slices, in the order they are declared."""
    if family == 'Sans':
        cyrillic = set(u for u in chars if within(u, CYRILLIC))
        greek = set(u for u in chars if within(u, GREEK))
        latin = set(u for u in chars if within(u, LATIN))
        return [('latin', latin), ('cyrillic', cyrillic), ('greek', greek), ('more', chars - latin - cyrillic - greek)]
    if family == 'CJK':
        first = set(u for u in chars if within(u, CJK_FIRST) or u in ui_chars)
        rest = sorted(chars - first)
        out = [('first', first)]
        for i in range(0, len(rest), CJK_SLICE):
            out.append(('%d' % (i // CJK_SLICE + 1), set(rest[i:i + CJK_SLICE])))
        return out
    return [('all', chars)]


# How a slice is cut; a slice is cut again when this, its font or its characters change.
CUT = 'woff2, every layout feature, every name, the notdef outline'


def cut(job):
    source, number, unicodes, out = job
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    font = TTFont(source, fontNumber=number)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    font.save(out)
    return out


def unicode_range(chars):
    runs, start, last = [], None, None
    for u in sorted(chars):
        if start is not None and u == last + 1:
            last = u
            continue
        if start is not None:
            runs.append((start, last))
        start = last = u
    if start is not None:
        runs.append((start, last))
    return ', '.join('U+%X' % a if a == b else 'U+%X-%X' % (a, b) for a, b in runs)


def main():
    font_dir, out_dir, css_path, texts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    ui_chars = text_characters(texts)
    coverage = families_coverage(font_dir)
    os.makedirs(out_dir, exist_ok=True)
    jobs, rules, wanted = [], [], set()
    for family, weight, name, number in FACES:
        source = os.path.join(font_dir, name)
        for label, chars in slices_of(family, coverage[family], ui_chars):
            if not chars:
                continue
            key = hashlib.sha256(CUT.encode() + open(source, 'rb').read(8 << 20) + str(os.path.getsize(source)).encode() +
                                 json.dumps(sorted(chars)).encode()).hexdigest()[:12]
            file = '%s-%d-%s-%s.woff2' % (family.lower(), weight, label, key)
            wanted.add(file)
            if not os.path.exists(os.path.join(out_dir, file)):
                jobs.append((source, number, chars | set(SHARED), os.path.join(out_dir, file)))
            rules.append('@font-face { font-family: "Velnora %s"; font-weight: %d;\n'
                         '  src: url(fonts/%s) format("woff2");\n  unicode-range: %s; }'
                         % (family, weight, file, unicode_range(chars)))
    with multiprocessing.Pool(min(3, max(1, len(jobs)))) as pool:
        for done in pool.imap_unordered(cut, jobs):
            print('fonts: cut %s' % os.path.basename(done))
    for old in os.listdir(out_dir):
        if old.endswith('.woff2') and old not in wanted:
            os.remove(os.path.join(out_dir, old))
    with open(css_path, 'w', encoding='utf-8') as f:
        f.write('/* The bundled fonts as WOFF2 slices (written by tools/web/font_subsets.py): a slice is fetched only\n'
                '   when a text holds one of its characters. */\n' + '\n'.join(rules) + '\n')


if __name__ == '__main__':
    main()
