// Random scripts of inserts and removes replayed through the tree with an
// observer, against a model of its own: a B-tree of the same rules built on
// vectors, written for this test, that says which steps each operation has to
// report. After every operation the steps must be the model's, field by
// field, every page they name must stand where they say in the tree at that
// moment, the steps replayed on a sketch must give the tree after, and the
// tree must be the model's tree. Every script for trees of every half-page
// size, each ended by removing every key left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/StepCheck.h"
#include "tests/support/TreeCheck.h"
#include "tree/Mirvak.h"
#include "tree/TreeObserver.h"
#include "tree/StepTexts.h"

namespace {

using Key = std::uint16_t;
template <int N>
using TreeOf = Mirvak<Key, N>;

// One step as the model expects it.
struct Expected {
    TreeStepKind kind;
    Key key = 0;
    Key other = 0;
    TreeSide side = TreeSide::None;
    int slot = 0;
    std::vector<int> path;            // of the page
    std::vector<Key> keys;            // of the page before (a split: its 2n + 1)
    std::vector<int> secondPath;      // Replaced, Borrowed, Merged: of the second page
    std::vector<Key> secondKeys;
};

std::string Describe(const Expected& e)
{
    std::string out = std::string(StepName(e.kind)) + " key " + std::to_string(e.key) + " other " +
                      std::to_string(e.other) + " side " + std::to_string(static_cast<int>(e.side)) + " slot " +
                      std::to_string(e.slot) + " path";
    for (int p : e.path)
        out += " " + std::to_string(p);
    out += " keys";
    for (Key k : e.keys)
        out += " " + std::to_string(k);
    out += " second";
    for (int p : e.secondPath)
        out += " " + std::to_string(p);
    out += " /";
    for (Key k : e.secondKeys)
        out += " " + std::to_string(k);
    return out;
}

std::vector<int> PathOf(const PagePlace& place)
{
    return std::vector<int>(place.path.begin(), place.path.begin() + place.level);
}

Expected FromStep(const TreeStep<Key>& s)
{
    Expected e{s.kind, s.key, s.other, s.side, s.slot, PathOf(s.page), stepcheck::KeysOf(s.keys), {},
               stepcheck::KeysOf(s.secondKeys)};
    if (s.kind == TreeStepKind::Replaced || s.kind == TreeStepKind::Borrowed || s.kind == TreeStepKind::Merged)
        e.secondPath = PathOf(s.second);
    return e;
}

// The model: pages as vectors, the rules of the tree of half-page size n
// written plainly.
class Model {
public:
    explicit Model(int n) : m_n(static_cast<std::size_t>(n)) {}

    struct Page {
        std::vector<Key> keys;
        std::vector<Page> children;  // empty in a leaf
        bool Leaf() const { return children.empty(); }
    };

    std::vector<Expected> Insert(Key key)
    {
        std::vector<Expected> out;
        std::vector<int> path;
        Rising rising;
        if (InsertInto(m_root, key, path, out, rising)) {
            out.push_back(Expected{TreeStepKind::NewRoot, rising.key, 0, TreeSide::None, 0, {}, m_root.keys, {}, {}});
            Page grown;
            grown.keys.push_back(rising.key);
            grown.children.push_back(std::move(m_root));
            grown.children.push_back(std::move(rising.page));
            m_root = std::move(grown);
        }
        return out;
    }

    std::vector<Expected> Remove(Key key, bool& found)
    {
        std::vector<Expected> out;
        std::vector<int> path;
        found = RemoveFrom(m_root, key, path, out);
        if (m_root.keys.empty() && !m_root.Leaf()) {
            out.push_back(
                Expected{TreeStepKind::RootDropped, 0, 0, TreeSide::None, 0, {}, {}, {}, m_root.children[0].keys});
            Page child = std::move(m_root.children[0]);
            m_root = std::move(child);
        }
        return out;
    }

    std::string Text() const { return Text(m_root); }

private:
    struct Rising {
        Key key = 0;
        Page page;
    };

    static std::string Text(const Page& p)
    {
        std::string out = "[";
        for (std::size_t i = 0; i < p.keys.size(); ++i)
            out += (i > 0 ? " " : "") + std::to_string(p.keys[i]);
        out += "]";
        if (!p.Leaf()) {
            out += " (";
            for (std::size_t i = 0; i < p.children.size(); ++i)
                out += (i > 0 ? " " : "") + Text(p.children[i]);
            out += ")";
        }
        return out;
    }

