// Lets the page start without a network once it has been opened: every request goes to the
// network first (so a new build is picked up at once) and falls back to the copy kept here.
const CACHE = 'nubbo';
const FILES = ['./', 'index.html', 'nubbo.js', 'nubbo.wasm', 'nubbo.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      // The page's address may carry a level (?level=3): any copy of the page will do.
      .catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
