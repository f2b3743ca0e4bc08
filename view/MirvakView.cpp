#include "view/MirvakView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QWidget>

#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/DC.h"
#include "framework/core/UserPrompts.h"
#include "framework/WinApp.h"
#include "res/Resource.h"
#include "res/Texts.h"
#include "view/ContentsDialog.h"
#include "view/Export.h"
#include "view/FixedLayout.h"
#include "view/KeyDialog.h"
#include "view/PictureDrawing.h"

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
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// Where the profile keeps the layout chosen.
const QString kTidyLayoutSetting = QStringLiteral("Ansicht/Uebersichtlich");

// The zoom steps, in percent.
constexpr std::array<int, 16> kZoomSteps = {10, 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

bool Meets(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The rectangle that a line from (x0, y0) to (x1, y1) covers.
CRect LineBounds(int x0, int y0, int x1, int y1)
{
    return CRect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
}

int TreeLevels(const CMirvakView::Page* page)
{
    int levels = 0;
    for (; page != nullptr && page->count > 0; page = page->children[0])
        ++levels;
    return levels;
}

}  // namespace

CMirvakDoc* CMirvakView::GetDocument() const { return static_cast<CMirvakDoc*>(CScrollView::GetDocument()); }

bool CMirvakView::PreCreateWindow(CREATESTRUCT& cs) { return CScrollView::PreCreateWindow(cs); }

// ---------------------------------------------------------------------------
// Scrolling and zoom

CSize CMirvakView::ScreenCanvasSize()
{
    if (m_layout == TreeLayout::fixed)
        return CSize{kCanvas, kCanvas};
    // Measured as the screen's paint measures: the client area's font on
    // the client area.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    QWidget* client = GetSafeHwnd() != nullptr ? ClientWidget() : nullptr;
    if (client != nullptr)
        painter.setFont(client->font());
    CDC dc(&painter, client);
    return GetCanvasSize(&dc);
}

int CMirvakView::CanvasOffsetX()
{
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
    const CSize total{static_cast<int>(std::ceil(canvas.cx * m_zoom / 100.0)),
                      static_cast<int>(std::ceil(canvas.cy * m_zoom / 100.0))};
    SetScrollSizes(MM_TEXT, total, CSize{w, h}, CSize{w / 10, h / 10});
}

void CMirvakView::OnInitialUpdate()
{
    ReadLayoutFromProfile();
    InvalidateLayout();
    SetCanvasScrollSizes();
    CRect client;
    GetClientRect(&client);
    if (m_layout == TreeLayout::fixed && m_zoom == 100) {
        ScrollToPosition(CPoint{(kCanvas - client.Width()) / 2, 0});
    } else {
        // The root in the middle of the window.
        const Page* root = GetDocument() != nullptr ? GetDocument()->m_tree.root : nullptr;
        int rootX = ScreenCanvasSize().cx / 2;
        if (m_layout == TreeLayout::tidy && root != nullptr && root->count > 0) {
            QImage probe(1, 1, QImage::Format_RGB32);
            QPainter painter(&probe);
            painter.setFont(ClientWidget()->font());
            CDC dc(&painter, ClientWidget());
            rootX = GetTidyLayout(&dc).levels.front().front().centreX;
        }
        ScrollToPosition(CPoint{static_cast<int>(rootX * m_zoom / 100.0) - client.Width() / 2, 0});
    }
    MakeStepPanel();
    CScrollView::OnInitialUpdate();
}

void CMirvakView::OnUpdate(CView* sender, long hint, CObject* hintObject)
{
    InvalidateLayout();
    if (GetSafeHwnd() != nullptr)
        SetCanvasScrollSizes();
    CScrollView::OnUpdate(sender, hint, hintObject);
}

void CMirvakView::OnSize(unsigned type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    SetCanvasScrollSizes();
}

void CMirvakView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC->IsPrinting()) {
        // The tidy layout fits the whole tree on the page, keeping its
        // proportions.
        if (m_layout == TreeLayout::tidy && pInfo != nullptr) {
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
    pDC->SetViewportOrg(-position.x + CanvasOffsetX(), -position.y);
    pDC->SetScale(m_zoom / 100.0);
}

int CMirvakView::ZoomStep(int percent, bool in)
{
    if (in) {
        for (const int step : kZoomSteps) {
            if (step > percent)
                return step;
        }
        return kMaxZoom;
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < percent)
            return *it;
    }
    return kMinZoom;
}

void CMirvakView::SetZoom(int percent)
{
    // Around the window's middle; a view at the top, where the root is,
    // stays at the top.
    CRect client;
    GetClientRect(&client);
    SetZoom(percent, CPoint{client.Width() / 2, GetScrollPosition().y == 0 ? 0 : client.Height() / 2});
}