    int Below(const Page& p, Key key) const
    {
        return static_cast<int>(std::lower_bound(p.keys.begin(), p.keys.end(), key) - p.keys.begin());
    }

    // True when an item rises out of `p`.
    bool InsertInto(Page& p, Key key, std::vector<int>& path, std::vector<Expected>& out, Rising& rising) const
    {
        const int i = Below(p, key);
        if (i < static_cast<int>(p.keys.size()) && p.keys[static_cast<std::size_t>(i)] == key) {
            out.push_back(Expected{TreeStepKind::Present, key, 0, TreeSide::None, i + 1, path, p.keys, {}, {}});
            return false;
        }
        Rising item;
        item.key = key;
        if (!p.Leaf()) {
            path.push_back(i);
            const bool up = InsertInto(p.children[static_cast<std::size_t>(i)], key, path, out, item);
            path.pop_back();
            if (!up)
                return false;
        }
        if (p.keys.size() < 2 * m_n) {
            if (p.Leaf())
                out.push_back(Expected{TreeStepKind::Inserted, key, 0, TreeSide::None, i + 1, path, p.keys, {}, {}});
            p.keys.insert(p.keys.begin() + i, item.key);
            if (!p.Leaf())
                p.children.insert(p.children.begin() + i + 1, std::move(item.page));
            return false;
        }
        // The 2n + 1 keys in order: n stay, the middle one rises, n go to
        // the new page.
        std::vector<Key> all = p.keys;
        all.insert(all.begin() + i, item.key);
        const auto n = static_cast<std::ptrdiff_t>(m_n);
        out.push_back(Expected{TreeStepKind::Split, all[m_n], item.key, TreeSide::None, i, path, all, {}, {}});
        p.keys = all;
        if (!p.Leaf())
            p.children.insert(p.children.begin() + i + 1, std::move(item.page));
        rising.key = all[m_n];
        rising.page = Page{};
        rising.page.keys.assign(all.begin() + n + 1, all.end());
        p.keys.resize(m_n);
        if (!p.Leaf()) {
            rising.page.children.assign(std::make_move_iterator(p.children.begin() + n + 1),
                                        std::make_move_iterator(p.children.end()));
            p.children.resize(m_n + 1);
        }
        return true;
    }

    bool RemoveFrom(Page& p, Key key, std::vector<int>& path, std::vector<Expected>& out) const
    {
        const int i = Below(p, key);
        const auto at = static_cast<std::size_t>(i);
        if (i < static_cast<int>(p.keys.size()) && p.keys[at] == key) {
            if (p.Leaf()) {
                out.push_back(Expected{TreeStepKind::Removed, key, 0, TreeSide::None, i + 1, path, p.keys, {}, {}});
                p.keys.erase(p.keys.begin() + i);
                return true;
            }
            // The predecessor: the greatest key left of the key.
            std::vector<int> leafPath = path;
            leafPath.push_back(i);
            const Page* leaf = &p.children[at];
            while (!leaf->Leaf()) {
                leafPath.push_back(static_cast<int>(leaf->children.size()) - 1);
                leaf = &leaf->children.back();
            }
            out.push_back(Expected{TreeStepKind::Replaced, key, leaf->keys.back(), TreeSide::None, i + 1, path, p.keys,
                                   leafPath, leaf->keys});
            path.push_back(i);
            p.keys[at] = TakeGreatest(p.children[at], path, out);
            path.pop_back();
            Repair(p, i, path, out);
            return true;
        }
        if (p.Leaf()) {
            out.push_back(Expected{TreeStepKind::NotFound, key, 0, TreeSide::None, i + 1, path, p.keys, {}, {}});
            return false;
        }
        path.push_back(i);
        const bool found = RemoveFrom(p.children[at], key, path, out);
        path.pop_back();
        Repair(p, i, path, out);
        return found;
    }

    // Takes the greatest key out of the branch `r` (at `path`).
    Key TakeGreatest(Page& r, std::vector<int>& path, std::vector<Expected>& out) const
    {
        if (r.Leaf()) {
            const Key k = r.keys.back();
            r.keys.pop_back();
            return k;
        }
        const int last = static_cast<int>(r.children.size()) - 1;
        path.push_back(last);
        const Key k = TakeGreatest(r.children.back(), path, out);
        path.pop_back();
        Repair(r, last, path, out);
        return k;
    }

