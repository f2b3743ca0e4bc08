// The tree view's drawing: the calls OnDraw and DrawPage make on the device
// context, recorded call for call, and one paint through the real CDC into
// an image.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "tests/support/BracketTree.h"
#include "tests/support/RecordingDC.h"
#include "view/MirvakView.h"

namespace {

using Calls = std::vector<std::string>;
using Page = CMirvakView::Page;

// Reports the first call where `actual` and `expected` part, with a few
// calls either side; lists of any length stay readable.
testing::AssertionResult SameCalls(const Calls& actual, const Calls& expected)
{
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
        return testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(a - actual.begin());
    auto excerpt = [at](const Calls& calls) {
        std::string out;
        const std::size_t from = at >= 3 ? at - 3 : 0;
        for (std::size_t i = from; i < std::min(calls.size(), at + 4); ++i)
            out += "\n    " + std::string(i == at ? "> " : "  ") + "[" + std::to_string(i) + "] " + calls[i];
        return out.empty() ? std::string("\n    (none)") : out;
    };
    return testing::AssertionFailure() << actual.size() << " calls, expected " << expected.size()
                                       << "; first difference at call " << at << "\n  drawn:" << excerpt(actual)
                                       << "\n  expected:" << excerpt(expected);
}

// A document with its view, drawing onto a recording context.
struct DrawnDocument {
    explicit DrawnDocument(const char* tree = nullptr)
    {
        if (tree != nullptr)
            treetext::Assign(doc.m_tree, tree);
        view.SetDocument(&doc);
    }

    Calls Draw(CSize extent = CSize{35, 16})
    {
        RecordingDC dc(extent);
        view.OnDraw(&dc);
        return dc.Described();
    }

