// The overlap-free layout checked by its geometry, the marks on the live
// tree in both layouts, and repaints of part of the canvas: the
// same pixels as the whole drawing there, from only the pages that meet it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/Print.h"
#include "tests/support/BracketTree.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/TreeCheck.h"
#include "view/MirvakView.h"
#include "view/TreeDrawing.h"

namespace {

using Page = CMirvakView::Page;

constexpr CSize kText{35, 16};  // every text as the recording measures it: W = 45, H = 16

// The pages of `root` level by level, each level from left to right.
std::vector<std::vector<const Page*>> PagesByLevel(const Page* root)
{
    std::vector<std::vector<const Page*>> levels{{root}};
    while (levels.back().front()->children[0] != nullptr) {
        std::vector<const Page*> next;
        for (const Page* page : levels.back()) {
            for (std::int16_t i = 0; i <= page->count; ++i)
                next.push_back(page->children[i]);
        }
        levels.push_back(std::move(next));
    }
    return levels;
}

// A tree of `levels` levels from keys in a fixed random order.
void FillToLevels(CMirvakDoc& doc, int levels, unsigned seed)
{
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::mt19937 random(seed);
    std::shuffle(keys.begin(), keys.end(), random);
    for (const std::uint16_t key : keys) {
        if (treecheck::Height(doc.m_tree) == levels && doc.m_tree.root->count > 0)
            break;
        doc.m_tree.Insert(key);
    }
}

// What the tidy drawing drew, sorted out of the recorded calls.
struct DrawnBox {
    CRect box;
    std::vector<std::pair<CPoint, std::string>> labels;  // where each text is centred at its top, and the text
};
struct DrawnLine {
    CPoint from, to;
};
struct TidyDrawing {
    std::vector<DrawnBox> boxes;  // in the order drawn
    std::vector<DrawnLine> lines;
};

TidyDrawing Sorted(const std::vector<RecordedCall>& calls)
{
    TidyDrawing drawing;
    CPoint at;
    for (const RecordedCall& call : calls) {
        const std::vector<int>& n = call.numbers;
        switch (call.kind) {
        case RecordedCall::Kind::rectangle:
            drawing.boxes.push_back({CRect{n[0], n[1], n[2], n[3]}, {}});
            break;
        case RecordedCall::Kind::textOut:
            drawing.boxes.back().labels.push_back({CPoint{n[0], n[1]}, call.text});
            break;
        case RecordedCall::Kind::moveTo:
            at = CPoint{n[0], n[1]};
            break;
        case RecordedCall::Kind::lineTo:
            drawing.lines.push_back({at, CPoint{n[0], n[1]}});
            break;
        default:
            break;
        }
    }
    return drawing;
}

// The tidy layout of `doc`'s tree, recorded, against every rule of the
// layout: boxes apart, labels inside, one row per level, x ascending with
// the keys, one line from each parent's key gap to each child.
void ExpectTidyGeometry(CMirvakDoc& doc)
{
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    RecordingDC dc(kText);
    view.OnDraw(&dc);
    const TidyDrawing drawing = Sorted(dc.calls);
    const CSize canvas = view.GetCanvasSize(&dc);
    const int W = kText.cx + 10;
    const int H = kText.cy;

    const std::vector<std::vector<const Page*>> levels = PagesByLevel(doc.m_tree.root);
    std::size_t pages = 0;
    for (const auto& level : levels)
        pages += level.size();
    ASSERT_EQ(drawing.boxes.size(), pages);
    ASSERT_EQ(drawing.lines.size(), pages - 1);

    // Each page's box, found by its keys: the labels name them in order.
    std::map<const Page*, CRect> boxOf;
    std::size_t next = 0;
    int rowBottom = 0;
    for (std::size_t d = 0; d < levels.size(); ++d) {
        SCOPED_TRACE(testing::Message() << "level " << d);
        const CRect* left = nullptr;
        std::uint16_t lastKey = 0;
        for (std::size_t j = 0; j < levels[d].size(); ++j) {
            const Page* page = levels[d][j];
            const DrawnBox& drawn = drawing.boxes[next++];
            boxOf[page] = drawn.box;
            ASSERT_EQ(drawn.labels.size(), static_cast<std::size_t>(page->count));
            for (std::int16_t i = 1; i <= page->count; ++i) {
                const auto& [where, text] = drawn.labels[static_cast<std::size_t>(i - 1)];
                EXPECT_EQ(text, std::to_string(page->keys[i]));
                // The label's extent lies inside the box's border.
                EXPECT_GT(where.x - kText.cx / 2, drawn.box.left);
                EXPECT_LT(where.x + (kText.cx + 1) / 2, drawn.box.right);
                EXPECT_GT(where.y, drawn.box.top);
                EXPECT_LT(where.y + kText.cy, drawn.box.bottom);
            }
            // One row per level, below the row above.
            const CRect& first = boxOf[levels[d].front()];
            EXPECT_EQ(drawn.box.top, first.top);
            EXPECT_EQ(drawn.box.bottom, first.bottom);
            if (d > 0 && j == 0) {
                EXPECT_GT(drawn.box.top, rowBottom);
            }
            // Left to right, apart, in the keys' order.
            if (left != nullptr) {
                EXPECT_LE(left->right, drawn.box.left) << "page " << j << " overlaps the one before";
                EXPECT_LT(lastKey, page->keys[1]);
            }
            left = &boxOf[page];
            lastKey = page->keys[page->count];
            // Inside the canvas.
            EXPECT_GE(drawn.box.left, 0);
            EXPECT_GE(drawn.box.top, 0);
            EXPECT_LE(drawn.box.right, canvas.cx);
            EXPECT_LE(drawn.box.bottom, canvas.cy);
        }
        rowBottom = boxOf[levels[d].front()].bottom;
        if (testing::Test::HasFailure())
            return;
    }

    // One line to each child: from the parent's bottom edge at the gap
    // between the keys around the child (the box's edge for the first and
    // last child), to the middle of the child's top edge.
    std::map<std::pair<int, int>, const DrawnLine*> lineTo;
    for (const DrawnLine& line : drawing.lines)
        lineTo[{line.to.x, line.to.y}] = &line;
    for (std::size_t d = 0; d + 1 < levels.size(); ++d) {
        for (const Page* parent : levels[d]) {
            const CRect& p = boxOf[parent];
            const int slotsLeft = (p.left + p.right) / 2 - (W * parent->count) / 2;
            for (std::int16_t i = 0; i <= parent->count; ++i) {
                const CRect& c = boxOf[parent->children[i]];
                const auto found = lineTo.find({(c.left + c.right) / 2, c.top});
                ASSERT_NE(found, lineTo.end()) << "no line to the child " << i << " of " << treetext::Print(parent);
                EXPECT_EQ(found->second->from.y, p.bottom);
                EXPECT_EQ(found->second->from.x, slotsLeft + i * W);
                EXPECT_GE(found->second->from.x, p.left);
                EXPECT_LE(found->second->from.x, p.right);
            }
        }
    }
    EXPECT_EQ(canvas.cy, static_cast<int>(2 * levels.size() + 1) * H);
}

TEST(TidyLayout, SmallTreesKeepEveryRule)
{
    for (const char* tree : {"[7]", "[10 20 30 40]", "[30 60] ([10 20] [40 50] [70 80 90])",
                             "[50] ([20 30] ([5 10] [25 27] [35 40]) [70 90] ([55 60] [75 80] [95 99]))"}) {
        SCOPED_TRACE(tree);
        CMirvakDoc doc;
        treetext::Assign(doc.m_tree, tree);
        ExpectTidyGeometry(doc);
    }
}

TEST(TidyLayout, TreesOfThreeAndFiveLevelsKeepEveryRule)
{
    for (const int levels : {3, 5}) {
        SCOPED_TRACE(testing::Message() << levels << " levels");
        CMirvakDoc doc;
        FillToLevels(doc, levels, 12 + static_cast<unsigned>(levels));
        ASSERT_EQ(treecheck::Height(doc.m_tree), levels);
        ExpectTidyGeometry(doc);
    }
}

TEST(TidyLayout, EveryKeyInRandomOrderKeepsEveryRule)
{
    CMirvakDoc doc;
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::mt19937 random(2024);
    std::shuffle(keys.begin(), keys.end(), random);
    for (const std::uint16_t key : keys)
        doc.m_tree.Insert(key);
    ExpectTidyGeometry(doc);
}

TEST(TidyLayout, EmptyTreeDrawsNothingOnNoCanvas)
{
    CMirvakDoc doc;
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    RecordingDC dc(kText);
    view.OnDraw(&dc);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(view.GetCanvasSize(&dc), (CSize{0, 0}));
}

TEST(TidyLayout, FollowsEveryChangeOfTheDocument)
{
    CMirvakDoc doc;
    treetext::Assign(doc.m_tree, "[10 20]");
    doc.TreeChanged();
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    RecordingDC dc(kText);
    const int before = view.GetCanvasSize(&dc).cx;
    const int wider = 45;  // a leaf of three keys for one of two: one slot more
    // The view is not told: the layout checks itself against the document.
    doc.InsertKey(30);
    EXPECT_EQ(view.GetCanvasSize(&dc).cx, before + wider);
    // A tree built in a given shape, reported as such.
    treetext::Assign(doc.m_tree, "[10 20]");
    doc.TreeChanged();
    EXPECT_EQ(view.GetCanvasSize(&dc).cx, before);
    // Another text size is another layout.
    RecordingDC larger(CSize{70, 30});
    CMirvakView::TidyLayout expected;
    CMirvakView::MakeTidyLayout(doc.m_tree.root, 80, 30, expected);
    EXPECT_EQ(view.GetCanvasSize(&larger), expected.canvas);
    EXPECT_GT(expected.canvas.cx, before);
}

TEST(TidyLayout, SwitchingBackDrawsTheFixedLayoutCallForCall)
{
    CMirvakDoc doc;
    FillToLevels(doc, 3, 7);
    CMirvakView view;
    view.SetDocument(&doc);
    RecordingDC before(kText);
    view.OnDraw(&before);
    view.SetLayout(TreeLayout::tidy);
    RecordingDC tidy(kText);
    view.OnDraw(&tidy);
    view.SetLayout(TreeLayout::fixed);
    RecordingDC after(kText);
    view.OnDraw(&after);
    EXPECT_NE(tidy.Described(), before.Described());
    EXPECT_EQ(after.Described(), before.Described());
    EXPECT_EQ(view.GetCanvasSize(&after), (CSize{1000, 1000}));
}

// ---------------------------------------------------------------------------
// Marks on the live tree

// The frame of a marked box: three rectangles, each one unit inside the
// last, then the fill.
testing::AssertionResult Marked(const std::vector<RecordedCall>& calls, CRect box)
{
    for (std::size_t i = 3; i < calls.size(); ++i) {
        const RecordedCall& fill = calls[i];
        if (fill.kind != RecordedCall::Kind::fillSolidRect || fill.numbers[0] != box.left + 1 ||
            fill.numbers[1] != box.top + 1 || static_cast<COLORREF>(fill.numbers[4]) != kMarkedPageColor)
            continue;
        for (int r = 0; r < 3; ++r) {
            const RecordedCall& frame = calls[i - 3 + static_cast<std::size_t>(r)];
            const int out = 2 - r;
            if (frame.kind != RecordedCall::Kind::rectangle ||
                frame.numbers != std::vector<int>{box.left - out, box.top - out, box.right + out, box.bottom + out})
                return testing::AssertionFailure() << "the fill of " << box.left << " is not framed";
        }
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "no marked box at " << box.left << ", " << box.top;
}

// The slots set off as moving keys, by their left edges.
std::vector<int> MovingKeySlots(const std::vector<RecordedCall>& calls)
{
    std::vector<int> lefts;
    for (const RecordedCall& c : calls) {
        if (c.kind == RecordedCall::Kind::fillSolidRect && static_cast<COLORREF>(c.numbers[4]) == StyleOf(KeyRole::Rising).fill)
            lefts.push_back(c.numbers[0] - 1);
    }
    return lefts;
}

std::size_t MarkedBoxes(const std::vector<RecordedCall>& calls)
{
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const RecordedCall& c) {
        return c.kind == RecordedCall::Kind::fillSolidRect && static_cast<COLORREF>(c.numbers[4]) == kMarkedPageColor;
    }));
}

