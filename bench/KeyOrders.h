// The key orders the benchmarks share: the whole 16-bit key range, ascending,
// descending, and in fixed random orders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace bench {

using Key = std::uint16_t;

inline constexpr std::size_t kKeyCount = std::size_t{1} << 16;  // every Key value once
inline constexpr std::uint32_t kInsertSeed = 0x4d697276u;        // the random order of inserts and of files
inline constexpr std::uint32_t kRemoveSeed = 0x616b2121u;        // the random order of removes

inline std::vector<Key> Ascending()
{
    std::vector<Key> keys(kKeyCount);
    for (std::size_t i = 0; i < kKeyCount; ++i)
        keys[i] = static_cast<Key>(i);
    return keys;
}

inline std::vector<Key> Descending()
{
    const std::vector<Key> ascending = Ascending();
    return std::vector<Key>(ascending.rbegin(), ascending.rend());
}

// 0..65535 shuffled by Fisher-Yates driven by mt19937, whose output the
// standard fixes, so the order is the same with every standard library.
inline std::vector<Key> Shuffled(std::uint32_t seed)
{
    std::vector<Key> keys = Ascending();
    std::mt19937 rng(seed);
    for (std::size_t i = kKeyCount - 1; i > 0; --i) {
        const std::size_t j = rng() % (i + 1);
        std::swap(keys[i], keys[j]);
    }
    return keys;
}

}  // namespace bench
