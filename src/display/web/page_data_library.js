// SPDX-License-Identifier: MIT
// The page's wasm and data file, for the page served as a folder (docs/web.md#data).
//
// The wasm module is compiled from the page's head as it arrives (page_head.html); the script
// instantiates that module with its imports. continents.data is the map, gzipped, so that it is
// small on a server that compresses nothing; the page's head fetches and unpacks it too, and
// the script puts it in the program's memory as mworld3.bgi. A file that is missing, a web
// page in its place, or one that does not unpack is reported to the page (Module.data_fault),
// which says what to do, and the program does not start.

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

  // The map from the page's head: main waits for it. What has arrived of it so far, and from
  // then on, goes to the page's loading line.
  page_fetch_data__deps: ['$page', 'malloc'],
  page_fetch_data__postset: '_page_fetch_data();',
  page_fetch_data: function() {
    addRunDependency('continents.data');
    var data = window['continents_data'];
    data['on_progress'] = function() {
      Module['data_progress'](data['arrived_bytes'], data['total_bytes']);
    };
    if (data['arrived_bytes']) {
      data['on_progress']();
    }
    data['map'].then(function(map) {
      // Into the program's memory as main starts, when that memory is there: copied there at
      // the map's first opening, it fell on the title's first key (docs/performance.md).
      addOnPreMain(function() {
        var at = _malloc(map.length);
        if (!at) {
          abort('no memory for the map');
        }
        HEAPU8.set(map, at);
        page.files['mworld3.bgi'] = {at: at, size_bytes: map.length};
      });
      removeRunDependency('continents.data');
    }, function(fault) {
      Module['data_fault'](fault['what'], fault['detail']);
    });
  },
});
