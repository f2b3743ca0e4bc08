// What practice and handouts cost:
//
//   BM_ChooseOperation/N     one task's operation chosen on a tree of N
//                            random keys: every candidate (at most 64) tried
//                            on a copy of the tree; 30 keys is a practice
//                            tree, 65,536 the largest current tree
//   BM_Worksheet/6           a worksheet of six tasks of ten keys, with its
//                            solutions, written as a PDF
//   BM_StepReport/N/F        the steps of N random insertions written as
//                            slides (F = 0), HTML (1) or Markdown (2)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "app/MirvakDoc.h"
#include "bench/BenchMain.h"
#include "tree/FillKeys.h"
#include "tree/PracticeTasks.h"
#include "view/StepReport.h"
#include "view/Worksheet.h"

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

std::string PathOf(const char* name) { return Folder().filePath(QString::fromLatin1(name)).toStdString(); }

void BM_ChooseOperation(benchmark::State& state)
{
    const auto n = static_cast<std::uint32_t>(state.range(0));
    Mirvak<std::uint16_t> tree;
    for (const std::uint16_t key : RandomKeys(n, 11))
        tree.Insert(key);
    TaskDraw draw(5);
    std::vector<TreeStepKind> recent;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseOperation(tree, TaskKinds::Mixed, draw, recent));
}
BENCHMARK(BM_ChooseOperation)->Arg(30)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_Worksheet(benchmark::State& state)
{
    WorksheetChoice choice;
    choice.tasks = static_cast<std::uint32_t>(state.range(0));
    choice.seed = 7;
    const std::string path = PathOf("blatt.pdf");
    for (auto _ : state) {
        std::string error;
        if (!WriteWorksheet(choice, path, error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_Worksheet)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_StepReport(benchmark::State& state)
{
    CMirvakDoc document;
    document.Fill(RandomKeys(static_cast<std::uint32_t>(state.range(0)), 3), "fill");
    const char* const names[] = {"folien.pdf", "seite.html", "text.md"};
    const std::string path = PathOf(names[state.range(1)]);
    for (auto _ : state) {
        std::string error;
        if (!WriteStepReport(document, path, error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_StepReport)->Args({100, 0})->Args({100, 1})->Args({100, 2})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunBenchmarks(argc, argv, 3, [](bool colour) { return std::make_unique<bench::MedianReporter>(colour); });
}
