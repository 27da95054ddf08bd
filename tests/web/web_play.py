#!/usr/bin/env python3
"""Plays scripts of player actions in the browser build, in Debian's headless Chromium.

Serves the built page (build/web) on 127.0.0.1, opens it with ?script=... and waits for the page to
post its result and screenshots (to a second server, so that the page's own can be stopped). With
--then, the page opens itself again (a reload) with the second script when the first one finished.
Exits 0 when every script finished, 1 otherwise (a page that does not load, or does not report in
time, is a failure). Any synchronous request of the page stops it with an error, and so fails the run.

--offline SCRIPT and --offline-then SCRIPT play two more scripts as --then does, once the service
worker holds what the page fetched, with the page's server stopped. --drop-network PREFIX answers every asset request outside the first download with 503
until the page is waiting for a file whose path starts with PREFIX and shows that it is retrying; the run
fails when it never does.

SCRIPT "-" plays no script: with --measure SCENE the page reports its timings once that scene is shown
(on the page's real clock).

usage: web_play.py WEB_DIR OUT_DIR SCRIPT [--then SCRIPT] [--timeout SECONDS] [--lang TAG]
                   [--region X,Y,W,H] [--same A.png,B.png]... [--differ A.png,B.png]...
                   [--offered .jpg]... [--offline SCRIPT --offline-then SCRIPT] [--drop-network PREFIX] [--no-waits-in SCENE,...]

--throttle: DevTools' "Fast 4G" (60 ms round trips, 9 Mbit/s down, 1.5 up) and the CPU slowed 4x, for
measuring (with SCRIPT "-" and --measure). --touch-play: a finger on the menu's Play button once the menu
shows (with --measure 04.Game: the time to the editor's first view).

--no-waits-in: the page must never have waited for a file in those scenes (what they read is in the
first download).

--fonts SLICE,...: the font slices the page fetched (fonts/SLICE-<hash>.woff2) must be exactly these (a * in
one stands for any part, and stands for one slice or more).

--same and --differ compare two screenshots inside the region (canvas pixels, top-left origin): the
same means at most 2 levels of difference on average, differ means more than 10.
"""
import argparse
import fnmatch
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'web'))
import cdp  # noqa: E402
import serve  # noqa: E402


class State:
    def __init__(self, expected):
        self.expected = expected
        self.results = []
        self.done = threading.Event()
        self.refused = None  # asset paths answered with 503 while it is set


def make_handler(web_dir, scripts, out_dir, state):
    class Handler(serve.Handler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=web_dir, **kwargs)

        def log_message(self, *args):
            pass

        def do_GET(self):
            path = urllib.parse.urlparse(self.path).path
            refused = state.refused
            if refused is not None and path.startswith('/assets/') and path[len('/assets/'):] in refused:
                self.send_response(503)
                self.end_headers()
                return
            super().do_GET()

        def translate_path(self, path):
            clean = urllib.parse.urlparse(path).path
            if clean.startswith('/test-scripts/'):
                name = os.path.basename(clean)
                if name in scripts:
                    return scripts[name]
            return super().translate_path(path)

        def do_POST(self):
            length = int(self.headers.get('Content-Length', 0))
            body = self.rfile.read(length)
            path = urllib.parse.unquote(urllib.parse.urlparse(self.path).path)
            if path.startswith('/report/shot/'):
                name = os.path.basename(path)
                with open(os.path.join(out_dir, name), 'wb') as f:
                    f.write(body)
            elif path == '/report/result':
                result = json.loads(body.decode('utf-8'))
                state.results.append(result)
                if result.get('status') != 'finished' or len(state.results) >= state.expected:
                    state.done.set()
            self.send_response(204)
            self.send_header('Access-Control-Allow-Origin', '*')
            self.end_headers()

    return Handler


