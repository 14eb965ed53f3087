// SPDX-License-Identifier: MIT
// The picture's 4:3 fill on the page, on its own so that tests/web/fit_picture_test.mjs runs it
// as the page does, on the cases that tests/fixtures/letterbox_cases.txt shares with the
// desktop window's fit_letterbox (src/display/sdl/letterbox.cpp).
'use strict';
/* exported fit_picture */

// The desktop window's fill (docs/display.md#scaling), in device pixels: the largest size of
// the picture's 4:3 shape that fits an area of width_px × height_px, centred, each side rounded
// down on its own. Unlike the window's, it goes below the picture's own size, where the window
// shows the picture's middle at its own size: on a phone the whole of it shows, smaller. All in
// whole device pixels, so that the picture's edges fall on them at any ratio of device pixels
// to CSS pixels.
function fit_picture(width_px, height_px) {
  var width = Math.min(width_px, Math.floor(height_px * 4 / 3));
  var height = Math.min(height_px, Math.floor(width_px * 3 / 4));
  return {x: Math.trunc((width_px - width) / 2), y: Math.trunc((height_px - height) / 2),
          width: width, height: height};
}
