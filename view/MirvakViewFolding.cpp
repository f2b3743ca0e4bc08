// The view's folding in the overlap-free layout: the folds by hand and from a
// level, the automatic folding around the focus for the window's width, the
// zoom that fits the whole tree, the handles beside the pages, the overview
// and the statistics of the Extras menu.
#include <QAbstractScrollArea>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "view/FixedLayout.h"
#include "view/FoldLevelDialog.h"
#include "view/MirvakView.h"
#include "view/OverviewPanel.h"
#include "view/TreeDrawing.h"
#include "view/TreeStatistics.h"
#include "view/TreeStatisticsDialog.h"

namespace {

// Read by ReadFoldingFromProfile and written by OnAutoFold. Under another key a stored choice
// would no longer be found, and the default of true would apply again.
const QString kAutoFoldSetting = QStringLiteral("Ansicht/AutomatischEinklappen");

using Path = std::vector<std::int8_t>;

// The pages of the live tree `Tree`, a Mirvak of any half-page size, and its
// root as the drawing takes it.
template <class Tree>
using LivePagesFor = LivePagesOf<std::remove_cvref_t<Tree>::kHalfPage>;

template <class Tree>
auto RootOf(const Tree& tree)
{
    // The pointer to const matches the page type of the stored layouts. ToggleFoldIn deduces P
    // from the root and from the layout, and the two must agree.
    return static_cast<const typename Tree::Page*>(tree.root);
}

// Lays out the tree below `root` with the folds of `folds`.
template <class Pages, class P>
void LayOutFolded(const FoldState& folds, P root, int slotWidth, int lineHeight, const TidyMarkerSizes& markers,
                  TidyLayoutOf<P>& layout)
{
    // The rule is built afresh from the folds and this root on each call, so a layout made earlier
    // does not follow later changes to `folds`.
    const FoldRule<Pages, P> rule(folds, root);
    LayOutTidy<Pages>(root, slotWidth, lineHeight, markers, rule, layout);
}

// The keys of `page`.
template <class Pages, class P>
std::vector<std::uint16_t> KeysOf(P page)
{
    // Together with a page's height above the lowest level, these keys are what the folds by hand
    // are told of a page; no page pointer is handed over.
    std::vector<std::uint16_t> keys;
    for (int i = 0; i < Pages::Count(page); ++i)
        keys.push_back(static_cast<std::uint16_t>(Pages::Key(page, i)));
    return keys;
}

// The page of `layout` under `at` (on the canvas at 100 %): by its handle,
// the square beside an unfolded inner page or the marker beside a folded
// one, or by its box.
template <class Pages, class P>
std::optional<std::pair<std::size_t, int>> HitIn(const TidyLayoutOf<P>& layout, CPoint at, bool handle)
{
    auto targetOf = [&](const LaidPageOf<P>& laid, std::size_t d) {
        const CRect box = TidyBoxOf<Pages>(layout, laid, d);
        if (!handle)
            return box;
        if (laid.folded)
            return TidyMarkerBox(box, laid.markerWidth);
        // An unfolded leaf has no handle. The empty rectangle can't be hit, because the test below
        // leaves out the right and bottom edges.
        if (laid.children == 0)
            return CRect{};
        CRect square = TidyHandle(box, layout.lineHeight);
        square.InflateRect(2, 2);  // a little room around a small square
        return square;
    };
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const auto& level = layout.levels[d];
        // The targets lie from left to right as the pages do.
        const auto it = std::partition_point(level.begin(), level.end(), [&](const LaidPageOf<P>& laid) {
            // partition_point needs right edges that grow along the level. A leaf's empty target
            // ends at 0 and would break that order, so the page's own box sets the least right
            // edge.
            return std::max(targetOf(laid, d).right, TidyBoxOf<Pages>(layout, laid, d).right) <= at.x;
        });
        // The point lies right of everything on this level. The search looks only at x, so the
        // next levels may still hold the page.
        if (it == level.end())
            continue;
        // The page found is merely the first that does not end left of the point. The point may
        // lie in the gap before it or on another row, so the target itself is tested too.
        const CRect target = targetOf(*it, d);
        if (at.x >= target.left && at.x < target.right && at.y >= target.top && at.y < target.bottom)
            return std::make_pair(d, static_cast<int>(it - level.begin()));
    }
    return std::nullopt;
}

// The box of `page` among the pages of `level` in `layout`; none when it is
// not there.
template <class Pages, class P>
std::optional<CRect> BoxOfPage(const TidyLayoutOf<P>& layout, std::size_t level, P page)
{
    if (level >= layout.levels.size())
        return std::nullopt;
    // The page is sought by its address, not by its index: ToggleFold asks again after the layout
    // may have been made afresh, when the index may have shifted.
    for (const LaidPageOf<P>& laid : layout.levels[level]) {
        if (laid.page == page)
            return TidyBoxOf<Pages>(layout, laid, level);
    }
    return std::nullopt;
}

// The page at `index` of `level` in `layout`; none when there is none.
template <class P>
std::optional<P> PageAtIndex(const TidyLayoutOf<P>& layout, std::size_t level, int index)
{
    if (level >= layout.levels.size() || index < 0 || index >= static_cast<int>(layout.levels[level].size()))
        return std::nullopt;
    return layout.levels[level][static_cast<std::size_t>(index)].page;
}

