// The view following the action: the pages of what it shows brought into
// sight, the caption of a picture ("vorher", "nachher"), and the options of
// the Extras menu that govern it.
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/WinApp.h"
#include "view/FixedLayout.h"
#include "view/MirvakView.h"
#include "view/StepPanel.h"
#include "view/TreeDrawing.h"

namespace {

// Both options are stored under these keys, written by the two toggles and read back by
// ReadOptionsFromProfile. A renamed key would find no stored value and fall back to the default,
// true.
const QString kFollowSetting = QStringLiteral("Ansicht/Schrittenfolgen");
const QString kAnimationSetting = QStringLiteral("Ansicht/Animation");

// How long a scroll into sight takes.
constexpr int kScrollMilliseconds = 220;

using Path = std::vector<std::int8_t>;

// Works without a finished layout: it walks down from the root and narrows the horizontal span at
// each slot. An empty path gives the root's box; an empty tree, or a path that the tree does not
// have, gives nullopt.
template <class Pages, class P>
std::optional<CRect> FixedBoxAt(CDC* dc, P root, const Path& path)
{
    if (root == nullptr || Pages::Count(root) == 0)
        return std::nullopt;
    int spanLeft = 0;
    int spanWidth = CMirvakView::kCanvas;
    int row = 1;
    P page = root;
    for (const std::int8_t slot : path) {
        // A slot equal to the count is valid, since a page with n entries has n + 1 children,
        // numbered 0 to n.
        if (Pages::IsLeaf(page) || slot < 0 || slot > Pages::Count(page))
            return std::nullopt;
        const FixedPlace place = PlaceFixed(dc, Pages::Count(page), spanLeft, spanWidth, row);
        // With a childSpan of 100, slot 2 moves the left edge by 200 and leaves a span of 100 for
        // the next level. Pages lie on rows 1, 3, 5 and so on, hence the step of two.
        spanLeft += slot * place.childSpan;
        spanWidth = place.childSpan;
        row += 2;
        page = Pages::Child(page, slot);
    }
    return PlaceFixed(dc, Pages::Count(page), spanLeft, spanWidth, row).box;
}

// The box of the page at `path` as `layout` places it; for a page in a
// folded subtree, the box of the marker that stands for it.
template <class Pages, class P>
std::optional<CRect> TidyBoxAt(const TidyLayoutOf<P>& layout, const Path& path)
{
    if (layout.levels.empty())
        return std::nullopt;
    std::size_t index = 0;
    std::size_t level = 0;
    // The index is the page's position within its level. If a page's children begin at 5 in the
    // next level, slot 2 leads to index 7 there.
    for (; level < path.size(); ++level) {
        const LaidPageOf<P>& laid = layout.levels[level][index];
        if (Pages::IsLeaf(laid.page) || path[level] < 0 || path[level] > Pages::Count(laid.page))
            return std::nullopt;
        // Tested before stepping down, so the walk ends at the fold. A folded page that is itself
        // the target never gets here with a slot left and receives its own box from the last line.
        if (laid.folded)
            return TidyMarkerBox(TidyBoxOf<Pages>(layout, laid, level), laid.markerWidth);
        index = static_cast<std::size_t>(laid.childrenAt + path[level]);
    }
    return TidyBoxOf<Pages>(layout, layout.levels[level][index], level);
}

}  // namespace

// Without an application object both options keep the values they already have.
void CMirvakView::ReadOptionsFromProfile()
{
    if (AfxGetApp() == nullptr)
        return;
    const std::unique_ptr<QSettings> profile = AfxGetApp()->Profile();
    m_follow = profile->value(kFollowSetting, true).toBool();
    m_animate = profile->value(kAnimationSetting, true).toBool();
}

// The new state is stored at once. Switching on also scrolls to what is shown now; switching off
// halts a scroll under way.
void CMirvakView::OnFollowSteps()
{
    m_follow = !m_follow;
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(kFollowSetting, m_follow);
    if (m_follow)
        FollowShown();
    else if (m_scroll != nullptr)
        m_scroll->stop();
}

void CMirvakView::OnUpdateFollowSteps(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_follow ? 1 : 0); }

// Switching off stops a running animation immediately instead of letting it play out.
void CMirvakView::OnAnimation()
{
    m_animate = !m_animate;
    if (!m_animate)
        StopAnimation();
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(kAnimationSetting, m_animate);
}

void CMirvakView::OnUpdateAnimation(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_animate ? 1 : 0); }

