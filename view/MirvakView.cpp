/*
 * Shows a B-tree in a scrolling window that zooms, prints and exports it, and passes the user's
 * commands on to the document, which owns the tree. Drawing takes the first source there is: a
 * running animation, the picture of a past step or search, or the live tree. It then goes to the
 * fixed layout on a square canvas or to the tidy one, whose canvas depends on the tree. Tidy
 * layouts are kept between paints and checked against a stamp when asked for. Canvas size, zoom
 * and scroll position hang together: the scroll sizes are set first, the position after.
 */
#include "view/MirvakView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QWidget>

#include "app/MirvakDoc.h"
#include "framework/DC.h"
#include "framework/WinApp.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Resources.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"
#include "res/Texts.h"
#include "view/ContentsDialog.h"
#include "view/Export.h"
#include "view/KeyDialog.h"
#include "view/StepAnimation.h"
#include "view/StepPanel.h"
#include "view/TreeDrawing.h"

IMPLEMENT_DYNCREATE(CMirvakView, CScrollView)

BEGIN_MESSAGE_MAP(CMirvakView, CScrollView)
    ON_COMMAND(ID_INSERT_KEY, &CMirvakView::OnInsertKey)
    ON_COMMAND(ID_DELETE_KEY, &CMirvakView::OnDeleteKey)
    ON_UPDATE_COMMAND_UI(ID_DELETE_KEY, &CMirvakView::OnUpdateDeleteKey)
    ON_COMMAND(ID_SHOW_LEVELORDER, &CMirvakView::OnShowLevelOrder)
    ON_COMMAND(ID_SHOW_INORDER, &CMirvakView::OnShowInOrder)
    ON_COMMAND(ID_VIEW_TIDY_LAYOUT, &CMirvakView::OnTidyLayout)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TIDY_LAYOUT, &CMirvakView::OnUpdateTidyLayout)
    ON_COMMAND(ID_VIEW_ZOOM_IN, &CMirvakView::OnZoomIn)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_IN, &CMirvakView::OnUpdateZoomIn)
    ON_COMMAND(ID_VIEW_ZOOM_OUT, &CMirvakView::OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_OUT, &CMirvakView::OnUpdateZoomOut)
    ON_COMMAND(ID_VIEW_ZOOM_RESET, &CMirvakView::OnZoomReset)
    ON_COMMAND(ID_VIEW_ZOOM_FIT, &CMirvakView::OnZoomFit)
    ON_COMMAND(ID_FILE_EXPORT_DRAWING, &CMirvakView::OnExportDrawing)
    ON_COMMAND(ID_VIEW_STEP_PANEL, &CMirvakView::OnViewStepPanel)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STEP_PANEL, &CMirvakView::OnUpdateViewStepPanel)
    ON_COMMAND(ID_SEARCH_KEY, &CMirvakView::OnSearchKey)
    ON_COMMAND(ID_RANDOM_FILL, &CMirvakView::OnRandomFill)
    ON_COMMAND(ID_PLAY_STEPS, &CMirvakView::OnPlaySteps)
    ON_COMMAND(ID_SAVE_STEPS, &CMirvakView::OnSaveSteps)
    ON_COMMAND(ID_HALF_PAGE, &CMirvakView::OnHalfPage)
    ON_COMMAND(ID_VIEW_FOLLOW_STEPS, &CMirvakView::OnFollowSteps)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FOLLOW_STEPS, &CMirvakView::OnUpdateFollowSteps)
    ON_COMMAND(ID_VIEW_ANIMATION, &CMirvakView::OnAnimation)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ANIMATION, &CMirvakView::OnUpdateAnimation)
    ON_COMMAND(ID_PRACTICE, &CMirvakView::OnPractice)
    ON_COMMAND(ID_MAKE_WORKSHEET, &CMirvakView::OnMakeWorksheet)
    ON_COMMAND(ID_EXPORT_STEPS, &CMirvakView::OnExportSteps)
    ON_COMMAND(ID_FOLD_FROM_LEVEL, &CMirvakView::OnFoldFromLevel)
    ON_UPDATE_COMMAND_UI(ID_FOLD_FROM_LEVEL, &CMirvakView::OnUpdateFoldFromLevel)
    ON_COMMAND(ID_UNFOLD_ALL, &CMirvakView::OnUnfoldAll)
    ON_UPDATE_COMMAND_UI(ID_UNFOLD_ALL, &CMirvakView::OnUpdateUnfoldAll)
    ON_COMMAND(ID_AUTO_FOLD, &CMirvakView::OnAutoFold)
    ON_UPDATE_COMMAND_UI(ID_AUTO_FOLD, &CMirvakView::OnUpdateAutoFold)
    ON_COMMAND(ID_VIEW_OVERVIEW, &CMirvakView::OnViewOverview)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OVERVIEW, &CMirvakView::OnUpdateViewOverview)
    ON_COMMAND(ID_TREE_STATISTICS, &CMirvakView::OnTreeStatistics)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// Where the profile keeps the layout chosen.
