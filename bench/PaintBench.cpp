// Painting the tree view: a full paint through CMirvakView::OnDraw beside
// the same drawing done in one flat loop, for the largest tree and a small
// one.
//
//   BM_OnDraw/keys    a full paint of a 1000 by 1000 QImage: a QPainter on
//                     it, the canvas filled white, a CDC over the painter and
//                     OnDraw, which walks the tree page by page, measures
//                     "65535" once per page, formats every key and draws
//                     through the CDC's virtual calls
//   BM_FlatLoop/keys  the same image painted from a list of the same boxes,
//                     lines and labels, recorded once from OnDraw, untimed,
//                     with every position and string worked out beforehand:
//                     one loop of QPainter calls, nothing else
//
// keys is 65536 (every key, inserted in tree_bench's fixed random order) or
// 100 (the first 100 keys of that order). Before timing, the tree is built,
// its calls recorded and both ways checked to paint the same pixels, once
// per size. Each runs in 7 repetitions (--benchmark_repetitions changes
// that); after the table the program prints the median times and the ratio
// OnDraw / flat loop for both sizes: the cost of the view's recursion and of
// its device context over the bare painting. The flat loop does what the
// CDC does on a QPainter, less its per-call work: no QFontMetrics per label
// or page, no UTF-8 conversion, no virtual calls, no snprintf.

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
#include "bench/KeyOrders.h"
#include "framework/DC.h"
#include "view/MirvakView.h"

namespace {

using namespace bench;

constexpr int kCanvas = 1000;
constexpr int kRepetitions = 7;

// One drawing call, ready for QPainter.
struct DrawCall {
    enum class Kind { rectangle, line, text } kind;
    QRect rectangle;  // as the CDC hands it to drawRect
    QLine line;       // from the start to one step short of the end
    QPoint origin;    // the label's left end on its baseline
    QString text;
};

// A device context that measures with the real font and records, instead
// of drawing, what the CDC would paint for each call.
class RecordingDC final : public CDC {
public:
    explicit RecordingDC(QPainter* painter) : CDC(painter), m_metrics(painter->font(), painter->device()) {}

    bool Rectangle(int left, int top, int right, int bottom) override
    {
        calls.push_back({DrawCall::Kind::rectangle, QRect(left, top, right - left - 1, bottom - top - 1), {}, {}, {}});
        return true;
    }
    CPoint MoveTo(int x, int y) override
    {
        const CPoint previous = m_current;
        m_current = CPoint{x, y};
        return previous;
    }
    bool LineTo(int x, int y) override
    {
        const int dx = x - m_current.x;
        const int dy = y - m_current.y;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        if (steps > 0) {
            const auto back = [steps](int d) { return static_cast<int>(std::lround(static_cast<double>(d) / steps)); };
            calls.push_back({DrawCall::Kind::line, {}, QLine(m_current.x, m_current.y, x - back(dx), y - back(dy)), {}, {}});
        }
        m_current = CPoint{x, y};
        return true;
    }
    unsigned SetTextAlign(unsigned flags) override
    {
        const unsigned previous = m_align;
        m_align = flags;
        return previous;
    }
    bool TextOut(int x, int y, const char* text, int length) override
    {
        const QString s = QString::fromUtf8(text, length);
        const int width = m_metrics.horizontalAdvance(s);
        const int left = (m_align & TA_CENTER) == TA_CENTER ? x - width / 2 : x;
        calls.push_back({DrawCall::Kind::text, {}, {}, QPoint(left, y + m_metrics.ascent()), s});
        return true;
    }

    std::vector<DrawCall> calls;

private:
    QFontMetrics m_metrics;
    CPoint m_current;
    unsigned m_align = TA_LEFT | TA_TOP;
};

// A document holding `keys` keys of the fixed random order, with its view.
struct PaintedDocument {
    explicit PaintedDocument(std::size_t keys)
    {
        const std::vector<Key> order = Shuffled(kInsertSeed);
        for (std::size_t i = 0; i < keys; ++i)
            doc.m_tree.Insert(order[i]);
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        view.Create(nullptr, &context);
    }

