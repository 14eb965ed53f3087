// SPDX-License-Identifier: MIT
#include "platform/memory.h"

#include <cstdlib>

namespace {

std::optional<unsigned>& allocations_allowed() {
    static std::optional<unsigned> left;
    return left;
}

} // namespace

void* heap_allocate(size_t byte_count) {
    if (byte_count > heap_block_limit) {
        return nullptr;
    }
    std::optional<unsigned>& left = allocations_allowed();
    if (left) {
        if (*left == 0) {
            return nullptr;
        }
        --*left;
    }
    return std::malloc(byte_count);
}

void heap_release(void* block) {
    std::free(block);
}

void heap_limit_allocations(std::optional<unsigned> allocations_left) {
    allocations_allowed() = allocations_left;
}
