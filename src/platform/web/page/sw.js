// The service worker: the game plays without a network once it has been opened. What the page fetched
// is kept in one cache named after the content build (@VERSION@, written in by scripts/web); a new build
// is a new worker with a new cache, which replaces the old one whole once no page of the old build is
// open, so a page never mixes the files of two builds.
'use strict';
var CACHE = 'velnora-@VERSION@';
var SHELL = ['./', 'index.html', 'fonts.css', 'velnora_runtime.js', 'velnora_page.js', 'velnora.js', 'velnora.worker.js', 'velnora.wasm',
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

// A picture shared to the installed app (the manifest's share_target) comes as a form: it is kept for
// the page, which is opened to wear it.
var SHARED = 'velnora.shared';  // not velnora-..., which a new build deletes
function takeShared(request) {
  return request.formData().then(function (form) {
    var file = form.get('picture');
    if (!file || typeof file === 'string') return null;
    return caches.open(SHARED).then(function (cache) {
      return cache.put('shared-picture', new Response(file, { headers: {
        'Content-Type': file.type || 'application/octet-stream', 'X-File-Name': encodeURIComponent(file.name || 'picture') } }));
    });
  }).then(function () { return Response.redirect('./?shared=1', 303); },
          function () { return Response.redirect('./', 303); });
}

self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (event.request.method === 'POST' && url.origin === location.origin && url.pathname.endsWith('/share-picture')) {
    event.respondWith(takeShared(event.request));
    return;
  }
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