void CMirvakView::SetZoom(int percent, CPoint anchor)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (GetSafeHwnd() == nullptr) {
        m_zoom = percent;
        return;
    }
    const double before = m_zoom / 100.0;
    const CPoint position = GetScrollPosition();
    const double x = (anchor.x + position.x - CanvasOffsetX()) / before;
    const double y = (anchor.y + position.y) / before;
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    SetCanvasScrollSizes();
    const double after = m_zoom / 100.0;
    ScrollToPosition(CPoint{static_cast<int>(std::lround(x * after)) - anchor.x + CanvasOffsetX(),
                            static_cast<int>(std::lround(y * after)) - anchor.y});
    if (changed)
        Invalidate(true);
    ShowZoom();
}

void CMirvakView::ShowZoom()
{
    QWidget* widget = GetSafeHwnd();
    auto* window = widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
    if (window != nullptr && window->statusBar() != nullptr)
        window->statusBar()->showMessage(QStringLiteral("Zoom: %1 %").arg(m_zoom), 2000);
}

bool CMirvakView::OnMouseWheel(unsigned flags, short delta, CPoint point)
{
    if ((flags & MK_CONTROL) == 0)
        return false;
    // One step a notch; a fine wheel's small turns add up to a notch.
    m_wheelTurned += delta;
    int percent = m_zoom;
    while (m_wheelTurned >= 120) {
        percent = ZoomStep(percent, true);
        m_wheelTurned -= 120;
    }
    while (m_wheelTurned <= -120) {
        percent = ZoomStep(percent, false);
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
    InvalidateLayout();
    if (GetSafeHwnd() != nullptr) {
        SetCanvasScrollSizes();
        OnInitialUpdate();
    }
}

void CMirvakView::SetHighlight(Highlight highlight)
{
    m_highlight = std::move(highlight);
    if (GetSafeHwnd() != nullptr)
        Invalidate(true);
}

// ---------------------------------------------------------------------------
// Drawing

CSize CMirvakView::GetCanvasSize(CDC* pDC)
{
    if (m_layout == TreeLayout::fixed)
        return CSize{kCanvas, kCanvas};
    if (const CMirvakDoc* document = GetDocument(); document != nullptr && document->Picture() != nullptr)
        return TidyPictureCanvas(pDC, *document->Picture());
    return GetTidyLayout(pDC).canvas;
}

const CMirvakView::TidyLayout& CMirvakView::GetTidyLayout(CDC* pDC)
{
    const CSize extent = pDC->GetTextExtent("65535", 5);
    const int slotWidth = extent.cx + 10;
    const int lineHeight = extent.cy;
    if (!m_tidyValid || slotWidth != m_tidy.slotWidth || lineHeight != m_tidy.lineHeight) {
        const CMirvakDoc* document = GetDocument();
        MakeTidyLayout(document != nullptr ? document->m_tree.root : nullptr, slotWidth, lineHeight, m_tidy);
        m_tidyValid = true;
    }
    return m_tidy;
}

CRect CMirvakView::PageBox(int count, int centreX, int top, int slotWidth, int lineHeight)
{
    const int halfWidth = (slotWidth * count) / 2;
    CRect box{centreX - halfWidth, top, centreX + halfWidth, top + lineHeight};
    box.InflateRect(2, 1);
    return box;
}

namespace {

// The live tree's pages, for the tidy layout.
struct LivePages {
    using Page = CMirvakView::Page;
    static int Count(const Page* page) { return page->count; }
    static bool IsLeaf(const Page* page) { return page->children[0] == nullptr; }
    static const Page* Child(const Page* page, int i) { return page->children[i]; }
};

}  // namespace

void CMirvakView::MakeTidyLayout(const Page* root, int slotWidth, int lineHeight, TidyLayout& layout)
{
    LayOutTidy<LivePages>(root, slotWidth, lineHeight, layout);
}

void CMirvakView::OnDraw(CDC* pDC)
{
    const CMirvakDoc* document = GetDocument();
    // A past step or a search: the tree shown with its marks.
    if (document != nullptr && document->Picture() != nullptr) {
        if (m_layout == TreeLayout::tidy)
            DrawTidyPicture(pDC, *document->Picture());
        else
            DrawPicture(pDC, *document->Picture(), kCanvas);
        return;
    }
    const Page* root = document != nullptr ? document->m_tree.root : nullptr;
    if (root == nullptr || root->count == 0)
        return;
    if (m_layout == TreeLayout::tidy) {
        DrawTidy(pDC);
        return;
    }
    // A paint of part of the window leaves out the branches wholly outside
    // that part; a drawing for a recording has no such part.
    m_clip = pDC->GetClipBox();
    m_levels = TreeLevels(root);
    m_pruning = pDC->GetPainter() != nullptr;
    DrawPage(pDC, root, 0, kCanvas, 0, 1);
    m_pruning = false;
    m_clip = CRect{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};
}

void CMirvakView::DrawRectangle(CDC* pDC, const CRect& box, bool marked)
{
    if (!marked) {
        pDC->Rectangle(box.left, box.top, box.right, box.bottom);
        return;
    }
    const unsigned brush = pDC->SetBrushColor(kHighlightColour);
    const int pen = pDC->SetPenWidth(kHighlightPen);
    pDC->Rectangle(box.left, box.top, box.right, box.bottom);
    pDC->SetPenWidth(pen);
    pDC->SetBrushColor(brush);
}

void CMirvakView::DrawPage(CDC* pDC, const Page* page, int spanLeft, int spanWidth, int parentX, int row)
{
    if (page == nullptr)
        return;

    const std::int16_t k = page->count;
    const FixedPlace place = PlaceFixed(pDC, k, spanLeft, spanWidth, row);
    const int slotWidth = place.slotWidth;  // W: one key's slot
    const int lineHeight = place.lineHeight;  // H: one row
    const int childSpan = place.childSpan;
    const int top = place.top;
    const CRect box = place.box;
    const bool boxShown = !m_pruning || Meets(box, m_clip);
    const bool marked = !m_highlight.Empty() && m_highlight.pages.contains(page);
    if (boxShown)
        DrawRectangle(pDC, box, marked);

    if (parentX != 0) {
        const int fromY = (row - 1) * lineHeight + 1;
        const int toX = (box.left + box.right) / 2;
        if (!m_pruning || Meets(LineBounds(parentX, fromY, toX, top - 1), m_clip)) {
            pDC->MoveTo(parentX, fromY);
            pDC->LineTo(toX, top - 1);
        }
    }

    // A child's branch lies within its span, widened by the widest box, and
    // reaches from its line's start down to the lowest row.
    const int widest = (slotWidth * Mirvak<std::uint16_t>::kMaxKeys) / 2 + 3;
    const int bottom = (2 * m_levels) * lineHeight + 2;
    auto drawChild = [&](std::int16_t i, int fromX) {
        const int left = spanLeft + i * childSpan;
        if (m_pruning && page->children[i] != nullptr) {
            const CRect branch{std::min(fromX, left - widest), (row + 1) * lineHeight,
                               std::max(fromX, left + childSpan + widest), bottom};
            if (!Meets(branch, m_clip))
                return;
        }
        DrawPage(pDC, page->children[i], left, childSpan, fromX, row + 2);
    };

    const int slotsLeft = place.slotsLeft;
    drawChild(0, slotsLeft);
    for (std::int16_t i = 1; i <= k; ++i) {
        if (boxShown) {
            char label[8];
            std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page->keys[i]));
            if (!m_highlight.Empty() && m_highlight.keys.contains(page->keys[i])) {
                const int slotLeft = slotsLeft + (i - 1) * slotWidth;
                DrawRectangle(pDC, CRect{slotLeft, box.top, slotLeft + slotWidth, box.bottom}, true);
            }
            pDC->SetTextAlign(TA_CENTER);
            pDC->TextOut(slotsLeft + (i - 1) * slotWidth + slotWidth / 2, top, label, static_cast<int>(std::strlen(label)));
        }
        drawChild(i, slotsLeft + i * slotWidth);
    }
}

