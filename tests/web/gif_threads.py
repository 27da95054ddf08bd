#!/usr/bin/env python3
"""The GIF encoder's threads in the browser (Web Workers sharing the module's memory) write the same bytes
as the encoder without threads for the same frames: runs the test module velnora_gif_threads (built by
run.sh into build/web/obj/tests/web) in headless Chromium on a cross-origin isolated page.

usage: gif_threads.py MODULE_DIR"""
import http.server
import os
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'web'))
import cdp  # noqa: E402
import serve  # noqa: E402
import web_play  # noqa: E402

PAGE = b"""<!doctype html><meta charset="utf-8"><title>gif threads</title>
<script>var Module = { print: function (t) { (window.printed = window.printed || []).push(t); } };</script>
<script src="velnora_gif_threads.js"></script>"""


def main():
    module_dir = sys.argv[1]
    folder = tempfile.mkdtemp(prefix='velnora-gif-')
    for name in ('velnora_gif_threads.js', 'velnora_gif_threads.worker.js', 'velnora_gif_threads.wasm'):
        shutil.copy(os.path.join(module_dir, name), folder)
    with open(os.path.join(folder, 'index.html'), 'wb') as f:
        f.write(PAGE)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), serve.handler_for(folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix='velnora-chromium-')
    browser = cdp.Browser(web_play.chromium_command('about:blank', profile), open(os.path.join(folder, 'chromium.log'), 'wb'))
    line = ''
    try:
        browser.attach_to_page()
        browser.send('Page.enable')
        browser.send('Page.navigate', {'url': 'http://127.0.0.1:%d/' % server.server_address[1]})
        browser.wait_for('window.printed && printed.some(function (l) { return l.indexOf("gif:") === 0; })', 300)
        line = browser.evaluate('printed.filter(function (l) { return l.indexOf("gif:") === 0; })[0]')
    except Exception as e:  # a page that does not load or answer fails
        print('gif_threads: the browser: %s' % e)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)
    ok = line.endswith('the same')
    print('gif_threads: %s (%s)' % ('the threads write the same GIF as the encoder without' if ok else 'FAILED', line or 'no answer'))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