def read_png(path):
    """Width, height, channels and rows of an 8-bit RGB or RGBA PNG without interlacing."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ' is not a PNG')
    at, idat, header = 8, b'', None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], 'big')
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = body
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height = int.from_bytes(header[0:4], 'big'), int.from_bytes(header[4:8], 'big')
    depth, colour, interlace = header[8], header[9], header[12]
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(path + ': only 8-bit RGB or RGBA PNGs are read')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def mean_difference(a_path, b_path, region):
    wa, ha, ca, a = read_png(a_path)
    wb, hb, cb, b = read_png(b_path)
    if (wa, ha) != (wb, hb):
        return 255.0
    x, y, w, h = region
    total = 0
    for row in range(y, y + h):
        for col in range(x, x + w):
            for c in range(3):
                total += abs(a[row][col * ca + c] - b[row][col * cb + c])
    return total / (w * h * 3)


NO_SYNCHRONOUS_REQUESTS = """(function () {
  var open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url, async) {
    if (async === false) throw new Error('a synchronous request for ' + url);
    return open.apply(this, arguments);
  };
})();"""


def open_phone_page(browser, url, viewport=(720, 1280, 1)):
    """A phone's portrait screen (by default 720 x 1280 CSS pixels, one device pixel each), touch; then the page."""
    browser.send('Page.enable')
    browser.send('Emulation.setDeviceMetricsOverride', {'width': viewport[0], 'height': viewport[1],
                                                       'deviceScaleFactor': viewport[2], 'mobile': True})
    browser.send('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 1})
    # A headless page has no window focus: without this, typing goes nowhere.
    browser.send('Emulation.setFocusEmulationEnabled', {'enabled': True})
    browser.send('Page.bringToFront')
    # A synchronous request freezes the page until it is answered: none may be made.
    browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': NO_SYNCHRONOUS_REQUESTS})
    browser.send('Page.navigate', {'url': url})


def chromium_command(url, profile):
    command = ['chromium', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--user-data-dir=' + profile, '--window-size=720,1280', '--touch-events=enabled',
               '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
               '--autoplay-policy=no-user-gesture-required', url]
    if os.geteuid() == 0:
        command.insert(1, '--no-sandbox')
    return command


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('web_dir')
    parser.add_argument('out_dir')
    parser.add_argument('script')
    parser.add_argument('--then')
    parser.add_argument('--timeout', type=float, default=180)
    parser.add_argument('--lang')
    parser.add_argument('--measure', help='with SCRIPT "-": the scene whose showing ends the run')
    parser.add_argument('--profile', help='Chromium profile folder to use (default: a fresh one)')
    parser.add_argument('--region', default='0,0,720,1280')
    parser.add_argument('--same', action='append', default=[])
    parser.add_argument('--differ', action='append', default=[])
    parser.add_argument('--offered', action='append', default=[],
                        help='a file ending so must have been offered to the player (a download)')
    parser.add_argument('--offline')
    parser.add_argument('--offline-then')
    parser.add_argument('--drop-network', metavar='PREFIX')
    parser.add_argument('--no-waits-in', default='')
    parser.add_argument('--throttle', action='store_true')
    parser.add_argument('--touch-play', action='store_true')
    parser.add_argument('--viewport', default='720x1280x1', help='WIDTHxHEIGHTxDEVICE_PIXEL_RATIO of the phone')
    parser.add_argument('--fonts', help='the font slices the page must have fetched, and no others')
    args = parser.parse_args()

    if not os.path.exists(os.path.join(args.web_dir, 'velnora.wasm')):
        print('web_play: %s holds no browser build' % args.web_dir)
        return 1
    os.makedirs(args.out_dir, exist_ok=True)
    scripts = {} if args.script == '-' else {os.path.basename(args.script): os.path.abspath(args.script)}
    for extra in (args.then, args.offline, args.offline_then):
        if extra:
            scripts[os.path.basename(extra)] = os.path.abspath(extra)
    visit = 2 if args.then else 1
    state = State(visit)
    if args.drop_network:
        with open(os.path.join(args.web_dir, 'assets', 'manifest.json'), encoding='utf-8') as f:
            listed = json.load(f)
        state.refused = set(p for p in listed['files'] if not p.startswith('fonts/')) - set(listed['first'])

    def serve():
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), make_handler(args.web_dir, scripts, args.out_dir, state))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server, 'http://127.0.0.1:%d/' % server.server_address[1]
    server, base = serve()
    reports, report_base = serve()
    query = {'report': report_base + 'report'}
    if args.script != '-':
        query['script'] = 'test-scripts/' + os.path.basename(args.script)
    if args.measure:
        query['measure'] = args.measure
    if args.then:
        query['then'] = 'test-scripts/' + os.path.basename(args.then)
    if args.lang:
        query['lang'] = args.lang
    url = base + '?' + urllib.parse.urlencode(query)

    profile = args.profile or tempfile.mkdtemp(prefix='velnora-chromium-')
    log = open(os.path.join(args.out_dir, 'chromium.log'), 'wb')
    started = time.monotonic()
    browser = cdp.Browser(chromium_command('about:blank', profile), log)
    finished = False
    failed = False
    try:
        browser.attach_to_page()
        if args.throttle:
            browser.send('Network.enable')
            browser.send('Network.emulateNetworkConditions', {'offline': False, 'latency': 60,
                                                              'downloadThroughput': 9e6 / 8, 'uploadThroughput': 1.5e6 / 8})
            browser.send('Emulation.setCPUThrottlingRate', {'rate': 4})
        viewport = [float(v) for v in args.viewport.split('x')]
        open_phone_page(browser, url, viewport)
        if args.touch_play:
            browser.wait_for('window.Velnora && Velnora.timings && Velnora.timings["02.Main"]', args.timeout)
            browser.evaluate('Velnora.timings.touch = performance.now(), true')
            # The menu's Play button, at (360, 855) of the canvas, letterboxed into the viewport.
            scale = min(viewport[0] / 720, viewport[1] / 1280)
            play = {'x': (viewport[0] - 720 * scale) / 2 + 360 * scale, 'y': (viewport[1] - 1280 * scale) / 2 + 855 * scale}
            for kind, points in (('touchStart', [play]), ('touchEnd', [])):
                browser.send('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        if args.drop_network:
            browser.wait_for('window.Velnora && Velnora.stats && document.getElementById("network").style.display === "block"'
                             ' && Velnora.stats.waits.some(function (w) { return w.path.indexOf("%s") === 0; })'
                             % args.drop_network, args.timeout)
            print('web_play: the page says it is retrying (%s retries)' % browser.evaluate('Velnora.network.retries'))
            state.refused = None
        finished = state.done.wait(args.timeout)
        if finished and args.offline and all(r.get('status') == 'finished' for r in state.results):
            browser.wait_for('Velnora.offline === "ready"', 120)
            # The offline scripts are the test's, never fetched by the visit: they are fetched now, through the worker.
            for name in (args.offline, args.offline_then):
                browser.evaluate('fetch("test-scripts/%s").then(function (r) { return r.ok; })' % os.path.basename(name))
            server.shutdown()
            server.server_close()
            print("web_play: the page's server is stopped; the same scripts again")
            state.expected += 2
            state.done.clear()
            offline = dict(query, script='test-scripts/' + os.path.basename(args.offline),
                           then='test-scripts/' + os.path.basename(args.offline_then))
            browser.send('Page.navigate', {'url': base + '?' + urllib.parse.urlencode(offline)})
            finished = state.done.wait(args.timeout)
    except Exception as e:  # a browser that does not start or answer fails the run
        print('web_play: the browser: %s' % e)
        failed = True
    finally:
        browser.close()
        server.shutdown()
        reports.shutdown()
        if not args.profile:
            shutil.rmtree(profile, ignore_errors=True)
    elapsed = time.monotonic() - started
    with open(os.path.join(args.out_dir, 'results.json'), 'w', encoding='utf-8') as f:
        json.dump(state.results, f, indent=1)
    if not finished:
        print('web_play: the page did not report within %.0f s (see %s/chromium.log)' % (args.timeout, args.out_dir))
        return 1
    for result in state.results:
        if result.get('status') != 'finished':
            print('web_play: %s failed: %s' % (result.get('script', 'the page'), result.get('error', '')))
            return 1
    print('web_play: %d script(s) finished in %.1f s' % (len(state.results), elapsed))
    region = [int(v) for v in args.region.split(',')]
    quiet = [scene for scene in args.no_waits_in.split(',') if scene]
    for result in state.results:
        waits = result.get('waits', [])
        print('web_play: %s waited for %d file(s) (%d retries)' % (result.get('script'), len(waits), result.get('retries', 0)))
        if result.get('missing'):
            print('web_play: %s gave up on %s' % (result.get('script'), ', '.join(result['missing'])))
            failed = True
        early = [w for w in waits if w.get('scene') in quiet or not w.get('scene')]
        if early:
            print('web_play: files read in %s were not in the first download: %s' % (
                ', '.join(quiet), ', '.join(w['path'] for w in early)))
            failed = True
    for pairs, same in ((args.same, True), (args.differ, False)):
        for pair in pairs:
            a, b = (os.path.join(args.out_dir, name) for name in pair.split(','))
            if not (os.path.exists(a) and os.path.exists(b)):
                print('web_play: no screenshot %s' % (a if not os.path.exists(a) else b))
                failed = True
                continue
            difference = mean_difference(a, b, region)
            ok = difference <= 2 if same else difference > 10
            print('web_play: %s and %s %s (mean difference %.1f)' % (
                pair.split(',')[0], pair.split(',')[1], ('look the same' if same else 'differ') if ok else
                ('differ' if same else 'look the same'), difference))
            failed = failed or not ok
    if args.fonts is not None:
        failed = not fetched_fonts_are(state.results, set(args.fonts.split(','))) or failed
    offered = [o.get('name', '') for r in state.results for o in r.get('offered', [])]
    for ending in args.offered:
        if any(name.endswith(ending) for name in offered):
            print('web_play: a %s file was offered as a download' % ending)
        else:
            print('web_play: no %s file was offered (offered: %s)' % (ending, ', '.join(offered) or 'nothing'))
            failed = True
    return 1 if failed else 0


def fetched_fonts_are(results, wanted):
    """Every slice fetched is one of the wanted (patterns with * for any part), and every pattern was fetched."""
    fetched = set()
    for result in results:
        for url in result.get('fontFiles', []):
            fetched.add(url.rsplit('/', 1)[-1].rsplit('-', 1)[0])
    ok = (all(any(fnmatch.fnmatchcase(f, w) for w in wanted) for f in fetched) and
          all(any(fnmatch.fnmatchcase(f, w) for f in fetched) for w in wanted))
    print('web_play: the page fetched the font slices %s%s' % (', '.join(sorted(fetched)) or 'none',
                                                            '' if ok else ' (wanted %s)' % ', '.join(sorted(wanted))))
    return ok


if __name__ == '__main__':
    sys.exit(main())
