// The archive's byte order and buffering, and the key format of a tree on
// disk: what a tree writes, what it builds from given bytes, and where a load
// fails; the same format for trees of every half-page size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Archive.h"
#include "framework/core/File.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"

namespace {

using Tree = Mirvak<std::uint16_t>;
using Bytes = std::vector<unsigned char>;

// Takes the tree by non-const reference because the same Serialize also loads. The buffer size
// affects only how the bytes reach the file, so a test can vary it and expect the same result.
template <int N>
Bytes Store(Mirvak<std::uint16_t, N>& tree, std::size_t bufferSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    tree.Serialize(ar);
    // Close hands the buffered values to the file, so it has to come before Bytes(). An archive
    // that is destroyed without it leaves the file empty, as the last test here shows.
    ar.Close();
    return file.Bytes();
}

// Loads `bytes` into `tree`; false when the archive ran out of bytes.
template <int N>
bool Load(Mirvak<std::uint16_t, N>& tree, const Bytes& bytes, std::size_t bufferSize = 4096)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load, bufferSize);
    // Serialize inserts keys as it reads them, so after the exception the tree keeps those that
    // came before the cut. Callers compare them after a false return.
    try {
        tree.Serialize(ar);
    } catch (const CArchiveException& e) {
        // Another cause fails the test but still returns false. An exception of another type
        // passes through and fails the calling test.
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        return false;
    }
    return true;
}

// Drops the level from each pair of the in-order walk. An ordered tree therefore gives its keys
// ascending, and callers compare the result with sorted vectors whatever the tree's shape.
template <int N>
std::vector<std::uint16_t> KeysOf(const Mirvak<std::uint16_t, N>& tree)
{
    std::vector<std::uint16_t> keys;
    for (const treecheck::KeyLevel& kl : treecheck::RecursiveInOrder(tree))
        keys.push_back(kl.first);
    return keys;
}

TEST(ArchiveFormat, StoresCountThenKeysAscending)
{
    struct Case {
        std::vector<std::uint16_t> inserted;
        Bytes bytes;
    };
    // The count takes four bytes and each key two, low byte first. In the last row 65535, 258 and
    // 0 give the count 3, then 0, then 258 (0x0102) as 02 01, then FF FF. An empty tree is the
    // count alone.
    const std::vector<Case> cases = {
        {{}, {0x00, 0x00, 0x00, 0x00}},
        {{10, 20, 30, 40, 50, 60, 70, 80},
         {0x08, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x32, 0x00, 0x3C, 0x00, 0x46, 0x00,
          0x50, 0x00}},
        {{10, 20, 40, 50, 60, 30},
         {0x06, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x32, 0x00, 0x3C, 0x00}},
        {{65535, 258, 0}, {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        Tree tree;
        for (std::uint16_t k : c.inserted)
            tree.Insert(k);
        // Printed before storing, so that the last check can tell whether Serialize altered the
        // tree while walking it.
        const std::string shape = treetext::Print(tree);
        EXPECT_EQ(Store(tree), c.bytes) << shape;
        EXPECT_EQ(treetext::Print(tree), shape) << "storing changed the tree";
    }
}

TEST(ArchiveFormat, LoadsByInsertingEachKey)
{
    struct Case {
        Bytes bytes;
        const char* tree;
    };
    // The shape follows from inserting in file order. With 10 to 80, the key 50 overflows the page
    // 10 20 30 40 and 30 moves up; later 80 overflows 40 50 60 70 and 60 joins 30 in the root. The
    // count is of entries read, not of keys gained: in the row 5, 5, 1 the repeat uses up one of
    // the three, and two keys remain.
    const std::vector<Case> cases = {
        {{0x00, 0x00, 0x00, 0x00}, "[]"},
        {{0x08, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x32, 0x00, 0x3C, 0x00, 0x46, 0x00,
          0x50, 0x00},
         "[30 60] ([10 20] [40 50] [70 80])"},
        // Saved from [40] ([10 20 30] [50 60]), rebuilt in another shape.
        {{0x06, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x32, 0x00, 0x3C, 0x00},
         "[30] ([10 20] [40 50 60])"},
        // A count of 0 ends the list whatever follows.
        {{0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x07}, "[]"},
        // Any order, repeats ignored.
        {{0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x05, 0x00, 0x01, 0x00}, "[1 5]"},
        // Bytes after the last key are not read.
        {{0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x09, 0x09, 0x09}, "[0 65535]"},
    };
    for (const Case& c : cases) {
        Tree tree;
        EXPECT_TRUE(Load(tree, c.bytes)) << c.tree;
        EXPECT_EQ(treetext::Print(tree), c.tree);
        // Print shows only the expected text; Check tests the tree's own rules separately and
        // returns an empty string when they hold.
        EXPECT_EQ(treecheck::Check(tree), "");
    }
}

TEST(ArchiveFormat, ShortInputThrowsAfterTheKeysBeforeTheCut)
{
    struct Case {
        Bytes bytes;
        std::vector<std::uint16_t> kept;
    };
    // The first three rows end inside the four-byte count, so no key is reached. In the last row
    // the count is 4294967295 but one key follows: the load has to get as far as inserting 7 and
    // fail only at the next read, so the count must not decide how much is set up in advance.
    const std::vector<Case> cases = {
        {{0x05}, {}},
        {{0x05, 0x00}, {}},
        {{0x05, 0x00, 0x00}, {}},
        {{0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00}, {10, 20}},        // fewer keys than counted
        {{0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14}, {10}},                  // the last key cut after one byte
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00}, {7}},                          // a count far beyond any file
    };
    for (const Case& c : cases) {
        Tree tree;
        EXPECT_FALSE(Load(tree, c.bytes)) << c.bytes.size() << " bytes";
        EXPECT_EQ(KeysOf(tree), c.kept) << c.bytes.size() << " bytes";
        // A load that fails midway must still leave a well-formed tree, not just the right keys.
        EXPECT_EQ(treecheck::Check(tree), "");
    }
}

