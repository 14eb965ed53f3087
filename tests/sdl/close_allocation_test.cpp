// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/display.h"

// Out of memory, the program closes graphics before it ends and gives the window up before it
// reads the terminal: neither may need memory.
// The operator new of this test binary counts the allocations made while it is watched.

namespace {

std::atomic<bool> watching{false};
std::atomic<int> allocations{0};

} // namespace

namespace {

void* counted_allocation(size_t byte_count) {
    if (watching)
        ++allocations;
    if (void* block = std::malloc(byte_count == 0 ? 1 : byte_count))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t byte_count) {
    return counted_allocation(byte_count);
}
void* operator new[](size_t byte_count) {
    return counted_allocation(byte_count);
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

namespace {

TEST(sdl_close, closing_the_window_allocates_nothing) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    allocations = 0;
    watching = true;
    display::close();
    display::release();
    watching = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace
