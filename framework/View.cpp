/*
 * Connects a document with a widget and with the printer. On screen the widget's paint event leads
 * through Paint to OnPrepareDC and OnDraw, once for each rectangle painted. The print command, the
 * preview and PrintTo each pass OnPreparePrinting and then RunPrintJob, which calls OnPrepareDC
 * and OnPrint page by page; as OnPrint calls OnDraw here, one drawing serves both. Create enters
 * the view in its document and the destructor takes it out again.
 */
#include "framework/View.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegion>
#include <QResizeEvent>

#include "framework/DC.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Document.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
END_MESSAGE_MAP()

namespace {

// A plain view's widget: paints through the view and reports its size.
class ViewWidget final : public QWidget {
public:
    ViewWidget(CView* view, QWidget* parent) : QWidget(parent), m_view(view) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_view->Paint(painter, event->region());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        m_view->SendSize(SIZE_RESTORED, event->size().width(), event->size().height());
    }

private:
    CView* m_view;
};

}  // namespace

CView::~CView()
{
    // Otherwise the document would be left with a pointer to a view that is gone.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

bool CView::Create(CWnd* parent, CCreateContext* context)
{
    Attach(CreateWidget(parent != nullptr ? parent->GetSafeHwnd() : nullptr));
    if (context != nullptr && context->m_pCurrentDoc != nullptr) {
        m_pDocument = context->m_pCurrentDoc;
        m_pDocument->AddView(this);
    }
    return true;
}

QWidget* CView::CreateWidget(QWidget* parent) { return new ViewWidget(this, parent); }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, long, CObject*) { Invalidate(true); }

void CView::DocumentChanged(CView* sender, long hint, CObject* hintObject)
{
    // The sender is left out and has to refresh itself; with a null sender no view is left out.
    if (sender != this)
        OnUpdate(sender, hint, hintObject);
}

// On screen pInfo is null and nothing is decided. A maximum of 0xFFFF stands for pages not
// counted: page 1 then gives true and page 2 false, which ends the loop in RunPrintJob.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A view that does not count its pages prints one.
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

bool CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

bool CView::PaintKept(QPainter&, const QRegion&) { return false; }

void CView::Paint(QPainter& painter, const QRegion& region)
{
    if (PaintKept(painter, region))
        return;
    // A few scattered rectangles are painted one by one, so that the drawing
    // leaves out what lies between them; many, as one.
    constexpr int kMostApart = 32;
    if (region.rectCount() <= 1 || region.rectCount() > kMostApart) {
        Paint(painter, region.boundingRect());
        return;
    }
    // One device context for all of them: what it measures stays measured.
    CDC dc(&painter);
    for (const QRect& area : region) {
        // Clip and transform of the previous rectangle are dropped first: under its clip the white
        // ground of the next would not be filled, and area is in widget pixels.
        painter.setClipping(false);
        painter.resetTransform();
        painter.fillRect(area, Qt::white);
        // Set while the painter has no transform, as OnPrepareDC may bring one.
        painter.setClipRect(area);
        OnPrepareDC(&dc, nullptr);
        OnDraw(&dc);
    }
}

void CView::Paint(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Qt::white);
    // Only the area asked for is drawn: the drawing can leave out what lies
    // wholly outside it.
    painter.setClipRect(area);
    CDC dc(&painter);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->m_pPrinter == nullptr)
        pInfo->m_pPrinter = &AfxGetPrinter();
    QPrinter& printer = *pInfo->m_pPrinter;
    printer.setFromTo(pInfo->GetMinPage(), pInfo->GetMaxPage());
    if (pInfo->m_bDirect || pInfo->m_bPreview)
        return true;

    QPrintDialog dialog(&printer, m_hWnd != nullptr ? m_hWnd->window() : nullptr);
    dialog.setMinMax(static_cast<int>(pInfo->GetMinPage()), static_cast<int>(pInfo->GetMaxPage()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return AfxRunModal(dialog) == QDialog::Accepted;
}

bool CView::RunPrintJob(CPrintInfo& info)
{
    QPrinter& printer = *info.m_pPrinter;
    QPainter painter;
    // Fails, for instance, when the output file cannot be written. OnBeginPrinting has not run by
    // then, so OnEndPrinting is left out too.
    if (!painter.begin(&printer)) {
        const QString target = !printer.outputFileName().isEmpty() ? printer.outputFileName() : printer.printerName();
        AfxMessageBox(target.isEmpty()
                          ? AfxTr("Framework", "Es ist kein Drucker eingerichtet; es wird nichts gedruckt.")
                          : AfxTr("Framework", "Auf %1 kann nicht gedruckt werden.").arg(AfxQuoteWhole(target.toStdString())),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CDC dc(&painter, &printer, true);
    OnBeginPrinting(&dc, &info);

    // Read after OnBeginPrinting, where a view can still set its number of pages.
    unsigned first = info.GetMinPage();
    unsigned last = info.GetMaxPage();
    // fromPage is 0 when no range is set. Of pages 1 to 5, a choice of 4 to 9 prints 4 and 5; a
    // choice of 7 to 9 leaves first above last and prints none.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, static_cast<unsigned>(printer.fromPage()));
        last = std::min(last, static_cast<unsigned>(printer.toPage()));
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    for (unsigned n = first; n <= last; ++n) {
        info.m_nCurPage = n;
        info.m_rectDraw = CRect{0, 0, page.width(), page.height()};
        OnPrepareDC(&dc, &info);
        // Checked before newPage, so that stopping leaves no blank page at the end.
        if (!info.m_bContinuePrinting)
            break;
        // painter.begin has already opened the first page.
        if (n > first)
            printer.newPage();
        OnPrint(&dc, &info);
    }
    // Comes before painter.end, while the context can still be drawn on.
    OnEndPrinting(&dc, &info);
    painter.end();
    return true;
}

bool CView::PrintTo(QPrinter& printer, bool preview)
{
    CPrintInfo info;
    // Keeps DoPreparePrinting from opening the print dialog.
    info.m_bDirect = true;
    info.m_bPreview = preview;
    info.m_pPrinter = &printer;
    if (!OnPreparePrinting(&info))
        return false;
    return RunPrintJob(info);
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    info.m_bDirect = GetCurrentCommand() == ID_FILE_PRINT_DIRECT;
    if (OnPreparePrinting(&info))
        RunPrintJob(info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = true;
    if (!OnPreparePrinting(&info))
        return;
    QPrintPreviewDialog preview(info.m_pPrinter, m_hWnd != nullptr ? m_hWnd->window() : nullptr);
    preview.setWindowTitle(QCoreApplication::translate("Framework", "Seitenansicht"));
    // The preview asks again whenever its pages must be made anew, after a change of paper for
    // instance. Each run works on a copy, so that the page number and a cleared
    // m_bContinuePrinting do not reach the next one.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &info](QPrinter* printer) {
        CPrintInfo job = info;
        job.m_pPrinter = printer;
        RunPrintJob(job);
    });
    AfxRunModal(preview);
}

bool CView::OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe)
{
    // The view's own handlers come first; only a command they leave goes to the document.
    if (CWnd::OnCmdMsg(id, sig, arguments, probe))
        return true;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, sig, arguments, probe);
}
