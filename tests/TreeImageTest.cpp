// A tree's image and the tree made again from it: the same pages, keys and
// shape for every half-page size, whatever the tree held before (nothing,
// fewer pages, more), its root keeping its address, its pages taken over
// instead of allocated anew and none left over; a page that cannot be
// allocated leaves the tree as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/TreeCheck.h"
#include "tree/FillKeys.h"
#include "tree/Mirvak.h"
#include "tree/TreeImage.h"

namespace {

template <int N>
void Fill(Mirvak<std::uint16_t, N>& tree, std::uint32_t count, std::uint32_t seed)
{
    for (const std::uint16_t key : RandomKeys(count, seed))
        tree.Insert(key);
}

// The pages of a tree, root included.
template <class Page>
std::int64_t Pages(const Page* page)
{
    std::int64_t n = 1;
    for (int i = 0; i <= page->count && page->children[i] != nullptr; ++i)
        n += Pages(page->children[i]);
    return n;
}

class TreeImageTest : public testing::TestWithParam<int> {};

TEST_P(TreeImageTest, RestoreMakesTheImagesTreeFromWhateverTheTreeHeld)
{
    WithHalfPage(GetParam(), [](auto n) {
        constexpr int N = decltype(n)::value;
        for (const std::uint32_t keys : {0U, 1U, 2U * N, 2U * N + 1, 300U, 5000U}) {
            Mirvak<std::uint16_t, N> original;
            Fill(original, keys, 7);
            const TreeImage<std::uint16_t> image = ImageOf(original);
            for (const std::uint32_t before : {0U, 5U, 40U, 20000U}) {
                SCOPED_TRACE(std::to_string(keys) + " keys restored into a tree of " + std::to_string(before));
                Mirvak<std::uint16_t, N> tree;
                Fill(tree, before, 3);
                const auto* root = tree.root;
                const std::int64_t held = Pages(tree.root);
                const std::int64_t live = alloccount::Live();
                const std::int64_t news = alloccount::News();
                Restore(tree, image);
                const std::int64_t made = alloccount::News() - news;
                const std::int64_t kept = alloccount::Live() - live;
                EXPECT_EQ(treetext::Print(tree), treetext::Print(original));
                EXPECT_EQ(treecheck::Check(tree), "");
                EXPECT_EQ(tree.root, root);
                // What it held beyond the image's pages went, and only the
                // pages it lacked were allocated, besides the lists of pages
                // (a few dozen as they grow).
                const std::int64_t pages = Pages(tree.root);
                EXPECT_EQ(kept, pages - held);
                EXPECT_LE(made, std::max<std::int64_t>(0, pages - held) + 24);
            }
        }
    });
}

TEST_P(TreeImageTest, PageThatCannotBeAllocatedLeavesTheTreeAsItWas)
{
    WithHalfPage(GetParam(), [](auto n) {
        constexpr int N = decltype(n)::value;
        Mirvak<std::uint16_t, N> big;
        Fill(big, 300, 11);
        const TreeImage<std::uint16_t> image = ImageOf(big);
        Mirvak<std::uint16_t, N> tree;
        Fill(tree, 20, 5);
        const std::string layout = treetext::Print(tree);
        const std::int64_t live = alloccount::Live();
        for (std::int64_t at = 1;; ++at) {
            bool failed = false;
            alloccount::FailAt(at);
            try {
                Restore(tree, image);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            alloccount::FailAt(0);
            if (!failed) {
                EXPECT_EQ(treetext::Print(tree), treetext::Print(big));
                break;
            }
            ASSERT_EQ(alloccount::Live(), live) << "allocation " << at << " failed";
            ASSERT_EQ(treetext::Print(tree), layout) << "allocation " << at << " failed";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, TreeImageTest, testing::ValuesIn(halfpages::kSizes),
                         [](const testing::TestParamInfo<int>& size) { return halfpages::Name(size.param); });

}  // namespace