const QString kTidyLayoutSetting = QStringLiteral("Ansicht/Uebersichtlich");
// And whether an export is cut to the tree.
const QString kCropExportSetting = QStringLiteral("Export/Zuschneiden");

// The zoom steps, in percent; below the first, 5, 2 and 1 times each power
// of ten.
constexpr std::array<int, 16> kZoomSteps = {10, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

// The steps below 10 %, from 5 % down to a step smaller than any zoom needs.
std::vector<double> SmallZoomSteps()
{
    // The steps come out falling, 5, 2, 1, 0.5, 0.2, 0.1 and so on; ZoomStep relies on that order
    // and walks the list backwards to zoom in.
    std::vector<double> steps;
    for (double power = 1.0; power > 1e-6; power /= 10) {
        for (const double factor : {5.0, 2.0, 1.0})
            steps.push_back(factor * power);
    }
    return steps;
}

// The zoom in the status bar: whole percent from 10 % up, two digits that
// count below, with the language's decimal separator.
QString ZoomText(double percent)
{
    if (percent >= 10 - 1e-9)
        return QString::number(static_cast<int>(std::lround(percent)));
    // Two digits that count turn 2.54 into 2.5. Below 0.0001 this format switches to an exponent,
    // as in 5e-05, which is then written out as 0.000050 instead.
    QString text = QString::number(percent, 'g', 2);
    if (text.contains(u'e'))
        text = QString::number(percent, 'f', 6);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    return QCoreApplication::translate("MirvakView", "%1,%2").arg(text.left(point), text.mid(point + 1));
}

}  // namespace

CMirvakDoc* CMirvakView::GetDocument() const { return static_cast<CMirvakDoc*>(CScrollView::GetDocument()); }

bool CMirvakView::PreCreateWindow(CREATESTRUCT& cs) { return CScrollView::PreCreateWindow(cs); }

// ---------------------------------------------------------------------------
// Scrolling and zoom

CMeasureDC CMirvakView::ScreenMeasure() const
{
    // Before the window exists there is no widget to take the font from, so the measuring goes
    // without one.
    return CMeasureDC(GetSafeHwnd() != nullptr ? ClientWidget() : nullptr);
}

CSize CMirvakView::ScreenCanvasSize()
{
    if (m_layout == TreeLayout::fixed)
        return CSize{kCanvas, kCanvas};
    // Measured as the screen's paint measures: the client area's font on
    // the client area.
    CMeasureDC dc = ScreenMeasure();
    return GetCanvasSize(&dc);
}

int CMirvakView::CanvasOffsetX()
{
    // The margin that centres a canvas narrower than the window: one 1000 wide at 50 % takes 500
    // pixels, so a window of 800 leaves 150 on the left. A wider canvas gets 0 and scrolls. The
    // fixed layout at 100 % gets no margin, matching OnPrepareDC, which leaves the origin alone in
    // that case.
    if (m_layout == TreeLayout::fixed && m_zoom == 100)
        return 0;
    CRect client;
    GetClientRect(&client);
    const int width = static_cast<int>(std::ceil(ScreenCanvasSize().cx * m_zoom / 100.0));
    return std::max(0, (client.Width() - width) / 2);
}

