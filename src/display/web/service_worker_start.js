// SPDX-License-Identifier: MIT
// The folder's page only (page_head.html): the service worker that lets it start with no
// network (docs/web.md#installing).
'use strict';
// The service worker keeps every file of the page, one version at a time. A new version waits
// until this page has all its files (the load event), then takes over only if this is the one
// page open: no page ever runs with files of two versions. A browser has service workers only
// for a secure context (HTTPS, or the machine itself), and none for a sandboxed page; there
// the page says in a line that it keeps no copy, until the lesson's first key or touch.
if (!window.isSecureContext || !('serviceWorker' in navigator)) {
  var offline_note = document.createElement('p');
  offline_note.id = 'offline-note';
  offline_note.textContent = 'This page keeps no copy of the lesson for use without a ' +
      'network: a browser keeps one only for a page served over HTTPS.';
  document.body.appendChild(offline_note);
  ['keydown', 'pointerdown'].forEach(function(type) {
    addEventListener(type, function() { offline_note.hidden = true; }, true);
  });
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
