// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display.h"
#include "sdl/unseen_display.h"
#include "support/allocation_watch.h"

// Out of memory, the program closes graphics before it ends and gives the window up before it
// reads the terminal: neither may need memory.

namespace {

TEST(sdl_close, closing_the_window_allocates_nothing) {
    use_unseen_display();
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    allocation_watch& watch = watched_allocations();
    watch.count = 0;
    watch.watching = true;
    display::close();
    display::release();
    watch.watching = false;
    EXPECT_EQ(watch.count, 0);
}

} // namespace
