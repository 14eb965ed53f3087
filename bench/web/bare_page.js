// SPDX-License-Identifier: MIT
// The floor page's one import: the frame onto the page's canvas, as the lesson's page puts it.

mergeInto(LibraryManager.library, {
  bare_present: function(rgba) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    document.getElementById('picture').getContext('2d').putImageData(
        new ImageData(pixels, 640, 480), 0, 0);
    Module['show_picture']();
  },
});
