// What a repaint of the tree view costs in both layouts, for every key
// inserted in tree_bench's fixed random order, against the whole drawing:
//
//   BM_PaintWhole/tidy      the whole canvas of the overlap-free layout at
//                           100 %: its width (over a million units) is more
//                           than one image can hold, so it is painted as the
//                           screen would show it, band after band of 1000
//                           units by the canvas's height, each into the same
//                           image, clipped to it
//   BM_PaintViewport/tidy   one 1000 by 700 area in the middle of the lowest
//                           level, clipped to it as a window's paint is
//   BM_PaintWhole/fixed     the whole 1000 by 1000 canvas of the fixed layout
//   BM_ScrollRepaint/fixed  the view in a window (offscreen) of 1000 by 700,
//                           scrolled down by one line through its scroll
//                           bar, and the repaint that follows: the pixels
//                           shown move, only the strip uncovered is painted;
//                           scrolling back up is not timed
//   BM_Layout/tidy          laying the tree out afresh
//   BM_PaintFit/tidy        the whole tree fitted into 1600 by 1000 pixels, as
//                           "Ganzer Baum" fits it, all of it painted (in
//                           outline: far too small for its texts)
//   BM_PaintFolded/tidy     the tree folded around the way to a leaf's key, as
//                           the window folds it for a width of 1600 pixels at
//                           100 %, painted 1600 by 1000 around that leaf
//   BM_Fold/tidy            one subtree folded in the whole tree laid out
//                           (a page in the middle of the third level), as a
//                           click on its handle folds it: the layout follows
//   BM_Unfold/tidy          the same subtree unfolded again
//
// Before timing, the tree is built and laid out once. Each runs in 5
// repetitions; after the table the program prints the medians and the
// ratios viewport / whole (tidy), scroll repaint / whole (fixed), layout /
// whole paint (tidy), fit / whole and folded / whole (tidy), fold / layout
// and unfold / layout (tidy).

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/MirvakDoc.h"
#include "bench/BenchMain.h"
#include "bench/KeyOrders.h"
#include "framework/DC.h"
#include "view/MirvakView.h"

namespace {

using namespace bench;

constexpr int kRepetitions = 5;

struct Tree {
    Tree()
    {
        for (const Key key : Shuffled(kInsertSeed))
            doc.m_tree.Insert(key);
    }
    CMirvakDoc doc;
};

Tree& TheTree()
{
    static Tree tree;
    return tree;
}

// A view of the tree drawing without a window, in `layout`.
struct Drawing {
    explicit Drawing(TreeLayout layout)
    {
        view.SetDocument(&TheTree().doc);
        view.SetLayout(layout);
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        CDC dc(&painter);
        canvas = view.GetCanvasSize(&dc);
        const CMirvakView::TidyLayout& laid = view.GetTidyLayout(&dc);
        levels = static_cast<int>(laid.levels.size());
        lineHeight = laid.lineHeight;
    }
    CMirvakView view;
    CSize canvas;
    int levels = 0;
    int lineHeight = 0;
};

// Paints `area` of the canvas into `image`, which is its size, as a window
// paints a part of itself: white, clipped, the origin moved; at `zoom`
// percent, the area in device pixels of the zoomed canvas.
void PaintArea(CMirvakView& view, const QRect& area, QImage& image, double zoom = 100)
{
    QPainter painter(&image);
    const QRect device(QPoint(0, 0), area.size());
    painter.fillRect(device, Qt::white);
    painter.setClipRect(device);
    CDC dc(&painter);
    dc.SetViewportOrg(-area.left(), -area.top());
    dc.SetScale(zoom / 100.0);
    view.OnDraw(&dc);
}

void BM_PaintWholeTidy(benchmark::State& state)
{
    Drawing drawing(TreeLayout::tidy);
    constexpr int kBand = 1000;
    QImage image(kBand, drawing.canvas.cy, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int x = 0; x < drawing.canvas.cx; x += kBand) {
            PaintArea(drawing.view, QRect(x, 0, kBand, drawing.canvas.cy), image);
            benchmark::DoNotOptimize(image.constBits());
        }
        benchmark::ClobberMemory();
    }
    state.counters["canvas_width"] = drawing.canvas.cx;
    state.counters["canvas_height"] = drawing.canvas.cy;
}