void CMirvakView::DrawLaidPage(CDC* pDC, const TidyLayout& layout, const LaidPage& laid, int top)
{
    const Page* page = laid.page;
    const int slotWidth = layout.slotWidth;
    const CRect box = PageBox(page->count, laid.centreX, top, slotWidth, layout.lineHeight);
    const bool marked = !m_highlight.Empty() && m_highlight.pages.contains(page);
    DrawRectangle(pDC, box, marked);
    const int slotsLeft = laid.centreX - (slotWidth * page->count) / 2;
    for (std::int16_t i = 1; i <= page->count; ++i) {
        const int slotLeft = slotsLeft + (i - 1) * slotWidth;
        if (!m_highlight.Empty() && m_highlight.keys.contains(page->keys[i]))
            DrawRectangle(pDC, CRect{slotLeft, box.top, slotLeft + slotWidth, box.bottom}, true);
        char label[8];
        std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(page->keys[i]));
        pDC->SetTextAlign(TA_CENTER);
        pDC->TextOut(slotLeft + slotWidth / 2, top, label, static_cast<int>(std::strlen(label)));
    }
}

void CMirvakView::DrawTidy(CDC* pDC)
{
    const TidyLayout& layout = GetTidyLayout(pDC);
    const CRect clip = pDC->GetClipBox();
    const int slotWidth = layout.slotWidth;
    const int lineHeight = layout.lineHeight;
    auto boxOf = [&](const LaidPage& laid, int top) {
        return PageBox(laid.page->count, laid.centreX, top, slotWidth, lineHeight);
    };
    for (std::size_t d = 0; d < layout.levels.size(); ++d) {
        const std::vector<LaidPage>& level = layout.levels[d];
        const int top = static_cast<int>(2 * d + 1) * lineHeight;

        // The lines up to the parents: their ends ascend along the level.
        if (d > 0) {
            const int fromY = top - lineHeight + 1;
            if (fromY <= clip.bottom && clip.top <= top) {
                auto it = std::partition_point(level.begin(), level.end(), [&](const LaidPage& laid) {
                    return std::max(laid.parentX, laid.centreX) < clip.left;
                });
                for (; it != level.end() && std::min(it->parentX, it->centreX) < clip.right; ++it) {
                    pDC->MoveTo(it->parentX, fromY);
                    pDC->LineTo(it->centreX, top - 1);
                }
            }
        }

        // The boxes of the row, found by bisection.
        const CRect row{clip.left, top - 1, clip.right, top + lineHeight + 1};
        if (!Meets(row, clip))
            continue;
        auto it = std::partition_point(level.begin(), level.end(),
                                       [&](const LaidPage& laid) { return boxOf(laid, top).right <= clip.left; });
        for (; it != level.end() && boxOf(*it, top).left < clip.right; ++it)
            DrawLaidPage(pDC, layout, *it, top);
    }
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
    const auto key = static_cast<std::uint16_t>(dialog.m_key);
    GetDocument()->InsertKey(key);
    // Marked even when the key was there already, as always.
    GetDocument()->SetModifiedFlag(true);
    TreeChanged();
}

void CMirvakView::OnDeleteKey()
{
    CKeyDialog dialog(0);
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    const auto key = static_cast<std::uint16_t>(dialog.m_key);
    if (GetDocument()->RemoveKey(key)) {
        GetDocument()->SetModifiedFlag(true);
        TreeChanged();
    } else {
        AfxMessageBox(kKeyNotPresentText, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CMirvakView::TreeChanged()
{
    InvalidateLayout();
    SetCanvasScrollSizes();
    InvalidateRect(nullptr, true);
}

void CMirvakView::OnUpdateDeleteKey(CCmdUI* pCmdUI)
{
    const Page* root = GetDocument()->m_tree.root;
    pCmdUI->Enable(root != nullptr && root->count != 0);
}

void CMirvakView::OnShowLevelOrder()
{
    CContentsDialog dialog(&GetDocument()->m_tree, 1);
    dialog.DoModal();
}

void CMirvakView::OnShowInOrder()
{
    CContentsDialog dialog(&GetDocument()->m_tree, 0);
    dialog.DoModal();
}

void CMirvakView::ReadLayoutFromProfile()
{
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

void CMirvakView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_zoom > kMinZoom); }

void CMirvakView::OnZoomReset() { SetZoom(100); }

void CMirvakView::OnZoomFit()
{
    // The window as large as it is once the whole tree needs no scroll bars.
    const CSize client = GetClientSizeWithoutBars();
    const CSize canvas = ScreenCanvasSize();
    if (canvas.cx <= 0 || canvas.cy <= 0 || client.cx <= 0 || client.cy <= 0) {
        SetZoom(100);
        return;
    }
    const double fit = std::min(static_cast<double>(client.cx) / canvas.cx, static_cast<double>(client.cy) / canvas.cy);
    SetZoom(static_cast<int>(std::floor(fit * 100)));
    ScrollToPosition(CPoint{0, 0});
}

void CMirvakView::OnExportDrawing()
{
    struct Choice {
        const char* filter;
        int scale;  // for PNG: device pixels per unit
    };
    static constexpr Choice choices[] = {
        {"PNG-Bild, doppelte Auflösung (*.png)", 2},
        {"PNG-Bild, einfache Auflösung (*.png)", 1},
        {"PNG-Bild, vierfache Auflösung (*.png)", 4},
        {"SVG-Grafik (*.svg)", 1},
        {"PDF-Dokument (*.pdf)", 1},
    };
    CFilePrompt prompt;
    prompt.open = false;
    prompt.caption = "Exportieren";
    for (const Choice& choice : choices)
        prompt.filters.emplace_back(choice.filter);
    prompt.allFiles = false;
    // The document's name without its extension; the chosen kind's follows.
    const QString title = QFileInfo(QString::fromStdString(GetDocument()->GetTitle())).completeBaseName();
    std::string path = title.isEmpty() ? std::string("B-Baum") : title.toStdString();
    if (!AfxGetUserPrompts().PromptFileName(path, prompt))
        return;

    ExportOptions options;
    options.layout = m_layout;
    options.highlight = &m_highlight;
    if (prompt.filter < std::size(choices))
        options.scale = choices[prompt.filter].scale;
    std::string error;
    if (!ExportDrawing(*GetDocument(), path, error, options))
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
}
