// Painting the tree view: a full paint through CMirvakView::OnDraw beside
// a replay of the same device-context calls, for the largest tree and a
// small one.
//
//   BM_OnDraw/keys       a full paint of a 1000 by 1000 QImage: a QPainter on
//                        it, the canvas filled white, a CDC over the painter
//                        and OnDraw, which walks the tree page by page,
//                        measures "65535" once per page, formats every key
//                        and draws through the CDC
//   BM_ReplayCalls/keys  the same image painted by the same CDC from a list
//                        of the same calls, recorded once from OnDraw,
//                        untimed: one loop over the boxes, lines and labels
//
// keys is 65536 (every key, inserted in tree_bench's fixed random order) or
// 100 (the first 100 keys of that order). Before timing, the tree is built,
// its calls recorded and both ways checked to paint the same pixels, once
// per size. Each runs in 7 repetitions (--benchmark_repetitions changes
// that); after the table the program prints the median times and the ratio
// OnDraw / replay for both sizes: the cost of the view's recursion, its
// formatting and measuring, over the painting itself.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QString>

#include "app/MirvakDoc.h"
#include "bench/BenchMain.h"
#include "bench/KeyOrders.h"
#include "framework/DC.h"
#include "tests/support/RecordingDC.h"
#include "view/MirvakView.h"

namespace {

using namespace bench;

constexpr int kRepetitions = 7;

// A document holding `keys` keys of the fixed random order, with its view.
struct PaintedDocument {
    explicit PaintedDocument(std::size_t keys)
    {
        const std::vector<Key> order = Shuffled(kInsertSeed);
        for (std::size_t i = 0; i < keys; ++i)
            doc.m_tree.Insert(order[i]);
        view.SetDocument(&doc);
    }

    CMirvakDoc doc;
    CMirvakView view;
};

QImage Canvas() { return QImage(CMirvakView::kCanvas, CMirvakView::kCanvas, QImage::Format_RGB32); }

void PaintWithOnDraw(CMirvakView& view, QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, CMirvakView::kCanvas, CMirvakView::kCanvas), Qt::white);
    CDC dc(&painter);
    view.OnDraw(&dc);
}

void PaintReplayed(const std::vector<RecordedCall>& calls, QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, CMirvakView::kCanvas, CMirvakView::kCanvas), Qt::white);
    CDC dc(&painter);
    RecordingDC::Replay(calls, dc);
}

std::vector<RecordedCall> Record(CMirvakView& view)
{
    QImage image = Canvas();
    QPainter painter(&image);
    const CDC measure(&painter);
    RecordingDC dc(measure);
    view.OnDraw(&dc);
    return std::move(dc.calls);
}

// Both ways paint the same pixels, or the comparison means nothing.
bool SamePaint(CMirvakView& view, const std::vector<RecordedCall>& calls)
{
    QImage viaView = Canvas();
    QImage replayed = Canvas();
    PaintWithOnDraw(view, viaView);
    PaintReplayed(calls, replayed);
    return viaView == replayed;
}

// A tree of `keys` keys with its view and its recorded draw calls, made and
// checked once per size for all repetitions; freed before the QApplication.
struct Prepared {
    explicit Prepared(std::size_t keys) : painted(keys), calls(Record(painted.view)), same(SamePaint(painted.view, calls)) {}

    PaintedDocument painted;
    std::vector<RecordedCall> calls;
    bool same;
};

std::map<std::size_t, std::unique_ptr<Prepared>> g_prepared;

Prepared& PreparedFor(const benchmark::State& state)
{
    const auto keys = static_cast<std::size_t>(state.range(0));
    std::unique_ptr<Prepared>& prepared = g_prepared[keys];
    if (!prepared)
        prepared = std::make_unique<Prepared>(keys);
    return *prepared;
}

void BM_OnDraw(benchmark::State& state)
{
    Prepared& prepared = PreparedFor(state);
    if (!prepared.same) {
        state.SkipWithError("OnDraw and the replay paint different images");
        return;
    }
    QImage image = Canvas();
    for (auto _ : state) {
        PaintWithOnDraw(prepared.painted.view, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = static_cast<double>(prepared.calls.size());
}

void BM_ReplayCalls(benchmark::State& state)
{
    Prepared& prepared = PreparedFor(state);
    if (!prepared.same) {
        state.SkipWithError("OnDraw and the replay paint different images");
        return;
    }
    QImage image = Canvas();
    for (auto _ : state) {
        PaintReplayed(prepared.calls, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = static_cast<double>(prepared.calls.size());
}

BENCHMARK(BM_OnDraw)
    ->Arg(static_cast<int>(kKeyCount))
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayCalls)
    ->Arg(static_cast<int>(kKeyCount))
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The console table, then the medians and the ratio OnDraw / replay for
// each tree size.
class RatioReporter final : public bench::MedianReporter {
public:
    using MedianReporter::MedianReporter;

    void Finalize() override
    {
        MedianReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\n%-8s %16s %16s %18s\n", "keys", "OnDraw (ms)", "replay (ms)", "OnDraw / replay");
        for (const auto& [keys, byName] : Medians()) {
            const auto onDraw = byName.find("BM_OnDraw");
            const auto replay = byName.find("BM_ReplayCalls");
            if (onDraw == byName.end() || replay == byName.end())
                continue;
            std::fprintf(out, "%-8s %16.3f %16.3f %18.2f\n", keys.c_str(), onDraw->second, replay->second,
                         onDraw->second / replay->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunBenchmarks(argc, argv, kRepetitions,
                                            [](bool colour) { return std::make_unique<RatioReporter>(colour); });
    g_prepared.clear();
    return status;
}