// Whether the page at `path` is folded in `layout`; none when it is not
// shown.
template <class Pages, class P>
std::optional<bool> FoldedIn(const TidyLayoutOf<P>& layout, const Path& path)
{
    if (layout.levels.empty())
        return std::nullopt;
    std::size_t index = 0;
    for (std::size_t level = 0; level < path.size(); ++level) {
        const LaidPageOf<P>& laid = layout.levels[level][index];
        // Below a folded page nothing is laid out, so this must be ruled out before childrenAt is
        // used. A slot outside the page's children ends the walk in the same way.
        if (laid.folded || path[level] < 0 || path[level] >= laid.children)
            return std::nullopt;
        // childrenAt is the place of the first child in the next level, and the children follow
        // one another. With childrenAt 4 and slot 2, the walk goes on at index 6.
        index = static_cast<std::size_t>(laid.childrenAt + path[level]);
    }
    // An empty path skips the loop and answers for the root, at index 0 of the first level.
    return layout.levels[path.size()][index].folded;
}

// The way a search for `key` takes from `root`: the child slots down to the
// page holding it, or to the leaf where it would be.
template <class Pages, class P>
Path PathToKey(P root, std::uint16_t key)
{
    Path path;
    // An empty tree, or one whose root is a leaf, gives the empty path, which stands for the root
    // itself.
    for (P page = root; page != nullptr && Pages::Count(page) > 0 && !Pages::IsLeaf(page);) {
        int slot = 0;
        // The slot is the number of keys smaller than `key`. With the keys 10, 20 and 30, a search
        // for 25 takes slot 2, between 20 and 30, and a search for 40 takes slot 3, the last
        // child. A search for 20 stops at this page.
        while (slot < Pages::Count(page) && Pages::Key(page, slot) < key)
            ++slot;
        if (slot < Pages::Count(page) && Pages::Key(page, slot) == key)
            break;
        path.push_back(static_cast<std::int8_t>(slot));
        page = Pages::Child(page, slot);
    }
    return path;
}

// Every page of the fixed layout below `page`, by its level.
template <class Pages, class P>
void FixedShape(CDC* dc, P page, int spanLeft, int spanWidth, int row, std::size_t level,
                std::vector<std::vector<CMirvakView::ShapeMark>>& rows)
{
    if (page == nullptr || Pages::Count(page) == 0)
        return;
    const FixedPlace place = PlaceFixed(dc, Pages::Count(page), spanLeft, spanWidth, row);
    // The walk goes depth first, so a level gets its row when its first page is reached. Later
    // pages of that level are added to the right of it.
    if (rows.size() <= level)
        rows.resize(level + 1);
    rows[level].push_back(CMirvakView::ShapeMark{place.box.left, place.box.right, false});
    if (Pages::IsLeaf(page))
        return;
    // A page with n keys has n + 1 children, and each gets a strip of childSpan. From 0 with a
    // childSpan of 100 they start at 0, 100, 200 and so on. Two rows a level give the rows 1, 3,
    // 5, which Shape uses for the row tops.
    for (int i = 0; i <= Pages::Count(page); ++i)
        FixedShape<Pages>(dc, Pages::Child(page, i), spanLeft + i * place.childSpan, place.childSpan, row + 2,
                          level + 1, rows);
}

// The zoom in percent that fits `canvas` into `pixels`, to three digits,
// never above 400 %, and the rows' spread in pixels that fills the height
// as well (0: none).
struct Fit {
    // 100 % without a spread is also the answer when the canvas or the window has no size.
    double percent = 100;
    int spread = 0;
};

// For example, a canvas of 3000 by 200 with 3 levels and a line height of 16, in a window of 1000
// by 800, gives 33.3 %. The width sets the zoom and height is left over, so the rows may spread to
// 127 pixels, if kMostSpreadPixels allows as much.
Fit FitOf(int width, int levels, int height, int lineHeight, CSize pixels)
{
    Fit fit;
    if (width <= 0 || height <= 0 || pixels.cx <= 0 || pixels.cy <= 0)
        return fit;
    const double across = static_cast<double>(pixels.cx) / width;
    const double down = static_cast<double>(pixels.cy) / height;
    // Three digits that count, rounded down.
    double percent = std::min(across, down) * 100;
    // The step is the place of the third digit: for 33.333 the logarithm is rounded down to 1, the
    // step is 0.1 and the result 33.3. The sizes checked above are positive, so the logarithm
    // exists. Rounding down keeps the canvas inside the window.
    const double step = std::pow(10.0, std::floor(std::log10(percent)) - 2);
    percent = std::floor(percent / step) * step;
    fit.percent = std::min(percent, static_cast<double>(CMirvakView::kMaxZoom));
    // The spread makes sense only where the width sets the zoom. Otherwise the canvas fills the
    // height already.
    if (across < down && levels > 0) {
        // The rows spread over the height: the canvas is the rows' pitch
        // twice a level, and what does not spread.
        const double scale = fit.percent / 100;
        const int rows = 2 * levels;
        const double fixed = (height - rows * lineHeight) * scale;
        // TidyRowPitch rounds the pitch up to a whole canvas unit, which can add up to `scale`
        // pixels a row. `rows * scale` and one more pixel are set aside for this, so that the
        // spread rows still fit the height.
        const int spread = static_cast<int>(std::floor((pixels.cy - fixed - rows * scale - 1) / rows));
        // A spread no larger than the pitch the rows have anyway would change nothing, so it stays
        // 0.
        if (spread > lineHeight * scale && spread > CMirvakView::kLeastRowPixels)
            fit.spread = std::min(spread, CMirvakView::kMostSpreadPixels);
    }
    return fit;
}

}  // namespace

// ---------------------------------------------------------------------------
// The layouts with their folds