    CMirvakDoc doc;
    CMirvakView view;
};

QImage Canvas() { return QImage(kCanvas, kCanvas, QImage::Format_RGB32); }

void PaintWithOnDraw(CMirvakView& view, QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, kCanvas, kCanvas), Qt::white);
    CDC dc(&painter);
    view.OnDraw(&dc);
}

void PaintFlat(const std::vector<DrawCall>& calls, QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, kCanvas, kCanvas), Qt::white);
    // The CDC's defaults.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const DrawCall& call : calls) {
        switch (call.kind) {
        case DrawCall::Kind::rectangle:
            painter.drawRect(call.rectangle);
            break;
        case DrawCall::Kind::line:
            painter.drawLine(call.line);
            break;
        case DrawCall::Kind::text:
            painter.drawText(call.origin, call.text);
            break;
        }
    }
}

std::vector<DrawCall> Record(CMirvakView& view)
{
    QImage image = Canvas();
    QPainter painter(&image);
    RecordingDC dc(&painter);
    view.OnDraw(&dc);
    return std::move(dc.calls);
}

// Both ways paint the same pixels, or the comparison means nothing.
bool SamePaint(CMirvakView& view, const std::vector<DrawCall>& calls)
{
    QImage viaView = Canvas();
    QImage flat = Canvas();
    PaintWithOnDraw(view, viaView);
    PaintFlat(calls, flat);
    return viaView == flat;
}

// A tree of `keys` keys with its view and its recorded draw calls, made and
// checked once per size for all repetitions; freed before the QApplication.
struct Prepared {
    explicit Prepared(std::size_t keys) : painted(keys), calls(Record(painted.view)), same(SamePaint(painted.view, calls)) {}

    PaintedDocument painted;
    std::vector<DrawCall> calls;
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
        state.SkipWithError("OnDraw and the flat loop paint different images");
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

void BM_FlatLoop(benchmark::State& state)
{
    Prepared& prepared = PreparedFor(state);
    if (!prepared.same) {
        state.SkipWithError("OnDraw and the flat loop paint different images");
        return;
    }
    QImage image = Canvas();
    for (auto _ : state) {
        PaintFlat(prepared.calls, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = static_cast<double>(prepared.calls.size());
}

BENCHMARK(BM_OnDraw)
    ->Arg(static_cast<int>(kKeyCount))
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatLoop)
    ->Arg(static_cast<int>(kKeyCount))
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The console table, then the medians and the ratio OnDraw / flat loop for
// each tree size. Without repetitions the single run's time stands in for
// the median.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration;
            if (!median && !single)
                continue;
            Time& time = m_times[run.run_name.args][run.run_name.function_name];
            if (median || !time.median) {
                time.ms = run.GetAdjustedRealTime() * Milliseconds(run.time_unit);
                time.median = median;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\n%-8s %16s %16s %18s\n", "keys", "OnDraw (ms)", "flat loop (ms)", "OnDraw / flat");
        for (const auto& [keys, byName] : m_times) {
            const auto onDraw = byName.find("BM_OnDraw");
            const auto flat = byName.find("BM_FlatLoop");
            if (onDraw == byName.end() || flat == byName.end())
                continue;
            std::fprintf(out, "%-8s %16.3f %16.3f %18.2f\n", keys.c_str(), onDraw->second.ms, flat->second.ms,
                         onDraw->second.ms / flat->second.ms);
        }
    }

private:
    struct Time {
        double ms = 0;
        bool median = false;
    };

    static double Milliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1.0;
    }

    std::map<std::string, std::map<std::string, Time>> m_times;  // by the tree's key count, then by benchmark
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Another output format than the console's gets the library's own
    // reporter, without the table of ratios.
    bool console = true;
    bool colour = isatty(fileno(stdout)) != 0;
    bool repeated = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--benchmark_format=") && argument != "--benchmark_format=console")
            console = false;
        if (argument == "--benchmark_color=false")
            colour = false;
        if (argument.starts_with("--benchmark_repetitions="))
            repeated = true;
    }
    // Repetitions with their aggregates only, unless the command line says
    // otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    if (!repeated) {
        arguments.insert(arguments.begin() + 1, {repetitions.data(), aggregatesOnly.data()});
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    if (console) {
        RatioReporter reporter(colour);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    g_prepared.clear();
    return 0;
}
