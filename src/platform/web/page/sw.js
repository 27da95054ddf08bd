// The service worker: the game plays without a network once it has been opened. What the page fetched
// is kept in one cache named after the content build (@VERSION@, written in by scripts/web); a new build
// is a new worker with a new cache, which replaces the old one whole once no page of the old build is
// open, so a page never mixes the files of two builds.
'use strict';
var CACHE = 'velnora-@VERSION@';
var SHELL = ['./', 'index.html', 'fonts.css', 'velnora_runtime.js', 'velnora.js', 'velnora.worker.js', 'velnora.wasm',
             'assets/manifest.json', 'app.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png',
             'icons/icon-maskable-512.png', 'icons/favicon.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(SHELL); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith('velnora-') && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

function cacheable(request) {
  var url = new URL(request.url);
  return request.method === 'GET' && url.origin === location.origin;
}

// The page's address carries its options (?lang=...): every opening of the page is the one page.
function key(request) { return request.mode === 'navigate' ? 'index.html' : request; }

self.addEventListener('fetch', function (event) {
  if (!cacheable(event.request)) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key(event.request)).then(function (kept) {
      if (kept) return kept;
      return fetch(event.request).then(function (response) {
        if (response.ok && response.status === 200) cache.put(key(event.request), response.clone());
        return response;
      });
    });
  }));
});

// The page names what it fetched before this worker controlled it (the first files, the fonts).
self.addEventListener('message', function (event) {
  var urls = (event.data && event.data.keep) || [];
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(urls.map(function (url) {
      return cache.match(url).then(function (kept) { return kept || cache.add(url).catch(function () {}); });
    }));
  }).then(function () { if (event.source) event.source.postMessage({ kept: urls.length }); }));
});
