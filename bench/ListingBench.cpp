// Opening the contents listing of a tree that holds every 16-bit key, in
// both orders, beside formatting the same lines alone.
//
//   BM_ListingDialog/1, /0   CContentsDialog::DoModal in level order (1) and
//                            in order (0): the dialog is built from its
//                            template, OnInitDialog walks the tree with a
//                            cursor and appends 65,536 lines to the list
//                            box, the dialog is shown, and a zero-time
//                            single-shot timer paints it with its list and
//                            ends it as soon as its event loop runs
//   BM_FormatLines/1, /0     the same cursor and FormatContentsLine, the
//                            lines collected in a std::vector<std::string>:
//                            what the listing costs without any window
//
// The tree is built once, untimed, by inserting 0 up to 65535, as opening a
// file the program saved does. The dialogs run on Qt's offscreen platform,
// set in main before the QApplication is made. Rates are lines per second.
// After the table the program prints the medians and the ratio dialog /
// formatting for each order (goal: at most 3).

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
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
            // Shown means painted: the dialog and its list, as far as the
            // list shows lines.
            if (QWidget* widget = dialog.GetSafeHwnd())
                widget->repaint();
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

// The console table, then the medians and the ratios dialog / formatting.
class RatioReporter final : public bench::MedianReporter {
public:
    using MedianReporter::MedianReporter;

    void Finalize() override
    {
        MedianReporter::Finalize();
        std::printf("\n%-12s %14s %16s %18s\n", "order", "dialog (ms)", "formatting (ms)", "dialog / formatting");
        for (const auto& [order, byName] : Medians()) {
            const auto dialog = byName.find("BM_ListingDialog");
            const auto format = byName.find("BM_FormatLines");
            if (dialog == byName.end() || format == byName.end() || format->second <= 0)
                continue;
            std::printf("%-12s %14.3f %16.3f %18.2f\n", order == "1" ? "level order" : "in order", dialog->second,
                        format->second, dialog->second / format->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AfxSetResources(MirvakResources());
    return bench::RunBenchmarks(argc, argv, 0, [](bool colour) { return std::make_unique<RatioReporter>(colour); });
}
