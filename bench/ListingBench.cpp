// Opening the contents listing of a tree that holds every 16-bit key, in
// both orders, beside formatting the same lines alone.
//
//   BM_ListingDialog/1, /0   CContentsDialog::DoModal in level order (1) and
//                            in order (0): the dialog is built from its
//                            template, OnInitDialog walks the tree with a
//                            cursor and appends 65,536 lines to the list
//                            box, the dialog is shown, and a zero-time
//                            single-shot timer ends it as soon as its event
//                            loop runs
//   BM_FormatLines/1, /0     the same cursor and FormatContentsLine, the
//                            lines collected in a std::vector<std::string>:
//                            what the listing costs without any window
//
// The tree is built once, untimed, by inserting 0 up to 65535, as opening a
// file the program saved does. The dialogs run on Qt's offscreen platform,
// set in main before the QApplication is made. Rates are lines per second.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/KeyOrders.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "tree/TreeCursor.h"
#include "view/ContentsDialog.h"
#include "tree/ContentsListing.h"

namespace {

using namespace bench;

Mirvak<Key>& FullTree()
{
    static Mirvak<Key> tree;
    static const bool filled = [] {
        for (const Key k : Ascending())
            tree.Insert(k);
        return true;
    }();
    static_cast<void>(filled);
    return tree;
}

void BM_ListingDialog(benchmark::State& state)
{
    const int levelOrder = static_cast<int>(state.range(0));
    Mirvak<Key>& tree = FullTree();
    long shown = 0;
    for (auto _ : state) {
        CContentsDialog dialog(&tree, levelOrder);
        long lines = -1;
        QTimer::singleShot(0, [&dialog, &lines] {
            lines = dialog.SendDlgItemMessage(static_cast<int>(IDC_CONTENTS_LIST), LB_GETCOUNT, 0, nullptr);
            dialog.EndDialog(IDOK);
        });
        dialog.DoModal();
        shown = lines;
    }
    if (shown != static_cast<long>(kKeyCount))
        state.SkipWithError("the list did not hold every key");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
    state.SetLabel(levelOrder != 0 ? "level order" : "in order");
}
BENCHMARK(BM_ListingDialog)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FormatLines(benchmark::State& state)
{
    const bool levelOrder = state.range(0) != 0;
    const Mirvak<Key>& tree = FullTree();
    std::size_t made = 0;
    for (auto _ : state) {
        std::unique_ptr<TreeCursor<Key>> cursor;
        if (levelOrder)
            cursor = std::make_unique<LevelOrderCursor<Key>>(&tree);
        else
            cursor = std::make_unique<InOrderCursor<Key>>(&tree);
        cursor->Start();
        std::vector<std::string> lines;
        long number = 0;
        while (!cursor->AtEnd()) {
            ++number;
            lines.push_back(
                FormatContentsLine(number, cursor->CurrentKey(), static_cast<unsigned>(cursor->CurrentLevel())));
            cursor->Next();
        }
        benchmark::DoNotOptimize(lines.data());
        made = lines.size();
    }
    if (made != kKeyCount)
        state.SkipWithError("not every key was listed");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
    state.SetLabel(levelOrder ? "level order" : "in order");
}
BENCHMARK(BM_FormatLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AfxSetResources(MirvakResources());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