    CMirvakDoc doc;
    CMirvakView view;
};

TEST(TreeDrawing, TwoLevelTreeCallForCall)
{
    DrawnDocument drawn("[30 60] ([10 20] [40 50] [70 80 90])");
    const Calls expected = {
        // root: span 0 + 1000, row 1; k 2, s 333, hw 45, cx 500, y 16
        R"(GetTextExtent "65535")",
        "Rectangle 453 15 547 33",
        // (10 20): span 0 + 333, parent point 455, row 3; cx 166, y 48
        R"(GetTextExtent "65535")",
        "Rectangle 119 47 213 65",
        "MoveTo 455 33",
        "LineTo 166 47",
        "SetTextAlign 6",
        R"(TextOut 143 48 "10")",
        "SetTextAlign 6",
        R"(TextOut 188 48 "20")",
        // back in the root: its first key
        "SetTextAlign 6",
        R"(TextOut 477 16 "30")",
        // (40 50): span 333 + 333, parent point 500; cx 499
        R"(GetTextExtent "65535")",
        "Rectangle 452 47 546 65",
        "MoveTo 500 33",
        "LineTo 499 47",
        "SetTextAlign 6",
        R"(TextOut 476 48 "40")",
        "SetTextAlign 6",
        R"(TextOut 521 48 "50")",
        // the root's second key
        "SetTextAlign 6",
        R"(TextOut 522 16 "60")",
        // (70 80 90): span 666 + 333, parent point 545; k 3, hw 67, cx 832
        R"(GetTextExtent "65535")",
        "Rectangle 763 47 901 65",
        "MoveTo 545 33",
        "LineTo 832 47",
        "SetTextAlign 6",
        R"(TextOut 787 48 "70")",
        "SetTextAlign 6",
        R"(TextOut 832 48 "80")",
        "SetTextAlign 6",
        R"(TextOut 877 48 "90")",
    };
    EXPECT_TRUE(SameCalls(drawn.Draw(), expected));
}

// Whole trees drawn by OnDraw with text 35 by 16: W = 45, H = 16.
struct DrawingCase {
    const char* what;
    const char* tree;  // null: the tree's root pointer itself is null
    Calls calls;
};

const DrawingCase kDrawingCases[] = {
    {"an empty root page draws nothing, not even a measurement", "[]", {}},
    {"a null root draws nothing", nullptr, {}},
    {"one key: hw 22, no line",
     "[7]",
     {R"(GetTextExtent "65535")", "Rectangle 476 15 524 33", "SetTextAlign 6", R"(TextOut 500 16 "7")"}},
    {"three keys: W x k = 135 is odd, hw truncates to 67, box 134 + 4 wide",
     "[1 2 3]",
     {R"(GetTextExtent "65535")", "Rectangle 431 15 569 33", "SetTextAlign 6", R"(TextOut 455 16 "1")",
      "SetTextAlign 6", R"(TextOut 500 16 "2")", "SetTextAlign 6", R"(TextOut 545 16 "3")"}},
    {"four keys: hw 90",
     "[1 2 3 4]",
     {R"(GetTextExtent "65535")", "Rectangle 408 15 592 33", "SetTextAlign 6", R"(TextOut 432 16 "1")",
      "SetTextAlign 6", R"(TextOut 477 16 "2")", "SetTextAlign 6", R"(TextOut 522 16 "3")", "SetTextAlign 6",
      R"(TextOut 567 16 "4")"}},
    {"labels are unsigned decimal: no sign above 32767, no padding",
     "[0 32768 65535]",
     {R"(GetTextExtent "65535")", "Rectangle 431 15 569 33", "SetTextAlign 6", R"(TextOut 455 16 "0")",
      "SetTextAlign 6", R"(TextOut 500 16 "32768")", "SetTextAlign 6", R"(TextOut 545 16 "65535")"}},
};

TEST(TreeDrawing, SmallTrees)
{
    for (const DrawingCase& c : kDrawingCases) {
        SCOPED_TRACE(c.what);
        DrawnDocument drawn(c.tree != nullptr ? c.tree : "[]");
        Page* const root = drawn.doc.m_tree.root;
        if (c.tree == nullptr)
            drawn.doc.m_tree.root = nullptr;
        const Calls calls = drawn.Draw();
        drawn.doc.m_tree.root = root;
        EXPECT_TRUE(SameCalls(calls, c.calls));
    }
}

// One page, a leaf (10 20), drawn by DrawPage itself with the given span,
// parent point and row; text 35 by 16.
struct PageCase {
    const char* what;
    bool null;
    int spanLeft, spanWidth, parentX, row;
    Calls calls;
};

const PageCase kPageCases[] = {
    {"parent point 0: no line", false, 0, 333, 0, 3,
     {R"(GetTextExtent "65535")", "Rectangle 119 47 213 65", "SetTextAlign 6", R"(TextOut 143 48 "10")",
      "SetTextAlign 6", R"(TextOut 188 48 "20")"}},
    {"parent point 1: a line", false, 0, 333, 1, 3,
     {R"(GetTextExtent "65535")", "Rectangle 119 47 213 65", "MoveTo 1 33", "LineTo 166 47", "SetTextAlign 6",
      R"(TextOut 143 48 "10")", "SetTextAlign 6", R"(TextOut 188 48 "20")"}},
    {"parent point left of the canvas: still a line", false, 0, 333, -25, 3,
     {R"(GetTextExtent "65535")", "Rectangle 119 47 213 65", "MoveTo -25 33", "LineTo 166 47", "SetTextAlign 6",
      R"(TextOut 143 48 "10")", "SetTextAlign 6", R"(TextOut 188 48 "20")"}},
    {"row 5: y 80, the line starts on the bottom of row 3's box", false, 0, 333, 455, 5,
     {R"(GetTextExtent "65535")", "Rectangle 119 79 213 97", "MoveTo 455 65", "LineTo 166 79", "SetTextAlign 6",
      R"(TextOut 143 80 "10")", "SetTextAlign 6", R"(TextOut 188 80 "20")"}},
    {"span 0 at the left edge: the box reaches past x = 0 and stays there", false, 0, 0, 3, 3,
     {R"(GetTextExtent "65535")", "Rectangle -47 47 47 65", "MoveTo 3 33", "LineTo 0 47", "SetTextAlign 6",
      R"(TextOut -23 48 "10")", "SetTextAlign 6", R"(TextOut 22 48 "20")"}},
    {"span 1 past the right edge", false, 999, 1, 3, 3,
     {R"(GetTextExtent "65535")", "Rectangle 952 47 1046 65", "MoveTo 3 33", "LineTo 999 47", "SetTextAlign 6",
      R"(TextOut 976 48 "10")", "SetTextAlign 6", R"(TextOut 1021 48 "20")"}},
    {"a null page draws nothing", true, 0, 333, 455, 3, {}},
};

TEST(TreeDrawing, OnePageBySpanParentPointAndRow)
{
    DrawnDocument drawn;
    const Page* const leaf = treetext::Parse("[10 20]");
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.what);
        RecordingDC dc;
        drawn.view.DrawPage(&dc, c.null ? nullptr : leaf, c.spanLeft, c.spanWidth, c.parentX, c.row);
        EXPECT_TRUE(SameCalls(dc.Described(), c.calls));
    }
    delete leaf;
}

