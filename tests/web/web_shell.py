#!/usr/bin/env python3
"""The page as a phone app, in headless Chromium on a 390 x 844 touch screen (three device pixels each):
a code copied once the browser's clipboard has answered (and a refusal told), the link to the outfit
worn when the page is opened with it, a picture opened through the page's file chooser and one shared
to the installed app (the manifest's share_target, through the service worker) worn the same way, the
offer to be added to the home screen after the first save (once), the notice in landscape, the
drawing buffer after a turn, the safe areas, and the hidden input kept above the on-screen keyboard.

usage: web_shell.py WEB_DIR OUT_DIR [SCREENSHOTS_DIR]"""
import base64
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import web_play  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT, RATIO = 390, 844, 3
# The doll, in the 720 x 1280 screenshots the game's scripts take.
DOLL = (260, 280, 200, 240)
# The menu's Play button, in device pixels of the 390 x 844 screen.
PLAY_BUTTON = (380, 1500, 410, 220)
# The status line of the outfit-code window.
STATUS = (120, 970, 480, 50)

# Every blob the page makes a download of is kept for the test, and the browser offers to install the
# app once (as Chromium does for a page that meets its criteria, which a headless one never hears of).
HOOKS = """(function () {
  window.velnoraBlobs = [];
  var make = URL.createObjectURL;
  URL.createObjectURL = function (blob) { window.velnoraBlobs.push(blob); return make.apply(URL, arguments); };
  addEventListener('load', function () {
    var offer = new Event('beforeinstallprompt', { cancelable: true });
    offer.prompt = function () { window.velnoraPrompted = true; return Promise.resolve(); };
    dispatchEvent(offer);
  });
})();"""


def check(condition, what):
    print('web_shell: %s: %s' % ('ok' if condition else 'FAILED', what))
    return bool(condition)


def phone(browser, width, height):
    browser.send('Emulation.setDeviceMetricsOverride', {'width': width, 'height': height, 'deviceScaleFactor': RATIO,
                                                       'mobile': True})


class Visits:
    """Opens the page with a script and waits for its report."""

    def __init__(self, browser, base, state, out_dir):
        self.browser, self.base, self.state, self.out_dir = browser, base, state, out_dir

    def play(self, script, url=None, extra=None, before=None):
        self.state.results.clear()
        self.state.done.clear()
        query = {'script': 'test-scripts/' + script, 'report': self.base + 'report'}
        query.update(extra or {})
        target = (url or self.base) + ('&' if '?' in (url or '') else '?') + urllib.parse.urlencode(query)
        self.browser.send('Page.navigate', {'url': target})
        if before:
            before()
        if not self.state.done.wait(400):
            raise TimeoutError('%s did not report' % script)
        result = self.state.results[-1]
        if result.get('status') != 'finished':
            raise RuntimeError('%s stopped: %s' % (script, result.get('error')))
        return result

    def keep(self, shot, name):
        """Keeps a screenshot of the last play under another name (the next play takes the same names)."""
        path = os.path.join(self.out_dir, name)
        shutil.copyfile(os.path.join(self.out_dir, shot), path)
        return path

    def shot(self, name):
        return os.path.join(self.out_dir, name)


