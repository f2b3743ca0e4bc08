/*
 * Equips the main window with its bars as it is created and composes its caption. OnCreate lets
 * the base class create the frame, then makes the tool bar and the status bar as its children and
 * docks the tool bar. OnUpdateFrameTitle leaves the caption to the base class unless the active
 * document's tree has a half-page size other than 2.
 */
#include "app/MainFrm.h"

#include <string>

#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "res/Resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The status bar's panes: the message, then the lock keys.
const unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

}  // namespace

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    // The base class goes first, as the bars take this window as their parent. Returning -1 here
    // or below makes the creation of the window fail.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) || !m_toolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;

    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame has to allow docking before a bar can be docked in it.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    return 0;
}

void CMainFrame::OnUpdateFrameTitle(bool addToTitle)
{
    // Null when there is no active document and also when it is of another class; both get the
    // usual caption.
    const auto* document = dynamic_cast<const CMirvakDoc*>(GetActiveDocument());
    if (document == nullptr || document->HalfPage() == 2) {
        CFrameWnd::OnUpdateFrameTitle(addToTitle);
        return;
    }
    const std::string size = " (n = " + std::to_string(document->HalfPage()) + ")";
    const std::string title = addToTitle && (m_dwStyle & FWS_ADDTOTITLE) != 0
                                  ? document->GetTitle() + size + " - " + m_strTitle
                                  : m_strTitle + size;
    // The text is set only when it differs, which spares the window needless repainting.
    if (GetWindowText() != title)
        SetWindowText(title);
}
