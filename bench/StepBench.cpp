// The step panel's costs: showing a picture of a past step, against showing
// a picture of the live tree, and the memory a long history takes.
//
//   BM_LivePicture/65536/L       a picture of the live tree of 65,536 keys
//                                made (as a search makes one) and painted into
//                                a window of 1000 x 700, in the fixed layout
//                                (L = 0) or the overlap-free one (L = 1)
//   BM_AnyStep/65536/L           the picture of a step picked at random among
//                                the last tenth of the history of filling
//                                that tree (65,536 operations) shown and
//                                painted the same way
//   BM_NextStep/65536            the picture after the one shown (Weiter)
//   BM_AnyStepAfterSteps/2000000 a step picked at random in the history of a
//                                steps file of 2,000,000 random insertions
//                                and deletions, shown and painted; its counter
//                                "bytes/op" is the heap the history holds per
//                                operation, beyond the tree itself
//   BM_RandomFill/65536          Zufällig füllen's work: 65,536 random keys
//                                into a new document, as one entry
//
// The table after the runs gives the ratios the history is held to: a step
// at most twice a picture of the live tree, however long the history, and at
// most 200 bytes an operation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "bench/BenchMain.h"
#include "framework/DC.h"
#include "tests/support/AllocationCounter.h"
#include "tree/FillKeys.h"
#include "view/MirvakView.h"
#include "view/StepAnimation.h"
#include "framework/AnimationFrame.h"

