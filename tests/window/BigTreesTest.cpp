// Big trees as the user takes them in, in the overlap-free layout: folding
// and unfolding by the handle, the marker and a double click, from a level
// and all at once; the tree folding itself around a search and the page
// unfolded by hand until the focus moves; the overview and its rectangle;
// "Ganzer Baum" for every size of tree; the statistics. Each for trees of
// every half-page size n = 1 to 4.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/support/HalfPages.h"
#include "tests/window/ProgramUnderTest.h"
#include "tree/FillKeys.h"
#include "view/MirvakView.h"
#include "view/OverviewPanel.h"
#include "view/TreeDrawing.h"

namespace window {
namespace {

using Path = std::vector<std::int8_t>;
using Sketch = TreeSketch<std::uint16_t>;

const QString kExtras = QStringLiteral("E&xtras");
const QString kTidy = QStringLiteral("Übersichtliche &Anordnung");
const QString kFit = QStringLiteral("Ganzer Bau&m");
const QString kFoldFromLevel = QStringLiteral("Einklappen ab Ebene...");
const QString kUnfoldAll = QStringLiteral("Alles a&usklappen");
const QString kAutoFold = QStringLiteral("Automatisch einklappen");
const QString kOverview = QStringLiteral("&Übersicht");
const QString kStatistics = QStringLiteral("Baum-Statistik...");

CMirvakView* ViewOf(const ProgramUnderTest& program)
{
    return dynamic_cast<CMirvakView*>(program.Frame()->GetActiveView());
}

QAbstractScrollArea* AreaOf(const ProgramUnderTest& program)
{
    return qobject_cast<QAbstractScrollArea*>(ViewOf(program)->GetSafeHwnd());
}

// The tree filled with `count` random keys, as "Zufällig füllen" does.
void FillRandomly(ProgramUnderTest& program, std::uint32_t count, std::uint32_t seed)
{
    program.Document()->Fill(RandomKeys(count, seed), "Zufällig füllen");
    ProgramUnderTest::Idle();
}

// The document's tree as it is now, of any half-page size.
Sketch TreeOf(const ProgramUnderTest& program) { return program.Document()->Tree().Sketch(); }

const Sketch& At(const Sketch& root, const Path& path)
{
    const Sketch* page = &root;
    for (const std::int8_t slot : path)
        page = &page->children[static_cast<std::size_t>(slot)];
    return *page;
}

// The key dialog (or the search's): types `text` and presses Enter.
ModalScript::Step Type(const QString& text)
{
    return [text](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

QPoint Middle(const CRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// The window with a document of the half-page size n given.
class BigTrees : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Document()->BeginAtHalfPage(GetParam());
        ASSERT_TRUE(program.Choose(kExtras, kTidy));
    }
    void TearDown() override
    {
        program.Document()->SetModifiedFlag(false);
        ExpectAllAnswered(unasked);
        ClearProfile();
    }

    // The page's box in the window, as it is scrolled now.
    CRect BoxOf(const Path& path)
    {
        const std::optional<CRect> box = ViewOf(program)->PageBoxInWindow(path);
        EXPECT_TRUE(box.has_value());
        return box.value_or(CRect{});
    }
    // Scrolls the page into the window's middle, at once.
    void ShowPage(const Path& path)
    {
        CMirvakView* view = ViewOf(program);
        const std::optional<CRect> box = view->PageBoxOnCanvas(path);
        ASSERT_TRUE(box.has_value());
        view->CentreOn(CPoint{(box->left + box->right) / 2, (box->top + box->bottom) / 2});
        ProgramUnderTest::Idle();
    }
    int LineHeight() const { return QFontMetrics(program.Canvas()->font()).height(); }

    EmptyProfile emptied;
    ModalScript unasked;
    ProgramUnderTest program;
};

// A click on the handle beside a page folds its subtree into the marker
// beside it, a click on the marker unfolds it, a double click on the page
// folds it again; the page stays where it was in the window; none of it
// changes the document.
TEST_P(BigTrees, TheHandleTheMarkerAndADoubleClickFoldAndUnfold)
{
    const int n = GetParam();
    program.Window()->resize(1300, 800);
    ASSERT_TRUE(program.Choose(kExtras, kAutoFold));  // every page shown to begin with
    FillRandomly(program, static_cast<std::uint32_t>(40 * n * n), 3);
    program.Document()->SetModifiedFlag(false);
    CMirvakView* view = ViewOf(program);
    const int wide = view->GetTotalSize().cx;
    // A page in the middle of level 2, with a subtree below it and much of
    // the tree on either side.
    const Sketch tree = TreeOf(program);
    const auto middle = static_cast<std::int8_t>(tree.children.size() / 2);
    const Path page{middle, static_cast<std::int8_t>(At(tree, {middle}).children.size() / 2)};
    ASSERT_FALSE(At(tree, page).children.empty()) << "four levels at least";
    Path firstChild = page;
    firstChild.push_back(0);
    ASSERT_EQ(view->FoldedAt(page), false);
    ShowPage(page);
    const CRect clicked = BoxOf(page);

    QTest::mouseClick(program.Canvas(), Qt::LeftButton, {}, Middle(TidyHandle(clicked, LineHeight())));
    ProgramUnderTest::Idle();
    EXPECT_EQ(view->FoldedAt(page), true);
    EXPECT_EQ(BoxOf(page), clicked);
    // Its children hidden: what stands for them is the marker beside it.
    EXPECT_EQ(view->PageBoxOnCanvas(firstChild)->left, view->PageBoxOnCanvas(page)->right - 1);
    EXPECT_LT(view->GetTotalSize().cx, wide);
    EXPECT_FALSE(program.Document()->IsModified());
    // The marker beside it, grey, says what is folded.
    const CRect box = BoxOf(page);
    const QImage shown = program.CanvasRendered();
    const QPoint inMarker(box.right + 4, (box.top + box.bottom) / 2);
    EXPECT_EQ(shown.pixel(inMarker), qRgb(GetRValue(kMarkerColor), GetGValue(kMarkerColor), GetBValue(kMarkerColor)));

    QTest::mouseClick(program.Canvas(), Qt::LeftButton, {}, inMarker);
    ProgramUnderTest::Idle();
    EXPECT_EQ(view->FoldedAt(page), false);
    EXPECT_EQ(view->GetTotalSize().cx, wide);
    EXPECT_EQ(BoxOf(page), clicked);

    ShowPage(page);
    QTest::mouseDClick(program.Canvas(), Qt::LeftButton, {}, Middle(BoxOf(page)));
    ProgramUnderTest::Idle();
    EXPECT_EQ(view->FoldedAt(page), true);
    // A click beside everything changes nothing; a leaf has no handle.
    QTest::mouseClick(program.Canvas(), Qt::LeftButton, {}, QPoint(2, program.Canvas()->height() - 2));
    ProgramUnderTest::Idle();
    EXPECT_EQ(view->FoldedAt(page), true);
    EXPECT_FALSE(program.Document()->IsModified());
}

// "Einklappen ab Ebene...": the level asked for, refused out of range; every
// page of it folded; "Alles ausklappen" opens everything again.
TEST_P(BigTrees, FoldFromALevelAndUnfoldEverythingFromTheMenu)
{
    ASSERT_TRUE(program.Choose(kExtras, kAutoFold));
    FillRandomly(program, 2000, 4);
    CMirvakView* view = ViewOf(program);
    const int children = static_cast<int>(TreeOf(program).children.size());
    const int wide = view->GetTotalSize().cx;

    // A level too deep first: refused, the dialog stays; then level 1.
    SeenWindow refused;
    ModalScript script;
    script.Then("Einklappen ab Ebene", [](QWidget* modal) {
        Type("99")(modal);
        Type("1")(modal);
    });
    script.Then("the refusal", ClickMessageButton(QMessageBox::Ok, &refused));
    ASSERT_TRUE(program.Choose(kExtras, kFoldFromLevel));
    ExpectAllAnswered(script);
    EXPECT_TRUE(refused.text.contains("von 0 bis")) << refused.text.toStdString();

    EXPECT_EQ(view->FoldedAt({}), false);
    for (int i = 0; i < children; ++i) {
        EXPECT_EQ(view->FoldedAt({static_cast<std::int8_t>(i)}), true) << "page " << i << " of level 1";
        EXPECT_EQ(view->FoldedAt({static_cast<std::int8_t>(i), 0}), std::nullopt);
    }
    EXPECT_LT(view->GetTotalSize().cx, wide / 4);

    ASSERT_TRUE(program.Choose(kExtras, kUnfoldAll));
    EXPECT_EQ(view->FoldedAt({0}), false);
    EXPECT_EQ(view->GetTotalSize().cx, wide);

    // Folding by itself again, in a narrow window: the level chosen is shown
    // all the same, however wide that is.
    ASSERT_TRUE(program.Choose(kExtras, kAutoFold));
    program.Window()->resize(700, 600);
    ProgramUnderTest::Idle();
    bool foldedByItself = false;
    for (int i = 0; i < children; ++i)
        foldedByItself = foldedByItself || view->FoldedAt({static_cast<std::int8_t>(i)}) == true;
    ASSERT_TRUE(foldedByItself) << "folded by itself to the window";
    ModalScript second;
    second.Then("Einklappen ab Ebene", Type("2"));
    ASSERT_TRUE(program.Choose(kExtras, kFoldFromLevel));
    ExpectAllAnswered(second);
    for (int i = 0; i < children; ++i) {
        EXPECT_EQ(view->FoldedAt({static_cast<std::int8_t>(i)}), false) << "page " << i << " of level 1";
        EXPECT_TRUE(view->FoldedAt({static_cast<std::int8_t>(i), 0}).has_value()) << "its first child shown";
    }
}

// The tree wider than the window folds itself around what the user looks
// at: a search's page with the way to it and its siblings, within the
// window's width, in sight; a page unfolded by hand stays unfolded while
// the zoom changes, until the focus moves on.
TEST_P(BigTrees, TheTreeFoldsItselfAroundTheSearchAndKeepsWhatWasUnfoldedByHand)
{
    const int n = GetParam();
    // As wide as the least there is at n: the way's pages with their
    // siblings, up to 2n + 1 of 2n keys, and their markers.
    program.Window()->resize(std::max(1800, 1600 * n), 800);
    // Four levels at least.
    FillRandomly(program, static_cast<std::uint32_t>(75 * n * n), 9);
    CMirvakView* view = ViewOf(program);
    const QSize client = program.Canvas()->size();
    EXPECT_LE(view->GetTotalSize().cx, client.width());

    // A key on the lowest level, far to the right.
    const Sketch tree = TreeOf(program);
    Path way;
    const Sketch* leaf = &tree;
    while (!leaf->children.empty()) {
        way.push_back(static_cast<std::int8_t>(leaf->keys.size()));
        leaf = &leaf->children.back();
    }
    ASSERT_GE(way.size(), 3u);
    const unsigned key = leaf->keys.front();
    ModalScript script;
    script.Then("Suchen im B-Baum", Type(QString::number(key)));
    program.Press(QKeySequence(Qt::Key_F5));
    ExpectAllAnswered(script);
    ASSERT_NE(program.Document()->Picture(), nullptr);
    for (std::size_t d = 0; d <= way.size(); ++d) {
        const Path part(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(d));
        EXPECT_EQ(view->FoldedAt(part), false) << "level " << d;
    }
    EXPECT_LE(view->GetTotalSize().cx, client.width());
    QTRY_VERIFY_WITH_TIMEOUT(QRect(QPoint(0, 0), client).contains(
                                 [&] {
                                     const CRect box = BoxOf(way);
                                     return QRect(box.left, box.top, box.Width(), box.Height());
                                 }()),
                             3000);

    // A sibling on the way unfolded by hand, through its marker.
    Path sibling(way.begin(), way.begin() + 2);
    sibling.back() = 0;
    ASSERT_EQ(view->FoldedAt(sibling), true);
    ShowPage(sibling);
    const CRect box = BoxOf(sibling);
    QTest::mouseClick(program.Canvas(), Qt::LeftButton, {}, QPoint(box.right + 6, (box.top + box.bottom) / 2));
    ProgramUnderTest::Idle();
    EXPECT_EQ(view->FoldedAt(sibling), false);
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(view->FoldedAt(sibling), false);
    program.Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(view->FoldedAt(sibling), false);

    // The next operation moves the focus: the tree folds around it afresh,
    // the page folded or out of sight again.
    program.Edit({static_cast<unsigned>(At(tree, {0}).keys.front()) + 1u});
    EXPECT_NE(view->FoldedAt(sibling), false);
    EXPECT_EQ(view->FoldedAt({0}), false);
}

// Switched off, the tree is drawn whole; the choice is kept for the next
// start.
TEST(BigTreesSetting, AutomaticFoldingIsCheckedAndKept)
{
    ClearProfile();
    int folded = 0;
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        ASSERT_TRUE(program.Choose(kExtras, kTidy));
        FillRandomly(program, 300, 2);
        CMirvakView* view = ViewOf(program);
        folded = view->GetTotalSize().cx;
        EXPECT_LE(folded, program.Canvas()->width() + 2000);
        QMenu* menu = program.OpenMenu(kExtras);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(ProgramUnderTest::Item(menu, kAutoFold)->isChecked());
        ProgramUnderTest::CloseMenu(menu);
        ASSERT_TRUE(program.Choose(kExtras, kAutoFold));
        EXPECT_GT(view->GetTotalSize().cx, 4 * folded);
        program.Document()->SetModifiedFlag(false);
        ASSERT_TRUE(program.Window()->close());
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(again.Activate());
    QMenu* menu = again.OpenMenu(kExtras);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(ProgramUnderTest::Item(menu, kAutoFold)->isChecked());
    ProgramUnderTest::CloseMenu(menu);
    ClearProfile();
}

// The overview: hidden at first, shown by its menu item; every level a
// row; its rectangle where the window is, wherever the window is scrolled
// and zoomed to; a click in it moves the window there.
TEST_P(BigTrees, TheOverviewShowsWhereTheWindowIsAndAClickMovesItThere)
{
    program.Window()->resize(1000, 700);
    ASSERT_TRUE(program.Choose(kExtras, kAutoFold));  // a canvas much wider than the window
    FillRandomly(program, 3000, 6);
    COverviewPanel* panel = ViewOf(program)->OverviewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(program.Window()->findChild<QDockWidget*>(QStringLiteral("overviewPanel")), panel);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(program.Choose(kExtras, kOverview));
    ProgramUnderTest::Idle();
    ASSERT_TRUE(panel->isVisible());
    QWidget* map = panel->Map();
    CMirvakView* view = ViewOf(program);
    QScrollBar* across = AreaOf(program)->horizontalScrollBar();

    // The rectangle as it is drawn: the pixels of its blue frame.
    const QRgb frame = qRgb(0, 114, 178);
    auto rectangle = [&] {
        ProgramUnderTest::Idle();
        const QImage image = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == frame)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    };
    // The part of the canvas across in the window, from the scroll bar.
    struct Sight {
        double from;  // 0 to 1 of the canvas
        double to;
    };
    auto sight = [&] {
        const double total = view->GetTotalSize().cx;
        return Sight{across->value() / total, (across->value() + program.Canvas()->width()) / total};
    };
    const int mapWidth = map->width() - 8;  // within its margins
    for (const double at : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(testing::Message() << "scrolled to " << at);
        across->setValue(static_cast<int>(at * across->maximum()));
        const QRect drawn = rectangle();
        ASSERT_FALSE(drawn.isEmpty());
        const Sight s = sight();
        EXPECT_NEAR(drawn.left() - 4, s.from * mapWidth, 3);
        EXPECT_NEAR(drawn.right() - 4, s.to * mapWidth, 3);
    }
    // Zoomed out to 10 %, the rectangle as wide as the part now in the window.
    const QRect before = rectangle();
    for (int i = 0; i < 7; ++i)
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ASSERT_EQ(view->GetZoom(), 10);
    const Sight zoomed = sight();
    EXPECT_NEAR(rectangle().width(), (zoomed.to - zoomed.from) * mapWidth, 3);
    EXPECT_GT(rectangle().width(), before.width() + 5);

    // A click a quarter across the map: the window's middle moves there.
    const QPoint click(4 + mapWidth / 4, map->height() / 2);
    QTest::mouseClick(map, Qt::LeftButton, {}, click);
    ProgramUnderTest::Idle();
    const Sight s = sight();
    EXPECT_NEAR((s.from + s.to) / 2, 0.25, 0.02);
    const QRect drawn = rectangle();
    EXPECT_NEAR(drawn.center().x(), click.x(), 4);
}

// The overview shown and where it was put are kept for the next start, as
// the step panel's are.
TEST(BigTreesSetting, TheOverviewAndItsPlaceAreKept)
{
    ClearProfile();
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        ASSERT_TRUE(program.Choose(kExtras, kOverview));
        COverviewPanel* panel = ViewOf(program)->OverviewPanel();
        ASSERT_NE(panel, nullptr);
        program.Window()->addDockWidget(Qt::LeftDockWidgetArea, panel);
        ASSERT_TRUE(program.Window()->close());
    }
    ProgramUnderTest again;
    ASSERT_TRUE(again.Started());
    COverviewPanel* panel = ViewOf(again)->OverviewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(again.Window()->dockWidgetArea(panel), Qt::LeftDockWidgetArea);
    ClearProfile();
}

// "Ganzer Baum" fits every tree into the window, from one key to every key,
// at every half-page size: no scroll bar, the drawing inside, the window
// filled one way; zooming out goes no further.
TEST(BigTreesFit, TheWholeTreeFitsTheWindowAtEverySize)
{
    for (const int n : halfpages::kSizes) {
    for (const std::uint32_t keys : {1u, 2u, 7u, 40u, 300u, 3000u, 20000u, 65536u}) {
        SCOPED_TRACE(testing::Message() << keys << " keys, n = " << n);
        ClearProfile();
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Document()->BeginAtHalfPage(n);
        program.Window()->resize(900, 700);
        ASSERT_TRUE(program.Choose(kExtras, kTidy));
        FillRandomly(program, keys, keys);
        ASSERT_TRUE(program.Choose(kExtras, kFit));
        ProgramUnderTest::Idle();
        CMirvakView* view = ViewOf(program);
        QAbstractScrollArea* area = AreaOf(program);
        const QSize client = program.Canvas()->size();
        const CSize total = view->GetTotalSize();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(total.cx, client.width());
        EXPECT_LE(total.cy, client.height());
        // The window filled one way, unless the zoom is at its largest.
        if (view->GetZoom() < CMirvakView::kMaxZoom) {
            EXPECT_GT(std::max(static_cast<double>(total.cx) / client.width(),
                               static_cast<double>(total.cy) / client.height()),
                      0.9);
        }
        // What is drawn lies inside the window, and across most of it.
        QRect drawn;
        const QImage image = program.CanvasRendered();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 200)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(drawn));
        // No further out than that, by the keys or the wheel.
        const double fitted = view->GetZoom();
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        EXPECT_GE(view->GetZoom(), std::min(fitted, 10.0) * (1 - 1e-9));
        QWheelEvent wheel(QPointF(10, 10), QPointF(program.Canvas()->mapToGlobal(QPoint(10, 10))), QPoint(),
                          QPoint(0, -120 * 5), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(program.Canvas(), &wheel);
        ProgramUnderTest::Idle();
        EXPECT_GE(view->GetZoom(), std::min(fitted, 10.0) * (1 - 1e-9));
        if (fitted < 10) {
            EXPECT_DOUBLE_EQ(view->GetZoom(), fitted);
        }
        program.Document()->SetModifiedFlag(false);
    }
    }
    ClearProfile();
}

