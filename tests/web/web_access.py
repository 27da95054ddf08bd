#!/usr/bin/env python3
"""The page's parallel controls in headless Chromium, read through the DevTools Accessibility domain:
from the main menu, by the Tab and Enter keys alone, the player starts, opens the tops, wears one, saves
the outfit to a slot, wears another and loads the saved one back. At each step the page's accessibility
tree must hold the control the focus is on, with its name, role and state, and the live region what the
game announced.

usage: web_access.py WEB_DIR OUT_DIR"""
import http.server
import os
import re
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import web_play  # noqa: E402

KEYS = {'Tab': 9, 'Enter': 13}


def check(condition, what):
    print('web_access: %s: %s' % ('ok' if condition else 'FAILED', what))
    return bool(condition)


class Page:
    def __init__(self, browser):
        self.browser = browser
        browser.send('Accessibility.enable')

    def nodes(self):
        """The page's accessibility tree: (role, name, properties) of every node that is not ignored."""
        out = []
        for n in self.browser.send('Accessibility.getFullAXTree')['nodes']:
            if n.get('ignored'):
                continue
            props = {p['name']: p['value'].get('value') for p in n.get('properties', [])}
            out.append((n.get('role', {}).get('value', ''), n.get('name', {}).get('value', ''), props))
        return out

    def focused(self):
        for role, name, props in self.nodes():
            if props.get('focused') and role not in ('RootWebArea', 'WebArea'):
                return role, name, props
        return None

    def live(self):
        return self.browser.evaluate('document.getElementById("a11y-live").textContent')

    def key(self, name):
        code = KEYS[name]
        down = {'type': 'keyDown', 'key': name, 'code': name, 'windowsVirtualKeyCode': code}
        if name == 'Enter':
            down['text'] = '\r'
        self.browser.send('Input.dispatchKeyEvent', down)
        self.browser.send('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': name, 'code': name,
                                                     'windowsVirtualKeyCode': code})
        self.browser.frames(4)

    def tab_to(self, name, role=None):
        """Tabs until the focus is on the control of that name; its (role, name, properties), or None."""
        for _ in range(80):
            f = self.focused()
            if f and f[1] == name and (role is None or f[0] == role):
                return f
            self.key('Tab')
        return None

    def press(self, seconds=1.0):
        self.key('Enter')
        self.browser.frames(int(seconds * 60))


def main():
    web_dir, out_dir = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(web_dir, 'velnora.wasm')):
        print('web_access: %s holds no browser build' % web_dir)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    state = web_play.State(1)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), web_play.make_handler(web_dir, {}, out_dir, state))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='velnora-chromium-')
    log = open(os.path.join(out_dir, 'chromium.log'), 'wb')
    browser = cdp.Browser(web_play.chromium_command('about:blank', profile), log)
    ok = True
    try:
        browser.attach_to_page()
        web_play.open_phone_page(browser, base)
        browser.wait_for('window.Velnora && Velnora.timings && Velnora.timings["02.Main"]')
        browser.frames(30)
        page = Page(browser)

        names = [n for r, n, p in page.nodes() if r == 'button']
        ok &= check('Play' in names, 'the menu offers a button named Play (%s)' % names)
        ok &= check(page.tab_to('Play', 'button'), 'Tab reaches Play')
        page.press(4)
        ok &= check(browser.wait_for('Velnora.timings["04.Game"]', 60), 'Enter on Play opens the editor')
        browser.frames(60)
        if any(n == 'Close' for r, n, p in page.nodes()):  # the first start's tutorial
            ok &= check(page.tab_to('Close'), 'Tab reaches the tutorial\'s Close')
            page.press()
        tab = page.tab_to('Tops', 'tab')
        ok &= check(tab and tab[2].get('selected') is False, 'Tab reaches the Tops tab, not selected')
        page.press()
        tab = page.focused()
        ok &= check(tab and tab[1] == 'Tops' and tab[2].get('selected') is True, 'Enter selects it: %s' % (tab,))
        # The tops' count comes from the catalogue, as the first item button says it.
        firsts = [n for r, n, p in page.nodes() if re.match(r'^Tops 1 of \d+$', n)]
        ok &= check(len(firsts) == 1, 'the first top says how many there are: %s' % firsts)
        of = firsts[0][len('Tops 1'):] if firsts else ' of ?'
        ok &= check(page.tab_to('Tops 4' + of, 'button'), 'Tab reaches the fourth top')
        page.press()
        ok &= check(page.live() == 'Wearing Tops 4' + of, 'the live region says what is worn: %r' % page.live())
        item = page.focused()
        ok &= check(item and item[2].get('pressed') in (True, 'true'), 'the item shows as chosen: %s' % (item,))
        browser.screenshot(os.path.join(out_dir, 'web-focus-item.png'))

        ok &= check(page.tab_to('Menu', 'button'), 'Tab reaches Menu')
        page.press()
        ok &= check(page.tab_to('Save / Load', 'button'), 'Tab reaches Save / Load')
        page.press()
        roles = [r for r, n, p in page.nodes() if n == 'Slot 2']
        ok &= check(roles == ['button'], 'the save/load window holds Slot 2: %s' % roles)
        ok &= check(not any(n == 'Tops' for r, n, p in page.nodes()), 'nothing of the editor under the window is offered')
        ok &= check(page.tab_to('Slot 2', 'button'), 'Tab reaches Slot 2')
        page.press()
        ok &= check(page.tab_to('Save', 'button'), 'Tab reaches Save')
        page.press(2)
        ok &= check(page.live() == 'Saved to slot 2', 'the live region says where it was saved: %r' % page.live())

        ok &= check(page.tab_to('Close', 'button'), 'Tab reaches the window\'s Close')
        page.press()
        ok &= check(page.tab_to('Tops 1' + of, 'button'), 'Tab reaches the first top')
        page.press()
        ok &= check(page.live() == 'Wearing Tops 1' + of, 'another top is worn: %r' % page.live())
        ok &= check(page.tab_to('Menu', 'button'), 'Tab reaches Menu again')
        page.press()
        ok &= check(page.tab_to('Save / Load', 'button'), 'and Save / Load')
        page.press()
        ok &= check(page.tab_to('Load', 'button'), 'Tab reaches Load')
        page.press(2)
        ok &= check(page.live() == 'Outfit loaded', 'the live region says it was loaded: %r' % page.live())
        ok &= check(page.tab_to('Close', 'button'), 'Tab reaches Close')
        page.press()
        pressed = [n for r, n, p in page.nodes() if p.get('pressed') in (True, 'true') and n.startswith('Tops ')]
        ok &= check(pressed == ['Tops 4' + of], 'the saved top is worn again: %s' % pressed)
        browser.screenshot(os.path.join(out_dir, 'web-focus-loaded.png'))
    except Exception as e:  # a page that does not answer fails the run
        ok = check(False, 'the page answered: %s' % e)
    finally:
        browser.close()
        server.shutdown()
    print('web_access: %s' % ('every step passed' if ok else 'a step failed'))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
