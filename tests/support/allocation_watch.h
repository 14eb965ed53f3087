// SPDX-License-Identifier: MIT
#pragma once
// A test binary that links allocation_watch.cpp has an operator new that counts the allocations
// made while it is watching, and refuses the one numbered refused_allocation (from 0), and with
// refusing_after every one after it too, as when memory has run out for good.

#include <atomic>

struct allocation_watch {
    std::atomic<bool> watching{false};
    std::atomic<long> count{0};
    std::atomic<long> refused_allocation{-1};
    std::atomic<bool> refusing_after{false};
};

allocation_watch& watched_allocations();
