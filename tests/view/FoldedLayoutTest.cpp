// Folded subtrees in the overlap-free layout: what is drawn keeps every rule
// of the layout, with a marker under each folded page that counts what lies
// below it; folding or unfolding one page comes out as the layout made
// afresh; folds by hand outlive changes of the tree around them; automatic
// folding keeps the way to the focus open within the width; and a whole
// tree too small for its texts is drawn in outline. Each of it for trees of
// every half-page size n = 1 to 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "tests/support/BracketTree.h"
#include "tests/support/HalfPages.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/TreeCheck.h"
#include "view/FoldState.h"
#include "view/MirvakView.h"
#include "view/TreeDrawing.h"

namespace {

using Path = std::vector<std::int8_t>;
template <int N>
using PageOf = CMirvakView::PageOf<N>;
template <int N>
using RuleOf = FoldRule<LivePagesOf<N>, const PageOf<N>*>;

constexpr CSize kText{35, 16};  // every text as the recording measures it
constexpr int kW = kText.cx + 10;
constexpr int kH = kText.cy;
const TidyMarkerSizes kMarkers{100, 95, 7, 3};

// A tree of half-page size N of `count` distinct keys inserted in a fixed
// random order; its root.
template <int N>
const PageOf<N>* Fill(CMirvakDoc& doc, int count, unsigned seed)
{
    doc.BeginAtHalfPage(N);
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::mt19937 random(seed);
    std::shuffle(keys.begin(), keys.end(), random);
    Mirvak<std::uint16_t, N>& tree = *doc.Tree().As<N>();
    for (int i = 0; i < count; ++i)
        tree.Insert(keys[static_cast<std::size_t>(i)]);
    doc.TreeChanged();
    return tree.root;
}

template <int N>
const PageOf<N>* RootOf(const CMirvakDoc& doc)
{
    return doc.Tree().As<N>()->root;
}

template <class Page>
std::vector<std::uint16_t> KeysOf(const Page* page)
{
    return std::vector<std::uint16_t>(&page->keys[1], &page->keys[1] + page->count);
}

template <class Page>
int Height(const Page* root)
{
    int height = 0;
    for (const Page* page = root; page != nullptr && page->count > 0; page = page->children[0])
        ++height;
    return height;
}

template <class Page>
int KeysIn(const Page* page)
{
    int keys = page->count;
    if (page->children[0] != nullptr) {
        for (std::int16_t i = 0; i <= page->count; ++i)
            keys += KeysIn(page->children[i]);
    }
    return keys;
}

// The page at `path`.
template <class Page>
const Page* At(const Page* root, const Path& path)
{
    const Page* page = root;
    for (const std::int8_t slot : path)
        page = page->children[slot];
    return page;
}

// Every inner page's place, in level order.
template <class Page>
std::vector<Path> InnerPlaces(const Page* root)
{
    std::vector<Path> places;
    std::vector<Path> level{{}};
    while (!level.empty() && At(root, level.front())->children[0] != nullptr) {
        std::vector<Path> next;
        for (const Path& path : level) {
            places.push_back(path);
            for (std::int16_t i = 0; i <= At(root, path)->count; ++i) {
                Path child = path;
                child.push_back(static_cast<std::int8_t>(i));
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return places;
}

// What the drawing of a folded tree shows, sorted out of the recorded
// calls: its boxes in the order drawn, a marker's told by its grey inside.
struct Drawn {
    CRect box;
    bool marker = false;
    std::vector<std::pair<CPoint, std::string>> labels;
};
struct Drawing {
    std::vector<Drawn> boxes;
    std::vector<std::pair<CPoint, CPoint>> lines;
};

Drawing Sorted(const std::vector<RecordedCall>& calls)
{
    Drawing drawing;
    CPoint at;
    bool grey = false;
    for (const RecordedCall& call : calls) {
        const std::vector<int>& n = call.numbers;
        switch (call.kind) {
        case RecordedCall::Kind::brushColor:
            grey = static_cast<COLORREF>(n[0]) == kMarkerColor;
            break;
        case RecordedCall::Kind::rectangle:
            drawing.boxes.push_back({CRect{n[0], n[1], n[2], n[3]}, grey, {}});
            break;
        case RecordedCall::Kind::textOut:
            drawing.boxes.back().labels.push_back({CPoint{n[0], n[1]}, call.text});
            break;
        case RecordedCall::Kind::moveTo:
            at = CPoint{n[0], n[1]};
            break;
        case RecordedCall::Kind::lineTo:
            drawing.lines.emplace_back(at, CPoint{n[0], n[1]});
            break;
        default:
            break;
        }
    }
    return drawing;
}

// A view of `doc` in the overlap-free layout with `folds`.
struct FoldedView {
    FoldedView(CMirvakDoc& doc, const FoldState& folds)
    {
        view.SetDocument(&doc);
        view.SetLayout(TreeLayout::tidy);
        view.SetFolds(folds);
    }
    Drawing Draw()
    {
        RecordingDC dc(kText);
        view.OnDraw(&dc);
        canvas = view.GetCanvasSize(&dc);
        return Sorted(dc.calls);
    }
    CMirvakView view;
    CSize canvas;
};

// The drawing of `doc`'s tree with the pages `folded` says folded, against
// every rule: each shown page's box with its keys inside, apart from the
// others of its row and in key order; beside each folded page, sharing its
// right edge, a marker with the keys and levels below it; nothing drawn of
// what a fold hides; one line from each parent's key gap to each shown
// child; everything on the canvas.
template <int N>
void ExpectFoldedGeometry(CMirvakDoc& doc, const FoldState& folds, const std::function<bool(const Path&)>& folded)
{
    using Page = PageOf<N>;
    FoldedView fv(doc, folds);
    const Drawing drawing = fv.Draw();
    const Page* root = RootOf<N>(doc);
    const int height = Height(root);

    // The pages that should be shown, level by level.
    std::vector<std::vector<Path>> levels{{Path{}}};
    while (true) {
        std::vector<Path> next;
        for (const Path& path : levels.back()) {
            const Page* page = At(root, path);
            if (page->children[0] == nullptr || folded(path))
                continue;
            for (std::int16_t i = 0; i <= page->count; ++i) {
                Path child = path;
                child.push_back(static_cast<std::int8_t>(i));
                next.push_back(child);
            }
        }
        if (next.empty())
            break;
        levels.push_back(std::move(next));
    }
    std::size_t pages = 0;
    std::size_t markers = 0;
    for (const auto& level : levels) {
        pages += level.size();
        for (const Path& path : level)
            markers += At(root, path)->children[0] != nullptr && folded(path) ? 1 : 0;
    }
    ASSERT_EQ(drawing.boxes.size(), pages + markers);
    ASSERT_EQ(drawing.lines.size(), pages - 1);

    std::map<Path, CRect> pageBox;
    std::size_t next = 0;
    for (std::size_t d = 0; d < levels.size(); ++d) {
        SCOPED_TRACE(testing::Message() << "level " << d);
        const CRect* left = nullptr;
        for (const Path& path : levels[d]) {
            const Page* page = At(root, path);
            const Drawn& drawn = drawing.boxes[next++];
            ASSERT_FALSE(drawn.marker);
            pageBox[path] = drawn.box;
            ASSERT_EQ(drawn.labels.size(), static_cast<std::size_t>(page->count));
            for (std::int16_t i = 1; i <= page->count; ++i)
                EXPECT_EQ(drawn.labels[static_cast<std::size_t>(i - 1)].second, std::to_string(page->keys[i]));
            EXPECT_EQ(drawn.box.top, static_cast<int>(2 * d + 1) * kH - 1);
            // Apart from the box before it in the row, and on the canvas.
            if (left != nullptr) {
                EXPECT_LE(left->right, drawn.box.left) << "a box overlaps the one before it";
            }
            left = &drawn.box;
            std::vector<const Drawn*> own{&drawn};
            if (page->children[0] != nullptr && folded(path)) {
                // Its marker: beside it on its row, sharing its right edge,
                // with what lies below, counted here from the tree.
                const Drawn& marker = drawing.boxes[next++];
                ASSERT_TRUE(marker.marker);
                EXPECT_EQ(marker.box.left, drawn.box.right - 1);
                EXPECT_EQ(marker.box.top, drawn.box.top);
                EXPECT_EQ(marker.box.bottom, drawn.box.bottom);
                ASSERT_EQ(marker.labels.size(), 1u);
                EXPECT_EQ(marker.labels[0].second,
                          MarkerText(KeysIn(page) - page->count, height - 1 - static_cast<int>(path.size())));
                own.push_back(&marker);
                left = &marker.box;
            }
            for (const Drawn* box : own) {
                // Every label inside its box.
                for (const auto& [where, text] : box->labels) {
                    EXPECT_GT(where.x - kText.cx / 2, box->box.left) << text;
                    EXPECT_LT(where.x + (kText.cx + 1) / 2, box->box.right) << text;
                    EXPECT_GT(where.y, box->box.top) << text;
                    EXPECT_LT(where.y + kText.cy, box->box.bottom) << text;
                }
                EXPECT_GE(box->box.left, 0);
                EXPECT_LE(box->box.right, fv.canvas.cx);
                EXPECT_LE(box->box.bottom, fv.canvas.cy);
            }
        }
        if (testing::Test::HasFailure())
            return;
    }
    // One line to each shown child, from the parent's key gap.
    std::map<std::pair<int, int>, std::pair<CPoint, CPoint>> lineTo;
    for (const auto& line : drawing.lines)
        lineTo[{line.second.x, line.second.y}] = line;
    for (const auto& [path, box] : pageBox) {
        if (path.empty())
            continue;
        const Path parentPath(path.begin(), path.end() - 1);
        const CRect& parent = pageBox.at(parentPath);
        const int slotsLeft = (parent.left + parent.right) / 2 - (kW * At(root, parentPath)->count) / 2;
        const auto found = lineTo.find({(box.left + box.right) / 2, box.top});
        ASSERT_NE(found, lineTo.end());
        EXPECT_EQ(found->second.first, (CPoint{slotsLeft + path.back() * kW, parent.bottom}));
    }
}

template <int N>
void FoldsByHandAndFromALevelKeepEveryRule()
{
    using Page = PageOf<N>;
    struct Case {
        const char* what;
        int keys;
        std::function<void(const Page* root, FoldState& folds)> fold;
        std::function<bool(const Page* root, const Path&)> folded;
    };
    const std::vector<Case> cases = {
        {"the root", 300,
         [](const Page* root, FoldState& folds) { folds.FoldByHand(Height(root) - 1, KeysOf(root)); },
         [](const Page*, const Path& path) { return path.empty(); }},
        {"from level 1", 300, [](const Page*, FoldState& folds) { folds.FoldFromLevel(1); },
         [](const Page*, const Path& path) { return path.size() >= 1; }},
        {"from level 2, one page of it unfolded by hand", 2000,
         [](const Page* root, FoldState& folds) {
             folds.FoldFromLevel(2);
             folds.UnfoldByHand(Height(root) - 3, KeysOf(At(root, {1, 1})));
         },
         [](const Page*, const Path& path) { return path.size() >= 2 && path != Path{1, 1}; }},
        {"every second inner page", 2000,
         [](const Page* root, FoldState& folds) {
             const std::vector<Path> places = InnerPlaces(root);
             for (std::size_t i = 1; i < places.size(); i += 2)
                 folds.FoldByHand(Height(root) - 1 - static_cast<int>(places[i].size()), KeysOf(At(root, places[i])));
         },
         [](const Page* root, const Path& path) {
             const std::vector<Path> places = InnerPlaces(root);
             const auto at = std::find(places.begin(), places.end(), path);
             return at != places.end() && (at - places.begin()) % 2 == 1;
         }},
        {"just above the leaves", 2000, [](const Page* root, FoldState& folds) { folds.FoldFromLevel(Height(root) - 2); },
         [](const Page* root, const Path& path) { return static_cast<int>(path.size()) >= Height(root) - 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMirvakDoc doc;
        const Page* root = Fill<N>(doc, c.keys, 5);
        FoldState folds;
        c.fold(root, folds);
        ExpectFoldedGeometry<N>(doc, folds, [&](const Path& path) { return c.folded(root, path); });
    }
}

TEST(FoldedLayout, FoldsByHandAndFromALevelKeepEveryRule)
{
    for (const int n : halfpages::kSizes) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        WithHalfPage(n, [](auto size) { FoldsByHandAndFromALevelKeepEveryRule<decltype(size)::value>(); });
    }
}

TEST(FoldedLayout, FoldingNarrowsTheCanvasAndUnfoldingGivesItBack)
{
    for (const int n : halfpages::kSizes) {
    SCOPED_TRACE(testing::Message() << "n = " << n);
    CMirvakDoc doc;
    WithHalfPage(n, [&](auto size) { Fill<decltype(size)::value>(doc, 2000, 8); });
    FoldedView plain(doc, FoldState{});
    plain.Draw();
    FoldState folds;
    folds.FoldFromLevel(2);
    FoldedView folded(doc, folds);
    folded.Draw();
    EXPECT_LT(folded.canvas.cx, plain.canvas.cx / 4);
    EXPECT_LT(folded.canvas.cy, plain.canvas.cy);
    folds.UnfoldAll();
    FoldedView again(doc, folds);
    const Drawing drawing = again.Draw();
    EXPECT_EQ(again.canvas, plain.canvas);
    EXPECT_TRUE(std::none_of(drawing.boxes.begin(), drawing.boxes.end(), [](const Drawn& d) { return d.marker; }));
    }
}

// Folding or unfolding one page changes the layout as laying it out afresh
// does: item for item, with the canvas. (Around a focus it is made afresh.)
template <int N>
void FoldingOrUnfoldingOnePageComesOutAsTheLayoutMadeAfresh()
{
    using Page = PageOf<N>;
    using Pages = LivePagesOf<N>;
    using Rule = RuleOf<N>;
    using Layout = TidyLayoutOf<const Page*>;
    auto same = [](const Layout& a, const Layout& b) -> testing::AssertionResult {
        if (a.canvas != b.canvas)
            return testing::AssertionFailure() << "canvas " << a.canvas.cx << " x " << a.canvas.cy << " for "
                                               << b.canvas.cx << " x " << b.canvas.cy;
        if (a.levels.size() != b.levels.size())
            return testing::AssertionFailure() << a.levels.size() << " levels for " << b.levels.size();
        for (std::size_t d = a.levels.size(); d-- > 0;) {
            if (a.levels[d].size() != b.levels[d].size())
                return testing::AssertionFailure() << "level " << d << ": " << a.levels[d].size() << " items for "
                                                   << b.levels[d].size();
            for (std::size_t i = 0; i < a.levels[d].size(); ++i) {
                const auto& x = a.levels[d][i];
                const auto& y = b.levels[d][i];
                if (x.page != y.page || x.centreX != y.centreX || x.parentX != y.parentX || x.firstChild != y.firstChild ||
                    x.children != y.children || x.childrenAt != y.childrenAt || x.folded != y.folded ||
                    x.focus != y.focus)
                    return testing::AssertionFailure() << "level " << d << ", item " << i << ": centre " << x.centreX
                                                       << " for " << y.centreX << ", line from " << x.parentX << " for "
                                                       << y.parentX << ", children at " << x.childrenAt << " for "
                                                       << y.childrenAt;
            }
        }
        return testing::AssertionSuccess();
    };
    for (const int keys : {60, 2000, 65536}) {
        SCOPED_TRACE(testing::Message() << keys << " keys");
        CMirvakDoc doc;
        const Page* root = Fill<N>(doc, keys, static_cast<unsigned>(keys));
        const int height = Height(root);
        FoldState folds;
        folds.FoldFromLevel(std::max(1, height - 3));
        Layout layout;
        LayOutTidy<Pages>(root, kW, kH, kMarkers, Rule(folds, root), layout);
        std::mt19937 random(static_cast<unsigned>(keys) + 1);
        for (int step = 0; step < 40; ++step) {
            // A page shown with something below it, at random.
            std::vector<std::pair<std::size_t, int>> inner;
            for (std::size_t d = 0; d < layout.levels.size(); ++d) {
                for (std::size_t i = 0; i < layout.levels[d].size(); ++i) {
                    if (layout.levels[d][i].children > 0 || layout.levels[d][i].folded)
                        inner.emplace_back(d, static_cast<int>(i));
                }
            }
            ASSERT_FALSE(inner.empty());
            const auto [level, index] = inner[random() % inner.size()];
            const LaidPageOf<const Page*> laid = layout.levels[level][static_cast<std::size_t>(index)];
            SCOPED_TRACE(testing::Message() << "step " << step << (laid.folded ? ": unfolding" : ": folding")
                                            << " level " << level << ", page " << index);
            const int pageHeight = height - 1 - static_cast<int>(level);
            if (laid.folded) {
                folds.UnfoldByHand(pageHeight, KeysOf(laid.page));
                const Rule rule(folds, root);
                Layout sub;
                LayOutTidy<Pages>(laid.page, kW, kH, kMarkers, rule.From(static_cast<int>(level)), sub);
                ASSERT_TRUE(UnfoldTidy<Pages>(layout, level, index, sub));
            } else {
                folds.FoldByHand(pageHeight, KeysOf(laid.page));
                ASSERT_TRUE(FoldTidy<Pages>(layout, level, index));
            }
            Layout afresh;
            LayOutTidy<Pages>(root, kW, kH, kMarkers, Rule(folds, root), afresh);
            ASSERT_TRUE(same(layout, afresh));
        }
    }
}

TEST(FoldedLayout, FoldingOrUnfoldingOnePageComesOutAsTheLayoutMadeAfresh)
{
    for (const int n : halfpages::kSizes) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        WithHalfPage(n, [](auto size) {
            FoldingOrUnfoldingOnePageComesOutAsTheLayoutMadeAfresh<decltype(size)::value>();
        });
    }
}

// A fold by hand belongs to the page's keys at its height: it stays with
// what remains of the page when pages split and merge and the root splits
// and gives way, and marks nothing in the document.
struct OutlivingCase {
    int n;
    const char* tree;                     // the first page of level 1 is folded
    std::vector<std::uint16_t> inserted;  // into its subtree and beside it, until it splits
};

template <int N>
void FoldsByHandOutliveChangesOfTheTreeAroundThem(const OutlivingCase& c)
{
    using Page = PageOf<N>;
    CMirvakDoc doc;
    doc.BeginAtHalfPage(N);
    treetext::Assign(*doc.Tree().As<N>(), c.tree);
    doc.TreeChanged();
    doc.SetModifiedFlag(false);
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    // The first page of level 1, folded as a click folds it.
    const std::vector<std::uint16_t> foldedKeys = KeysOf(At(RootOf<N>(doc), {0}));
    view.ToggleFold(1, 0);
    EXPECT_EQ(view.FoldedAt({0}), true);
    EXPECT_EQ(view.FoldedAt({1}), false);
    EXPECT_EQ(view.FoldedAt({0, 1}), std::nullopt);
    EXPECT_FALSE(doc.IsModified());

    // Keys into its subtree and beside it, until it splits: both halves
    // keep the fold, the other pages stay open.
    for (const std::uint16_t key : c.inserted)
        doc.InsertKey(key);
    const Page* root = RootOf<N>(doc);
    int foldedPages = 0;
    int openPages = 0;
    for (const Path& path : InnerPlaces(root)) {
        if (path.empty() || At(root, path)->children[0]->children[0] != nullptr)
            continue;  // the pages above the leaves' parents
        const std::vector<std::uint16_t> keys = KeysOf(At(root, path));
        const bool wasFolded = std::any_of(keys.begin(), keys.end(), [&](std::uint16_t k) {
            return std::find(foldedKeys.begin(), foldedKeys.end(), k) != foldedKeys.end();
        });
        const std::optional<bool> shown = view.FoldedAt(path);
        if (!shown)
            continue;
        EXPECT_EQ(*shown, wasFolded) << treetext::Print(At(root, path));
        ++(*shown ? foldedPages : openPages);
    }
    EXPECT_GE(foldedPages, 1);
    EXPECT_GE(openPages, 1);

    // Every key of the folded page gone: the fold went with them, and the
    // pages that merged are open.
    for (std::uint16_t key = 1; key <= 45; ++key)
        doc.RemoveKey(key);
    for (const Path& path : InnerPlaces(RootOf<N>(doc))) {
        EXPECT_NE(view.FoldedAt(path), true) << treetext::Print(At(RootOf<N>(doc), path));
    }
}

TEST(FoldedLayout, FoldsByHandOutliveChangesOfTheTreeAroundThem)
{
    const std::vector<std::uint16_t> forTwoKeys = {1, 2, 3, 11, 12, 13, 26, 28, 29, 36, 37, 41, 42, 43, 44, 45};
    const OutlivingCase cases[] = {
        {1, "[50] ([20 30] ([5 10] [25 27] [35 40]) [70 90] ([55 60] [75 80] [95 99]))", forTwoKeys},
        {2, "[50] ([20 30] ([5 10] [25 27] [35 40]) [70 90] ([55 60] [75 80] [95 99]))", forTwoKeys},
        {3,
         "[50] ([20 30 40] ([5 10 15] [25 27 28] [32 35 37] [41 42 43]) "
         "[70 80 90] ([55 60 65] [75 76 77] [85 86 87] [95 96 97]))",
         {1, 2, 3, 4, 6, 7, 8, 9, 21, 22, 23, 24, 31, 33, 34, 36}},
        {4,
         "[50] ([20 30 40 45] ([1 2 3 4] [21 22 23 24] [31 32 33 34] [41 42 43 44] [46 47 48 49]) "
         "[70 80 90 95] ([51 52 53 54] [71 72 73 74] [81 82 83 84] [91 92 93 94] [96 97 98 99]))",
         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 35, 36, 37, 38, 39}},
    };
    for (const OutlivingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ": " << c.tree);
        WithHalfPage(c.n, [&](auto size) { FoldsByHandOutliveChangesOfTheTreeAroundThem<decltype(size)::value>(c); });
    }
}

// Automatic folding for a window's width: the way to the focus and the
// focus itself open, their siblings shown, and the picture within the
// width whenever the least there is fits it (a narrow width does not
// always: up to 2n + 1 siblings with their markers on one row take about
// 1500 n units).
template <int N>
void AutomaticFoldingKeepsTheWayToTheFocusOpenWithinTheWidth()
{
    for (const int keys : {300, 5000, 65536}) {
        CMirvakDoc doc;
        const PageOf<N>* root = Fill<N>(doc, keys, 21);
        for (const std::uint16_t focus : {std::uint16_t{0}, std::uint16_t{40000}, std::uint16_t{65535}}) {
            for (const int width : {1600, 3000, 6000}) {
                SCOPED_TRACE(testing::Message() << keys << " keys, the way to " << focus << ", " << width << " wide");
                CMirvakView view;
                view.SetDocument(&doc);
                view.SetLayout(TreeLayout::tidy);
                view.SetFocusKey(focus);
                view.SetFoldWidth(width);
                QImage probe(1, 1, QImage::Format_RGB32);
                QPainter painter(&probe);
                CDC dc(&painter);
                const CSize canvas = view.GetCanvasSize(&dc);
                const std::vector<Path> paths = view.FocusPaths();
                ASSERT_EQ(paths.size(), 1u);
                const Path& path = paths.front();
                // The way down and the focus: shown, and open.
                for (std::size_t d = 0; d <= path.size(); ++d) {
                    const Path part(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(d));
                    if (At(root, part)->children[0] != nullptr) {
                        EXPECT_EQ(view.FoldedAt(part), false) << "level " << d;
                    }
                    // Its siblings shown.
                    if (d > 0) {
                        Path sibling = part;
                        for (std::int16_t i = 0; i <= At(root, Path(part.begin(), part.end() - 1))->count; ++i) {
                            sibling.back() = static_cast<std::int8_t>(i);
                            EXPECT_TRUE(view.FoldedAt(sibling).has_value() || At(root, sibling)->children[0] == nullptr)
                                << "sibling " << i << " on level " << d;
                        }
                    }
                }
                // The way to the leaf where the key is or would be, or to
                // the inner page that holds it.
                if (At(root, path)->children[0] != nullptr) {
                    const std::vector<std::uint16_t> end = KeysOf(At(root, path));
                    ASSERT_NE(std::find(end.begin(), end.end(), focus), end.end());
                }
                // Within the width unless not even the least there is fits
                // it, and folded only as far as that needs.
                ASSERT_TRUE(view.Folds().AutoLevel().has_value());
                EXPECT_TRUE(canvas.cx <= width || *view.Folds().AutoLevel() == 0) << canvas.cx << " wide";
                // The least there is: siblings of pages of up to 2n keys
                // with their markers.
                if (width >= 1500 * N) {
                    EXPECT_LE(canvas.cx, width);
                }
                FoldState deeper = view.Folds();
                deeper.SetAutoLevel(*view.Folds().AutoLevel() + 1);
                CMirvakView probeView;
                probeView.SetDocument(&doc);
                probeView.SetLayout(TreeLayout::tidy);
                probeView.SetFolds(deeper);
                EXPECT_GT(probeView.GetCanvasSize(&dc).cx, width);
            }
        }
    }
}

TEST(FoldedLayout, AutomaticFoldingKeepsTheWayToTheFocusOpenWithinTheWidth)
{
    for (const int n : halfpages::kSizes) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        WithHalfPage(n, [](auto size) {
            AutomaticFoldingKeepsTheWayToTheFocusOpenWithinTheWidth<decltype(size)::value>();
        });
    }
}

// Counts what it draws, as it draws it.
class CountingDC final : public CDC {
public:
    using CDC::CDC;
    bool Rectangle(int left, int top, int right, int bottom) override
    {
        ++drawn;
        return CDC::Rectangle(left, top, right, bottom);
    }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override
    {
        ++drawn;
        CDC::FillSolidRect(x, y, cx, cy, color);
    }
    bool LineTo(int x, int y) override
    {
        ++drawn;
        return CDC::LineTo(x, y);
    }
    bool TextOut(int x, int y, const char* text, int length) override
    {
        ++texts;
        return CDC::TextOut(x, y, text, length);
    }
    int drawn = 0;
    int texts = 0;
};

// The levels of detail: too small for its texts, the tree is drawn in
// outline, its rows as runs where pages are narrower than a box can be, and
// nothing that could not be seen; every level stays a row of its own and
// the marked page stands out.
template <int N>
void TooSmallForItsTextsTheTreeIsDrawnInOutline()
{
    using Page = PageOf<N>;
    CMirvakDoc doc;
    const Page* root = Fill<N>(doc, 65536, 3);
    doc.SetLiveMarks({PageMark{Path(static_cast<std::size_t>(Height(root) - 1), 0), {}, PageRole::Concerned}});
    std::size_t pages = 0;
    for (std::vector<const Page*> level{root}; !level.empty();) {
        pages += level.size();
        std::vector<const Page*> next;
        for (const Page* page : level) {
            for (std::int16_t i = 0; page->children[0] != nullptr && i <= page->count; ++i)
                next.push_back(page->children[i]);
        }
        level = std::move(next);
    }

    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    view.FitInto(CSize{1600, 1000});
    ASSERT_LT(view.GetZoom(), 0.1);
    const double scale = view.GetZoom() / 100;
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CountingDC dc(&painter);
    const CSize canvas = view.GetCanvasSize(&dc);
    // The whole tree in the picture.
    EXPECT_LE(std::ceil(canvas.cx * scale), 1600);
    EXPECT_LE(std::ceil(canvas.cy * scale), 1000);
    dc.SetScale(scale);
    view.OnDraw(&dc);
    painter.end();
    EXPECT_EQ(dc.texts, 0);
    // Far fewer marks than pages, no more than a row of the picture holds,
    // one in every kLeastBoxUnits pixels.
    const int levels = Height(root);
    EXPECT_LT(dc.drawn, static_cast<int>(pages) / 2);
    EXPECT_LT(dc.drawn, static_cast<int>(levels * 1600 / kLeastBoxUnits));

    // Each level a row of marks of its own, spread over the height; the
    // lowest across the whole width; the marked leaf in its colour.
    std::vector<int> darkOnLine(static_cast<std::size_t>(image.height()), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkOnLine[static_cast<std::size_t>(y)] += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    int rows = 0;
    int lowestRow = -1;
    int lowestDark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int dark = darkOnLine[static_cast<std::size_t>(y)];
        if (dark > 0 && (y == 0 || darkOnLine[static_cast<std::size_t>(y - 1)] == 0)) {
            ++rows;
            lowestRow = y;
            lowestDark = 0;
        }
        lowestDark = std::max(lowestDark, dark);
    }
    EXPECT_EQ(rows, levels);
    EXPECT_GT(lowestRow, 1000 / 2);
    EXPECT_GT(lowestDark, 1400);
    const QRgb fill = qRgb(GetRValue(kMarkedPageColor), GetGValue(kMarkedPageColor), GetBValue(kMarkedPageColor));
    int marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < 40; ++x)
            marked += image.pixel(x, y) == fill ? 1 : 0;
    }
    EXPECT_GT(marked, 0);
}

TEST(FoldedLayout, TooSmallForItsTextsTheTreeIsDrawnInOutline)
{
    for (const int n : halfpages::kSizes) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        WithHalfPage(n, [](auto size) { TooSmallForItsTextsTheTreeIsDrawnInOutline<decltype(size)::value>(); });
    }
}

}  // namespace