void CMirvakView::SetCanvasScrollSizes()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const CSize canvas = ScreenCanvasSize();
    // Rounded up, so that the last part of a pixel of the canvas can still be scrolled to. A page
    // of scrolling is the window's size, a line a tenth of it.
    const CSize total{static_cast<int>(std::ceil(canvas.cx * m_zoom / 100.0)),
                      static_cast<int>(std::ceil(canvas.cy * m_zoom / 100.0))};
    SetScrollSizes(MM_TEXT, total, CSize{w, h}, CSize{w / 10, h / 10});
}

void CMirvakView::OnInitialUpdate()
{
    // The profile comes first: the layout read from it decides the canvas, and with it the scroll
    // sizes and the position set below.
    ReadLayoutFromProfile();
    ReadFoldingFromProfile();
    SetCanvasScrollSizes();
    CRect client;
    GetClientRect(&client);
    if (m_layout == TreeLayout::fixed && m_zoom == 100) {
        ScrollToPosition(CPoint{(kCanvas - client.Width()) / 2, 0});
    } else {
        // The root in the middle of the window.
        int rootX = ScreenCanvasSize().cx / 2;
        // The tidy layout need not have its root in the middle of the canvas, so its true place is
        // looked up. An empty tree has no root to look up, and the canvas's middle serves instead.
        if (m_layout == TreeLayout::tidy && GetDocument() != nullptr && !GetDocument()->Tree().IsEmpty()) {
            CMeasureDC dc = ScreenMeasure();
            rootX = TidyRootX(&dc);
        }
        ScrollToPosition(CPoint{static_cast<int>(rootX * m_zoom / 100.0) - client.Width() / 2, 0});
    }
    MakeStepPanel();
    MakeOverviewPanel();
    CScrollView::OnInitialUpdate();
}

void CMirvakView::OnUpdate(CView* sender, long hint, CObject* hintObject)
{
    // Ahead of the early return, since a change of the history alone still has to reach the
    // panel's list, though the drawing stays as it is.
    if (m_stepPanel != nullptr)
        m_stepPanel->Refresh();
    if (hint == CMirvakDoc::kUpdateHistory)
        return;
    // The layouts check themselves against the document before they are
    // used; the canvas may have grown or shrunk.
    if (GetSafeHwnd() != nullptr) {
        // The scroll sizes come before the steps that follow what is shown, so that these work
        // with the range of the new canvas.
        SetCanvasScrollSizes();
        ShowCaption();
        FollowShown();
        AnimateShown();
        FoldsChanged();
    }
    CScrollView::OnUpdate(sender, hint, hintObject);
}

void CMirvakView::OnSize(unsigned type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    SetCanvasScrollSizes();
    if (m_layout == TreeLayout::tidy)
        FoldsChanged();
}

void CMirvakView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC->IsPrinting()) {
        // The tidy layout fits the whole tree on the page, keeping its
        // proportions.
        if (m_layout == TreeLayout::tidy && pInfo != nullptr) {
            // The smaller ratio wins, so both sides fit: a canvas of 2000 by 500 on a page of 1000
            // by 1400 gives 0.5 and 2.8, and is printed at 0.5. A side of zero is left out, as it
            // would divide by zero or scale everything away.
            const CSize canvas = GetCanvasSize(pDC);
            const CRect& page = pInfo->m_rectDraw;
            if (canvas.cx > 0 && canvas.cy > 0 && page.Width() > 0 && page.Height() > 0)
                pDC->SetScale(std::min(static_cast<double>(page.Width()) / canvas.cx,
                                       static_cast<double>(page.Height()) / canvas.cy));
        }
        return;
    }
    if (m_layout == TreeLayout::fixed && m_zoom == 100)
        return;
    const CPoint position = GetScrollPosition();
    // The origin is in window pixels and the scale applies to the canvas units: canvas x lands at
    // x * zoom / 100 - position.x + offset. SetZoom computes this backwards to find what lies
    // under a point, so the two must change together.
    pDC->SetViewportOrg(-position.x + CanvasOffsetX(), -position.y);
    pDC->SetScale(m_zoom / 100.0);
}

