// CView: a window that shows a document, and prints it.
//
// A view draws in OnDraw, for the screen, the printer and the print preview
// alike. Printing: OnPreparePrinting (usually DoPreparePrinting, which shows
// the print dialog unless the job is direct), OnBeginPrinting, then for each
// page OnPrepareDC and OnPrint (which calls OnDraw), then OnEndPrinting.
// Commands go to the view first, then to its document.
#pragma once

#include "framework/Print.h"
#include "framework/core/Document.h"
#include "framework/Wnd.h"

class CDC;
class QPainter;
class QPrinter;
class QRect;
class QRegion;

class CView : public CWnd, public CDocumentView {
    DECLARE_DYNAMIC(CView)
    DECLARE_MESSAGE_MAP()

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Makes the view's widget inside `parent` and ties the view to the
    // context's document.
    virtual bool Create(CWnd* parent, CCreateContext* context);
    // Ties a view without a widget to `document`, for drawing it with
    // OnDraw into any device context: a picture, a printer, a recording.
    void SetDocument(CDocument* document) { m_pDocument = document; }

    virtual void OnDraw(CDC* pDC) = 0;
    // The document is shown, afresh: the base calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document has changed (CDocument::UpdateAllViews): the base
    // repaints the whole view.
    virtual void OnUpdate(CView* sender, long hint, CObject* hintObject);
    void DocumentChanged(CView* sender, long hint, CObject* hintObject) final;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

    // Shows the print dialog for the job, unless it is direct or a preview;
    // false when the user cancels.
    bool DoPreparePrinting(CPrintInfo* pInfo);

    // The File menu's printing commands; the print command prints without
    // the print dialog when it comes as ID_FILE_PRINT_DIRECT.
    void OnFilePrint();
    void OnFilePrintPreview();

    // Prints on `printer` as the print commands do, without asking; false
    // when the job could not start.
    bool PrintTo(QPrinter& printer, bool preview = false);

    bool OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe = false) override;

    // Paints `area` of the client area with `painter`, begun on the widget:
    // white, then OnPrepareDC and OnDraw; a region a few rectangles at a
    // time.
    void Paint(QPainter& painter, const QRect& area);
    void Paint(QPainter& painter, const QRegion& region);

protected:
    // A view that keeps the pixels of what it shows for now (the frame of an
    // animation) puts them itself over `region` of the client area, and
    // says so; then Paint draws nothing. By default no view keeps any.
    virtual bool PaintKept(QPainter& painter, const QRegion& region);

    // The widget of the view; a scroll view makes a scroll area.
    virtual QWidget* CreateWidget(QWidget* parent);

    // Prints the job set up in `info` on its printer.
    bool RunPrintJob(CPrintInfo& info);

    CDocument* m_pDocument = nullptr;  // the document shown, not owned
};
