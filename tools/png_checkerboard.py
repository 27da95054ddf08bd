#!/usr/bin/env python3
"""Shows a PNG with an alpha channel over a grey checkerboard, so its transparent parts can be seen:
    python3 tools/png_checkerboard.py IN.png OUT.png [SHRINK]
IN must be 8-bit RGBA, not interlaced (what the game writes); SHRINK (default 1) keeps every SHRINK-th
pixel. OUT is RGB with a 24-pixel border of checkerboard. Standard library only."""
import sys, zlib, struct
def read_png(path):
    d = open(path,'rb').read(); pos = 8; idat = b''
    while pos < len(d):
        n, = struct.unpack('>I', d[pos:pos+4]); t = d[pos+4:pos+8]; c = d[pos+8:pos+8+n]; pos += 12+n
        if t == b'IHDR': w,h,bd,ct = struct.unpack('>IIBB', c[:10])
        elif t == b'IDAT': idat += c
    if bd != 8 or ct != 6:
        sys.exit(f"{path}: not an 8-bit RGBA picture")
    raw = zlib.decompress(idat); bpp = 4; stride = w*4; out = bytearray(); prev = bytearray(stride); i = 0
    for y in range(h):
        f = raw[i]; i += 1; line = bytearray(raw[i:i+stride]); i += stride
        for x in range(stride):
            a = line[x-bpp] if x >= bpp else 0; b = prev[x]; cc = prev[x-bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a+b)//2) & 255
            elif f == 4:
                p = a+b-cc; pa, pb, pc = abs(p-a), abs(p-b), abs(p-cc)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else cc)) & 255
        out += line; prev = line
    return w, h, out
def write_png(path, w, h, rgb):
    raw = b''.join(b'\x00' + bytes(rgb[y*w*3:(y+1)*w*3]) for y in range(h))
    def chunk(t, c): return struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t+c) & 0xffffffff)
    open(path,'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
src, dst = sys.argv[1], sys.argv[2]; scale = int(sys.argv[3]) if len(sys.argv) > 3 else 1; pad = 24
w, h, px = read_png(src)
W, H = w//scale + 2*pad, h//scale + 2*pad
rgb = bytearray(W*H*3)
for Y in range(H):
    for X in range(W):
        g = 255 if ((X//16) + (Y//16)) % 2 == 0 else 204
        r = gr = b = g
        x, y = (X-pad)*scale, (Y-pad)*scale
        if 0 <= x < w and 0 <= y < h:
            o = (y*w + x)*4; a = px[o+3]/255
            r = round(px[o]*a + g*(1-a)); gr = round(px[o+1]*a + g*(1-a)); b = round(px[o+2]*a + g*(1-a))
        rgb[(Y*W+X)*3:(Y*W+X)*3+3] = bytes((r, gr, b))
write_png(dst, W, H, rgb)