namespace {

void Fill(CMirvakDoc& doc, std::uint32_t n, std::uint32_t seed) { doc.Fill(RandomKeys(n, seed), "fill"); }

// Paints what the document shows into a window's area, as a repaint of the
// window does, in the fixed layout (layout 0) or the overlap-free one (1).
void Paint(CMirvakDoc& doc, std::int64_t layout)
{
    static QImage image(1000, 700, QImage::Format_RGB32);
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(layout == 0 ? TreeLayout::fixed : TreeLayout::tidy);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setClipRect(image.rect());
    CDC dc(&painter);
    view.OnDraw(&dc);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// Every picture of the history, in order.
std::vector<StepPosition> Pictures(CMirvakDoc& doc)
{
    std::vector<StepPosition> all;
    for (std::optional<StepPosition> p = doc.FirstPicture(); p; p = doc.NextPicture(*p))
        all.push_back(*p);
    return all;
}

void BM_LivePicture(benchmark::State& state)
{
    CMirvakDoc doc;
    Fill(doc, static_cast<std::uint32_t>(state.range(0)), 1);
    std::uint16_t key = 0;
    for (auto _ : state) {
        doc.SearchKey(key += 7919);  // a picture of the live tree, its path marked
        Paint(doc, state.range(1));
    }
}
BENCHMARK(BM_LivePicture)->Args({65536, 0})->Args({65536, 1})->Unit(benchmark::kMillisecond);

// A step among the last tenth of the history, where the tree is about as
// large as the live one: the dearest to show.
void BM_AnyStep(benchmark::State& state)
{
    CMirvakDoc doc;
    Fill(doc, static_cast<std::uint32_t>(state.range(0)), 1);
    const std::vector<StepPosition> pictures = Pictures(doc);
    const std::size_t from = pictures.size() - pictures.size() / 10;
    std::mt19937 pick(2);
    for (auto _ : state) {
        doc.Show(pictures[from + pick() % (pictures.size() - from)]);
        Paint(doc, state.range(1));
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_AnyStep)->Args({65536, 0})->Args({65536, 1})->Unit(benchmark::kMillisecond);

void BM_NextStep(benchmark::State& state)
{
    CMirvakDoc doc;
    Fill(doc, static_cast<std::uint32_t>(state.range(0)), 1);
    const std::vector<StepPosition> pictures = Pictures(doc);
    std::size_t at = pictures.size() / 2;
    doc.Show(pictures[at]);
    for (auto _ : state) {
        if (++at >= pictures.size()) {
            state.PauseTiming();
            at = pictures.size() / 2;
            doc.Show(pictures[at]);
            state.ResumeTiming();
        }
        doc.Show(pictures[at]);
        Paint(doc, state.range(1));
    }
}
BENCHMARK(BM_NextStep)->Args({65536, 0})->Args({65536, 1})->Unit(benchmark::kMillisecond);

void BM_AnyStepAfterSteps(benchmark::State& state)
{
    // Random keys in and out, the tree growing to some 60,000 keys.
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<ScriptOperation> operations;
    operations.reserve(count);
    std::mt19937 random(6);
    for (std::size_t i = 0; i < count; ++i) {
        const auto key = static_cast<std::uint16_t>(random());
        operations.push_back(ScriptOperation{random() % 8 < 5 ? TreeOperation::Insert : TreeOperation::Remove, key});
    }
    // Counted only while the history and the tree are made.
    alloccount::SetCounting(true);
    CMirvakDoc doc;
    const std::int64_t start = alloccount::LiveBytes();
    doc.Play(operations, "Schritte");
    const std::int64_t held = alloccount::LiveBytes() - start;
    // The tree itself, made again without a history.
    const std::int64_t plainStart = alloccount::LiveBytes();
    std::int64_t tree = 0;
    {
        Mirvak<std::uint16_t> plain;
        for (const ScriptOperation& op : operations) {
            if (op.operation == TreeOperation::Insert)
                plain.Insert(op.key);
            else
                plain.Remove(op.key);
        }
        tree = alloccount::LiveBytes() - plainStart;
    }
    alloccount::SetCounting(false);
    std::mt19937 pick(3);
    for (auto _ : state) {
        const std::size_t op = pick() % doc.OperationCount();
        doc.Show(StepPosition{op, 0, true});
        Paint(doc, state.range(1));
    }
    state.counters["bytes/op"] = static_cast<double>(held - tree) / static_cast<double>(count);
    state.counters["keys"] = static_cast<double>(doc.m_tree.CountKeys(doc.m_tree.root));
}
BENCHMARK(BM_AnyStepAfterSteps)->Args({2000000, 0})->Args({2000000, 1})->Unit(benchmark::kMillisecond);

// A step at the left end of a tree of `n` random keys, which a window
// scrolled to the left shows: the smallest keys deleted until a leaf borrows
// from its neighbour.
StepPosition BorrowAtTheLeft(CMirvakDoc& doc, std::uint32_t n)
{
    Fill(doc, n, 9);
    std::vector<std::uint16_t> keys = RandomKeys(n, 9);
    std::sort(keys.begin(), keys.end());
    for (const std::uint16_t key : keys) {
        doc.RemoveKey(key);
        const std::size_t op = doc.OperationCount() - 1;
        const auto steps = doc.StepsOf(op);
        for (std::size_t s = 0; s < steps.size(); ++s) {
            if (steps[s].kind == TreeStepKind::Borrowed)
                return StepPosition{op, s, false};
        }
    }
    return StepPosition{};
}

// The picture after that step painted whole into the window's area, in the
// overlap-free layout: what a repaint of the window costs.
void BM_FullRepaint(benchmark::State& state)
{
    CMirvakDoc doc;
    StepPosition step = BorrowAtTheLeft(doc, static_cast<std::uint32_t>(state.range(0)));
    step.after = true;
    doc.Show(step);
    // One view, as the window keeps one, its layout made once.
    CMirvakView view;
    view.SetDocument(&doc);
    view.SetLayout(state.range(1) == 0 ? TreeLayout::fixed : TreeLayout::tidy);
    static QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setClipRect(image.rect());
        CDC dc(&painter);
        view.OnDraw(&dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Args({300, 0})->Args({300, 1})->Args({65536, 1})->Unit(benchmark::kMillisecond);

// That step, the document showing its picture after it, and its picture
// before it.
struct StepToAnimate {
    CMirvakDoc doc;
    StepPosition position;
    TreePicture before;

    explicit StepToAnimate(std::uint32_t n) : position(BorrowAtTheLeft(doc, n))
    {
        doc.Show(position);
        before = *doc.Picture();
        doc.Show(StepPosition{position.operation, position.step, true});
    }
};

// One frame of that step's animation half way, as the view makes and paints
// it: where the frame before and this one move things found, the frame's
// pixels made from the frame before there (the ground put back where things
// were, what moves drawn where it is), then copied into the window.
void BM_AnimationFrame(benchmark::State& state)
{
    StepToAnimate step(static_cast<std::uint32_t>(state.range(0)));
    CMirvakDoc& doc = step.doc;
    const TreePicture& before = step.before;
    static QImage image(1000, 700, QImage::Format_RGB32);
    QPainter measurePainter(&image);
    CDC measure(&measurePainter);
    const CStepAnimation animation(&measure, state.range(1) == 0 ? TreeLayout::fixed : TreeLayout::tidy, before,
                                   *doc.Picture());
    measurePainter.end();
    const double last = 0.5 - 1.0 / 60;  // a frame before, at 60 a second of a one-second animation
    // The window shows the canvas from its top left, at 100 %.
    const CRect shown{0, 0, image.width(), image.height()};
    // Where the frame before and this one move things, as the view finds it.
    const auto movedArea = [&] {
        std::vector<QRect> area;
        for (const CRect& r : animation.Moved(last, 0.5, shown)) {
            const QRect in = QRect(r.left, r.top, r.Width(), r.Height()) & image.rect();
            if (!in.isEmpty())
                area.push_back(in);
        }
        return area;
    };
    const std::vector<QRect> area = movedArea();
    const auto drawn = [](const auto& draw) {
        return [draw](QPainter& painter) {
            CDC dc(&painter, &image);
            draw(&dc);
        };
    };
    const auto moving = drawn([&](CDC* dc) { animation.DrawMoving(dc, 0.5); });
    // The ground of the frames, drawn once, as the view keeps it, and the
    // frame before.
    CAnimationFrame frame;
    frame.Reset(image, drawn([&](CDC* dc) { animation.DrawStill(dc); }),
                drawn([&](CDC* dc) { animation.DrawMoving(dc, last); }));
    for (auto _ : state) {
        const std::vector<QRect> moved = movedArea();
        frame.Next(moved, moving);
        QPainter painter(&image);
        frame.Put(painter, moved);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rects"] = static_cast<double>(area.size());
    state.counters["level"] = doc.StepsOf(step.position.operation)[step.position.step].page.level;
    state.counters["moving"] = static_cast<double>(animation.Moving(0.5, shown).size());
    double pixels = 0;
    for (const QRect& r : area)
        pixels += static_cast<double>(r.width()) * r.height();
    state.counters["area"] = pixels;
}
BENCHMARK(BM_AnimationFrame)->Args({300, 0})->Args({300, 1})->Args({65536, 1})->Unit(benchmark::kMillisecond);

// The first frame of that step's animation: the ground drawn whole and what
// moves made into pixels, once a step.
void BM_AnimationFirstFrame(benchmark::State& state)
{
    StepToAnimate step(static_cast<std::uint32_t>(state.range(0)));
    CMirvakDoc& doc = step.doc;
    const TreePicture& before = step.before;
    static QImage image(1000, 700, QImage::Format_RGB32);
    const TreeLayout layout = state.range(1) == 0 ? TreeLayout::fixed : TreeLayout::tidy;
    // Made and let go outside the timing: the first frame alone is timed.
    std::optional<CStepAnimation> animation;
    for (auto _ : state) {
        state.PauseTiming();
        animation.reset();
        {
            QPainter measurePainter(&image);
            CDC measure(&measurePainter);
            animation.emplace(&measure, layout, before, *doc.Picture());
        }
        state.ResumeTiming();
        const auto drawn = [](const auto& draw) {
            return [draw](QPainter& painter) {
                CDC dc(&painter, &image);
                draw(&dc);
            };
        };
        CAnimationFrame frame;
        frame.Reset(image, drawn([&](CDC* dc) { animation->DrawStill(dc); }),
                    drawn([&](CDC* dc) { animation->DrawMoving(dc, 1.0 / 60); }));
        QPainter painter(&image);
        const QRect whole = image.rect();
        frame.Put(painter, std::span<const QRect>(&whole, 1));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AnimationFirstFrame)->Args({300, 0})->Args({300, 1})->Args({65536, 1})->Unit(benchmark::kMillisecond);

void BM_RandomFill(benchmark::State& state)
{
    for (auto _ : state) {
        CMirvakDoc doc;
        Fill(doc, static_cast<std::uint32_t>(state.range(0)), 5);
        benchmark::DoNotOptimize(doc.OperationCount());
        state.PauseTiming();
        doc.DeleteContents();  // the tree and history freed outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RandomFill)->Arg(65536)->Unit(benchmark::kMillisecond);

// The ratios to the live tree's picture.
class RatioReporter final : public bench::MedianReporter {
public:
    using MedianReporter::MedianReporter;

    void Finalize() override
    {
        MedianReporter::Finalize();
        const auto medians = Medians();
        const auto at = [&](const char* args, const char* name) -> double {
            const auto a = medians.find(args);
            if (a == medians.end())
                return 0;
            const auto n = a->second.find(name);
            return n == a->second.end() ? 0 : n->second;
        };
        for (const char* layout : {"0", "1"}) {
            const std::string tree = std::string("65536/") + layout;
            const std::string steps = std::string("2000000/") + layout;
            const double live = at(tree.c_str(), "BM_LivePicture");
            if (live <= 0)
                continue;
            std::printf("\n%s layout, against a picture of the live tree (%.2f ms), goal at most 2.0:\n",
                        layout[0] == '0' ? "Fixed" : "Overlap-free", live);
            std::printf("  any late step of 65,536 operations   %.2f\n", at(tree.c_str(), "BM_AnyStep") / live);
            std::printf("  the next step                        %.2f\n", at(tree.c_str(), "BM_NextStep") / live);
            if (const double after = at(steps.c_str(), "BM_AnyStepAfterSteps"); after > 0)
                std::printf("  any step of 2,000,000 operations     %.2f\n", after / live);
        }
        std::printf("\nAn animation frame against a full repaint of the same area, goal at most 0.25:\n");
        for (const char* keys : {"300/0", "300/1", "65536/1"}) {
            const double full = at(keys, "BM_FullRepaint");
            if (full > 0)
                std::printf("  %-8s (keys/layout)   %.1f us against %.1f us: %.2f (its first frame %.2f ms)\n", keys,
                            1000 * at(keys, "BM_AnimationFrame"), 1000 * full, at(keys, "BM_AnimationFrame") / full,
                            at(keys, "BM_AnimationFirstFrame"));
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Times without the cost of counting allocations, which only the
    // history's size is measured with.
    alloccount::SetCounting(false);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunBenchmarks(argc, argv, 5, [](bool colour) { return std::make_unique<RatioReporter>(colour); });
}
