// Counts the test binary's heap allocations through the global operator new
// and delete, so that a test can tell what a piece of code allocated and
// freed. Read the counters around code that makes no other allocation.
#pragma once

#include <cstdint>

namespace alloccount {

// Allocations made so far.
std::int64_t News();
// Allocations not yet freed.
std::int64_t Live();

}  // namespace alloccount