TEST(ArchiveFormat, RandomTreesComeBackWithTheSameKeys)
{
    std::mt19937 rng(5);
    // With 65536 keys every 16-bit value is present. That count no longer fits in 16 bits, so this
    // size also exercises the upper half of the count.
    for (std::size_t size : {1u, 17u, 1000u, 65536u}) {
        std::vector<std::uint16_t> keys(65536);
        for (std::size_t i = 0; i < keys.size(); ++i)
            keys[i] = static_cast<std::uint16_t>(i);
        // Shuffling all values and then cutting the list gives distinct keys in random order. The
        // exact file size checked below relies on there being no duplicates.
        std::shuffle(keys.begin(), keys.end(), rng);
        keys.resize(size);

        Tree tree;
        for (std::uint16_t k : keys)
            tree.Insert(k);
        // A small buffer makes every value cross buffer boundaries.
        for (std::size_t buffer : {16u, 4096u}) {
            const Bytes bytes = Store(tree, buffer);
            ASSERT_EQ(bytes.size(), 4 + 2 * size);
            Tree back;
            ASSERT_TRUE(Load(back, bytes, buffer));
            // Sorting in place is possible because the tree has already been built from the
            // shuffled order; the second pass merely sorts a sorted list.
            std::sort(keys.begin(), keys.end());
            EXPECT_EQ(KeysOf(back), keys) << size << " keys, buffer " << buffer;
            EXPECT_EQ(treecheck::Check(back), "");
        }
    }
}

