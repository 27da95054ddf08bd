#!/usr/bin/env python3
"""The page's own input in headless Chromium, driven through the DevTools protocol: a touch on the menu's
Play button opens the editor; Escape and the browser's back gesture are the back key (which quits from
the menu); text typed into the page's hidden input element, with an input method's composition, reaches
the focused speech bubble and looks as the same text typed by a script.

usage: web_input.py WEB_DIR OUT_DIR"""
import http.server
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
# The bubble's text, in page pixels (the window is 720 x 1280 at one pixel per canvas unit).
BUBBLE_TEXT = (300, 610, 200, 90)


def check(condition, what):
    print('web_input: %s: %s' % ('ok' if condition else 'FAILED', what))
    return bool(condition)


def main():
    web_dir, out_dir = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(web_dir, 'velnora.wasm')):
        print('web_input: %s holds no browser build' % web_dir)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    scripts = {n: os.path.join(HERE, n) for n in ('focus_bubble.txt', 'type_bubble.txt')}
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
        web_play.open_phone_page(browser, 'about:blank')

        def open_page(query):
            browser.send('Page.navigate', {'url': base + '?' + urllib.parse.urlencode(query)})
            browser.wait_for('window.Velnora && Velnora.timings && Velnora.timings["02.Main"]')
            browser.frames(30)

        # A finger on Play: the loading screen, then the editor.
        open_page({})
        for kind, points in (('touchStart', [{'x': 360, 'y': 855}]), ('touchEnd', [])):
            browser.send('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        ok &= check(browser.wait_for('Velnora.timings["04.Game"]', 60), 'a touch on Play opens the editor')

        # Escape on the menu: the back key quits.
        open_page({})
        for kind in ('rawKeyDown', 'keyUp'):
            browser.send('Input.dispatchKeyEvent', {'type': kind, 'key': 'Escape', 'code': 'Escape',
                                                    'windowsVirtualKeyCode': 27})
        ok &= check(browser.wait_for('Velnora.closedDown', 30), 'Escape on the menu quits the game')

        # The browser's back gesture on the menu: the back key too.
        open_page({})
        browser.evaluate('history.back()')
        ok &= check(browser.wait_for('Velnora.closedDown', 30), 'the back gesture on the menu quits the game')

        def focus_bubble(script):
            """Opens the page with a fresh store and a script that ends on the bubble's focused field."""
            browser.evaluate('new Promise(function (done) { var r = indexedDB.deleteDatabase("velnora");'
                             ' r.onsuccess = r.onerror = r.onblocked = function () { done(true); }; })')
            browser.send('Page.navigate', {'url': base + '?script=test-scripts/' + script})
            browser.wait_for('window.Velnora && Velnora.timings && Velnora.timings["04.Game"]', 400)
            browser.wait_for('Velnora.result || document.activeElement && document.activeElement.id === "text-input"',
                             400)
            browser.frames(5)
            result = browser.evaluate('Velnora.result || null')
            if result:
                raise RuntimeError('%s stopped: %s' % (script, result.get('error')))

        def settle():
            """A touch beside the doll ends the typing (no caret); then every font has arrived."""
            for kind, points in (('touchStart', [{'x': 620, 'y': 300}]), ('touchEnd', [])):
                browser.send('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
            browser.frames(10)
            browser.wait_for('document.fonts.status === "loaded"', 300)
            browser.frames(30)

        # The same bubble, typed by the script: the reference picture.
        focus_bubble('type_bubble.txt')
        browser.frames(30)
        settle()
        reference = os.path.join(out_dir, 'typed-by-script.png')
        browser.screenshot(reference)

        # Typed into the page: an input method composes, then commits; then plain Thai text.
        focus_bubble('focus_bubble.txt')
        check(True, 'tapping the bubble focuses the page\'s hidden input element')
        browser.frames(10)
        empty = os.path.join(out_dir, 'empty.png')
        browser.screenshot(empty)
        browser.send('Input.imeSetComposition', {'text': 'にほんご', 'selectionStart': 4, 'selectionEnd': 4})
        browser.frames(10)
        composing = os.path.join(out_dir, 'composing.png')
        browser.screenshot(composing)
        browser.send('Input.insertText', {'text': '日本語'})
        browser.frames(5)
        browser.send('Input.insertText', {'text': 'ไทย'})
        browser.frames(30)
        settle()
        typed = os.path.join(out_dir, 'typed-in-page.png')
        browser.screenshot(typed)
        print('web_input: the events the page handed to the game: %s' % browser.evaluate('Velnora.sent'))
        ok &= check(web_play.mean_difference(empty, composing, BUBBLE_TEXT) > 10,
                    'the composition shows in the bubble while it is being composed')
        difference = web_play.mean_difference(reference, typed, BUBBLE_TEXT)
        ok &= check(difference <= 2, 'the committed text looks as the script\'s (mean difference %.1f)' % difference)
        ok &= check(web_play.mean_difference(empty, typed, BUBBLE_TEXT) > 10, 'the bubble shows the typed text')

        # A damaged store: kept aside whole in a database of its own, and the player is told once.
        open_page({})
        plain_menu = os.path.join(out_dir, 'menu.png')
        browser.screenshot(plain_menu)
        browser.evaluate("""new Promise(function (done, fail) {
            var open = indexedDB.open('velnora', 1);
            open.onsuccess = function () {
              var tx = open.result.transaction('preferences', 'readwrite');
              tx.objectStore('preferences').put({ key: 'MusicVolume', type: 2, value: 'loud' });
              tx.oncomplete = function () { open.result.close(); done(true); };
              tx.onerror = fail;
            };
            open.onerror = fail;
          })""")
        open_page({})
        names = browser.evaluate('indexedDB.databases().then(function (l) { return l.map(function (d) { return d.name; }); })')
        ok &= check(any(n.startswith('velnora.damaged-') for n in names), 'the damaged store is kept as a copy (%s)' % names)
        kept = browser.evaluate("""new Promise(function (done) {
            var open = indexedDB.open('velnora', 1);
            open.onsuccess = function () {
              var all = open.result.transaction('preferences').objectStore('preferences').getAll();
              all.onsuccess = function () { done(all.result.filter(function (r) { return r.value === 'loud'; }).length); };
            };
          })""")
        ok &= check(kept == 0, 'the store starts afresh')
        notice = os.path.join(out_dir, 'notice.png')
        browser.screenshot(notice)
        ok &= check(web_play.mean_difference(plain_menu, notice, (60, 300, 600, 600)) > 10, 'the menu shows a notice')
    except Exception as e:  # a page that does not load, or a browser that does not answer, fails
        ok = check(False, 'the browser run: %s' % e)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