    // Repairs child s of c (at `path`) if it holds fewer than n keys: the
    // right neighbour when there is one, else the left. A neighbour of m > n
    // keys lends (m - n + 1) / 2 of them: the separator comes down into the
    // page, the lent keys but the last follow it, the last rises in its
    // place; one of n keys is merged with.
    void Repair(Page& c, int s, const std::vector<int>& path, std::vector<Expected>& out) const
    {
        Page& a = c.children[static_cast<std::size_t>(s)];
        if (a.keys.size() >= m_n)
            return;
        std::vector<int> aPath = path;
        aPath.push_back(s);
        const bool right = s < static_cast<int>(c.keys.size());
        const int t = right ? s + 1 : s - 1;
        Page& b = c.children[static_cast<std::size_t>(t)];
        std::vector<int> bPath = path;
        bPath.push_back(t);
        const auto sep = static_cast<std::size_t>(right ? s : s - 1);
        const TreeSide side = right ? TreeSide::Right : TreeSide::Left;
        if (b.keys.size() > m_n) {
            const std::size_t lent = (b.keys.size() - m_n + 1) / 2;
            const Key up = right ? b.keys[lent - 1] : b.keys[b.keys.size() - lent];
            out.push_back(Expected{TreeStepKind::Borrowed, c.keys[sep], up, side, s, aPath, a.keys, bPath, b.keys});
            // One key or child at a time, nearest first.
            for (std::size_t moved = 0; moved < lent; ++moved) {
                if (right) {
                    a.keys.push_back(c.keys[sep]);
                    c.keys[sep] = b.keys.front();
                    b.keys.erase(b.keys.begin());
                    if (!b.Leaf()) {
                        a.children.push_back(std::move(b.children.front()));
                        b.children.erase(b.children.begin());
                    }
                } else {
                    a.keys.insert(a.keys.begin(), c.keys[sep]);
                    c.keys[sep] = b.keys.back();
                    b.keys.pop_back();
                    if (!b.Leaf()) {
                        a.children.insert(a.children.begin(), std::move(b.children.back()));
                        b.children.pop_back();
                    }
                }
            }
            return;
        }
        out.push_back(Expected{TreeStepKind::Merged, c.keys[sep], 0, side, s, aPath, a.keys, bPath, b.keys});
        Page& left = right ? a : b;
        Page& gone = right ? b : a;
        left.keys.push_back(c.keys[sep]);
        left.keys.insert(left.keys.end(), gone.keys.begin(), gone.keys.end());
        left.children.insert(left.children.end(), std::make_move_iterator(gone.children.begin()),
                             std::make_move_iterator(gone.children.end()));
        c.keys.erase(c.keys.begin() + static_cast<std::ptrdiff_t>(sep));
        c.children.erase(c.children.begin() + (right ? t : s));
    }