// The drawing of a tree as its rules give it, in plain int arithmetic, for
// trees too large to write out by hand. `narrowest` gets the smallest child
// span handed to a page; `unlinked` counts the pages other than the root
// whose parent point is 0.
struct ExpectedDrawing {
    Calls calls;
    int narrowest = INT_MAX;
    int unlinked = 0;

    void Draw(const Page* page, int spanLeft, int spanWidth, int parentX, int row, CSize extent)
    {
        if (page == nullptr)
            return;
        const int w = extent.cx + 10;
        const int h = extent.cy;
        const int k = page->count;
        const int hw = w * k / 2;
        const int s = spanWidth / (k + 1);
        const int cx = spanLeft + spanWidth / 2;
        const int y = row * h;
        auto numbers = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b); };
        calls.push_back(R"(GetTextExtent "65535")");
        calls.push_back("Rectangle " + numbers(cx - hw - 2, y - 1) + " " + numbers(cx + hw + 2, y + h + 1));
        if (parentX != 0) {
            calls.push_back("MoveTo " + numbers(parentX, (row - 1) * h + 1));
            calls.push_back("LineTo " + numbers(cx, y - 1));
        } else if (row != 1) {
            ++unlinked;
        }
        if (page->children[0] != nullptr)
            narrowest = std::min(narrowest, s);
        Draw(page->children[0], spanLeft, s, cx - hw, row + 2, extent);
        for (int i = 1; i <= k; ++i) {
            calls.push_back("SetTextAlign 6");
            calls.push_back("TextOut " + numbers(cx - hw + (i - 1) * w + w / 2, y) + " \"" +
                            std::to_string(page->keys[i]) + "\"");
            Draw(page->children[i], spanLeft + i * s, s, cx - hw + i * w, row + 2, extent);
        }
    }
};

std::vector<std::uint16_t> EveryKey(bool shuffled)
{
    std::vector<std::uint16_t> keys(65536);
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = static_cast<std::uint16_t>(i);
    if (shuffled) {
        std::mt19937 rng(0x4d697276u);
        for (std::size_t i = keys.size() - 1; i > 0; --i)
            std::swap(keys[i], keys[rng() % (i + 1)]);
    }
    return keys;
}

