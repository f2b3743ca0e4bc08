/*
 * Connects a view to a Qt scroll area, whose viewport is painted and whose scroll bars hold the
 * scroll position. The widget turns Qt's paint, size and mouse events into calls on the view, and
 * mouse events the view does not use go on to Qt's own handling. SetScrollSizes stores the canvas
 * and step sizes, and UpdateBars derives the bar ranges from them, again after each size message.
 * OnPrepareDC reads the bars back to shift the drawing.
 */
#include "framework/ScrollView.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "framework/DC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The scroll view's widget: its viewport is the client area.
class ScrollViewWidget final : public QAbstractScrollArea {
public:
    ScrollViewWidget(CScrollView* view, QWidget* parent) : QAbstractScrollArea(parent), m_view(view)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // In a scroll area the painter has to be opened on the viewport, not on the area itself.
        QPainter painter(viewport());
        m_view->Paint(painter, event->region());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // The size goes through the view's message map and so reaches OnSize, which sets the bars
        // anew.
        m_view->SendSize(SIZE_RESTORED, event->size().width(), event->size().height());
    }

    // The pixels still shown move; only the strip uncovered is painted.
    void scrollContentsBy(int dx, int dy) override { viewport()->scroll(dx, dy); }

    // The view takes no keys of its own: the arrow and page keys, Home and
    // End do not scroll (the scroll bars and the wheel do), and every key
    // goes on to the window around it.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        // The view is asked first, and for the left button alone; a false answer leaves the event
        // to the base class.
        if (event->button() == Qt::LeftButton && m_view->OnLButtonDown(Flags(event->modifiers()), CPoint{at.x(), at.y()})) {
            event->accept();
            return;
        }
        QAbstractScrollArea::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton && m_view->OnLButtonDblClk(Flags(event->modifiers()), CPoint{at.x(), at.y()})) {
            event->accept();
            return;
        }
        QAbstractScrollArea::mouseDoubleClickEvent(event);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const unsigned flags = Flags(event->modifiers());
        const QPoint at = event->position().toPoint();
        // A wheel turned sideways, or one Qt reports as horizontal, has no vertical angle, so the
        // other axis is taken.
        const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
        // Clamping keeps the sign in the narrower type: 40000 would otherwise turn into -25536 and
        // scroll the wrong way.
        if (delta != 0 && m_view->OnMouseWheel(flags, static_cast<short>(std::clamp(delta, -32768, 32767)), CPoint{at.x(), at.y()})) {
            event->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(event);
    }

private:
    static unsigned Flags(Qt::KeyboardModifiers modifiers)
    {
        unsigned flags = 0;
        if ((modifiers & Qt::ControlModifier) != 0)
            flags |= MK_CONTROL;
        if ((modifiers & Qt::ShiftModifier) != 0)
            flags |= MK_SHIFT;
        return flags;
    }

    CScrollView* m_view;
};

}  // namespace

QWidget* CScrollView::CreateWidget(QWidget* parent) { return new ScrollViewWidget(this, parent); }

QWidget* CScrollView::ClientWidget() const
{
    // The cast gives null when there is no window yet or when it is not a scroll area; the window
    // itself is then the answer.
    auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data());
    return area != nullptr ? area->viewport() : m_hWnd.data();
}

void CScrollView::SetScrollSizes(int mapMode, CSize total, CSize page, CSize line)
{
    m_nMapMode = mapMode;
    m_totalLog = total;
    m_pageDev = page;
    m_lineDev = line;
    UpdateBars();
}

void CScrollView::UpdateBars()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data());
    // Sizes set before the window exists are only stored; the next OnSize applies them.
    if (area == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // A canvas that fits the area without bars needs none, whichever bars
    // are shown now.
    const CSize whole = GetClientSizeWithoutBars();
    // Without this test two bars could keep each other alive. A 500 by 300 canvas in an area of
    // the same size, with bars 15 wide showing, has a client area of 485 by 285, so each range
    // would be 15 and neither bar would go away.
    const bool fits = m_totalLog.cx <= whole.cx && m_totalLog.cy <= whole.cy;
    auto setUp = [fits](QScrollBar* bar, int total, int window, int page, int line) {
        // The largest position puts the canvas's far edge at the window's edge: a total of 800 in
        // a window of 300 gives 0 to 500. An empty range hides the bar.
        bar->setRange(0, fits ? 0 : std::max(0, total - window));
        // The lower limit of 1 keeps a small canvas scrollable, as 5 / 10 would give a step of 0.
        bar->setPageStep(page > 0 ? page : std::max(1, total / 10));
        bar->setSingleStep(line > 0 ? line : std::max(1, total / 100));
    };
    setUp(area->horizontalScrollBar(), m_totalLog.cx, client.Width(), m_pageDev.cx, m_lineDev.cx);
    setUp(area->verticalScrollBar(), m_totalLog.cy, client.Height(), m_pageDev.cy, m_lineDev.cy);
}

void CScrollView::ScrollToPosition(CPoint position)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data())) {
        // The bar limits the value to its range, so the ranges have to be set before a position
        // can take effect.
        area->horizontalScrollBar()->setValue(position.x);
        area->verticalScrollBar()->setValue(position.y);
    }
}

CSize CScrollView::GetClientSizeWithoutBars() const
{
    // The viewport and the bars share the scroll area's contents.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data()))
        return CSize{area->contentsRect().width(), area->contentsRect().height()};
    return CSize{};
}

CPoint CScrollView::GetScrollPosition() const
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data()))
        return CPoint{area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
    return CPoint{};
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Until SetScrollSizes has run the mode is 0, and MM_TEXT stands in for it.
    pDC->SetMapMode(m_nMapMode != 0 ? m_nMapMode : MM_TEXT);
    if (!pDC->IsPrinting()) {
        const CPoint position = GetScrollPosition();
        // The origin moves against the scrolling: at position (30, 40) it lies at (-30, -40), so
        // in MM_TEXT the canvas point (30, 40) is drawn at the window's corner.
        pDC->SetViewportOrg(-position.x, -position.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::OnSize(unsigned, int, int) { UpdateBars(); }

// False by default, which makes the widget pass the wheel on to the scroll area, and that scrolls.
bool CScrollView::OnMouseWheel(unsigned, short, CPoint) { return false; }

bool CScrollView::OnLButtonDown(unsigned, CPoint) { return false; }

bool CScrollView::OnLButtonDblClk(unsigned, CPoint) { return false; }
