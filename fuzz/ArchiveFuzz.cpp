// Fuzzes loading a key tree from arbitrary bytes, as a document file would
// hand them over, and storing it again.
//
// Each input is loaded into an empty Mirvak<std::uint16_t, N> through a
// loading CArchive over a CMemFile, for every half-page size N from 1 to 4. Whether or not the load throws, the tree must
// keep every invariant and hold exactly the keys a plain reading of the bytes
// gives: a little-endian 32-bit count N, then the complete 16-bit keys among
// the next N, up to where the bytes end. The load must throw
// CArchiveException(endOfFile) exactly when the bytes end before the N-th
// key. The tree is then stored into a CMemFile, which must hold the count and
// the keys in ascending order and nothing else, and those bytes must load
// back into the same keys. The four trees store the same bytes.
//
// The archive's buffer size follows from the input's length (16 to 31
// bytes), so values split across refills and flushes are exercised too.
// Any mismatch aborts with a message on standard error.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Archive.h"
#include "framework/core/Exception.h"
#include "framework/core/File.h"
#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"

namespace {

using Key = std::uint16_t;
template <int N>
using TreeOf = Mirvak<Key, N>;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "archive_fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

Key ReadLe16(const std::uint8_t* p) { return static_cast<Key>(p[0] | p[1] << 8); }

// What loading `data` has to give, read without the archive.
struct Expected {
    std::set<Key> keys;
    bool cutShort = false;  // the bytes end before the count or the N-th key
};

Expected Predict(const std::uint8_t* data, std::size_t size)
{
    Expected e;
    if (size < 4) {
        e.cutShort = true;
        return e;
    }
    const std::uint64_t n = ReadLe32(data);
    const std::uint64_t complete = (size - 4) / 2;
    e.cutShort = complete < n;
    const std::uint64_t read = e.cutShort ? complete : n;
    for (std::uint64_t i = 0; i < read; ++i)
        e.keys.insert(ReadLe16(data + 4 + 2 * i));
    return e;
}

template <int N>
std::vector<Key> Keys(const TreeOf<N>& tree)
{
    std::vector<Key> keys;
    for (const treecheck::KeyLevel& kl : treecheck::RecursiveInOrder(tree))
        keys.push_back(kl.first);
    return keys;
}

// The tree keeps its invariants, counts its keys right and holds `expected`.
template <int N>
void CheckTree(const TreeOf<N>& tree, const std::set<Key>& expected, const char* when)
{
    const std::string violation = treecheck::Check(tree);
    if (!violation.empty())
        Fail(std::string(when) + ": " + violation);
    if (Keys(tree) != std::vector<Key>(expected.begin(), expected.end()))
        Fail(std::string(when) + ": the tree does not hold the expected keys");
    if (tree.CountKeys(tree.root) != static_cast<std::int32_t>(expected.size()))
        Fail(std::string(when) + ": CountKeys disagrees with the keys held");
}

// Loads `bytes` into `tree`; true when the archive threw endOfFile.
template <int N>
bool Load(TreeOf<N>& tree, std::vector<unsigned char> bytes, std::size_t bufferSize)
{
    CMemFile file(std::move(bytes));
    try {
        CArchive ar(&file, CArchive::load, bufferSize);
        tree.Serialize(ar);
        ar.Close();
    } catch (const CArchiveException& e) {
        if (e.m_cause != CArchiveException::endOfFile)
            Fail("loading threw CArchiveException with cause " + std::to_string(e.m_cause));
        return true;
    }
    return false;
}

// Loads, stores and reloads the input with a tree of half-page size N;
// returns what it stored.
template <int N>
std::vector<unsigned char> RoundTrip(const std::uint8_t* data, std::size_t size, const Expected& expected)
{
    using Tree = TreeOf<N>;
    const std::size_t bufferSize = 16 + size % 16;

    Tree tree;
    const bool threw = Load(tree, std::vector<unsigned char>(data, data + size), bufferSize);
    if (threw != expected.cutShort)
        Fail(threw ? "loading threw, though the bytes hold every key they announce"
                   : "loading did not throw, though the bytes end too early");
    CheckTree(tree, expected.keys, "after loading");

    // Store: the count, then every key once in ascending order, nothing more.
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store, bufferSize);
        tree.Serialize(ar);
        ar.Close();
    }
    const std::vector<unsigned char>& bytes = stored.Bytes();
    if (bytes.size() != 4 + 2 * expected.keys.size())
        Fail("stored " + std::to_string(bytes.size()) + " bytes for " + std::to_string(expected.keys.size()) +
             " keys");
    if (ReadLe32(bytes.data()) != expected.keys.size())
        Fail("the stored count is not the number of keys");
    std::size_t at = 4;
    for (const Key key : expected.keys) {
        if (ReadLe16(bytes.data() + at) != key)
            Fail("the stored keys are not the tree's keys in ascending order");
        at += 2;
    }
    CheckTree(tree, expected.keys, "after storing");

    // What was stored loads back into the same keys.
    Tree reloaded;
    if (Load(reloaded, bytes, 4096))
        Fail("reloading the stored bytes threw");
    CheckTree(reloaded, expected.keys, "after reloading");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Expected expected = Predict(data, size);
    std::vector<unsigned char> first;
    for (const int halfPage : halfpages::kSizes) {
        const std::vector<unsigned char> bytes =
            WithHalfPage(halfPage, [&](auto n) { return RoundTrip<decltype(n)::value>(data, size, expected); });
        if (halfPage == halfpages::kSizes[0])
            first = bytes;
        else if (bytes != first)
            Fail("the tree of half-page size " + std::to_string(halfPage) + " stores other bytes");
    }
    return 0;
}