// The next step strictly above or below `percent`, which need not be a step itself: from 37.4 it
// goes in to 50 and out to 33, and from 10 out to 5. Going in past the last step gives kMaxZoom,
// going out past the last gives the smallest step. The view's own lower limit is not applied here;
// the callers or SetZoom see to it.
double CMirvakView::ZoomStep(double percent, bool in)
{
    // Nearly equal counts as equal: a zoom that fits may lie a hair off.
    constexpr double kNear = 1e-9;
    static const std::vector<double> small = SmallZoomSteps();
    if (in) {
        for (auto it = small.rbegin(); it != small.rend(); ++it) {
            if (*it > percent * (1 + kNear))
                return *it;
        }
        for (const int step : kZoomSteps) {
            if (step > percent * (1 + kNear))
                return step;
        }
        return kMaxZoom;
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < percent * (1 - kNear))
            return *it;
    }
    for (const double step : small) {
        if (step < percent * (1 - kNear))
            return step;
    }
    return small.back();
}

void CMirvakView::SetZoom(double percent)
{
    // Around the window's middle; a view at the top, where the root is,
    // stays at the top.
    CRect client;
    GetClientRect(&client);
    SetZoom(percent, CPoint{client.Width() / 2, GetScrollPosition().y == 0 ? 0 : client.Height() / 2});
}

void CMirvakView::SetZoom(double percent, CPoint anchor)
{
    // The lower limit is itself held to kMaxZoom, because std::clamp is undefined when its lower
    // bound exceeds its upper one.
    percent = std::clamp(percent, std::min(MinZoom(), static_cast<double>(kMaxZoom)), static_cast<double>(kMaxZoom));
    if (GetSafeHwnd() == nullptr) {
        m_zoom = percent;
        return;
    }
    // The canvas point under the anchor is worked out with the old zoom, scroll position and
    // margin, so this has to happen before m_zoom changes. With the anchor at 400, the view
    // scrolled to 200 and no margin, it is 600 at 100 %. At 200 % the position then becomes 1200 -
    // 400 = 800, and the same point stays under the anchor.
    const double before = m_zoom / 100.0;
    const CPoint position = GetScrollPosition();
    const double x = (anchor.x + position.x - CanvasOffsetX()) / before;
    const double y = (anchor.y + position.y) / before;
    const bool changed = percent != m_zoom;
    // Setting the scroll sizes measures the canvas and can fold the tree anew on the way; the
    // revision taken before it shows whether that happened.
    const std::uint64_t folds = m_folds.Revision();
    m_zoom = percent;
    SetCanvasScrollSizes();
    const double after = m_zoom / 100.0;
    if (m_folds.Revision() != folds && !FocusPaths().empty()) {
        // Folded afresh for the new width: what stood under the anchor may
        // be gone; the focus is what matters.
        m_focusMoved = true;
    } else {
        ScrollToPosition(CPoint{static_cast<int>(std::lround(x * after)) - anchor.x + CanvasOffsetX(),
                                static_cast<int>(std::lround(y * after)) - anchor.y});
    }
    if (changed)
        Invalidate(true);
    FoldsChanged();
    ShowZoom();
}

void CMirvakView::ShowZoom()
{
    QWidget* widget = GetSafeHwnd();
    auto* window = widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
    if (window != nullptr && window->statusBar() != nullptr)
        window->statusBar()->showMessage(QCoreApplication::translate("MirvakView", "Zoom: %1 %").arg(ZoomText(m_zoom)), 2000);
}

bool CMirvakView::OnMouseWheel(unsigned flags, short delta, CPoint point)
{
    if ((flags & MK_CONTROL) == 0)
        return false;
    // One step a notch; a fine wheel's small turns add up to a notch.
    m_wheelTurned += delta;
    // Whole notches are worked off before the zoom is set once; the remainder waits for the next
    // turn. Three turns of 50 make 150: one step in, with 30 kept.
    double percent = m_zoom;
    while (m_wheelTurned >= 120) {
        percent = ZoomStep(percent, true);
        m_wheelTurned -= 120;
    }
    while (m_wheelTurned <= -120) {
        // Held at the lower limit within the loop, so that the comparison below sees no change
        // once the limit is reached, and nothing is set or drawn again.
        percent = std::max(ZoomStep(percent, false), MinZoom());
        m_wheelTurned += 120;
    }
    if (percent != m_zoom)
        SetZoom(percent, point);
    return true;
}