    std::size_t m_n;
    Page m_root;
};

struct Script {
    const char* name;
    std::uint32_t seed;
    std::uint32_t range;  // keys from 0 to range - 1
    int operations;
    int insertPercent;
};

void PrintTo(const Script& s, std::ostream* out)
{
    *out << s.name;
}

// One operation on the tree and on the model: the same steps, the same
// result, the same tree, every invariant kept. The number of steps it took.
template <int N>
int StepsMatch(TreeOf<N>& tree, Model& model, bool insert, Key key)
{
    bool modelFound = false;
    const std::vector<Expected> expected = insert ? model.Insert(key) : model.Remove(key, modelFound);
    const stepcheck::Observed seen = stepcheck::Run(tree, insert ? TreeOperation::Insert : TreeOperation::Remove, key);
    EXPECT_EQ(seen.errors, std::vector<std::string>{});
    std::vector<std::string> got;
    for (const TreeStep<Key>& s : seen.steps)
        got.push_back(Describe(FromStep(s)));
    std::vector<std::string> want;
    for (const Expected& e : expected)
        want.push_back(Describe(e));
    EXPECT_EQ(got, want);
    if (!insert) {
        EXPECT_EQ(seen.found, modelFound);
    }
    EXPECT_EQ(treetext::Print(tree), model.Text());
    EXPECT_EQ(treecheck::Check(tree), "");
    return static_cast<int>(seen.steps.size());
}

template <int N>
void RunScript(const Script& script)
{
    std::mt19937 rng(script.seed);
    TreeOf<N> tree;
    Model model(N);
    std::vector<bool> held(script.range);
    int steps = 0;
    for (int n = 0; n < script.operations; ++n) {
        const bool insert = static_cast<int>(rng() % 100) < script.insertPercent;
        const Key key = static_cast<Key>(rng() % script.range);
        SCOPED_TRACE(std::string(insert ? "+ " : "- ") + std::to_string(key) + " as operation " + std::to_string(n));
        steps += StepsMatch(tree, model, insert, key);
        ASSERT_FALSE(::testing::Test::HasFailure());
        held[key] = insert;
    }
    // The keys left, out again in random order down to the empty tree.
    std::vector<Key> rest;
    for (std::size_t k = 0; k < held.size(); ++k) {
        if (held[k])
            rest.push_back(static_cast<Key>(k));
    }
    std::shuffle(rest.begin(), rest.end(), rng);
    for (const Key key : rest) {
        SCOPED_TRACE("- " + std::to_string(key) + " while draining");
        steps += StepsMatch(tree, model, false, key);
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    EXPECT_EQ(treetext::Print(tree), "[]");
    ::testing::Test::RecordProperty("steps", steps);
}

class StepScriptTest : public ::testing::TestWithParam<std::tuple<Script, int>> {};

TEST_P(StepScriptTest, StepsMatchTheModel)
{
    const auto& [script, halfPage] = GetParam();
    WithHalfPage(halfPage, [&script](auto n) { RunScript<decltype(n)::value>(script); });
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StepScriptTest,
    ::testing::Combine(::testing::Values(Script{"SmallRangeBalanced", 1, 60, 4000, 50},
                                         Script{"SmallRangeGrowing", 2, 300, 6000, 65},
                                         Script{"DeepTree", 3, 2500, 6000, 70}, Script{"Shrinking", 4, 2000, 8000, 40},
                                         Script{"WideRange", 5, 65536, 3000, 70}),
                       ::testing::ValuesIn(halfpages::kSizes)),
    [](const ::testing::TestParamInfo<std::tuple<Script, int>>& row) {
        return std::string(std::get<0>(row.param).name) + "_" + halfpages::Name(std::get<1>(row.param));
    });

// Every key in and out again, ascending and descending, so that every gap
// of the splits and both sides of the repairs come up at every level.
template <int N>
void FillAndDrainInOrder()
{
    using Tree = TreeOf<N>;
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        Tree tree;
        Model model(N);
        for (int i = 0; i < 1500; ++i) {
            const Key key = static_cast<Key>(ascending ? i : 1499 - i);
            const std::vector<Expected> expected = model.Insert(key);
            const stepcheck::Observed seen = stepcheck::Run(tree, TreeOperation::Insert, key);
            ASSERT_EQ(seen.errors, std::vector<std::string>{});
            ASSERT_EQ(seen.steps.size(), expected.size()) << key;
            for (std::size_t j = 0; j < expected.size(); ++j)
                ASSERT_EQ(Describe(FromStep(seen.steps[j])), Describe(expected[j])) << key;
        }
        for (int i = 0; i < 1500; ++i) {
            const Key key = static_cast<Key>(ascending ? 1499 - i : i);
            bool found = false;
            const std::vector<Expected> expected = model.Remove(key, found);
            const stepcheck::Observed seen = stepcheck::Run(tree, TreeOperation::Remove, key);
            ASSERT_EQ(seen.errors, std::vector<std::string>{});
            ASSERT_EQ(seen.steps.size(), expected.size()) << key;
            for (std::size_t j = 0; j < expected.size(); ++j)
                ASSERT_EQ(Describe(FromStep(seen.steps[j])), Describe(expected[j])) << key;
            ASSERT_TRUE(found);
        }
        EXPECT_EQ(treetext::Print(tree), "[]");
    }
}

class StepFillTest : public ::testing::TestWithParam<int> {};

TEST_P(StepFillTest, FillAndDrainInOrder)
{
    WithHalfPage(GetParam(), [](auto n) { FillAndDrainInOrder<decltype(n)::value>(); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, StepFillTest, ::testing::ValuesIn(halfpages::kSizes),
                         [](const ::testing::TestParamInfo<int>& row) { return halfpages::Name(row.param); });

}  // namespace
