// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include "display/display.h"
#include "sdl/unseen_display.h"
#include "support/allocation_watch.h"

// Out of memory, the program gives the window up before it reads the terminal: that may not
// need memory.

namespace {

TEST(sdl_close, giving_the_window_up_allocates_nothing) {
    use_unseen_display();
    std::string reason;
    ASSERT_TRUE(display::open(reason)) << reason;
    allocation_watch& watch = watched_allocations();
    watch.count = 0;
    watch.watching = true;
    display::release();
    watch.watching = false;
    EXPECT_EQ(watch.count, 0);
}

} // namespace