void CMirvakView::SetLayout(TreeLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    m_spread = 0;
    // The lower limit may differ between the layouts, and a zoom allowed in the old one may lie
    // below that of the new. It is raised before the scroll sizes are taken from it.
    if (m_zoom < MinZoom())
        m_zoom = MinZoom();
    if (GetSafeHwnd() != nullptr) {
        SetCanvasScrollSizes();
        // Run again for its scrolling, which brings the root of the new layout to the middle. The
        // layout just set survives this because the profile is read only once.
        OnInitialUpdate();
    }
}

// ---------------------------------------------------------------------------
// Drawing

CSize CMirvakView::GetCanvasSize(CDC* pDC)
{
    if (m_layout == TreeLayout::fixed)
        return CSize{kCanvas, kCanvas};
    const CMirvakDoc* document = GetDocument();
    // A picture shown takes the place of the live tree, and the canvas must be that of whatever
    // OnDraw will paint, or the scroll range would not match the drawing.
    if (document != nullptr && document->Picture() != nullptr)
        return GetPictureLayout(pDC, *document->Picture()).canvas;
    const int halfPage = document != nullptr ? document->HalfPage() : 2;
    // The half-page size is known only at run time but is a template argument of the page type;
    // WithHalfPage passes it on as a type whose value picks the right layout. Without a document,
    // size 2 stands in.
    return WithHalfPage(halfPage, [&](auto n) { return GetTidyLayoutOf<decltype(n)::value>(pDC).canvas; });
}

const CMirvakView::TidyLayout& CMirvakView::GetTidyLayout(CDC* pDC) { return GetTidyLayoutOf<2>(pDC); }

template <int N>
TidyLayoutOf<const CMirvakView::PageOf<N>*>& CMirvakView::TidyStore()
{
    // Size 2 has a member of its own, which GetTidyLayout returns as a TidyLayout; the others are
    // picked by type from m_otherTidy.
    if constexpr (N == 2)
        return m_tidy;
    else
        return std::get<TidyLayoutOf<const PageOf<N>*>>(m_otherTidy);
}

template <int N>
const TidyLayoutOf<const CMirvakView::PageOf<N>*>& CMirvakView::GetTidyLayoutOf(CDC* pDC)
{
    const TidySizes sizes = MeasureTidy(pDC);
    const CMirvakDoc* document = GetDocument();
    TidyLayoutOf<const PageOf<N>*>& layout = TidyStore<N>();
    if (m_tidyHalfPage != N) {
        // The layout of another size holds pages no more, and what was
        // found for it does not hold for this one.
        WithHalfPage(m_tidyHalfPage, [&](auto other) {
            if constexpr (decltype(other)::value != N)
                TidyStore<decltype(other)::value>() = {};
        });
        m_tidyHalfPage = N;
        // One stamp serves the stores of all sizes. Left as it was, it could pass this size's
        // store for up to date although it was laid out for another tree or emptied.
        m_tidyStamp = LayoutStamp{};
        m_autoKey = AutoKey{};
    }
    // Null without a document, and the layout is then made for a null root. The change count
    // passed below is what tells the kept layout that the tree has changed since.
    const Mirvak<std::uint16_t, N>* tree = document != nullptr ? document->Tree().As<N>() : nullptr;
    UpdateTidyLayout<LivePagesOf<N>>(tree != nullptr ? static_cast<const PageOf<N>*>(tree->root) : nullptr, sizes,
                                     document != nullptr ? document->ChangeCount() : 0, layout, m_tidyStamp);
    // Set at each call, outside the check of the stamp, so the distance between the rows can
    // change while the layout itself is kept.
    SetRowPitch(layout, TidyRowPitch(pDC, sizes.lineHeight));
    return layout;
}

