// SPDX-License-Identifier: MIT
// Preloaded into the real program by the checks in scripts/ (LD_PRELOAD): malloc refuses every
// block of the size that CONTINENTS_REFUSED_MALLOC_BYTES names, as a machine with no memory
// left for it would, and gives every other block as ever. The map's strips are the program's
// only blocks of their size, so the program runs out of heap for the map and nothing else.

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(size_t byte_count);

extern "C" void* malloc(size_t byte_count) {
    // getenv allocates nothing, so it can be asked here.
    const char* refused = std::getenv("CONTINENTS_REFUSED_MALLOC_BYTES");
    if (refused && std::strtoul(refused, nullptr, 10) == byte_count) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(byte_count);
}
