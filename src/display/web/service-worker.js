// SPDX-License-Identifier: MIT
// The page's service worker (docs/web.md#installing): it keeps every file of the page in one
// cache per version, so that a page once opened starts with no network. The build writes the
// version, a hash of all the files, and each file's SHA-256 where the marks are; the template
// is JavaScript as it is, so that ESLint reads it.
'use strict';

const VERSION = '{{{ VERSION }}}';
const FILES = {/* {{{ FILES }}} */};
// The cache storage is the whole site's, and another folder of it may hold another version of
// the page: each folder's caches are named for it, and it clears only its own. A URL holds no
// space.
const FOLDER = self.registration.scope;
const FOLDER_CACHES = `continents ${FOLDER} `;
const CACHE = FOLDER_CACHES + VERSION;

// The words of a page that has neither a whole copy nor the network, with the look of the
// lesson's ending.
const NO_WHOLE_COPY = `<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Continents</title>
<style>body { margin: 30vh 1em; background: #000; color: #fff; font: 20px/1.4 sans-serif;
              text-align: center; }</style>
<p>The copy of the lesson that this computer keeps for use without a network is not whole, and
the network cannot be reached to fetch it again.</p>
<p>Connect to the network, then load the page again.</p>`;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), byte => byte.toString(16).padStart(2, '0')).join('');
}

async function is_of_version(name, bytes) {
  return hex(await crypto.subtle.digest('SHA-256', bytes)) === FILES[name];
}

// The addresses that the page itself fetched a file by: index.html is also the folder, as the
// page was opened.
async function addresses_of(name) {
  if (name !== 'index.html') {
    return [name];
  }
  const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  const opened = pages.map(page => new URL(page.url)).filter(url =>
    url.origin + url.pathname === FOLDER || url.origin + url.pathname === FOLDER + name);
  return [...new Set(opened.map(url => url.origin + url.pathname + url.search)), name];
}

// A file of this version, refused unless it is: a server being updated while the files are
// fetched must not leave a cache that mixes two versions. It is the one the page has just
// fetched, from the browser's HTTP cache, unless that one is of another version; then the
// server's now.
async function fetch_file(name) {
  const tries = (await addresses_of(name)).map(address => [address, 'force-cache']);
  tries.push([name, 'no-cache']);
  for (const [address, cache] of tries) {
    const response = await fetch(address, {cache});
    if (response.ok && await is_of_version(name, await response.clone().arrayBuffer())) {
      return response;
    }
  }
  throw new Error(`${name} is not of version ${VERSION}`);
}

// All of the version's files, or none: a failed install is tried again at the next visit.
async function keep_version() {
  const names = Object.keys(FILES);
  const responses = await Promise.all(names.map(fetch_file));
  const cache = await caches.open(CACHE);
  await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
}

// The version fetched whole again, once at a time, for a copy found not whole.
let keeping = null;
function keep_again() {
  if (!keeping) {
    keeping = keep_version().catch(() => {}).then(() => { keeping = null; });
  }
  return keeping;
}

// The version's files as the cache holds them, each checked against its SHA-256; null when one
// is missing or not as it should be.
async function kept_version() {
  const cache = await caches.open(CACHE);
  const files = new Map();
  const whole = await Promise.all(Object.keys(FILES).map(async name => {
    const response = await cache.match(name);
    const body = response && await response.arrayBuffer();
    if (!body || !await is_of_version(name, body)) {
      return false;
    }
    files.set(name, {body, status: response.status, statusText: response.statusText,
                     headers: response.headers});
    return true;
  }));
  return whole.every(Boolean) ? files : null;
}

function kept_response(file) {
  return new Response(file.body,
                      {status: file.status, statusText: file.statusText, headers: file.headers});
}

// The page from the network; with no network, the page's start says so.
async function from_network(request) {
  try {
    return await fetch(request);
  } catch (error) {
    if (request.mode !== 'navigate') {
      throw error;
    }
    return new Response(NO_WHOLE_COPY, {headers: {'Content-Type': 'text/html; charset=utf-8'}});
  }
}

self.addEventListener('install', event => {
  event.waitUntil(keep_version());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(FOLDER_CACHES) && name !== CACHE) {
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

// The copy as it was checked at the page's last start, the files held here so that each is
// served as it was checked. A page starts from the copy only when it is whole, with every file
// from it; otherwise every file comes from the network, one version as the server has it, while
// the copy is made whole again. A worker started again after the page's start checks the copy
// again.
let kept = null;

// The folder itself is its index.html; what is not one of the page's files goes to the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const url = new URL(request.url);
  const folder = new URL(FOLDER);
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
  const starting = request.mode === 'navigate';
  if (starting || !kept) {
    kept = kept_version().catch(() => null);
  }
  const files = kept;
  event.respondWith(files.then(found => found ? kept_response(found.get(name))
                                              : from_network(request)));
  if (starting) {
    event.waitUntil(files.then(found => found || keep_again()));
  }
});
