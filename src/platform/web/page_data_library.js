// SPDX-License-Identifier: MIT
// The page's wasm and data file, for the page served as a folder (docs/web.md#data).
//
// The wasm module is compiled from the page's head as it arrives (page_head.html); the script
// instantiates that module with its imports. continents.data is
// the map, gzipped, so that it is small on a server that compresses nothing. It is fetched as
// the script starts, beside the wasm module (index.html preloads both), its arrival counted for
// the page's loading line (Module.data_progress), unpacked with the browser's
// DecompressionStream and handed to the program as mworld3.bgi; main waits for it. gzip's own
// check finds a file cut short or damaged. A file that is missing, a web page in its place, or
// one that does not unpack is reported to the page (Module.data_fault), which says what to do,
// and the program does not start.

mergeInto(LibraryManager.library, {
  page_take_wasm__postset: '_page_take_wasm();',
  page_take_wasm: function() {
    Module['instantiateWasm'] = function(imports, receive) {
      window['continents_wasm'].then(function(module) {
        return WebAssembly.instantiate(module, imports).then(function(instance) {
          receive(instance, module);
        });
      }).catch(function(error) {
        abort(error);
      });
      return {};
    };
  },

  // The response's bytes, counted as they arrive.
  $page_read_counted: function(response) {
    var total_bytes = Number(response.headers.get('Content-Length')) || 0;
    var reader = response.body.getReader();
    var chunks = [];
    var arrived_bytes = 0;
    var read = function() {
      return reader.read().then(function(part) {
        if (part.done) {
          var bytes = new Uint8Array(arrived_bytes);
          var at = 0;
          chunks.forEach(function(chunk) {
            bytes.set(chunk, at);
            at += chunk.length;
          });
          return bytes;
        }
        chunks.push(part.value);
        arrived_bytes += part.value.length;
        Module['data_progress'](arrived_bytes, total_bytes);
        return read();
      });
    };
    return read();
  },

  // A server that does not have a file often sends a web page in its place, with success.
  $page_is_web_page: function(response, bytes) {
    var start = new TextDecoder().decode(bytes.subarray(0, 64)).trim().toLowerCase();
    return /html/.test(response.headers.get('Content-Type') || '') ||
           start.startsWith('<!doctype') || start.startsWith('<html');
  },

  page_fetch_data__deps: ['$page', '$page_read_counted', '$page_is_web_page'],
  page_fetch_data__postset: '_page_fetch_data();',
  page_fetch_data: function() {
    addRunDependency('continents.data');
    var address = locateFile('continents.data');
    var fault = function(what, detail) { Module['data_fault'](what, detail); };
    fetch(address).then(function(response) {
      if (!response.ok) {
        fault('missing', 'HTTP ' + response.status + ' ' + response.statusText + ' — ' +
                         response.url);
        return;
      }
      return page_read_counted(response).then(function(bytes) {
        var described = (response.headers.get('Content-Type') || 'no type') + ', ' +
                        bytes.length + ' bytes — ' + response.url;
        if (page_is_web_page(response, bytes)) {
          fault('web page', described);
          return;
        }
        var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        return new Response(unpacked).arrayBuffer().then(function(map) {
          page.files['mworld3.bgi'] = new Uint8Array(map);
          removeRunDependency('continents.data');
        }, function(error) {
          fault('damaged', error + '; ' + described);
        });
      });
    }, function(error) {
      fault('missing', error + ' — ' + address);
    });
  },
});
