// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// The comment above, ahead of the runtime script (cmake/web.cmake), has Chromium compile every
// function of the script as it loads it, instead of each at its first call: on a slow device
// the first key's handlers, compiled as it is pressed, took a sixth of its frame
// (docs/performance.md). Other browsers ignore it.
