// CFrameWnd: the main window, over a QMainWindow, with its menu, keys, bars
// and the view in its middle.
//
// The route of a command
// ----------------------
// 1. A menu item, a tool bar button or an accelerator key is triggered; each
//    is an action that the frame registered for its command (BuildMenu,
//    BuildAccelerators, CToolBar::LoadToolBar) and that calls
//    ExecuteCommand(id).
// 2. ExecuteCommand first asks for the command's state (CCmdUI::DoUpdate):
//    the first target whose message map has an ON_UPDATE_COMMAND_UI entry
//    decides; without one the command is enabled exactly when some target
//    handles it. A disabled command does nothing.
//    An enabled one first ends the message shown with SetMessageText: the
//    status bar shows the idle message again.
// 3. Then OnCmdMsg offers the command to the targets in turn, and the first
//    whose map has an ON_COMMAND entry carries it out: the active view, its
//    document, the document's template (CView::OnCmdMsg,
//    CDocument::OnCmdMsg), then the frame itself, then the application.
//    Each looks in its own map and its base classes' maps
//    (CCmdTarget::OnCmdMsg).
// The same route decides the enabled state that the user sees: whenever the
// application is idle the frame asks it for every button and key (OnIdle),
// and for a menu's items as the menu opens (UpdateMenu). The caption follows
// the document's title on the same idle pass; a timer brings the status
// bar's lock-key indicators up to date.
//
// The frame's code is split by concern: FrameWnd.cpp makes the window, its
// view and its bars' places; FramePlacement.cpp keeps the window's size
// and place and its panels' places in the profile; FrameMenus.cpp builds
// the menu and the keys from the resources; FrameCommands.cpp is the route
// above, and the messages that last until the next command.
#pragma once

#include <QAction>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ControlBar.h"
#include "framework/Wnd.h"
#include "framework/core/AfxRes.h"

class CDocument;
class CFrameWnd;
class CView;
class QMainWindow;
class QMenu;
struct AcceleratorTableResource;
struct MenuResource;

// A command's state as a menu item shows it.
class CMenuCmdUI : public CCmdUI {
public:
    CMenuCmdUI(CFrameWnd* frame, QMenu* menu, QAction* action) : m_pFrame(frame), m_pMenu(menu), m_pAction(action) {}
    void Enable(bool on = true) override;
    void SetCheck(int check = 1) override;
    // Puts `items` (text and prompt) into the menu in place of the item,
    // carrying out the commands m_nID, m_nID + 1 and so on; while there are
    // none the item itself stays, greyed. Replaces the items put there the
    // last time.
    void SetItemList(const std::vector<std::pair<std::string, std::string>>& items) override;

    CFrameWnd* m_pFrame;  // the frame whose menu it is
    QMenu* m_pMenu;       // the menu the item is in
    QAction* m_pAction;   // the item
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
    // Shows `text` in the status bar's message pane until the next command
    // is carried out, which brings back the idle message ("Bereit"); a text
    // that someone else put into the pane meanwhile stays.
    void SetMessageText(const std::string& text);
    // Whether `action` is one of the frame's menu items (rather than a
    // button or a key).
    static bool IsMenuItem(const QAction* action);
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

    // The window's size and place and its docked panels as the profile
    // keeps them: put back as the window is made, always wholly on a screen
    // that is there; kept as it closes. The bars start at every start as
    // the frame made them, shown and at their sides; hiding or moving one
    // lasts for the session.
    void RestorePlacement();
    void SavePlacement() const;

    QMainWindow* GetMainWindow() const;

protected:
    void BuildMenu(const MenuResource& menu);
    void BuildAccelerators(const AcceleratorTableResource& table);
    // Brings the items of `menu` up to date, as it opens.
    void UpdateMenu(QMenu* menu);
    // The status bar's message pane shows the idle message again, if it
    // still shows the text of SetMessageText.
    void EndMessage();

    unsigned m_nIDResource = 0;                      // the frame's resources
    unsigned m_dwStyle = 0;                          // its window styles
    std::string m_strTitle;                          // the application's part of the caption
    CView* m_pViewActive = nullptr;                  // the view commands go to first
    std::vector<std::unique_ptr<CView>> m_views;     // the views it made, owned
    std::vector<CControlBar*> m_bars;                // its bars, members of the derived frame
    std::multimap<unsigned, QAction*> m_actions;     // every action by command
    unsigned m_dwDockStyle = 0;                      // the sides bars may dock at
    std::optional<std::string> m_strMessage;         // the text of SetMessageText, until the next command
};
