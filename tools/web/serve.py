#!/usr/bin/env python3
"""Serves the browser build as a web server should: a file with a pre-compressed twin (FILE.gz, written
by scripts/web) goes out compressed to a browser that takes gzip, with Content-Encoding and Vary; wasm as
application/wasm (streaming compilation); the service worker and the page never from a stale cache; every
answer cross-origin isolated (the module's threads share memory).

usage: serve.py WEB_DIR PORT"""
import http.server
import os
import sys

TYPES = {'.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.js': 'text/javascript',
         '.json': 'application/json', '.css': 'text/css', '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg',
         '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8'}
# Not a hashed name: asked again each time (answered 304 when unchanged); the service worker keeps copies.
REVALIDATE = 'no-cache'
# The module's threads share its memory, which a browser allows only to a cross-origin isolated page.
ISOLATION = [('Cross-Origin-Opener-Policy', 'same-origin'), ('Cross-Origin-Embedder-Policy', 'require-corp')]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        accepts = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (accepts and os.path.isfile(path + '.gz')):
            return super().send_head()
        try:
            f = open(path + '.gz', 'rb')
        except OSError:
            return super().send_head()
        stat = os.fstat(f.fileno())
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
        self.end_headers()
        return f

    def end_headers(self):
        for name, value in ISOLATION:
            self.send_header(name, value)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', REVALIDATE)
        super().end_headers()


def handler_for(directory):
    class Bound(Handler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=directory, **kwargs)
    return Bound


def main():
    web_dir, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler_for(web_dir))
    print('web: serving %s at http://127.0.0.1:%d/ (Ctrl-C stops)' % (web_dir, port))
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