// "Baum-Statistik": keys, pages, height and fill factor, and each level.
TEST_P(BigTrees, TheStatisticsListTheTreeAndEachLevel)
{
    // The tree the keys make at each n, and its statistics, room for 2n
    // keys a page.
    const std::map<int, QStringList> expected = {
        {1,
         {"Schlüssel: 9", "Seiten: 7", "Höhe: 3 Ebenen", "Füllgrad: 64,3 % (9 Schlüssel auf 14 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 50,0 %", "Ebene 1: 2 Seiten, 2 Schlüssel, Füllgrad 50,0 %",
          "Ebene 2: 4 Seiten, 6 Schlüssel, Füllgrad 75,0 %"}},
        {2,
         {"Schlüssel: 9", "Seiten: 4", "Höhe: 2 Ebenen", "Füllgrad: 56,3 % (9 Schlüssel auf 16 Plätzen)",
          "Ebene 0: 1 Seite, 2 Schlüssel, Füllgrad 50,0 %", "Ebene 1: 3 Seiten, 7 Schlüssel, Füllgrad 58,3 %"}},
        {3,
         {"Schlüssel: 9", "Seiten: 3", "Höhe: 2 Ebenen", "Füllgrad: 50,0 % (9 Schlüssel auf 18 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 16,7 %", "Ebene 1: 2 Seiten, 8 Schlüssel, Füllgrad 66,7 %"}},
        {4,
         {"Schlüssel: 9", "Seiten: 3", "Höhe: 2 Ebenen", "Füllgrad: 37,5 % (9 Schlüssel auf 24 Plätzen)",
          "Ebene 0: 1 Seite, 1 Schlüssel, Füllgrad 12,5 %", "Ebene 1: 2 Seiten, 8 Schlüssel, Füllgrad 50,0 %"}},
    };
    program.Edit({30, 60, 10, 20, 40, 50, 70, 80, 90});
    QStringList lines;
    ModalScript script;
    script.Then("Baum-Statistik", [&](QWidget* modal) {
        auto* list = modal->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->model()->rowCount(); ++i)
            lines << list->model()->index(i, 0).data().toString();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    ASSERT_TRUE(program.Choose(kExtras, kStatistics));
    ExpectAllAnswered(script);
    EXPECT_EQ(lines, expected.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryHalfPageSize, BigTrees, ::testing::ValuesIn(halfpages::kSizes),
                         [](const ::testing::TestParamInfo<int>& size) { return halfpages::Name(size.param); });

}  // namespace
}  // namespace window