CMirvakView::TidySizes CMirvakView::MeasureTidy(CDC* pDC) const
{
    TidySizes sizes;
    // The largest 16-bit key gives the width of a slot for all keys, so the slot width does not
    // depend on the keys in the tree.
    const CSize extent = pDC->GetTextExtent("65535", 5);
    sizes.slotWidth = extent.cx + 10;
    sizes.lineHeight = extent.cy;
    // The marker texts are measured only when a fold may come up, by hand or from the automatic
    // folding. Otherwise the marker sizes keep their defaults.
    if (!m_folds.MayFold() && !AutoFoldWidth())
        return sizes;
    auto width = [pDC](const std::string& text) {
        return pDC->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
    };
    sizes.markers.words = width(MarkerWords(2));
    sizes.markers.wordsForOne = width(MarkerWords(1));
    // The mean width of a digit, rounded up: ten digits of 73 units together give 8 for one.
    sizes.markers.digit = (width("0123456789") + 9) / 10;
    sizes.markers.dot = width(DigitGroupSeparator());
    return sizes;
}

int CMirvakView::TidyRowPitch(CDC* pDC, int lineHeight) const
{
    // The zoom and the spread belong to the window, so a print keeps its rows one line apart.
    if (pDC->IsPrinting())
        return lineHeight;
    const double scale = m_zoom / 100.0;
    const double least = std::max(kLeastRowPixels, m_spread) / scale;
    // The least distance in pixels is turned into canvas units: 24 pixels at 50 % need 48. The
    // small amount taken off keeps a rounding error just above 48 from making it 49.
    return std::max(lineHeight, static_cast<int>(std::ceil(least - 1e-9)));
}

std::optional<int> CMirvakView::AutoFoldWidth() const
{
    if (m_layout != TreeLayout::tidy)
        return std::nullopt;
    double pixels = 0;
    // A window's own width goes before m_foldWidth, which counts only for a view without a window.
    if (GetSafeHwnd() != nullptr)
        pixels = GetClientSizeWithoutBars().cx;
    else if (m_foldWidth)
        pixels = *m_foldWidth;
    // A window that has no size yet gives no width. A width of 0 would fold the tree as far as it
    // goes.
    if (pixels <= 0)
        return std::nullopt;
    // The width is given in canvas units, as the layout's own width is: 800 pixels at 50 % hold
    // 1600 units. Zooming out therefore leaves more of the tree unfolded.
    return static_cast<int>(std::floor(pixels * 100.0 / m_zoom));
}

template <class Pages, class P>
void CMirvakView::UpdateTidyLayout(P root, const TidySizes& sizes, std::uint64_t shown, TidyLayoutOf<P>& layout,
                                   LayoutStamp& stamp)
{
    // A view without a window and without a width keeps the automatic
    // folding it was given.
    if (const std::optional<int> width = AutoFoldWidth()) {
        // The key holds what the automatic level depends on. It takes the user's revision and not
        // the general one, so that setting an automatic level is no reason to search for one
        // again.
        const AutoKey key{shown, *width, sizes, m_folds.UserRevision(), GetDocument()};
        if (key != m_autoKey) {
            FindAutoLevel<Pages>(root, sizes, *width, layout);
            // FindAutoLevel leaves the layout as the level found makes it. Stamping it here keeps
            // the comparison below from laying the tree out a second time.
            stamp = LayoutStamp{GetDocument(), shown, sizes, m_folds.Revision()};
            m_autoKey = key;
            // The search may itself forget folds by hand on the way to a new focus. Without the
            // revision as it is afterwards, the next call would take that for a change by the user
            // and search again.
            m_autoKey.userRevision = m_folds.UserRevision();
        }
    }
    const LayoutStamp wanted{GetDocument(), shown, sizes, m_folds.Revision()};
    // This catches the changes that need no new search, such as a fold by hand that ToggleFoldIn
    // could not work into the layout.
    if (stamp != wanted) {
        LayOutFolded<Pages>(m_folds, root, sizes.slotWidth, sizes.lineHeight, sizes.markers, layout);
        stamp = wanted;
    }
}

