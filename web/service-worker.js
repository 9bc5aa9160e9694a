// Keeps the game for offline play and makes the page cross-origin isolated.
// The cache is named after the build (written in by the build), so a new build
// served replaces the old copy: the browser sees this file change, installs
// the new worker, which fetches the new files, and the next start runs them.
"use strict";
const BUILD = "@GYMTAP_BUILD@";
const CACHE = `gymtap-${BUILD}`;
const FILES = ["./", "index.html", "page.css", "page.js", "save-buttons.js", "manifest.webmanifest",
               "icon-192.png", "icon-512.png", "gymtap.js", "gymtap.wasm", "gymtap.worker.js", "gymtap.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "reload"}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("gymtap-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Threads need SharedArrayBuffer, which a page has only when it is served
// with these two headers; any static host's responses get them here.
function isolated(response) {
  if (response.status === 0) return response;  // opaque: cannot be changed, and is not ours
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cached = await caches.match(request, {ignoreSearch: true});
    if (cached) return isolated(cached);
    try {
      return isolated(await fetch(request));
    } catch (error) {
      // Offline and not kept: the page itself stands for any address of the site.
      if (request.mode === "navigate") {
        const page = await caches.match("index.html");
        if (page) return isolated(page);
      }
      throw error;
    }
  })());
});
