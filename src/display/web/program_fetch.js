// SPDX-License-Identifier: MIT
// The folder's page only (page_head.html): the program's wasm and data fetched from the page's
// head, beside its script, rather than once that script has run.
'use strict';
// What the server's Content-Security-Policy blocks, for the page's words (index.js, which takes
// them from here): the first blocks come as the fetches below start, before index.js listens.
window.continents_blocked = [];
document.addEventListener('securitypolicyviolation', function(event) {
  window.continents_blocked.push(event);
});
// The wasm module is compiled as it arrives, while the script is still on its way; the script
// takes it from here (page_data_library.js). A server that does not send it as
// application/wasm gets it compiled once it is all there.
window.continents_wasm = WebAssembly.compileStreaming(fetch('continents.wasm'))
    .catch(function() {
      return fetch('continents.wasm').then(function(response) {
        // In the words of emscripten's own loader, which the page's faults know.
        if (!response.ok) {
          throw new Error("failed to load wasm binary file at 'continents.wasm': HTTP " +
                          response.status + ' ' + response.statusText);
        }
        return response.arrayBuffer();
      }).then(function(bytes) { return WebAssembly.compile(bytes); });
    });
// Heard by the script once it runs; not a fault of the page until then.
window.continents_wasm.catch(function() {});
// The map's file is fetched beside it, its arrival counted for the loading line, and unpacked
// with the browser's DecompressionStream as soon as it is all there, so that the program can
// start as soon as its script has run (page_data_library.js takes it from here). A file that
// does not come, a web page in its place, or one that does not unpack (gzip's own check finds
// a file cut short or damaged) ends it with the fault: what went wrong, and in what words.
window.continents_data = {arrived_bytes: 0, total_bytes: 0, on_progress: function() {}};
window.continents_data.map = (function(data) {
  function fault(what, detail) { return Promise.reject({what: what, detail: detail}); }
  function read_counted(response) {
    data.total_bytes = Number(response.headers.get('Content-Length')) || 0;
    var reader = response.body.getReader();
    var chunks = [];
    function read() {
      return reader.read().then(function(part) {
        if (part.done) {
          return joined(chunks);
        }
        chunks.push(part.value);
        data.arrived_bytes += part.value.length;
        data.on_progress();
        return read();
      });
    }
    return read();
  }
  function joined(chunks) {
    var bytes = new Uint8Array(data.arrived_bytes);
    var at = 0;
    chunks.forEach(function(chunk) {
      bytes.set(chunk, at);
      at += chunk.length;
    });
    return bytes;
  }
  // A server that does not have a file often sends a web page in its place, with success.
  function is_web_page(response, bytes) {
    var start = new TextDecoder().decode(bytes.subarray(0, 64)).trim().toLowerCase();
    return /html/.test(response.headers.get('Content-Type') || '') ||
           start.startsWith('<!doctype') || start.startsWith('<html');
  }
  // Written into the stream as it is, with no Blob, which the browser keeps in another process.
  function unpacked(bytes) {
    var unpacking = new DecompressionStream('gzip');
    var writer = unpacking.writable.getWriter();
    writer.write(bytes).catch(function() {});
    writer.close().catch(function() {});
    return new Response(unpacking.readable).arrayBuffer();
  }
  return fetch('continents.data').then(function(response) {
    if (!response.ok) {
      return fault('missing', 'HTTP ' + response.status + ' ' + response.statusText + ' — ' +
                              response.url);
    }
    return read_counted(response).then(function(bytes) {
      var described = (response.headers.get('Content-Type') || 'no type') + ', ' +
                      bytes.length + ' bytes — ' + response.url;
      if (is_web_page(response, bytes)) {
        return fault('web page', described);
      }
      return unpacked(bytes).then(function(map) {
        return new Uint8Array(map);
      }, function(error) {
        return fault('damaged', error + '; ' + described);
      });
    });
  }, function(error) {
    return fault('missing', error + ' — ' + new URL('continents.data', location.href));
  });
})(window.continents_data);
// Heard by the script once it runs; not a fault of the page until then.
window.continents_data.map.catch(function() {});