template <class Pages, class P>
void CMirvakView::FindAutoLevel(P root, const TidySizes& sizes, int width, TidyLayoutOf<P>& layout)
{
    // The focus, on the tree laid out: a picture whose root gave way is
    // laid out from its child.
    std::vector<Path> focus = FocusPaths();
    if (const CMirvakDoc* document = GetDocument(); document != nullptr && document->Picture() != nullptr &&
                                                  PictureTop(*document->Picture()) != &document->Picture()->sketch) {
        // The layout starts one level lower than the paths do, so the first step is dropped: {0,
        // 2, 1} becomes {2, 1}.
        for (Path& path : focus) {
            if (!path.empty())
                path.erase(path.begin());
        }
    }
    if (m_folds.SetFocus(focus)) {
        m_focusMoved = true;
        // What the user folded on the way to the new focus opens.
        const int height = FoldRule<Pages, P>(m_folds, root).Height();
        for (const Path& path : m_folds.Focus()) {
            P page = root;
            for (std::size_t level = 0; page != nullptr && Pages::Count(page) > 0; ++level) {
                // Folds are kept by the height counted from the lowest level: in a tree of three
                // levels the root has 2 and a leaf 0. The call comes before the checks that end
                // the walk, so the last page on the path is opened too.
                m_folds.ForgetHand(height - 1 - static_cast<int>(level), KeysOf<Pages>(page));
                // A page with n keys has the child slots 0 to n, so a slot equal to the count is
                // still valid.
                if (level >= path.size() || Pages::IsLeaf(page) || path[level] < 0 || path[level] > Pages::Count(page))
                    break;
                page = Pages::Child(page, path[level]);
            }
        }
    }
    auto layOut = [&](TidyLayoutOf<P>& into) {
        LayOutFolded<Pages>(m_folds, root, sizes.slotWidth, sizes.lineHeight, sizes.markers, into);
    };
    // The first try goes without an automatic level. That layout stays if it fits the width, or if
    // the automatic folding is off or everything was unfolded.
    m_folds.SetAutoLevel(std::nullopt);
    layOut(layout);
    if (!m_folds.Automatic() || m_folds.AllUnfolded() || layout.canvas.cx <= width)
        return;
    // The upper levels as far as they fit, the way to the focus unfolded;
    // when not even the root's children fit, the least there is.
    const int height = FoldRule<Pages, P>(m_folds, root).Height();
    // `layout` keeps the last level accepted and `trial` takes the next one. Swapping them spares
    // a copy.
    TidyLayoutOf<P> trial;
    std::optional<int> best;
    // In a tree of four levels, 0, 1 and 2 are tried in turn. If 0 and 1 fit and 2 does not, the
    // loop ends with 1 and its layout. If 0 is too wide already, it is taken all the same and
    // nothing further is tried.
    for (int level = 0; level + 1 < height; ++level) {
        m_folds.SetAutoLevel(level);
        layOut(trial);
        const bool fits = trial.canvas.cx <= width;
        if (!fits && best)
            break;
        best = level;
        std::swap(layout, trial);
        if (!fits)
            break;
    }
    // The last try may have set a level that was turned down. The folds must name the level the
    // layout was made with, because the caller stamps the layout with their revision.
    m_folds.SetAutoLevel(best);
}

std::vector<std::vector<std::int8_t>> CMirvakView::FocusPaths()
{
    std::vector<Path> paths;
    const CMirvakDoc* document = GetDocument();
    if (document == nullptr)
        return paths;
    // The key is looked up in the live tree, so it counts only while no picture is shown.
    // Otherwise the focus comes from the paths shown.
    if (m_focusKey && document->Picture() == nullptr) {
        paths.push_back(document->Tree().Visit(
            [&](const auto& tree) { return PathToKey<LivePagesFor<decltype(tree)>>(RootOf(tree), *m_focusKey); }));
        return paths;
    }
    return ShownPaths(true);
}

std::optional<bool> CMirvakView::FoldedAt(const std::vector<std::int8_t>& path)
{
    CMirvakDoc* document = GetDocument();
    if (document == nullptr || m_layout != TreeLayout::tidy)
        return std::nullopt;
    CMeasureDC dc = ScreenMeasure();
    if (const TreePicture* picture = document->Picture()) {
        Path from = path;
        // The layout then begins at the root's child, so a path must start with slot 0 and loses
        // that step. The empty path names the root that gave way, which is not laid out.
        if (PictureTop(*picture) != &picture->sketch) {
            if (from.empty() || from.front() != 0)
                return std::nullopt;
            from.erase(from.begin());
        }
        return FoldedIn<SketchPages>(GetPictureLayout(&dc, *picture), from);
    }
    return WithHalfPage(document->HalfPage(), [&](auto n) {
        return FoldedIn<LivePagesOf<decltype(n)::value>>(GetTidyLayoutOf<decltype(n)::value>(&dc), path);
    });
}

void CMirvakView::SetFolds(const FoldState& folds)
{
    m_folds = folds;
    // Another state's revisions say nothing about the layouts made here.
    m_tidyStamp = LayoutStamp{};
    m_pictureTidyStamp = LayoutStamp{};
    m_autoKey = AutoKey{};
    m_plainKey = PlainKey{};
    FoldsChanged();
}

void CMirvakView::SetFoldWidth(std::optional<int> pixels)
{
    m_foldWidth = pixels;
    m_autoKey = AutoKey{};
}

void CMirvakView::SetFocusKey(std::optional<std::uint16_t> key)
{
    m_focusKey = key;
    // The focus key is no part of the key compared in UpdateTidyLayout. Unless that is emptied, a
    // new focus would go unnoticed until the tree, the width or the folds change.
    m_autoKey = AutoKey{};
}

template <class Pages, class P>
void CMirvakView::ToggleFoldIn(P root, TidyLayoutOf<P>& layout, LayoutStamp& stamp, std::size_t level, int index)
{
    if (level >= layout.levels.size() || index < 0 || index >= static_cast<int>(layout.levels[level].size()))
        return;
    const LaidPageOf<P> laid = layout.levels[level][static_cast<std::size_t>(index)];
    // An unfolded leaf has nothing below it to fold.
    if (!laid.folded && laid.children == 0)
        return;
    const int height = FoldRule<Pages, P>(m_folds, root).Height() - 1 - static_cast<int>(level);
    // Both comparisons must come before the fold is changed, as the change moves the revisions
    // they look at.
    const bool current = stamp.folds == m_folds.Revision();
    const bool autoCurrent = m_autoKey.userRevision == m_folds.UserRevision();
    if (laid.folded)
        m_folds.UnfoldByHand(height, KeysOf<Pages>(laid.page));
    else
        m_folds.FoldByHand(height, KeysOf<Pages>(laid.page));
    // A fold by hand leaves the automatic folding as it was found.
    if (autoCurrent)
        m_autoKey.userRevision = m_folds.UserRevision();
    // A layout that was out of date already can't be mended in one place. Its stamp stays behind,
    // so it is made afresh when next asked for.
    if (!current)
        return;
    // Only this page's subtree changes: the layout follows without being
    // made afresh, unless it is folded around a focus.
    bool followed = false;
    // Unfolding lays out the page's subtree alone, with the rule as it holds from this level on
    // and with the row pitch of the whole layout, and then sets it in. Folding needs no new
    // layout, as it only takes pages out.
    if (laid.folded) {
        const FoldRule<Pages, P> rule(m_folds, root);
        TidyLayoutOf<P> sub;
        sub.rowPitch = layout.rowPitch;
        LayOutTidy<Pages>(laid.page, layout.slotWidth, layout.lineHeight, layout.markers,
                          rule.From(static_cast<int>(level)), sub);
        followed = UnfoldTidy<Pages>(layout, level, index, sub);
    } else {
        followed = FoldTidy<Pages>(layout, level, index);
    }
    // Only the revision of the folds is carried over, since the rest of the stamp still holds.
    // When the change could not be worked in, the old revision stays and the next request makes
    // the layout afresh.
    if (followed)
        stamp.folds = m_folds.Revision();
}

