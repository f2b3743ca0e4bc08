// The step panel's costs: the picture of a past step rebuilt from the
// history, and the memory a long history takes.
//
//   BM_PictureOfLastStep/65536   a document filled with 65,536 keys in
//                                random order (one batch, every step
//                                recorded); the picture of its very last
//                                step, rebuilt from the empty tree (the
//                                worst case: every step applied) and drawn
//                                onto a recording context
//   BM_NextStep/65536            the fill above, moved one step forward
//                                (the panel's Weiter), drawn
//   BM_RandomFill/65536          Zufällig füllen's work: 65,536 random keys
//                                inserted one by one into a new document,
//                                every step recorded, as one entry
//   BM_HistoryOf10000            10,000 operations recorded (inserts and
//                                deletes of random keys); the counter
//                                "bytes" is the heap the history holds
//                                beyond the tree itself
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/MirvakDoc.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingDC.h"
#include "tree/FillKeys.h"
#include "view/MirvakView.h"

namespace {

void Fill(CMirvakDoc& doc, std::uint32_t n, std::uint32_t seed) { doc.Fill(RandomKeys(n, seed), "fill"); }

// The view draws the picture the document shows, as it paints it.
void Draw(CMirvakDoc& doc)
{
    CMirvakView view;
    view.SetDocument(&doc);
    RecordingDC dc;
    view.OnDraw(&dc);
    benchmark::DoNotOptimize(dc.calls.data());
}

void BM_PictureOfLastStep(benchmark::State& state)
{
    CMirvakDoc doc;
    Fill(doc, static_cast<std::uint32_t>(state.range(0)), 1);
    const std::size_t last = doc.StepCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        doc.ShowStep(0);  // the kept sketch goes back to the start
        state.ResumeTiming();
        doc.ShowStep(last);
        Draw(doc);
    }
    state.counters["steps"] = static_cast<double>(doc.StepCount());
}
BENCHMARK(BM_PictureOfLastStep)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_NextStep(benchmark::State& state)
{
    CMirvakDoc doc;
    Fill(doc, static_cast<std::uint32_t>(state.range(0)), 1);
    std::size_t step = doc.StepCount() / 2;
    doc.ShowStep(step);
    for (auto _ : state) {
        ++step;
        if (step >= doc.StepCount()) {
            state.PauseTiming();
            step = doc.StepCount() / 2;
            doc.ShowStep(step);
            state.ResumeTiming();
        }
        doc.ShowStep(step);
        Draw(doc);
    }
}
BENCHMARK(BM_NextStep)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_RandomFill(benchmark::State& state)
{
    for (auto _ : state) {
        CMirvakDoc doc;
        Fill(doc, static_cast<std::uint32_t>(state.range(0)), 5);
        benchmark::DoNotOptimize(doc.StepCount());
        state.PauseTiming();
        doc.DeleteContents();  // the tree and history freed outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RandomFill)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_HistoryOf10000(benchmark::State& state)
{
    const std::vector<std::uint16_t> keys = RandomKeys(10000, 4);
    double bytes = 0;
    for (auto _ : state) {
        CMirvakDoc doc;
        // The tree's own pages, without a history.
        state.PauseTiming();
        const std::int64_t start = alloccount::LiveBytes();
        {
            Mirvak<std::uint16_t> plain;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (i % 3 == 2)
                    plain.Remove(keys[i - 1]);
                else
                    plain.Insert(keys[i]);
            }
            bytes = -static_cast<double>(alloccount::LiveBytes() - start);
        }
        state.ResumeTiming();
        const std::int64_t before = alloccount::LiveBytes();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i % 3 == 2)
                doc.RemoveKey(keys[i - 1]);
            else
                doc.InsertKey(keys[i]);
        }
        bytes += static_cast<double>(alloccount::LiveBytes() - before);
    }
    state.counters["bytes"] = bytes;
    state.counters["MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_HistoryOf10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
