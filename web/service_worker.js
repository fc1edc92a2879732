'use strict';
// Keeps every file of the build (listed when the site is laid out, under a name that changes with
// their contents) so the game starts with no network after one visit, and gives every response
// the cross-origin isolation headers the game's threads need, for hosts that cannot send them.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = 'zelvar-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('zelvar-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

function isolated(response) {
  if (response.status === 0) return response;  // an opaque response cannot be rebuilt
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page at any address of the site (with a notification's data, say) is the one page.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith((async () => {
    const cached = await caches.match(key, {cacheName: CACHE, ignoreSearch: true});
    return isolated(cached || (await fetch(request)));
  })());
});

// A reminder shown while the page was open brings the player back to it.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    if (pages.length) return pages[0].focus();
    return self.clients.openWindow('./');
  })());
});
