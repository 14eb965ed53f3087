// SPDX-License-Identifier: MIT
#include "support/allocation_watch.h"

#include <cstdlib>
#include <new>

allocation_watch& watched_allocations() {
    static allocation_watch watch;
    return watch;
}

namespace {

void* watched_allocation(size_t byte_count) {
    allocation_watch& watch = watched_allocations();
    if (watch.watching.load(std::memory_order_relaxed)) {
        const long number = watch.count++;
        const long refused = watch.refused_allocation;
        if (refused >= 0 && (number == refused || (watch.refusing_after && number > refused))) {
            throw std::bad_alloc();
        }
    }
    if (void* block = std::malloc(byte_count == 0 ? 1 : byte_count)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t byte_count) {
    return watched_allocation(byte_count);
}
void* operator new[](size_t byte_count) {
    return watched_allocation(byte_count);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}
