#!/usr/bin/env python3
"""Measures the browser build's first download: the page, the module, the web font slices the page
loads before it starts, and the assets the manifest marks as first, at density 1 and 2; raw and as a web
server compressing with gzip (level 9) would send them (PNG, Ogg and wasm barely shrink).

usage: first_download.py WEB_DIR"""
import gzip
import json
import os
import re
import sys


def sizes(path):
    with open(path, 'rb') as f:
        data = f.read()
    return len(data), len(gzip.compress(data, 9))


def main():
    web = sys.argv[1]
    with open(os.path.join(web, 'assets', 'manifest.json'), encoding='utf-8') as f:
        manifest = json.load(f)
    # The page loads the Latin slices of the sans font, regular and bold, before it starts.
    with open(os.path.join(web, 'fonts.css'), encoding='utf-8') as f:
        latin = re.findall(r'url\((fonts/sans-[47]00-latin-[^)]*)\)', f.read())
    page = ['index.html', 'fonts.css', 'velnora_runtime.js', 'velnora.js', 'velnora.wasm',
            'assets/manifest.json'] + latin
    files = manifest['files']
    for density in (1, 2):
        chosen = []
        for p in manifest['first']:
            if p.startswith('tex/'):
                high = p.endswith('@2x.png')
                has_high = p.replace('.png', '@2x.png') in files
                if (density == 2 and not high and has_high) or (density == 1 and high):
                    continue
            chosen.append('assets/' + p)
        raw = packed = 0
        for p in page + chosen:
            r, g = sizes(os.path.join(web, p))
            raw += r
            packed += g
        print('density %d: %d files, %.1f MB raw, %.1f MB compressed' % (density, len(page) + len(chosen), raw / 1e6, packed / 1e6))
    r, g = sizes(os.path.join(web, 'velnora.wasm'))
    print('velnora.wasm: %.2f MB raw, %.2f MB compressed' % (r / 1e6, g / 1e6))
    total = sum(files.values())
    print('all assets: %.1f MB' % (total / 1e6))


if __name__ == '__main__':
    main()
