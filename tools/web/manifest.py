#!/usr/bin/env python3
"""Writes the browser build's assets/manifest.json: every asset's size in bytes, and the files the
page fetches before the game starts (the rest is fetched in the background or when first read).

usage: manifest.py ASSETS_DIR FIRST_LIST

FIRST_LIST names one asset a line; a texture is named without its density (tex/UI.png stands for
tex/UI.png and tex/UI@2x.png); a line ending in / names every file of that folder."""
import json
import os
import sys


def main():
    assets, first_list = sys.argv[1], sys.argv[2]
    files = {}
    for folder, _, names in os.walk(assets):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), assets).replace(os.sep, '/')
            if path != 'manifest.json':
                files[path] = os.path.getsize(os.path.join(folder, name))
    first = []
    with open(first_list, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.endswith('/'):
                first += sorted(p for p in files if p.startswith(line))
            elif line in files:
                first.append(line)
                if line.startswith('tex/') and line.endswith('.png'):
                    high = line[:-4] + '@2x.png'
                    if high in files:
                        first.append(high)
            else:
                sys.exit('manifest.py: %s names %s, which the assets do not hold' % (first_list, line))
    with open(os.path.join(assets, 'manifest.json'), 'w', encoding='utf-8') as f:
        json.dump({'files': dict(sorted(files.items())), 'first': first}, f, indent=0)


if __name__ == '__main__':
    main()
