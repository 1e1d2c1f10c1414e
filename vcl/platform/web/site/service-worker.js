// Keeps the site's files at the first visit and serves them from there
// first, so that the page runs offline afterwards. The cache's name
// carries the page's hash: a new page comes with a new worker, which
// replaces the old files together.
const CACHE = 'teisekibun-@PAGE_HASH@';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'icon.svg', 'icon-180.png', 'icon-192.png', 'icon-512.png'];

// From the host itself, past the browser's HTTP cache: a host that lets
// browsers keep its files an hour would otherwise hand the new worker the
// old page.
self.addEventListener('install', event => {
  const fresh = FILES.map(file => new Request(file, {cache: 'reload'}));
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith('teisekibun-') && key !== CACHE).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(kept => kept || fetch(event.request)));
});
