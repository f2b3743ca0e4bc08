// The route of a command through the frame, the idle pass that shows the
// commands' states, and the messages that last until the next command; see
// FrameWnd.h.
#include "framework/FrameWnd.h"

#include <new>
#include <set>

#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"

bool CFrameWnd::OnCmdMsg(unsigned id, AfxSig sig, void* arguments, bool probe)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, sig, arguments, probe))
        return true;
    if (CWnd::OnCmdMsg(id, sig, arguments, probe))
        return true;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, sig, arguments, probe);
}

void CFrameWnd::ExecuteCommand(unsigned id)
{
    CCmdUI state;
    state.m_nID = id;
    state.DoUpdate(this, true);
    if (!state.m_bEnabled)
        return;
    EndMessage();
    try {
        OnCmdMsg(id, AfxSig::command, nullptr);
    } catch (const std::bad_alloc&) {
        // The command is given up; what it changed it has undone on the
        // way out, and the program goes on.
        AfxMessageBox(AfxOutOfMemoryText(), MB_OK | MB_ICONSTOP);
    }
}

void CFrameWnd::AddCommandAction(unsigned id, QAction* action) { m_actions.emplace(id, action); }

std::vector<QAction*> CFrameWnd::CommandActions(unsigned id) const
{
    std::vector<QAction*> actions;
    const auto [first, last] = m_actions.equal_range(id);
    for (auto it = first; it != last; ++it)
        actions.push_back(it->second);
    return actions;
}

void CFrameWnd::OnIdle()
{
    // Buttons and keys; menu items are brought up to date as their menu opens.
    std::set<unsigned> done;
    for (const auto& [id, action] : m_actions) {
        if (IsMenuItem(action) || !done.insert(id).second)
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(this, true);
        for (QAction* a : CommandActions(id)) {
            if (!IsMenuItem(a) && a->isEnabled() != state.m_bEnabled)
                a->setEnabled(state.m_bEnabled);
        }
    }
    OnUpdateFrameTitle(true);
}

void CFrameWnd::UpdateIndicators()
{
    for (CControlBar* bar : m_bars) {
        if (auto* status = dynamic_cast<CStatusBar*>(bar))
            status->UpdateLockIndicators();
    }
}

void CFrameWnd::SetMessageText(const std::string& text)
{
    auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    if (bar == nullptr || bar->GetCount() == 0)
        return;
    bar->SetPaneText(0, text);
    m_strMessage = text;
}

void CFrameWnd::EndMessage()
{
    if (!m_strMessage)
        return;
    auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    if (bar != nullptr && bar->GetCount() > 0 && bar->GetPaneText(0) == *m_strMessage)
        bar->SetPaneText(0, AfxLoadString(AFX_IDS_IDLEMESSAGE));
    m_strMessage.reset();
}
