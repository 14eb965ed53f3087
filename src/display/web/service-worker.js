// SPDX-License-Identifier: MIT
// The page's service worker (docs/web.md#installing): it keeps every file of the page in one
// cache per version, so that a page once opened starts with no network. The build writes the
// version, a hash of all the files, and each file's SHA-256 where the marks are; the template
// is JavaScript as it is, so that ESLint reads it.
'use strict';

const VERSION = '{{{ VERSION }}}';
const FILES = {/* {{{ FILES }}} */};
const CACHE = 'continents-' + VERSION;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), byte => byte.toString(16).padStart(2, '0')).join('');
}

// A file as the server has it now, refused unless it is this version's: a server being updated
// while the files are fetched must not leave a cache that mixes two versions.
async function fetch_file(name) {
  const response = await fetch(name, {cache: 'no-cache'});
  if (!response.ok) {
    throw new Error(`${name}: ${response.status}`);
  }
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== FILES[name]) {
    throw new Error(`${name} is not of version ${VERSION}`);
  }
  return response;
}

// All of the version's files, or none: a failed install is tried again at the next visit.
self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const names = Object.keys(FILES);
    const responses = await Promise.all(names.map(fetch_file));
    const cache = await caches.open(CACHE);
    await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('continents-') && name !== CACHE) {
        await caches.delete(name);
      }
    }
  })());
});

// A page asks a waiting version to take over once it has all its files. It does only when that
// page is the one open, so that no other page, still loading, gets files of two versions.
self.addEventListener('message', event => {
  if (event.data !== 'take-over') {
    return;
  }
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    if (pages.length === 1 && pages[0].id === event.source.id) {
      await self.skipWaiting();
    }
  })());
});

// The folder itself is its index.html; what is not one of the page's files goes to the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const url = new URL(request.url);
  const folder = new URL('./', self.registration.scope);
  if (url.origin !== folder.origin || !url.pathname.startsWith(folder.pathname)) {
    return;
  }
  let name = url.pathname.slice(folder.pathname.length);
  if (name === '') {
    name = 'index.html';
  }
  if (!(name in FILES)) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});