void BM_PaintViewportTidy(benchmark::State& state)
{
    Drawing drawing(TreeLayout::tidy);
    // Centred on the middle of the lowest row, within the canvas.
    const int lowest = (2 * (drawing.levels - 1) + 1) * drawing.lineHeight + drawing.lineHeight / 2;
    const QRect area(drawing.canvas.cx / 2 - 500, std::max(0, std::min(lowest - 350, drawing.canvas.cy - 700)), 1000, 700);
    QImage image(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        PaintArea(drawing.view, area, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_PaintWholeFixed(benchmark::State& state)
{
    Drawing drawing(TreeLayout::fixed);
    QImage image(CMirvakView::kCanvas, CMirvakView::kCanvas, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintArea(drawing.view, QRect(0, 0, CMirvakView::kCanvas, CMirvakView::kCanvas), image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// Notes the area of each paint of the viewport.
class PaintWatch final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region().boundingRect().height();
        return QObject::eventFilter(watched, event);
    }
    long painted = 0;
};

void BM_ScrollRepaintFixed(benchmark::State& state)
{
    CMirvakView view;
    CCreateContext context;
    context.m_pCurrentDoc = &TheTree().doc;
    view.Create(nullptr, &context);
    auto* area = qobject_cast<QAbstractScrollArea*>(view.GetSafeHwnd());
    if (area == nullptr) {
        state.SkipWithError("the view has no scroll area");
        return;
    }
    area->resize(1000, 700);
    area->show();
    view.OnInitialUpdate();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    PaintWatch watch;
    area->viewport()->installEventFilter(&watch);
    QScrollBar* bar = area->verticalScrollBar();
    const int line = bar->singleStep();
    long repaints = 0;
    for (auto _ : state) {
        bar->setValue(line);
        QCoreApplication::processEvents();
        state.PauseTiming();
        bar->setValue(0);
        QCoreApplication::processEvents();
        ++repaints;
        state.ResumeTiming();
    }
    // Each repaint, down and back, painted only a line's height.
    state.counters["rows_repainted"] = static_cast<double>(watch.painted) / static_cast<double>(2 * repaints);
    state.counters["line"] = line;
    area->viewport()->removeEventFilter(&watch);
}

void BM_PaintFitTidy(benchmark::State& state)
{
    CMirvakView view;
    view.SetDocument(&TheTree().doc);
    view.SetLayout(TreeLayout::tidy);
    view.FitInto(CSize{1600, 1000});
    QImage image(1600, 1000, QImage::Format_RGB32);
    PaintArea(view, QRect(0, 0, 1600, 1000), image, view.GetZoom());
    for (auto _ : state) {
        PaintArea(view, QRect(0, 0, 1600, 1000), image, view.GetZoom());
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["zoom_percent"] = view.GetZoom();
}

void BM_PaintFoldedTidy(benchmark::State& state)
{
    // The leaf in the middle of the lowest level, by the first of its keys.
    const CMirvakView::Page* leaf = TheTree().doc.m_tree.root;
    while (leaf->children[0] != nullptr)
        leaf = leaf->children[(leaf->count + 1) / 2];
    CMirvakView view;
    view.SetDocument(&TheTree().doc);
    view.SetLayout(TreeLayout::tidy);
    view.SetFocusKey(leaf->keys[1]);
    view.SetFoldWidth(1600);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measuring(&probe);
    CDC measure(&measuring);
    const CSize canvas = view.GetCanvasSize(&measure);
    const std::optional<CRect> box = view.PageBoxOnCanvas(view.FocusPaths().front());
    if (!box) {
        state.SkipWithError("no leaf in the folded tree");
        return;
    }
    const QRect area((box->left + box->right) / 2 - 800, std::max(0, (box->top + box->bottom) / 2 - 500), 1600, 1000);
    QImage image(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        PaintArea(view, area, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["canvas_width"] = canvas.cx;
}

// Folds, or unfolds, a page in the middle of the third level of the whole
// tree laid out, as a click on its handle does, timing that alone.
void FoldOrUnfold(benchmark::State& state, bool unfold)
{
    CMirvakView view;
    view.SetDocument(&TheTree().doc);
    view.SetLayout(TreeLayout::tidy);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measuring(&probe);
    CDC measure(&measuring);
    const std::size_t level = 2;
    const int index = static_cast<int>(view.GetTidyLayout(&measure).levels[level].size() / 2);
    std::size_t pages = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        view.ToggleFold(level, index);
        auto ended = std::chrono::steady_clock::now();
        if (unfold) {
            started = ended;
            view.ToggleFold(level, index);
            ended = std::chrono::steady_clock::now();
        }
        state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
        if (!unfold)
            view.ToggleFold(level, index);
    }
    for (const auto& row : view.GetTidyLayout(&measure).levels)
        pages += row.size();
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_FoldTidy(benchmark::State& state) { FoldOrUnfold(state, false); }
void BM_UnfoldTidy(benchmark::State& state) { FoldOrUnfold(state, true); }

void BM_LayoutTidy(benchmark::State& state)
{
    const CMirvakView::Page* root = TheTree().doc.m_tree.root;
    CMirvakView::TidyLayout layout;
    for (auto _ : state) {
        CMirvakView::MakeTidyLayout(root, 45, 16, layout);
        benchmark::DoNotOptimize(layout.levels.data());
        benchmark::ClobberMemory();
    }
    std::size_t pages = 0;
    for (const auto& level : layout.levels)
        pages += level.size();
    state.counters["pages"] = static_cast<double>(pages);
}

// The console table, then the medians and the three ratios with their goals.
class RatioReporter final : public bench::MedianReporter {
public:
    using MedianReporter::MedianReporter;

    void Finalize() override
    {
        MedianReporter::Finalize();
        std::FILE* out = stdout;
        const std::map<std::string, double> times = Medians()[""];
        std::fprintf(out, "\n%-26s %12s\n", "median", "ms");
        for (const auto& [name, ms] : times)
            std::fprintf(out, "%-26s %12.3f\n", name.c_str(), ms);
        auto ratio = [&times, out](const char* what, const char* part, const char* whole, double goal) {
            const auto p = times.find(part);
            const auto w = times.find(whole);
            if (p == times.end() || w == times.end() || w->second <= 0)
                return;
            const double r = p->second / w->second;
            std::fprintf(out, "%-40s %10.4f   goal <= %.2f  %s\n", what, r, goal, r <= goal ? "met" : "NOT MET");
        };
        std::fprintf(out, "\n");
        ratio("viewport / whole (tidy)", "BM_PaintViewport/tidy", "BM_PaintWhole/tidy", 0.02);
        ratio("scroll repaint / whole (fixed)", "BM_ScrollRepaint/fixed", "BM_PaintWhole/fixed", 0.1);
        ratio("layout / whole paint (tidy)", "BM_Layout/tidy", "BM_PaintWhole/tidy", 0.5);
        ratio("fit / whole paint (tidy)", "BM_PaintFit/tidy", "BM_PaintWhole/tidy", 0.05);
        ratio("folded / whole paint (tidy)", "BM_PaintFolded/tidy", "BM_PaintWhole/tidy", 0.05);
        ratio("fold / layout (tidy)", "BM_Fold/tidy", "BM_Layout/tidy", 0.5);
        ratio("unfold / layout (tidy)", "BM_Unfold/tidy", "BM_Layout/tidy", 0.5);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_PaintWhole/tidy", BM_PaintWholeTidy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PaintViewport/tidy", BM_PaintViewportTidy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PaintWhole/fixed", BM_PaintWholeFixed)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_ScrollRepaint/fixed", BM_ScrollRepaintFixed)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Layout/tidy", BM_LayoutTidy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PaintFit/tidy", BM_PaintFitTidy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PaintFolded/tidy", BM_PaintFoldedTidy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Fold/tidy", BM_FoldTidy)->Unit(benchmark::kMillisecond)->UseManualTime();
    benchmark::RegisterBenchmark("BM_Unfold/tidy", BM_UnfoldTidy)->Unit(benchmark::kMillisecond)->UseManualTime();
    return bench::RunBenchmarks(argc, argv, kRepetitions,
                                [](bool colour) { return std::make_unique<RatioReporter>(colour); });
}
