// The main window: the frame with its tool bar and status bar, its caption
// naming the document and, when it is not 2, the tree's half-page size.
#pragma once

#include "framework/FrameWnd.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
    DECLARE_MESSAGE_MAP()

public:
    CMainFrame() = default;
    ~CMainFrame() override = default;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs);
    // The caption: the document's title and the application's, and between
    // them, for a tree of another half-page size than 2, that size:
    // "Unbenannt (n = 1) - BBaum-Testprogramm".
    void OnUpdateFrameTitle(bool addToTitle) override;

protected:
    CStatusBar m_statusBar;  // the message pane and the lock-key indicators
    CToolBar m_toolBar;      // the buttons of the main commands
};
