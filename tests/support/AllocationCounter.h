// Counts the test binary's heap allocations through the global operator new
// and delete, so that a test can tell what a piece of code allocated and
// freed, and can make a chosen allocation fail. Read the counters around code
// that makes no other allocation.
#pragma once

#include <cstdint>

namespace alloccount {

// Allocations made so far.
std::int64_t News();
// Allocations not yet freed.
std::int64_t Live();
// Bytes of the allocations not yet freed, as the allocator sized them.
std::int64_t LiveBytes();

// Makes the n-th allocation from now (1: the next one) throw std::bad_alloc
// instead, once; 0 disarms. The failed allocation is not counted.
void FailAt(std::int64_t n);
// Whether an armed failure has not happened yet.
bool FailurePending();

// Whether allocations are counted, as they are from the start. Counting costs
// each allocation some atomic additions, which a benchmark that times code
// must not pay: it switches counting off, and on around what it measures. A
// block taken while counting was off and freed while it is on is taken off
// the counts all the same, so switch it on before what is measured takes
// anything it frees.
void SetCounting(bool on);

}  // namespace alloccount
