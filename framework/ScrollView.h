// CScrollView: a view over a canvas larger than its window, with scroll bars.
//
// SetScrollSizes gives the canvas's total size and how far a page and a
// line scroll; before each paint the view moves the origin by the scroll
// position, and for printing it leaves the origin at the page's corner.
// The user scrolls with the scroll bars and the mouse wheel; the view takes
// no keys. A subclass may take the left mouse button's clicks.
#pragma once

#include "framework/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
    DECLARE_MESSAGE_MAP()

public:
    // A page or line size of 0 scrolls by a tenth and a hundredth of the
    // total size.
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize{}, CSize line = CSize{});
    // Scrolls so that `position` of the canvas is at the window's top left,
    // as far as the scroll range allows.
    void ScrollToPosition(CPoint position);
    CPoint GetScrollPosition() const;

    CSize GetTotalSize() const { return m_totalLog; }
    // The client area as large as it is without scroll bars.
    CSize GetClientSizeWithoutBars() const;
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // The scroll bars follow the window's new size.
    void OnSize(unsigned type, int cx, int cy);

    // The mouse wheel turned by `delta` (120 a notch, positive away from the
    // user) with the mouse at `point` of the client area; `flags` holds
    // MK_CONTROL and MK_SHIFT for the keys held. True when the view used
    // it; otherwise the wheel scrolls.
    virtual bool OnMouseWheel(unsigned flags, short delta, CPoint point);
    // The left mouse button pressed, or pressed twice in a row, at `point`
    // of the client area; `flags` as for the wheel. True when the view used
    // it.
    virtual bool OnLButtonDown(unsigned flags, CPoint point);
    virtual bool OnLButtonDblClk(unsigned flags, CPoint point);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    QWidget* ClientWidget() const override;

private:
    void UpdateBars();

    int m_nMapMode = 0;  // 0 until SetScrollSizes
    CSize m_totalLog;    // the canvas
    CSize m_pageDev;     // one page of scrolling, as given
    CSize m_lineDev;     // one line of scrolling, as given
};