void CMirvakView::ToggleFold(std::size_t level, int index)
{
    CMirvakDoc* document = GetDocument();
    if (document == nullptr || m_layout != TreeLayout::tidy)
        return;
    CMeasureDC dc = ScreenMeasure();
    // The page's box before and after, on the canvas.
    std::optional<CRect> before;
    std::optional<CRect> after;
    if (const TreePicture* picture = document->Picture()) {
        // Asking for the layout brings it up to date first, so `level` and `index` are looked up
        // in the same state that ToggleFoldIn then changes. The page found is kept to find its box
        // again afterwards.
        const std::optional<const Sketch*> page = PageAtIndex(GetPictureLayout(&dc, *picture), level, index);
        if (page)
            before = BoxOfPage<SketchPages>(m_pictureTidy, level, *page);
        ToggleFoldIn<SketchPages>(PictureTop(*picture), m_pictureTidy, m_pictureTidyStamp, level, index);
        if (page)
            after = BoxOfPage<SketchPages>(GetPictureLayout(&dc, *picture), level, *page);
    } else {
        document->Tree().Visit([&](const auto& tree) {
            constexpr int n = std::remove_cvref_t<decltype(tree)>::kHalfPage;
            const auto page = PageAtIndex(GetTidyLayoutOf<n>(&dc), level, index);
            if (page)
                before = BoxOfPage<LivePagesOf<n>>(TidyStore<n>(), level, *page);
            ToggleFoldIn<LivePagesOf<n>>(RootOf(tree), TidyStore<n>(), m_tidyStamp, level, index);
            if (page)
                after = BoxOfPage<LivePagesOf<n>>(GetTidyLayoutOf<n>(&dc), level, *page);
        });
    }
    // The page stays where it was in the window, and what changed moves
    // around it.
    const bool keepPlace = GetSafeHwnd() != nullptr && before && after;
    // The old place in the window must be worked out before FoldsChanged, which sets new scroll
    // sizes and may scroll to the focus.
    const CRect from = keepPlace ? CanvasToWindow(*before) : CRect{};
    FoldsChanged();
    if (keepPlace) {
        const CRect to = CanvasToWindow(*after);
        const CPoint position = GetScrollPosition();
        // A page that stood at 300 in the window and would now stand at 420 needs 120 more pixels
        // of scrolling to be back at 300.
        ScrollToPosition(CPoint{position.x + to.left - from.left, position.y + to.top - from.top});
    }
}

void CMirvakView::FoldFromLevel(int level)
{
    // The layout is not touched here. The changed folds show in their revisions, and the layout
    // follows when it is next asked for.
    m_folds.FoldFromLevel(level);
    FoldsChanged();
}

void CMirvakView::UnfoldAll()
{
    m_folds.UnfoldAll();
    FoldsChanged();
}

void CMirvakView::SetAutoFold(bool automatic)
{
    m_folds.SetAutomatic(automatic);
    FoldsChanged();
}

void CMirvakView::FoldsChanged()
{
    if (GetSafeHwnd() == nullptr)
        return;
    SetCanvasScrollSizes();
    Invalidate(true);
    // Folded around a new focus, the view follows it unless told not to
    // ("Schritten folgen").
    if (m_focusMoved && m_layout == TreeLayout::tidy && m_folds.Automatic() && m_follow)
        BringIntoSight(FocusPaths());
    // Cleared even when the view did not follow. Otherwise an old move of the focus would scroll
    // the view at some later, unrelated fold.
    m_focusMoved = false;
    if (m_overview != nullptr)
        m_overview->Refresh();
}

// ---------------------------------------------------------------------------
// The zoom that fits