TEST(LiveMarks, BothLayoutsMarkThePlacesGivenAndNothingElse)
{
    CMirvakDoc doc;
    treetext::Assign(doc.m_tree, "[30 60] ([10 20] [40 50] [70 80 90])");
    doc.TreeChanged();
    CMirvakView view;
    view.SetDocument(&doc);
    RecordingDC plain(kText);
    view.OnDraw(&plain);
    EXPECT_EQ(MarkedBoxes(plain.calls), 0u);

    // (40 50), and 80 in (70 80 90); a place the tree does not have marks
    // nothing.
    doc.SetLiveMarks({PageMark{{1}, {}, PageRole::Concerned}, PageMark{{2}, {{80, KeyRole::Rising}}, PageRole::Concerned},
                      PageMark{{2, 0}, {}, PageRole::Concerned}, PageMark{{7}, {}, PageRole::Concerned}});

    // The fixed layout: (40 50) at 452..546 in the row at 48; (70 80 90) at
    // 763..901, its slots from 832 - 67.
    RecordingDC fixed(kText);
    view.OnDraw(&fixed);
    EXPECT_TRUE(Marked(fixed.calls, CRect{452, 47, 546, 65}));
    EXPECT_TRUE(Marked(fixed.calls, CRect{763, 47, 901, 65}));
    EXPECT_EQ(MarkedBoxes(fixed.calls), 2u);
    EXPECT_EQ(MovingKeySlots(fixed.calls), std::vector<int>{832 - 67 + 45});

    // The tidy layout marks the same pages where it puts them.
    view.SetLayout(TreeLayout::tidy);
    RecordingDC tidy(kText);
    view.OnDraw(&tidy);
    const CMirvakView::TidyLayout& layout = view.GetTidyLayout(&tidy);
    const CMirvakView::LaidPage& middle = layout.levels[1][1];
    const CMirvakView::LaidPage& last = layout.levels[1][2];
    EXPECT_TRUE(Marked(tidy.calls, CRect{middle.centreX - 45 - 2, 47, middle.centreX + 45 + 2, 65}));
    EXPECT_TRUE(Marked(tidy.calls, CRect{last.centreX - 67 - 2, 47, last.centreX + 67 + 2, 65}));
    EXPECT_EQ(MarkedBoxes(tidy.calls), 2u);
    EXPECT_EQ(MovingKeySlots(tidy.calls), std::vector<int>{last.centreX - 67 + 45});

    // Marks belong to the tree they were set on: after a change nothing is
    // marked, in either layout.
    doc.InsertKey(95);
    for (const TreeLayout l : {TreeLayout::tidy, TreeLayout::fixed}) {
        view.SetLayout(l);
        RecordingDC changed(kText);
        view.OnDraw(&changed);
        EXPECT_EQ(MarkedBoxes(changed.calls), 0u);
    }
}

