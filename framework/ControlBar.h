// The frame's bars: CControlBar, and its kinds CToolBar (buttons that carry
// out commands, with tips and prompts) and CStatusBar (the message pane and
// indicators such as the lock keys). A bar is a member of the derived frame
// and registers itself with the frame it is created in.
#pragma once

#include <QAction>

#include <string>
#include <utility>
#include <vector>

#include "framework/Wnd.h"
#include "framework/core/AfxRes.h"

class CFrameWnd;
class QLabel;
class QStatusBar;
class QToolBar;

// Control bar styles.
inline constexpr unsigned CBRS_ALIGN_LEFT = 0x1000;
inline constexpr unsigned CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned CBRS_ALIGN_ANY = 0xF000;
inline constexpr unsigned CBRS_BORDER_TOP = 0x0200;
inline constexpr unsigned CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr unsigned CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr unsigned CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr unsigned CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr unsigned CBRS_TOOLTIPS = 0x0010;
inline constexpr unsigned CBRS_FLYBY = 0x0020;

// The tool bar area of a bar style's CBRS_ALIGN_ bits: the first side named.
Qt::ToolBarArea AfxToolBarAreaOf(unsigned style);

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    unsigned GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(unsigned style) { m_dwStyle = style; }
    // Where the bar may dock: CBRS_ALIGN_ bits.
    void EnableDocking(unsigned style);
    unsigned GetDockingStyle() const { return m_dwDockStyle; }
    unsigned GetDlgCtrlID() const { return m_nID; }

protected:
    unsigned m_dwStyle = 0;      // CBRS_ bits
    unsigned m_dwDockStyle = 0;  // CBRS_ALIGN_ bits of the sides it may dock at
    unsigned m_nID = 0;          // the bar's id, also its View menu command
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    bool Create(CWnd* parent, unsigned style = WS_CHILD | WS_VISIBLE | CBRS_TOP, unsigned id = AFX_IDW_TOOLBAR);
    // The buttons and their images from tool bar resource `id`.
    bool LoadToolBar(unsigned id);
    void SetBarStyle(unsigned style) override;

    QToolBar* GetToolBarCtrl() const;

private:
    void ApplyTips();

    CFrameWnd* m_pFrame = nullptr;                      // the frame it belongs to
    std::vector<std::pair<unsigned, QAction*>> m_buttons;  // the buttons' commands and actions
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    bool Create(CWnd* parent, unsigned style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, unsigned id = AFX_IDW_STATUS_BAR);
    // One pane per id: ID_SEPARATOR is the message pane, any other id an
    // indicator that shows the string of that id while it is on.
    bool SetIndicators(const unsigned* ids, int count);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    unsigned GetItemID(int index) const { return m_panes.at(static_cast<std::size_t>(index)).first; }
    std::string GetPaneText(int index) const;
    void SetPaneText(int index, const std::string& text);
    int CommandToIndex(unsigned id) const;
    // Shows the texts of the lock-key indicators that are on, and blanks the
    // others.
    void UpdateLockIndicators();

    QStatusBar* GetStatusBarCtrl() const;

private:
    std::vector<std::pair<unsigned, QLabel*>> m_panes;  // each pane's id and label
};