// An unchanged state returns early and so costs no repaint. FollowShown passes the same flag on,
// so hidden marks on the live tree are not followed either.
void CMirvakView::SetLiveMarksShown(bool shown)
{
    if (shown == m_liveMarksShown)
        return;
    m_liveMarksShown = shown;
    if (GetSafeHwnd() != nullptr)
        Invalidate(true);
}

// The result is in canvas units, before zoom and scrolling. A picture takes precedence over the
// live tree, and the box comes from whichever of the two layouts is selected, so it must agree
// with what is drawn.
std::optional<CRect> CMirvakView::PageBoxOnCanvas(const std::vector<std::int8_t>& path)
{
    CMirvakDoc* document = GetDocument();
    if (document == nullptr)
        return std::nullopt;
    CMeasureDC dc = ScreenMeasure();
    if (const TreePicture* picture = document->Picture()) {
        // A root that gave way is drawn as its child: the child's places
        // begin with its slot.
        const Sketch* top = PictureTop(*picture);
        Path from = path;
        if (top != &picture->sketch) {
            // Path {0, 2} becomes {2} below the new top. The empty path names the root that gave
            // way, and a path starting with another slot leads nowhere, so neither has a box.
            if (from.empty() || from.front() != 0)
                return std::nullopt;
            from.erase(from.begin());
        }
        if (m_layout == TreeLayout::tidy)
            return TidyBoxAt<SketchPages>(GetPictureLayout(&dc, *picture), from);
        return FixedBoxAt<SketchPages>(&dc, top, from);
    }
    // The half page is a compile-time constant of the tree's type, so Visit supplies the concrete
    // tree and n selects the matching page and layout types.
    return document->Tree().Visit([&](const auto& tree) {
        constexpr int n = std::remove_cvref_t<decltype(tree)>::kHalfPage;
        if (m_layout == TreeLayout::tidy)
            return TidyBoxAt<LivePagesOf<n>>(GetTidyLayoutOf<n>(&dc), path);
        return FixedBoxAt<LivePagesOf<n>>(&dc, static_cast<const PageOf<n>*>(tree.root), path);
    });
}

// Rounds outward so that the result covers the whole canvas box. At 150 percent, 5 to 11 becomes 7
// to 17; with an offset of 20 and a scroll position of 10 that is 17 to 27. The offset applies
// across, not down.
CRect CMirvakView::CanvasToWindow(const CRect& canvas)
{
    const double scale = m_zoom / 100.0;
    const CPoint position = GetScrollPosition();
    const int offset = CanvasOffsetX();
    return CRect{static_cast<int>(std::floor(canvas.left * scale)) + offset - position.x,
                 static_cast<int>(std::floor(canvas.top * scale)) - position.y,
                 static_cast<int>(std::ceil(canvas.right * scale)) + offset - position.x,
                 static_cast<int>(std::ceil(canvas.bottom * scale)) - position.y};
}

std::optional<CRect> CMirvakView::PageBoxInWindow(const std::vector<std::int8_t>& path)
{
    const std::optional<CRect> box = PageBoxOnCanvas(path);
    if (!box || GetSafeHwnd() == nullptr)
        return std::nullopt;
    return CanvasToWindow(*box);
}

