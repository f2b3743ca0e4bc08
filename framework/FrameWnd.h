// CFrameWnd: the main window, over a QMainWindow, with its menu, keys, bars
// and the view in its middle; CToolBar and CStatusBar, its bars.
//
// The frame builds its menu and accelerator keys from the resources of its
// id. Menu items, tool bar buttons and keys all carry out commands through
// ExecuteCommand, which first asks the command's update handler and does
// nothing while the command is disabled. Commands go to the active view
// (and through it to the document and its template), then to the frame,
// then to the application. Whenever the application is idle the frame
// brings the enabled state of its buttons and keys, its caption and the
// status bar's indicators up to date; a menu is brought up to date as it
// opens.
#pragma once

#include <QAction>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/AfxRes.h"
#include "framework/Wnd.h"

class CDocument;
class CView;
class QMainWindow;
class QMenu;
class QStatusBar;
class QToolBar;
struct AcceleratorTableResource;
struct MenuResource;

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

// A command's state as a menu item shows it.
class CMenuCmdUI : public CCmdUI {
public:
    CMenuCmdUI(QMenu* menu, QAction* action) : m_pMenu(menu), m_pAction(action) {}
    void Enable(bool on = true) override;
    void SetCheck(int check = 1) override;

    QMenu* m_pMenu;      // the menu the item is in
    QAction* m_pAction;  // the item
};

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

class CFrameWnd;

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

    QStatusBar* GetStatusBarCtrl() const;

private:
    std::vector<std::pair<unsigned, class QLabel*>> m_panes;  // each pane's id and label
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
    DECLARE_MESSAGE_MAP()

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the window with the menu, keys and icon of resource `id`; the
    // context names the view to make in it.
    virtual bool LoadFrame(unsigned id, unsigned style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs);
    virtual bool OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view) { m_pViewActive = view; }
    CDocument* GetActiveDocument() const;

    // Docking of bars: the sides the frame accepts, and docking a bar.
    void EnableDocking(unsigned style);
    void DockControlBar(CControlBar* bar, unsigned dockBarId = 0, const CRect* rect = nullptr);
    CControlBar* GetControlBar(unsigned id) const;
    void AddControlBar(CControlBar* bar) { m_bars.push_back(bar); }

    // The document is shown afresh: the views' initial update, the caption,
    // and the window shown.
    virtual void InitialUpdateFrame(CDocument* document, bool makeVisible);
    virtual void ActivateFrame();
    virtual void OnUpdateFrameTitle(bool addToTitle);

    bool OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe = false) override;

    // Carries out command `id` unless its update handler disables it.
    void ExecuteCommand(unsigned id);
    // Brings buttons, keys and the caption up to date.
    virtual void OnIdle();
    // Brings the status bars' lock-key indicators up to date.
    void UpdateIndicators();
    // Registers an action that shows and carries out command `id`.
    void AddCommandAction(unsigned id, QAction* action);
    // The actions of command `id`: menu items, buttons, keys.
    std::vector<QAction*> CommandActions(unsigned id) const;

    // The View menu's bar toggles.
    void OnBarCheck(unsigned id);
    void OnUpdateControlBarMenu(CCmdUI* ui);

    // The window is asked to close: a modified document is offered for saving
    // first. False when the user chose to stay.
    virtual bool OnClose();

    QMainWindow* GetMainWindow() const;

    // The command being carried out, 0 between commands.
    static unsigned GetCurrentCommand();

protected:
    void BuildMenu(const MenuResource& menu);
    void BuildAccelerators(const AcceleratorTableResource& table);
    // Brings the items of `menu` up to date, as it opens.
    void UpdateMenu(QMenu* menu);

    unsigned m_nIDResource = 0;                      // the frame's resources
    unsigned m_dwStyle = 0;                          // its window styles
    std::string m_strTitle;                          // the application's part of the caption
    CView* m_pViewActive = nullptr;                  // the view commands go to first
    std::vector<std::unique_ptr<CView>> m_views;     // the views it made, owned
    std::vector<CControlBar*> m_bars;                // its bars, members of the derived frame
    std::multimap<unsigned, QAction*> m_actions;     // every action by command
    unsigned m_dwDockStyle = 0;                      // the sides bars may dock at
};
