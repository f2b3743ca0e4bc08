// Keys for filling a tree at once: at random, the same for the same seed on
// every machine (RandomKeys), or 1 to N in order (FillKeys). The window's
// random fill and the command line's --random and --fill take their keys
// from here.
//
// Standard library only.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

inline constexpr std::uint32_t kKeyRange = 65536;  // the keys 0..65535

// `n` distinct keys (1 <= n <= 65536) in a random order fixed by `seed`, the
// same with every compiler and library: a Fisher-Yates shuffle of 0..65535
// cut after n draws, driven by std::mt19937, whose output the standard fixes,
// each draw made uniform by rejection rather than by a library
// distribution. An n outside 1..65536 gives no keys.
inline std::vector<std::uint16_t> RandomKeys(std::uint32_t n, std::uint32_t seed)
{
    if (n < 1 || n > kKeyRange)
        return {};
    std::vector<std::uint16_t> keys(kKeyRange);
    for (std::uint32_t i = 0; i < kKeyRange; ++i)
        keys[i] = static_cast<std::uint16_t>(i);
    std::mt19937 rng(seed);
    for (std::uint32_t i = 0; i < n; ++i) {
        // A uniform draw from 0..bound-1: values of the generator at or
        // above the last whole multiple of bound are drawn again.
        const std::uint32_t bound = kKeyRange - i;
        const std::uint64_t span = std::uint64_t{1} << 32;
        const std::uint64_t limit = span - span % bound;
        std::uint64_t x = 0;
        do {
            x = static_cast<std::uint32_t>(rng());
        } while (x >= limit);
        const std::uint32_t j = i + static_cast<std::uint32_t>(x % bound);
        std::swap(keys[i], keys[j]);
    }
    keys.resize(n);
    return keys;
}

enum class FillOrder : std::uint8_t { Ascending, Descending };

// The keys 1..n (1 <= n <= 65535) in ascending or descending order; an n
// outside that gives no keys.
inline std::vector<std::uint16_t> FillKeys(FillOrder order, std::uint32_t n)
{
    if (n < 1 || n > kKeyRange - 1)
        return {};
    std::vector<std::uint16_t> keys(n);
    for (std::uint32_t i = 0; i < n; ++i)
        keys[i] = static_cast<std::uint16_t>(order == FillOrder::Ascending ? i + 1 : n - i);
    return keys;
}