// Deep down the child spans shrink to a few units and then to 0; every page
// is still drawn, full width, wherever its span puts it, the labels come out
// in ascending order, and the pages whose parent point works out to x = 0
// (the leftmost ones of span 0 or 1) have no line.
TEST(TreeDrawing, EveryKeyDeepTree)
{
    const struct {
        const char* what;
        bool shuffled;
        CSize extent;
    } cases[] = {
        {"inserted ascending, text 35 x 16", false, CSize{35, 16}},
        {"inserted in a random order, text 35 x 16", true, CSize{35, 16}},
        {"inserted in a random order, printer text 73 x 35", true, CSize{73, 35}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnDocument drawn;
        for (const std::uint16_t key : EveryKey(c.shuffled))
            drawn.doc.m_tree.Insert(key);
        ExpectedDrawing expected;
        expected.Draw(drawn.doc.m_tree.root, 0, 1000, 0, 1, c.extent);
        ASSERT_EQ(expected.narrowest, 0) << "the tree is not deep enough for spans of 0";
        ASSERT_GT(expected.unlinked, 0) << "no page below the root has its parent point at x = 0";

        const Calls calls = drawn.Draw(c.extent);
        EXPECT_TRUE(SameCalls(calls, expected.calls));

        std::vector<std::uint16_t> labels;
        for (const std::string& call : calls) {
            if (call.starts_with("TextOut "))
                labels.push_back(static_cast<std::uint16_t>(std::stoul(call.substr(call.find('"') + 1))));
        }
        EXPECT_EQ(labels, EveryKey(false));
    }
}

// The real device context on an image: the one box of a one-key tree has
// its outline exactly where the measured font puts it, white inside around
// the label, and nothing is drawn outside it.
TEST(TreePaint, OneKeyBoxOnImage)
{
    DrawnDocument drawn("[7]");
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QFontMetrics metrics(painter.font(), &image);
    {
        CDC dc(&painter);
        drawn.view.OnDraw(&dc);
    }
    painter.end();

    const int w = metrics.horizontalAdvance(QStringLiteral("65535")) + 10;
    const int h = metrics.height();
    const int hw = w / 2;
    // The outline covers left..right - 1 and top..bottom - 1.
    const int left = 500 - hw - 2, top = h - 1, right = 500 + hw + 2, bottom = 2 * h + 1;
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    auto white = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };

    for (int x = left; x < right; ++x) {
        EXPECT_TRUE(dark(x, top)) << "top edge at x " << x;
        EXPECT_TRUE(dark(x, bottom - 1)) << "bottom edge at x " << x;
    }
    for (int y = top; y < bottom; ++y) {
        EXPECT_TRUE(dark(left, y)) << "left edge at y " << y;
        EXPECT_TRUE(dark(right - 1, y)) << "right edge at y " << y;
        // Just inside the outline, well away from the narrow label.
        EXPECT_TRUE(y == top || y == bottom - 1 || (white(left + 1, y) && white(right - 2, y)))
            << "inside the box at y " << y;
    }
    int outside = 0;
    int inkLeft = INT_MAX, inkRight = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBox = x >= left && x < right && y >= top && y < bottom;
            if (!inBox && !white(x, y))
                ++outside;
            if (x > left && x < right - 1 && y > top && y < bottom - 1 && dark(x, y)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    EXPECT_EQ(outside, 0) << "pixels drawn outside the box";
    ASSERT_LE(inkLeft, inkRight) << "no label inside the box";
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, 500.0, 3.0) << "the label is not centred on x 500";
}

// Boxes are filled: where deep pages overlap, a box drawn later covers the
// outline of the one drawn before it.
TEST(TreePaint, LaterBoxCoversEarlierOne)
{
    DrawnDocument drawn;
    const Page* const first = treetext::Parse("[7]");
    const Page* const second = treetext::Parse("[8]");
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QFontMetrics metrics(painter.font(), &image);
    const int hw = (metrics.horizontalAdvance(QStringLiteral("65535")) + 10) / 2;
    const int h = metrics.height();
    {
        CDC dc(&painter);
        drawn.view.DrawPage(&dc, first, 0, 1000, 0, 1);    // centred on x 500
        drawn.view.DrawPage(&dc, second, 40, 1000, 0, 1);  // centred on x 540, over the first
    }
    painter.end();
    delete first;
    delete second;

    const int firstRightEdge = 500 + hw + 1;
    ASSERT_LT(540 - hw - 2, firstRightEdge - 2) << "the boxes do not overlap";
    const int white = qRgb(255, 255, 255);
    // The first box's right edge, within the second box's inside and well
    // left of its label.
    int covered = 0;
    for (int y = h; y < 2 * h; ++y)
        covered += image.pixel(firstRightEdge, y) == static_cast<QRgb>(white) ? 1 : 0;
    EXPECT_EQ(covered, h) << "the second box left the first one's edge showing";
}

}  // namespace