// A tree of any half-page size stores its keys as the classic tree of the
// same keys does, and loads a file as inserting its keys in the file's order
// builds it; a file cut short keeps the keys before the cut.
TEST(ArchiveFormat, EverySizeKeepsTheSameFormat)
{
    std::mt19937 rng(6);
    std::vector<std::uint16_t> all(65536);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint16_t>(i);
    for (std::size_t size : {0u, 1u, 17u, 1000u, 65536u}) {
        std::vector<std::uint16_t> keys = all;
        std::shuffle(keys.begin(), keys.end(), rng);
        keys.resize(size);
        Tree classic;
        for (std::uint16_t k : keys)
            classic.Insert(k);
        // The reference for every half-page size below: the file depends on the set of keys alone,
        // not on page size, insertion order or buffer size.
        const Bytes bytes = Store(classic, 16);
        std::vector<std::uint16_t> sorted = keys;
        std::sort(sorted.begin(), sorted.end());

        for (const int halfPage : halfpages::kSizes) {
            SCOPED_TRACE(std::to_string(size) + " keys, n = " + std::to_string(halfPage));
            // The half-page size arrives as the type of n, since it has to be a template argument.
            // A failing ASSERT inside the lambda leaves only the lambda, and the loop goes on with
            // the next size.
            WithHalfPage(halfPage, [&](auto n) {
                using SizedTree = Mirvak<std::uint16_t, decltype(n)::value>;
                SizedTree tree;
                for (std::uint16_t k : keys)
                    tree.Insert(k);
                EXPECT_EQ(Store(tree, 16), bytes);
                EXPECT_EQ(Store(tree, 4096), bytes);

                SizedTree back;
                ASSERT_TRUE(Load(back, bytes, 16));
                // The file lists keys ascending, so the loaded tree has to match one built by
                // ascending inserts. It need not have the shape of the tree that was stored.
                SizedTree ascending;
                for (std::uint16_t k : sorted)
                    ascending.Insert(k);
                EXPECT_EQ(treetext::Print(back), treetext::Print(ascending));
                EXPECT_EQ(treecheck::Check(back), "");

                if (size >= 17) {
                    // Four bytes of count, sixteen whole keys and one byte of the seventeenth: 37
                    // bytes. With 17 keys the full file has 38, so just the final byte is missing,
                    // and sixteen keys must survive.
                    const Bytes cut(bytes.begin(), bytes.begin() + 4 + 2 * 16 + 1);
                    SizedTree partial;
                    EXPECT_FALSE(Load(partial, cut));
                    EXPECT_EQ(KeysOf(partial), std::vector<std::uint16_t>(sorted.begin(), sorted.begin() + 16));
                    EXPECT_EQ(treecheck::Check(partial), "");
                }
            });
        }
    }
}

TEST(Archive, ValuesAreLittleEndianAcrossBufferRefills)
{
    CMemFile out;
    CArchive store(&out, CArchive::store, 16);
    // A round writes 1 + 2 + 4 + 2 + 4 = 13 bytes, which does not divide the 16-byte buffer
    // evenly. In the third round, for instance, the 32-bit value covers bytes 29 to 32 and so
    // straddles the boundary at 32.
    for (int i = 0; i < 10; ++i) {
        store << std::uint8_t{0xAB} << std::uint16_t{0x1234} << std::uint32_t{0x89ABCDEF} << std::int16_t{-2}
              << std::int32_t{-3};
    }
    store.Close();
    ASSERT_EQ(out.Bytes().size(), 10u * 13u);
    const Bytes first(out.Bytes().begin(), out.Bytes().begin() + 13);
    // Negative values are stored in two's complement, low byte first: -2 as FE FF and -3 as FD FF
    // FF FF.
    EXPECT_EQ(first, (Bytes{0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF}));

    CMemFile in(out.Bytes());
    CArchive load(&in, CArchive::load, 16);
    for (int i = 0; i < 10; ++i) {
        std::uint8_t a = 0;
        std::uint16_t b = 0;
        std::uint32_t c = 0;
        std::int16_t d = 0;
        std::int32_t e = 0;
        // The stream holds no type marks, so values must be read with the types and order they
        // were written in.
        load >> a >> b >> c >> d >> e;
        ASSERT_EQ(a, 0xAB);
        ASSERT_EQ(b, 0x1234);
        ASSERT_EQ(c, 0x89ABCDEFu);
        ASSERT_EQ(d, -2);
        ASSERT_EQ(e, -3);
    }
    // All 130 bytes are used up, so even a one-byte read has to throw instead of leaving the
    // variable unchanged without notice.
    std::uint8_t past = 0;
    EXPECT_THROW(load >> past, CArchiveException);
}

// The direction is fixed when the archive is constructed, and the operator for the other one
// throws at the call itself, not later at Close.
TEST(Archive, WrongDirectionThrows)
{
    CMemFile file(Bytes{1, 2, 3, 4});
    CArchive load(&file, CArchive::load);
    EXPECT_THROW(load << std::uint16_t{1}, CArchiveException);
    CArchive store(&file, CArchive::store);
    std::uint16_t v = 0;
    EXPECT_THROW(store >> v, CArchiveException);
}

TEST(Archive, DestroyedWithoutCloseWritesNothing)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << std::uint32_t{7};
    }
    EXPECT_TRUE(file.Bytes().empty());
}

}  // namespace
