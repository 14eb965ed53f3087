// SPDX-License-Identifier: MIT
#include "platform/memory.h"

#include <cstdlib>

namespace {

// How many more allocations may succeed; no limit when empty.
std::optional<unsigned> allocations_allowed;

} // namespace

void* heap_allocate(size_t byte_count) {
    if (byte_count > heap_block_limit) {
        return nullptr;
    }
    if (allocations_allowed) {
        if (*allocations_allowed == 0) {
            return nullptr;
        }
        --*allocations_allowed;
    }
    return std::malloc(byte_count);
}

void heap_release(void* block) {
    std::free(block);
}

void test_hook::heap_limit_allocations(std::optional<unsigned> allocations_left) {
    allocations_allowed = allocations_left;
}
