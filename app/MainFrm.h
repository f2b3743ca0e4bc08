// The main window: the frame with its tool bar and status bar.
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

protected:
    CStatusBar m_statusBar;  // the message pane and the lock-key indicators
    CToolBar m_toolBar;      // the buttons of the main commands
};