// The templates are defined here, so other translation units can link to them only through these
// instantiations. A further half-page size used elsewhere needs a line in both groups.
template TidyLayoutOf<const CMirvakView::PageOf<1>*>& CMirvakView::TidyStore<1>();
template TidyLayoutOf<const CMirvakView::PageOf<2>*>& CMirvakView::TidyStore<2>();
template TidyLayoutOf<const CMirvakView::PageOf<3>*>& CMirvakView::TidyStore<3>();
template TidyLayoutOf<const CMirvakView::PageOf<4>*>& CMirvakView::TidyStore<4>();
template const TidyLayoutOf<const CMirvakView::PageOf<1>*>& CMirvakView::GetTidyLayoutOf<1>(CDC*);
template const TidyLayoutOf<const CMirvakView::PageOf<2>*>& CMirvakView::GetTidyLayoutOf<2>(CDC*);
template const TidyLayoutOf<const CMirvakView::PageOf<3>*>& CMirvakView::GetTidyLayoutOf<3>(CDC*);
template const TidyLayoutOf<const CMirvakView::PageOf<4>*>& CMirvakView::GetTidyLayoutOf<4>(CDC*);

int CMirvakView::TidyRootX(CDC* pDC)
{
    // Needs a document and a tree that is not empty: front() on a layout without levels is
    // undefined. OnInitialUpdate checks both before it calls.
    return WithHalfPage(GetDocument()->HalfPage(), [&](auto n) {
        return GetTidyLayoutOf<decltype(n)::value>(pDC).levels.front().front().centreX;
    });
}

const TidyLayoutOf<const CMirvakView::Sketch*>& CMirvakView::GetPictureLayout(CDC* pDC, const TreePicture& picture)
{
    const TidySizes sizes = MeasureTidy(pDC);
    // The top bit keeps a picture's number apart from a change count of the live tree: picture 5
    // is stamped 2^63 + 5, which no count below 2^63 can equal.
    UpdateTidyLayout<SketchPages>(PictureTop(picture), sizes, GetDocument()->PictureNumber() | (std::uint64_t{1} << 63),
                                  m_pictureTidy, m_pictureTidyStamp);
    SetRowPitch(m_pictureTidy, TidyRowPitch(pDC, sizes.lineHeight));
    return m_pictureTidy;
}

void CMirvakView::MakeTidyLayout(const Page* root, int slotWidth, int lineHeight, TidyLayout& layout)
{
    LayOutTidy<LivePages>(root, slotWidth, lineHeight, layout);
}

const CMirvakView::Sketch* CMirvakView::PictureTop(const TreePicture& picture)
{
    // A root without keys over a single child, as when a merge took its last key, is passed over:
    // an empty root above the page 10, 20 gives that page. If no keys are left even then, there is
    // nothing to draw and the result is null. The pointer leads into `picture` and is good only as
    // long as that is.
    const Sketch* top = &picture.sketch;
    if (top->keys.empty() && top->children.size() == 1)
        top = &top->children.front();
    return top->keys.empty() ? nullptr : top;
}

void CMirvakView::OnDraw(CDC* pDC)
{
    const CMirvakDoc* document = GetDocument();
    if (document == nullptr)
        return;
    // A step on its way from before to after.
    if (m_animation != nullptr) {
        m_animation->Draw(pDC, m_animationAt);
        return;
    }
    // The handles that fold and unfold, where the window paints itself.
    TidyDrawingOptions options;
    // Printing, measuring without a painter and a view without a window all get the tree without
    // handles, which would be of no use there.
    options.handles = GetSafeHwnd() != nullptr && !pDC->IsPrinting() && pDC->GetPainter() != nullptr;
    // A past step or a search: the tree shown with its marks.
    if (const TreePicture* picture = document->Picture()) {
        // The marks are placed from the whole sketch, while the drawing starts at PictureTop,
        // which may lie one level lower. The marks carry page pointers, so they still meet their
        // pages.
        const std::vector<PlacedMark<const Sketch*>> marks = PlaceMarks<SketchPages>(&picture->sketch, picture->marks);
        if (m_layout == TreeLayout::tidy) {
            DrawTidy<SketchPages>(pDC, GetPictureLayout(pDC, *picture), marks, nullptr, nullptr, options);
        } else {
            const Sketch* top = PictureTop(*picture);
            // A page of the picture may hold one key more than 2n while it splits.
            FixedDrawing<SketchPages, const Sketch*>(pDC, top, marks, 2 * picture->halfPage + 1).Draw(top, kCanvas);
        }
        return;
    }
    // Visit calls back with the tree in its real type, from which DrawLive takes its page size.
    document->Tree().Visit([&](const auto& tree) { DrawLive(pDC, tree, options); });
}

