/*
 * Replaces the global operator new and delete so that the forms defined here all end in Allocate
 * or Free, which keep the counters that the alloccount functions read. The shared state is a few
 * atomics used in relaxed order: no update is lost between threads, but two counters read together
 * need not show the same moment.
 */
#include "tests/support/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> g_news{0};
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_liveBytes{0};
std::atomic<std::int64_t> g_failIn{0};  // the allocation that fails, counted from 1; 0: none
std::atomic<bool> g_counting{true};

void* Allocate(std::size_t size)
{
    // fetch_sub returns the value before it: after FailAt(3) two allocations see 3 and 2, the
    // third sees 1 and throws, leaving 0. This runs even while counting is off.
    if (g_failIn.load(std::memory_order_relaxed) > 0 && g_failIn.fetch_sub(1, std::memory_order_relaxed) == 1)
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    if (!g_counting.load(std::memory_order_relaxed))
        return p;
    g_news.fetch_add(1, std::memory_order_relaxed);
    g_live.fetch_add(1, std::memory_order_relaxed);
    // The usable size, not `size`, since Free has only the pointer and must subtract the same
    // number.
    g_liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Free(void* p) noexcept
{
    if (p == nullptr)
        return;
    if (g_counting.load(std::memory_order_relaxed)) {
        g_live.fetch_sub(1, std::memory_order_relaxed);
        // Must come before the free, while the block can still be measured.
        g_liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    std::free(p);
}

}  // namespace

namespace alloccount {

std::int64_t News() { return g_news.load(std::memory_order_relaxed); }
std::int64_t Live() { return g_live.load(std::memory_order_relaxed); }
std::int64_t LiveBytes() { return g_liveBytes.load(std::memory_order_relaxed); }

void FailAt(std::int64_t n) { g_failIn.store(n > 0 ? n : 0, std::memory_order_relaxed); }
bool FailurePending() { return g_failIn.load(std::memory_order_relaxed) > 0; }

void SetCounting(bool on) { g_counting.store(on, std::memory_order_relaxed); }

}  // namespace alloccount

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // An exception leaving a noexcept function would end the program, so an armed failure becomes
    // null here.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