CMirvakView::PlainCanvas CMirvakView::UnfoldedCanvas(CDC* pDC)
{
    const CMirvakDoc* document = GetDocument();
    const TidySizes sizes = MeasureTidy(pDC);
    const TreePicture* picture = document != nullptr ? document->Picture() : nullptr;
    // The top bit sets picture numbers apart from change counts. Without it, picture 5 and the
    // live tree after 5 changes would share one key, and the kept size of one would serve for the
    // other.
    const std::uint64_t shown = picture != nullptr ? document->PictureNumber() | (std::uint64_t{1} << 63)
                                : document != nullptr ? document->ChangeCount()
                                                      : 0;
    const PlainKey key{shown, sizes, m_folds.UserRevision(), document};
    if (key == m_plainKey)
        return m_plainCanvas;
    // Only the automatic folding is turned off; folds by hand and from a level still count.
    // Working on a copy leaves the view's own folds and their revisions as they are.
    FoldState plain = m_folds;
    plain.SetAutomatic(false);
    auto plainOf = [&](auto& layout) {
        // One line height a row makes the size independent of the zoom. Otherwise the zoom that
        // fits would depend on the present zoom.
        SetRowPitch(layout, sizes.lineHeight);
        return PlainCanvas{layout.canvas.cx, static_cast<int>(layout.levels.size()), layout.canvas.cy};
    };
    if (picture != nullptr) {
        TidyLayoutOf<const Sketch*> layout;
        LayOutFolded<SketchPages>(plain, PictureTop(*picture), sizes.slotWidth, sizes.lineHeight, sizes.markers,
                                  layout);
        m_plainCanvas = plainOf(layout);
    } else if (document != nullptr) {
        m_plainCanvas = document->Tree().Visit([&](const auto& tree) {
            TidyLayoutOf<decltype(RootOf(tree))> layout;
            LayOutFolded<LivePagesFor<decltype(tree)>>(plain, RootOf(tree), sizes.slotWidth, sizes.lineHeight,
                                                       sizes.markers, layout);
            return plainOf(layout);
        });
    } else {
        m_plainCanvas = PlainCanvas{};
    }
    m_plainKey = key;
    return m_plainCanvas;
}

double CMirvakView::MinZoom()
{
    if (m_layout != TreeLayout::tidy)
        return kMinZoom;
    // Without a window there is no size to fit the tree into, so the limit comes from ZoomStep
    // alone.
    if (GetSafeHwnd() == nullptr)
        return ZoomStep(1e-5, false);
    CMeasureDC dc = ScreenMeasure();
    const PlainCanvas canvas = UnfoldedCanvas(&dc);
    const Fit fit = FitOf(canvas.width, canvas.levels, canvas.height, MeasureTidy(&dc).lineHeight,
                          GetClientSizeWithoutBars());
    // A large tree can push the limit below kMinZoom, so that the zoom showing the whole tree
    // stays within reach. A small tree never raises it.
    return std::min(static_cast<double>(kMinZoom), fit.percent);
}

void CMirvakView::FitInto(CSize pixels, bool unfolded)
{
    // An empty size stands for the window's own.
    if (pixels.cx <= 0 || pixels.cy <= 0)
        pixels = GetClientSizeWithoutBars();
    CMeasureDC dc = ScreenMeasure();
    if (m_layout == TreeLayout::fixed) {
        // The fixed canvas is a square of kCanvas, so the shorter side of the window decides. The
        // zoom is rounded down to whole percents.
        const double fit = std::min(static_cast<double>(pixels.cx) / kCanvas, static_cast<double>(pixels.cy) / kCanvas);
        if (pixels.cx <= 0 || pixels.cy <= 0)
            SetZoom(100);
        else
            SetZoom(std::floor(fit * 100));
        return;
    }
    PlainCanvas canvas;
    if (unfolded) {
        canvas = UnfoldedCanvas(&dc);
    } else {
        // As it is folded now, its rows a line apart.
        const int spread = std::exchange(m_spread, 0);
        // The row pitch and the width for the automatic folding both depend on the zoom, so the
        // canvas is measured at 100 % without a spread. Both values are put back below, before the
        // new zoom is set.
        const double zoom = std::exchange(m_zoom, 100.0);
        const CMirvakDoc* document = GetDocument();
        if (document != nullptr && document->Picture() != nullptr) {
            const auto& layout = GetPictureLayout(&dc, *document->Picture());
            canvas = PlainCanvas{layout.canvas.cx, static_cast<int>(layout.levels.size()), layout.canvas.cy};
        } else {
            canvas = WithHalfPage(document != nullptr ? document->HalfPage() : 2, [&](auto n) {
                const auto& layout = GetTidyLayoutOf<decltype(n)::value>(&dc);
                return PlainCanvas{layout.canvas.cx, static_cast<int>(layout.levels.size()), layout.canvas.cy};
            });
        }
        m_spread = spread;
        m_zoom = zoom;
    }
    if (canvas.width <= 0 || pixels.cx <= 0 || pixels.cy <= 0) {
        m_spread = 0;
        SetZoom(100);
        return;
    }
    const Fit fit = FitOf(canvas.width, canvas.levels, canvas.height, MeasureTidy(&dc).lineHeight, pixels);
    m_spread = fit.spread;
    // A zoom as small as this one needs is no smaller than MinZoom.
    SetZoom(fit.percent);
}

// ---------------------------------------------------------------------------
// The handles

CPoint CMirvakView::CanvasPointAt(CPoint point)
{
    const CPoint position = GetScrollPosition();
    const double scale = m_zoom / 100.0;
    const int offset = CanvasOffsetX();
    // Going from the window to the canvas adds the scroll position, takes off the offset and
    // divides by the zoom: x 150, scrolled by 50, is 400 at 50 % without an offset. Rounding down
    // puts a point just left of the canvas at -1, where a plain cast would give 0, a place on the
    // canvas.
    return CPoint{static_cast<int>(std::floor((point.x + position.x - offset) / scale)),
                  static_cast<int>(std::floor((point.y + position.y) / scale))};
}

std::optional<std::pair<std::size_t, int>> CMirvakView::LaidPageAt(CPoint point, bool handle)
{
    CMirvakDoc* document = GetDocument();
    if (document == nullptr || m_layout != TreeLayout::tidy || GetSafeHwnd() == nullptr)
        return std::nullopt;
    CMeasureDC dc = ScreenMeasure();
    const CPoint at = CanvasPointAt(point);
    // Pages too small for their texts have no handles.
    if (MeasureTidy(&dc).lineHeight * m_zoom / 100.0 < kLeastTextUnits)
        return std::nullopt;
    if (const TreePicture* picture = document->Picture())
        return HitIn<SketchPages>(GetPictureLayout(&dc, *picture), at, handle);
    return WithHalfPage(document->HalfPage(), [&](auto n) {
        return HitIn<LivePagesOf<decltype(n)::value>>(GetTidyLayoutOf<decltype(n)::value>(&dc), at, handle);
    });
}