template <int N>
void CMirvakView::DrawLive(CDC* pDC, const Mirvak<std::uint16_t, N>& tree, const TidyDrawingOptions& options)
{
    using Pages = LivePagesOf<N>;
    using P = const PageOf<N>*;
    // A tree can be empty in two ways, without a root or with a root that holds no key; neither
    // draws anything.
    const P root = tree.root;
    if (root == nullptr || root->count == 0)
        return;
    const std::vector<PlacedMark<P>> marks =
        m_liveMarksShown ? PlaceMarks<Pages>(root, GetDocument()->LiveMarks()) : std::vector<PlacedMark<P>>{};
    if (m_layout == TreeLayout::tidy)
        DrawTidy<Pages>(pDC, GetTidyLayoutOf<N>(pDC), marks, nullptr, nullptr, options);
    else
        FixedDrawing<Pages, P>(pDC, root, marks, Mirvak<std::uint16_t, N>::kMaxKeys).Draw(root, kCanvas);
}

void CMirvakView::DrawPage(CDC* pDC, const Page* page, int spanLeft, int spanWidth, int parentX, int row)
{
    const CMirvakDoc* document = GetDocument();
    // Without a document the page given counts as the root of its own tree, so a single page can
    // be drawn alone and without marks.
    const Page* root = document != nullptr ? document->m_tree.root : page;
    const std::vector<PlacedMark<const Page*>> marks = document != nullptr && m_liveMarksShown
                                                           ? PlaceMarks<LivePages>(root, document->LiveMarks())
                                                           : std::vector<PlacedMark<const Page*>>{};
    FixedDrawing<LivePages, const Page*>(pDC, root, marks).Page(page, spanLeft, spanWidth, parentX, row);
}

// ---------------------------------------------------------------------------
// Printing

bool CMirvakView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    if (!DoPreparePrinting(pInfo))
        return false;
    // Set once the printer is chosen: the canvas is printed at this many
    // dots per inch, so that its 1000 units, 6.7 inches, fit across A4 and
    // Letter paper.
    pInfo->m_pPrinter->setResolution(kPrintResolution);
    return true;
}

void CMirvakView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CMirvakView::OnEndPrinting(CDC*, CPrintInfo*) {}

// ---------------------------------------------------------------------------
// Commands

void CMirvakView::OnInsertKey()
{
    CKeyDialog dialog(1);
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    // The document marks itself, also when the key was there already, and
    // has its views drawn afresh.
    GetDocument()->InsertKey(static_cast<std::uint16_t>(dialog.m_key));
}

void CMirvakView::OnDeleteKey()
{
    CKeyDialog dialog(0);
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    // A key that is not in the tree is reported after the attempt, with no search beforehand;
    // RemoveKey's result tells the two cases apart.
    if (!GetDocument()->RemoveKey(static_cast<std::uint16_t>(dialog.m_key)))
        AfxMessageBox(AfxResourceText(kKeyNotPresentText), MB_OK | MB_ICONEXCLAMATION);
}

void CMirvakView::OnUpdateDeleteKey(CCmdUI* pCmdUI) { pCmdUI->Enable(!GetDocument()->Tree().IsEmpty()); }

void CMirvakView::OnShowLevelOrder()
{
    // The dialog lists the live tree, so a past step on show is put away first; otherwise the
    // drawing and the list could disagree.
    ShowLiveTree();
    CContentsDialog dialog(&GetDocument()->Tree(), 1);
    dialog.DoModal();
}

void CMirvakView::OnShowInOrder()
{
    ShowLiveTree();
    CContentsDialog dialog(&GetDocument()->Tree(), 0);
    dialog.DoModal();
}

void CMirvakView::ShowLiveTree()
{
    if (GetDocument()->Shown())
        GetDocument()->ShowLive();
}

void CMirvakView::ReadLayoutFromProfile()
{
    // Read once, and only when there is a window and an application. OnInitialUpdate also runs
    // when the layout is switched, before the new choice is written; a second reading would bring
    // the old layout back.
    if (m_profileRead || GetSafeHwnd() == nullptr || AfxGetApp() == nullptr)
        return;
    m_profileRead = true;
    m_layout = AfxGetApp()->Profile()->value(kTidyLayoutSetting, false).toBool() ? TreeLayout::tidy : TreeLayout::fixed;
}