TEST(LiveMarks, MarkedPageIsFilledOnTheCanvas)
{
    CMirvakDoc doc;
    treetext::Assign(doc.m_tree, "[30 60] ([10 20] [40 50] [70 80 90])");
    doc.TreeChanged();
    doc.SetLiveMarks({PageMark{{}, {}, PageRole::Concerned}});
    CMirvakView view;
    view.SetDocument(&doc);
    const QRgb fill = qRgb(GetRValue(kMarkedPageColor), GetGValue(kMarkedPageColor), GetBValue(kMarkedPageColor));
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        view.SetLayout(layout);
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter);
        view.OnDraw(&dc);
        painter.end();
        int filled = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == fill)
                    ++filled;
            }
        }
        EXPECT_GT(filled, 500) << (layout == TreeLayout::tidy ? "tidy" : "fixed");
    }
}

// ---------------------------------------------------------------------------
// Repaints of part of the canvas

// Counts the boxes it draws.
class CountingDC final : public CDC {
public:
    using CDC::CDC;
    bool Rectangle(int left, int top, int right, int bottom) override
    {
        ++boxes;
        return CDC::Rectangle(left, top, right, bottom);
    }
    int boxes = 0;
};

// Paints `area` of the canvas into an image of the area's size, clipped to
// it as a window's repaint is; returns the boxes drawn.
int PaintPart(CMirvakView& view, const QRect& area, QImage& image)
{
    image = QImage(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    CountingDC dc(&painter);
    dc.SetViewportOrg(-area.left(), -area.top());
    view.OnDraw(&dc);
    return dc.boxes;
}

TEST(PartialRepaint, DrawsOnlyWhatMeetsTheAreaAndTheSamePixelsAsTheWhole)
{
    CMirvakDoc doc;
    std::vector<std::uint16_t> keys(65536);
    std::iota(keys.begin(), keys.end(), std::uint16_t{0});
    std::mt19937 random(99);
    std::shuffle(keys.begin(), keys.end(), random);
    for (const std::uint16_t key : keys)
        doc.m_tree.Insert(key);
    std::size_t pages = 0;
    for (const auto& level : PagesByLevel(doc.m_tree.root))
        pages += level.size();

    CMirvakView view;
    view.SetDocument(&doc);
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        SCOPED_TRACE(layout == TreeLayout::tidy ? "tidy" : "fixed");
        view.SetLayout(layout);
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter measuring(&probe);
        CDC measure(&measuring);
        const CSize canvas = view.GetCanvasSize(&measure);
        const int middle = canvas.cx / 2;
        // The whole width of the rows around the middle, and parts of it.
        const QRect band(middle - 1500, 0, 3000, canvas.cy);
        QImage whole;
        PaintPart(view, band, whole);
        const QRect parts[] = {
            QRect(middle - 500, 0, 1000, std::min(700, canvas.cy)),
            QRect(middle - 137, 0, 211, canvas.cy),
            QRect(middle - 1500, canvas.cy - 60, 3000, 60),  // the lowest row
            QRect(middle + 100, 30, 97, 45),
        };
        for (const QRect& part : parts) {
            SCOPED_TRACE(testing::Message() << part.x() << ", " << part.y() << ", " << part.width() << " x " << part.height());
            QImage painted;
            const int boxes = PaintPart(view, part, painted);
            const QImage expected = whole.copy(part.translated(-band.topLeft()));
            // A long line cut at the image's edge is stepped where its cut
            // ends fall, so one that runs out of the smaller image may lie
            // a pixel off there (in the fixed layout's thickets of lines a
            // stray pixel may be left), and a label cut by the edge may be
            // smoothed a shade apart; a box or label missing or too many
            // would differ in hundreds of pixels.
            auto like = [](QRgb a, QRgb b) {
                return std::abs(qRed(a) - qRed(b)) <= 48 && std::abs(qGreen(a) - qGreen(b)) <= 48 &&
                       std::abs(qBlue(a) - qBlue(b)) <= 48;
            };
            auto near = [&like](const QImage& image, int x, int y, QRgb colour) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (image.rect().contains(x + dx, y + dy) && like(image.pixel(x + dx, y + dy), colour))
                            return true;
                    }
                }
                return false;
            };
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x) {
                    if (painted.pixel(x, y) == expected.pixel(x, y))
                        continue;
                    if (near(expected, x, y, painted.pixel(x, y)) && near(painted, x, y, expected.pixel(x, y)))
                        continue;
                    if (differing++ == 0)
                        first = QPoint(x, y);
                }
            }
            EXPECT_LE(differing, 8) << "first at " << first.x() << ", " << first.y() << ": " << std::hex
                                    << (differing != 0 ? painted.pixel(first) : 0u) << " for "
                                    << (differing != 0 ? expected.pixel(first) : 0u);
            if (layout == TreeLayout::tidy) {
                EXPECT_LT(boxes, 200) << "of " << pages << " pages";
            }
        }
        // A strip below the lowest row, as scrolling down uncovers it: no box.
        QImage below;
        EXPECT_EQ(PaintPart(view, QRect(middle - 500, 700, 1000, 70), below), 0);
    }
}

