#!/usr/bin/env python3
"""Measures a movie recorded in the browser build: plays tools/web/movie.txt in headless Chromium (the
CPU slowed 4x with --throttle) and reports the frames of the GIF the page offered, its length, and the
longest animation frames of the page while it recorded and wrote the file.

usage: measure_movie.py WEB_DIR [--throttle] [--save FILE.gif]"""
import argparse
import base64
import http.server
import os
import shutil
import sys
import tempfile
import threading
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tests', 'web'))
import cdp  # noqa: E402
import web_play  # noqa: E402

# Every animation frame's length while the page lives, and the last file offered.
WATCH = """(function () {
  window.velnoraFrames = [];
  var last = 0;
  (function tick(now) {
    if (last) window.velnoraFrames.push([now, now - last]);
    last = now;
    requestAnimationFrame(tick);
  })(0);
  var make = URL.createObjectURL;
  URL.createObjectURL = function (blob) {
    window.velnoraOffered = blob;
    window.velnoraOfferedAt = performance.now();
    return make.call(URL, blob);
  };
  // The recorder reads each frame back: the first read starts the recording.
  window.velnoraReads = [];
  var read = WebGL2RenderingContext.prototype.readPixels;
  WebGL2RenderingContext.prototype.readPixels = function () {
    var at = performance.now();
    var answer = read.apply(this, arguments);
    window.velnoraReads.push(at);
    window.velnoraReadMs = (window.velnoraReadMs || 0) + performance.now() - at;
    return answer;
  };
})();"""


def gif_frames(data):
    """The delays (hundredths of a second) of the GIF's frames, read block by block."""
    if data[:6] not in (b'GIF87a', b'GIF89a'):
        raise ValueError('not a GIF')
    at = 13
    if data[10] & 0x80:
        at += 3 << ((data[10] & 7) + 1)
    delays, delay = [], 0
    while at < len(data):
        kind = data[at]
        if kind == 0x3B:
            break
        if kind == 0x21:
            if data[at + 1] == 0xF9:
                delay = data[at + 4] | data[at + 5] << 8
            at += 2
            while data[at]:
                at += data[at] + 1
            at += 1
        elif kind == 0x2C:
            flags = data[at + 9]
            at += 10
            if flags & 0x80:
                at += 3 << ((flags & 7) + 1)
            at += 1
            while data[at]:
                at += data[at] + 1
            at += 1
            delays.append(delay)
        else:
            raise ValueError('a block of kind %d at %d' % (kind, at))
    return delays


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('web_dir')
    parser.add_argument('--throttle', action='store_true')
    parser.add_argument('--save')
    args = parser.parse_args()
    out = tempfile.mkdtemp(prefix='velnora-movie-')
    scripts = {'movie.txt': os.path.join(HERE, 'movie.txt')}
    state = web_play.State(1)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), web_play.make_handler(args.web_dir, scripts, out, state))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    query = {'script': 'test-scripts/movie.txt', 'report': base + 'report'}
    browser = cdp.Browser(web_play.chromium_command('about:blank', os.path.join(out, 'profile')),
                          open(os.path.join(out, 'chromium.log'), 'wb'))
    try:
        browser.attach_to_page()
        if args.throttle:
            browser.send('Emulation.setCPUThrottlingRate', {'rate': 4})
        browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
        web_play.open_phone_page(browser, base + '?' + urllib.parse.urlencode(query))
        if not state.done.wait(600) or state.results[0].get('status') != 'finished':
            print('measure_movie: the script did not finish: %s' % (state.results[:1] or 'no report'))
            return 1
        encoded = browser.evaluate('velnoraOffered ? velnoraOffered.arrayBuffer().then(function (b) {'
                                   ' var s = "", u = new Uint8Array(b); for (var i = 0; i < u.length; i++)'
                                   ' s += String.fromCharCode(u[i]); return btoa(s); }) : ""')
        frames = browser.evaluate('velnoraFrames')
        reads = browser.evaluate('velnoraReads')
        offered_at = browser.evaluate('velnoraOfferedAt || 0')
        read_ms = browser.evaluate('velnoraReadMs || 0')
    finally:
        browser.close()
        server.shutdown()
    gif = base64.b64decode(encoded or '')
    if args.save and gif:
        with open(args.save, 'wb') as f:
            f.write(gif)
    shutil.rmtree(out, ignore_errors=True)
    if not gif:
        print('measure_movie: no GIF was offered')
        return 1
    delays = gif_frames(gif)
    begin = reads[0] if reads else offered_at
    before = sorted(length for at, length in frames if begin - 3000 < at <= begin)
    if before:
        print('measure_movie: the 3 s before the recording: %d animation frames, the median %.0f ms, the longest %.0f ms'
              % (len(before), before[len(before) // 2], before[-1]))
    during = sorted((length for at, length in frames if begin < at <= offered_at), reverse=True)
    print('measure_movie: reading the frames back took %.0f ms in all' % read_ms)
    print('measure_movie: %d frames, %.2f s, %.0f KB; %d frames read back; recording and writing took %.1f s in '
          '%d animation frames, the longest %s ms' % (
              len(delays), sum(delays) / 100, len(gif) / 1024, len(reads), (offered_at - begin) / 1000, len(during),
              ', '.join('%.0f' % d for d in during[:5])))
    return 0


if __name__ == '__main__':
    sys.exit(main())
