// SPDX-License-Identifier: MIT
// The floor page's one import: the frame onto the page's canvas, as the lesson's page puts it,
// and the same frame again at each key, the least a page can do to answer a key with a frame.

mergeInto(LibraryManager.library, {
  bare_present: function(rgba) {
    var frame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
    var present = function() {
      document.getElementById('picture').getContext('2d').putImageData(frame, 0, 0);
      Module['show_picture']();
    };
    present();
    document.getElementById('screen').addEventListener('keydown', present);
  },
});
