// Keeps the game for the next visit. A start is served from the kept copy at once, so neither a
// missing nor a stalled network holds it up; the browser checks this file aside, and a new build
// (a new version below) is fetched whole into a copy of its own and used from the next start.
const VERSION = '@NUBBO_WEB_VERSION@';
const CACHE = `nubbo-${VERSION}`;
const FILES = ['./', 'index.html', 'nubbo.js', 'nubbo.wasm', 'nubbo.data', 'manifest.webmanifest',
               'icons/icon-180.png', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Checked with the server, so the copy is this build's files, all of them; what the page has
  // just downloaded is confirmed by the browser's cache, not downloaded again.
  const requests = FILES.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

// The pages open now keep the files they have; the older copies go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a level (?level=3): any copy of the page will do.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