void CMirvakView::OnTidyLayout()
{
    SetLayout(m_layout == TreeLayout::tidy ? TreeLayout::fixed : TreeLayout::tidy);
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(kTidyLayoutSetting, m_layout == TreeLayout::tidy);
}

void CMirvakView::OnUpdateTidyLayout(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_layout == TreeLayout::tidy ? 1 : 0); }

void CMirvakView::OnZoomIn() { SetZoom(ZoomStep(m_zoom, true)); }

void CMirvakView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_zoom < kMaxZoom); }

void CMirvakView::OnZoomOut() { SetZoom(ZoomStep(m_zoom, false)); }

// The small allowance treats a zoom a rounding error above the limit as having reached it, so the
// command is not left enabled with no visible effect.
void CMirvakView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_zoom > MinZoom() * (1 + 1e-9)); }

void CMirvakView::OnZoomReset()
{
    // Cleared before SetZoom, which measures the canvas at once.
    m_spread = 0;
    SetZoom(100);
}

void CMirvakView::OnZoomFit()
{
    FitInto(CSize{});
    ScrollToPosition(CPoint{0, 0});
}

void CMirvakView::OnExportDrawing()
{
    struct Choice {
        const char* filter;
        int scale;  // for PNG: device pixels per unit
    };
    // The prompt's filters are added in this order and its answer is used as an index into this
    // table, so the scale always belongs to the filter chosen. The first entry is the one offered
    // first.
    static constexpr Choice choices[] = {
        {AFX_TEXT("MirvakView", "PNG-Bild, doppelte Auflösung (*.png)"), 2},
        {AFX_TEXT("MirvakView", "PNG-Bild, einfache Auflösung (*.png)"), 1},
        {AFX_TEXT("MirvakView", "PNG-Bild, vierfache Auflösung (*.png)"), 4},
        {AFX_TEXT("MirvakView", "SVG-Grafik (*.svg)"), 1},
        {AFX_TEXT("MirvakView", "PDF-Dokument (*.pdf)"), 1},
    };
    CFilePrompt prompt;
    prompt.open = false;
    prompt.caption = AfxTr("MirvakView", "Exportieren");
    for (const Choice& choice : choices)
        prompt.filters.push_back(AfxTr("MirvakView", choice.filter));
    prompt.allFiles = false;
    // Cut to the tree unless the user last chose the whole canvas.
    const bool crop = AfxGetApp() == nullptr || AfxGetApp()->Profile()->value(kCropExportSetting, true).toBool();
    prompt.checks.push_back(CPromptCheck{AfxTr("MirvakView", "Auf den Baum &zuschneiden"), crop});
    // The document's name without its extension; the chosen kind's follows.
    const QString title = QFileInfo(QString::fromStdString(GetDocument()->GetTitle())).completeBaseName();
    // An untitled document still gets a name to offer. The completeBaseName call drops only the
    // last extension, so a.b.txt becomes a.b.
    std::string path = title.isEmpty() ? AfxTr("MirvakView", "B-Baum").str() : title.toStdString();
    if (!AfxGetUserPrompts().PromptFileName(path, prompt))
        return;

    ExportOptions options;
    options.layout = m_layout;
    options.liveMarks = m_liveMarksShown;
    options.crop = prompt.checks.front().checked;
    // Kept as soon as the prompt is confirmed, so the choice is remembered even if the export then
    // fails.
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(kCropExportSetting, options.crop);
    // Only a pointer to the view's folds is passed, so the export sees the same folded parts as
    // the window; m_folds outlives the call.
    options.folds = &m_folds;
    // A filter number outside the table leaves the scale at the default of ExportOptions.
    if (prompt.filter < std::size(choices))
        options.scale = choices[prompt.filter].scale;
    std::string error;
    std::string note;
    // A failure shows the error alone; a note is shown only after an export that succeeded and
    // left something to say.
    if (!ExportDrawing(*GetDocument(), path, error, options, &note))
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
    else if (!note.empty())
        AfxMessageBox(note, MB_OK | MB_ICONINFORMATION);
}