// Chooses one rectangle from the pages' boxes and scrolls to it with an animation. Nothing moves
// if that rectangle is already fully in the window.
void CMirvakView::BringIntoSight(const std::vector<std::vector<std::int8_t>>& paths)
{
    if (GetSafeHwnd() == nullptr)
        return;
    // The pages' boxes with their depth, framed with the room of a mark.
    std::vector<std::pair<std::size_t, CRect>> boxes;
    // Paths without a box are skipped. The path's length is the page's depth, which decides later
    // if the boxes do not all fit.
    for (const Path& path : paths) {
        if (std::optional<CRect> box = PageBoxInWindow(path)) {
            box->InflateRect(8, 8);
            boxes.emplace_back(path.size(), *box);
        }
    }
    if (boxes.empty())
        return;
    CRect client;
    GetClientRect(&client);
    const auto unite = [](const CRect& a, const CRect& b) {
        return CRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
    };
    const auto fits = [&](const CRect& r) { return r.Width() <= client.Width() && r.Height() <= client.Height(); };
    // All of them when they fit the window; else the deepest, where the step
    // happens (the page and its neighbour rather than a wide parent); else
    // the first of those.
    CRect sight = boxes.front().second;
    for (const auto& box : boxes)
        sight = unite(sight, box.second);
    if (!fits(sight)) {
        std::size_t deepest = 0;
        for (const auto& box : boxes)
            deepest = std::max(deepest, box.first);
        // In a window 800 wide, a parent 1500 wide and two children that together take 500 do not
        // fit as a whole, so the two children are chosen. At least one box has the greatest depth,
        // so deep is set after the loop.
        std::optional<CRect> deep;
        for (const auto& box : boxes)
            if (box.first == deepest)
                deep = deep ? unite(*deep, box.second) : box.second;
        sight = *deep;
        if (!fits(sight))
            sight = std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.first == deepest; })->second;
    }
    if (sight.left >= 0 && sight.top >= 0 && sight.right <= client.Width() && sight.bottom <= client.Height())
        return;
    // Its middle to the window's middle, as far as the scroll range allows.
    const CPoint from = GetScrollPosition();
    // The rectangle is relative to the window, so the scroll position is added. With position 300,
    // a box from 900 to 1100 and a window 800 wide, the target is 300 + 1000 - 400 = 900, which
    // puts the box at 300 to 500.
    const CPoint to{from.x + (sight.left + sight.right) / 2 - client.Width() / 2,
                    from.y + (sight.top + sight.bottom) / 2 - client.Height() / 2};
    // The earlier scroll has to stop first, or two animations would set the position in turn. The
    // new one starts from the position reached so far, so there is no jump.
    if (m_scroll != nullptr)
        m_scroll->stop();
    auto* scroll = new QVariantAnimation(GetSafeHwnd());
    scroll->setDuration(kScrollMilliseconds);
    scroll->setEasingCurve(QEasingCurve::OutCubic);
    scroll->setStartValue(QPoint(from.x, from.y));
    scroll->setEndValue(QPoint(to.x, to.y));
    QObject::connect(scroll, &QVariantAnimation::valueChanged, GetSafeHwnd(), [this](const QVariant& value) {
        const QPoint p = value.toPoint();
        ScrollToPosition(CPoint{p.x(), p.y()});
    });
    m_scroll = scroll;
    // The animation deletes itself when it ends or is stopped, so nothing here deletes it.
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
}

// Following needs the option switched on and the step panel visible; with the panel hidden the
// view stays where the user left it.
void CMirvakView::FollowShown()
{
    CMirvakDoc* document = GetDocument();
    if (document == nullptr || !m_follow || m_stepPanel == nullptr || !m_stepPanel->isVisible())
        return;
    BringIntoSight(ShownPaths(m_liveMarksShown));
}

// Marks of a picture take precedence over those of the live tree, which count only if liveMarks is
// set. An empty result makes BringIntoSight do nothing.
std::vector<std::vector<std::int8_t>> CMirvakView::ShownPaths(bool liveMarks) const
{
    std::vector<Path> paths;
    const CMirvakDoc* document = GetDocument();
    if (document == nullptr)
        return paths;
    if (const TreePicture* picture = document->Picture()) {
        // A search: where it ended; a step: every page it marks.
        if (!document->Shown() && !picture->marks.empty())
            paths.push_back(picture->marks.back().path);
        else
            for (const PageMark& mark : picture->marks)
                paths.push_back(mark.path);
    } else if (liveMarks) {
        for (const PageMark& mark : document->LiveMarks())
            paths.push_back(mark.path);
    }
    return paths;
}

// Shows the caption while a step's picture is shown and hides it otherwise. The label is created
// on first use and then reused.
void CMirvakView::ShowCaption()
{
    CMirvakDoc* document = GetDocument();
    auto* area = qobject_cast<QAbstractScrollArea*>(GetSafeHwnd());
    if (document == nullptr || area == nullptr)
        return;
    const std::optional<StepPosition> shown = document->Shown();
    if (!shown) {
        if (m_caption != nullptr)
            m_caption->hide();
        return;
    }
    if (m_caption == nullptr) {
        // The label belongs to the scroll area, not to its viewport, so it stays in its corner
        // while the content scrolls. Its position must therefore be reckoned from the viewport's
        // place within the area.
        m_caption = new QLabel(area);
        m_caption->setObjectName(QStringLiteral("pictureCaption"));
        m_caption->setAutoFillBackground(true);
        m_caption->setMargin(3);
        m_caption->setFrameShape(QFrame::Box);
        QFont font = m_caption->font();
        font.setBold(true);
        m_caption->setFont(font);
    }
    m_caption->setText(shown->after ? QCoreApplication::translate("MirvakView", "nachher") : QCoreApplication::translate("MirvakView", "vorher"));
    // The two words differ in length, so the size is adapted after each change of text.
    m_caption->adjustSize();
    m_caption->move(area->viewport()->geometry().topLeft() + QPoint(6, 6));
    m_caption->show();
    m_caption->raise();
}
