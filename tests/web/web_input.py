#!/usr/bin/env python3
"""The page's own input in headless Chromium, driven through the DevTools protocol: a touch on the menu's
Play button opens the editor; Escape and the browser's back gesture are the back key (which leaves the
page from the menu); text typed into the page's hidden input element, with an input method's composition, reaches
the focused speech bubble and looks as the same text typed by a script. The store: a damaged record is
set aside alone; a second copy of the page only reads it; a save the storage has no room for is refused
at once and written once there is room.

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


# The storage's estimate says that it is full while window.velnoraNoRoom is true.
NO_ROOM = """(function () {
  var real = navigator.storage.estimate.bind(navigator.storage);
  window.velnoraNoRoom = true;
  navigator.storage.estimate = function () {
    return real().then(function (e) { return window.velnoraNoRoom ? { quota: e.usage, usage: e.usage } : e; });
  };
})();"""


# A browser that cannot play Ogg Vorbis (as Safari before 17): it says so, and cannot decode it either.
NO_OGG = """(function () {
  var says = HTMLMediaElement.prototype.canPlayType;
  HTMLMediaElement.prototype.canPlayType = function (type) { return /ogg/.test(type) ? '' : says.call(this, type); };
  var decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = function (buffer, done, failed) {
    if (String.fromCharCode.apply(null, new Uint8Array(buffer, 0, 4)) !== 'OggS') return decode.call(this, buffer, done, failed);
    var error = new DOMException('Unable to decode audio data', 'EncodingError');
    if (failed) failed(error);
    return Promise.reject(error);
  };
})();"""


def check(condition, what):
    print('web_input: %s: %s' % ('ok' if condition else 'FAILED', what))
    return bool(condition)


def main():
    web_dir, out_dir = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(web_dir, 'velnora.wasm')):
        print('web_input: %s holds no browser build' % web_dir)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    scripts = {n: os.path.join(HERE, n) for n in ('focus_bubble.txt', 'type_bubble.txt', 'full_save.txt')}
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

        # A finger on Play: the loading screen, then the editor. The music is fetched after that touch.
        music = 'performance.getEntriesByType("resource").some(function (e) { return e.name.indexOf("audio/Music/") >= 0; })'
        open_page({})
        ok &= check(not browser.evaluate(music), 'no music is fetched before the first touch')
        for kind, points in (('touchStart', [{'x': 360, 'y': 855}]), ('touchEnd', [])):
            browser.send('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        ok &= check(browser.wait_for('Velnora.timings["04.Game"]', 60), 'a touch on Play opens the editor')
        ok &= check(browser.wait_for(music, 60), 'the music is fetched after it')

        # Without Ogg the sounds come as MP3: the editor's music is heard all the same.
        no_ogg = browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': NO_OGG})['identifier']
        open_page({})
        for kind, points in (('touchStart', [{'x': 360, 'y': 855}]), ('touchEnd', [])):
            browser.send('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        heard = browser.wait_for('Velnora.audio.voices().some(function (v) { return v.music && v.heard; })', 60)
        fetched = browser.evaluate('performance.getEntriesByType("resource").map(function (e) { return e.name; })'
                                   '.filter(function (n) { return n.indexOf("/audio/") >= 0; })')
        ok &= check(heard and fetched and all(name.endswith('.mp3') for name in fetched),
                    'a browser without Ogg hears the music from the MP3 files (fetched: %s)' % ', '.join(
                        name.rsplit('/', 1)[-1] for name in fetched or []))
        browser.send('Page.removeScriptToEvaluateOnNewDocument', {'identifier': no_ogg})

        def left():
            """Whether the browser went back from the page to the one before it."""
            for _ in range(100):
                try:
                    if browser.evaluate('location.href') == 'about:blank':
                        return True
                    browser.frames(3)
                except RuntimeError:  # the page is being left
                    pass
            return False

        # Escape on the menu: the back key leaves the page, back to the one before it.
        for back in ('Escape', 'the back gesture'):
            browser.send('Page.navigate', {'url': 'about:blank'})
            browser.wait_for('document.readyState === "complete"', 30)
            open_page({})
            if back == 'Escape':
                for kind in ('rawKeyDown', 'keyUp'):
                    browser.send('Input.dispatchKeyEvent', {'type': kind, 'key': 'Escape', 'code': 'Escape',
                                                            'windowsVirtualKeyCode': 27})
            else:
                browser.evaluate('history.back(), true')
            ok &= check(left(), '%s on the menu leaves the page' % back)
        open_page({})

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
              tx.objectStore('preferences').put({ key: 'Velnora.kept', type: 4, value: 'kept' });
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
              all.onsuccess = function () { done(all.result.map(function (r) { return r.value; })); };
            };
          })""")
        ok &= check('loud' not in kept, 'the damaged record is taken out of the store')
        ok &= check('kept' in kept, 'every other record stays')
        notice = os.path.join(out_dir, 'notice.png')
        browser.screenshot(notice)
        ok &= check(web_play.mean_difference(plain_menu, notice, (60, 300, 600, 600)) > 10, 'the menu shows a notice')

        # A second copy of the page (a frame of this one) while this one holds the store: it only reads.
        open_page({})
        browser.evaluate('var second = document.createElement("iframe"); second.id = "second";'
                         ' second.style.cssText = "position:fixed;inset:0;width:720px;height:1280px;border:0";'
                         ' second.src = location.href; document.body.appendChild(second); true')
        browser.wait_for('second.contentWindow.Velnora && second.contentWindow.Velnora.timings["02.Main"]')
        ok &= check(browser.evaluate('second.contentWindow.Velnora.prefs.blocked()') == 1,
                    'the second copy knows that another one holds the store')
        ok &= check(browser.evaluate('Velnora.prefs.blocked()') == 0, 'the first copy still writes')
        browser.frames(30)
        second = os.path.join(out_dir, 'second-copy.png')
        browser.screenshot(second)
        ok &= check(web_play.mean_difference(plain_menu, second, (60, 300, 600, 600)) > 10,
                    'the second copy says so over its menu')

        # A full storage (the browser says it has no room): the save is refused at once, and written once
        # there is room again.
        count = 'new Promise(function (done) { var open = indexedDB.open("velnora", 1); open.onsuccess = function () {' \
                ' var n = open.result.transaction("preferences").objectStore("preferences").count();' \
                ' n.onsuccess = function () { open.result.close(); done(n.result); }; }; })'
        browser.evaluate('new Promise(function (done) { var r = indexedDB.deleteDatabase("velnora");'
                         ' r.onsuccess = r.onerror = r.onblocked = function () { done(true); }; })')
        browser.send('Page.addScriptToEvaluateOnNewDocument', {'source': NO_ROOM})
        browser.send('Page.navigate', {'url': base + '?script=test-scripts/full_save.txt'})
        browser.wait_for('window.Velnora && Velnora.result', 400)
        ok &= check(browser.evaluate('Velnora.result.status') == 'finished', 'the full-storage play ran')
        ok &= check(browser.evaluate('Velnora.prefs.refusals') > 0 and browser.evaluate('Velnora.prefs.blocked()') == 2,
                    'the save is refused at once: the storage is full')
        before = browser.evaluate(count)
        browser.evaluate('window.velnoraNoRoom = false')
        # The next flushes: the first one after the room came back may still go by the old measure.
        for _ in range(10):
            if browser.evaluate('Velnora.prefs.write([]), Velnora.prefs.writes > 0'):
                break
            browser.frames(20)
        browser.wait_for('Velnora.prefs.writes > 0', 30)
        after = browser.evaluate(count)
        ok &= check(after > before, 'the refused save stayed pending and is written once there is room '
                    '(%d records, then %d)' % (before, after))
        ok &= check(browser.evaluate('typeof Velnora.prefs.persisted') == 'boolean', 'the first save asked that the store be kept')
    except Exception as e:  # a page that does not load, or a browser that does not answer, fails
        ok = check(False, 'the browser run: %s' % e)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