bool CMirvakView::OnLButtonDown(unsigned, CPoint point)
{
    // A single click acts on the handles alone. On a page's box it changes nothing and returns
    // false.
    const std::optional<std::pair<std::size_t, int>> hit = LaidPageAt(point, true);
    if (!hit)
        return false;
    ToggleFold(hit->first, hit->second);
    return true;
}

bool CMirvakView::OnLButtonDblClk(unsigned, CPoint point)
{
    // The handle lies beside the page's box, so it is tried first and the box after it. A double
    // click on a leaf also returns true, though there is nothing to fold.
    std::optional<std::pair<std::size_t, int>> hit = LaidPageAt(point, true);
    if (!hit)
        hit = LaidPageAt(point, false);
    if (!hit)
        return false;
    ToggleFold(hit->first, hit->second);
    return true;
}

// ---------------------------------------------------------------------------
// The commands

void CMirvakView::ReadFoldingFromProfile()
{
    if (m_foldingRead || GetSafeHwnd() == nullptr || AfxGetApp() == nullptr)
        return;
    // The setting is read once. The flag is set only when there are a window and an application,
    // so a call that comes too early does not use up the reading.
    m_foldingRead = true;
    m_folds.SetAutomatic(AfxGetApp()->Profile()->value(kAutoFoldSetting, true).toBool());
}

void CMirvakView::OnFoldFromLevel()
{
    // The levels are counted in the live tree, so the view turns to it before the user chooses
    // one.
    ShowLiveTree();
    const int height = GetDocument()->Tree().Visit([](const auto& tree) {
        int levels = 0;
        // All leaves of a B-tree lie at the same depth, so the way through the first children is
        // enough to count the levels.
        for (auto page = RootOf(tree); page != nullptr && page->count > 0; page = page->children[0])
            ++levels;
        return levels;
    });
    if (height < 2) {
        AfxMessageBox(
            AfxTr("MirvakView", "Der Baum hat nur eine Ebene: es gibt keinen Teilbaum, der eingeklappt werden könnte."),
            MB_OK | MB_ICONINFORMATION);
        return;
    }
    // With four levels the dialog gets 2: counted from 0, the leaves are on level 3 and have
    // nothing below them to fold.
    CFoldLevelDialog dialog(height - 2, m_folds.FoldLevel().value_or(1));
    if (dialog.DoModal() != IDOK)
        return;
    FoldFromLevel(static_cast<int>(dialog.m_level));
}

// Folding exists only in the overlap-free layout, so the folding commands are disabled in the
// fixed one.
void CMirvakView::OnUpdateFoldFromLevel(CCmdUI* pCmdUI) { pCmdUI->Enable(m_layout == TreeLayout::tidy); }

void CMirvakView::OnUnfoldAll() { UnfoldAll(); }

void CMirvakView::OnUpdateUnfoldAll(CCmdUI* pCmdUI) { pCmdUI->Enable(m_layout == TreeLayout::tidy); }

void CMirvakView::OnAutoFold()
{
    // The choice is stored by this command alone. SetAutoFold changes the folding without writing
    // the setting.
    SetAutoFold(!m_folds.Automatic());
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(kAutoFoldSetting, m_folds.Automatic());
}

void CMirvakView::OnUpdateAutoFold(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_layout == TreeLayout::tidy);
    pCmdUI->SetCheck(m_folds.Automatic() ? 1 : 0);
}

void CMirvakView::OnTreeStatistics()
{
    ShowLiveTree();
    CTreeStatisticsDialog dialog(GetDocument()->Tree().Visit([](const auto& tree) { return StatisticsOf(tree); }));
    dialog.DoModal();
}

// ---------------------------------------------------------------------------
// The overview

COverviewPanel* CMirvakView::OverviewPanel() const { return m_overview.data(); }

void CMirvakView::MakeOverviewPanel()
{
    // A second call does nothing, so the connections below are made once for a panel.
    if (m_overview != nullptr)
        return;
    CFrameWnd* frame = GetParentFrame();
    QMainWindow* window = frame != nullptr ? frame->GetMainWindow() : nullptr;
    if (window == nullptr)
        return;
    m_overview = new COverviewPanel(this, window);
    // Its place as the window kept it, or hidden on the right.
    if (!window->restoreDockWidget(m_overview)) {
        window->addDockWidget(Qt::RightDockWidgetArea, m_overview);
        m_overview->hide();
    }
    // The window's rectangle follows the scroll bars; tied to the view's
    // widget, which goes with the view.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(GetSafeHwnd())) {
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            // The connection ends with the view's widget and not with the panel, so the panel is
            // tested at each signal. Scrolling changes only the part in sight, so the tree's shape
            // is not worked out again.
            QObject::connect(bar, &QScrollBar::valueChanged, GetSafeHwnd(), [this] {
                if (m_overview != nullptr)
                    m_overview->RefreshSight();
            });
        }
    }
    // A panel that comes into view draws the tree anew, so it does not show an old state.
    QObject::connect(m_overview, &QDockWidget::visibilityChanged, GetSafeHwnd(), [this](bool visible) {
        if (visible && m_overview != nullptr)
            m_overview->Refresh();
    });
}