def main():
    web_dir, out_dir = sys.argv[1], sys.argv[2]
    pictures = sys.argv[3] if len(sys.argv) > 3 else None
    if not os.path.exists(os.path.join(web_dir, 'velnora.wasm')):
        print('web_shell: %s holds no browser build' % web_dir)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    scripts = {n: os.path.join(HERE, n) for n in ('shell_dress.txt', 'shell_open.txt', 'shell_plain.txt')}
    state = web_play.State(1)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), web_play.make_handler(web_dir, scripts, out_dir, state))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='velnora-chromium-')
    log = open(os.path.join(out_dir, 'chromium.log'), 'wb')
    browser = cdp.Browser(web_play.chromium_command('about:blank', profile), log)
    ok = True
    try:
        browser.attach_to_page()
        browser.send('Page.enable')
        browser.send('DOM.enable')
        phone(browser, WIDTH, HEIGHT)
        browser.send('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        browser.send('Emulation.setFocusEmulationEnabled', {'enabled': True})
        browser.send('Browser.grantPermissions', {'origin': base.rstrip('/'),
                                                  'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']},
                     session=False)
        browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': web_play.NO_SYNCHRONOUS_REQUESTS})
        browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': HOOKS})
        visits = Visits(browser, base, state, out_dir)

        # The code is copied; the browser then refuses the link, which the window says.
        def refuse_the_second_copy():
            browser.wait_for('window.Velnora && Velnora.page && Velnora.page.copies.length === 1', 300)
            browser.evaluate('navigator.clipboard.writeText = function () {'
                             ' return Promise.reject(new DOMException("refused", "NotAllowedError")); }, true')
        dressed = visits.play('shell_dress.txt', before=refuse_the_second_copy)
        copies = dressed.get('copies', [])
        print('web_shell: the copies: %s' % copies)
        ok &= check(len(copies) == 2 and copies[0]['answer'] == 'copied' and '?' not in copies[0]['text'],
                    'the code is copied once the clipboard has answered')
        link = copies[1]['text'] if len(copies) == 2 else ''
        ok &= check(len(copies) == 2 and copies[1]['answer'].startswith('refused')
                    and link.endswith('?code=' + urllib.parse.quote(copies[0]['text'])),
                    'the link is the page with the code, and its refusal is the browser\'s')
        ok &= check(web_play.mean_difference(visits.shot('shell-copied.png'), visits.shot('shell-link.png'), STATUS) > 10,
                    'the window tells the copy and the refusal apart')
        dressed_shot = visits.keep('shell-dressed.png', 'dressed.png')

        # After the first save the page offers to be added to the home screen; "No, thanks" is for good.
        ok &= check(dressed.get('installOffer') == 'prompt', 'the first save offers the browser\'s install prompt')
        ok &= check(browser.evaluate('document.getElementById("install").style.display') == 'flex',
                    'the offer shows over the page')
        offer_shot = visits.shot('install-offer.png')
        browser.screenshot(offer_shot)
        browser.evaluate('document.getElementById("install-no").click(), true')
        ok &= check(browser.evaluate('document.getElementById("install").style.display') == 'none'
                    and browser.evaluate('!window.velnoraPrompted'), '"No, thanks" closes it without the prompt')
        browser.evaluate('Velnora.page.outfitSaved(), true')
        ok &= check(browser.evaluate('document.getElementById("install").style.display') == 'none',
                    'and it is not offered again')

        # The picture the page offered as a download, for opening it again: the photo, whose comment
        # carries the outfit code (a page does not offer the doll picture).
        doll_png = base64.b64decode(browser.evaluate("""new Promise(function (done) {
            var png = velnoraBlobs.filter(function (b) { return b.type === 'image/jpeg'; }).pop();
            var reader = new FileReader();
            reader.onload = function () { done(reader.result.split(',')[1]); };
            reader.readAsDataURL(png);
          })"""))
        picture = os.path.join(out_dir, 'photo.jpg')
        with open(picture, 'wb') as f:
            f.write(doll_png)

        visits.play('shell_plain.txt')
        plain = visits.keep('shell-plain.png', 'plain.png')
        ok &= check(web_play.mean_difference(dressed_shot, plain, DOLL) > 10, 'a fresh editor does not wear the top')

        # Opened with the link: the editor wears the outfit.
        visits.play('shell_open.txt', url=link)
        worn = visits.keep('shell-worn.png', 'link-worn.png')
        ok &= check(web_play.mean_difference(dressed_shot, worn, DOLL) <= 2, 'the link\'s outfit is worn')

        # A picture chosen in the page's file input (given as the browser's chooser gives it: Chromium's
        # DOM.setFileInputFiles makes a headless renderer be stopped for the file's access).
        def choose():
            # The new page, not the link's before it.
            browser.wait_for('location.search.indexOf("code=") < 0 && window.Velnora && Velnora.page', 120)
            browser.evaluate("""(function () {
                var bytes = Uint8Array.from(atob('%s'), function (c) { return c.charCodeAt(0); });
                var chosen = new DataTransfer();
                chosen.items.add(new File([bytes], 'photo.jpg', { type: 'image/jpeg' }));
                var input = document.getElementById('picture-input');
                input.files = chosen.files;
                input.dispatchEvent(new Event('change'));
                return true;
              })()""" % base64.b64encode(doll_png).decode('ascii'))
        opened = visits.play('shell_open.txt', before=choose)
        print('web_shell: opened: %s' % opened.get('opened'))
        told = visits.keep('shell-told.png', 'picture-told.png')
        worn = visits.keep('shell-worn.png', 'picture-worn.png')
        ok &= check(web_play.mean_difference(dressed_shot, worn, DOLL) <= 2, 'the chosen picture\'s outfit is worn')
        ways = [o.get('way') for o in opened.get('opened', [])]
        ok &= check(ways in (['detector'], ['zxing']), 'its QR code was looked for by the browser (%s)' % ways)

        # A picture shared to the installed app: the form the manifest names, posted through the worker.
        with open(os.path.join(web_dir, 'app.webmanifest'), encoding='utf-8') as f:
            target = json.load(f)['share_target']
        browser.wait_for('Velnora.offline === "ready"', 120)
        answer = browser.evaluate("""(function () {
            var bytes = Uint8Array.from(atob('%s'), function (c) { return c.charCodeAt(0); });
            var form = new FormData();
            form.append('%s', new File([bytes], 'shared.jpg', { type: 'image/jpeg' }));
            return fetch('%s', { method: '%s', body: form }).then(function (r) { return r.url; });
          })()""" % (base64.b64encode(doll_png).decode('ascii'), target['params']['files'][0]['name'],
                     target['action'], target['method']))
        ok &= check('shared=1' in answer, 'the worker keeps the shared picture and opens the page for it (%s)' % answer)
        shared = visits.play('shell_open.txt', url=base + '?shared=1')
        worn = visits.keep('shell-worn.png', 'shared-worn.png')
        ok &= check([o.get('name') for o in shared.get('opened', [])] == ['shared.jpg'], 'the page opens the shared picture')
        ok &= check(web_play.mean_difference(dressed_shot, worn, DOLL) <= 2, 'the shared picture\'s outfit is worn')

        # The menu, live: turned to landscape a notice asks for portrait; turned back, the picture is as sharp.
        browser.send('Page.navigate', {'url': base})
        browser.wait_for('window.Velnora && Velnora.timings && Velnora.timings["02.Main"]', 300)
        browser.frames(60)
        upright = visits.shot('upright.png')
        browser.screenshot(upright)
        phone(browser, HEIGHT, WIDTH)
        browser.frames(10)
        ok &= check(browser.evaluate('getComputedStyle(document.getElementById("turn")).display') == 'flex',
                    'in landscape the page asks for the phone upright')
        landscape = visits.shot('landscape.png')
        browser.screenshot(landscape)
        phone(browser, WIDTH, HEIGHT)
        browser.frames(30)
        ok &= check(browser.evaluate('getComputedStyle(document.getElementById("turn")).display') == 'none',
                    'upright, the notice is gone')
        size = browser.evaluate('[canvas.width, canvas.height]')
        ok &= check(size == [WIDTH * RATIO, HEIGHT * RATIO], 'the drawing buffer follows the screen (%s)' % size)
        turned = visits.shot('turned-back.png')
        browser.screenshot(turned)
        ok &= check(web_play.mean_difference(upright, turned, PLAY_BUTTON) <= 2, 'turned back, the menu looks as before')

        # The safe areas: the game keeps out of a notch and the home bar.
        try:
            browser.send('Emulation.setSafeAreaInsetsOverride', {'insets': {'top': 47, 'bottom': 34}})
        except RuntimeError as e:  # a Chromium older than the override
            print('web_shell: the safe areas are not checked: %s' % e)
        else:
            browser.frames(10)
            box = browser.evaluate('(function () { var r = canvas.getBoundingClientRect(); return [r.top, r.bottom]; })()')
            ok &= check(box == [47, HEIGHT - 34], 'the canvas stands between the insets (%s)' % box)
            browser.send('Emulation.setSafeAreaInsetsOverride', {'insets': {}})
            browser.frames(10)

        # The on-screen keyboard covers the bottom of the page: the hidden input moves up into what is seen.
        browser.evaluate('Velnora.input.startText(0, -560, 400, 60), true')
        below = browser.evaluate('document.getElementById("text-input").getBoundingClientRect().bottom')
        browser.evaluate("""Object.defineProperty(visualViewport, 'height', { get: function () { return 420; },
                                                                             configurable: true });
                            visualViewport.dispatchEvent(new Event('resize')), true""")
        above = browser.evaluate('document.getElementById("text-input").getBoundingClientRect().bottom')
        ok &= check(below > 420 >= above, 'the hidden input stays above the keyboard (its bottom %.0f, then %.0f)' % (below, above))

        if pictures:
            for shot, name in ((visits.shot('shell-copied.png'), 'web-copied.png'), (told, 'web-open-picture.png'),
                               (landscape, 'web-landscape.png'), (offer_shot, 'web-install.png')):
                shutil.copyfile(shot, os.path.join(pictures, name))
    except Exception as e:  # a page that does not load, or a browser that does not answer, fails
        ok = check(False, 'the browser run: %s' % e)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
