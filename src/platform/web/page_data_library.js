// SPDX-License-Identifier: MIT
// The page's wasm and data file, for the page served as a folder (docs/web.md#data).
//
// continents.data is
// the map, gzipped, so that it is small on a server that compresses nothing. It is fetched as
// the script starts, beside the wasm module (index.html preloads both), unpacked with the
// browser's DecompressionStream and handed to the program as mworld3.bgi; main waits for it. A
// file that cannot be fetched or unpacked leaves the page without a map, which the program
// reports as the desktop does a missing one.

mergeInto(LibraryManager.library, {
  // The module that page_head.html has been compiling since the page's head, instantiated
  // with this script's imports.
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

  page_fetch_data__deps: ['$page'],
  page_fetch_data__postset: '_page_fetch_data();',
  page_fetch_data: function() {
    addRunDependency('continents.data');
    fetch(locateFile('continents.data')).then(function(response) {
      if (!response.ok)
        throw new Error(response.statusText);
      var unpacked = response.body.pipeThrough(new DecompressionStream('gzip'));
      return new Response(unpacked).arrayBuffer();
    }).then(function(bytes) {
      page.files['mworld3.bgi'] = new Uint8Array(bytes);
    }).catch(function(error) {
      err('continents.data: ' + error);
    }).finally(function() {
      removeRunDependency('continents.data');
    });
  },
});