void CMirvakView::OnViewOverview()
{
    if (m_overview == nullptr)
        return;
    m_overview->setVisible(!m_overview->isVisible());
    // The panel may share its place with others as tabs, so showing it is not enough to bring it
    // to the front.
    if (m_overview->isVisible())
        m_overview->raise();
}

void CMirvakView::OnUpdateViewOverview(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_overview != nullptr);
    pCmdUI->SetCheck(m_overview != nullptr && m_overview->isVisible() ? 1 : 0);
}

template <class Pages, class P>
void CMirvakView::ShapeOf(const TidyLayoutOf<P>& layout, TreeShape& shape)
{
    shape.canvas = layout.canvas;
    shape.rows.resize(layout.levels.size());
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        // The row tops are appended, so `shape` must come in empty.
        shape.rowTops.push_back(layout.RowTop(d));
        std::vector<ShapeMark>& row = shape.rows[d];
        row.reserve(layout.levels[d].size());
        for (const LaidPageOf<P>& laid : layout.levels[d]) {
            const CRect box = TidyBoxOf<Pages>(layout, laid, d);
            // A folded page gives two marks: its box and then its marker, the latter flagged true.
            // A row can thus hold more marks than the level has pages.
            row.push_back(ShapeMark{box.left, box.right, false});
            if (laid.folded) {
                const CRect marker = TidyMarkerBox(box, laid.markerWidth);
                row.push_back(ShapeMark{marker.left, marker.right, true});
            }
        }
    }
}

CMirvakView::TreeShape CMirvakView::Shape()
{
    TreeShape shape;
    CMirvakDoc* document = GetDocument();
    if (document == nullptr)
        return shape;
    CMeasureDC dc = ScreenMeasure();
    const TreePicture* picture = document->Picture();
    if (m_layout == TreeLayout::tidy) {
        if (picture != nullptr)
            ShapeOf<SketchPages>(GetPictureLayout(&dc, *picture), shape);
        else
            WithHalfPage(document->HalfPage(), [&](auto n) {
                ShapeOf<LivePagesOf<decltype(n)::value>>(GetTidyLayoutOf<decltype(n)::value>(&dc), shape);
            });
    } else {
        shape.canvas = CSize{kCanvas, kCanvas};
        if (picture != nullptr)
            FixedShape<SketchPages>(&dc, PictureTop(*picture), 0, kCanvas, 1, 0, shape.rows);
        else
            document->Tree().Visit([&](const auto& tree) {
                FixedShape<LivePagesFor<decltype(tree)>>(&dc, RootOf(tree), 0, kCanvas, 1, 0, shape.rows);
            });
        const int lineHeight = dc.GetTextExtent("65535", 5).cy;
        // FixedShape puts level d on row 2d + 1. With a line height of 16 the tops are 16, 48 and
        // 80.
        for (std::size_t d = 0; d < shape.rows.size(); ++d)
            shape.rowTops.push_back(static_cast<int>(2 * d + 1) * lineHeight);
    }
    for (const Path& path : FocusPaths()) {
        // A focus page without a box on the canvas is left out.
        if (const std::optional<CRect> box = PageBoxOnCanvas(path))
            shape.focus.push_back(*box);
    }
    return shape;
}

CRect CMirvakView::ShownOnCanvas()
{
    CRect client;
    GetClientRect(&client);
    // The rectangle can reach past the canvas. With an offset of 20 at 100 % and no scrolling, its
    // left edge is at -20.
    const CPoint topLeft = CanvasPointAt(CPoint{0, 0});
    const CPoint bottomRight = CanvasPointAt(CPoint{client.Width(), client.Height()});
    return CRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CMirvakView::CentreOn(CPoint point)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const double scale = m_zoom / 100.0;
    // The point is taken to pixels and half the window is taken off. For x 1000 at 50 % in a
    // window 600 wide without an offset, this is 500 - 300 = 200.
    ScrollToPosition(CPoint{static_cast<int>(std::lround(point.x * scale)) + CanvasOffsetX() - client.Width() / 2,
                            static_cast<int>(std::lround(point.y * scale)) - client.Height() / 2});
}

// The layouts of the live tree, of every half-page size, and of pictures are
// brought up to date from MirvakView.cpp.
template void CMirvakView::UpdateTidyLayout<LivePagesOf<1>, const CMirvakView::PageOf<1>*>(
    const PageOf<1>*, const TidySizes&, std::uint64_t, TidyLayoutOf<const PageOf<1>*>&, LayoutStamp&);
template void CMirvakView::UpdateTidyLayout<LivePagesOf<2>, const CMirvakView::PageOf<2>*>(
    const PageOf<2>*, const TidySizes&, std::uint64_t, TidyLayoutOf<const PageOf<2>*>&, LayoutStamp&);
template void CMirvakView::UpdateTidyLayout<LivePagesOf<3>, const CMirvakView::PageOf<3>*>(
    const PageOf<3>*, const TidySizes&, std::uint64_t, TidyLayoutOf<const PageOf<3>*>&, LayoutStamp&);
template void CMirvakView::UpdateTidyLayout<LivePagesOf<4>, const CMirvakView::PageOf<4>*>(
    const PageOf<4>*, const TidySizes&, std::uint64_t, TidyLayoutOf<const PageOf<4>*>&, LayoutStamp&);
// The template's body is in this file alone, so any further page type or half-page size used
// elsewhere needs its own line here. Without it the program does not link.
template void CMirvakView::UpdateTidyLayout<SketchPages, const CMirvakView::Sketch*>(
    const Sketch*, const TidySizes&, std::uint64_t, TidyLayoutOf<const Sketch*>&, LayoutStamp&);
