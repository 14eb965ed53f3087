// SPDX-License-Identifier: MIT
// The least a wasm module does to show a picture on the page: one 640×480 frame, filled and put
// on the canvas, and put again at each key (bare_page.js). The floor for the page's start and
// for its key to frame (docs/performance.md).

#include <cstdint>

extern "C" void bare_present(const uint32_t* rgba);

int main() {
    static uint32_t frame[640 * 480];
    for (uint32_t& pixel : frame)
        pixel = 0xFF55FFFFu; // yellow, alpha 255
    bare_present(frame);
    return 0;
}
