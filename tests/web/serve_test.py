#!/usr/bin/env python3
"""tools/web/serve.py sends a file's gzip twin, with its headers, only to a browser that takes gzip, and
the module as application/wasm either way; every answer cross-origin isolated."""
import gzip
import http.client
import http.server
import os
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'web'))
import serve  # noqa: E402


def main():
    folder = tempfile.mkdtemp(prefix='velnora-serve-')
    body = b'\0asm' + bytes(range(256)) * 64
    for name, data in (('velnora.wasm', body), ('velnora.wasm.gz', gzip.compress(body, 9)), ('a.png', b'png')):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), serve.handler_for(folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    failed = []

    def get(path, accept):
        connection = http.client.HTTPConnection('127.0.0.1', server.server_address[1])
        connection.request('GET', path, headers={'Accept-Encoding': accept} if accept else {})
        response = connection.getresponse()
        return response, response.read()

    cases = [  # path, Accept-Encoding, the encoding sent, the type, the body once decoded
        ('/velnora.wasm', 'gzip, deflate, br', 'gzip', 'application/wasm', body),
        ('/velnora.wasm', '', None, 'application/wasm', body),
        ('/velnora.wasm', 'br', None, 'application/wasm', body),
        ('/a.png', 'gzip', None, 'image/png', b'png'),
    ]
    for path, accept, encoding, kind, expected in cases:
        response, data = get(path, accept)
        if response.getheader('Content-Encoding') == 'gzip':
            data = gzip.decompress(data)
        got = (response.status, response.getheader('Content-Encoding'), response.getheader('Content-Type'), data)
        if got != (200, encoding, kind, expected):
            failed.append('%s with "%s": %s' % (path, accept, got[:3]))
        if 'Accept-Encoding' not in (response.getheader('Vary') or ''):
            failed.append('%s: no Vary: Accept-Encoding' % path)
        # Without both, the page is not cross-origin isolated and the threaded module cannot start.
        isolation = (response.getheader('Cross-Origin-Opener-Policy'), response.getheader('Cross-Origin-Embedder-Policy'))
        if isolation != ('same-origin', 'require-corp'):
            failed.append('%s: not cross-origin isolated (%s)' % (path, isolation))
    server.shutdown()
    for f in failed:
        print('serve_test: FAILED: ' + f)
    print('serve_test: %s' % ('failed' if failed else 'every case passed'))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