// ---------------------------------------------------------------------------
// Printing

TEST(TidyPrinting, WholeTreeFitsThePageKeepingItsProportions)
{
    CMirvakDoc doc;
    for (unsigned i = 0; i < 300; ++i)
        doc.m_tree.Insert(static_cast<std::uint16_t>((i * 7919u) % 65536u));
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(TreeLayout::tidy);
    // Pages upright and across, as a printer's paint rectangle gives them.
    for (const QSize page : {QSize(1240, 1754), QSize(1754, 1240)}) {
        SCOPED_TRACE(testing::Message() << page.width() << " x " << page.height());
        QImage paper(page, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        CDC dc(&painter, &paper, true);
        const CSize canvas = view.GetCanvasSize(&dc);
        CPrintInfo info;
        info.m_rectDraw = CRect{0, 0, page.width(), page.height()};
        view.OnPrepareDC(&dc, &info);
        view.OnDraw(&dc);
        painter.end();

        QRect drawn;
        for (int y = 0; y < paper.height(); ++y) {
            for (int x = 0; x < paper.width(); ++x) {
                if (qGray(paper.pixel(x, y)) < 128)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(drawn.isEmpty());
        // On the page, as wide as the page (the tree is far wider than
        // high), scaled alike both ways.
        EXPECT_TRUE(QRect(QPoint(0, 0), page).contains(drawn));
        EXPECT_GT(drawn.width(), page.width() * 95 / 100);
        const double scale = static_cast<double>(page.width()) / canvas.cx;
        EXPECT_NEAR(dc.GetScale(), scale, 1e-9);
        EXPECT_LE(drawn.bottom(), canvas.cy * scale + 2);
    }
}

}  // namespace
