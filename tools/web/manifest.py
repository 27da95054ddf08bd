#!/usr/bin/env python3
"""Writes the browser build's assets/manifest.json: every asset's size in bytes, the files the page
fetches before the game starts ("first") and those it fetches once the game shows ("soon"); the rest is
fetched when first read.

usage: manifest.py ASSETS_DIR FIRST_LIST SOON_LIST

Each list names one asset a line; a texture is named without its density (tex/UI.png stands for
tex/UI.png and tex/UI@2x.png); a line ending in / names every file of that folder."""
import json
import os
import sys


def main():
    assets, first_list, soon_list = sys.argv[1], sys.argv[2], sys.argv[3]
    files = {}
    for folder, _, names in os.walk(assets):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), assets).replace(os.sep, '/')
            if path != 'manifest.json':
                files[path] = os.path.getsize(os.path.join(folder, name))
    first = read_list(first_list, files)
    soon = [p for p in read_list(soon_list, files) if p not in first]
    with open(os.path.join(assets, 'manifest.json'), 'w', encoding='utf-8') as f:
        json.dump({'files': dict(sorted(files.items())), 'first': first, 'soon': soon}, f, indent=0)


def read_list(listed, files):
    out = []
    with open(listed, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.endswith('/'):
                out += sorted(p for p in files if p.startswith(line))
            elif line in files:
                out.append(line)
                if line.startswith('tex/') and line.endswith('.png'):
                    high = line[:-4] + '@2x.png'
                    if high in files:
                        out.append(high)
            else:
                sys.exit('manifest.py: %s names %s, which the assets do not hold' % (listed, line))
    return out


if __name__ == '__main__':
    main()
