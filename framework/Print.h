// CPrintInfo: one print job or preview, as the view's printing steps see it.
#pragma once

#include "framework/core/Types.h"

class QPrinter;

struct CPrintInfo {
    // Pages.
    void SetMinPage(unsigned page) { m_nMinPage = page; }
    void SetMaxPage(unsigned page) { m_nMaxPage = page; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }

    unsigned m_nMinPage = 1;        // the first page of the document
    unsigned m_nMaxPage = 0xFFFF;   // the last page of the document
    unsigned m_nCurPage = 1;        // the page being printed
    bool m_bPreview = false;        // a print preview, not a print
    bool m_bDirect = false;         // print without the print dialog
    bool m_bContinuePrinting = true;
    CRect m_rectDraw;               // the page's printable area, in printer dots
    QPrinter* m_pPrinter = nullptr; // the printer of the job, not owned
};
