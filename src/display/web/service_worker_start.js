// SPDX-License-Identifier: MIT
// The folder's page only (page_head.html): the service worker that lets it start with no
// network (docs/web.md#installing).
'use strict';
// The service worker keeps every file of the page, one version at a time. A new version waits
// until this page has all its files (the load event), then takes over only if this is the one
// page open: no page ever runs with files of two versions.
//
// A browser has service workers only in a secure context (HTTPS, or the machine itself):
// elsewhere the page says in a line that it keeps no copy, until the lesson's first key or
// touch. A sandboxed page, whose origin is null, has none either, and ends with words of its
// own (index.js).
function show_that_no_copy_is_kept() {
  var line = document.createElement('p');
  line.id = 'offline-note';
  line.textContent = 'This page keeps no copy of the lesson for use without a network: a ' +
      'browser keeps one only for a page served over HTTPS.';
  document.body.appendChild(line);
  ['keydown', 'pointerdown'].forEach(function(type) {
    addEventListener(type, function() { line.hidden = true; }, true);
  });
}
if (!window.isSecureContext || !('serviceWorker' in navigator)) {
  show_that_no_copy_is_kept();
} else if (window.origin !== 'null') {
  addEventListener('load', function() {
    navigator.serviceWorker.register('service-worker.js').then(function(registration) {
      function offer(worker) {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) {
          worker.postMessage('take-over');
        }
      }
      function follow(worker) {
        offer(worker);
        worker.addEventListener('statechange', function() { offer(worker); });
      }
      if (registration.waiting) {
        follow(registration.waiting);
      }
      if (registration.installing) {
        follow(registration.installing);
      }
      registration.addEventListener('updatefound', function() {
        follow(registration.installing);
      });
    }, function() {
      // Without its worker the page still runs; it only needs the network each time.
    });
  });
}
