// SPDX-License-Identifier: MIT
#pragma once
// The heap for picture blocks. Blocks are at most 65535 bytes, and a block that cannot be had
// yields nullptr, which the caller must handle.

#include <cstddef>
#include <optional>

inline constexpr size_t heap_block_limit = 65535;

// A buffer of byte_count bytes (at most heap_block_limit), or nullptr when there is no room.
void* heap_allocate(size_t byte_count);

void heap_release(void* block);

// Test hooks: for the tests and what is built with them (tools, fuzz targets, benchmarks); the
// program itself never calls them.
namespace test_hook {

// Lets allocations_left more allocations succeed, then refuses every one after; std::nullopt
// lifts the limit.
void heap_limit_allocations(std::optional<unsigned> allocations_left);

} // namespace test_hook
