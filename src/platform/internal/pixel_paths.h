// SPDX-License-Identifier: MIT
#pragma once
// Whether the flood fill and the picture decoder take their SSE2 paths: wherever the compiler
// has SSE2 (on x86 and, through emscripten's SSE2 headers, in the web page), unless the build
// asks for the portable paths (CONTINENTS_PORTABLE_PIXELS, docs/building.md), which the other
// machines take, so that the tests run on those too.

#if defined(__SSE2__) && !defined(CONTINENTS_PORTABLE_PIXELS)
#define PIXELS_WITH_SSE2 1
#else
#define PIXELS_WITH_SSE2 0
#endif
