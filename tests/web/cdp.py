"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe (no network socket):
commands go to the browser's file descriptor 3, answers and events come from its descriptor 4, each
message JSON ended by a NUL byte."""
import base64
import json
import os
import subprocess
import time


class Browser:
    def __init__(self, command, log):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        shell = 'exec "$@" 3<&%d 4>&%d' % (to_browser_r, from_browser_w)
        self.process = subprocess.Popen(['sh', '-c', shell, 'sh'] + command + ['--remote-debugging-pipe'],
                                        pass_fds=(to_browser_r, from_browser_w), stdout=log,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b''
        self._next = 1
        self.session = None

    def _read_message(self, deadline):
        while b'\0' not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError('the browser did not answer')
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                raise EOFError('the browser closed its pipe')
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b'\0', 1)
        return json.loads(message.decode('utf-8'))

    def send(self, method, params=None, session=True, timeout=60):
        ident = self._next
        self._next += 1
        message = {'id': ident, 'method': method, 'params': params or {}}
        if session and self.session:
            message['sessionId'] = self.session
        os.write(self._to_browser, json.dumps(message).encode('utf-8') + b'\0')
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get('id') == ident:
                if 'error' in answer:
                    raise RuntimeError('%s: %s' % (method, answer['error']))
                return answer.get('result', {})

    def attach_to_page(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            pages = [t for t in self.send('Target.getTargets', session=False)['targetInfos'] if t['type'] == 'page']
            if pages:
                self.session = self.send('Target.attachToTarget', {'targetId': pages[0]['targetId'], 'flatten': True},
                                         session=False)['sessionId']
                return
        raise TimeoutError('no page to attach to')

    def evaluate(self, expression, timeout=60):
        result = self.send('Runtime.evaluate', {'expression': expression, 'awaitPromise': True,
                                                'returnByValue': True}, timeout=timeout)
        if 'exceptionDetails' in result:
            raise RuntimeError('%s: %s' % (expression, result['exceptionDetails'].get('text')))
        return result['result'].get('value')

    def wait_for(self, expression, timeout=120):
        """Evaluates the expression once an animation frame until it is true."""
        return self.evaluate('new Promise(function (done, fail) {'
                             '  var until = performance.now() + %d;'
                             '  (function poll() {'
                             '    if (%s) done(true);'
                             '    else if (performance.now() > until) fail(new Error("timed out: %s"));'
                             '    else requestAnimationFrame(poll);'
                             '  })();'
                             '})' % (timeout * 1000, expression, expression.replace('"', "'")), timeout + 10)

    def frames(self, count):
        """Waits until the page has drawn that many more animation frames."""
        return self.evaluate('new Promise(function (done) { var n = %d; (function next() {'
                             ' if (n-- <= 0) done(true); else requestAnimationFrame(next); })(); })' % count)

    def screenshot(self, path):
        data = self.send('Page.captureScreenshot', {'format': 'png'})['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.send('Browser.close', session=False, timeout=10)
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
